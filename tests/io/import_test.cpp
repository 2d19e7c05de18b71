// Importing laboratory tables: number cleaning, unit conversion, the heading rules, a whole
// sheet read from a workbook, and text files in their three separators.
#include "core/cell_numbers.hpp"
#include "core/questions.hpp"
#include "core/species_table.hpp"
#include "io/import/heading_match.hpp"
#include "io/import/sheet_import.hpp"
#include "io/import/text_import.hpp"
#include "io/import/workbook_source.hpp"
#include "io/message_catalogue.hpp"
#include "io/workbook/workbook.hpp"

#include <gtest/gtest.h>

#include <filesystem>
#include <map>

namespace ondavia {
namespace {

// A sheet given as rows of cells.
struct feuille_memoire : source_feuille {
    std::vector<std::vector<std::string>> lignes;
    std::string texte(int l, int c) const override {
        if (l < 1 || c < 1 || l > static_cast<int>(lignes.size())) return {};
        const auto& r = lignes[static_cast<std::size_t>(l - 1)];
        return c <= static_cast<int>(r.size()) ? r[static_cast<std::size_t>(c - 1)] : std::string();
    }
};

struct imports : ::testing::Test {
    reponses_scriptees boite{{'O'}};
    table_especes especes;
    table_correspondance correspondance;
    void SetUp() override {
        definit_questions_courantes(&boite);
        definit_separateur_decimal(',');
    }
    void TearDown() override {
        definit_questions_courantes(nullptr);
        definit_separateur_decimal('.');
    }
};

TEST_F(imports, nettoyage_des_nombres) {
    const std::pair<const char*, const char*> cas[] = {
        {"1.234,5", "1234,5"}, {"1,234.5", "1234,5"}, {"1,234,567", "1234567"}, {"1.234.567", " "},
        {"n.a", " "},          {"<0,1", " "},         {"tr", " "},               {"???", " "},
        {"12.5", "    12,5"},  {" 7 ", "      7"},    {"-", " "},                {"1/2/3", " "},
    };
    for (const auto& [brut, attendu] : cas)
        EXPECT_EQ(nettoie_nombre(brut), attendu) << brut;
    EXPECT_EQ(nettoie_nombre("5.5", 2), "  5,5");
}

TEST_F(imports, conversion_des_unites) {
    // Ca: M 40.08, charge 2.
    EXPECT_EQ(convertit_unite("2", unite_source::meq_l, 40.08L, 2), formate_nombre(40.08L, 4, 3));
    EXPECT_EQ(convertit_unite("2", unite_source::mmol_l, 40.08L, 2), formate_nombre(80.16L, 4, 3));
    EXPECT_EQ(convertit_unite("2", unite_source::meq_l, 60.08L, 0), formate_nombre(120.16L, 4, 3)); // z = 0
    EXPECT_EQ(convertit_unite(" ", unite_source::meq_l, 40.08L, 2), "");
    EXPECT_EQ(convertit_unite("0", unite_source::meq_l, 40.08L, 2), "");
    EXPECT_EQ(convertit_unite("  12,5", unite_source::mg_l, 40.08L, 2), "  12,5");
    EXPECT_EQ(multiplie_nombre("1,25", 1000), "1250");
}

TEST_F(imports, regles_des_intitules) {
    const struct {
        const char* cellule;
        const char* nom;
        bool designe;
    } cas[] = {
        {"Ca++", "Ca", true},          {"CATIONS", "Ca", false},     {"CARBONATES", "Ca", true},
        {"Calcium (mg/L)", "Ca", true}, {"ALUMINIUM", "Al", true},   {"ALCALINITE", "Al", false},
        {"MG", "Mg", true},            {"NO3-N", "NO3", true},       {"FER TOTAL", "Fer", true},
        {"Magnésium", "Mg", true},     {"Bicarbonates", "HCO3", true}, {"S04", "SO4", true},
        {"T°C eau", "T°C", true},      {"Na", "Na", true},           {"NA total", "Na", false},
        {"Date prélèvement", "Date", true}, {"Libellé site", "Libellé", true}, {"Groupes", "Groupe", true},
        {"Conductivité à 25°C", "c25°C", true}, {"pH", "pH", true},  {"K+", "K", true},
        {"pH terrain", "pH", true},    {"PHOSPHATES", "pH", false},
    };
    for (const auto& c : cas) {
        etat_recherche etat;
        EXPECT_EQ(entete_designe(c.cellule, c.nom, correspondance, etat, false), c.designe) << c.cellule << " / " << c.nom;
    }
    etat_recherche etat;
    EXPECT_TRUE(entete_designe("C.E. 25°C (mS/cm)", "c25°C", correspondance, etat, false));
    EXPECT_TRUE(etat.conductivite_ms);
    // "CO3H" before "CO3": nothing stands for CO3 in the rest of the search.
    feuille_memoire f;
    f.lignes = {{"Nom", "CO3H", "CO3"}, {"P1", "200", "3"}};
    EXPECT_EQ(colonne_de(f, 1, "CO3", correspondance, false), 0);
    EXPECT_EQ(colonne_de(f, 1, "HCO3", correspondance, false), 2);
    // An empty first value gives way to a later heading of the same column.
    f.lignes = {{"Nom", "pH terrain", "pH labo"}, {"P1", "", "7,2"}};
    EXPECT_EQ(colonne_de(f, 1, "pH", correspondance, true), 3);
    EXPECT_EQ(colonne_de(f, 1, "pH", correspondance, false), 2);
    // The user's correspondence file.
    const auto t = table_correspondance::depuis_lignes({"' commentaire", "Sr, Strontium total,,STRONT", ""});
    EXPECT_EQ(t.nom_pour_entete("strontium total"), "Sr");
    EXPECT_TRUE(t.entete_designe("Sr", "STRONT"));
    f.lignes = {{"Nom", "Strontium total"}, {"P1", "0,3"}};
    EXPECT_EQ(colonne_de(f, 1, "Sr", t, false), 2);
}

TEST_F(imports, feuille_d_un_classeur) {
    auto c = ouvre_classeur(std::filesystem::path(ONDAVIA_FIXTURES) / "workbooks" / "laboratoire.xlsx");
    ASSERT_TRUE(c) << c.message();
    ASSERT_TRUE((*c)->choisit_feuille(1));
    feuille_de_classeur f(**c);
    options_import o;
    auto r = importe_feuille(f, 1, o, especes, correspondance);
    ASSERT_TRUE(r) << r.message();
    const table_analyses& t = r->table;
    EXPECT_EQ(r->ligne_entete, 7);
    EXPECT_EQ(r->colonne_noms, 3);
    ASSERT_EQ(t.nb_analyses(), 3);
    const auto cell = [&](const char* col, int k) { return t.cellule(t.cherche_colonne(col), k); };
    EXPECT_EQ(cell("Nom", 1), "Source de la Doye");
    EXPECT_EQ(cell("n", 3), "3");
    EXPECT_EQ(cell("Date", 1), "01/01/2024");
    EXPECT_EQ(cell("Ca", 1), "    78,50");
    EXPECT_EQ(cell("Ca", 2), "    12,5");
    EXPECT_EQ(cell("Mg", 1), "    12,25");
    EXPECT_EQ(cell("c25°C", 2), "1234,50");
    EXPECT_EQ(cell("XY", 1), "oui");
    EXPECT_EQ(cell("Stiff", 3), "3");
    // No Groupe column: every analysis in group 1, except the one missing its Ca.
    EXPECT_EQ(cell("Groupe", 1), "1");
    EXPECT_EQ(cell("Groupe", 3), "");
    ASSERT_FALSE(r->journal.empty());
    EXPECT_NE(r->journal[0].find("Ca"), std::string::npos);

    // The name filter and the range.
    o.filtre = "-forage";
    auto filtre = importe_feuille(f, 1, o, especes, correspondance);
    ASSERT_TRUE(filtre);
    EXPECT_EQ(filtre->table.nb_analyses(), 2);
    o.filtre = "";
    o.du = "2";
    o.au = "2";
    auto plage = importe_feuille(f, 1, o, especes, correspondance);
    ASSERT_TRUE(plage);
    ASSERT_EQ(plage->table.nb_analyses(), 1);
    EXPECT_EQ(plage->table.cellule(plage->table.cherche_colonne("Nom"), 1), "Forage F2");
    // meq/L converted with the molar mass and the charge.
    o = {};
    o.unite = unite_source::meq_l;
    auto meq = importe_feuille(f, 1, o, especes, correspondance);
    ASSERT_TRUE(meq);
    EXPECT_EQ(meq->table.cellule(meq->table.cherche_colonne("Ca"), 1),
              formate_nombre(78.5L * especes.valeur_espece('M', "Ca") / 2, 4, 3));
}

TEST_F(imports, ajout_d_une_feuille_a_la_suite) {
    auto c = ouvre_classeur(std::filesystem::path(ONDAVIA_FIXTURES) / "workbooks" / "laboratoire.ods");
    ASSERT_TRUE(c) << c.message();
    ASSERT_TRUE((*c)->choisit_feuille(1));
    feuille_de_classeur f(**c);
    table_analyses existante;
    existante.definit_nb_analyses(2);
    existante.ecrit(existante.cherche_colonne("Nom"), 1, "Ancienne 1");
    auto r = ajoute_feuille(f, 1, {}, 4, especes, correspondance, existante);
    ASSERT_TRUE(r) << r.message();
    const table_analyses& t = r->table;
    EXPECT_EQ(r->ajoutees, 3);
    ASSERT_EQ(t.nb_analyses(), 5);
    EXPECT_EQ(t.cellule(t.cherche_colonne("Nom"), 1), "Ancienne 1"); // the analyses already there stay
    EXPECT_EQ(t.cellule(t.cherche_colonne("Nom"), 3), "Source de la Doye");
    EXPECT_EQ(t.cellule(t.cherche_colonne("n"), 5), "5");
    EXPECT_EQ(t.cellule(t.cherche_colonne("Groupe"), 3), "4"); // no Groupe column: the group given
    EXPECT_EQ(t.cellule(t.cherche_colonne("Groupe"), 5), "");  // Ca missing
    EXPECT_FALSE(r->journal.empty());
    EXPECT_EQ(existante.nb_analyses(), 2);
    // The name filter keeps exact names only.
    options_import o;
    o.filtre = "Forage F2";
    auto filtre = ajoute_feuille(f, 1, o, 1, especes, correspondance, existante);
    ASSERT_TRUE(filtre);
    EXPECT_EQ(filtre->ajoutees, 1);
}

TEST_F(imports, feuille_sans_colonne_des_noms) {
    feuille_memoire f;
    f.lignes = {{"Lieu : Rhône"}, {}, {"Code", "Ech.", "MG", "CA"}, {"1", "Puits-A", "12", "40"}, {"2", "Puits-B", "8", "30"}};
    auto r = importe_feuille(f, 1, {}, especes, correspondance);
    ASSERT_TRUE(r) << r.message();
    EXPECT_EQ(r->colonne_noms, 2); // the most lettered of the first columns
    EXPECT_EQ(r->lieu, "Rhône");
    ASSERT_EQ(boite.questions.size(), 1u);
    // The first row under the Mg row is skipped by the fallback.
    ASSERT_EQ(r->table.nb_analyses(), 1);
    EXPECT_EQ(r->table.cellule(r->table.cherche_colonne("Nom"), 1), "Puits-B");
    // Nothing at all to take names from.
    f.lignes = {{"a", "b"}, {"1", "2"}};
    auto rien = importe_feuille(f, 4, {}, especes, correspondance);
    ASSERT_FALSE(rien);
    EXPECT_NE(rien.message().find("4"), std::string::npos);
}

TEST_F(imports, fichiers_texte) {
    const std::vector<std::string> csv = {
        "Lieu : Vallée du Rhône",
        "#unit= meq/L",
        "NOM;Date;CALCIUM (meq/L);;Mg;Libellé;Cations",
        "P1;12/03/2024;2;;1,5;source;3,5",
        ";;;;;;",
        "P2;13/03/2024;1;;0,5;puits;1,5",
    };
    std::string declaree;
    ASSERT_EQ(unite_du_fichier(csv, &declaree), unite_source::meq_l);
    EXPECT_EQ(declaree, "meq/L");
    EXPECT_FALSE(unite_du_fichier({"#unit=MEQ/L"}));
    auto r = importe_lignes_texte(csv, "eaux.csv", unite_source::meq_l, especes, correspondance, {});
    ASSERT_TRUE(r) << r.message();
    const table_analyses& t = r->table;
    ASSERT_EQ(t.nb_analyses(), 2); // the line without a name shifts nothing
    const auto cell = [&](const char* col, int k) { return t.cellule(t.cherche_colonne(col), k); };
    EXPECT_EQ(cell("Nom", 2), "P2");
    EXPECT_EQ(cell("Ca", 1), formate_nombre(2 * especes.valeur_espece('M', "Ca") / 2, 4, 3));
    EXPECT_EQ(cell("Mg", 2), formate_nombre(0.5L * especes.valeur_espece('M', "Mg") / 2, 4, 3));
    EXPECT_EQ(cell("Libellé", 1), "source");
    EXPECT_EQ(cell("n", 2), "2");
    EXPECT_EQ(cell("Groupe", 1), "1");
    EXPECT_EQ(r->lieu, "Vallée du Rhône");
    ASSERT_GE(t.cherche_colonne("Cations"), 0); // a heading the catalogue lacks is added
    EXPECT_EQ(cell("Cations", 1), "      3,5");

    // Comma-separated with "." decimals and quoted names.
    const std::vector<std::string> virgules = {"Sample,Ca,Mg", "\"Puits, nord\",40.5,12", "P3,30,8.25"};
    auto v = importe_lignes_texte(virgules, "eaux.csv", unite_source::mg_l, especes, correspondance, {});
    ASSERT_TRUE(v) << v.message();
    ASSERT_EQ(v->table.nb_analyses(), 2);
    EXPECT_EQ(v->table.cellule(v->table.cherche_colonne("Nom"), 1), "Puits, nord");
    EXPECT_EQ(v->table.cellule(v->table.cherche_colonne("Ca"), 1), "    40,5");
    EXPECT_EQ(v->table.cellule(v->table.cherche_colonne("Mg"), 2), "      8,25");

    // Numbers beyond 9 are whole numbers, not one significant digit.
    std::vector<std::string> douze = {"Nom;Ca"};
    for (int k = 1; k <= 12; ++k)
        douze.push_back("P" + std::to_string(k) + ";" + std::to_string(k));
    auto d = importe_lignes_texte(douze, "douze.csv", unite_source::mg_l, especes, correspondance, {});
    ASSERT_TRUE(d);
    EXPECT_EQ(d->table.cellule(d->table.cherche_colonne("n"), 12), "12");

    // No header line: the message names the file.
    auto rien = importe_lignes_texte({"a\tb", "1\t2"}, "vide.txt", unite_source::mg_l, especes, correspondance, {});
    ASSERT_FALSE(rien);
    EXPECT_NE(rien.message().find("vide.txt"), std::string::npos);
}

} // namespace
} // namespace ondavia
