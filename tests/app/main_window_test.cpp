// The main window over a document, offscreen: the model serves the table's own cells and
// edits write them back.
#include "app/analysis_table_model.hpp"
#include "app/main_window.hpp"
#include "app/qt_questions.hpp"

#include "tests/app/app_fixtures.hpp"

#include <QAbstractButton>
#include <QApplication>
#include <QKeyEvent>
#include <QMessageBox>
#include <QTableView>
#include <QTimer>

#include <functional>

#include <gtest/gtest.h>

namespace ondavia {
namespace {

QApplication& application() {
    static int argc = 1;
    static char nom[] = "test_app";
    static char* argv[] = {nom, nullptr};
    // Never destroyed: a QApplication torn down among the static destructors crashes.
    static QApplication* app = new QApplication(argc, argv);
    return *app;
}

TEST(fenetre_principale_qt, modele_sur_la_table_du_document) {
    application();
    test::session_temporaire s;
    s.session.document = test::document_exemple(3);
    s.session.chemin_affiche = "/donnees/puits.ond";
    fenetre_principale fenetre(s.session);
    auto& modele = fenetre.modele();
    auto& table = s.session.document.table;
    EXPECT_EQ(fenetre.vue_table().model(), &modele);
    EXPECT_EQ(fenetre.windowTitle(), QString::fromUtf8(titre_programme) + "/donnees/puits.ond");

    const int nom = table.cherche_colonne("Nom");
    const int ca = table.cherche_colonne("Ca");
    EXPECT_EQ(modele.rowCount(), 3);
    EXPECT_EQ(modele.columnCount(), table.nb_colonnes());
    EXPECT_EQ(modele.headerData(nom, Qt::Horizontal).toString(), "Nom");
    EXPECT_EQ(modele.headerData(table.cherche_colonne("T°C"), Qt::Horizontal).toString(),
              QString::fromUtf8("T°C"));
    EXPECT_EQ(modele.data(modele.index(1, nom)).toString(), "S2");

    // The model holds no copy: a change in the table shows at once.
    table.ecrit(nom, 3, "Source été");
    EXPECT_EQ(modele.data(modele.index(2, nom)).toString(), QString::fromUtf8("Source été"));

    EXPECT_FALSE(s.session.modifie);
    ASSERT_TRUE(modele.setData(modele.index(0, ca), QString::fromUtf8("12,5 µ")));
    EXPECT_EQ(table.cellule(ca, 1), "12,5 µ");
    EXPECT_TRUE(s.session.modifie);
}

TEST(fenetre_principale_qt, couleurs_des_groupes_dans_la_table) {
    application();
    test::session_temporaire s;
    s.session.document = test::document_exemple(4);
    fenetre_principale fenetre(s.session);
    auto& modele = fenetre.modele();
    auto& table = s.session.document.table;
    const int groupe = table.cherche_colonne("Groupe");
    const int n = table.cherche_colonne("n");
    const auto couleurs = couleurs_groupes_par_defaut();
    const auto qt = [](couleur c) { return QColor(rouge(c), vert(c), bleu(c)); };
    table.ecrit(groupe, 1, "2");
    table.ecrit(groupe, 2, "07");  // painted as group 7, though it names no group
    table.ecrit(groupe, 3, "G7");  // not a number: the Groupe cell keeps the default look
    table.ecrit(groupe, 4, "31");  // outside 1..30: the no-group colour
    const auto fond = [&](int ligne, int colonne) {
        return modele.data(modele.index(ligne - 1, colonne), Qt::BackgroundRole);
    };
    EXPECT_EQ(fond(1, groupe).value<QColor>(), qt(couleurs[2].fond));
    EXPECT_EQ(fond(1, n).value<QColor>(), qt(couleurs[2].fond));
    EXPECT_EQ(fond(2, groupe).value<QColor>(), qt(couleurs[7].fond));
    EXPECT_FALSE(fond(3, groupe).isValid());
    EXPECT_EQ(fond(3, n).value<QColor>(), qt(couleurs[7].fond));
    EXPECT_EQ(fond(4, groupe).value<QColor>(), qt(couleurs[0].fond));
    EXPECT_FALSE(fond(1, table.cherche_colonne("Ca")).isValid());
    // Text stays readable: white on the dark fill of group 9.
    table.ecrit(groupe, 1, "9");
    EXPECT_EQ(modele.data(modele.index(0, groupe), Qt::ForegroundRole).value<QColor>(), QColor(255, 255, 255));
}

TEST(fenetre_principale_qt, table_vide_une_ligne_blanche_qui_devient_analyse) {
    application();
    test::session_temporaire s;
    fenetre_principale fenetre(s.session);
    auto& modele = fenetre.modele();
    EXPECT_EQ(modele.rowCount(), 1);
    EXPECT_EQ(s.session.document.table.nb_analyses(), 0);
    ASSERT_TRUE(modele.setData(modele.index(0, 1), "P1"));
    EXPECT_EQ(s.session.document.table.nb_analyses(), 1);
    EXPECT_EQ(s.session.document.table.cellule(1, 1), "P1");
}

// Asks a question through the Qt box and acts on the box once it is shown.
char repond(std::string_view boutons, std::function<void(QMessageBox&)> action,
            std::string_view non = {}, std::string_view oui = {}) {
    application();
    QTimer::singleShot(0, [&] {
        auto* boite = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        ASSERT_NE(boite, nullptr);
        action(*boite);
    });
    boite_questions_qt qt;
    return qt.boite_message("Titre", boutons, "Texte <sans balise>", non, oui);
}

void clique(QMessageBox& boite, const QString& legende) {
    for (auto* b : boite.buttons())
        if (b->text().remove('&') == legende) return b->click();
    ADD_FAILURE() << "pas de bouton " << legende.toStdString();
    boite.reject();
}

TEST(questions_qt, boutons_legendes_et_echap) {
    EXPECT_EQ(repond(
                  "ONE", [](QMessageBox& b) { clique(b, "Remplacer"); }, "Ajouter", "Remplacer"),
              'O');
    EXPECT_EQ(repond(
                  "ONE", [](QMessageBox& b) { clique(b, "Ajouter"); }, "Ajouter", "Remplacer"),
              'N');
    EXPECT_EQ(repond("ONE",
                     [](QMessageBox& b) {
                         EXPECT_EQ(b.buttons().size(), 3);
                         EXPECT_EQ(b.textFormat(), Qt::PlainText);
                         b.button(QMessageBox::Cancel)->click();
                     }),
              'E');
    // Escape cancels even without a Cancel button: it never means No.
    EXPECT_EQ(repond("ON",
                     [](QMessageBox& b) {
                         QKeyEvent echap(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier);
                         QApplication::sendEvent(&b, &echap);
                     }),
              'E');
    EXPECT_EQ(repond("K", [](QMessageBox& b) { b.button(QMessageBox::Ok)->click(); }), 'E');
}

} // namespace
} // namespace ondavia
