// Fuzz target for data files: any file reads or fails cleanly, and what reads saves and reads back.
#include "core/cell_text.hpp"
#include "core/questions.hpp"
#include "io/data_file.hpp"

#include <unistd.h>

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <string_view>

namespace {

namespace fs = std::filesystem;
using ondavia::document_ondavia;

[[noreturn]] void echec(const std::string& raison) {
    std::fprintf(stderr, "data file: %s\n", raison.c_str());
    std::abort();
}

// A folder of this process for the input file and the saved copy, removed at exit.
const fs::path& dossier_de_travail() {
    static const fs::path dossier = [] {
        const fs::path d = fs::temp_directory_path() / ("ondavia-fuzz-" + std::to_string(getpid()));
        fs::create_directories(d);
        return d;
    }();
    // Made after the path, so destroyed before it: the folder is removed while its path
    // still exists (a handler registered inside the path's initialiser ran after the
    // path's destruction and left the folder behind).
    static const struct nettoyage {
        ~nettoyage() {
            std::error_code ignore;
            fs::remove_all(dossier, ignore);
        }
    } a_la_sortie;
    return dossier;
}

void ecrit_octets(const fs::path& chemin, std::string_view octets) {
    std::ofstream out(chemin, std::ios::binary | std::ios::trunc);
    out.write(octets.data(), static_cast<std::streamsize>(octets.size()));
    if (!out) echec("cannot write " + chemin.string());
}

// A cell as the round trip keeps it: line breaks become spaces, spaces at both ends may go.
std::string cellule_comparable(std::string texte) {
    std::replace(texte.begin(), texte.end(), '\r', ' ');
    std::replace(texte.begin(), texte.end(), '\n', ' ');
    return ondavia::coupe_espaces(texte);
}

// Same cells, the round trip's changes aside; a grid narrower than the other reads as empty
// cells there (the lookup of a cell outside a grid gives an empty text).
void compare_grilles(const ondavia::grille_texte& a, const ondavia::grille_texte& b, int lignes,
                     const std::string& quoi) {
    const int colonnes = std::max(a.nb_colonnes(), b.nb_colonnes());
    for (int r = 0; r < lignes; ++r)
        for (int c = 0; c < colonnes; ++c)
            if (cellule_comparable(a.cellule(c, r)) != cellule_comparable(b.cellule(c, r)))
                echec(quoi + ": cell (" + std::to_string(c) + ", " + std::to_string(r) + ") <" +
                      a.cellule(c, r) + "> became <" + b.cellule(c, r) + ">");
}

void compare_grilles(const ondavia::grille_texte& a, const ondavia::grille_texte& b,
                     const std::string& quoi) {
    compare_grilles(a, b, std::max(a.nb_lignes(), b.nb_lignes()), quoi);
}

// Same analysis count and the same analyses.
void compare_tables(const ondavia::table_analyses& a, const ondavia::table_analyses& b,
                    const std::string& quoi) {
    if (a.nb_analyses() != b.nb_analyses())
        echec(quoi + ": " + std::to_string(a.nb_analyses()) + " analyses, then " +
              std::to_string(b.nb_analyses()));
    compare_grilles(a.grille(), b.grille(), a.nb_analyses() + 1, quoi + ", analyses");
}

void verifie(bool egal, const std::string& quoi) {
    if (!egal) echec(quoi + " changed");
}

// The group tables and window settings: what a save writes reads back the same.
void compare_reglages(const document_ondavia& a, const document_ondavia& b,
                      const std::string& quoi) {
    compare_grilles(a.legendes, b.legendes, quoi + ", group legends");
    verifie(a.couleurs == b.couleurs, quoi + ", group colours");
    verifie(a.piper.titre == b.piper.titre && a.piper.sous_titre == b.piper.sous_titre &&
                a.piper.titre_cations == b.piper.titre_cations &&
                a.piper.titre_anions == b.piper.titre_anions,
            quoi + ", Piper titles");
    compare_grilles(a.piper.style, b.piper.style, quoi + ", Piper style");
    verifie(a.piper.etiquettes_a == b.piper.etiquettes_a &&
                a.piper.etiquettes_l == b.piper.etiquettes_l &&
                a.piper.etiquettes_c == b.piper.etiquettes_c,
            quoi + ", Piper labels");
    verifie(a.schoeller.titre == b.schoeller.titre, quoi + ", Schoeller title");
    compare_grilles(a.schoeller.style, b.schoeller.style, quoi + ", Schoeller style");
    verifie(a.schoeller.places == b.schoeller.places &&
                a.schoeller.places_utilisees == b.schoeller.places_utilisees,
            quoi + ", Schoeller slots");
    verifie(a.stiff == b.stiff, quoi + ", Stiff settings");
    verifie(a.xy.titre_x == b.xy.titre_x && a.xy.titre_y == b.xy.titre_y &&
                a.xy.choix_x == b.xy.choix_x && a.xy.choix_y == b.xy.choix_y,
            quoi + ", XY titles and choices");
    compare_grilles(a.xy.axes, b.xy.axes, quoi + ", XY axes");
    compare_grilles(a.xy.style, b.xy.style, quoi + ", XY style");
    compare_grilles(a.xy.droites, b.xy.droites, quoi + ", XY lines");
    verifie(a.xy.etiquettes == b.xy.etiquettes, quoi + ", XY labels");
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* donnees, std::size_t taille) {
    // Questions asked while reading get their default answer, without a display.
    static ondavia::reponses_par_defaut boite;
    ondavia::definit_questions_courantes(&boite);
    static const document_ondavia neuf;

    const fs::path entree = dossier_de_travail() / "entree.ond";
    ecrit_octets(entree, std::string_view(reinterpret_cast<const char*>(donnees), taille));

    // The whole file. A failed read leaves the document as it was.
    document_ondavia doc;
    const auto lecture = ondavia::lit_fichier_donnees(entree.string(), true, doc);
    if (!lecture)
        verifie(doc == neuf, "after a failed read (" + lecture.message() + "), the document");

    // The analyses only: they read whenever the whole file reads, give the same table and
    // keep the settings.
    document_ondavia seules;
    const auto lecture_seules = ondavia::lit_fichier_donnees(entree.string(), false, seules);
    if (lecture && !lecture_seules)
        echec("the analyses alone do not read: " + lecture_seules.message());
    if (lecture_seules) {
        if (lecture) compare_tables(doc.table, seules.table, "analyses alone");
        seules.table = neuf.table;
    }
    verifie(seules == neuf, "after reading the analyses alone, the settings");

    // Added to a table. A failed addition leaves the document as it was.
    document_ondavia ajout;
    const auto lecture_ajout = ondavia::ajoute_fichier_donnees(entree.string(), ajout);
    if (!lecture_ajout)
        verifie(ajout == neuf,
                "after a failed addition (" + lecture_ajout.message() + "), the document");

    if (!lecture) return 0;

    // Saved and read back: the same document.
    const fs::path copie = dossier_de_travail() / "copie.ond";
    if (const auto s = ondavia::sauve_fichier_donnees(copie, doc); !s)
        echec("save failed: " + s.message());
    document_ondavia relu;
    const auto relecture = ondavia::lit_fichier_donnees(copie.string(), true, relu);
    if (!relecture) echec("the saved file does not read back: " + relecture.message());
    compare_tables(doc.table, relu.table, "save and read back");
    compare_reglages(doc, relu, "save and read back");

    // What a save writes can be added to a table: every analysis comes.
    document_ondavia ajout_copie;
    const auto ajout_relu = ondavia::ajoute_fichier_donnees(copie.string(), ajout_copie);
    if (!ajout_relu) echec("the saved file cannot be added: " + ajout_relu.message());
    if (ajout_copie.table.nb_analyses() != doc.table.nb_analyses())
        echec("adding the saved file gave " + std::to_string(ajout_copie.table.nb_analyses()) +
              " analyses instead of " + std::to_string(doc.table.nb_analyses()));
    return 0;
}
