// The messages of the Schoeller-Berkaloff logic come from the language files: the French file
// repeats the program's own French texts word for word (what ondavia-cli, which loads no
// language file, prints), and the English file shows none of them.
#include "diagrams/profiles/schoeller_drawing.hpp"
#include "diagrams/profiles/schoeller_typed_settings.hpp"
#include "draw/recording_canvas.hpp"
#include "groups/group_tables.hpp"
#include "io/language_files.hpp"
#include "io/message_catalogue.hpp"

#include "tests/support/french_words.hpp"

#include <gtest/gtest.h>

namespace ondavia {
namespace {

const std::filesystem::path dossier_donnees = std::filesystem::path(ONDAVIA_SOURCE_DIR) / "data";

struct langue_en_force {
    explicit langue_en_force(const char* fichier) {
        if (!fichier) return;
        std::vector<std::string> catalogue;
        EXPECT_TRUE(charge_langue(dossier_donnees, fichier, false, catalogue));
        definit_catalogue(std::move(catalogue));
    }
    ~langue_en_force() { definit_catalogue({}); }
};

// Every message: each refusal of a typed setting, and the three notices of the pass. The
// captions given are neutral words, so that only the texts themselves are checked.
std::vector<std::string> tous_les_messages() {
    std::vector<std::string> m;
    const std::pair<const char*, const char*> refus[] = {
        {"Inconnu", "1"}, {"Gras", "?"}, {"Taille", "0"}, {"echelle haut", "-1"}, {"echelle bas", "500"},
        {"echelle haut", "0,0001"}, {"afficher", "?"}, {"mode couleur", "?"}, {"Fonte", ""},
    };
    for (const auto& [caption, valeur] : refus) {
        reglages_fenetre_schoeller r;
        m.push_back(applique_reglage_schoeller(caption, valeur, r).message());
    }
    table_analyses table;
    table.definit_nb_analyses(1);
    table.ecrit(table.cherche_colonne("Schoeller"), 1, "1");
    const table_especes especes;
    const grille_texte legendes = table_legendes_par_defaut();
    const table_couleurs_groupes couleurs = couleurs_groupes_par_defaut();
    reglages_schoeller s;
    reglages_fenetre_schoeller r;
    r.echelle_bas = -1;
    r.cellule_vide = true;
    r.valeur_cellule_vide = 0;
    canevas_enregistreur c(300, 300);
    for (const auto& a : traite_canvas(mode_passe::fichier, c, {table, especes, legendes, couleurs}, s, r).messages)
        m.push_back(a);
    return m;
}

TEST(textes_schoeller, le_fichier_francais_repete_les_textes_du_programme) {
    std::vector<std::string> sans_catalogue;
    {
        langue_en_force aucun(nullptr);
        sans_catalogue = tous_les_messages();
    }
    langue_en_force francais(langue_francais);
    const std::vector<std::string> en_francais = tous_les_messages();
    ASSERT_EQ(en_francais.size(), 12u) << ::testing::PrintToString(en_francais);
    ASSERT_EQ(sans_catalogue.size(), en_francais.size());
    for (std::size_t i = 0; i < en_francais.size(); ++i) {
        EXPECT_EQ(en_francais[i], sans_catalogue[i]) << i;
        EXPECT_FALSE(en_francais[i].empty()) << i;
    }
}

TEST(textes_schoeller, en_anglais_aucun_texte_francais) {
    langue_en_force anglais(langue_anglais);
    const std::vector<std::string> messages = tous_les_messages();
    ASSERT_EQ(messages.size(), 12u);
    for (const std::string& m : messages) {
        // The captions are the window's names, and the words a setting accepts are quoted:
        // both are typed as written, in any language.
        std::string texte = m;
        for (const std::string& caption : reglages_schoeller_connus())
            for (std::size_t i; (i = texte.find(caption)) != std::string::npos;) texte.erase(i, caption.size());
        for (std::size_t debut; (debut = texte.find('"')) != std::string::npos;) {
            const std::size_t fin = texte.find('"', debut + 1);
            texte.erase(debut, fin == std::string::npos ? std::string::npos : fin - debut + 1);
        }
        EXPECT_EQ(test::francais_dans(texte), "") << m;
        EXPECT_EQ(m.find("ww("), std::string::npos) << m;
        for (char k = '1'; k <= '9'; ++k) EXPECT_EQ(m.find(std::string("%") + k), std::string::npos) << m;
    }
}

} // namespace
} // namespace ondavia
