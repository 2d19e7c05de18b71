// The ternary panel of the Piper window, offscreen: reading a zone file, typing the number of
// lines, placing line points with the mouse, classifying, and refusing a damaged file.
#include "diagrams/piper/ui/ternary_panel_qt.hpp"

#include "app/session.hpp"
#include "core/questions.hpp"
#include "core/text_file.hpp"
#include "diagrams/piper/ternary_last_file.hpp"
#include "groups/group_tables.hpp"
#include "groups/ui/group_colour_cells.hpp"
#include "tests/support/qt_application.hpp"
#include "tests/support/temp_dir.hpp"

#include <QCheckBox>
#include <QLineEdit>
#include <QTableWidget>
#include <QTest>

#include <gtest/gtest.h>

namespace fs = std::filesystem;

namespace ondavia {
namespace {

const fs::path exemple = fs::path(ONDAVIA_SOURCE_DIR) / "data/zones/exemple_ca_mg_sio2.ternaire.txt";

class panneau_ternaire_test : public ::testing::Test {
  protected:
    panneau_ternaire_test() {
        // The Qt application has to exist before the panel or any other widget is built.
        test::application_qt();
        session.repertoire = dossier.chemin();
        // This runs on the temporary folder before the panel is built, so the remembered last file
        // belongs to this test alone.
        prepare_memoire_ternaire(session.repertoire);
        panneau = std::make_unique<panneau_ternaire>(session);
        // Questions and messages go to the scripted answers, so the tests read
        // `reponses.questions` and `reponses.messages` instead of a dialog box.
        panneau->questions = &reponses;
        // The dialog's three arguments are ignored. `a_lire` is read when the chooser is called,
        // so a test can point `ouvrir` at another file by changing it first.
        panneau->choix_fichier_a_lire = [this](const QString&, const QString&, const QString&) {
            return a_lire;
        };
        // The panel is shown so its tables get a layout. `visualItemRect` and the mouse clicks in
        // later tests need rows that are on screen.
        panneau->show();
        // Counts redraw requests. After a file is read, at least one is expected.
        QObject::connect(panneau.get(), &panneau_ternaire::redessin_demande,
                         [this] { ++redessins; });
    }

    // Gives "<aucune>" when the cell has no item, so a missing item fails the comparison instead
    // of being dereferenced.
    QString texte(QTableWidget* t, int ligne, int colonne) const {
        const QTableWidgetItem* item = t->item(ligne, colonne);
        return item ? item->text() : QStringLiteral("<aucune>");
    }

