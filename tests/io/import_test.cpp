// Importing laboratory tables: number cleaning, unit conversion, the heading rules, a whole
// sheet read from a workbook, and text files in their three separators.
#include "core/cell_numbers.hpp"
#include "core/cell_text.hpp"
#include "core/questions.hpp"
#include "core/species_table.hpp"
#include "io/import/heading_match.hpp"
#include "io/import/sheet_import.hpp"
#include "io/import/text_import.hpp"
#include "io/import/workbook_source.hpp"
#include "io/message_catalogue.hpp"
#include "io/workbook/workbook.hpp"

#include <gtest/gtest.h>

#include <algorithm>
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
    // The first row under the Mg row is an analysis; a row of units there is passed over.
    ASSERT_EQ(r->table.nb_analyses(), 2);
    EXPECT_EQ(r->table.cellule(r->table.cherche_colonne("Nom"), 1), "Puits-A");
    f.lignes.insert(f.lignes.begin() + 3, {"", "unités", "mg/L", "mg/L"});
    auto unites = importe_feuille(f, 1, {}, especes, correspondance);
    ASSERT_TRUE(unites) << unites.message();
    ASSERT_EQ(unites->table.nb_analyses(), 2);
    EXPECT_EQ(unites->table.cellule(unites->table.cherche_colonne("Nom"), 1), "Puits-A");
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


// A table given as rows of cells, read as a sheet and as a text file (fields joined by
// `separateur`), so that a rule shared by both imports is checked on both.
struct table_de_cas {
    std::vector<std::vector<std::string>> lignes;

    feuille_memoire feuille() const {
        feuille_memoire f;
        f.lignes = lignes;
        return f;
    }
    std::vector<std::string> texte(char separateur) const {
        std::vector<std::string> t;
        for (const auto& l : lignes) {
            std::string ligne;
            for (std::size_t k = 0; k < l.size(); ++k)
                ligne += (k ? std::string(1, separateur) : "") + l[k];
            t.push_back(ligne);
        }
        return t;
    }
};

std::string cellule(const table_analyses& t, const char* colonne, int k) {
    return t.cellule(t.cherche_colonne(colonne), k);
}

bool contient_avis(const std::vector<std::string>& avis, const std::string& texte) {
    return std::any_of(avis.begin(), avis.end(), [&](const std::string& a) { return a.find(texte) != std::string::npos; });
}

