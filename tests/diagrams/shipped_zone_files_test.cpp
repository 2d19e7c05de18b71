// The zone files the program ships: they load, every surface of their triangle belongs to
// a zone, and typical waters land in the zone a hydrochemist expects.
#include "diagrams/piper/ternary_classification.hpp"
#include "core/cell_numbers.hpp"

#include <gtest/gtest.h>

#include <cmath>
#include <map>

namespace ondavia {
namespace {

namespace fs = std::filesystem;

// Every entry in this directory is read as a zone file, so anything else placed there makes the
// first test fail.
const fs::path zones = fs::path(ONDAVIA_SOURCE_DIR) / "data" / "zones";

// Counts the directory entries and checks each one: it loads, passes the classification check, has
// a title, maps each detected signature to a group from 1 to nb_zones, and has at least one legend
// per zone.
TEST(fichiers_de_zones_livres, se_lisent_et_couvrent_tout_le_triangle) {
    int fichiers = 0;
    // An empty analysis table is enough for verifie_classement here, since only the zone file
    // itself is under test.
    const table_analyses table;
    for (const auto& e : fs::directory_iterator(zones)) {
        ++fichiers;
        SCOPED_TRACE(e.path().filename().string());
        auto t = lire_ternaire(e.path());
        ASSERT_TRUE(t) << t.message();
        EXPECT_TRUE(verifie_classement(*t, table)) << verifie_classement(*t, table).message();
        EXPECT_FALSE(t->titre.empty());
        for (const auto& s : signatures_detectees(*t)) {
            const int g = groupe_de_signature(*t, s);
            EXPECT_TRUE(g >= 1 && g <= t->nb_zones) << s;
        }
        for (const auto& z : t->zones)
            EXPECT_FALSE(z.texte.empty() && z.x != 0) << "a mark without text";
        EXPECT_GE(t->legendes.size(), static_cast<std::size_t>(t->nb_zones));
    }
    // Four files: the three facies files of eaux_typiques plus the Ca–Mg–SiO2 example.
    EXPECT_EQ(fichiers, 4);
}

// One water in meq/L.
struct eau {
    const char* nom;
    // Concentrations in meq/L, in the order Ca, Mg, Na, K, HCO3, Cl, SO4.
    double ca, mg, na, k, hco3, cl, so4;
};

// Writes each ion as meq × masse / |charge|. A species with masse 40 and charge 2 turns 5 meq/L
// into 100.
void ecrit_eau(table_analyses& table, const table_especes& especes, int ligne, const eau& e) {
    const std::pair<const char*, double> ions[] = {{"Ca", e.ca},  {"Mg", e.mg},     {"Na", e.na},
                                                   {"K", e.k},    {"HCO3", e.hco3}, {"Cl", e.cl},
                                                   {"SO4", e.so4}};
    for (const auto& [nom, meq] : ions) {
        const espece* s = especes.espece_d_indice(especes.indice_espece(nom));
        // A fatal assertion in a void helper only leaves ecrit_eau, so the calling test goes on
        // with a partly filled row.
        ASSERT_NE(s, nullptr) << nom;
        table.ecrit(
            table.cherche_colonne(nom), ligne,
            formate_nombre(meq * static_cast<double>(s->masse) / std::abs(s->charge), 8, 4));
    }
    // The computation pass writes these two sums in meq/L.
    table.ecrit(table.cherche_colonne("Ca+Mg"), ligne, formate_nombre(e.ca + e.mg, 8, 4));
    // Unlike the ions, the two sums are not converted, because classification reads them in meq/L.
    table.ecrit(table.cherche_colonne("Na+K"), ligne, formate_nombre(e.na + e.k, 8, 4));
}

TEST(fichiers_de_zones_livres, eaux_typiques) {
    const eau eaux[] = {
        {"karst calcique bicarbonate", 5, 0.5, 0.3, 0.05, 5.2, 0.3, 0.35},
        {"eau de mer", 20, 107, 468, 10, 2.3, 546, 56},
        {"eau sodique bicarbonatee", 0.5, 0.2, 8, 0.1, 7.5, 0.8, 0.5},
        {"eau de gypse", 25, 5, 1, 0.1, 3, 1, 27},
        {"eau magnesienne (dolomie)", 2, 6, 1, 0, 8, 0.5, 0.5},
        {"eau melangee", 3, 2.5, 2.5, 0, 3, 2.6, 2.4},
    };
    // Expected group per file, in the order of the waters.
    const std::map<std::string, std::vector<std::string>> attendu = {
        {"facies_hydrochimiques.ternaire.txt", {"1", "4", "2", "3", "1", "3"}},
        {"facies_cations.ternaire.txt", {"1", "2", "2", "1", "3", "4"}},
        {"facies_anions.ternaire.txt", {"1", "2", "1", "3", "1", "4"}},
    };
    const table_especes especes;
    for (const auto& [fichier, groupes] : attendu) {
        SCOPED_TRACE(fichier);
        // A fresh table for each file, so the Groupe column cannot keep a value from the previous
        // file.
        table_analyses table;
        table.definit_nb_analyses(static_cast<int>(std::size(eaux)));
        for (std::size_t i = 0; i < std::size(eaux); ++i)
            ecrit_eau(table, especes, static_cast<int>(i) + 1, eaux[i]);
        auto t = lire_ternaire(zones / fichier);
        ASSERT_TRUE(t) << t.message();
        // classe_analyses writes each row's group number as text into the Groupe column. No water
        // may fall outside every zone.
        auto bilan = classe_analyses(table, especes, *t);
        ASSERT_TRUE(bilan) << bilan.message();
        EXPECT_EQ(bilan->hors_zones, 0);
        // On failure the message names the water and the legend of the expected group: group "3"
        // reads legendes[2].
        for (std::size_t i = 0; i < std::size(eaux); ++i)
            EXPECT_EQ(table.cellule(table.cherche_colonne("Groupe"), static_cast<int>(i) + 1),
                      groupes[i])
                << eaux[i].nom << " : "
                << t->legendes[static_cast<std::size_t>(std::stoi(groupes[i])) - 1];
    }
}

TEST(fichiers_de_zones_livres, exemple_ca_mg_silice) {
    table_analyses table;
    table.definit_nb_analyses(3);
    // Raw values written straight into the Ca, Mg and SiO2 columns, with no meq conversion, one
    // row per water.
    const char* valeurs[3][3] = {{"100", "5", "8"}, {"10", "12", "1"}, {"5", "2", "20"}};
    for (int i = 0; i < 3; ++i)
        for (int j = 0; j < 3; ++j)
            table.ecrit(table.cherche_colonne(j == 0   ? "Ca"
                                              : j == 1 ? "Mg"
                                                       : "SiO2"),
                        i + 1, valeurs[i][j]);
    auto t = lire_ternaire(zones / "exemple_ca_mg_sio2.ternaire.txt");
    ASSERT_TRUE(t) << t.message();
    const table_especes especes;
    ASSERT_TRUE(classe_analyses(table, especes, *t));
    const int gr = table.cherche_colonne("Groupe");
    // Ca 100 against 5 × Mg = 25 and 10 × SiO2 = 80; then Mg; then silica.
    EXPECT_EQ(table.cellule(gr, 1), "1");
    EXPECT_EQ(table.cellule(gr, 2), "2");
    EXPECT_EQ(table.cellule(gr, 3), "3");
}

} // namespace
} // namespace ondavia
