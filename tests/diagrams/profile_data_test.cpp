// What the profile diagrams share: slot tables rebuilt from a marker column, and labels.
#include "diagrams/profiles/profile_data.hpp"

#include <gtest/gtest.h>

namespace ondavia {
namespace {

table_analyses table_marquee(const std::vector<std::string>& marques) {
    table_analyses t;
    const int c = t.cherche_colonne("Schoeller"), nom = t.cherche_colonne("Nom");
    t.definit_nb_analyses(static_cast<int>(marques.size()));
    for (std::size_t i = 0; i < marques.size(); ++i) {
        t.ecrit(c, static_cast<int>(i) + 1, marques[i]);
        t.ecrit(nom, static_cast<int>(i) + 1, " S" + std::to_string(i + 1) + " ");
    }
    return t;
}

// A slot is an integer 1..N; a later row takes a slot back; "26", "x", "1a" and "-2" select
// nothing.
TEST(profils, places_reconstruites_depuis_la_colonne) {
    const table_analyses t = table_marquee({"2", "26", "x", " 1 ", "2", "1a", "-2", "25", ""});
    std::array<place_diagramme, 25> places;
    EXPECT_EQ(reconstruit_places(t, "Schoeller", places), 3);
    EXPECT_EQ(places[0].ligne, 4);
    EXPECT_EQ(places[1].ligne, 5);
    EXPECT_EQ(places[1].texte, "2");
    EXPECT_EQ(places[24].ligne, 8);
    EXPECT_EQ(places[2].ligne, 0);
    EXPECT_EQ(reconstruit_places(t, "Absente", places), 0);
    EXPECT_EQ(places[0].ligne, 0);
}

TEST(profils, etiquettes_par_sorte) {
    const table_analyses t = table_marquee({"1"});
    EXPECT_EQ(texte_etiquette(t, 1, etiquette_profil::nom), "S1");
    EXPECT_EQ(texte_etiquette(t, 1, etiquette_profil::rien), "");
    EXPECT_EQ(texte_etiquette(t, 2, etiquette_profil::nom), ""); // beyond the analyses
}

} // namespace
} // namespace ondavia
