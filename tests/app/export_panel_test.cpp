// The export panel offscreen: its captions, the tick row, the export buttons with the file,
// the clipboard and the editor, the folder choice, and the column list files.
#include "app/export_panel_qt.hpp"
#include "app/column_lists.hpp"
#include "app/key_value_file.hpp"
#include "app/settings.hpp"
#include "external/r/ui/r_link_bar.hpp"
#include "groups/group_tables.hpp"
#include "core/cell_numbers.hpp"
#include "io/language_files.hpp"
#include "io/message_catalogue.hpp"
#include "io/ui/localised_texts.hpp"

#include "tests/app/app_fixtures.hpp"
#include "tests/support/qt_application.hpp"
#include "tests/support/temp_dir.hpp"

#include <QCheckBox>
#include <QClipboard>
#include <QComboBox>
#include <QGuiApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTableWidget>

#include <gtest/gtest.h>

#include <cstdlib>

namespace ondavia {
namespace {

namespace fs = std::filesystem;

// Fixture that builds one panel over a three-analysis sample document with default settings and
// the French catalogue. The panel reads the table selection through a lambda over the `selection`
// member, so a test can assign that member before calling exporte and the panel sees the new
// range.
class panneau_export_test : public ::testing::Test {
  protected:
    // The Qt application is made before any widget. The decimal separator is fixed to '.' so
    // exported values such as 10 or 20 read the same on any system. applique_textes runs once the
    // catalogue is built, and that gives the captions checked below. ouvre_editeur is replaced so
    // that an "open in editor" request is only recorded in `ouverts`.
    void SetUp() override {
        test::application_qt();
        definit_separateur_decimal('.');
        s.session.document = test::document_exemple(3);
        s.session.reglages = reglages_par_defaut(s.session.repertoire);
        construit_catalogue(fs::path(ONDAVIA_SOURCE_DIR) / "data", "Ondavia_lng.fr.txt", false);
        panneau = std::make_unique<panneau_export>(s.session, [this] { return selection; });
        panneau->ouvre_editeur = [this](const fs::path& p) { ouverts.push_back(p); };
        applique_textes();
    }
    // The panel goes first. Then the catalogue and the decimal separator are reset, because they
    // are set through free functions rather than on the panel, and later tests would otherwise
    // still see them.
    void TearDown() override {
        panneau.reset();
        definit_catalogue({});
        definit_separateur_decimal(separateur_decimal_du_systeme());
    }

    // Column index in the session table, looked up by its header name; it also addresses the
    // matching cell of the tick row.
    int colonne(const char* nom) const { return s.session.document.table.cherche_colonne(nom); }
    // Text of the tick cell in row 0 under a named column: "x" when ticked, and an empty string
    // when unticked or when the cell has no item.
    QString coche(const char* nom) const {
        const auto* item = panneau->coches().item(0, colonne(nom));
        return item ? item->text() : QString();
    }