    test::dossier_temporaire dossier;
    session_ondavia session;
    reponses_scriptees reponses;
    // Members are destroyed in reverse order. The panel goes first, while the session and answers
    // it points to still exist; the folder goes last.
    std::unique_ptr<panneau_ternaire> panneau;
    fs::path a_lire = exemple;
    int redessins = 0;
};

TEST_F(panneau_ternaire_test, ouvrir_remplit_les_tables_et_memorise_le_fichier) {
    // No zones exist until a file is read.
    EXPECT_EQ(panneau->zones(), nullptr);
    panneau->ouvrir();
    ASSERT_NE(panneau->zones(), nullptr);
    EXPECT_TRUE(reponses.messages.empty());
    EXPECT_GE(redessins, 1);

    QTableWidget* droites = panneau->table_droites();
    // The example file has two lines.
    ASSERT_EQ(droites->rowCount(), 2);
    // Column 1 holds a line's text. Column 2 holds its X1, as the click test below shows.
    EXPECT_EQ(texte(droites, 0, 1), QStringLiteral("10 * SiO2 = 50 %"));
    EXPECT_EQ(texte(droites, 1, 2), QStringLiteral("500"));
    EXPECT_EQ(texte(droites, 1, 5), QStringLiteral("510"));

    QTableWidget* zones = panneau->table_zones();
    // The example's two lines make four zones.
    ASSERT_EQ(zones->rowCount(), 4);
    EXPECT_EQ(texte(zones, 1, 1), QStringLiteral("+A-B"));
    EXPECT_EQ(texte(zones, 1, 2), QStringLiteral("1"));
    EXPECT_EQ(texte(zones, 1, 3), QStringLiteral("Ca"));
    EXPECT_EQ(texte(zones, 2, 4), QString()); // no mark
    // The group cell in its group's fill colour; the current row's first cells in red.
    EXPECT_EQ(zones->item(0, 2)->background().color(), couleur_qt(session.document.couleurs[2].fond));
    EXPECT_EQ(zones->item(0, 0)->background().color(), QColor(255, 0, 0));
    EXPECT_EQ(zones->item(1, 0)->background().style(), Qt::NoBrush);

    // After a read, the count box shows the number of lines read.
    EXPECT_EQ(panneau->saisie_nb_droites()->text(), QStringLiteral("2"));
    EXPECT_EQ(panneau->zones()->titre, "Exemple : Ca, 5 * Mg, 10 * SiO2");
    // The legends go to the Piper group style table; the file is remembered.
    EXPECT_EQ(session.document.piper.style.cellule(sty_legende, 3), "Silice dominante");
    // The remembered entry is the text of the absolute path, even though `exemple` was given as
    // built.
    EXPECT_EQ(lit_memoire_ternaire(session.repertoire / fichier_dernier_ternaire),
              texte_chemin(fs::absolute(exemple)));
}

TEST_F(panneau_ternaire_test, nombre_de_droites_tape_redimensionne_les_tables) {
    panneau->ouvrir();
    // Opens the editing panel before the count is typed.
    panneau->modifier();
    const struct {
        const char* tape;
        int droites, surfaces;
    } cas[] = {{"4", 4, 9}, {"0", 0, 1}, {"3", 3, 6}, {"10", 10, 36}};
    for (const auto& c : cas) {
        QLineEdit* saisie = panneau->saisie_nb_droites();
        // Selecting everything first makes the typed digits replace the previous count instead of
        // being appended to it.
        saisie->selectAll();
        QTest::keyClicks(saisie, QString::fromUtf8(c.tape));
        // Return commits the typed count.
        QTest::keyClick(saisie, Qt::Key_Return);
        EXPECT_EQ(panneau->table_droites()->rowCount(), c.droites) << c.tape;
        EXPECT_EQ(panneau->table_zones()->rowCount(), c.surfaces) << c.tape;
        // The stored zone count and the size of the zone vector have to agree with the table.
        EXPECT_EQ(panneau->zones()->nb_zones, c.surfaces) << c.tape;
        EXPECT_EQ(static_cast<int>(panneau->zones()->zones.size()), c.surfaces) << c.tape;
        if (c.droites > 0) {
            // A resized table starts with an empty X1 in its first line.
            EXPECT_EQ(texte(panneau->table_droites(), 0, 2), QString()) << c.tape;
        }
        EXPECT_EQ(texte(panneau->table_zones(), 0, 2), QString()) << c.tape; // group cleared
        // The last row is numbered with the count itself; for example, with four lines row 8 shows
        // "9".
        EXPECT_EQ(texte(panneau->table_zones(), c.surfaces - 1, 0), QString::number(c.surfaces));
    }
    // More than ten lines is refused and changes nothing.
    QLineEdit* saisie = panneau->saisie_nb_droites();
    saisie->selectAll();
    QTest::keyClicks(saisie, QStringLiteral("12"));
    QTest::keyClick(saisie, Qt::Key_Return);
    // The rows stay at 10, the last accepted count.
    EXPECT_EQ(panneau->table_droites()->rowCount(), 10);
    EXPECT_EQ(saisie->text(), QStringLiteral("10"));
    EXPECT_TRUE(panneau->erreur_saisie().contains(QStringLiteral("au plus 10")));
}

TEST_F(panneau_ternaire_test, ctrl_clic_place_les_points_de_la_droite_courante) {
    panneau->ouvrir();
    // Closed editing panel: the clicks are the window's.
    EXPECT_FALSE(panneau->clic(300, 700, Qt::LeftButton, Qt::ControlModifier));
    panneau->modifier();
    ASSERT_EQ(panneau->droite_courante(), 0);

    // Control with the left button sets X1 and Y1 of the current line, here row 0.
    EXPECT_TRUE(panneau->clic(300, 700, Qt::LeftButton, Qt::ControlModifier));
    EXPECT_EQ(panneau->zones()->droites[0].x1, 300);
    EXPECT_EQ(panneau->zones()->droites[0].y1, 700);
    EXPECT_EQ(texte(panneau->table_droites(), 0, 2), QStringLiteral("300"));

    // Mirrored, the clicked point is stored unmirrored; the right button sets X2, Y2.
    QTest::mouseClick(panneau->table_droites()->viewport(), Qt::LeftButton, {},
                      panneau->table_droites()->visualItemRect(panneau->table_droites()->item(1, 0)).center());
    // Clicking a row of the line table makes that line current.
    EXPECT_EQ(panneau->droite_courante(), 1);
    // The "symetrie" check box drives the `inverse` flag of the zones.
    panneau->findChild<QCheckBox*>(QStringLiteral("symetrie"))->setChecked(true);
    ASSERT_TRUE(panneau->zones()->inverse);
    EXPECT_TRUE(panneau->clic(300, 650, Qt::RightButton, Qt::ControlModifier));
    // Here the clicked x of 300 is stored as 700, and y stays 650.
    EXPECT_EQ(panneau->zones()->droites[1].x2, 700);
    EXPECT_EQ(panneau->zones()->droites[1].y2, 650);
    EXPECT_EQ(panneau->zones()->droites[0].x1, 300); // the other row unchanged

    // Alt + left selects the zone under the cursor (mirrored: x = 700 reads at 300, left part).
    EXPECT_TRUE(panneau->clic(700, 800, Qt::LeftButton, Qt::AltModifier));
    EXPECT_EQ(panneau->zone_courante(), 1); // "+A-B"
}

TEST_F(panneau_ternaire_test, affectation_ecrit_les_groupes) {
    table_analyses& table = session.document.table;
    // Four analysis rows are made; the columns are then looked up by name.
    table.definit_nb_analyses(4);
    const int ca = table.cherche_colonne("Ca"), mg = table.cherche_colonne("Mg"),
              si = table.cherche_colonne("SiO2"), groupe = table.cherche_colonne("Groupe");
    table.ecrit(ca, 1, "10");  // lower-left corner: +A-B, group 1
    table.ecrit(mg, 2, "2");   // 5 × Mg at the lower-right corner: +A+B, group 2
    table.ecrit(si, 3, "1");   // 10 × SiO2 at the apex: group 3
    table.ecrit(groupe, 4, "7"); // nothing to place: left as it was
    panneau->ouvrir();

    // With the answer No, nothing is written and the session stays unmodified.
    reponses = reponses_scriptees({'N'});
    panneau->affecter();
    EXPECT_EQ(table.cellule(groupe, 1), "");
    EXPECT_FALSE(session.modifie);

    // With the answer Yes, the assignment runs and reports the change through `document_modifie`.
    reponses = reponses_scriptees({'O'});
    bool signale = false;
    QObject::connect(panneau.get(), &panneau_ternaire::document_modifie, [&] { signale = true; });
    panneau->affecter();
    // One question is asked for each call to `affecter`.
    ASSERT_EQ(reponses.questions.size(), 1u);
    EXPECT_EQ(reponses.questions[0].titre, " Affectation automatique des points aux différentes zones");
    // gtest builds the streamed message only when the check fails, so `front()` is reached only if
    // a message exists.
    EXPECT_TRUE(reponses.messages.empty()) << reponses.messages.front();
    EXPECT_EQ(table.cellule(groupe, 1), "1");
    EXPECT_EQ(table.cellule(groupe, 2), "2");
    EXPECT_EQ(table.cellule(groupe, 3), "3");
    // Row 4 has no value to place, so its group 7 is kept.
    EXPECT_EQ(table.cellule(groupe, 4), "7");
    EXPECT_TRUE(session.modifie);
    EXPECT_TRUE(signale);
}

TEST_F(panneau_ternaire_test, une_seule_zone_refuse_detection_et_affectation) {
    // `nouveau` leaves a single zone, the state that both actions refuse.
    panneau->nouveau();
    // Pointers to member functions let one loop run both actions, each with fresh scripted
    // answers.
    for (auto action : {&panneau_ternaire::affecter, &panneau_ternaire::detecter_surfaces}) {
        reponses = reponses_scriptees({'O'});
        (panneau.get()->*action)();
        // The refusal comes before any question is asked.
        EXPECT_TRUE(reponses.questions.empty());
        ASSERT_EQ(reponses.messages.size(), 1u);
        EXPECT_EQ(reponses.messages[0], "Il n'y a qu'une seule zone définie, l'affectation est inutile...");
    }
}

TEST_F(panneau_ternaire_test, detection_peint_puis_remplit_les_zones) {
    panneau->ouvrir();
    std::vector<melange_points> peints;
    // Painting is replaced by a recorder that keeps the mixing mode of each sweep.
    panneau->peint_points = [&](const points_balayage& b) { peints.push_back(b.melange); };
    reponses = reponses_scriptees({'O'});
    panneau->detecter_surfaces();
    ASSERT_EQ(reponses.questions.size(), 1u);
    EXPECT_EQ(reponses.questions[0].titre, " Détection automatique des surfaces élémentaires");
    // Three messages are expected: the first gives the line count and the third the number of
    // zones found. The middle one is not checked.
    ASSERT_EQ(reponses.messages.size(), 3u);
    EXPECT_EQ(reponses.messages[0], message_decompte(2));
    EXPECT_EQ(reponses.messages[2], message_fin_detection(4));
    // Exactly two paints happen, first masked, then copied.
    EXPECT_EQ(peints, (std::vector<melange_points>{melange_points::masque, melange_points::copie}));
    EXPECT_EQ(texte(panneau->table_zones(), 0, 2), QStringLiteral("4"));
    EXPECT_EQ(texte(panneau->table_zones(), 3, 3), QStringLiteral("g1"));
}

TEST_F(panneau_ternaire_test, fichier_abime_nomme_fichier_et_ligne_sans_rien_changer) {
    panneau->ouvrir();
    // Keeps a copy of the zones so the failed read can be compared against it.
    const ternaire avant = *panneau->zones();
    std::string octets = "& grandeurs\r\nCa\r\nMg\r\nSiO2\r\n& indice\r\n1\r\n1\r\n1\r\n& facteur\r\n1\r\n"
                         "1\r\n1\r\n& diviseur\r\n1\r\n1\r\n1\r\n& nombre\r\n1\r\n2\r\n2\r\n& points\r\n"
                         "50,abc,950,510,\r\n& surfaces\r\n1,+A,1,,0,0\r\n2,-A,2,,0,0\r\n";
    // The next `ouvrir` reads this file through the fixture's chooser.
    a_lire = dossier.ecrit("abime.ternaire.txt", octets);
    panneau->ouvrir();
    ASSERT_EQ(reponses.messages.size(), 1u);
    const std::string& m = reponses.messages[0];
    EXPECT_NE(m.find("abime.ternaire.txt"), std::string::npos) << m;
    EXPECT_NE(m.find("ligne 22"), std::string::npos) << m;
    // After the failed read, the zones, the table and the remembered file name stay as they were.
    EXPECT_EQ(*panneau->zones(), avant);
    EXPECT_EQ(panneau->table_droites()->rowCount(), 2);
    EXPECT_EQ(panneau->fichier(), exemple);
}

TEST_F(panneau_ternaire_test, sauver_ajoute_l_extension_et_demande_avant_de_remplacer) {
    panneau->ouvrir();
    // The chosen name has no extension.
    panneau->choix_fichier_a_ecrire = [this](const QString&, const QString&) {
        return dossier / "zones";
    };
    panneau->sauver();
    // The ".ternaire.txt" extension is added to the chosen name.
    const fs::path ecrit = dossier / "zones.ternaire.txt";
    ASSERT_TRUE(fs::exists(ecrit));
    // A new file is written without any question.
    EXPECT_TRUE(reponses.questions.empty());
    EXPECT_EQ(panneau->fichier(), ecrit);

    // The same name again: the existing file is only replaced on Yes.
    fs::resize_file(ecrit, 3);
    reponses = reponses_scriptees({'N'});
    panneau->sauver();
    ASSERT_EQ(reponses.questions.size(), 1u);
    EXPECT_EQ(reponses.questions[0].texte, "Le fichier existe déjà, voulez-vous le remplacer ?");
    // With the answer No, the 3-byte file is left as it is.
    EXPECT_EQ(fs::file_size(ecrit), 3u);
    reponses = reponses_scriptees({'O'});
    panneau->sauver();
    EXPECT_GT(fs::file_size(ecrit), 3u);
    // Reading the saved file back must give the same zones; `message()` explains a failed read.
    auto relu = lire_ternaire(ecrit);
    ASSERT_TRUE(relu) << relu.message();
    EXPECT_EQ(relu->zones, panneau->zones()->zones);
}

TEST_F(panneau_ternaire_test, double_clic_trie_les_zones_selon_la_reponse) {
    // Rows of the example: groups 2, 1, 3, 3.
    const struct {
        char reponse;
        std::vector<int> groupes;
    } cas[] = {{'O', {1, 2, 3, 3}}, {'N', {3, 3, 2, 1}}, {'E', {2, 1, 3, 3}}};
    for (const auto& c : cas) {
        // Rereading the file in each case makes every case start from 2, 1, 3, 3.
        panneau->ouvrir();
        panneau->modifier();
        // The panel is made tall and the layout is processed, so row 0's group cell has a real
        // rectangle to click.
        panneau->resize(460, 1100);
        QApplication::processEvents();
        reponses = reponses_scriptees({c.reponse});
        QTableWidget* zones = panneau->table_zones();
        // The click goes to cell column 2. The question counts columns from 1, so it names
        // "colonne 3".
        const QPoint centre = zones->visualItemRect(zones->item(0, 2)).center();
        // A double click as the user makes it: a click, then the second press.
        QTest::mouseClick(zones->viewport(), Qt::LeftButton, {}, centre);
        QTest::mouseDClick(zones->viewport(), Qt::LeftButton, {}, centre);
        ASSERT_EQ(reponses.questions.size(), 1u) << c.reponse;
        EXPECT_EQ(reponses.questions[0].texte,
                  "Voulez-vous trier de façon croissante le tableau selon la colonne 3  ?");
        std::vector<int> groupes;
        for (const auto& z : panneau->zones()->zones) groupes.push_back(z.groupe);
        EXPECT_EQ(groupes, c.groupes) << c.reponse;
        // After sorting, the rows are renumbered from 1.
        for (int i = 0; i < zones->rowCount(); ++i)
            EXPECT_EQ(texte(zones, i, 0), QString::number(i + 1)) << c.reponse;
    }
}

TEST_F(panneau_ternaire_test, nouveau_demande_puis_vide_le_montage) {
    panneau->ouvrir();
    // With the answer No, the two lines read are kept.
    reponses = reponses_scriptees({'N'});
    panneau->nouveau();
    ASSERT_EQ(reponses.questions.size(), 1u);
    EXPECT_EQ(reponses.questions[0].texte,
              "Voulez-vous effacer les données de construction du ondavia ternaire ?");
    EXPECT_EQ(panneau->zones()->droites.size(), 2u);
    EXPECT_FALSE(session.modifie);

    reponses = reponses_scriptees({'O'});
    panneau->nouveau();
    // After clearing, the editing panel is left open with no file name.
    EXPECT_TRUE(panneau->edition_ouverte());
    EXPECT_TRUE(panneau->fichier().empty());
    const ternaire& t = *panneau->zones();
    EXPECT_TRUE(t.titre.empty());
    EXPECT_TRUE(t.droites.empty());
    EXPECT_EQ(t.zones.size(), 1u);
    EXPECT_EQ(t.nb_zones, 1);
    EXPECT_TRUE(t.tirets);
    // Every factor goes back to 1, while the example had 5 and 10.
    for (const auto& g : t.grandeurs) EXPECT_EQ(g.facteur, 1);
    reglages_fenetre_piper r;
    // Both calls fill the window settings from the panel: the zones shown are the panel's own,
    // drawn in black with no legend.
    panneau->applique(r);
    panneau->applique_miroir(r);
    EXPECT_EQ(r.zones, &t);
    EXPECT_EQ(r.couleur_droites, rgb(0, 0, 0));
    EXPECT_FALSE(r.legende);
    EXPECT_TRUE(session.modifie);
}

TEST_F(panneau_ternaire_test, choisir_la_vue_remplit_les_cellules_vides_et_relit_le_dernier_fichier) {
    table_analyses& table = session.document.table;
    table.definit_nb_analyses(2);
    const int groupe = table.cherche_colonne("Groupe"), piper = table.cherche_colonne("Piper");
    // A group already set on row 2 must survive the view choice.
    table.ecrit(groupe, 2, "5");
    // The example is remembered before the view is chosen, so choosing it reads that file.
    ecrit_memoire_ternaire(session.repertoire / fichier_dernier_ternaire, texte_chemin(exemple));

    // Choosing the view fills empty group cells with 1 and empty Piper cells with "CA", and marks
    // the session modified.
    panneau->vue_choisie();
    EXPECT_EQ(table.cellule(groupe, 1), "1");
    EXPECT_EQ(table.cellule(groupe, 2), "5");
    EXPECT_EQ(table.cellule(piper, 1), "CA");
    EXPECT_EQ(table.cellule(piper, 2), "CA");
    EXPECT_TRUE(session.modifie);
    ASSERT_NE(panneau->zones(), nullptr);
    EXPECT_EQ(panneau->fichier(), exemple);

    // A label flag already set: the Piper cells stay as they are.
    table.ecrit(piper, 1, "");
    panneau->vue_choisie();
    EXPECT_EQ(table.cellule(piper, 1), "");
}

TEST_F(panneau_ternaire_test, donnees_non_sauvees_le_dernier_fichier_n_est_pas_relu) {
    ecrit_memoire_ternaire(session.repertoire / fichier_dernier_ternaire, texte_chemin(exemple));
    // While data are unsaved, choosing the view does not read the remembered file.
    session.modifie = true;
    panneau->vue_choisie();
    EXPECT_EQ(panneau->zones(), nullptr);
    EXPECT_TRUE(panneau->fichier().empty());
}

TEST_F(panneau_ternaire_test, cellules_tapees_acceptees_ou_refusees) {
    panneau->ouvrir();
    panneau->modifier();
    // Each case gives the table, the cell, the typed text, whether it is accepted, and what the
    // cell shows afterwards.
    const struct {
        bool zones;
        int ligne, colonne;
        const char* tape;
        bool accepte;
        const char* affiche; // the cell afterwards
    } cas[] = {
        {false, 0, 2, "120", true, "120"},
        {false, 0, 3, "abc", false, "510"},
        {false, 1, 4, "200000", false, "500"},
        {false, 1, 1, "texte, avec virgule", true, "texte, avec virgule"},
        {true, 2, 2, "7", true, "7"},
        {true, 2, 2, "1000", false, "7"},
        {true, 0, 4, "12,4", true, "12"},
        {true, 0, 5, "x", false, "800"},
    };
    for (const auto& c : cas) {
        QTableWidget* table = c.zones ? panneau->table_zones() : panneau->table_droites();
        const ternaire avant = *panneau->zones();
        // Setting the item's text goes through the panel's cell handler, the same way a typed edit
        // does.
        table->item(c.ligne, c.colonne)->setText(QString::fromUtf8(c.tape));
        // The input error is empty exactly when the value is accepted.
        EXPECT_EQ(panneau->erreur_saisie().isEmpty(), c.accepte) << c.tape;
        EXPECT_EQ(texte(table, c.ligne, c.colonne), QString::fromUtf8(c.affiche)) << c.tape;
        if (!c.accepte) {
            // A refused value restores the cell and leaves the zones unchanged.
            EXPECT_EQ(*panneau->zones(), avant) << c.tape;
        }
    }
    const ternaire& t = *panneau->zones();
    EXPECT_EQ(t.droites[0].x1, 120);
    EXPECT_EQ(t.droites[1].texte, "texte, avec virgule");
    EXPECT_EQ(t.zones[2].groupe, 7);
    // "12,4" is accepted and kept as 12.
    EXPECT_EQ(t.zones[0].x, 12);
    // The group cell takes its new group's colour.
    EXPECT_EQ(panneau->table_zones()->item(2, 2)->background().color(),
              couleur_qt(session.document.couleurs[7].fond));
}

TEST_F(panneau_ternaire_test, reglages_miroirs_copies_vers_la_fenetre) {
    reglages_fenetre_piper fenetre;
    fenetre.taille_etiquette = 30;
    // A label choice that is not in the panel's list must come back unchanged from
    // `applique_miroir`.
    fenetre.sigle = sigle_piper::date; // not in the panel's list: kept
    // Loads the window's settings into the panel's boxes.
    panneau->montre_reglages(fenetre);
    int copies = 0;
    // Connected after `montre_reglages`, so loading the settings is not counted as a copy.
    QObject::connect(panneau.get(), &panneau_ternaire::reglages_miroir_changes, [&] { ++copies; });
    auto* taille = panneau->findChild<QLineEdit*>(QStringLiteral("taille_etiquette"));
    ASSERT_NE(taille, nullptr);

    const struct {
        const char* tape;
        int attendue;
        int copies;
    } cas[] = {{"abc", 30, 0}, {"0", 30, 0}, {"40", 40, 1}, {"2000", 40, 1}};
    for (const auto& c : cas) {
        taille->selectAll();
        QTest::keyClicks(taille, QString::fromUtf8(c.tape));
        QTest::keyClick(taille, Qt::Key_Return);
        EXPECT_EQ(taille->text(), QString::number(c.attendue)) << c.tape;
        EXPECT_EQ(copies, c.copies) << c.tape;
        // Copies the panel's settings into the window's settings and then checks the result.
        panneau->applique_miroir(fenetre);
        EXPECT_EQ(fenetre.taille_etiquette, c.attendue) << c.tape;
        EXPECT_EQ(fenetre.sigle, sigle_piper::date) << c.tape;
    }
}

} // namespace
} // namespace ondavia
