// Numbers in cells: the decimal separator setting, parsing and fixed formatting.
#include "core/cell_numbers.hpp"

#include "core/cell_text.hpp"
#include "core/questions.hpp"

#include <charconv>
#include <clocale>
#include <cmath>
#include <cstdio>
#include <cstdint>
#include <cstring>
#include <limits>
#include <optional>
#include <algorithm>
#include <array>
#include <bit>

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

// Writes `nombre` digits of which the last `decimales` follow the decimal separator, after a
// minus sign when `moins`; returns the length written.
std::size_t ecrit_chiffres(bool moins, const char* chiffres, int nombre, int decimales,
                           char separateur_decimal, char* sortie) {
    std::size_t n = 0;
    if (moins) sortie[n++] = '-';
    const int entiers = nombre - decimales;
    std::memcpy(sortie + n, chiffres, static_cast<std::size_t>(entiers));
    n += static_cast<std::size_t>(entiers);
    if (decimales > 0) {
        sortie[n++] = separateur_decimal;
        std::memcpy(sortie + n, chiffres + entiers, static_cast<std::size_t>(decimales));
        n += static_cast<std::size_t>(decimales);
    }
    return n;
}

// Writes x rounded to `precision` significant digits, then to `decimales` decimals, halves
// rounded away from zero at both steps, into `sortie`, which holds at least 160 characters;
// scientific notation when x has more digits before the point than the precision. Returns
// the length written. No allocation: the pass formats about a hundred numbers per analysis.
std::size_t ecrit_nombre(long double x, int precision, int decimales, char separateur_decimal,
                         char* sortie) {
    // The decimal digits of x: the shortest that give the double back (1656.5 is "16565",
    // 0.35 is "35", not the binary value's 0.34999...), or 21 significant digits of the
    // extended value past 15 digits. Rounding these digits, rather than letting the
    // conversion round the binary value to even, makes 2.5 give 3 as the decimals step does.
    char sci[128];
    std::size_t ls = 0;
    const double en_double = static_cast<double>(x);
    if (precision <= 15 && std::isfinite(en_double) && en_double != 0) {
        const auto r = std::to_chars(sci, sci + sizeof sci, en_double, std::chars_format::scientific);
        ls = static_cast<std::size_t>(r.ptr - sci);
    } else {
        ls = static_cast<std::size_t>(std::snprintf(sci, sizeof sci, "%.*Le", std::max(precision, 21) - 1, x));
    }
    const char* e = std::find(sci, sci + ls, 'e');
    const char* debut_exposant = e + 1 < sci + ls && e[1] == '+' ? e + 2 : e + 1;
    int exposant = 0;
    std::from_chars(debut_exposant, sci + ls, exposant);
    const bool negatif = sci[0] == '-';
    char chiffres[40];
    int nc = 0;
    for (const char* p = sci; p < e && nc < 40; ++p)
        if (*p >= '0' && *p <= '9') chiffres[nc++] = *p;
    // Rounding to the precision, the half away from zero.
    if (nc > precision) {
        const bool monte = chiffres[precision] >= '5';
        nc = precision;
        if (monte) {
            int i = nc - 1;
            while (i >= 0 && chiffres[i] == '9') chiffres[i--] = '0';
            if (i >= 0) {
                ++chiffres[i];
            } else {
                chiffres[0] = '1';
                ++exposant;
            }
        }
    }

    std::size_t n = 0;
    if (exposant + 1 > precision) {
        // Scientific notation, mantissa without trailing zeros.
        int m = nc;
        while (m > 1 && chiffres[m - 1] == '0') --m;
        if (negatif) sortie[n++] = '-';
        sortie[n++] = chiffres[0];
        if (m > 1) {
            sortie[n++] = separateur_decimal;
            std::memcpy(sortie + n, chiffres + 1, static_cast<std::size_t>(m - 1));
            n += static_cast<std::size_t>(m - 1);
        }
        sortie[n++] = 'E';
        n = static_cast<std::size_t>(std::to_chars(sortie + n, sortie + 160, exposant).ptr - sortie);
        return n;
    }
    // The value is 0.chiffres x 10^(exposant + 1); keep exposant + 1 + decimales digits.
    const int garder = exposant + 1 + decimales;
    char g[140];
    int ng = 0;
    if (garder <= 0) {
        // Every significant digit lies beyond the last decimal: 0, or one unit of the last
        // decimal when the first dropped digit is 5 or more.
        ng = decimales + 1;
        std::fill(g, g + ng, '0');
        if (garder == 0 && chiffres[0] >= '5') g[ng - 1] = '1';
    } else {
        ng = garder;
        for (int i = 0; i < ng; ++i) g[i] = i < nc ? chiffres[i] : '0';
        if (garder < nc && chiffres[garder] >= '5') {
            int i = ng - 1;
            while (i >= 0 && g[i] == '9') g[i--] = '0';
            if (i >= 0) {
                ++g[i];
            } else {
                std::memmove(g + 1, g, static_cast<std::size_t>(ng));
                g[0] = '1';
                ++ng;
            }
        }
        // Digits before the point when the value is below 1 are zeros.
        if (ng <= decimales) {
            const int zeros = decimales + 1 - ng;
            std::memmove(g + zeros, g, static_cast<std::size_t>(ng));
            std::fill(g, g + zeros, '0');
            ng += zeros;
        }
    }
    // A value that rounds to zero is written without a sign.
    const bool zero = std::all_of(g, g + ng, [](char ch) { return ch == '0'; });
    return ecrit_chiffres(negatif && !zero, g, ng, decimales, separateur_decimal, sortie);
}

