// Values of a diagram window's settings typed as text.
#include "draw/setting_values.hpp"

#include <cctype>
#include <charconv>
#include <cmath>
#include <cstdio>

namespace ondavia {

std::string normalise_reglage(std::string_view texte) {
    std::string s;
    for (const char c : texte) s.push_back(static_cast<char>(std::tolower(static_cast<unsigned char>(c))));
    // The capitals of the captions' accented letters, two bytes each in UTF-8.
    for (const auto& [grande, petite] : {std::pair{"\xC3\x89", "\xC3\xA9"}, std::pair{"\xC3\x88", "\xC3\xA8"},
                                         std::pair{"\xC3\x80", "\xC3\xA0"}, std::pair{"\xC3\x87", "\xC3\xA7"}})
        for (std::size_t i = 0; (i = s.find(grande, i)) != std::string::npos;) s.replace(i, 2, petite);
    while (!s.empty() && (s.back() == ' ' || s.back() == '=')) s.pop_back();
    const auto debut = s.find_first_not_of(' ');
    return debut == std::string::npos ? std::string() : s.substr(debut);
}

bool lit_booleen_reglage(std::string_view texte, bool& valeur) {
    const std::string s = normalise_reglage(texte);
    if (s == "1" || s == "oui" || s == "on" || s == "true" || s == "x") return valeur = true, true;
    if (s == "0" || s == "non" || s == "off" || s == "false" || s.empty()) return valeur = false, true;
    return false;
}

bool lit_entier_reglage(std::string_view texte, int& valeur) {
    const std::string s = normalise_reglage(texte);
    int v = 0;
    const auto r = std::from_chars(s.data(), s.data() + s.size(), v);
    if (s.empty() || r.ec != std::errc() || r.ptr != s.data() + s.size() || v <= -100000 || v >= 100000) return false;
    valeur = v;
    return true;
}

bool lit_reel_reglage(std::string_view texte, long double& valeur) {
    std::string s = normalise_reglage(texte);
    for (char& c : s)
        if (c == ',') c = '.';
    double v = 0;
    const auto r = std::from_chars(s.data(), s.data() + s.size(), v);
    if (s.empty() || r.ec != std::errc() || r.ptr != s.data() + s.size() || !std::isfinite(v)) return false;
    valeur = v;
    return true;
}

bool lit_couleur_reglage(std::string_view texte, couleur& valeur) {
    const std::string s = normalise_reglage(texte);
    if (s.size() == 7 && s[0] == '#') {
        unsigned v = 0;
        const auto r = std::from_chars(s.data() + 1, s.data() + 7, v, 16);
        if (r.ec != std::errc() || r.ptr != s.data() + 7) return false;
        valeur = rgb((v >> 16) & 0xFF, (v >> 8) & 0xFF, v & 0xFF);
        return true;
    }
    int r = 0, g = 0, b = 0;
    char reste = 0;
    if (std::sscanf(s.c_str(), "%d,%d,%d%c", &r, &g, &b, &reste) != 3 || r < 0 || r > 255 || g < 0 || g > 255 ||
        b < 0 || b > 255)
        return false;
    valeur = rgb(r, g, b);
    return true;
}

} // namespace ondavia
