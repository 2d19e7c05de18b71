// Values of a diagram window's settings typed as text.
#include "draw/setting_values.hpp"

#include <cctype>
#include <charconv>
#include <cmath>

namespace ondavia {

// Only spaces and tabs are trimmed; text that is empty or all blanks gives an empty view.
std::string_view sans_blancs(std::string_view texte) {
    const auto debut = texte.find_first_not_of(" \t");
    if (debut == std::string_view::npos) return {};
    return texte.substr(debut, texte.find_last_not_of(" \t") - debut + 1);
}

// `blanc` turns true only once something has been output, so leading blanks vanish. A run of
// blanks becomes one space, written just before the next character. For example, "  Échelle   X =
// " becomes "échelle x": trailing blanks are never written, and the final "=" is removed by the
// loop at the end.
std::string normalise_reglage(std::string_view texte) {
    std::string s;
    bool blanc = false;
    for (std::size_t i = 0; i < texte.size(); ++i) {
        unsigned char c = static_cast<unsigned char>(texte[i]);
        if (c == ' ' || c == '\t') {
            blanc = !s.empty();
            continue;
        }
        if (blanc) s.push_back(' ');
        blanc = false;
        // The byte after 0xC3 is always consumed. For example, É (C3 89) becomes é (C3 A9), and ×
        // (C3 97) is kept. A 0xC3 at the very end takes the plain path and is copied unchanged.
        if (c == 0xC3 && i + 1 < texte.size()) {
            // The Latin capitals À..Þ (but ×) are C3 80..9E in UTF-8; their small letters are
            // 0x20 further.
            unsigned char suite = static_cast<unsigned char>(texte[++i]);
            if (suite >= 0x80 && suite <= 0x9E && suite != 0x97) suite = static_cast<unsigned char>(suite + 0x20);
            s.push_back(static_cast<char>(c));
            s.push_back(static_cast<char>(suite));
            continue;
        }
        s.push_back(c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : static_cast<char>(c));
    }
    while (!s.empty() && (s.back() == ' ' || s.back() == '=')) s.pop_back();
    return s;
}

// The comma expression sets `valeur` and returns true. On an unknown word it returns false and
// leaves `valeur` untouched. Blank text normalises to "" and so reads as false.
bool lit_booleen_reglage(std::string_view texte, bool& valeur) {
    const std::string s = normalise_reglage(texte);
    for (const char* oui : {"1", "oui", "on", "true", "vrai", "x"})
        if (s == oui) return valeur = true, true;
    for (const char* non : {"0", "non", "off", "false", "faux", ""})
        if (s == non) return valeur = false, true;
    return false;
}

// A leading '+' is removed because from_chars rejects it. The range check excludes ±100000, so
// 99999 is accepted and 100000 fails. The whole string must be consumed: "12a" fails.
bool lit_entier_reglage(std::string_view texte, int& valeur) {
    std::string s = normalise_reglage(texte);
    if (!s.empty() && s.front() == '+') s.erase(0, 1);
    int v = 0;
    const auto r = std::from_chars(s.data(), s.data() + s.size(), v);
    if (s.empty() || r.ec != std::errc() || r.ptr != s.data() + s.size() || v <= -100000 || v >= 100000) return false;
    valeur = v;
    return true;
}

bool lit_reel_reglage(std::string_view texte, long double& valeur) {
    // A comma becomes a point, so "0,5" reads as 0.5. Normalising has already lowered "1E-3" to
    // "1e-3", which passes the character filter. Text like "1.2.3" stops before its end and is
    // rejected.
    std::string s = normalise_reglage(texte);
    if (!s.empty() && s.front() == '+') s.erase(0, 1);
    for (char& c : s)
        if (c == ',') c = '.';
    // Plain decimals only: from_chars would also take "inf", "nan" and hexadecimal forms.
    if (s.empty() || s.find_first_not_of("0123456789.e-+") != std::string::npos) return false;
    long double v = 0; // the extended value, as the settings keep it ("0,001" is 0.001L)
    const auto r = std::from_chars(s.data(), s.data() + s.size(), v);
    if (r.ec != std::errc() || r.ptr != s.data() + s.size() || !std::isfinite(v)) return false;
    valeur = v;
    return true;
}

// The '#' form needs exactly seven characters. Normalising makes "#FF8000" lowercase, and it reads
// as v = 0xFF8000, giving rgb(255, 128, 0).
bool lit_couleur_reglage(std::string_view texte, couleur& valeur) {
    const std::string s = normalise_reglage(texte);
    if (s.size() == 7 && s[0] == '#') {
        unsigned v = 0;
        const auto r = std::from_chars(s.data() + 1, s.data() + 7, v, 16);
        if (r.ec != std::errc() || r.ptr != s.data() + 7) return false;
        valeur = rgb((v >> 16) & 0xFF, (v >> 8) & 0xFF, v & 0xFF);
        return true;
    }
    // Three integers 0..255 separated by commas, blanks allowed around each.
    int canaux[3] = {0, 0, 0};
    std::string_view reste = s;
    for (int i = 0; i < 3; ++i) {
        const std::size_t virgule = reste.find(',');
        // The first two parts must end at a comma and the third must have none. "1,2" fails at the
        // second part and "1,2,3,4" fails at the third.
        if ((virgule == std::string_view::npos) != (i == 2)) return false;
        // Spaces around each part are trimmed; normalising has already turned tabs and runs of
        // blanks into single spaces.
        std::string_view partie = reste.substr(0, virgule);
        while (!partie.empty() && partie.front() == ' ') partie.remove_prefix(1);
        while (!partie.empty() && partie.back() == ' ') partie.remove_suffix(1);
        const auto r = std::from_chars(partie.data(), partie.data() + partie.size(), canaux[i]);
        // A part that parses but lies outside 0..255, such as "-1" or "300", rejects the whole
        // colour, and `valeur` keeps its old value.
        if (partie.empty() || r.ec != std::errc() || r.ptr != partie.data() + partie.size() || canaux[i] < 0 ||
            canaux[i] > 255)
            return false;
        if (virgule != std::string_view::npos) reste.remove_prefix(virgule + 1);
    }
    valeur = rgb(canaux[0], canaux[1], canaux[2]);
    return true;
}

} // namespace ondavia
