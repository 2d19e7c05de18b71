// The BDH+ panel offscreen: opened from oreHplus.ini, the workbook read and listed, a real
// export of three analyses into the data file's folder when the output folder is empty, the
// six fields saved, and no French caption in English.
#include "external/bdh/ui/bdh_panel.hpp"

#include "app/session.hpp"
#include "core/questions.hpp"
#include "core/text_file.hpp"
#include "io/data_file.hpp"
#include "io/language_files.hpp"
#include "io/message_catalogue.hpp"
#include "io/ui/localised_texts.hpp"

#include "tests/support/french_words.hpp"
#include "tests/support/qt_application.hpp"
#include "tests/support/temp_dir.hpp"
#include "tests/support/widget_texts.hpp"

#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>

#include <gtest/gtest.h>

#include <cstdlib>

namespace ondavia {
namespace {

namespace fs = std::filesystem;

const fs::path cas_trois = fs::path(ONDAVIA_FIXTURES) / "bdh" / "trois_analyses";
const fs::path modele =
    fs::path(ONDAVIA_SOURCE_DIR) / "data" / fs::u8path("oreHplus_NEW_à_renommer.xlsx");

struct questions_du_test {
    reponses_scriptees boite;
    explicit questions_du_test(std::vector<char> r = {}) : boite(std::move(r)) {
        definit_questions_courantes(&boite);
    }
    ~questions_du_test() { definit_questions_courantes(nullptr); }
};

class panneau_bdh_test : public ::testing::Test {
  protected:
    void SetUp() override {
        test::application_qt();
        construit_catalogue(fs::path(ONDAVIA_SOURCE_DIR) / "data", "Ondavia_lng.fr.txt", false);
        // The program's directory holds oreHplus.ini and a renamed copy of the template; the
        // data file lies in a folder of its own.
        session.repertoire = programme.chemin();
        fs::copy_file(modele, programme / "formatage_2024.xlsx");
        ASSERT_TRUE(ecrit_reglage_bdh(programme / fichier_ini_bdh, reglage_ini));
        fs::copy_file(cas_trois / "analyses_2024.ond", donnees / "analyses_2024.ond");
        auto lu = lit_fichier_donnees(texte_chemin(donnees / "analyses_2024.ond"), true,
                                      session.document);
        ASSERT_TRUE(lu) << lu.message();
        session.chemin_affiche = texte_chemin(donnees / "analyses_2024.ond");
        panneau = std::make_unique<panneau_bdh>(session);
        panneau->ouvre_editeur = [this](const fs::path& p) { ouverts.push_back(p); };
        panneau->ouvre_tableur = [this](const fs::path& p) { tableur.push_back(p); };
        panneau->presse_papier = [this](const std::string& t) { presse_papier = t; };
        applique_textes();
    }
    void TearDown() override {
        panneau.reset();
        definit_catalogue({});
        applique_textes();
    }

