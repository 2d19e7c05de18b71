// Fuzz target for the data file: any file reads or fails cleanly, and a file that reads saves and reads back the same table.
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
        std::atexit([] {
            std::error_code ignore;
            fs::remove_all(dossier_de_travail(), ignore);
        });
        return d;
    }();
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

// Same analysis count and the same cells; a grid narrower than the other reads as empty
// cells there (the lookup of a cell outside the grid gives an empty text).
void compare_tables(const ondavia::table_analyses& a, const ondavia::table_analyses& b,
                    const char* quoi) {
    if (a.nb_analyses() != b.nb_analyses())
        echec(std::string(quoi) + ": " + std::to_string(a.nb_analyses()) + " analyses, then " +
              std::to_string(b.nb_analyses()));
    const int colonnes = std::max(a.nb_colonnes(), b.nb_colonnes());
    for (int r = 0; r <= a.nb_analyses(); ++r)
        for (int c = 0; c < colonnes; ++c)
            if (cellule_comparable(a.cellule(c, r)) != cellule_comparable(b.cellule(c, r)))
                echec(std::string(quoi) + ": cell (" + std::to_string(c) + ", " + std::to_string(r) +
                      ") <" + a.cellule(c, r) + "> became <" + b.cellule(c, r) + ">");
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* donnees, std::size_t taille) {
    // Questions asked while reading get their default answer, without a display.
    static ondavia::reponses_par_defaut boite;
    ondavia::definit_questions_courantes(&boite);

    const fs::path entree = dossier_de_travail() / "entree.ond";
    ecrit_octets(entree, std::string_view(reinterpret_cast<const char*>(donnees), taille));
    const document_ondavia neuf;

    // The whole file. A failed read leaves the document as it was.
    document_ondavia doc;
    const auto lecture = ondavia::lit_fichier_donnees(entree.string(), true, doc);
    if (!lecture && !(doc == neuf)) echec("a failed read changed the document: " + lecture.message());

    // The analyses only: they read whenever the whole file reads, and give the same table.
    document_ondavia seules;
    const auto lecture_seules = ondavia::lit_fichier_donnees(entree.string(), false, seules);
    if (!lecture_seules && !(seules == neuf))
        echec("a failed read of the analyses changed the document: " + lecture_seules.message());
    if (lecture && !lecture_seules) echec("the analyses alone do not read: " + lecture_seules.message());
    if (lecture) compare_tables(doc.table, seules.table, "analyses alone");

    // Added to a table. A failed addition leaves the document as it was.
    document_ondavia ajout;
    const auto lecture_ajout = ondavia::ajoute_fichier_donnees(entree.string(), ajout);
    if (!lecture_ajout && !(ajout == neuf))
        echec("a failed addition changed the document: " + lecture_ajout.message());

    if (!lecture) return 0;

    // Saved and read back: the same analyses.
    const fs::path copie = dossier_de_travail() / "copie.ond";
    if (const auto s = ondavia::sauve_fichier_donnees(copie, doc); !s) echec("save failed: " + s.message());
    document_ondavia relu;
    const auto relecture = ondavia::lit_fichier_donnees(copie.string(), true, relu);
    if (!relecture) echec("the saved file does not read back: " + relecture.message());
    compare_tables(doc.table, relu.table, "save and read back");
    return 0;
}
