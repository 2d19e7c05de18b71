// Not a benchmark: draws the Stiff and Stabler diagrams of the example data file into image
// files, to look at them (the layout, the scale, the legend of the compact mode, the graph
// paper, the one-polygon images for maps):
//   bench_stiff_examples [FOLDER]   (default: the system's temporary folder/ondavia-stiff)
#include "diagrams/profiles/stabler_drawing.hpp"
#include "diagrams/profiles/stiff_drawing.hpp"
#include "diagrams/profiles/stiff_map_images.hpp"
#include "draw/export_size.hpp"
#include "draw/qt/image_files.hpp"
#include "draw/recording_canvas.hpp"
#include "io/data_file.hpp"

#include <QGuiApplication>

#include <cstdio>
#include <filesystem>
#include <string>

namespace {

using namespace ondavia;
namespace fs = std::filesystem;

// Holds the loaded example document, the output folder and a count of failed writes. That count
// decides the program's exit code.
struct exemple {
    document_ondavia doc;
    table_especes especes;
    fs::path dossier;
    int erreurs = 0;

    // Marks the given rows in the Stiff column, slots 1, 2, ... in order; clears the others.
    void marque(const std::vector<int>& lignes) {
        const int c = doc.table.indice_colonne("Stiff");
        // Clearing every row first keeps slots from a previous call from staying in the diagram.
        for (int l = 1; l <= doc.table.nb_analyses(); ++l)
            doc.table.ecrit(c, l, "");
        for (std::size_t i = 0; i < lignes.size(); ++i)
            doc.table.ecrit(c, lignes[i], std::to_string(i + 1));
    }
    donnees_profils donnees() const { return {doc.table, especes, doc.legendes, doc.couleurs}; }

    // Writes one file and prints "écrit" or "ÉCHEC" with its path and size in pixels. A failure
    // also prints its message and is counted.
    void ecrit(const std::string& nom, taille_dessin t, const operation_dessin& dessin,
               fond_dessin fond = fond_dessin::blanc) {
        const fs::path chemin = dossier / nom;
        const statut s = ecrit_dessin(chemin, t.largeur, t.hauteur, dessin, fond);
        std::printf("%s %s (%d × %d)\n", s ? "écrit" : "ÉCHEC", chemin.string().c_str(), t.largeur,
                    t.hauteur);
        if (!s) {
            std::printf("  %s\n", s.message().c_str());
            ++erreurs;
        }
    }
    void stiff(const std::string& nom, const reglages_fenetre_stiff& r, taille_dessin ecran) {
        // The window's size for the chosen format, taken at 100 % for export.
        const taille_dessin t = taille_export("Stiff", 100, taille_selon_format(r.format, ecran));
        // Each diagram is written twice, as PNG then SVG. Each file runs its own pass, so its
        // notices are printed twice.
        for (const char* extension : {".png", ".svg"})
            ecrit(nom + extension, t, [&](canevas& c) {
                const avis_stiff a = traite_canvas(mode_passe::fichier, c, donnees(), doc.stiff, r);
                for (const auto& m : a.messages)
                    std::printf("  avis : %s\n", m.c_str());
            });
    }
    void stabler(const std::string& nom, const reglages_fenetre_stabler& r, taille_dessin ecran) {
        const taille_dessin t = taille_export("Stadler", 100, taille_selon_format(r.format, ecran));
        for (const char* extension : {".png", ".svg"})
            ecrit(nom + extension, t, [&](canevas& c) {
                const avis_profil a =
                    traite_canvas(mode_passe::fichier, c, donnees(), doc.stiff, r);
                for (const auto& m : a.messages)
                    std::printf("  avis : %s\n", m.c_str());
            });
    }
    // "valeurs lues" of a pass, for "Zoom tout".
    double valeurs_lues(const reglages_fenetre_stiff& r) {
        // The recording canvas writes no file. 687 × 972 is the window size that stiff_bench.cpp
        // uses.
        canevas_enregistreur c(687, 972);
        return traite_canvas(mode_passe::fichier, c, donnees(), doc.stiff, r).valeurs_lues;
    }
};

} // namespace