    test::dossier_temporaire programme, donnees;
    const reglage_bdh reglage_ini{"formatage_2024.xlsx",
                                  "BDH_2024",
                                  "",
                                  "contrib@exemple.org",
                                  "valid1@exemple.org valid2@exemple.org",
                                  "SITE-EX"};
    session_ondavia session;
    std::unique_ptr<panneau_bdh> panneau;
    std::vector<fs::path> ouverts, tableur;
    std::string presse_papier;
};

TEST_F(panneau_bdh_test, export_reel_dans_le_repertoire_des_donnees) {
    questions_du_test q({'O'});
    panneau->bascule();
    ASSERT_TRUE(panneau->isVisible());
    EXPECT_EQ(panneau->windowTitle(),
              QStringLiteral("BDH+ : les trois fichiers pour la base hydrologique"));
    EXPECT_EQ(panneau->reglage(), reglage_ini);
    EXPECT_FALSE(panneau->modifie());
    EXPECT_EQ(panneau->etiquette_source().text(),
              QStringLiteral("fichier de données : analyses_2024.ond"));
    EXPECT_TRUE(panneau->etiquette_noms().text().contains(
        QStringLiteral("BDH_2024_chemical_analysis(13col).CSV")));

    // "<= Editer" opens the workbook of the field, found in the program's directory.
    panneau->bouton_editer().click();
    EXPECT_EQ(tableur, (std::vector<fs::path>{programme / "formatage_2024.xlsx"}));

    // "1- utiliser ce Formatage" lists the correspondence and its size.
    panneau->bouton_utiliser().click();
    ASSERT_TRUE(panneau->formatage());
    const QStringList liste = panneau->liste().toPlainText().split(QLatin1Char('\n'));
    ASSERT_GT(liste.size(), 13);
    EXPECT_TRUE(liste[0].startsWith(QStringLiteral("    <colonne Ondavia (T0)")))
        << liste[0].toStdString();
    // The cells in columns: the second cell starts at the same place on every line.
    EXPECT_TRUE(liste[1].startsWith(QStringLiteral(" 1  <T°C "))) << liste[1].toStdString();
    EXPECT_TRUE(liste[12].startsWith(QStringLiteral("12  <SiO2 "))) << liste[12].toStdString();
    EXPECT_EQ(liste[1].indexOf(QStringLiteral("ZZ-TEMP")),
              liste[12].indexOf(QStringLiteral("ZZ-SIO2")));
    EXPECT_TRUE(liste[1].endsWith(QStringLiteral("exemple inventé>")));
    EXPECT_EQ(liste[14],
              QStringLiteral("en-tête des mesures : site_name;sample_point;sample_ID;"
                             "parameter_code;value;unit;method;qualifier;detection_limit;"
                             "laboratory;uncertainty;source_file;comment"));
    EXPECT_EQ(
        panneau->etiquette_resume().text(),
        QStringLiteral("Nlignes = nECH * nb(paramètre/ech) = 3 * 12 = 36 sur 13 colonnes   |   "
                       "débits manuels : manual   |   3 altitudes"));
    EXPECT_TRUE(q.boite.questions.empty());

    // "2- traiter les données" with an empty output folder: the data file's folder.
    panneau->bouton_traiter().click();
    ASSERT_EQ(q.boite.questions.size(), 1u); // the final question only
    for (const char* nom : {"BDH_2024_chemical_analysis(13col).CSV", "BDH_2024_sampling(15col).CSV",
                            "BDH_2024_debits(6col).CSV"}) {
        SCOPED_TRACE(nom);
        EXPECT_EQ(test::lit_octets(donnees / nom), test::lit_octets(cas_trois / nom));
        EXPECT_FALSE(fs::exists(programme / nom));
    }
    EXPECT_EQ(panneau->champ(2).text().toStdString(), texte_chemin(donnees.chemin()));
    EXPECT_TRUE(panneau->modifie()); // the folder filled in may be saved
    EXPECT_EQ(panneau->etiquette_progression().text(), QStringLiteral("100%   "));
    EXPECT_EQ(panneau->etiquette_lignes().text(), QStringLiteral("45 lignes générées"));
    // The three files opened, the discharges on the clipboard, the closing message.
    EXPECT_EQ(ouverts.size(), 3u);
    EXPECT_EQ(presse_papier.substr(0, 19), "contrib@exemple.org");
    ASSERT_FALSE(q.boite.messages.empty());
    EXPECT_NE(q.boite.messages.back().find("3 fichiers générés"), std::string::npos);
    // For a look at the panel after an export.
    if (const char* dossier = std::getenv("ONDAVIA_CAPTURES")) {
        QApplication::processEvents();
        panneau->resize(panneau->sizeHint());
        QApplication::processEvents();
        panneau->grab().save(QString::fromUtf8(dossier) +
                             QStringLiteral("/bdh_panel_after_export.png"));
    }
}

TEST_F(panneau_bdh_test, sans_dossier_de_donnees_le_repertoire_est_demande) {
    session.chemin_affiche.clear();
    questions_du_test q({'O'});
    panneau->bascule();
    test::dossier_temporaire choisi;
    int demandes = 0;
    panneau->choix_repertoire = [&] {
        ++demandes;
        return demandes == 1 ? fs::path() : choisi.chemin();
    };
    // Cancelled: nothing is asked or written.
    panneau->traite_donnees();
    EXPECT_EQ(demandes, 1);
    EXPECT_TRUE(q.boite.questions.empty());
    EXPECT_TRUE(panneau->champ(2).text().isEmpty());
    // Chosen: the files go there (the period check asks, the data file having no digits).
    questions_du_test q2({'O', 'O'});
    const bilan_bdh b = panneau->traite_donnees();
    EXPECT_TRUE(b.ecrits) << b.erreur;
    EXPECT_TRUE(fs::exists(choisi / "BDH_2024_debits(6col).CSV"));
    EXPECT_EQ(panneau->champ(2).text().toStdString(), texte_chemin(choisi.chemin()));
}

TEST_F(panneau_bdh_test, repertoire_relatif_pris_du_dossier_des_donnees) {
    panneau->bascule();
    panneau->champ(2).setText(QStringLiteral("sortie bdh"));
    // The folder to create, then the final question.
    questions_du_test q({'O', 'O'});
    const bilan_bdh b = panneau->traite_donnees();
    ASSERT_TRUE(b.ecrits) << b.erreur;
    ASSERT_EQ(q.boite.questions.size(), 2u);
    EXPECT_NE(q.boite.questions[0].texte.find(texte_chemin(donnees / "sortie bdh")),
              std::string::npos)
        << q.boite.questions[0].texte;
    EXPECT_EQ(test::lit_octets(donnees / "sortie bdh" / "BDH_2024_sampling(15col).CSV"),
              test::lit_octets(cas_trois / "BDH_2024_sampling(15col).CSV"));
    EXPECT_FALSE(fs::exists(fs::current_path() / "sortie bdh"));
    EXPECT_EQ(panneau->champ(2).text(), QStringLiteral("sortie bdh"));
}

TEST_F(panneau_bdh_test, champs_modifies_enregistres_et_ini_absent) {
    panneau->bascule();
    EXPECT_TRUE(panneau->bouton_reenregistrer().isHidden());
    panneau->champ(5).setText(QStringLiteral("SITE-NORD"));
    EXPECT_TRUE(panneau->modifie());
    EXPECT_FALSE(panneau->bouton_reenregistrer().isHidden());
    // The prefix changes the three names at once.
    panneau->champ(1).setText(QStringLiteral("BDH_2025.csv"));
    EXPECT_TRUE(
        panneau->etiquette_noms().text().contains(QStringLiteral("BDH_2025_debits(6col).CSV")));
    {
        // No: oreHplus.ini is kept as it was.
        questions_du_test q({'N'});
        panneau->bouton_reenregistrer().click();
        EXPECT_EQ(*lit_reglage_bdh(programme / fichier_ini_bdh), reglage_ini);
        EXPECT_TRUE(panneau->modifie());
    }
    {
        questions_du_test q({'O'});
        panneau->bouton_reenregistrer().click();
        ASSERT_EQ(q.boite.questions.size(), 1u);
        EXPECT_NE(q.boite.questions[0].texte.find("oreHplus.ini"), std::string::npos);
        reglage_bdh attendu = reglage_ini;
        attendu.site = "SITE-NORD";
        attendu.prefixe = "BDH_2025.csv";
        EXPECT_EQ(*lit_reglage_bdh(programme / fichier_ini_bdh), attendu);
        EXPECT_FALSE(panneau->modifie());
        EXPECT_TRUE(panneau->bouton_reenregistrer().isHidden());
    }
    // "choisir un autre fichier": the name alone inside the program's directory, else the path.
    for (const fs::path& choisi : {programme / "autre 2024.xlsx", donnees / "autre 2024.xlsx"}) {
        panneau->dialogues.choisit_classeur = [&] { return choisi; };
        panneau->bouton_autre_classeur().click();
        EXPECT_EQ(panneau->champ(0).text().toStdString(), choisi.parent_path() == programme.chemin()
                                                              ? "autre 2024.xlsx"
                                                              : texte_chemin(choisi));
    }
    // Toggled off, then on again without oreHplus.ini: a message and no panel.
    panneau->bascule();
    EXPECT_FALSE(panneau->isVisible());
    fs::remove(programme / fichier_ini_bdh);
    questions_du_test q;
    panneau->bascule();
    EXPECT_FALSE(panneau->isVisible());
    ASSERT_EQ(q.boite.messages.size(), 1u);
    EXPECT_NE(q.boite.messages[0].find("oreHplus.ini"), std::string::npos);
}

// In English, every caption, hint and composed text of the panel, the listing included.
TEST_F(panneau_bdh_test, en_anglais_aucune_legende_francaise) {
    std::vector<std::string> anglais;
    ASSERT_TRUE(
        charge_langue(fs::path(ONDAVIA_SOURCE_DIR) / "data", langue_anglais, false, anglais));
    definit_catalogue(std::move(anglais));
    definit_aide_flottante(true);
    applique_textes();
    questions_du_test q;
    panneau->bascule();
    panneau->champ(2).clear();
    panneau->champ(5).setText(QStringLiteral("X")); // shows "save these 6 fields again"
    panneau->bouton_utiliser().click();
    definit_aide_flottante(false);
    // The data shown by the panel: the names of the files, the correspondence of the workbook
    // (whose remarks are French) and the typed fields.
    const auto donnees = [this](const QWidget* w) {
        return w == &panneau->liste() || w == &panneau->etiquette_noms();
    };
    for (const auto& t : test::textes_montres(panneau.get(), donnees)) {
        SCOPED_TRACE(t.ou + ": " + t.texte);
        EXPECT_EQ(test::francais_dans(t.texte), "");
    }
    EXPECT_EQ(panneau->bouton_traiter().text(), QStringLiteral("2- process the data"));
    EXPECT_EQ(panneau->champ(2).placeholderText(),
              QStringLiteral("empty: the folder of the data file"));
    EXPECT_EQ(panneau->etiquette_source().text(), QStringLiteral("data file: analyses_2024.ond"));
    EXPECT_EQ(
        panneau->etiquette_resume().text(),
        QStringLiteral("Nlines = nSAMPLES * nb(parameter/sample) = 3 * 12 = 36 over 13 columns"
                       "   |   manual discharges: manual   |   3 altitudes"));
    // The listing's own lines after the correspondence: captions before the headings.
    const QStringList lignes = panneau->liste().toPlainText().split(QLatin1Char('\n'));
    const auto apres = lignes.indexOf(QString()) + 1;
    ASSERT_GT(apres, 0);
    ASSERT_EQ(lignes.size() - apres, 3);
    for (qsizetype k = apres; k < lignes.size(); ++k) {
        SCOPED_TRACE(lignes[k].toStdString());
        EXPECT_TRUE(lignes[k].startsWith(QStringLiteral("heading of the ")));
    }
}

} // namespace
} // namespace ondavia