    test::session_temporaire s;
    // Scripted question box that records every message the panel shows; the tests read them back
    // from q.boite.messages.
    test::questions_scriptees q;
    // Selection ranges from first row to last row, then first column to last column; the
    // selection-export test sets rows 1 to 2 and gets two data lines under the header.
    selection_tableau selection{1, 3, 0, 0};
    std::unique_ptr<panneau_export> panneau;
    // Paths the panel asked to open in the editor, in the order asked.
    std::vector<fs::path> ouverts;
};

// Checks the French captions, the default choices (first "what" button, second format, "NA" for
// missing values, "_" as the joiner) and one tick column per table column, each headed by that
// column's name.
TEST_F(panneau_export_test, legendes_du_catalogue_et_une_coche_par_colonne) {
    EXPECT_EQ(panneau->windowTitle(), QStringLiteral("Presse-papier , R, ACP..."));
    EXPECT_EQ(panneau->bouton_tableurs().text(), QStringLiteral("Fichier pour les tableurs"));
    EXPECT_EQ(panneau->bouton_r().text(), QStringLiteral("Fichier pour R"));
    EXPECT_EQ(panneau->bouton_quoi(3).text(), QStringLiteral("Tableau entier"));
    EXPECT_EQ(panneau->bouton_valeurs(5).text(), QStringLiteral("mg/L et meq/L"));
    EXPECT_EQ(panneau->bouton_tout_decocher().text(), QStringLiteral("tout décocher"));
    EXPECT_EQ(panneau->choix_index().itemText(1), QStringLiteral("nom + date"));
    EXPECT_EQ(panneau->choix_index().itemText(6), QStringLiteral("libellé"));
    EXPECT_TRUE(panneau->bouton_quoi(0).isChecked());
    EXPECT_TRUE(panneau->bouton_format(1).isChecked());
    EXPECT_EQ(panneau->texte_manquant().text(), QStringLiteral("NA"));
    EXPECT_EQ(panneau->liaison().text(), QStringLiteral("_"));

    const auto& table = s.session.document.table;
    // Asserted so that the header lookup by column index below stays within the tick table.
    ASSERT_EQ(panneau->coches().columnCount(), table.nb_colonnes());
    EXPECT_EQ(panneau->coches().horizontalHeaderItem(colonne("Ca"))->text(), QStringLiteral("Ca"));

    // Switching the language rewrites the captions.
    construit_catalogue(fs::path(ONDAVIA_SOURCE_DIR) / "data", "Ondavia_lng.en.txt", false);
    // Calling applique_textes again after the English catalogue is loaded rewrites the captions,
    // including those of the R bar.
    applique_textes();
    EXPECT_EQ(panneau->bouton_r().text(), QStringLiteral("File for R"));
    EXPECT_EQ(panneau->lien_r().bouton_scripts().text(), QStringLiteral("R scripts"));
    EXPECT_EQ(panneau->lien_r().bouton_clusters().text(), QStringLiteral("clusters -> Groups"));
    // Its hint, with the floating help on.
    definit_aide_flottante(true);
    applique_textes();
    EXPECT_EQ(panneau->lien_r().bouton_lance().toolTip(),
              QStringLiteral("Start R or RStudio on the script of the chosen format"));
    // Floating help is switched back off so that later tests start without hints.
    definit_aide_flottante(false);
}

// A click toggles "x" in a tick cell and moves the "what" choice to button 4. Ticking Nom and then
// clicking Ca again leaves only Nom ticked. "tout décocher" clears every tick.
TEST_F(panneau_export_test, un_clic_coche_et_choisit_les_cases_cochees_un_second_decoche) {
    emit panneau->coches().cellClicked(0, colonne("Ca"));
    EXPECT_EQ(coche("Ca"), QStringLiteral("x"));
    EXPECT_TRUE(panneau->bouton_quoi(4).isChecked());
    emit panneau->coches().cellClicked(0, colonne("Nom"));
    emit panneau->coches().cellClicked(0, colonne("Ca"));
    EXPECT_EQ(coche("Ca"), QString());
    EXPECT_EQ(coche("Nom"), QStringLiteral("x"));
    panneau->bouton_tout_decocher().click();
    EXPECT_EQ(coche("Nom"), QString());
}

// Format button 2 ticks the legends box and format 0 unticks it, while the index choice stays
// enabled under format 0.
TEST_F(panneau_export_test, le_format_c_coche_les_legendes_a_et_b_les_decochent) {
    panneau->bouton_format(2).click();
    EXPECT_TRUE(panneau->case_legendes().isChecked());
    panneau->bouton_format(0).click();
    EXPECT_FALSE(panneau->case_legendes().isChecked());
    EXPECT_TRUE(panneau->choix_index().isEnabled());
}

TEST_F(panneau_export_test,
       exporter_la_selection_ecrit_le_fichier_le_presse_papier_et_ouvre_l_editeur) {
    // Rows 1 to 2 from Nom to Ca. With "what" button 1 the export writes a header and two data
    // lines, so 3 lines in all.
    selection = {1, 2, colonne("Nom"), colonne("Ca")};
    panneau->bouton_quoi(1).click();
    // With the default settings the file goes into the session folder as presse_papier.txt, and
    // exporte returns that path.
    const auto ecrit = panneau->exporte(false);
    ASSERT_TRUE(ecrit);
    EXPECT_EQ(*ecrit, s.session.repertoire / "presse_papier.txt");
    const auto lignes = test::lignes(*ecrit);
    ASSERT_EQ(lignes.size(), 3u);
    EXPECT_EQ(lignes[0].substr(0, 16), "n\tNom\tLibellé\tD");
    EXPECT_EQ(lignes[0].substr(lignes[0].size() - 9), "\tCa[mg/L]");
    EXPECT_EQ(lignes[2].substr(0, 5), "2\tS2\t");
    EXPECT_EQ(lignes[2].substr(lignes[2].size() - 3), "\t20");
    // The clipboard receives the same text, so its first line equals the file's header line.
    EXPECT_EQ(QGuiApplication::clipboard()->text().split(QLatin1Char('\n')).first(),
              QString::fromUtf8(lignes[0].c_str()));
    // The editor hook is called exactly once, with the written file.
    ASSERT_EQ(ouverts.size(), 1u);
    EXPECT_EQ(ouverts[0], *ecrit);
}

// The clipboard folder points to a missing subfolder of a real temporary folder. The export still
// succeeds by writing into the session folder. It shows two messages: the open failure, naming the
// missing path and an "err=" part, and then the retry.
TEST_F(panneau_export_test, un_repertoire_impossible_replie_sur_le_programme_avec_les_messages) {
    test::dossier_temporaire ailleurs;
    s.session.reglages.repertoire_presse_papier = texte_chemin(ailleurs.chemin() / "absent");
    panneau->bouton_quoi(3).click();
    const auto ecrit = panneau->exporte(false);
    ASSERT_TRUE(ecrit);
    EXPECT_EQ(*ecrit, s.session.repertoire / "presse_papier.txt");
    ASSERT_EQ(q.boite.messages.size(), 2u);
    EXPECT_EQ(q.boite.messages[0].rfind("impossible d'ouvrir <", 0), 0u) << q.boite.messages[0];
    EXPECT_NE(q.boite.messages[0].find("absent/presse_papier.txt>\nerr="), std::string::npos);
    EXPECT_EQ(q.boite.messages[1].rfind("tentative avec ", 0), 0u) << q.boite.messages[1];
}

// Sample 2 is renamed S1 to make a duplicate name, and n and Ca are ticked before a format 0
// export. The export unticks n, ticks Nom and warns twice; the second warning counts 1 duplicate.
// The file then holds only "Ca[mg/L]" as its header, and each data line starts with the name: S1
// 10, S1 20, S3 30.
TEST_F(panneau_export_test, format_a_corrige_les_coches_et_compte_les_doublons) {
    auto& t = s.session.document.table;
    t.ecrit(colonne("Nom"), 2, "S1");
    emit panneau->coches().cellClicked(0, colonne("n"));
    emit panneau->coches().cellClicked(0, colonne("Ca"));
    panneau->bouton_format(0).click();
    ASSERT_TRUE(panneau->exporte(true));
    EXPECT_EQ(coche("n"), QString());
    EXPECT_EQ(coche("Nom"), QStringLiteral("x"));
    ASSERT_EQ(q.boite.messages.size(), 2u);
    EXPECT_EQ(q.boite.messages[0].rfind(
                  "Pour l'ACP, il faut décocher n, Libellé, Date et cocher Nom \n", 0),
              0u);
    EXPECT_EQ(q.boite.messages[1], " pca et hcpc.FactomineR ne supportent pas les doublons dans la "
                                   "première colonne, 1 doublon(s) "
                                   "détecté , choisir un index unique");
    EXPECT_EQ(test::lignes(s.session.repertoire / "presse_papier.txt"),
              (std::vector<std::string>{"Ca[mg/L]", "S1\t10", "S1\t20", "S3\t30"}));
}

// The clusters button is checked for visibility only after show(), because Qt reports widgets of
// an unshown window as not visible. It appears only while format 0 is chosen.
TEST_F(panneau_export_test, lien_r_scripts_lancement_et_clusters_vers_groupes) {
    barre_lien_r& r = panneau->lien_r();
    EXPECT_EQ(r.bouton_lance().text(), QStringLiteral("run R"));
    EXPECT_EQ(r.bouton_clusters().text(), QStringLiteral("clusters -> Groupes"));
    // "clusters -> Groupes" is offered with format a only.
    panneau->show();
    panneau->bouton_format(1).click();
    EXPECT_FALSE(r.bouton_clusters().isVisible());
    panneau->bouton_format(0).click();
    EXPECT_TRUE(r.bouton_clusters().isVisible());

    // The scripts button opens the ridges source file of the session folder through the editor
    // hook.
    r.bouton_scripts().click();
    ASSERT_EQ(ouverts.size(), 1u);
    EXPECT_EQ(ouverts[0], s.session.repertoire / "acp-ridges_sources_R_OND.txt");

    // "run R" starts Rscript on the script of format a, in the export folder.
    s.dossier.ecrit("rep_nom_R_script.txt", "0\n1\n2\n3\n4\n5\n6\n/usr/bin\nRscript\na.R\nb.R\nc.R\n");
    std::vector<commande_r> lances;
    // Both services are replaced, so nothing real is started; the process counter always answers
    // 0, and each launch is recorded and reported as a success.
    r.services.compte_processus = [](const std::string&) { return 0; };
    r.services.lance = [&](const commande_r& c) {
        lances.push_back(c);
        return statut::succes();
    };
    EXPECT_EQ(r.lance(), issue_lancement_r::lance);
    ASSERT_EQ(lances.size(), 1u);
    EXPECT_EQ(lances[0].arguments[0], texte_chemin(s.session.repertoire / "a.R"));
    EXPECT_EQ(lances[0].repertoire, s.session.repertoire);

    // The clusters, matched by name (the default index), become the groups.
    s.dossier.ecrit("acp_res_clusters.txt", "index\tcluster\nS3\t2\nS1\t1\n");
    int signaux = 0;
    QObject::connect(panneau.get(), &panneau_export::groupes_modifies, [&] { ++signaux; });
    test::questions_scriptees oui({'O', 'N'});
    r.bouton_clusters().click();
    EXPECT_EQ(signaux, 1);
    const auto& t = s.session.document.table;
    EXPECT_EQ(t.cellule(colonne("Groupe"), 1), "1");
    EXPECT_EQ(t.cellule(colonne("Groupe"), 3), "2");
    EXPECT_EQ(s.session.document.legendes.cellule(leg_legende, 2), "cluster 2");
    EXPECT_EQ(s.session.document.piper.style.cellule(sty_legende, 2), "cluster 2");
    EXPECT_TRUE(s.session.modifie);
}

// The folder picker hook returns a temporary folder. One click stores it in the settings and, at
// once, in the settings file, whose key value starts with that path. The target label shows
// presse_papier.txt inside it, and the next export writes there.
TEST_F(panneau_export_test, le_choix_du_repertoire_est_enregistre_aussitot) {
    test::dossier_temporaire choisi;
    panneau->choix_repertoire = [&] { return choisi.chemin(); };
    panneau->bouton_repertoire().click();
    EXPECT_EQ(fs::u8path(s.session.reglages.repertoire_presse_papier), choisi.chemin());
    EXPECT_TRUE(cherche_cle(s.session.chemin_reglages(), cle_repertoire_presse_papier)
                    .find(texte_chemin(choisi.chemin())) == 0);
    EXPECT_EQ(panneau->cible().text(),
              QString::fromUtf8(texte_chemin(choisi.chemin() / "presse_papier.txt").c_str()));
    ASSERT_TRUE(panneau->exporte(false));
    EXPECT_TRUE(fs::exists(choisi.chemin() / "presse_papier.txt"));
}

// Nom and Ca are ticked with values button 1. "Save as" receives "choix" with no extension, writes
// choix.dls and records its folder under the rep_ond key.
TEST_F(panneau_export_test, listes_enregistrees_puis_relues) {
    emit panneau->coches().cellClicked(0, colonne("Nom"));
    emit panneau->coches().cellClicked(0, colonne("Ca"));
    panneau->bouton_valeurs(1).click();
    panneau->choix_liste_a_enregistrer = [&] { return s.session.repertoire / "choix"; };
    panneau->bouton_enregistrer_sous().click();
    const fs::path liste = s.session.repertoire / "choix.dls";
    ASSERT_TRUE(fs::exists(liste));
    ASSERT_EQ(q.boite.messages.size(), 1u);
    EXPECT_NE(q.boite.messages[0].find("choix.dls a été enregistré 113 colonnes et 2 lignes..."),
              std::string::npos)
        << q.boite.messages[0];
    EXPECT_FALSE(cherche_cle(s.session.chemin_reglages(), cle_rep_ond).empty());

    // The plain save button needs no dialog: it writes fichier_liste_chd into the session folder.
    panneau->bouton_enregistrer().click();
    EXPECT_TRUE(fs::exists(s.session.repertoire / fs::u8path(fichier_liste_chd)));
    EXPECT_NE(q.boite.messages.back().find(
                  "a été enregistrée \n\n2 paramètres\n\n113 colonnes et 2 lignes..."),
              std::string::npos)
        << q.boite.messages.back();

    // Another extension is refused and the ticks stay.
    panneau->bouton_tout_decocher().click();
    emit panneau->coches().cellClicked(0, colonne("pH"));
    panneau->choix_liste_a_lire = [&] { return s.session.repertoire / "choix.txt"; };
    // Reading a file that is not .dls is refused with a message, and the current ticks are kept
    // (pH stays ticked).
    panneau->bouton_lire().click();
    EXPECT_EQ(q.boite.messages.back(),
              "LIRE la liste des cases cochées  impossible, mauvaise extension de fichier *.dls");
    EXPECT_EQ(coche("pH"), QStringLiteral("x"));

    // The values and "what" buttons are first set to other choices, so the read shows it restores
    // values button 1, "what" button 4 and exactly the Nom and Ca ticks, replacing pH.
    panneau->bouton_valeurs(0).click();
    panneau->bouton_quoi(0).click();
    panneau->choix_liste_a_lire = [&] { return liste; };
    panneau->bouton_lire().click();
    EXPECT_EQ(q.boite.messages.back(), "2 cellules cochées  (x)...");
    EXPECT_EQ(coche("pH"), QString());
    EXPECT_EQ(coche("Nom"), QStringLiteral("x"));
    EXPECT_EQ(coche("Ca"), QStringLiteral("x"));
    EXPECT_TRUE(panneau->bouton_valeurs(1).isChecked());
    EXPECT_TRUE(panneau->bouton_quoi(4).isChecked());
}

// A picture of the panel for a look at its layout: ONDAVIA_CAPTURES names the folder.
TEST_F(panneau_export_test, capture_pour_revue) {
    // Skipped unless ONDAVIA_CAPTURES is set; the picture is saved as export_panel.png in that
    // folder.
    const char* dossier = std::getenv("ONDAVIA_CAPTURES");
    if (!dossier) GTEST_SKIP() << "ONDAVIA_CAPTURES not set";
    emit panneau->coches().cellClicked(0, colonne("Nom"));
    emit panneau->coches().cellClicked(0, colonne("Groupe"));
    panneau->bouton_format(0).click();
    // Width is at least 900 pixels, and the height comes from the panel's size hint.
    panneau->resize(panneau->sizeHint().expandedTo(QSize(900, 0)));
    ASSERT_TRUE(
        panneau->grab().save(QString::fromUtf8(dossier) + QStringLiteral("/export_panel.png")));
}

} // namespace
} // namespace ondavia
