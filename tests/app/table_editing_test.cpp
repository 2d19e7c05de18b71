// Editing the table: typed values, whole-column settings, insert and delete, F9, F8,
// clearing cells, the Piper letter keys.
#include "app/table_editing.hpp"

#include "core/cell_numbers.hpp"
#include "tests/app/app_fixtures.hpp"

#include <gtest/gtest.h>

namespace ondavia {
namespace {

// Saves the current decimal separator and sets '.' for the test's life, then puts the old one
// back. `avant` is initialised before the constructor body runs, so it holds the previous
// separator, not '.'. Without the guard, the expected texts such as "80.16" would depend on the
// machine's separator.
struct point_decimal {
    char avant = separateur_decimal();
    point_decimal() { definit_separateur_decimal('.'); }
    ~point_decimal() { definit_separateur_decimal(avant); }
};

// Reads the named column for analyses 1 to nb_analyses, skipping row 0, which holds the heading.
// It looks the column up again on each row, so the result follows the table as it stands when
// called.
std::vector<std::string> colonne(const table_analyses& t, const char* nom) {
    std::vector<std::string> r;
    for (int k = 1; k <= t.nb_analyses(); ++k)
        r.push_back(t.cellule(t.cherche_colonne(nom), k));
    return r;
}

// Each case gives the column, the typed text, the stored text and whether a message comes back. In
// Ca, "2m" gives 2 × 40.08 = 80.16, and "1e-3m" gives 0.001 × 40.08 = 0.04008. In pH the "m" has
// no species to convert with. Only "5/0" and "E5m" expect a message, and both keep the typed text.
TEST(traite_formule, valeurs_saisies) {
    point_decimal point;
    table_analyses t;
    table_especes e;
    const int ca = t.cherche_colonne("Ca");
    const int ph = t.cherche_colonne("pH");
    const int nom = t.cherche_colonne("Nom");
    // Adds a column after the last one, headed "Commune" in row 0. It is a free-text column with
    // no species, where "Ham" must stay a word even though it ends in m.
    t.grille().ajoute_colonne();
    const int commune = t.nb_colonnes() - 1;
    t.grille().ecrit(commune, 0, "Commune");
    const struct {
        int colonne;
        const char* texte;
        const char* attendu;
        bool message;
    } cas[] = {
        {ca, "2m", "80.16", false},     // mmol/L of Ca to mg/L
        {ph, "2m", "2", false},         // no species: the number itself
        {ca, "8/2*2", "2", false},      {ca, "10-2+3", "5", false},
        {ca, "-5*2", "-10", false},     {ca, " 2,5 ", "2.5", false},
        // Scientific notation is one number, whatever the case of its "e".
        {ca, "1E-5", "1E-5", false},    {ca, "2.5e3", "2500", false},
        {ca, "1,5E-3", "0.0015", false},
        {ca, "-1,5E+2", "-150", false}, {ca, "1e-3m", "0.04008", false},
        // Words stay whole, even when they end in "m".
        {commune, "Ham", "Ham", false}, {ca, "n.d.", "n.d.", false},
        {ca, "5/0", "5/0", true},       {ca, "E5m", "E5m", true},
        // Identity and marker columns keep what is typed.
        {nom, "2*3", "2*3", false},     {t.cherche_colonne("XY"), "2m", "2m", false},
        {ca, "", "", false},
    };
    // Checks the result text and, apart from that, only whether the message is empty. The typed
    // text and the message go to the failure output.
    for (const auto& c : cas) {
        const auto r = traite_formule(c.texte, c.colonne, t, e);
        EXPECT_EQ(r.texte, c.attendu) << c.texte;
        EXPECT_EQ(!r.message.empty(), c.message) << c.texte << " " << r.message;
    }
}

// Each case gives the column, the answer to the question, the current row, the three expected
// cells and the expected modified flag. Cancel ('E') on Piper leaves the "x" written before and
// reports no change. On "n", No leaves the numbers as they are and reports no change. T°C reports
// no change on Yes.
TEST(clic_droit, reglages_de_colonnes) {
    point_decimal point;
    const struct {
        const char* colonne;
        char reponse;
        int ligne;
        std::vector<std::string> attendu;
        bool modifie;
    } cas[] = {
        {"Piper", 'O', 1, {"CLA", "CLA", "CLA"}, true},
        {"Piper", 'N', 1, {"", "", ""}, true},
        {"Piper", 'E', 1, {"x", "", ""}, false},
        {"Korjinski", 'O', 1, {"oui", "oui", "oui"}, true},
        {"Stat", 'N', 1, {"", "", ""}, true},
        {"Phreeq", 'O', 1, {"oui", "oui", "oui"}, true},
        {"XY", 'O', 1, {"oui", "oui|a|b", "oui"}, true},
        {"XY", 'N', 1, {"", "     |a|b", ""}, true},
        {"Libellé", 'O', 1, {"1", "2", "3"}, true},
        {"Libellé", 'N', 1, {"S1", "S2", "S3"}, true},
        {"n", 'O', 1, {"    1   | 1", "    2   | 2", "    3   | 3"}, true},
        {"n", 'N', 1, {"1", "2", "3"}, false},
        {"Schoeller", 'O', 2, {"", "1", "2"}, true},
        {"Stiff", 'N', 2, {"", "", ""}, true},
        {"T°C", 'O', 1, {"", "", ""}, false},
    };
    for (const auto& c : cas) {
        document_ondavia d = test::document_exemple(3);
        auto& t = d.table;
        const int col = t.cherche_colonne(c.colonne);
        // Writes "x" in row 1 so an overwrite or a clear is visible. "n" and "Libellé" are left as
        // the document has them. XY then gets an empty row 1 and "oui|a|b" in row 2. Yes gives
        // "oui" to every row and keeps "|a|b". No blanks only the first field, to spaces, and
        // keeps "|a|b".
        if (std::string(c.colonne) != "n" && std::string(c.colonne) != "Libellé") t.ecrit(col, 1, "x");
        if (std::string(c.colonne) == "XY") {
            t.ecrit(col, 1, "");
            t.ecrit(col, 2, "oui|a|b");
        }
        if (std::string(c.colonne) == "T°C") t.ecrit(col, 1, "");
        test::questions_scriptees q({c.reponse});
        const auto effet = clic_droit_colonne(d, col, c.ligne);
        EXPECT_EQ(colonne(t, c.colonne), c.attendu) << c.colonne << " " << c.reponse;
        EXPECT_EQ(effet.modifie, c.modifie) << c.colonne << " " << c.reponse;
    }
}

// With 100 analyses and row 35 current, Yes numbers rows 35 to 74 as 1 to 40 (r − 34). That fills
// 40 slots: slot 0 is row 35 and slot 39 is row 74. The question offers the buttons "ONE".
TEST(clic_droit, stiff_numerote_quarante_analyses_a_partir_de_la_courante) {
    document_ondavia d = test::document_exemple(100);
    test::questions_scriptees q({'O'});
    clic_droit_colonne(d, d.table.cherche_colonne("Stiff"), 35);
    const auto v = colonne(d.table, "Stiff");
    for (int r = 1; r <= 100; ++r) {
        const std::string attendu = r >= 35 && r <= 74 ? std::to_string(r - 34) : "";
        ASSERT_EQ(v[static_cast<std::size_t>(r - 1)], attendu) << r;
    }
    EXPECT_EQ(d.stiff.places_utilisees, 40);
    EXPECT_EQ(d.stiff.places[0].ligne, 35);
    EXPECT_EQ(d.stiff.places[39].ligne, 74);
    ASSERT_EQ(q.boite.questions.size(), 1u);
    EXPECT_EQ(q.boite.questions[0].boutons, "ONE");
}

// Each case gives the analysis count, the row, the answer, the expected names and the expected
// current row. Yes inserts the blank row before row 2 and keeps row 2 current. No inserts it
// after, so row 3 is current. Cancel inserts nothing, reports row 0 and leaves global mode off. An
// empty table gets one blank analysis.
TEST(analyses, inserer) {
    const struct {
        int n;
        int ligne;
        char reponse;
        std::vector<std::string> noms;
        int courante;
    } cas[] = {
        {3, 2, 'O', {"S1", "", "S2", "S3"}, 2},
        {3, 2, 'N', {"S1", "S2", "", "S3"}, 3},
        {3, 3, 'N', {"S1", "S2", "S3", ""}, 4},
        {3, 2, 'E', {"S1", "S2", "S3"}, 0},
        {0, 1, 'N', {""}, 1},
    };
    for (const auto& c : cas) {
        document_ondavia d = test::document_exemple(c.n);
        // Marks the label at entry 2 as moved. After a Yes insertion before row 2, the mark must
        // follow to entry 3.
        d.piper.etiquettes_a.entrees[2].deplacee = true;
        test::questions_scriptees q({c.reponse});
        const auto effet = inserer_analyse(d, c.ligne);
        EXPECT_EQ(colonne(d.table, "Nom"), c.noms) << c.ligne << c.reponse;
        EXPECT_EQ(effet.ligne_courante, c.courante);
        EXPECT_EQ(effet.mode_global, c.reponse != 'E');
        if (c.n == 3 && c.reponse == 'O') {
            // The moved label of S2 went down with its row.
            EXPECT_TRUE(d.piper.etiquettes_a.entrees[3].deplacee);
            EXPECT_FALSE(d.piper.etiquettes_a.entrees[2].deplacee);
        }
    }
}

// Each case gives the row, the direction (downward when bas is true), the answers and the names
// left. Yes removes only that row. No then Yes removes from that row to the end going down, or to
// the top going up: from row 2 that leaves S1, or S3 and S4. No twice, or Cancel, removes nothing.
TEST(analyses, supprimer) {
    const struct {
        int ligne;
        bool bas;
        std::vector<char> reponses;
        std::vector<std::string> noms;
    } cas[] = {
        {2, true, {'O'}, {"S1", "S3", "S4"}},
        {2, true, {'N', 'O'}, {"S1"}},
        {2, false, {'N', 'O'}, {"S3", "S4"}},
        {2, false, {'N', 'N'}, {"S1", "S2", "S3", "S4"}},
        {2, true, {'E'}, {"S1", "S2", "S3", "S4"}},
        {4, false, {'N', 'O'}, {}}, // upward from the last row empties the table
        {1, true, {'N', 'O'}, {}},  // downward from the first row too
    };
    for (const auto& c : cas) {
        document_ondavia d = test::document_exemple(4);
        // A moved label at entry 3 and a Schoeller slot on row 2. Removing row 2 alone must shift
        // the label to entry 2, clear the slot and drop the used count to 0.
        d.xy.etiquettes.entrees[3].deplacee = true;
        d.schoeller.places[0] = {"1", 2};
        d.schoeller.places_utilisees = 1;
        test::questions_scriptees q(c.reponses);
        const auto effet = effacer_analyse(d, c.ligne, c.bas);
        EXPECT_EQ(colonne(d.table, "Nom"), c.noms) << c.ligne << c.bas << c.reponses.size();
        // A recalculation is expected exactly when the number of analyses changed.
        EXPECT_EQ(effet.recalcul, c.noms.size() != 4);
        // An emptied table keeps two rows: the heading and one blank analysis row.
        if (c.noms.empty()) {
            EXPECT_EQ(d.table.nb_lignes(), 2);
            EXPECT_EQ(d.table.cellule(1, 1), "");
        }
        if (c.noms == std::vector<std::string>{"S1", "S3", "S4"}) {
            EXPECT_TRUE(d.xy.etiquettes.entrees[2].deplacee);
            EXPECT_EQ(d.schoeller.places[0], place_diagramme{});
            EXPECT_EQ(d.schoeller.places_utilisees, 0);
        }
    }
    // Deleting from a document with no analyses reports no change and shows one message instead of
    // asking.
    document_ondavia vide;
    test::questions_scriptees q;
    EXPECT_FALSE(effacer_analyse(vide, 1, true).modifie);
    ASSERT_EQ(q.boite.messages.size(), 1u);
}

// F9 from row 2 copies its 20 into the rows below, after a question whose text shows the value. No
// from row 1 changes nothing.
TEST(touches, f9_f8_et_effacement) {
    document_ondavia d = test::document_exemple(3);
    auto& t = d.table;
    const int ca = t.cherche_colonne("Ca");
    {
        test::questions_scriptees q({'O'});
        EXPECT_TRUE(recopie_vers_le_bas(t, ca, 2));
        EXPECT_EQ(colonne(t, "Ca"), (std::vector<std::string>{"10", "20", "20"}));
        EXPECT_NE(q.boite.questions[0].texte.find("20"), std::string::npos);
    }
    {
        test::questions_scriptees q({'N'});
        EXPECT_FALSE(recopie_vers_le_bas(t, ca, 1));
        EXPECT_EQ(colonne(t, "Ca"), (std::vector<std::string>{"10", "20", "20"}));
    }
    {
        // The spaces around " 10 " do not reach the copy. The copy is the heading, then each
        // value, each followed by a newline. The second copy is given No and returns nullopt.
        t.ecrit(ca, 1, " 10 ");
        test::questions_scriptees q({'O', 'N'});
        EXPECT_EQ(copie_colonne(t, ca), std::optional<std::string>("Ca\n10\n20\n20\n"));
        EXPECT_EQ(copie_colonne(t, ca), std::nullopt);
    }
    // Clearing cells: the range, the mode, the answers, whether Ca row 1 is cleared and how many
    // questions are asked.
    const struct {
        plage_cellules plage;
        bool global;
        std::vector<char> reponses;
        bool efface;
        std::size_t questions;
    } cas[] = {
        {{ca, ca, 1, 1}, true, {}, true, 0},    // one cell in global mode: at once
        {{ca, ca, 1, 1}, false, {'O'}, true, 1}, // one cell in cell mode: asked
        {{ca, ca, 1, 1}, false, {'E'}, false, 1},
        {{ca, ca + 1, 1, 3}, true, {'O'}, true, 1}, // a range: asked in both modes
        {{ca, ca + 1, 1, 3}, false, {'E'}, false, 1},
    };
    for (const auto& c : cas) {
        // A fresh copy of the table per case, so an earlier clear cannot hide a later one.
        table_analyses u = t;
        test::questions_scriptees q(c.reponses);
        EXPECT_EQ(efface_cellules(u, c.plage, c.global), c.efface);
        EXPECT_EQ(u.cellule(ca, 1).empty(), c.efface);
        EXPECT_EQ(q.boite.questions.size(), c.questions);
    }
}

// Keys toggle letters, and the result is always in the order C, A, L. For example, "A" + c gives
// "CA", "CAL" + A gives "CL", and the lowercase "lac" + C gives "AL". Other characters in the cell
// are dropped ("x" + L gives "L"). A key other than A, C or L returns nullopt.
TEST(touches, lettres_de_la_colonne_piper) {
    const struct {
        const char* cellule;
        char touche;
        std::optional<std::string> attendu;
    } cas[] = {
        {"", 'a', "A"}, {"A", 'c', "CA"}, {"CA", 'l', "CAL"}, {"CAL", 'A', "CL"},
        {"lac", 'C', "AL"}, {"x", 'L', "L"}, {"CA", 'B', std::nullopt}, {"C", '1', std::nullopt},
    };
    for (const auto& c : cas)
        EXPECT_EQ(touche_piper(c.cellule, c.touche), c.attendu) << c.cellule << c.touche;
}

} // namespace
} // namespace ondavia
