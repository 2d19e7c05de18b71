// Numbers written with a pattern of optional decimals.
#include "core/number_patterns.hpp"

#include "core/cell_numbers.hpp"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>

namespace ondavia {

namespace {

// The decimal digits of |x| to `chiffres` significant digits and the decimal exponent of
// the first one: |x| = 0.d1d2... x 10^(exposant + 1).
void decompose(long double x, int chiffres, std::string& mantisse, int& exposant) {
    char tampon[96];
    std::snprintf(tampon, sizeof tampon, "%.*Le", chiffres - 1, std::fabs(x));
    const std::string sci = tampon;
    const auto e = sci.find('e');
    exposant = std::atoi(sci.c_str() + e + 1);
    mantisse.clear();
    for (std::size_t i = 0; i < e; ++i)
        if (sci[i] >= '0' && sci[i] <= '9') mantisse.push_back(sci[i]);
}

std::string scientifique(long double x, char separateur) {
    std::string chiffres;
    int exposant = 0;
    decompose(x, 15, chiffres, exposant);
    while (chiffres.size() > 1 && chiffres.back() == '0') chiffres.pop_back();
    std::string texte = x < 0 ? "-" : "";
    texte.push_back(chiffres[0]);
    if (chiffres.size() > 1) {
        texte.push_back(separateur);
        texte.append(chiffres, 1);
    }
    return texte + "E" + std::to_string(exposant);
}

} // namespace

std::string formate_motif(long double x, int decimales) {
    if (std::isnan(x)) return "NAN";
    if (std::isinf(x)) return x < 0 ? "-INF" : "INF";
    if (x == 0) return "0";
    const int d = std::clamp(decimales, 0, 30);
    const char separateur = separateur_decimal();

    std::string chiffres;
    int exposant = 0;
    decompose(x, 18, chiffres, exposant);
    if (exposant >= 18) return scientifique(x, separateur);

    // Digits kept: those of the integer part and `d` decimals, the value being
    // 0.chiffres x 10^(exposant + 1).
    const int garder = exposant + 1 + d;
    std::string gardes; // the kept digits, the last one being the last decimal
    if (garder < 0) {
        return "0";
    } else if (garder == 0) {
        gardes = chiffres[0] >= '5' ? "1" : "0";
    } else {
        const auto g = static_cast<std::size_t>(garder);
        gardes = chiffres.substr(0, std::min(g, chiffres.size()));
        gardes.resize(g, '0');
        if (g < chiffres.size() && chiffres[g] >= '5') {
            std::size_t i = gardes.size();
            while (i > 0 && gardes[i - 1] == '9') gardes[--i] = '0';
            if (i > 0) ++gardes[i - 1];
            else gardes.insert(gardes.begin(), '1');
        }
    }
    // At least one integer digit.
    if (gardes.size() <= static_cast<std::size_t>(d))
        gardes.insert(0, static_cast<std::size_t>(d) + 1 - gardes.size(), '0');
    const std::size_t n_entier = gardes.size() - static_cast<std::size_t>(d);
    std::string texte = gardes.substr(0, n_entier);
    std::string fraction = gardes.substr(n_entier);
    while (!fraction.empty() && fraction.back() == '0') fraction.pop_back();
    // Leading zeros of the integer part come from the rounding up of "0.99...": keep one.
    const auto premier = texte.find_first_not_of('0');
    texte = premier == std::string::npos ? "0" : texte.substr(premier);
    if (!fraction.empty()) {
        texte.push_back(separateur);
        texte += fraction;
    }
    if (x < 0 && texte != "0") texte.insert(0, "-");
    return texte;
}

} // namespace ondavia