// Tables without a Nom/Name/Sample heading: the names come from the column whose cells look
// most like names, never from one that repeats a few words (dry/wet) nor from one that another
// column of the table reads (Date, coordinates); every row under the headings is an analysis
// but a row of units. The same on sheets and in comma-separated text, whose separator is read
// from the line naming the ions.
TEST_F(imports, colonne_des_noms_sans_intitule) {
    const struct {
        const char* cas;
        table_de_cas table;
        const char* premier_nom;
        int analyses;
    } cas[] = {
        {"saison", {{{"Well", "Season", "Ca", "Mg"}, {"W-01", "dry", "40.5", "12"}, {"W-02", "wet", "30", "8"},
                     {"W-03", "dry", "20", "5"}, {"W-04", "wet", "10", "2"}}},
         "W-01", 4},
        {"date", {{{"Date", "Site", "Ca", "Mg"}, {"2019-03-12", "B1", "40", "12"}, {"2019-03-13", "B2", "30", "8"}}}, "B1", 2},
        {"coordonnees", {{{"Lon", "Lat", "ID", "Mg"}, {"1°31'W", "45°12'N", "S1", "12"}, {"1°32'W", "45°13'N", "S2", "8"}}}, "S1", 2},
        {"unites", {{{"Site", "Ca", "Mg"}, {"units", "mg/L", "mg/L"}, {"Puits A", "40", "12"}}}, "Puits A", 1},
        // Few rows: a heading that names an identifier wins over a column of words.
        {"deux puits", {{{"Well", "Season", "Ca", "Mg"}, {"BH-1", "dry", "40", "12"}, {"BH-2", "wet", "30", "8"}}}, "BH-1", 2},
        {"station a droite", {{{"Type", "Station", "Ca", "Mg"}, {"spring", "ST1", "40", "12"}, {"well", "ST2", "30", "8"}}}, "ST1", 2},
    };
    for (const auto& c : cas) {
        SCOPED_TRACE(c.cas);
        auto texte = importe_lignes_texte(c.table.texte(','), "puits.csv", unite_source::mg_l, especes, correspondance, {});
        ASSERT_TRUE(texte) << texte.message();
        ASSERT_EQ(texte->table.nb_analyses(), c.analyses);
        EXPECT_EQ(cellule(texte->table, "Nom", 1), c.premier_nom);
        EXPECT_TRUE(contient_avis(texte->avis, texte_message(1148))); // the text import says which column it chose

        auto feuille = importe_feuille(c.table.feuille(), 1, {}, especes, correspondance);
        ASSERT_TRUE(feuille) << feuille.message();
        ASSERT_EQ(feuille->table.nb_analyses(), c.analyses);
        EXPECT_EQ(cellule(feuille->table, "Nom", 1), c.premier_nom);
    }
    // The values follow their headings, "." decimals made the table's.
    auto r = importe_lignes_texte(cas[0].table.texte(','), "puits.csv", unite_source::mg_l, especes, correspondance, {});
    ASSERT_TRUE(r);
    EXPECT_EQ(cellule(r->table, "Ca", 1), "    40,5");
    EXPECT_EQ(cellule(r->table, "Mg", 4), "      2");
}

// "sample1" ... are samples, with or without a name heading; rows that are headings
// ("Sample", "Name", "Nom de l'échantillon") are not. Sheets and text tables alike.
TEST_F(imports, noms_numerotes_et_lignes_d_intitules) {
    const struct {
        const char* cas;
        table_de_cas table;
        std::vector<std::string> noms;
    } cas[] = {
        {"sans intitulé de noms",
         {{{"ID", "Ca", "Mg"}, {"sample1", "1", "2"}, {"sample2", "1", "2"}, {"sample3", "1", "2"}, {"sample4", "1", "2"},
           {"sample5", "1", "2"}, {"sample6", "1", "2"}}},
         {"sample1", "sample2", "sample3", "sample4", "sample5", "sample6"}},
        {"intitulés répétés",
         {{{"Sample", "Ca", "Mg"}, {"Sample 12", "1", "2"}, {"Name", "mg/L", "mg/L"}, {"NOM3", "1", "2"},
           {"Nom de l'échantillon", "", ""}, {"Sample-4", "1", "2"}, {"Sample", "", ""}}},
         {"Sample 12", "NOM3", "Sample-4"}},
    };
    for (const auto& c : cas) {
        SCOPED_TRACE(c.cas);
        auto texte = importe_lignes_texte(c.table.texte('\t'), "eaux.txt", unite_source::mg_l, especes, correspondance, {});
        ASSERT_TRUE(texte) << texte.message();
        auto feuille = importe_feuille(c.table.feuille(), 1, {}, especes, correspondance);
        ASSERT_TRUE(feuille) << feuille.message();
        for (const table_analyses* t : {&texte->table, &feuille->table}) {
            ASSERT_EQ(t->nb_analyses(), static_cast<int>(c.noms.size()));
            for (std::size_t k = 0; k < c.noms.size(); ++k)
                EXPECT_EQ(cellule(*t, "Nom", static_cast<int>(k) + 1), c.noms[k]);
        }
    }
    // Appending a sheet takes them too.
    auto ajout = ajoute_feuille(cas[1].table.feuille(), 1, {}, 2, especes, correspondance, table_analyses());
    ASSERT_TRUE(ajout) << ajout.message();
    EXPECT_EQ(ajout->ajoutees, 3);
}

