// The main window over a document, offscreen: the model serves the table's own cells and
// edits write them back.
#include "app/analysis_table_model.hpp"
#include "app/computation_panel_qt.hpp"
#include "app/main_window.hpp"
#include "app/progress_panel.hpp"
#include "core/ui/constants_window.hpp"
#include "groups/ui/groups_panel.hpp"
#include "groups/ui/legend_table_widget.hpp"
#include "app/qt_questions.hpp"
#include "app/computation_panel.hpp"
#include "core/cell_numbers.hpp"
#include "io/data_file.hpp"
#include "io/message_catalogue.hpp"
#include "io/ui/localised_texts.hpp"
#include "io/ui/message_box.hpp"

#include "tests/app/app_fixtures.hpp"
#include "tests/support/qt_application.hpp"

#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QCloseEvent>
#include <QCursor>
#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QTableWidget>
#include <QKeyEvent>
#include <QLabel>
#include <QTableView>
#include <QTimer>

#include <functional>

#include <gtest/gtest.h>

namespace ondavia {
namespace {

// Types text into a line edit as the keyboard does (textEdited is emitted).
void tape(QLineEdit& champ, const QString& texte) {
    champ.insert(texte);
}

QApplication& application() {
    return test::application_qt();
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
    table.ecrit(groupe, 2, "07"); // painted as group 7, though it names no group
    table.ecrit(groupe, 3, "G7"); // not a number: the Groupe cell keeps the default look
    table.ecrit(groupe, 4, "31"); // outside 1..30: the no-group colour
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
    EXPECT_EQ(modele.data(modele.index(0, groupe), Qt::ForegroundRole).value<QColor>(),
              QColor(255, 255, 255));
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

TEST(fenetre_principale_qt, groupes_et_fenetre_des_constantes) {
    application();
    test::session_temporaire s;
    s.session.document = test::document_exemple(3);
    fenetre_principale fenetre(s.session);
    auto& t = s.session.document.table;
    const int groupe = t.cherche_colonne("Groupe");
    const int courant = fenetre.groupes().groupe_courant();
    ASSERT_GE(courant, 1);

    // A double click on a Groupe cell gives it the current group, a second one empties it;
    // other columns are not stepped by a double click.
    auto& vue = fenetre.vue_table();
    const auto double_clic = [&](int ligne, int colonne) {
        emit vue.doubleClicked(fenetre.modele().index(ligne - 1, colonne));
    };
    double_clic(2, groupe);
    EXPECT_EQ(t.cellule(groupe, 2), std::to_string(courant));
    EXPECT_TRUE(s.session.modifie);
    double_clic(2, groupe);
    EXPECT_EQ(t.cellule(groupe, 2), "");
    double_clic(2, t.cherche_colonne("Ca"));
    EXPECT_EQ(t.cellule(t.cherche_colonne("Ca"), 2), "20");

    // A table read with its legends shows them in the legend table.
    s.session.document.legendes.ecrit(1, courant, "Karst");
    fenetre.actualise();
    EXPECT_EQ(fenetre.groupes().legendes().item(courant - 1, 1)->text(), "Karst");

    // The constants window opens at the table's temperature.
    s.session.panneau.temperature_table = "12,5";
    fenetre.montre_constantes();
    EXPECT_TRUE(fenetre.constantes().isVisible());
    EXPECT_DOUBLE_EQ(static_cast<double>(fenetre.constantes().temperature()), 12.5);
    fenetre.constantes().close();
}

TEST(panneau_calcul_qt, calculer_remplit_les_colonnes_calculees) {
    application();
    test::questions_scriptees q;
    test::session_temporaire s;
    s.session.document = test::eaux(3);
    fenetre_principale fenetre(s.session);
    auto& t = s.session.document.table;
    const int balance = t.cherche_colonne("Balance");
    const int tds = t.cherche_colonne("TDS");
    ASSERT_TRUE(t.cellule(balance, 2).empty());
    std::vector<std::pair<QModelIndex, QModelIndex>> changees;
    QObject::connect(
        &fenetre.modele(), &QAbstractItemModel::dataChanged,
        [&](const QModelIndex& a, const QModelIndex& b) { changees.emplace_back(a, b); });
    fenetre.panneau_calcul().bouton_calculer().click();
    for (int r = 1; r <= 3; ++r) {
        EXPECT_FALSE(t.cellule(balance, r).empty()) << r;
        EXPECT_FALSE(t.cellule(tds, r).empty()) << r;
    }
    // The view is told that every cell may have changed.
    ASSERT_EQ(changees.size(), 1);
    const auto [debut, fin] = changees[0];
    EXPECT_EQ(debut.row(), 0);
    EXPECT_EQ(debut.column(), 0);
    EXPECT_EQ(fin.row(), 2);
    EXPECT_EQ(fin.column(), t.nb_colonnes() - 1);
    const QStringList bilan = fenetre.textes_bilan();
    ASSERT_EQ(bilan.size(), 7);
    EXPECT_TRUE(bilan[0].startsWith(" Bal% = ")) << bilan[0].toStdString();
    // The range of Bal%: message 1380 of the catalogue in force, then the value.
    EXPECT_TRUE(bilan[1].startsWith(QStringLiteral(" ") + message_qt(1380) + QStringLiteral(" ")))
        << bilan[1].toStdString();
    EXPECT_TRUE(bilan[2].startsWith("  cC% = "));
    EXPECT_TRUE(bilan[4].startsWith("3 "));
    EXPECT_TRUE(bilan[5].startsWith("OK     "));
    EXPECT_TRUE(bilan[6].startsWith("TOTAL   "));
    EXPECT_FALSE(fenetre.progression().isVisible());
    EXPECT_TRUE(q.boite.questions.empty());
}

TEST(panneau_calcul_qt, cases_h_et_cases_exclusives) {
    application();
    test::questions_scriptees q;
    test::session_temporaire s;
    s.session.document = test::eaux(2);
    fenetre_principale fenetre(s.session);
    auto& panneau = fenetre.panneau_calcul();
    auto& t = s.session.document.table;
    const int h3o = t.cherche_colonne("H3O+");

    // Both boxes checked: "sans" wins at "Calculer".
    panneau.case_sans_h().setChecked(true);
    EXPECT_TRUE(panneau.case_avec_h().isChecked());
    panneau.bouton_calculer().click();
    EXPECT_FALSE(s.session.panneau.mode_avec_h);
    EXPECT_EQ(lire_nombre(t.cellule(h3o, 1)), 0);

    // Checking one of the four boxes unchecks the others; the HCO3 and Al choices show
    // only with their box.
    panneau.case_bca().setChecked(true);
    EXPECT_TRUE(panneau.choix_limite().isEnabled());
    EXPECT_FALSE(panneau.choix_hco3().isVisibleTo(&panneau));
    panneau.case_hco3().setChecked(true);
    EXPECT_FALSE(panneau.case_bca().isChecked());
    EXPECT_FALSE(s.session.panneau.correction_bca);
    EXPECT_TRUE(panneau.choix_hco3().isVisibleTo(&panneau));
    EXPECT_FALSE(panneau.choix_limite().isEnabled());
    panneau.case_al().setChecked(true);
    EXPECT_FALSE(panneau.case_hco3().isChecked());
    EXPECT_TRUE(panneau.choix_al().isVisibleTo(&panneau));
    EXPECT_FALSE(panneau.choix_hco3().isVisibleTo(&panneau));
    EXPECT_EQ(panneau.choix_hco3().currentIndex(), 2); // 'ne pas modifier'

    // Choosing an Al item sets "avec H+" without a pass.
    const std::string avant = t.cellule(h3o, 1);
    emit panneau.choix_al().activated(0);
    EXPECT_TRUE(s.session.panneau.mode_avec_h);
    EXPECT_TRUE(panneau.case_avec_h().isChecked());
    EXPECT_FALSE(panneau.case_sans_h().isChecked());
    EXPECT_EQ(t.cellule(h3o, 1), avant);

    // Choosing an HCO3 item sets "avec H+" and runs the pass.
    panneau.case_hco3().setChecked(true);
    panneau.choix_hco3().setCurrentIndex(3);
    emit panneau.choix_hco3().activated(3);
    EXPECT_EQ(s.session.panneau.choix_hco3, 3);
    EXPECT_GT(lire_nombre(t.cellule(h3o, 1)), 0);
    EXPECT_EQ(lire_nombre(t.cellule(t.cherche_colonne("HCO3"), 1)), 0);
}

TEST(panneau_calcul_qt, ligne_des_facteurs_et_champs_des_reglages) {
    application();
    test::session_temporaire s;
    s.session.document = test::eaux(1);
    s.session.reglages.coef_085_TDS_EC = "0.8";
    fenetre_principale fenetre(s.session);
    auto& panneau = fenetre.panneau_calcul();
    auto& ligne = panneau.ligne_facteurs();
    EXPECT_FALSE(ligne.isVisibleTo(&fenetre));
    panneau.case_facteurs().setChecked(true);
    EXPECT_TRUE(ligne.isVisibleTo(&fenetre));
    ASSERT_EQ(ligne.rowCount(), 1);
    ASSERT_GT(ligne.columnCount(), 2);
    EXPECT_EQ(ligne.horizontalHeaderItem(0)->text(), "Ca");
    EXPECT_EQ(ligne.horizontalHeaderItem(ligne.columnCount() - 1)->text(), "SiO2");
    EXPECT_EQ(ligne.item(0, 0)->text(), "1.0");
    ligne.item(0, 0)->setText("2");
    EXPECT_EQ(s.session.panneau.facteurs.cellule(0, 1), "2");
    panneau.case_bca().setChecked(true);
    EXPECT_FALSE(ligne.isVisibleTo(&fenetre));

    // The five settings start from the settings and are written back into them. They are
    // found by their hints, shown with the floating help.
    definit_aide_flottante(true);
    applique_textes();
    auto champs = panneau.findChildren<QLineEdit*>();
    QLineEdit* coef = nullptr;
    for (auto* c : champs)
        if (c->toolTip() == QString::fromStdString(texte_message(436))) coef = c;
    ASSERT_NE(coef, nullptr);
    EXPECT_EQ(coef->text(), "0.8");
    coef->selectAll();
    tape(*coef, "0.9");
    EXPECT_EQ(s.session.reglages.coef_085_TDS_EC, "0.9");
    definit_aide_flottante(false);
    auto& temperature = panneau.temperature();
    EXPECT_EQ(temperature.text(), "25");
    temperature.selectAll();
    tape(temperature, "12");
    EXPECT_EQ(s.session.panneau.temperature_table, "12");
}

TEST(panneau_calcul_qt, lecture_calcule_avec_le_panneau_et_montre_le_bilan) {
    application();
    test::questions_scriptees q;
    test::session_temporaire s;
    const auto chemin = s.dossier / "eaux.ond";
    ASSERT_TRUE(sauve_fichier_donnees(chemin, test::eaux(2)));
    fenetre_principale fenetre(s.session);
    fenetre.panneau_calcul().case_sans_h().setChecked(true);
    fenetre.panneau_calcul().bouton_calculer().click(); // empty table: nothing to compute
    EXPECT_FALSE(s.session.panneau.mode_avec_h);
    fenetre.demarre(texte_chemin(chemin));
    const auto& t = s.session.document.table;
    ASSERT_EQ(t.nb_analyses(), 2);
    EXPECT_FALSE(t.cellule(t.cherche_colonne("Balance"), 2).empty());
    // The read's pass took the panel's H+ mode.
    EXPECT_EQ(lire_nombre(t.cellule(t.cherche_colonne("H3O+"), 1)), 0);
    EXPECT_TRUE(fenetre.textes_bilan()[5].startsWith("OK =>  "))
        << fenetre.textes_bilan()[5].toStdString();
    EXPECT_FALSE(fenetre.progression().isVisible());
}

TEST(panneau_calcul_qt, tds_sans_sio2_au_menu_options) {
    application();
    test::session_temporaire s;
    s.session.reglages.tds_sans_sio2 = true;
    fenetre_principale fenetre(s.session);
    QAction* tds = nullptr;
    for (auto* a : fenetre.findChildren<QAction*>())
        if (a->text() == QString::fromStdString(texte_message(400))) tds = a;
    ASSERT_NE(tds, nullptr);
    EXPECT_TRUE(tds->isCheckable());
    EXPECT_TRUE(tds->isChecked());
    tds->trigger();
    EXPECT_FALSE(s.session.reglages.tds_sans_sio2);
    EXPECT_FALSE(options_du_panneau(s.session.panneau, s.session.reglages).tds_sans_sio2);
}

TEST(panneau_progression_qt, texte_barre_et_echap) {
    application();
    panneau_progression progression;
    progression.commence(true);
    EXPECT_FALSE(progression.cancel_requested());
    progression.update(20, 40);
    EXPECT_TRUE(progression.isVisible());
    EXPECT_EQ(progression.valeur(), 50);
    EXPECT_TRUE(progression.texte().endsWith(QStringLiteral(" 50 %   ")))
        << progression.texte().toStdString();
    QWidget ailleurs;
    QKeyEvent echap(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier);
    QApplication::sendEvent(&ailleurs, &echap);
    EXPECT_TRUE(progression.cancel_requested());
    progression.termine();
    EXPECT_FALSE(progression.isVisible());
    // After the pass Escape is left to the windows again.
    progression.commence(true);
    progression.termine();
    QApplication::sendEvent(&ailleurs, &echap);
    EXPECT_FALSE(progression.cancel_requested());
}

TEST(panneau_progression_qt, echap_ou_fermeture_arrete_le_calcul_de_la_fenetre) {
    application();
    // Each event waits in the queue: the pass reads it at its first progress step and
    // stops after the analysis it is computing; Escape asks first (answered Yes).
    const std::function<void(fenetre_principale&)> arrets[] = {
        [](fenetre_principale& f) {
            QCoreApplication::postEvent(
                &f.vue_table(), new QKeyEvent(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier));
        },
        // Closing the window stops the pass and keeps the window.
        [](fenetre_principale& f) { QCoreApplication::postEvent(&f, new QCloseEvent); },
    };
    bool par_echap = true;
    for (const auto& arret : arrets) {
        test::questions_scriptees q;
        test::session_temporaire s;
        s.session.document = test::eaux(30);
        fenetre_principale fenetre(s.session);
        fenetre.show();
        arret(fenetre);
        fenetre.panneau_calcul().bouton_calculer().click();
        auto& t = s.session.document.table;
        const int balance = t.cherche_colonne("Balance");
        EXPECT_FALSE(t.cellule(balance, 1).empty());
        for (int r = 2; r <= 30; ++r)
            EXPECT_TRUE(t.cellule(balance, r).empty()) << r;
        EXPECT_TRUE(fenetre.textes_bilan()[0].isEmpty());
        EXPECT_TRUE(fenetre.panneau_calcul().isEnabled());
        EXPECT_TRUE(fenetre.vue_table().isEnabled());
        EXPECT_TRUE(fenetre.isVisible());
        ASSERT_EQ(q.boite.questions.size(), par_echap ? 1u : 0u);
        if (par_echap) EXPECT_EQ(q.boite.questions[0].texte, texte_message(1026));
        par_echap = false;
    }
}

// Asks a question through the program's message box and acts on the box once it is shown.
char repond(std::string_view boutons, std::function<void(fenetre_message&)> action,
            std::string_view non = {}, std::string_view oui = {}, std::string_view texte = "Texte <sans balise>") {
    application();
    QTimer::singleShot(0, [&] {
        auto* boite = qobject_cast<fenetre_message*>(QApplication::activeModalWidget());
        ASSERT_NE(boite, nullptr);
        action(*boite);
    });
    boite_questions_qt qt;
    return qt.boite_message("Titre", boutons, texte, non, oui);
}

void touche(QWidget& w, int cle, const QString& texte = {}) {
    QKeyEvent e(QEvent::KeyPress, cle, Qt::NoModifier, texte);
    QApplication::sendEvent(&w, &e);
}

TEST(questions_qt, boutons_legendes_et_echap) {
    definit_catalogue({" "});
    EXPECT_EQ(repond(
                  "ONE", [](fenetre_message& b) { b.bouton('O')->click(); }, "Ajouter", "Remplacer"),
              'O');
    EXPECT_EQ(repond(
                  "ONE",
                  [](fenetre_message& b) {
                      EXPECT_EQ(b.bouton('O')->text(), "Remplacer");
                      EXPECT_EQ(b.bouton('N')->text(), "Ajouter");
                      // A caption shorter than 8 characters in 11 points, a longer one in 9.
                      EXPECT_EQ(b.bouton('N')->font().pointSize(), 11);
                      EXPECT_EQ(b.bouton('O')->font().pointSize(), 9);
                      b.bouton('N')->click();
                  },
                  "Ajouter", "Remplacer"),
              'N');
    EXPECT_EQ(repond("ONE",
                     [](fenetre_message& b) {
                         EXPECT_EQ(b.etiquette_texte().textFormat(), Qt::PlainText);
                         EXPECT_EQ(b.etiquette_texte().text(), "Texte <sans balise>");
                         EXPECT_EQ(b.bouton('K'), nullptr);
                         b.bouton('E')->click();
                     }),
              'E');
    // Escape and closing cancel even without a Cancel button: they never mean No.
    EXPECT_EQ(repond("ON", [](fenetre_message& b) { touche(b, Qt::Key_Escape); }), 'E');
    EXPECT_EQ(repond("ON", [](fenetre_message& b) { b.close(); }), 'E');
    EXPECT_EQ(repond("K", [](fenetre_message& b) { b.bouton('K')->click(); }), 'E');
    // Enter answers Yes wherever the focus is.
    EXPECT_EQ(repond("ONE", [](fenetre_message& b) { touche(b, Qt::Key_Return); }), 'O');
}

TEST(questions_qt, question_de_sortie_lettre_et_focus) {
    // Messages 9 (the quit caption) and the standard Yes and No captions.
    std::vector<std::string> catalogue(300, "-");
    catalogue[0] = " ";
    catalogue[9] = "&Quitter";
    catalogue[286] = "Oui";
    catalogue[287] = "Non";
    definit_catalogue(catalogue);
    EXPECT_EQ(lettre_de_sortie("&Quitter"), QChar('Q'));
    EXPECT_EQ(lettre_de_sortie("Beende&n"), QChar('e'));
    EXPECT_TRUE(lettre_de_sortie("Quitter").isNull());

    // The quit question: Yes has the focus, and its letter answers Yes in either case.
    EXPECT_EQ(repond(
                  "ON",
                  [](fenetre_message& b) {
                      EXPECT_TRUE(b.bouton('O')->hasFocus() || b.focusWidget() == b.bouton('O'));
                      EXPECT_EQ(b.bouton('O')->text(), "Oui");
                      touche(b, Qt::Key_Q, "q");
                  },
                  {}, {}, "Quitter Ondavia ?"),
              'O');
    // Other questions give the focus to the safe answer; the letter still answers Yes, any
    // other typed key cancels, and Tab only moves the focus.
    EXPECT_EQ(repond(
                  "ONE",
                  [](fenetre_message& b) {
                      EXPECT_EQ(b.focusWidget(), b.bouton('E'));
                      touche(b, Qt::Key_Tab);
                      EXPECT_TRUE(b.isVisible());
                      touche(b, Qt::Key_X, "x");
                  },
                  {}, {}, "Enregistrer ?"),
              'E');
    EXPECT_EQ(repond("ON", [](fenetre_message& b) { touche(b, Qt::Key_Q, "Q"); }, {}, {}, "Enregistrer ?"), 'O');
    definit_catalogue({});
}

TEST(questions_qt, pointeur_ordinaire_pendant_une_operation_longue) {
    application();
    QApplication::setOverrideCursor(Qt::WaitCursor);
    EXPECT_EQ(repond("K",
                     [](fenetre_message& b) {
                         ASSERT_NE(QApplication::overrideCursor(), nullptr);
                         EXPECT_EQ(QApplication::overrideCursor()->shape(), Qt::ArrowCursor);
                         b.bouton('K')->click();
                     }),
              'E');
    ASSERT_NE(QApplication::overrideCursor(), nullptr);
    EXPECT_EQ(QApplication::overrideCursor()->shape(), Qt::WaitCursor);
    QApplication::restoreOverrideCursor();
    EXPECT_EQ(QApplication::overrideCursor(), nullptr);
}

} // namespace
} // namespace ondavia
