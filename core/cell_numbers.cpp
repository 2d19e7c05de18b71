// Numbers in cells: the decimal separator setting, parsing and fixed formatting.
#include "core/cell_numbers.hpp"

#include "core/cell_text.hpp"
#include "core/questions.hpp"

#include <charconv>
#include <clocale>
#include <cmath>
#include <cstdio>
#include <limits>
#include <optional>
#include <algorithm>

namespace ondavia {

namespace {

char separateur = '.';

bool caractere_de_nombre(char c, char sep) {
    return (c >= '0' && c <= '9') || c == '+' || c == '-' || c == 'E' || c == sep;
}

// Replaces the first "." (or, when there is none, the first ",") by the separator.
void normalise_separateur(std::string& s, char sep) {
    if (sep != '.') {
        if (auto p = s.find('.'); p != std::string::npos) {
            s[p] = sep;
            return;
        }
    }
    if (sep != ',') {
        if (auto p = s.find(','); p != std::string::npos) s[p] = sep;
    }
}

// Strict conversion of [+-]digits[sep digits][E[+-]digits]; false when malformed.
bool convertit(const std::string& prefixe, char sep, long double& valeur) {
    std::string c_texte;
    std::size_t i = 0;
    const std::size_t n = prefixe.size();
    bool negatif = false;
    if (i < n && (prefixe[i] == '+' || prefixe[i] == '-')) negatif = prefixe[i++] == '-';
    std::size_t chiffres = 0;
    while (i < n && prefixe[i] >= '0' && prefixe[i] <= '9') {
        c_texte.push_back(prefixe[i++]);
        ++chiffres;
    }
    if (i < n && prefixe[i] == sep) {
        c_texte.push_back('.');
        ++i;
        while (i < n && prefixe[i] >= '0' && prefixe[i] <= '9') {
            c_texte.push_back(prefixe[i++]);
            ++chiffres;
        }
    }
    if (chiffres == 0) return false;
    if (i < n && prefixe[i] == 'E') {
        c_texte.push_back('e');
        ++i;
        if (i < n && (prefixe[i] == '+' || prefixe[i] == '-')) c_texte.push_back(prefixe[i++]);
        std::size_t exposant = 0;
        while (i < n && prefixe[i] >= '0' && prefixe[i] <= '9') {
            c_texte.push_back(prefixe[i++]);
            ++exposant;
        }
        if (exposant == 0) return false;
    }
    if (i != n) return false;
    if (c_texte.front() == '.') c_texte.insert(c_texte.begin(), '0');
    long double v = 0;
    const auto res = std::from_chars(c_texte.data(), c_texte.data() + c_texte.size(), v);
    if (res.ec == std::errc::result_out_of_range) {
        // Too large or too small for the type: the nearest representable value.
        const bool petit = c_texte.find("e-") != std::string::npos;
        v = petit ? 0.0L : std::numeric_limits<long double>::max();
    } else if (res.ec != std::errc() || res.ptr != c_texte.data() + c_texte.size()) {
        return false;
    }
    valeur = negatif ? -v : v;
    return true;
}

} // namespace

char separateur_decimal() { return separateur; }
void definit_separateur_decimal(char s) { separateur = (s == ',') ? ',' : '.'; }

char separateur_decimal_du_systeme() {
    // Reads the environment's numeric locale without leaving it in force.
    const char* ancien = std::setlocale(LC_NUMERIC, nullptr);
    std::string sauve = ancien ? ancien : "C";
    char sep = '.';
    if (std::setlocale(LC_NUMERIC, "")) {
        const std::lconv* lc = std::localeconv();
        if (lc && lc->decimal_point && lc->decimal_point[0] == ',') sep = ',';
    }
    std::setlocale(LC_NUMERIC, sauve.c_str());
    return sep;
}

long double lire_nombre(std::string_view texte) {
    const char sep = separateur;
    std::string s(texte);
    normalise_separateur(s, sep);
    s = coupe_espaces(s);
    if (!s.empty() && s.front() == '<') s.erase(0, 1);
    if (s.size() == 1 && s[0] == sep) return 0;
    std::size_t fin = 0;
    while (fin < s.size() && caractere_de_nombre(s[fin], sep)) ++fin;
    s.resize(fin);
    if (s.empty() || s == "+" || s == "-" || s == "E") return 0;
    long double v = 0;
    if (!convertit(s, sep, v)) {
        questions_courantes().information("EConvertError\n\r'" + s +
                                          "' n'est pas une valeur numérique correcte");
        return 0;
    }
    return v;
}

bool est_nombre(std::string_view texte) {
    const char sep = separateur;
    std::string s(texte);
    normalise_separateur(s, sep);
    s = coupe_espaces(s);
    if (s.empty() || s == "-") return false;
    std::size_t barres = 0;
    for (const char c : s) {
        if (c == '/') ++barres;
        if (!(caractere_de_nombre(c, sep) || c == '*' || c == '/')) return false;
    }
    return barres <= 1;
}

int lire_entier(std::string_view texte) {
    long long v = 0;
    bool chiffre = false;
    for (const char c : texte) {
        if (c < '0' || c > '9') continue;
        chiffre = true;
        if (v < std::numeric_limits<int>::max()) v = v * 10 + (c - '0');
    }
    if (!chiffre) return 0;
    return v > std::numeric_limits<int>::max() ? std::numeric_limits<int>::max()
                                               : static_cast<int>(v);
}

int lire_entier_signe(std::string_view texte) {
    const std::string s = coupe_espaces(texte);
    const auto premier_chiffre = s.find_first_of("0123456789");
    const bool negatif = !s.empty() && s.front() == '-' && premier_chiffre != std::string::npos;
    const int v = lire_entier(s);
    return negatif ? -v : v;
}

namespace {

// x rounded to `precision` significant digits and written with `decimales` decimals, halves
// rounded away from zero; nothing when x has more digits before the point than the
// precision (the caller then uses scientific notation).
std::optional<std::string> ecriture_fixe(long double x, int precision, int decimales,
                                         std::string& scientifique) {
    char tampon[128];
    std::snprintf(tampon, sizeof tampon, "%.*Le", precision - 1, x);
    const std::string sci = tampon;
    const auto e_pos = sci.find('e');
    const int exposant = std::stoi(sci.substr(e_pos + 1));
    const bool negatif = sci[0] == '-';
    std::string chiffres;
    for (std::size_t i = 0; i < e_pos; ++i)
        if (sci[i] >= '0' && sci[i] <= '9') chiffres.push_back(sci[i]);
    if (exposant + 1 > precision) {
        // Scientific notation, mantissa without trailing zeros.
        std::string mantisse = sci.substr(0, e_pos);
        if (mantisse.find('.') != std::string::npos) {
            while (mantisse.back() == '0') mantisse.pop_back();
            if (mantisse.back() == '.') mantisse.pop_back();
        }
        scientifique = mantisse + "E" + std::to_string(exposant);
        return std::nullopt;
    }
    // The value is 0.chiffres x 10^(exposant + 1); keep exposant + 1 + decimales digits.
    const long garder = exposant + 1 + decimales;
    std::string entier_et_decimales; // all kept digits, without the point
    if (garder <= 0) {
        // Every significant digit lies beyond the last decimal: 0, or one unit of the last
        // decimal when the first dropped digit is 5 or more.
        entier_et_decimales.assign(static_cast<std::size_t>(decimales) + 1, '0');
        if (garder == 0 && chiffres[0] >= '5') entier_et_decimales.back() = '1';
    } else {
        std::string garde = chiffres.substr(0, std::min<std::size_t>(chiffres.size(), static_cast<std::size_t>(garder)));
        const bool monte = static_cast<std::size_t>(garder) < chiffres.size() &&
                           chiffres[static_cast<std::size_t>(garder)] >= '5';
        garde.resize(static_cast<std::size_t>(garder), '0');
        if (monte) {
            int i = static_cast<int>(garde.size()) - 1;
            while (i >= 0 && garde[static_cast<std::size_t>(i)] == '9') garde[static_cast<std::size_t>(i--)] = '0';
            if (i >= 0) ++garde[static_cast<std::size_t>(i)];
            else garde.insert(garde.begin(), '1');
        }
        entier_et_decimales = garde;
        // Digits before the point when the value is below 1 are zeros.
        if (static_cast<long>(entier_et_decimales.size()) <= decimales)
            entier_et_decimales.insert(0, static_cast<std::size_t>(decimales) + 1 - entier_et_decimales.size(), '0');
    }
    std::string texte = entier_et_decimales.substr(0, entier_et_decimales.size() - static_cast<std::size_t>(decimales));
    if (decimales > 0) texte += "." + entier_et_decimales.substr(texte.size());
    // A value that rounds to zero is written without a sign.
    if (negatif && texte.find_first_not_of("0.") != std::string::npos) texte.insert(0, "-");
    return texte;
}

} // namespace

std::string formate_nombre(long double x, int largeur, int decimales) {
    const int l = x < 0 ? largeur + 1 : largeur;
    const bool remplit = decimales >= 0;
    const int d = std::min(remplit ? decimales : -decimales - 1, 60);
    std::string texte;
    if (std::isnan(x)) {
        texte = "NAN";
    } else if (std::isinf(x)) {
        texte = x < 0 ? "-INF" : "INF";
    } else if (x == 0) {
        texte = d > 0 ? "0." + std::string(static_cast<std::size_t>(d), '0') : "0";
    } else {
        const int precision = l < 1 ? 1 : (l > 30 ? 30 : l);
        std::string scientifique;
        auto fixe = ecriture_fixe(x, precision, d, scientifique);
        texte = fixe ? *fixe : scientifique;
    }
    if (const auto p = texte.find('.'); p != std::string::npos) texte[p] = separateur;
    return remplit ? cadre_gauche(texte, l) : texte;
}

} // namespace ondavia
