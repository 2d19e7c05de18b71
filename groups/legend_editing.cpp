// Editing the group legends from the main window.
#include "groups/legend_editing.hpp"

#include "core/cell_text.hpp"
#include "core/utf8_text.hpp"
#include "groups/group_colours.hpp"
#include "groups/group_tables.hpp"

#include <algorithm>
#include <vector>

namespace ondavia {

namespace {

// Maps any group number into 1..nb_groupes, so 0 becomes 1 and 45 becomes nb_groupes.
int borne(int groupe) { return std::clamp(groupe, 1, nb_groupes); }

// Splits at "\r", "\n" or "\r\n", taking a "\r" followed by "\n" as one line end. "a\r\nb\n" gives
// "a", "b", and "a\n\nb" gives "a", "", "b". An empty text gives no line, and a final line end
// adds none because the loop needs debut < size.
std::vector<std::string> lignes_du_texte(std::string_view texte) {
    std::vector<std::string> lignes;
    std::size_t debut = 0;
    while (debut < texte.size()) {
        std::size_t fin = texte.find_first_of("\r\n", debut);
        if (fin == std::string_view::npos) fin = texte.size();
        lignes.emplace_back(texte.substr(debut, fin - debut));
        if (fin < texte.size() && texte[fin] == '\r' && fin + 1 < texte.size() && texte[fin + 1] == '\n')
            ++fin;
        debut = fin + 1;
    }
    return lignes;
}

} // namespace

int efface_legendes(grille_texte& legendes, int groupe_courant) {
    int n = 0;
    for (int g = borne(groupe_courant); g <= nb_groupes; ++g) {
        // Counted before the cell is emptied, so the result is the number of legends that held
        // text.
        if (!est_vide(legendes.cellule(leg_legende, g))) ++n;
        legendes.ecrit(leg_legende, g, {});
    }
    return n;
}

bool trie_legendes(grille_texte& legendes, int groupe_courant) {
    const int premier = borne(groupe_courant);
    std::vector<std::string> textes;
    for (int g = premier; g <= nb_groupes; ++g) {
        std::string t = coupe_espaces(legendes.cellule(leg_legende, g));
        if (!t.empty()) textes.push_back(std::move(t));
    }
    // Compares the majuscules of each text. stable_sort keeps equal keys in their earlier order,
    // so "b", "A", "c" become "A", "b", "c".
    std::stable_sort(textes.begin(), textes.end(), [](const std::string& a, const std::string& b) {
        return majuscules(a) < majuscules(b);
    });
    bool change = false;
    for (int g = premier; g <= nb_groupes; ++g) {
        const std::size_t k = static_cast<std::size_t>(g - premier);
        std::string t = k < textes.size() ? textes[k] : std::string();
        // Compared with the untrimmed cell, so a legend that only lost surrounding spaces also
        // counts as a change.
        if (legendes.cellule(leg_legende, g) != t) change = true;
        legendes.ecrit(leg_legende, g, std::move(t));
    }
    return change;
}

int recopie_legende_vers_le_bas(grille_texte& legendes, int groupe_courant) {
    const int premier = borne(groupe_courant);
    // Taken untrimmed and possibly empty; an empty current legend erases every legend below.
    const std::string texte = legendes.cellule(leg_legende, premier);
    int n = 0;
    for (int g = premier + 1; g <= nb_groupes; ++g) {
        if (legendes.cellule(leg_legende, g) == texte) continue;
        legendes.ecrit(leg_legende, g, texte);
        ++n;
    }
    return n;
}

std::string texte_des_legendes(const grille_texte& legendes) {
    int dernier = 0;
    for (int g = 1; g <= nb_groupes; ++g)
        if (!est_vide(legendes.cellule(leg_legende, g))) dernier = g;
    std::string texte;
    for (int g = 1; g <= dernier; ++g) {
        if (g > 1) texte += '\n';
        texte += legendes.cellule(leg_legende, g);
    }
    return texte;
}

bilan_collage colle_legendes(grille_texte& legendes, int groupe_courant, std::string_view texte) {
    const int premier = borne(groupe_courant);
    bilan_collage bilan;
    const auto lignes = lignes_du_texte(texte);
    for (std::size_t i = 0; i < lignes.size(); ++i) {
        const int g = premier + static_cast<int>(i);
        // With premier 28 and five lines, groups 28 to 30 take the first three lines and ignorees
        // records the remaining two.
        if (g > nb_groupes) {
            bilan.ignorees = static_cast<int>(lignes.size() - i);
            break;
        }
        // An empty line writes an empty legend, erasing that group's text.
        legendes.ecrit(leg_legende, g, coupe_espaces(lignes[i]));
        ++bilan.ecrites;
    }
    return bilan;
}

} // namespace ondavia
