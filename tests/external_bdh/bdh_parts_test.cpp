// The pieces of the BDH+ export: its setup file, the sections of the formatting workbook,
// dates and times, the period digits and the writing of the three files together.
#include "external/bdh/bdh_date_time.hpp"
#include "external/bdh/bdh_export.hpp"
#include "external/bdh/bdh_setup.hpp"
#include "external/bdh/bdh_workbook.hpp"
#include "external/bdh/files_together.hpp"

#include "tests/support/temp_dir.hpp"

#include <gtest/gtest.h>

namespace ondavia {
namespace {

namespace fs = std::filesystem;

TEST(reglage_bdh, six_champs_relus_et_noms_des_fichiers) {
    test::dossier_temporaire d;
    const reglage_bdh r{"formatage 2023-2024.xlsx", "BDH_2023_2024.csv", "/tmp/sortie", "a@x.org",
                        "b@x.org c@x.org",          "Site = Est"};
    ASSERT_TRUE(ecrit_reglage_bdh(d / "oreHplus.ini", r));
    // Each field is written as "label = value" with CRLF line endings, in a fixed order. "Site =
    // Est" still reads back whole, so only the first " = " on a line separates label from value.
    EXPECT_EQ(test::lit_octets(d / "oreHplus.ini"),
              "fichier de description = formatage 2023-2024.xlsx\r\nnom du fichier de sortie CSV = "
              "BDH_2023_2024.csv\r\n"
              "repertoire de sortie = /tmp/sortie\r\nmail contributeur(s) = a@x.org\r\n"
              "mail validateur(s) = b@x.org c@x.org\r\nsite NAME = Site = Est\r\n");
    auto relu = lit_reglage_bdh(d / "oreHplus.ini");
    ASSERT_TRUE(relu) << relu.message();
    EXPECT_EQ(*relu, r);
    // A missing file gives a falsy result rather than a default setup.
    EXPECT_FALSE(lit_reglage_bdh(d / "absent.ini"));

    // The prefix loses its ".csv" ending before the three suffixes and the uppercase ".CSV" are
    // added.
    const noms_bdh n = noms_fichiers_bdh("BDH_2023_2024.csv");
    EXPECT_EQ(n.mesures, "BDH_2023_2024_chemical_analysis(13col).CSV");
    EXPECT_EQ(n.echantillons, "BDH_2023_2024_sampling(15col).CSV");
    EXPECT_EQ(n.debits, "BDH_2023_2024_debits(6col).CSV");
    EXPECT_EQ(nom_rapport_doublons("P"), "P_ERREURS_index_Libellé.txt");
}

TEST(reglage_bdh, repertoire_de_sortie_vide_ou_relatif) {
    struct cas {
        const char *champ, *fichier, *attendu;
    };
    // An absolute field is trimmed and used as it is, even with no data file. An empty or blank
    // field gives the data file's folder. A relative field is resolved against that folder, with
    // ".." collapsed. With no data file, or a bare file name, the result is empty.
    for (const cas& c : {cas{"/sortie/bdh", "/donnees/a.ond", "/sortie/bdh"},
                         cas{"  /sortie/bdh ", "", "/sortie/bdh"},
                         cas{"", "/donnees/2024/a.ond", "/donnees/2024"},
                         cas{"   ", "/donnees/a.ond", "/donnees"},
                         cas{"bdh", "/donnees/a.ond", "/donnees/bdh"},
                         cas{"../bdh", "/donnees/2024/a.ond", "/donnees/bdh"},
                         cas{"", "", ""},
                         cas{"", "a.ond", ""},
                         cas{"bdh", "", ""}}) {
        SCOPED_TRACE(std::string(c.champ) + " | " + c.fichier);
        EXPECT_EQ(repertoire_sortie_bdh(c.champ, fs::u8path(c.fichier)), fs::u8path(c.attendu));
    }
}

TEST(formatage_bdh, sections_du_modele_livre) {
    auto f = lit_formatage_bdh(fs::path(ONDAVIA_SOURCE_DIR) / "data" /
                               fs::u8path("oreHplus_NEW_à_renommer.xlsx"));
    ASSERT_TRUE(f) << f.message();
    EXPECT_TRUE(f->tableau_trouve);
    // The thirteen correspondence rows match the thirteen columns named in the measure file. The
    // sample header has 14 semicolons, hence 15 columns, matching "(15col)".
    ASSERT_EQ(f->correspondance.size(), 13u);
    EXPECT_EQ(f->cellule(0, 0), "colonne Ondavia (T0)");
    EXPECT_EQ(f->cellule(4, 0), "Ca");
    EXPECT_EQ(f->cellule(4, 1), "ZZ-CA");
    EXPECT_EQ(f->cellule(1, 4), "");
    EXPECT_EQ(f->nb_colonnes, 8);
    EXPECT_EQ(f->entete_mesures.substr(0, 22), "site_name;sample_point");
    EXPECT_EQ(std::count(f->entete_echantillons.begin(), f->entete_echantillons.end(), ';'), 14);
    EXPECT_EQ(f->entete_debits, "site_name;sample_point;date;time;method;discharge");
    EXPECT_EQ(f->methode_debit, "manual");
    ASSERT_EQ(f->altitudes.size(), 3u);
    EXPECT_EQ(f->altitudes[1], (std::pair<std::string, std::string>{"S02", "412,5"}));
}

TEST(formatage_bdh, sections_absentes_ou_courtes) {
    // No #TABLEAU, a #DEBITS of two lines, a #MESURES section cut by an empty first cell.
    const formatage_bdh f =
        formatage_depuis_lignes({{"#MESURES"}, {"", "x"}, {"a;b"}, {"#DEBITS"}, {"l1"}, {"l2"}});
    // When sections are absent or cut short, nb_colonnes falls back to 9 and methode_debit falls
    // back to "manual", while the two headers stay empty.
    EXPECT_FALSE(f.tableau_trouve);
    EXPECT_TRUE(f.correspondance.empty());
    EXPECT_EQ(f.nb_colonnes, 9);
    EXPECT_EQ(f.entete_mesures, "");
    EXPECT_EQ(f.entete_debits, "");
    EXPECT_EQ(f.methode_debit, "manual");
}

TEST(date_heure_bdh, formes_de_la_date) {
    struct cas {
        const char *date, *heure, *minute;
        date_heure_bdh attendu;
    };
    // A time inside the date, after "T" or a space, wins over the Heure and Minute cells, even
    // when it is 00:00:00. Otherwise Heure and Minute fill the time, zero-padded, and missing
    // parts count as zero.
    const std::vector<cas> tous = {
        {"2020-03-01T10:30:00", "", "", {"2020-03-01", "10:30:00"}},
        {"01/03/2020", "9", "", {"01/03/2020", "09:00:00"}},
        {"01/03/2020", " 14 ", "5", {"01/03/2020", "14:05:00"}},
        {"01/03/2020", "", "", {"01/03/2020", "00:00:00"}},
        {"01/03/2020 14:05:00", "9", "9", {"01/03/2020", "14:05:00"}},
        // The time is zero-padded, and a short date is not cut into.
        {"1/3/2020 9:30:00", "", "", {"1/3/2020", "09:30:00"}},
        {"01/03/2020 00:00:00", "8", "15", {"01/03/2020", "00:00:00"}},
        {"2020-03-01T9:5:00", "", "", {"2020-03-01", "09:05:00"}},
        {"", "", "", {"", "00:00:00"}},
    };
    for (const auto& c : tous) {
        SCOPED_TRACE(c.date);
        EXPECT_EQ(date_heure_analyse(c.date, c.heure, c.minute), c.attendu);
    }
}

TEST(periode_bdh, chiffres_affiches) {
    // Digits are taken from the text: eight give two years joined by "-", six give a year and a
    // month, four give a year, and none give an empty string.
    EXPECT_EQ(periode_affichee("BDH_20202021"), "2020-2021");
    EXPECT_EQ(periode_affichee("x202003"), "2020-03");
    EXPECT_EQ(periode_affichee("analyses 2020"), "2020");
    EXPECT_EQ(periode_affichee("sans"), "");
}

TEST(fichiers_ensemble, un_echec_ne_laisse_aucun_fichier_a_moitie) {
    test::dossier_temporaire d;
    d.ecrit("a.csv", "ancien a");
    // The third target's folder does not exist: it cannot be written.
    const auto s = ecrit_fichiers_ensemble(
        {{d / "a.csv", "nouveau a"}, {d / "b.csv", "nouveau b"}, {d / "absent" / "c.csv", "c"}});
    EXPECT_FALSE(s);
    EXPECT_NE(s.message().find("c.csv"), std::string::npos) << s.message();
    EXPECT_EQ(test::lit_octets(d / "a.csv"), "ancien a");
    EXPECT_FALSE(fs::exists(d / "b.csv"));
    int fichiers = 0;
    for ([[maybe_unused]] const auto& e : fs::directory_iterator(d.chemin()))
        ++fichiers;
    EXPECT_EQ(fichiers, 1); // a.csv alone: no temporary file left

    // When every target can be written, all files get their new content together.
    ASSERT_TRUE(ecrit_fichiers_ensemble({{d / "a.csv", "A"}, {d / "b.csv", "B"}}));
    EXPECT_EQ(test::lit_octets(d / "a.csv"), "A");
    EXPECT_EQ(test::lit_octets(d / "b.csv"), "B");
}

} // namespace
} // namespace ondavia