// The doubles nearest to 10^k for k = -22..22 (index k + 22), as 10^k or 1 / 10^-k: the
// bounds that place a value between two powers of ten. Computed by the compiler (the
// division is correctly rounded there as at run time), so no static initialisation order.
constexpr std::array<double, 45> puissances_de_dix = [] {
    std::array<double, 45> t{};
    double p = 1;
    for (int k = 0; k <= 22; ++k, p *= 10) {
        t[static_cast<std::size_t>(22 + k)] = p; // exact: 10^22 < 2^53 x 2^22
        t[static_cast<std::size_t>(22 - k)] = 1.0 / p;
    }
    return t;
}();

// The e for which 10^e <= v < 10^(e+1), the powers taken as the doubles of
// puissances_de_dix, for 1e-15 <= v < 1e15. The binary exponent b of v (read from its bits:
// v is a normal double there) gives e within one, since floor(b log10 2) is e or e - 1; the
// bounds decide. No log10 call, which cost more than the rest of the formatting.
int exposant_decimal(double v) {
    const std::array<double, 45>& p = puissances_de_dix;
    const int b = static_cast<int>((std::bit_cast<std::uint64_t>(v) >> 52) & 0x7ff) - 1023;
    int e = (b * 78913) >> 18; // floor(b x 0.30103) for |b| < 1000, negative b included
    while (v < p[static_cast<std::size_t>(22 + e)]) --e;
    while (v >= p[static_cast<std::size_t>(23 + e)]) ++e;
    return e;
}