// An import that finds no analysis fails and says why: the name column and the header row it
// looked under, and the filter or the range when one is set. Nothing is reported as a success.
TEST_F(imports, aucune_analyse_est_une_erreur) {
    const table_de_cas sans_noms{{{"Nom", "Ca"}, {"Sample", "mg/L"}, {"", "40"}}};
    const std::string pourquoi = texte_message(1140) + " <Nom>, " + texte_message(1141) + " 1, " + texte_message(1142) + " 1";
    auto feuille = importe_feuille(sans_noms.feuille(), 1, {}, especes, correspondance);
    ASSERT_FALSE(feuille);
    EXPECT_NE(feuille.message().find(pourquoi), std::string::npos) << feuille.message();
    auto ajout = ajoute_feuille(sans_noms.feuille(), 1, {}, 1, especes, correspondance, table_analyses());
    ASSERT_FALSE(ajout);
    EXPECT_NE(ajout.message().find(pourquoi), std::string::npos) << ajout.message();
    auto texte = importe_lignes_texte(sans_noms.texte(';'), "eaux.csv", unite_source::mg_l, especes, correspondance, {});
    ASSERT_FALSE(texte);
    EXPECT_NE(texte.message().find("eaux.csv"), std::string::npos);
    EXPECT_NE(texte.message().find(pourquoi), std::string::npos) << texte.message();

    // Analyses there, but the filter leaves none.
    const table_de_cas filtree{{{"Nom", "Ca"}, {"P1", "40"}}};
    options_import o;
    o.filtre = "-P";
    auto vide = importe_feuille(filtree.feuille(), 1, o, especes, correspondance);
    ASSERT_FALSE(vide);
    EXPECT_NE(vide.message().find(texte_message(1143)), std::string::npos) << vide.message();
}

// Headings of published tables: "Fe" is Fer and "Li" is Li+ (Fe(II) keeps its column), in
// text tables as in sheets; a Na+K column fills Na with a notice naming it when the table has
// no Na column, and is left unused (and named) when it has one.
TEST_F(imports, fer_lithium_et_sodium_plus_potassium) {
    const table_de_cas fer{{{"Nom", "Fe", "Li", "Fe(II)", "HS-"}, {"P1", "385", "0.1", "2", "0.5"}}};
    auto texte = importe_lignes_texte(fer.texte('\t'), "eaux.txt", unite_source::mg_l, especes, correspondance, {});
    ASSERT_TRUE(texte) << texte.message();
    auto feuille = importe_feuille(fer.feuille(), 1, {}, especes, correspondance);
    ASSERT_TRUE(feuille) << feuille.message();
    for (const table_analyses* t : {&texte->table, &feuille->table}) {
        EXPECT_EQ(coupe_espaces(cellule(*t, "Fer", 1)), "385");
        EXPECT_EQ(coupe_espaces(cellule(*t, "Li+", 1)), "0,1");
        EXPECT_EQ(coupe_espaces(cellule(*t, "Fe(II)", 1)), "2");
        EXPECT_EQ(coupe_espaces(cellule(*t, "HS-", 1)), "0,5");
    }

    for (const char* entete : {"Na+K", "K+Na", "KNa", "Na + K (mg/L)"}) {
        SCOPED_TRACE(entete);
        const table_de_cas na_k{{{"Nom", "Ca", entete}, {"P1", "40", "23"}}};
        const std::string avis = texte_message(1146) + " <" + entete + "> " + texte_message(1147);
        auto t = importe_lignes_texte(na_k.texte(';'), "eaux.csv", unite_source::mg_l, especes, correspondance, {});
        ASSERT_TRUE(t) << t.message();
        auto f = importe_feuille(na_k.feuille(), 1, {}, especes, correspondance);
        ASSERT_TRUE(f) << f.message();
        EXPECT_EQ(coupe_espaces(cellule(t->table, "Na", 1)), "23");
        EXPECT_EQ(coupe_espaces(cellule(f->table, "Na", 1)), "23");
        EXPECT_TRUE(contient_avis(t->avis, avis));
        EXPECT_TRUE(contient_avis(f->avis, avis));
        EXPECT_TRUE(t->non_utilises.empty());
        EXPECT_TRUE(f->non_utilises.empty());
    }
    const table_de_cas les_deux{{{"Nom", "Na+K", "Na"}, {"P1", "23", "20"}}};
    auto t = importe_lignes_texte(les_deux.texte(';'), "eaux.csv", unite_source::mg_l, especes, correspondance, {});
    ASSERT_TRUE(t) << t.message();
    auto f = importe_feuille(les_deux.feuille(), 1, {}, especes, correspondance);
    ASSERT_TRUE(f) << f.message();
    EXPECT_EQ(coupe_espaces(cellule(t->table, "Na", 1)), "20");
    EXPECT_EQ(coupe_espaces(cellule(f->table, "Na", 1)), "20");
    EXPECT_EQ(t->non_utilises, std::vector<std::string>{"Na+K"});
    EXPECT_EQ(f->non_utilises, std::vector<std::string>{"Na+K"});
}

