// Cleaning imported numbers and converting concentrations to mg/L.
#include "io/import/import_numbers.hpp"

#include "core/cell_numbers.hpp"
#include "core/cell_text.hpp"
#include "core/column_catalogue.hpp"

#include <algorithm>
#include <charconv>
#include <cmath>

namespace ondavia {

namespace {

// The number test of the import: not empty, not "-", at most one "/", only digits, signs,
// "*", "/", "E" and the decimal separator.
bool lit_comme_nombre(const std::string& t, char d) {
    if (t.empty() || t == "-") return false;
    if (std::count(t.begin(), t.end(), '/') > 1) return false;
    return std::all_of(t.begin(), t.end(), [d](char c) {
        return (c >= '0' && c <= '9') || c == '+' || c == '-' || c == '*' || c == '/' || c == 'E' || c == d;
    });
}

} // namespace

std::string nettoie_nombre(std::string_view texte, int largeur) {
    const char d = separateur_decimal();
    const char o = d == ',' ? '.' : ',';
    std::string t = coupe_espaces(texte);
    // The test reads the text with its first "other" mark taken as the separator.
    std::string essai = t;
    if (const auto p = essai.find(o); p != std::string::npos) essai[p] = d;
    if (!lit_comme_nombre(essai, d)) return " ";
    const auto marques = std::count(t.begin(), t.end(), '.') + std::count(t.begin(), t.end(), ',');
    if (marques > 1) {
        const bool points = t.find('.') != std::string::npos;
        const bool virgules = t.find(',') != std::string::npos;
        if (points != virgules) {
            // One kind of mark, several times: thousands separators.
            std::erase_if(t, [](char c) { return c == '.' || c == ','; });
        } else {
            // Both kinds: the one that comes first separates thousands.
            const char milliers = t[t.find_first_of(".,")];
            std::erase(t, milliers);
        }
    }
    std::replace_if(t.begin(), t.end(), [](char c) { return c == '.' || c == ','; }, d);
    return aligne_decimale(t, largeur);
}

std::string convertit_unite(std::string_view texte, unite_source unite, long double masse, int charge) {
    if (unite == unite_source::mg_l) return std::string(texte);
    const std::string t = coupe_espaces(texte);
    if (t.empty() || !est_nombre(t)) return {};
    const long double v = lire_nombre(t);
    long double mg = v * masse;
    if (unite == unite_source::meq_l && charge != 0) mg /= std::abs(charge);
    if (mg == 0 || !std::isfinite(mg)) return {};
    return formate_nombre(mg, 4, 3);
}

bool est_concentration(std::string_view nom) {
    const auto& cat = catalogue_colonnes();
    const auto ca = std::find(cat.begin(), cat.end(), "Ca");
    const auto sio2 = std::find(cat.begin(), cat.end(), "SiO2");
    const auto n = std::find(cat.begin(), cat.end(), nom);
    return n != cat.end() && n >= ca && n <= sio2;
}

std::string multiplie_nombre(std::string_view texte, long double facteur) {
    const std::string t = coupe_espaces(texte);
    if (t.empty() || !est_nombre(t)) return std::string(texte);
    const double v = static_cast<double>(lire_nombre(t) * facteur);
    char tampon[64];
    const auto r = std::to_chars(tampon, tampon + sizeof tampon, v);
    std::string s(tampon, r.ptr);
    std::replace(s.begin(), s.end(), '.', separateur_decimal());
    return aligne_decimale(s, 4);
}

} // namespace ondavia