// The same result for the usual cells (at most 15 significant digits, values between 1e-15
// and 1e15, at most 17 decimals) with integer arithmetic only: the value scaled to an
// integer of `precision` digits (a value near a half of that integer is left to the general
// path), then rounded to the decimals with halves away from zero. The text is written backwards, ending
// just before `fin` (at least 40 characters of room); returns where it starts, or nullptr
// when the case is not one of those and the caller takes the general path.
char* ecrit_nombre_rapide(long double x, int precision, int decimales, char separateur_decimal,
                          char* fin) {
    static constexpr std::uint64_t p10[] = {1ULL,
                                            10ULL,
                                            100ULL,
                                            1000ULL,
                                            10000ULL,
                                            100000ULL,
                                            1000000ULL,
                                            10000000ULL,
                                            100000000ULL,
                                            1000000000ULL,
                                            10000000000ULL,
                                            100000000000ULL,
                                            1000000000000ULL,
                                            10000000000000ULL,
                                            100000000000000ULL,
                                            1000000000000000ULL,
                                            10000000000000000ULL,
                                            100000000000000000ULL,
                                            1000000000000000000ULL};
    if (precision > 15 || decimales > 17) return nullptr;
    const double signe = static_cast<double>(x);
    const double v = std::fabs(signe);
    if (!(v >= 1e-15 && v < 1e15)) return nullptr;
    int e = exposant_decimal(v);
    const int k = precision - 1 - e;
    if (k > 22 || k < -22) return nullptr;
    // For k < 0 the product by the double nearest 10^k has a relative error below 2.3e-16
    // (two roundings), which the margin of 4e-16 below covers; a multiplication costs a
    // fraction of a division.
    const double s = v * puissances_de_dix[static_cast<std::size_t>(22 + k)];
    // s is below 2^53, so its integer part and its fraction are exact.
    const auto entier = static_cast<std::uint64_t>(s);
    const double fraction = s - static_cast<double>(entier);
    // Near a half the scaling's own rounding could decide the side: the general path,
    // which rounds the exact binary value, decides instead.
    if (std::fabs(fraction - 0.5) <= s * 4e-16 + 1e-12) return nullptr;
    std::uint64_t mantisse = entier + (fraction > 0.5 ? 1 : 0);
    if (mantisse >= p10[precision]) {
        mantisse /= 10;
        ++e;
    }
    if (e + 1 > precision) return nullptr;
    const int garder = e + 1 + decimales;
    if (garder > 18) return nullptr;
    std::uint64_t q = 0; // the result times 10^decimales
    if (garder <= 0) {
        q = garder == 0 && mantisse / p10[precision - 1] >= 5 ? 1 : 0;
    } else if (garder >= precision) {
        q = mantisse * p10[garder - precision];
    } else {
        const std::uint64_t diviseur = p10[precision - garder];
        q = mantisse / diviseur;
        if (mantisse % diviseur >= diviseur / 2) ++q;
    }
    // The digits of q from the last: the decimals (leading zeros included), the separator,
    // then at least one integer digit.
    const bool moins = signe < 0 && q != 0;
    char* p = fin;
    for (int i = 0; i < decimales; ++i) {
        *--p = static_cast<char>('0' + q % 10);
        q /= 10;
    }
    if (decimales > 0) *--p = separateur_decimal;
    do {
        *--p = static_cast<char>('0' + q % 10);
        q /= 10;
    } while (q != 0);
    if (moins) *--p = '-';
    return p;
}

} // namespace

void ajoute_nombre(std::string& sortie, long double x, int largeur, int decimales) {
    const int l = x < 0 ? largeur + 1 : largeur;
    const bool remplit = decimales >= 0;
    const int d = std::min(remplit ? decimales : -decimales - 1, 60);
    const int precision = l < 1 ? 1 : (l > 30 ? 30 : l);
    char texte[160];
    // Padding: two spaces for each character short of the width (the text is ASCII).
    const auto ajoute = [&](const char* debut, std::size_t n) {
        if (remplit && static_cast<long>(n) < l)
            sortie.append(2 * static_cast<std::size_t>(l - static_cast<long>(n)), ' ');
        sortie.append(debut, n);
    };
    // The usual cells first: the fast path rejects zero, NAN, INF and large precisions.
    if (const char* debut = ecrit_nombre_rapide(x, precision, d, separateur, texte + sizeof texte)) {
        ajoute(debut, static_cast<std::size_t>(texte + sizeof texte - debut));
        return;
    }
    std::size_t n = 0;
    if (std::isnan(x)) {
        n = 3;
        std::memcpy(texte, "NAN", n);
    } else if (std::isinf(x)) {
        n = x < 0 ? 4 : 3;
        std::memcpy(texte, x < 0 ? "-INF" : "INF", n);
    } else if (x == 0) {
        texte[n++] = '0';
        if (d > 0) {
            texte[n++] = separateur;
            std::fill(texte + n, texte + n + d, '0');
            n += static_cast<std::size_t>(d);
        }
    } else {
        n = ecrit_nombre(x, precision, d, separateur, texte);
    }
    ajoute(texte, n);
}

std::string formate_nombre(long double x, int largeur, int decimales) {
    std::string resultat;
    ajoute_nombre(resultat, x, largeur, decimales);
    return resultat;
}

} // namespace ondavia