// No heading is lost unsaid: coordinates become columns of the table (X, Y, Longitude,
// Latitude; an existing supplementary column of that name is filled), every other heading
// left over is named in a notice. Text tables, sheets and appended sheets alike.
TEST_F(imports, coordonnees_gardees_et_intitules_non_utilises) {
    const table_de_cas table{{{"Nom", "Ca", "Long.", "Lat (°N)", "Remarque", "X", "Y", "Longitude"},
                              {"P1", "40", "-1.52", "45.2", "ok", "512345", "6543210", "-1.6"}}};
    const std::vector<std::string> non_utilises = {"Remarque", "Longitude"}; // a second longitude
    auto texte = importe_lignes_texte(table.texte(';'), "eaux.csv", unite_source::mg_l, especes, correspondance, {"Latitude"});
    ASSERT_TRUE(texte) << texte.message();
    auto feuille = importe_feuille(table.feuille(), 1, {}, especes, correspondance);
    ASSERT_TRUE(feuille) << feuille.message();
    auto ajout = ajoute_feuille(table.feuille(), 1, {}, 1, especes, correspondance, table_analyses({"Latitude"}));
    ASSERT_TRUE(ajout) << ajout.message();
    const std::string avis = texte_message(1144) + " Remarque, Longitude";
    for (const auto* r : {&texte->non_utilises, &feuille->non_utilises, &ajout->non_utilises})
        EXPECT_EQ(*r, non_utilises);
    EXPECT_TRUE(contient_avis(texte->avis, avis));
    EXPECT_TRUE(contient_avis(feuille->avis, avis));
    EXPECT_TRUE(contient_avis(ajout->avis, avis));
    for (const table_analyses* t : {&texte->table, &feuille->table, &ajout->table}) {
        EXPECT_EQ(coupe_espaces(cellule(*t, "Longitude", 1)), "-1,52");
        EXPECT_EQ(coupe_espaces(cellule(*t, "Latitude", 1)), "45,2");
        EXPECT_EQ(coupe_espaces(cellule(*t, "X", 1)), "512345");
        EXPECT_EQ(coupe_espaces(cellule(*t, "Y", 1)), "6543210");
    }
    // The supplementary column was filled, not doubled.
    EXPECT_EQ(texte->table.nb_colonnes(), table_analyses({"Latitude"}).nb_colonnes() + 3);
    // A coordinate that is no plain number stays as written on a sheet.
    const table_de_cas dms{{{"Nom", "Ca", "Lon"}, {"P1", "40", "1°31'W"}}};
    auto d = importe_feuille(dms.feuille(), 1, {}, especes, correspondance);
    ASSERT_TRUE(d) << d.message();
    EXPECT_EQ(cellule(d->table, "Longitude", 1), "1°31'W");
}

} // namespace
} // namespace ondavia
