// Sorting the analyses: text, number and date order, the gap method, the moved records.
#include "app/table_sort.hpp"

#include "core/cell_numbers.hpp"
#include "tests/app/app_fixtures.hpp"

#include <gtest/gtest.h>

namespace ondavia {
namespace {

struct point_decimal {
    char avant = separateur_decimal();
    point_decimal() { definit_separateur_decimal('.'); }
    ~point_decimal() { definit_separateur_decimal(avant); }
};

// A document whose column `colonne` holds `valeurs` (row 1 first); Nom holds "S1".."Sn".
document_ondavia document_de(const char* colonne, const std::vector<std::string>& valeurs) {
    document_ondavia d = test::document_exemple(static_cast<int>(valeurs.size()));
    const int c = d.table.cherche_colonne(colonne);
    for (std::size_t k = 0; k < valeurs.size(); ++k)
        d.table.ecrit(c, static_cast<int>(k) + 1, valeurs[k]);
    return d;
}

std::vector<std::string> noms(const document_ondavia& d) {
    std::vector<std::string> r;
    for (int k = 1; k <= d.table.nb_analyses(); ++k)
        r.push_back(d.table.cellule(d.table.cherche_colonne("Nom"), k));
    return r;
}

TEST(tri, ordres) {
    point_decimal point;
    using v = std::vector<std::string>;
    const struct {
        const char* colonne;
        v valeurs;
        mode_tri mode;
        v noms_attendus;
    } cas[] = {
        // Byte order, case-sensitive: upper case before lower case.
        {"Libellé", {"b", "B", "a", "A"}, mode_tri::texte_croissant, {"S4", "S2", "S3", "S1"}},
        {"Libellé", {"b", "B", "a", "A"}, mode_tri::texte_decroissant, {"S1", "S3", "S2", "S4"}},
        // Numbers read from the cells: "10" after "9"; empty and words read 0.
        {"pH", {"9", "10", "", "-1", "abc"}, mode_tri::nombre_croissant, {"S4", "S3", "S5", "S1", "S2"}},
        {"pH", {"9", "10", "<0,5", "7,5 | 2"}, mode_tri::nombre_decroissant, {"S2", "S1", "S4", "S3"}},
        // The number buttons on Date compare days, across months and years.
        {"Date", {"02/01/2001", "31/12/2000", "2000-06-15", "01.01.99"}, mode_tri::nombre_croissant,
         {"S4", "S3", "S2", "S1"}},
        // The text buttons on Date compare texts.
        {"Date", {"02/01/2001", "31/12/2000"}, mode_tri::texte_croissant, {"S1", "S2"}},
        // One analysis: unchanged.
        {"pH", {"3"}, mode_tri::nombre_decroissant, {"S1"}},
    };
    for (const auto& c : cas) {
        document_ondavia d = document_de(c.colonne, c.valeurs);
        const auto bilan = trier(d, c.mode, d.table.cherche_colonne(c.colonne));
        EXPECT_EQ(bilan.ligne_invalide, 0);
        EXPECT_EQ(noms(d), c.noms_attendus) << c.colonne << " " << static_cast<int>(c.mode);
    }
}

TEST(tri, methode_par_intervalles_et_egalites) {
    point_decimal point;
    // Equal keys are not kept in their order by the gap method: the order it gives is the
    // one users see, so it is fixed here.
    document_ondavia d = document_de("pH", {"2", "1", "2", "1", "2", "1"});
    trier(d, mode_tri::nombre_croissant, d.table.cherche_colonne("pH"));
    EXPECT_EQ(noms(d), (std::vector<std::string>{"S2", "S4", "S6", "S1", "S3", "S5"}));
}

TEST(tri, une_date_illisible_ne_deplace_rien) {
    for (const char* mauvaise : {"", "hier", "31/02/2001", "2001/13/01"}) {
        document_ondavia d = document_de("Date", {"02/01/2001", mauvaise, "01/01/2001"});
        d.piper.etiquettes_a.entrees[1].deplacee = true;
        const document_ondavia avant = d;
        const auto bilan = trier(d, mode_tri::nombre_croissant, d.table.cherche_colonne("Date"));
        EXPECT_EQ(bilan.ligne_invalide, 2) << mauvaise;
        EXPECT_FALSE(bilan.deplace);
        EXPECT_TRUE(d == avant) << mauvaise;
    }
}

TEST(tri, les_enregistrements_des_diagrammes_suivent_leurs_lignes) {
    point_decimal point;
    document_ondavia d = document_de("pH", {"3", "1", "2"});
    d.piper.etiquettes_c.entrees[1] = {5, 6, 1, 7, 8, 'C', true};
    d.xy.etiquettes.entrees[3] = {1, 2, 0, 3, 4, ' ', true};
    d.stiff.places[0] = {"1", 1};
    d.stiff.places_utilisees = 1;
    d.schoeller.places[4] = {"5", 2};
    trier(d, mode_tri::nombre_croissant, d.table.cherche_colonne("pH"));
    // S1 (pH 3) went to row 3, S2 to row 1, S3 to row 2.
    EXPECT_EQ(noms(d), (std::vector<std::string>{"S2", "S3", "S1"}));
    EXPECT_TRUE(d.piper.etiquettes_c.entrees[3].deplacee);
    EXPECT_EQ(d.piper.etiquettes_c.entrees[3].ligne, 3);
    EXPECT_FALSE(d.piper.etiquettes_c.entrees[1].deplacee);
    EXPECT_TRUE(d.xy.etiquettes.entrees[2].deplacee);
    EXPECT_FALSE(d.xy.etiquettes.entrees[3].deplacee);
    EXPECT_EQ(d.stiff.places[0].ligne, 3);
    EXPECT_EQ(d.schoeller.places[4].ligne, 1);
}

// A moved XY label of a row beyond 10500 follows its row too (the label table grows).
TEST(tri, etiquettes_au_dela_de_10500_suivent_leurs_lignes) {
    point_decimal point;
    std::vector<std::string> ph(10502, "5");
    ph.back() = "1";
    document_ondavia d = document_de("pH", ph);
    d.xy.etiquettes.entrees.resize(10503);
    d.xy.etiquettes.entrees[10502] = {1, 2, 10502, 3, 4, ' ', true};
    d.xy.etiquettes.entrees[1] = {9, 9, 1, 9, 9, ' ', true};
    trier(d, mode_tri::nombre_croissant, d.table.cherche_colonne("pH"));
    EXPECT_TRUE(d.xy.etiquettes.entrees[1].deplacee);
    EXPECT_EQ(d.xy.etiquettes.entrees[1].etiquette_x, 3);
    EXPECT_EQ(d.xy.etiquettes.entrees[1].ligne, 1);
}

TEST(tri, table_vide_et_colonne_absente) {
    document_ondavia d;
    EXPECT_FALSE(trier(d, mode_tri::texte_croissant, 1).deplace);
    EXPECT_EQ(d.table.nb_analyses(), 0);
    document_ondavia e = document_de("pH", {"2", "1"});
    EXPECT_FALSE(trier(e, mode_tri::nombre_croissant, -1).deplace);
}

TEST(dates, jours_depuis_1900) {
    EXPECT_EQ(jours_depuis_1900("01/01/1900"), 0);
    EXPECT_EQ(jours_depuis_1900(" 1/3/1900 "), 59);
    EXPECT_EQ(jours_depuis_1900("29/02/2000"), jours_depuis_1900("2000-02-29"));
    EXPECT_EQ(*jours_depuis_1900("01/01/50") + 1, *jours_depuis_1900("02/01/1950"));
    EXPECT_EQ(jours_depuis_1900("01/01/49"), jours_depuis_1900("01/01/2049"));
    for (const char* non : {"", "29/02/2001", "1/1", "1/1-2000", "aa/bb/cccc", "01/01/200"})
        EXPECT_FALSE(jours_depuis_1900(non)) << non;
}

} // namespace
} // namespace ondavia
