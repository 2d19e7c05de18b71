// Zone files: the round trip, the exact bytes, every kind of bad input with its file and
// line, the counts of a new number of lines, the name of a saved file.
#include "diagrams/piper/ternary_zones.hpp"
#include "core/text_file.hpp"

#include "tests/support/temp_dir.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>

namespace ondavia {
namespace {

namespace fs = std::filesystem;

// Two lines cutting the triangle into three zones, with texts holding commas and accents.
ternaire exemple() {
    // Four surfaces share three groups, a line text and a zone text hold commas, and the second
    // legend is empty, so saving must keep fields and list positions apart.
    ternaire t;
    t.titre = "Types d'eaux, essai";
    t.auteurs = "Équipe hydro";
    t.publication = {"Revue, 2024", "p. 12"};
    t.grandeurs = {grandeur_ternaire{"Ca", "Ca", 2, 1, 1},
                   grandeur_ternaire{"Na+K", "Na+K", 1, 1, 1},
                   grandeur_ternaire{"Mg", "2.5 * Mg", 2, 2.5L, 0}};
    t.droites = {{275, 510, 725, 510, "50 % Mg"}, {500, 900, 725, 510, "limite, Na"}};
    t.zones = {{1, "+A+B", 1, "sodique, potassique", 800, 850},
               {2, "+A-B", 2, "calcique", 150, 850},
               {3, "-A-B", 3, "", 0, 0},
               {4, "-A+B", 3, "", 0, 0}};
    // nb_zones is 3 while four surfaces are listed, since the last two share group 3.
    t.nb_zones = 3;
    t.epaisseur = 4;
    t.sans_echelle = true;
    t.taille_sigles = 30;
    t.tirets = false;
    t.legendes = {"Sodique", "", "Magnésien"};
    t.inverse = true;
    t.legende_x = "60";
    t.legende_y = "90";
    t.taille_legende = "22";
    return t;
}

TEST(zones_ternaires, aller_retour_et_octets_du_fichier) {
    test::dossier_temporaire d;
    const fs::path p = d / "essai.ternaire.txt";
    const ternaire t = exemple();
    ASSERT_TRUE(sauve_ternaire(p, t));
    auto lu = lire_ternaire(p);
    ASSERT_TRUE(lu) << lu.message();
    EXPECT_EQ(*lu, t);
    // The empty legend of group 2 keeps "Magnésien" in group 3.
    EXPECT_EQ(lu->legendes, (std::vector<std::string>{"Sodique", "", "Magnésien"}));

    const std::string octets = test::lit_octets(p);
    EXPECT_EQ(
        octets.rfind("'    Fichier de description des zones du ondavia ternaire\r\n& titre\r\n", 0),
        0u);
    EXPECT_NE(octets.find("& \xE9paisseur\r\n4\r\n"), std::string::npos) << "Windows-1252, CR LF";
    // After & nombre come the number of lines (2), of zones (3) and of surfaces (4).
    EXPECT_NE(octets.find("& nombre\r\n2\r\n3\r\n4\r\n"), std::string::npos);
    // A line's text follows its four coordinates unquoted, commas included, so the reader must
    // take the rest of the line as the text.
    EXPECT_NE(octets.find("& points\r\n275,510,725,510,50 % Mg\r\n500,900,725,510,limite, Na\r\n"),
              std::string::npos);
    // Surfaces give number, signature, group, a text that may hold commas, then X and Y.
    EXPECT_NE(octets.find("& surfaces\r\n1,+A+B,1,sodique, potassique,800,850\r\n"),
              std::string::npos);
    // The empty legend is written as an empty line, the list ends with #, and inverse is written
    // TRUE.
    EXPECT_NE(octets.find("& groupes\r\nSodique\r\n\r\nMagn\xE9sien\r\n#\r\n& inverse\r\nTRUE\r\n"),
              std::string::npos);
    // The first line feed must directly follow a carriage return.
    EXPECT_EQ(octets.find('\n', 0), octets.find("\r\n", 0) + 1);

    // Saving the read set-up again writes the same bytes.
    const fs::path bis = d / "bis.ternaire.txt";
    ASSERT_TRUE(sauve_ternaire(bis, *lu));
    EXPECT_EQ(test::lit_octets(bis), octets);
}

// The reader takes sections in any order, trims column names, and gives defaults to keywords the
// file leaves out, such as & titre, & groupes or & inverse.
TEST(zones_ternaires, sections_dans_un_autre_ordre_et_mots_cles_facultatifs) {
    test::dossier_temporaire d;
    // This file lists surfaces before lines, has a line with no text, a unit index 7, a divisor 0
    // and an empty & épaisseur value.
    const fs::path p =
        d.ecrit("court.ternaire.txt", "& surfaces\r\n1,-A,1,bas,0,0\r\n2,+A,2,haut,0,0\r\n\r\n"
                                      "& points\r\n50,600,950,600\r\n"
                                      "& nombre\r\n1\r\n2\r\n2\r\n"
                                      "& grandeurs\r\n Ca \r\nMg\r\nSiO2\r\n"
                                      "& indice\r\n1\r\n7\r\n3\r\n"
                                      "& facteur\r\n1\r\n5\r\n2,5\r\n"
                                      "& diviseur\r\n1\r\n0\r\n1\r\n"
                                      "& \xE9paisseur\r\n\r\n& taille\r\n30\r\n");
    auto t = lire_ternaire(p);
    ASSERT_TRUE(t) << t.message();
    EXPECT_EQ(t->grandeurs[0].colonne, "Ca");
    EXPECT_EQ(t->grandeurs[1].unite(), unite_grandeur::mg)
        << "an index other than 1..3 counts as 1";
    EXPECT_EQ(t->grandeurs[2].unite(), unite_grandeur::mmol);
    EXPECT_EQ(t->grandeurs[2].facteur, 2.5L) << "a comma is a decimal separator on its own line";
    EXPECT_EQ(t->grandeurs[1].nom, "5 * Mg") << "without & nom, the factor prefixes the column";
    EXPECT_EQ(t->grandeurs[0].nom, "Ca");
    EXPECT_EQ(t->droites.size(), 1u);
    EXPECT_EQ(t->droites[0].texte, "");
    EXPECT_EQ(t->zones[1].texte, "haut");
    EXPECT_EQ(t->epaisseur, 3) << "an empty width box draws 3 wide";
    EXPECT_EQ(t->taille_sigles, 30);
    EXPECT_TRUE(t->tirets);
    EXPECT_FALSE(t->inverse);
    EXPECT_TRUE(t->legendes.empty());
    EXPECT_EQ(t->origine.ligne_grandeurs[0], 12);
}

// One way of breaking the good file: the message must name the file and the line.
struct cas_illisible {
    // nom labels the case in the trace; abime changes the good lines in place.
    const char* nom;
    std::function<void(std::vector<std::string>&)> abime;
    std::string attendu;  // part of the message
    std::string ligne_de; // the message names the line of this text (as it is after damage)
};

// Gives the 1-based line number of the first exact match, or -1; used as a 0-based index it names
// the line just after the keyword, so l[rang_de(l, "& diviseur")] is the first divisor.
int rang_de(const std::vector<std::string>& l, const std::string& texte) {
    const auto i = std::find(l.begin(), l.end(), texte);
    return i == l.end() ? -1 : static_cast<int>(i - l.begin()) + 1;
}

void remplace(std::vector<std::string>& l, const std::string& avant, const std::string& apres) {
    const auto i = std::find(l.begin(), l.end(), avant);
    // A failed ASSERT returns only from this helper; the case then goes on with the lines
    // unchanged.
    ASSERT_NE(i, l.end()) << avant;
    *i = apres;
}

void enleve(std::vector<std::string>& l, const std::string& texte) {
    const auto i = std::find(l.begin(), l.end(), texte);
    ASSERT_NE(i, l.end()) << texte;
    l.erase(i);
}

// Each case damages the good lines, writes them, and expects the read to fail with a message
// naming the file, the fault and, when ligne_de is set, a line holding that damaged text.
TEST(zones_ternaires, chaque_entree_illisible_nomme_fichier_et_ligne) {
    const cas_illisible cas[] = {
        {"mot-cle manquant", [](auto& l) { remplace(l, "& facteur", "& facteurs"); },
         "le mot-clé « & facteur » manque", ""},
        {"points manquants", [](auto& l) { remplace(l, "& points", "& point"); },
         "le mot-clé « & points » manque", ""},
        {"nombre illisible",
         [](auto& l) { remplace(l, "275,510,725,510,50 % Mg", "275,5x0,725,510,a"); },
         "Y1 de la droite 1 : <5x0> n'est pas un nombre", "275,5x0,725,510,a"},
        {"facteur illisible", [](auto& l) { remplace(l, "2.5", "deux"); },
         "facteur de la grandeur 3 : <deux> n'est pas un nombre", "deux"},
        {"groupe illisible",
         [](auto& l) { remplace(l, "2,+A-B,2,calcique,150,850", "2,+A-B,B,calcique,150,850"); },
         "groupe de la surface 2 : <B> n'est pas un nombre", "2,+A-B,B,calcique,150,850"},
        {"coordonnee hors limites",
         [](auto& l) { remplace(l, "3,-A-B,3,,0,0", "3,-A-B,3,,0,1e9"); },
         "Y de la surface 3 : 1e9 hors des limites", "3,-A-B,3,,0,1e9"},
        {"facteur nul", [](auto& l) { remplace(l, "2.5", "0"); },
         "facteur de la grandeur 3 : 0 n'est pas positif", "0"},
        {"diviseur negatif",
         [](auto& l) { l[static_cast<std::size_t>(rang_de(l, "& diviseur"))] = "-2"; },
         "diviseur de la grandeur 1 : -2 hors des limites", "-2"},
        {"groupe negatif", [](auto& l) { remplace(l, "4,-A+B,3,,0,0", "4,-A+B,-1,,0,0"); },
         "groupe de la surface 4 : -1 hors des limites", "4,-A+B,-1,,0,0"},
        {"plus de 10 droites",
         [](auto& l) { l[static_cast<std::size_t>(rang_de(l, "& nombre"))] = "11"; },
         "11 droites : un diagramme ternaire en compte au plus 10", "11"},
        {"compte negatif",
         [](auto& l) { l[static_cast<std::size_t>(rang_de(l, "& nombre")) + 2] = "-4"; },
         "nombre de surfaces élémentaires : -4 hors des limites", "-4"},
        {"droite manquante", [](auto& l) { enleve(l, "500,900,725,510,limite, Na"); },
         "la droite 2 manque", ""},
        {"surface manquante", [](auto& l) { enleve(l, "4,-A+B,3,,0,0"); }, "la surface 4 manque",
         ""},
        {"champs de surface trop peu nombreux",
         [](auto& l) { remplace(l, "4,-A+B,3,,0,0", "4,-A+B,3"); },
         "la surface 4 demande n,signature,groupe,texte,X,Y", "4,-A+B,3"},
        {"fichier tronque",
         [](auto& l) { l.resize(static_cast<std::size_t>(rang_de(l, "& grandeurs")) + 1); },
         "le fichier s'arrête avant la valeur 2 de « & grandeurs »", ""},
        {"liste sans #",
         [](auto& l) {
             // Keeping g + 1 lines leaves & groupes and its first legend, Sodique, so the list has
             // no # and the message points at the keyword line.
             const auto g = rang_de(l, "& groupes");
             l.resize(static_cast<std::size_t>(g) + 1);
         },
         "la liste « & groupes » ne se termine pas par une ligne « # »", "& groupes"},
        {"grandeur vide",
         [](auto& l) { l[static_cast<std::size_t>(rang_de(l, "& grandeurs"))] = "  "; },
         "grandeur 1 : nom de colonne vide", ""},
    };
    test::dossier_temporaire d;
    // The good lines come from lignes_ternaire(exemple()), so each damage can find texts such as
    // 2.5 or 4,-A+B,3,,0,0 exactly as written there.
    const std::vector<std::string> bonnes = lignes_ternaire(exemple());
    for (const auto& c : cas) {
        SCOPED_TRACE(c.nom);
        std::vector<std::string> l = bonnes;
        c.abime(l);
        const fs::path p = d / "abime.ternaire.txt";
        ASSERT_TRUE(ecrit_lignes_texte(p, l));
        const auto lu = lire_ternaire(p);
        ASSERT_FALSE(lu);
        EXPECT_NE(lu.message().find("Le fichier <" + texte_chemin(p) + ">"), std::string::npos)
            << lu.message();
        EXPECT_NE(lu.message().find(c.attendu), std::string::npos) << lu.message();
        if (!c.ligne_de.empty()) {
            // Values may repeat ("0"): the named line must hold the damaged text.
            const auto pos = lu.message().find(", ligne ");
            ASSERT_NE(pos, std::string::npos) << lu.message();
            // The eight characters of ", ligne " are skipped and stoi reads the number; being
            // 1-based, it indexes l at ligne - 1.
            const int ligne = std::stoi(lu.message().substr(pos + 8));
            ASSERT_GE(ligne, 1);
            EXPECT_EQ(l[static_cast<std::size_t>(ligne - 1)], c.ligne_de) << lu.message();
        }
    }
}

TEST(zones_ternaires, fichier_absent) {
    test::dossier_temporaire d;
    const auto lu = lire_ternaire(d / "absent.ternaire.txt");
    ASSERT_FALSE(lu);
    // The message must name the missing file and say it does not exist.
    EXPECT_NE(lu.message().find("absent.ternaire.txt> n'existe pas"), std::string::npos);
}

TEST(zones_ternaires, un_echec_d_ecriture_nomme_le_fichier) {
    test::dossier_temporaire d;
    // The folder absent is never created, so the save cannot open its file.
    const fs::path p = d / "absent" / "zones.ternaire.txt";
    const statut s = sauve_ternaire(p, exemple());
    ASSERT_FALSE(s);
    EXPECT_NE(s.message().find("zones.ternaire.txt"), std::string::npos) << s.message();
    EXPECT_FALSE(fs::exists(p));
}

TEST(zones_ternaires, nombre_de_droites_tape) {
    const struct {
        int droites, surfaces;
    } cas[] = {{0, 1}, {1, 2}, {2, 4}, {3, 6}, {4, 9}, {10, 36}};
    for (const auto& c : cas) {
        ternaire t = exemple();
        // redimensionne_ternaire resizes lines and surfaces to those counts and sets nb_zones to
        // the surface count.
        redimensionne_ternaire(t, c.droites);
        EXPECT_EQ(nb_surfaces_pour(c.droites), c.surfaces) << c.droites;
        EXPECT_EQ(t.droites.size(), static_cast<std::size_t>(c.droites));
        ASSERT_EQ(t.zones.size(), static_cast<std::size_t>(c.surfaces));
        EXPECT_EQ(t.nb_zones, c.surfaces);
        // The last surface is blank except for its number, which equals the surface count.
        EXPECT_EQ(t.zones.back(), (zone_ternaire{c.surfaces, "", 0, "", 0, 0}));
    }
}

TEST(zones_ternaires, nouveau) {
    ternaire t = exemple();
    // vide_ternaire clears the texts and lines and leaves one blank surface numbered 1 in one
    // zone.
    vide_ternaire(t);
    EXPECT_TRUE(t.titre.empty() && t.auteurs.empty() && t.publication.empty());
    EXPECT_TRUE(t.droites.empty());
    EXPECT_EQ(t.zones, (std::vector<zone_ternaire>{{1, "", 0, "", 0, 0}}));
    EXPECT_EQ(t.nb_zones, 1);
    EXPECT_FALSE(t.sans_echelle);
    EXPECT_TRUE(t.tirets);
    // Quantities keep their columns, the second still Na+K, but get factor 1 and no name.
    for (const auto& g : t.grandeurs) {
        EXPECT_EQ(g.facteur, 1);
        EXPECT_TRUE(g.nom.empty());
    }
    EXPECT_EQ(t.grandeurs[1].colonne, "Na+K");
}

TEST(zones_ternaires, nom_du_fichier_sauve) {
    const struct {
        const char* choisi;
        const char* sauve;
    } cas[] = {{"zones", "zones.ternaire.txt"},
               {"zones.txt", "zones.txt.ternaire.txt"},
               {"zones.ternaire.txt", "zones.ternaire.txt"},
               {"Zones.TERNAIRE.TXT", "Zones.TERNAIRE.TXT"},
               {"dossier.ternaire.txt/zones", "dossier.ternaire.txt/zones.ternaire.txt"}};
    // A chosen name gets .ternaire.txt unless its last component already ends with it, ignoring
    // letter case; a folder named with the suffix does not count.
    for (const auto& c : cas)
        EXPECT_EQ(nom_fichier_ternaire(fs::u8path(c.choisi)).generic_string(), c.sauve);
}

} // namespace
} // namespace ondavia
