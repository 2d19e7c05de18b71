// Numbers of the analysis table as the statistics read them: a cell that does not hold a
// number is missing, not 0.
#include "stats/cell_values.hpp"

#include <charconv>
#include <cmath>

namespace ondavia {

std::optional<double> valeur_statistique(std::string_view cellule) {
    std::size_t i = 0;
    const std::size_t n = cellule.size();
    while (i < n && cellule[i] == ' ')
        ++i;
    if (i < n && cellule[i] == '<') {
        ++i;
        while (i < n && cellule[i] == ' ')
            ++i;
    }
    // The number's characters, "," made ".", up to the first other character (a "|", a unit).
    char tampon[64];
    std::size_t l = 0;
    bool chiffre = false;
    while (i < n && l < sizeof tampon) {
        const char c = cellule[i];
        if (c >= '0' && c <= '9') {
            chiffre = true;
        } else if (c == ',') {
            tampon[l++] = '.';
            ++i;
            continue;
        } else if (c != '.' && c != '+' && c != '-' && c != 'e' && c != 'E') {
            break;
        }
        tampon[l++] = c;
        ++i;
    }
    if (!chiffre) return std::nullopt;
    const char* debut = tampon;
    if (*debut == '+') ++debut;
    double v = 0;
    const auto r = std::from_chars(debut, tampon + l, v);
    // The number must start the text; what follows it ("12.5 mg", "3E") is ignored.
    if (r.ec != std::errc() || r.ptr == debut || !std::isfinite(v)) return std::nullopt;
    return v;
}

colonne_numerique lit_colonne_numerique(const table_analyses& table, int colonne,
                                        const std::vector<int>& lignes) {
    colonne_numerique c;
    c.valeurs.assign(lignes.size(), 0.0);
    c.presents.assign(lignes.size(), 0);
    for (std::size_t k = 0; k < lignes.size(); ++k) {
        if (const auto v = valeur_statistique(table.cellule(colonne, lignes[k]))) {
            c.valeurs[k] = *v;
            c.presents[k] = 1;
            ++c.nb_presents;
        }
    }
    return c;
}

} // namespace ondavia
