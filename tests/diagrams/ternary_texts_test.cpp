// The messages of the ternary zones and of the Piper pass come from the language files: the
// French file repeats the program's own French texts word for word (what ondavia-cli, which
// loads no language file, still prints), and the English file shows none of them.
#include "core/computation/concentrations.hpp"
#include "core/text_file.hpp"
#include "diagrams/piper/piper_drawing.hpp"
#include "diagrams/piper/ternary_classification.hpp"
#include "diagrams/piper/ternary_surfaces.hpp"
#include "diagrams/piper/ternary_zones.hpp"
#include "draw/recording_canvas.hpp"
#include "groups/group_tables.hpp"
#include "io/language_files.hpp"
#include "io/message_catalogue.hpp"

#include "tests/support/french_words.hpp"
#include "tests/support/temp_dir.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <functional>

namespace ondavia {
namespace {

namespace fs = std::filesystem;

const fs::path dossier_donnees = fs::path(ONDAVIA_SOURCE_DIR) / "data";
const fs::path fichier_exemple = dossier_donnees / "zones/exemple_ca_mg_sio2.ternaire.txt";

// The catalogue of one language file in force for a test, none afterwards.
struct langue_en_force {
    explicit langue_en_force(const char* fichier) {
        if (!fichier) return;
        std::vector<std::string> catalogue;
        EXPECT_TRUE(charge_langue(dossier_donnees, fichier, false, catalogue));
        definit_catalogue(std::move(catalogue));
    }
    ~langue_en_force() { definit_catalogue({}); }
};

// The shipped example zone file, damaged by `abime`, read back: the reader's message.
std::string message_du_fichier_abime(const fs::path& dossier,
                                     const std::function<void(std::vector<std::string>&)>& abime) {
    auto lu = lit_lignes_texte(fichier_exemple);
    if (!lu) return "unreadable example: " + lu.message();
    std::vector<std::string> l = lu->lignes;
    abime(l);
    const fs::path p = dossier / "damaged.txt";
    if (!ecrit_lignes_texte(p, l)) return "not written";
    const auto t = lire_ternaire(p);
    return t ? std::string("read without error") : t.message();
}

// The line `decalage` lines after the keyword `cle` becomes `texte`.
std::function<void(std::vector<std::string>&)> change(std::string cle, std::size_t decalage, std::string texte) {
    return [=](std::vector<std::string>& l) {
        const auto i = std::find(l.begin(), l.end(), cle);
        if (i != l.end() && static_cast<std::size_t>(l.end() - i) > decalage) *(i + static_cast<long>(decalage)) = texte;
    };
}

std::function<void(std::vector<std::string>&)> coupe_apres(std::string cle, std::size_t garde) {
    return [=](std::vector<std::string>& l) {
        const auto i = std::find(l.begin(), l.end(), cle);
        if (i != l.end()) l.erase(i + static_cast<long>(std::min<std::size_t>(garde + 1, static_cast<std::size_t>(l.end() - i))), l.end());
    };
}

// An analysis table of two waters in meq/L-free mg/L, the first without any ion.
table_analyses deux_eaux() {
    table_analyses t;
    t.definit_nb_analyses(2);
    for (int r = 1; r <= 2; ++r) t.ecrit(t.cherche_colonne("Groupe"), r, "1");
    for (const char* c : {"Ca", "Mg", "Na", "HCO3", "Cl", "SO4"}) t.ecrit(t.cherche_colonne(c), 2, "20");
    t.ecrit(t.cherche_colonne("TDS"), 2, "-5");
    return t;
}

// Every message of the ternary zones and of the Piper pass, in the catalogue in force; the
// damaged files are written into `d`.
std::vector<std::string> tous_les_messages(const test::dossier_temporaire& d) {
    std::vector<std::string> m;
    // The zone file reader: one damage per message.
    m.push_back(lire_ternaire(d / "missing.txt").message());
    for (const auto& abime : std::vector<std::function<void(std::vector<std::string>&)>>{
             change("& facteur", 0, "& facteurs"),            // keyword missing
             coupe_apres("& grandeurs", 1),                  // file ends before a value
             change("& facteur", 3, "deux"),                 // not a number
             change("& diviseur", 1, "-2"),                  // out of range
             change("& facteur", 2, "0"),                    // factor not positive
             change("& indice", 1, "x"),                     // unit index
             change("& grandeurs", 1, "  "),                 // empty column name
             change("& taille", 1, "x"),                     // mark size
             change("& nombre", 1, "11"),                    // more than 10 lines
             change("& nombre", 3, "-4"),                    // negative number of surfaces
             change("& nombre", 1, "3"),                     // a line missing
             change("& nombre", 3, "5"),                     // a surface missing
             change("& points", 1, "50,510,950"),            // line without its four numbers
             change("& points", 1, "50,5x0,950,510,a"),      // coordinate of a line
             change("& surfaces", 1, "1,+A+B,2"),            // surface without its six fields
             change("& surfaces", 1, "1,+A+B,B,Mg,700,800"), // group of a surface
             coupe_apres("& groupes", 1),                    // list without "#"
         })
        m.push_back(message_du_fichier_abime(d.chemin(), abime));
    // Quantities, classification and the surfaces.
    auto t = lire_ternaire(fichier_exemple);
    if (!t) return {t.message()};
    const table_analyses table = deux_eaux();
    ternaire sans_silice = *t;
    sans_silice.grandeurs[2].colonne = "Silice";
    for (const auto& a : grandeurs_absentes(sans_silice, table)) m.push_back(a);
    ternaire sans_groupe = *t;
    sans_groupe.zones[1].groupe = 0;
    m.push_back(verifie_classement(sans_groupe, table).message());
    ternaire une_zone = *t;
    une_zone.nb_zones = 1;
    m.push_back(verifie_classement(une_zone, table).message());
    m.push_back(refus_une_seule_zone(une_zone).value_or(""));
    m.push_back(message_trop_de_droites(12));
    table_analyses sans_colonne_groupe = deux_eaux();
    sans_colonne_groupe.ecrit(sans_colonne_groupe.cherche_colonne("Groupe"), 0, "Groupe_");
    const table_especes especes;
    const auto classe = classe_analyses(sans_colonne_groupe, especes, *t);
    m.push_back(classe ? std::string("classified") : classe.message());
    for (const std::string& s : {titre_confirmation_detection(), titre_confirmation_affectation(),
                                 texte_confirmation_zones(), message_decompte(3), message_decompte_termine(4),
                                 message_fin_detection(4), message_colorer()})
        m.push_back(s);
    // The notices of the Piper pass.
    table_analyses eaux = deux_eaux();
    const grille_texte legendes = table_legendes_par_defaut();
    const table_couleurs_groupes couleurs = couleurs_groupes_par_defaut();
    reglages_piper piper;
    const donnees_piper donnees{eaux, especes, legendes, couleurs};
    const auto avis = [&](const std::function<void(reglages_fenetre_piper&)>& regle) {
        reglages_fenetre_piper r;
        regle(r);
        canevas_enregistreur c(500, 500);
        for (const auto& a : traite_canvas(mode_passe::fichier, c, donnees, piper, r).messages) m.push_back(a);
    };
    avis([](reglages_fenetre_piper& r) { r.cercles = true; });
    avis([](reglages_fenetre_piper& r) {
        r.option_cations = 1;
        r.types_avant = true;
    });
    avis([](reglages_fenetre_piper& r) { r.vue = vue_piper::ternaire; });
    avis([&](reglages_fenetre_piper& r) {
        r.vue = vue_piper::ternaire;
        r.zones = &*t;
    });
    return m;
}

TEST(textes_ternaires, le_fichier_francais_repete_les_textes_du_programme) {
    test::dossier_temporaire d;
    std::vector<std::string> sans_catalogue;
    {
        langue_en_force aucun(nullptr);
        sans_catalogue = tous_les_messages(d);
    }
    langue_en_force francais(langue_francais);
    const std::vector<std::string> en_francais = tous_les_messages(d);
    ASSERT_EQ(en_francais.size(), sans_catalogue.size());
    // Every kind of message was met (the notices of the pass included).
    ASSERT_GE(en_francais.size(), 39u) << ::testing::PrintToString(en_francais);
    for (std::size_t i = 0; i < en_francais.size(); ++i) {
        EXPECT_EQ(en_francais[i], sans_catalogue[i]) << i;
        EXPECT_FALSE(en_francais[i].empty()) << i;
    }
    // A few whole texts as the zone editor has always written them.
    const auto present = [&](const std::string& texte) {
        return std::any_of(en_francais.begin(), en_francais.end(),
                           [&](const std::string& m) { return m.find(texte) != std::string::npos; });
    };
    EXPECT_TRUE(present(" Affectation automatique des points aux différentes zones"));
    EXPECT_TRUE(present("vue Ternaire sans fichier de zones : aucun point n'est placé"));
    EXPECT_TRUE(present("le mot-clé « & facteur » manque"));
    EXPECT_TRUE(present(", ligne "));
    EXPECT_TRUE(present("1 analyse(s) sans cation utilisable"));
}

TEST(textes_ternaires, en_anglais_aucun_texte_francais) {
    test::dossier_temporaire d;
    langue_en_force anglais(langue_anglais);
    const std::vector<std::string> messages = tous_les_messages(d);
    ASSERT_GE(messages.size(), 39u);
    if (std::getenv("ONDAVIA_MONTRE_TEXTES"))
        for (const std::string& m : messages) std::printf("%s\n", m.c_str());
    for (const std::string& m : messages) {
        // File and column names between "<" and ">", and the file's keywords between quotes,
        // are data.
        std::string texte = m;
        for (const auto [ouvre, ferme] : {std::pair{'<', '>'}, std::pair{'"', '"'}})
            for (std::size_t debut; (debut = texte.find(ouvre)) != std::string::npos;) {
                const std::size_t fin = texte.find(ferme, debut + 1);
                texte.erase(debut, fin == std::string::npos ? std::string::npos : fin - debut + 1);
            }
        EXPECT_EQ(test::francais_dans(texte), "") << m;
        EXPECT_EQ(m.find("ww("), std::string::npos) << m;
        for (char k = '1'; k <= '9'; ++k) EXPECT_EQ(m.find(std::string("%") + k), std::string::npos) << m;
    }
    // Values still reach the texts.
    EXPECT_NE(std::find(messages.begin(), messages.end(), "12 lines: a ternary diagram holds 10 at most"),
              messages.end());
}

} // namespace
} // namespace ondavia
