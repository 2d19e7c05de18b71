// Edits of the species and constants grids, the temperature field, search and copy.
#include "core/constants_editing.hpp"

#include "core/cell_numbers.hpp"
#include "core/cell_text.hpp"
#include "core/utf8_text.hpp"

#include <algorithm>
#include <cctype>

namespace ondavia {

namespace {

bool chiffre(char c) { return c >= '0' && c <= '9'; }

// Sort first: std::unique removes only adjacent duplicates.
void trie_unique(std::vector<int>& v) {
    std::sort(v.begin(), v.end());
    v.erase(std::unique(v.begin(), v.end()), v.end());
}

} // namespace

bool est_valeur_numerique(std::string_view texte) {
    // The text is trimmed before the scan, so " 1,5 " is accepted.
    const std::string_view t = vue_sans_espaces(texte);
    std::size_t i = 0;
    if (i < t.size() && (t[i] == '+' || t[i] == '-')) ++i;
    std::size_t chiffres = 0;
    while (i < t.size() && chiffre(t[i])) ++i, ++chiffres;
    if (i < t.size() && (t[i] == '.' || t[i] == ',')) {
        ++i;
        while (i < t.size() && chiffre(t[i])) ++i, ++chiffres;
    }
    // At least one digit in the integer or fractional part: "-." and "" fail.
    if (chiffres == 0) return false;
    if (i < t.size() && (t[i] == 'E' || t[i] == 'e')) {
        ++i;
        if (i < t.size() && (t[i] == '+' || t[i] == '-')) ++i;
        std::size_t exposant = 0;
        while (i < t.size() && chiffre(t[i])) ++i, ++exposant;
        if (exposant == 0) return false;
    }
    return i == t.size();
}

bool modifie_cellule_espece(table_especes& especes, int colonne, int ligne, std::string texte) {
    const auto& grille = especes.grille();
    // Row 0 is the header and is never writable.
    if (ligne < 1 || ligne >= grille.nb_lignes() || colonne < 0 || colonne >= grille.nb_colonnes())
        return false;
    // Column 0 takes any text; every other column takes an empty cell or a number.
    if (colonne > 0 && !est_vide(texte) && !est_valeur_numerique(texte)) return false;
    especes.ecrit(colonne, ligne, std::move(texte));
    // The records are rebuilt after every accepted edit, never in batches.
    especes.relit_especes();
    return true;
}

bool colonne_constante_modifiable(int colonne) {
    return colonne >= 0 && colonne < nb_colonnes_constantes && colonne != col_log_k_t &&
           colonne != col_k_t;
}

bool colonne_constante_lue_par_les_calculs(int colonne) {
    return colonne == col_cste || colonne == col_log_k_25 || (colonne >= col_dh && colonne <= col_e);
}

bool modifie_cellule_constante(table_constantes& table, int colonne, int ligne, std::string texte,
                               long double t_celsius) {
    if (ligne < 1 || ligne >= table.nb_lignes() || !colonne_constante_modifiable(colonne)) return false;
    // The other modifiable columns take any text.
    const bool numerique = colonne == col_log_k_25 || (colonne >= col_dh && colonne <= col_e);
    if (numerique && !est_vide(texte) && !est_valeur_numerique(texte)) return false;
    table.ecrit(colonne, ligne, std::move(texte));
    // Every row is evaluated again, not only the edited one.
    table.calcule_tous_KT(t_celsius);
    return true;
}

temperature_lue lit_temperature(std::string_view texte) {
    // A text that is not a number reports 25 as its temperature.
    if (!est_valeur_numerique(texte)) return {etat_temperature::pas_un_nombre, 25};
    const long double t = lire_nombre(texte);
    // The negated test also catches NaN; exactly -273.15 is refused.
    if (!(t > -273.15L)) return {etat_temperature::sous_zero_absolu, t};
    return {etat_temperature::valide, t};
}

int cherche_ligne_constante(const grille_texte& grille, std::string_view cherche, int depuis,
                            bool vers_le_bas) {
    const std::string motif = majuscules(coupe_espaces(cherche));
    // Row 0 is the header, so the searchable rows are 1..n.
    const int n = grille.nb_lignes() - 1; // rows 1..n
    if (motif.empty() || n < 1) return 0;
    auto contient = [&](int r) {
        return majuscules(grille.cellule(col_numero, r)).find(motif) != std::string::npos ||
               majuscules(grille.cellule(col_mineral, r)).find(motif) != std::string::npos;
    };
    // The clamp lets 0 start a downward search at row 1 and n+1 an upward one at row n; otherwise
    // `depuis` itself is checked last: n=3, depuis=2 downward visits 3, 1, 2.
    int r = std::clamp(depuis, 0, n + 1);
    for (int pas = 0; pas < n; ++pas) {
        r = vers_le_bas ? (r >= n ? 1 : r + 1) : (r <= 1 ? n : r - 1);
        if (contient(r)) return r;
    }
    return 0;
}

std::string texte_cellules_copiees(const grille_texte& grille, std::vector<int> lignes,
                                   std::vector<int> colonnes) {
    // Rows and columns outside the grid are dropped silently; row 0 goes too, since the header is
    // always added first.
    std::erase_if(lignes, [&](int r) { return r < 1 || r >= grille.nb_lignes(); });
    std::erase_if(colonnes, [&](int c) { return c < 0 || c >= grille.nb_colonnes(); });
    trie_unique(lignes);
    trie_unique(colonnes);
    if (lignes.empty() || colonnes.empty()) return {};
    std::string texte;
    auto ajoute_ligne = [&](int r) {
        for (std::size_t k = 0; k < colonnes.size(); ++k) {
            if (k) texte += '\t';
            texte += grille.cellule(colonnes[k], r);
        }
        // Every line, the last included, ends with CR LF.
        texte += "\r\n";
    };
    ajoute_ligne(0);
    for (int r : lignes) ajoute_ligne(r);
    return texte;
}

} // namespace ondavia
