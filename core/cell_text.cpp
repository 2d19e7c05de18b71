// Text routines on cells: trimming, padding and bar fields.
#include "core/cell_text.hpp"

#include "core/cell_numbers.hpp"
#include "core/utf8_text.hpp"

#include <algorithm>
#include <vector>

namespace ondavia {

namespace {

// Padding is two spaces for each missing character. For example, "ab" at width 5 gets 6 spaces.
std::string espaces_doubles(std::size_t n) { return std::string(2 * n, ' '); }

} // namespace

// Runs of separators count as one, so no empty field comes from adjacent or trailing separators:
// "a||b|" split on "|" gives "a" and "b". Each field is trimmed. An empty separator yields the
// whole trimmed text as a single field.
std::vector<std::string> decoupe_champs(std::string_view texte, std::string_view sep) {
    std::vector<std::string> champs;
    if (sep.empty()) {
        champs.push_back(coupe_espaces(texte));
        return champs;
    }
    std::size_t i = 0;
    // Leading separators (one or a run) open the first field.
    while (texte.compare(i, sep.size(), sep) == 0) i += sep.size();
    while (i < texte.size()) {
        std::size_t j = texte.find(sep, i);
        if (j == std::string_view::npos) j = texte.size();
        champs.push_back(coupe_espaces(texte.substr(i, j - i)));
        i = j;
        while (i < texte.size() && texte.compare(i, sep.size(), sep) == 0) i += sep.size();
    }
    return champs;
}

// Only the space character is trimmed, not tabs. Text that is empty or all spaces gives an empty
// view.
std::string_view vue_sans_espaces(std::string_view texte) {
    const auto debut = texte.find_first_not_of(' ');
    if (debut == std::string_view::npos) return {};
    const auto fin = texte.find_last_not_of(' ');
    return texte.substr(debut, fin - debut + 1);
}

std::string coupe_espaces(std::string_view texte) { return std::string(vue_sans_espaces(texte)); }

bool est_vide(std::string_view texte) {
    return texte.find_first_not_of(' ') == std::string_view::npos;
}

// Width is counted with nombre_caracteres, not in bytes. Text already at or past the width comes
// back unchanged.
std::string cadre_gauche(std::string_view texte, int largeur) {
    const auto n = static_cast<long>(nombre_caracteres(texte));
    if (n >= largeur) return std::string(texte);
    return espaces_doubles(static_cast<std::size_t>(largeur - n)) + std::string(texte);
}

std::string cadre_droite(std::string_view texte, int largeur) {
    const auto n = static_cast<long>(nombre_caracteres(texte));
    if (n >= largeur) return std::string(texte);
    return std::string(texte) + espaces_doubles(static_cast<std::size_t>(largeur - n));
}

// p is the separator's character position plus one. For "12.5" at width 4, p is 3, so 2 units, or
// 4 spaces, go in front. This lines separators up in a column. Text without the separator is
// padded as cadre_gauche does.
std::string aligne_decimale(std::string_view texte, int largeur) {
    const auto octet = texte.find(separateur_decimal());
    if (octet == std::string_view::npos) return cadre_gauche(texte, largeur);
    const auto p = static_cast<long>(nombre_caracteres(texte.substr(0, octet))) + 1;
    if (p > largeur) return std::string(texte);
    return espaces_doubles(static_cast<std::size_t>(largeur - p + 1)) + std::string(texte);
}

std::string extrait(std::string_view texte, int k, std::string_view separateur) {
    // Empty text gives this marker rather than an empty field. Otherwise k counts from 1, and k
    // out of range gives an empty string.
    if (texte.empty()) return "_extraitUTIL<>";
    if (k < 1) return {};
    const auto champs = decoupe_champs(texte, separateur);
    if (static_cast<std::size_t>(k) > champs.size()) return {};
    return champs[static_cast<std::size_t>(k - 1)];
}

std::string champ(std::string_view texte, int k) {
    std::string avec_espace(texte);
    // The added space keeps the text from being empty, so the marker never appears. It also makes
    // a trailing bar yield an empty last field: "a|" becomes "a| ", and field 2 is "".
    avec_espace.push_back(' ');
    return extrait(avec_espace, k, "|");
}

std::string remplace_champ(std::string_view texte, int k, std::string_view valeur) {
    std::size_t barres = 0;
    for (const char c : texte)
        if (c == '|') ++barres;
    // Without any bar, or with fewer than k - 1 bars, the whole text is replaced by valeur.
    if (barres == 0 || static_cast<long>(barres) < k - 1) return std::string(valeur);
    std::string avec_espace(texte);
    avec_espace.push_back(' ');
    auto champs = decoupe_champs(avec_espace, "|");
    // Missing fields up to k are added empty, and the fields are rejoined with single bars. For
    // example, "a|b" with k = 2 and "x" gives "a|x".
    if (champs.size() < static_cast<std::size_t>(k)) champs.resize(static_cast<std::size_t>(k));
    champs[static_cast<std::size_t>(k - 1)] = std::string(valeur);
    std::string out;
    for (std::size_t i = 0; i < champs.size(); ++i) {
        if (i) out.push_back('|');
        out += champs[i];
    }
    return out;
}

void complete_tabulations(std::string& ligne, std::string_view intitule, std::string_view cellule) {
    const auto tabs = [](std::string_view t) { return std::count(t.begin(), t.end(), '\t'); };
    // Only the shortfall is appended: a heading with 3 tabs and a cell with 1 adds 2. Nothing is
    // added when the cell has as many tabs or more.
    const auto manque = tabs(intitule) - tabs(cellule);
    if (manque > 0) ligne.append(static_cast<std::size_t>(manque), '\t');
}

} // namespace ondavia
