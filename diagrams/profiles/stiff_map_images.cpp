// One Stiff polygon alone, for maps, and the file name of its image.
#include "diagrams/profiles/stiff_map_images.hpp"

#include <algorithm>
#include <array>
#include <cctype>
#include <string>
#include <vector>

namespace ondavia {

namespace {

constexpr long long demi_largeur_maximum = 16000;

int ecart_rangees(int pixels_max) {
    return std::max(1, pixels_max / 5);
}
int marge(int pixels_max) {
    return epaisseur_polygone_seul(pixels_max) / 2 + 2;
}

bool caractere_sur(unsigned char c) {
    if (c >= 0x80) return true; // part of an accented letter (UTF-8), checked separately
    if ((c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9')) return true;
    return c == ' ' || c == '-' || c == '_' || c == '+' || c == '(' || c == ')';
}

// The length of the valid UTF-8 sequence at t[i], or 0 when the bytes are no character.
std::size_t longueur_utf8(std::string_view t, std::size_t i) {
    const unsigned char c = static_cast<unsigned char>(t[i]);
    const std::size_t n = c >= 0xF0 && c <= 0xF4   ? 4
                          : c >= 0xE0 && c <= 0xEF ? 3
                          : c >= 0xC2 && c <= 0xDF ? 2
                                                   : 0;
    if (n == 0 || i + n > t.size()) return 0;
    for (std::size_t k = 1; k < n; ++k)
        if ((static_cast<unsigned char>(t[i + k]) & 0xC0) != 0x80) return 0;
    return n;
}

// The text with its unsafe characters replaced by "_", runs of "_" shrunk to one, blanks and
// "_" trimmed at both ends.
std::string partie_sure(std::string_view t) {
    std::string s;
    for (std::size_t i = 0; i < t.size();) {
        const unsigned char c = static_cast<unsigned char>(t[i]);
        std::size_t n = 1;
        std::string_view morceau = t.substr(i, 1);
        if (c >= 0x80) {
            n = longueur_utf8(t, i);
            // Invisible or spacing characters of Unicode (no-break space U+00A0, soft hyphen,
            // C1 controls) are not worth keeping in a name.
            const bool lettre = n >= 2 && !(n == 2 && c == 0xC2);
            morceau = lettre ? t.substr(i, n) : std::string_view("_");
            if (n == 0) n = 1;
        } else if (!caractere_sur(c)) {
            morceau = "_";
        }
        if (!(morceau == "_" && !s.empty() && s.back() == '_')) s += morceau;
        i += n;
    }
    const auto debut = s.find_first_not_of(" _");
    if (debut == std::string::npos) return {};
    return s.substr(debut, s.find_last_not_of(" _") - debut + 1);
}

bool nom_reserve(const std::string& s) {
    std::string base = s.substr(0, s.find('.'));
    for (char& c : base)
        c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    while (!base.empty() && base.back() == ' ')
        base.pop_back();
    static const std::array<const char*, 4> simples = {"CON", "PRN", "AUX", "NUL"};
    for (const char* r : simples)
        if (base == r) return true;
    return base.size() == 4 && (base.rfind("COM", 0) == 0 || base.rfind("LPT", 0) == 0) &&
           base[3] >= '1' && base[3] <= '9';
}

} // namespace

int epaisseur_polygone_seul(int pixels_max) {
    return std::max(1, std::clamp(pixels_max, 1, pixels_max_carte_maximum) * 2 / 150);
}

taille_dessin taille_polygone_seul(const ions_stiff& ions, double max_meq, int pixels_max) {
    pixels_max = std::clamp(pixels_max, 1, pixels_max_carte_maximum);
    const long long propre = distance_stiff(ions.plus_grand(), 2 * pixels_max, max_meq);
    const long long demi = std::min(std::max<long long>(pixels_max, propre), demi_largeur_maximum);
    const int m = marge(pixels_max);
    return {static_cast<int>(2 * (demi + m) + 1), 2 * (ecart_rangees(pixels_max) + m) + 1};
}

void dessine_polygone_seul(canevas& c, const ions_stiff& ions, double max_meq, int pixels_max,
                           const teintes_polygone& teintes) {
    pixels_max = std::clamp(pixels_max, 1, pixels_max_carte_maximum);
    const int G = ecart_rangees(pixels_max);
    const int x0 = c.largeur() / 2, y2 = c.hauteur() / 2;
    c.choisit_stylo({teintes.bord, epaisseur_polygone_seul(pixels_max), style_trait::plein,
                     mode_melange::copie});
    c.choisit_pinceau({teintes.fond, false});
    const auto s = sommets_stiff(ions, x0, y2 - G, G, 2 * pixels_max, max_meq);
    c.polygone(std::vector<point_pixel>(s.begin(), s.end()));
}

std::string nom_fichier_analyse(std::string_view n, std::string_view nom) {
    const std::string a = partie_sure(n), b = partie_sure(nom);
    std::string s = a.empty() ? b : b.empty() ? a : a + "_" + b;
    if (s.empty()) s = "analyse";
    // Leading dots hide a file on Linux and trailing ones vanish on Windows; partie_sure
    // already replaced every dot, so only the Windows device names remain to be avoided.
    if (nom_reserve(s)) s = "_" + s;
    constexpr std::size_t longueur_maximum = 100;
    if (s.size() > longueur_maximum) {
        std::size_t fin = longueur_maximum;
        while (fin > 0 && (static_cast<unsigned char>(s[fin]) & 0xC0) == 0x80)
            --fin;
        s.resize(fin);
        while (!s.empty() && (s.back() == ' ' || s.back() == '_'))
            s.pop_back();
    }
    return s;
}

} // namespace ondavia
