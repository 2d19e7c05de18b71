// The text a spreadsheet shows for a number, from its number format.
#include "io/workbook/cell_display.hpp"

#include <cctype>
#include <charconv>
#include <cmath>
#include <cstdio>

namespace ondavia {

namespace {

// The first section of a format code with its quoted literals and colour or condition
// brackets taken out: the placeholders that decide the kind of number.
std::string placeholders(std::string_view code, std::string& prefixe, std::string& suffixe) {
    // p collects every character that is not a literal, bracket or padding; literals before the
    // first digit placeholder go to prefixe, later ones to suffixe. For 0.0 "mg/L", p is "0.0 "
    // and suffixe is "mg/L".
    std::string p;
    bool avant = true; // before the first digit placeholder
    for (std::size_t i = 0; i < code.size(); ++i) {
        const char c = code[i];
        // Only the first section counts: the formats of negative numbers, zero and text after ';'
        // are ignored.
        if (c == ';') break;
        std::string litteral;
        if (c == '"') {
            // An unclosed quote takes the rest of the code as literal text and ends the scan.
            const auto fin = code.find('"', i + 1);
            litteral = std::string(code.substr(i + 1, fin == std::string_view::npos ? std::string_view::npos : fin - i - 1));
            i = fin == std::string_view::npos ? code.size() : fin;
        } else if (c == '\\' && i + 1 < code.size()) {
            litteral = std::string(1, code[++i]);
        } else if (c == '[') {
            // Colour and condition brackets such as [Red] are dropped whole; an unclosed bracket
            // ends the scan.
            const auto fin = code.find(']', i);
            i = fin == std::string_view::npos ? code.size() : fin;
            continue;
        } else if (c == '_' || c == '*') {
            // '_' and '*' are each followed by one character that pads the cell; that character is
            // skipped with them, so it never reaches p.
            ++i; // a padding character and its width
            continue;
        } else {
            p += c;
            if (c == '0' || c == '#' || c == '?') avant = false;
            continue;
        }
        (avant ? prefixe : suffixe) += litteral;
    }
    return p;
}

// Counts the digit placeholders right after the first '.': "0.00%" gives 2, and "0.00e+00" gives 2
// as well because the count stops at 'e'.
int chiffres_apres_point(const std::string& p) {
    const auto point = p.find('.');
    if (point == std::string::npos) return 0;
    int n = 0;
    for (std::size_t i = point + 1; i < p.size() && (p[i] == '0' || p[i] == '#' || p[i] == '?'); ++i)
        ++n;
    return n;
}

// Day, month, year of a day count since 1 January 1970 (civil calendar).
void date_civile(long long jours, int& a, int& m, int& j) {
    // The day count is moved to eras of 400 years whose years start in March, so a leap day falls
    // at the end of its year.
    jours += 719468;
    const long long ere = (jours >= 0 ? jours : jours - 146096) / 146097;
    const unsigned jde = static_cast<unsigned>(jours - ere * 146097);
    const unsigned ade = (jde - jde / 1460 + jde / 36524 - jde / 146096) / 365;
    const long long y = static_cast<long long>(ade) + ere * 400;
    const unsigned jda = jde - (365 * ade + ade / 4 - ade / 100);
    const unsigned mp = (5 * jda + 2) / 153;
    j = static_cast<int>(jda - (153 * mp + 2) / 5 + 1);
    // mp counts months from March: 0 to 9 are March to December, 10 and 11 are January and
    // February, which belong to the next civil year, hence the m <= 2 below.
    m = static_cast<int>(mp < 10 ? mp + 3 : mp - 9);
    a = static_cast<int>(y + (m <= 2));
}

// Inserts a comma wherever a multiple of three digits remains to its right: "1234567" gives
// "1,234,567", while "123" is left unchanged.
std::string avec_milliers(const std::string& entiers) {
    std::string r;
    const std::size_t n = entiers.size();
    for (std::size_t i = 0; i < n; ++i) {
        r += entiers[i];
        if (i + 1 < n && (n - i - 1) % 3 == 0) r += ',';
    }
    return r;
}

} // namespace

format_nombre analyse_format(std::string_view code) {
    format_nombre f;
    std::string lower;
    for (char c : code)
        lower += static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    // Keywords are compared case-insensitively, so "GENERAL" or "Standard" also keep the default
    // General format.
    if (lower.empty() || lower == "general" || lower == "standard") return f;
    if (lower == "@") {
        f.genre = format_nombre::sorte::texte;
        return f;
    }
    std::string prefixe, suffixe;
    const std::string p = placeholders(code, prefixe, suffixe);
    std::string pl;
    for (char c : p)
        pl += static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    // A date is recognised by y, d, h or s, or by m in a code without a 0; "mm" alone counts as a
    // month, so jour stays true, whereas "hh:mm" shows only the time.
    const bool a_date = pl.find('y') != std::string::npos || pl.find('d') != std::string::npos;
    const bool a_heure = pl.find('h') != std::string::npos || pl.find('s') != std::string::npos;
    if (a_date || a_heure || (pl.find('m') != std::string::npos && pl.find('0') == std::string::npos)) {
        f.genre = format_nombre::sorte::date;
        f.heure = a_heure;
        f.jour = a_date || !a_heure;
        return f;
    }
    // A code without 0, # or ? (literal text only) falls back to General and also drops the
    // literal text around the number.
    if (pl.find('0') == std::string::npos && pl.find('#') == std::string::npos && pl.find('?') == std::string::npos)
        return f;
    f.prefixe = prefixe;
    f.suffixe = suffixe;
    f.decimales = chiffres_apres_point(pl);
    if (pl.find("e+") != std::string::npos || pl.find("e-") != std::string::npos) {
        f.genre = format_nombre::sorte::scientifique;
        return f;
    }
    f.genre = pl.find('%') != std::string::npos ? format_nombre::sorte::pourcent : format_nombre::sorte::nombre;
    const auto point = pl.find('.');
    // Only a comma before the decimal point means thousands: "#,##0.00" sets milliers, "0.00,"
    // does not.
    f.milliers = pl.substr(0, point).find(',') != std::string::npos;
    return f;
}

// Ids not listed, among them 0, give the default General format.
format_nombre format_predefini(int id) {
    switch (id) {
    case 1: return analyse_format("0");
    case 2: return analyse_format("0.00");
    case 3: return analyse_format("#,##0");
    case 4: return analyse_format("#,##0.00");
    case 9: return analyse_format("0%");
    case 10: return analyse_format("0.00%");
    case 11: return analyse_format("0.00E+00");
    case 14: case 15: case 16: case 17: return analyse_format("dd/mm/yyyy");
    case 18: case 19: case 20: case 21: case 45: case 46: case 47: return analyse_format("hh:mm:ss");
    case 22: return analyse_format("dd/mm/yyyy hh:mm");
    case 37: case 38: return analyse_format("#,##0");
    case 39: case 40: return analyse_format("#,##0.00");
    case 48: return analyse_format("##0.0E+0");
    case 49: return analyse_format("@");
    default: return {};
    }
}

std::string texte_general(double valeur) {
    if (!std::isfinite(valeur)) return "#NOMBRE!";
    if (valeur == 0) return "0";
    char t[64];
    const double a = std::fabs(valeur);
    // 1e-10 prints as "1.00000000000000E-10" and is trimmed to "1E-10"; 0.1 + 0.2 inside the range
    // prints with %.15g as "0.3".
    if (a < 1e-9 || a >= 1e15) {
        std::snprintf(t, sizeof t, "%.14E", valeur);
        // Mantissa without trailing zeros: 1.23000000000000E+20 gives 1.23E+20.
        std::string s(t);
        const auto e = s.find('E');
        std::string m = s.substr(0, e);
        while (!m.empty() && m.back() == '0') m.pop_back();
        if (!m.empty() && m.back() == '.') m.pop_back();
        return m + s.substr(e);
    }
    std::snprintf(t, sizeof t, "%.15g", valeur);
    return t;
}

std::string texte_affiche(double valeur, const format_nombre& f, bool depuis_1904) {
    if (!std::isfinite(valeur)) return "#NOMBRE!";
    switch (f.genre) {
    case format_nombre::sorte::general:
    case format_nombre::sorte::texte:
        return texte_general(valeur);
    case format_nombre::sorte::scientifique: {
        char t[64];
        // %E prints an exponent of at least two digits: 12345 with "0.00E+00" gives "1.23E+04",
        // with the literals added around it.
        std::snprintf(t, sizeof t, "%.*E", f.decimales, valeur);
        return f.prefixe + t + f.suffixe;
    }
    case format_nombre::sorte::date: {
        // Serial days: day 1 is 1/1/1900 (with the phantom 29/2/1900), or 2/1/1904.
        const double jours = std::floor(valeur);
        // Serial 25569 gives day 0, shown as 01/01/1970; in 1904 mode, serial 24107 does the same.
        long long depuis_1970 = static_cast<long long>(jours) - (depuis_1904 ? 24107 : 25569);
        // Serials below 60 come before the phantom 29/2/1900 and are moved one day on: serial 1
        // shows 01/01/1900, and serial 61 shows 01/03/1900.
        if (!depuis_1904 && jours < 60) depuis_1970 += 1;
        int a = 0, m = 0, j = 0;
        date_civile(depuis_1970, a, m, j);
        // The fraction of the day is rounded to whole seconds, so 0.5 gives 43200 seconds, shown
        // as 12:00:00.
        const long long secondes = std::llround((valeur - jours) * 86400.0);
        char t[64];
        std::string texte;
        if (f.jour) {
            std::snprintf(t, sizeof t, "%02d/%02d/%04d", j, m, a);
            texte = t;
        }
        if (f.heure) {
            std::snprintf(t, sizeof t, "%02lld:%02lld:%02lld", secondes / 3600 % 24, secondes / 60 % 60, secondes % 60);
            texte += (texte.empty() ? "" : " ") + std::string(t);
        }
        return texte;
    }
    case format_nombre::sorte::nombre:
    case format_nombre::sorte::pourcent: {
        const double v = f.genre == format_nombre::sorte::pourcent ? valeur * 100 : valeur;
        // A fixed %f value can print all of its integer digits, over 300 for values near the
        // largest double, so the buffer is sized for them.
        char t[400];
        std::snprintf(t, sizeof t, "%.*f", f.decimales, v);
        std::string s = t;
        // A value that rounds to zero, such as -0.001 with 2 decimals, prints as "-0.00"; the test
        // finds only '-', '0' and '.' in the text and drops the sign.
        if (s == "-0" || s.find_first_not_of("-0.") == std::string::npos) {
            if (s.front() == '-') s.erase(0, 1); // a value that rounds to zero has no sign
        }
        // The sign and the decimal part are set apart before grouping: -1234567.891 with
        // "#,##0.00" gives "-1,234,567.89".
        if (f.milliers) {
            const bool moins = !s.empty() && s.front() == '-';
            const std::string corps = moins ? s.substr(1) : s;
            const auto point = corps.find('.');
            s = (moins ? "-" : "") + avec_milliers(corps.substr(0, point)) +
                (point == std::string::npos ? "" : corps.substr(point));
        }
        if (f.genre == format_nombre::sorte::pourcent) s += '%';
        return f.prefixe + s + f.suffixe;
    }
    }
    // Each named kind returns inside the switch; this line serves any other value of genre.
    return texte_general(valeur);
}

} // namespace ondavia
