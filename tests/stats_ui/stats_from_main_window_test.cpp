// The Statistique menu of the main window, and the clustering window's parameter list
// (liste-cochée-CHD.dls of the program's directory).
#include "app/clustering_list.hpp"
#include "app/column_lists.hpp"
#include "app/main_window.hpp"
#include "app/session.hpp"
#include "diagrams/xy/ui/xy_window.hpp"
#include "diagrams/xy/xy_drawing.hpp"
#include "io/message_catalogue.hpp"
#include "io/ui/localised_texts.hpp"
#include "stats/ui/clustering_window.hpp"
#include "stats/ui/correlation_window.hpp"

#include "tests/app/app_fixtures.hpp"
#include "tests/support/qt_application.hpp"

#include <QMenuBar>
#include <QPushButton>

#include <gtest/gtest.h>

namespace ondavia {
namespace {

namespace fs = std::filesystem;

TEST(liste_parametres_chd, copie_du_modele_lecture_et_reecriture) {
    test::dossier_temporaire d;
    // Neither the list nor its model: the message names the model.
    const auto absente = lit_parametres_chd(d.chemin());
    ASSERT_FALSE(absente);
    EXPECT_NE(absente.message().find("liste-cochée-CHD.dls0"), std::string::npos);
    EXPECT_NE(absente.message().find("n'existe pas"), std::string::npos);

    fs::path modele = d / "liste-cochée-CHD.dls";
    modele += "0";
    ASSERT_TRUE(
        ecrit_liste_colonnes(modele, liste_colonnes{1, {"Ca", "Mg", "Cl"}, {"x", "", "x"}}));
    const auto lue = lit_parametres_chd(d.chemin());
    ASSERT_TRUE(lue) << lue.message();
    EXPECT_EQ(*lue, (std::vector<std::string>{"Ca", "Cl"}));
    EXPECT_TRUE(fs::exists(d / "liste-cochée-CHD.dls"));

    ASSERT_TRUE(ecrit_parametres_chd(d.chemin(), {"Mg", "Cl"}));
    auto relue = lit_liste_colonnes(d / "liste-cochée-CHD.dls");
    ASSERT_TRUE(relue);
    EXPECT_EQ(relue->valeurs, 1);
    EXPECT_EQ(relue->coches, (std::vector<std::string>{"", "x", "x"}));
}

TEST(menu_statistique, ouvre_les_fenetres_depuis_la_fenetre_principale) {
    test::application_qt();
    test::session_temporaire s;
    s.session.document = test::eaux(4);
    ASSERT_TRUE(ecrit_liste_colonnes(s.session.repertoire / "liste-cochée-CHD.dls",
                                     liste_colonnes{0, {"Ca", "pH"}, {"x", "x"}}));
    test::questions_scriptees q;
    fenetre_principale principale(s.session);
    bool menu = false;
    for (QAction* a : principale.menuBar()->actions())
        menu = menu || a->text() == message_qt(1722);
    EXPECT_TRUE(menu);

    // The correlation window holds the main window's commands until it is left.
    principale.montre_correlation();
    EXPECT_TRUE(principale.correlation().isVisible());
    EXPECT_FALSE(principale.menuBar()->isEnabled());
    principale.correlation().close();
    EXPECT_TRUE(principale.menuBar()->isEnabled());

    // The clustering window reads the list and the table, and its assignment marks the
    // session modified.
    principale.chd().montre();
    ASSERT_TRUE(principale.chd().resultat());
    EXPECT_EQ(principale.chd().resultat()->donnees.n, 4);
    EXPECT_EQ(principale.chd().resultat()->donnees.parametres,
              (std::vector<std::string>{"pH", "Ca"}));
    s.session.modifie = false;
    test::questions_scriptees oui({'O'});
    principale.chd().affecte();
    EXPECT_TRUE(s.session.modifie);
    EXPECT_EQ(s.session.document.legendes.cellule(1, 1), "gr1");
    principale.chd().close();
}

// A pair of the matrix opens the XY diagram of its two columns in place of the matrix, and the
// XY window's "-> Statistiques" brings the matrix back; the main window stays held meanwhile.
TEST(menu_statistique, une_paire_de_la_matrice_ouvre_le_diagramme_xy_et_revient) {
    test::application_qt();
    test::session_temporaire s;
    s.session.document = test::eaux(6);
    test::questions_scriptees q;
    fenetre_principale principale(s.session);
    principale.montre_correlation();
    fenetre_correlation& c = principale.correlation();
    c.calcule();
    const grille_texte& m = c.matrice().cellules;
    int x = -1, y = -1;
    for (int k = 1; k < m.nb_colonnes(); ++k) {
        if (m.cellule(k, 0) == "Mg") x = k;
        if (m.cellule(0, k) == "Cl") y = k;
    }
    ASSERT_GT(x, 0);
    ASSERT_GT(y, 0);
    c.clic_cellule(y, x);
    c.ouvre_paire();
    fenetre_xy& xy = principale.xy();
    EXPECT_TRUE(xy.isVisible());
    EXPECT_FALSE(c.isVisible());
    EXPECT_FALSE(principale.menuBar()->isEnabled());
    EXPECT_EQ(nom_colonne_x(s.session.document.table, s.session.document.xy), "Mg");
    EXPECT_EQ(nom_colonne_y(s.session.document.table, s.session.document.xy), "Cl");
    for (const std::string& m : q.boite.messages) EXPECT_EQ(m.find("ww(1727)"), std::string::npos) << m;

    xy.bouton("statistiques").click();
    EXPECT_FALSE(xy.isVisible());
    EXPECT_TRUE(c.isVisible());
    EXPECT_FALSE(principale.menuBar()->isEnabled());
    c.close();
    EXPECT_TRUE(principale.menuBar()->isEnabled());
}

} // namespace
} // namespace ondavia