int main(int argc, char** argv) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication application(argc, argv);
    exemple e;
    e.dossier = argc > 1 ? fs::path(argv[1]) : fs::temp_directory_path() / "ondavia-stiff";
    // The folder is created first so that the writes do not fail on a missing folder.
    fs::create_directories(e.dossier);
    const fs::path fichier = fs::path(ONDAVIA_SOURCE_DIR) / "data/examples/exemple.ond";
    const auto lu = lit_fichier_donnees(fichier.string(), true, e.doc);
    if (!lu) {
        std::fprintf(stderr, "%s\n", lu.message().c_str());
        return 1;
    }
    const taille_dessin ecran{972, 972}; // a window's first size on a 1080-pixel screen

    // Twelve waters of the four groups: karst, granite, gypsum, coastal.
    e.marque({1, 2, 3, 4, 9, 10, 11, 17, 18, 19, 23, 24});
    reglages_fenetre_stiff r;
    r.titre = true;
    e.doc.stiff.titre = "Jura, Morvan, Savoie, Languedoc";
    // Drawn with the default scale of a new reglages_fenetre_stiff, before any Zoom tout.
    e.stiff("stiff_12_max3", r, ecran);
    // zoom_tout sets max_meq and pas_meq in r from the values read for the marked waters; later
    // diagrams built from r keep that scale.
    zoom_tout(e.valeurs_lues(r), r);
    std::printf("Zoom tout : Max %g, Pas %g\n", r.max_meq, r.pas_meq);
    e.stiff("stiff_12_zoom_tout", r, ecran);
    // A copy of r, so the group-colour variant keeps the title and the zoomed scale.
    reglages_fenetre_stiff groupe = r;
    groupe.mode = mode_stiff::couleur_groupe;
    groupe.transparent = false;
    e.stiff("stiff_12_couleur_groupe_opaque", groupe, ecran);

    // Karst and granite waters only: a scale that suits fresh waters.
    e.marque({1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13});
    reglages_fenetre_stiff douces;
    douces.titre = true;
    // Zoom tout again, because the scale must follow the newly marked waters.
    zoom_tout(e.valeurs_lues(douces), douces);
    e.stiff("stiff_13_deux_colonnes", douces, ecran);

    e.marque({1, 3, 9, 12, 17, 20, 23, 26});
    // Starts from douces's settings. Zoom tout is run again because the marked waters and the
    // compact mode change the pass.
    reglages_fenetre_stiff compact = douces;
    compact.compact = true;
    zoom_tout(e.valeurs_lues(compact), compact);
    e.stiff("stiff_compact_8", compact, ecran);
    e.marque({1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16, 17, 18});
    // Of the 18 marked waters, 12 are put in the first column.
    compact.eaux_premiere_colonne = 12;
    zoom_tout(e.valeurs_lues(compact), compact);
    e.stiff("stiff_compact_18", compact, ecran);

    e.marque({1, 2, 3, 4, 9, 10, 11, 17, 18, 19, 23, 24});
    reglages_fenetre_stabler s;
    e.stabler("stabler_12", s, ecran);
    // The same Stabler settings are reused; ecriture_exterieure is set back to true before the
    // 20-water drawing.
    s.ecriture_exterieure = false;
    e.stabler("stabler_12_interieur", s, ecran);
    e.marque({1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16, 17, 18, 19, 20});
    s.ecriture_exterieure = true;
    e.stabler("stabler_20_deux_colonnes", s, ecran);

    // A fresh default setting, so only the graph paper, the opaque background, the square format
    // and the pattern change between these three images.
    reglages_fenetre_stiff grille;
    grille.grilles = true;
    grille.transparent = false;
    grille.format = format_profil::carre;
    e.stiff("grille_quadrillee", grille, ecran);
    grille.motif = motif_grille::axono_horizontale;
    e.stiff("grille_axono_horizontale", grille, ecran);
    grille.motif = motif_grille::a_90_120_150;
    e.stiff("grille_90_120_150", grille, ecran);

    // One image per analysis for a map, at the common scale of Zoom tout.
    e.marque({1, 9, 17, 23});
    // One zoom over the four marked waters, so every map image shares the same max_meq and their
    // polygons compare at one scale.
    reglages_fenetre_stiff carte;
    zoom_tout(e.valeurs_lues(carte), carte);
    const lecteur_ions_stiff lecteur(e.doc.table, e.especes);
    const int n = e.doc.table.indice_colonne("n"), nom = e.doc.table.indice_colonne("Nom");
    for (const int ligne : analyses_stiff(e.doc.table, e.doc.stiff)) {
        const ions_stiff ions = lecteur.lit(ligne);
        // The image size comes from this analysis's ions and the common max_meq, so each file fits
        // its own polygon.
        const taille_dessin t =
            taille_polygone_seul(ions, carte.max_meq, pixels_max_carte_par_defaut);
        const teintes_polygone teintes =
            teintes_polygone_stiff(e.donnees(), ligne, e.doc.stiff, carte);
        // The file name is built from the analysis's n and Nom cells.
        const std::string fichier_carte =
            "carte_" +
            nom_fichier_analyse(e.doc.table.cellule(n, ligne), e.doc.table.cellule(nom, ligne));
        for (const char* extension : {".png", ".svg"})
            e.ecrit(
                fichier_carte + extension, t,
                [&](canevas& c) {
                    dessine_polygone_seul(c, ions, carte.max_meq, pixels_max_carte_par_defaut,
                                          teintes);
                },
                fond_dessin::transparent);
    }
    // The exit code is 1 if any file failed, 0 otherwise.
    return e.erreurs == 0 ? 0 : 1;
}
