// Not a benchmark: draws the Schoeller-Berkaloff diagram of nine waters of a data file (by
// default the shipped example: karst, granite, gypsum and coastal waters) as PNG and SVG
// images, to look at the drawing as a reader of the figure will.
// usage: bench_schoeller_images [DATA.ond] [OUTPUT_FOLDER] [PERCENT]
#include "diagrams/profiles/schoeller_drawing.hpp"
#include "draw/export_size.hpp"
#include "draw/qt/image_files.hpp"
#include "io/data_file.hpp"

#include <QGuiApplication>

#include <cstdio>
#include <filesystem>
#include <string>

int main(int argc, char** argv) {
    using namespace ondavia;
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication application(argc, argv);
    const std::string donnees =
        argc > 1 ? argv[1] : ONDAVIA_SOURCE_DIR "/data/examples/exemple.ond";
    const std::filesystem::path sortie =
        argc > 2 ? argv[2] : std::filesystem::temp_directory_path().string();
    const int pourcentage = argc > 3 ? std::stoi(argv[3]) : 100;

    document_ondavia doc;
    const auto lu = lit_fichier_donnees(donnees, true, doc);
    if (!lu) {
        std::fprintf(stderr, "%s\n", lu.message().c_str());
        return 1;
    }
    // Two waters of each kind, and the waters with carbonate or without nitrate.
    const int lignes[] = {1, 7, 9, 12, 17, 19, 23, 27, 30};
    const int marque = doc.table.indice_colonne("Schoeller");
    for (int p = 0; p < static_cast<int>(std::size(lignes)); ++p)
        doc.table.ecrit(marque, lignes[p], std::to_string(p + 1));
    doc.schoeller.titre = "Karst, socle, gypse et nappe côtière";

    const struct {
        const char* nom;
        void (*regle)(reglages_fenetre_schoeller&);
    } variantes[] = {
        {"schoeller", [](reglages_fenetre_schoeller&) {}},
        {"schoeller-tirets", [](reglages_fenetre_schoeller& r) { r.tirets = true; }},
        {"schoeller-nb-tirets",
         [](reglages_fenetre_schoeller& r) {
             r.tirets = true;
             r.mode = mode_couleur::noir_et_blanc;
             r.etiquette = etiquette_profil::libelle;
         }},
    };
    const table_especes especes;
    const taille_dessin t = taille_export("Schoeller", pourcentage);
    const auto dessine = [&](const char* nom, const reglages_fenetre_schoeller& r) {
        for (const char* extension : {".png", ".svg"}) {
            const auto chemin = sortie / (std::string(nom) + extension);
            const statut s = ecrit_dessin(chemin, t.largeur, t.hauteur, [&](canevas& c) {
                const donnees_profils d{doc.table, especes, doc.legendes, doc.couleurs};
                const avis_schoeller a = traite_canvas(mode_passe::fichier, c, d, doc.schoeller, r);
                for (const auto& m : a.messages)
                    std::fprintf(stderr, "%s\n", m.c_str());
            });
            std::printf("%s %s\n", chemin.string().c_str(), s ? "" : s.message().c_str());
        }
    };
    for (const auto& v : variantes) {
        reglages_fenetre_schoeller r;
        v.regle(r);
        dessine(v.nom, r);
    }
    // Fourteen waters show every line style, the dash patterns of slots 10 to 14 included.
    for (int ligne = 1, p = 1; ligne <= doc.table.nb_analyses() && p <= 14; ligne += 2, ++p)
        doc.table.ecrit(marque, ligne, std::to_string(p));
    reglages_fenetre_schoeller r;
    r.tirets = true;
    dessine("schoeller-14-tirets", r);
    return 0;
}
