// The values of table cells as PHREEQC reads them.
#include "external/phreeqc/phreeqc_values.hpp"

#include "core/cell_text.hpp"

#include <cctype>
#include <cstdio>

namespace ondavia {

namespace {

// Compares against the ASCII range '0'..'9' only, so the parser below accepts no other digit
// characters.
bool chiffre(char c) {
    return c >= '0' && c <= '9';
}

} // namespace

valeur_phreeqc valeur_pour_phreeqc(std::string_view cellule) {
    valeur_phreeqc v;
    // Only the first bar field of the cell is read, and it is trimmed; a leading '<' is then
    // removed and the rest trimmed again, so "< 0,5" is read as "0,5".
    std::string t = coupe_espaces(champ(cellule, 1));
    if (!t.empty() && t.front() == '<') t = coupe_espaces(std::string_view(t).substr(1));
    // A missing value returns the default state manquante with an empty texte.
    if (t.empty() || t == "n.a." || t == "n,a," || t == "." || t == ",") return v;
    // sign? digits* ([.,] digits*)? ([eE] sign? digits+)?, with a digit in the mantissa
    std::size_t i = 0;
    std::string nombre;
    // A '+' sign is dropped and a '-' sign is kept: "+3" gives "3" and "-0,2" gives "-0.2".
    if (t[i] == '+' || t[i] == '-') {
        if (t[i] == '-') nombre.push_back('-');
        ++i;
    }
    // chiffres counts digits in both the integer and decimal parts, so an input with no digit at
    // all, such as "-,", fails the check further down.
    std::size_t chiffres = 0;
    std::string entier;
    while (i < t.size() && chiffre(t[i])) {
        entier.push_back(t[i++]);
        ++chiffres;
    }
    // An empty integer part is written as "0", so ",5" becomes "0.5".
    nombre += entier.empty() ? "0" : entier;
    if (i < t.size() && (t[i] == '.' || t[i] == ',')) {
        ++i;
        std::string decimales;
        while (i < t.size() && chiffre(t[i])) {
            decimales.push_back(t[i++]);
            ++chiffres;
        }
        // A decimal mark with no digits after it is dropped: "7," gives "7".
        if (!decimales.empty()) nombre += "." + decimales;
    }
    // The exponent is tried only after a mantissa digit. If no digit follows the 'e' and its sign,
    // i stays on the 'e' and the final check rejects the text. For example, "1.5E-3" gives
    // exposant "e-3" and nombre "1.5e-3".
    if (chiffres > 0 && i < t.size() && (t[i] == 'e' || t[i] == 'E')) {
        std::string exposant = "e";
        std::size_t j = i + 1;
        if (j < t.size() && (t[j] == '+' || t[j] == '-')) exposant.push_back(t[j++]);
        const std::size_t debut = j;
        while (j < t.size() && chiffre(t[j]))
            exposant.push_back(t[j++]);
        if (j > debut) {
            nombre += exposant;
            i = j;
        }
    }
    // Any leftover character makes the cell unreadable. For example, "12 mg" stops at the space
    // with i = 2 while the size is 5.
    if (chiffres == 0 || i != t.size()) {
        v.etat = valeur_phreeqc::sorte::illisible;
        return v;
    }
    v.etat = valeur_phreeqc::sorte::nombre;
    v.texte = std::move(nombre);
    return v;
}

std::string nombre_phreeqc(long double x) {
    char tampon[64];
    // %.15Lg keeps at most 15 significant digits, drops trailing zeros and switches to exponent
    // form for very large or small magnitudes. The 64-byte buffer holds that comfortably.
    std::snprintf(tampon, sizeof tampon, "%.15Lg", x);
    return tampon;
}

std::string nom_nettoye(std::string_view cellule) {
    const std::string texte = champ(cellule, 1);
    std::string nom;
    for (std::size_t i = 0; i < texte.size(); ++i) {
        const unsigned char c = static_cast<unsigned char>(texte[i]);
        // The c < 0x80 test keeps only ASCII letters and digits, whatever isalnum accepts for
        // higher bytes.
        if (std::isalnum(c) && c < 0x80) {
            nom.push_back(static_cast<char>(c));
        } else if (c == 0xC3 && i + 1 < texte.size()) {
            // The accented letters that keep their base letter (UTF-8 C3 xx).
            const unsigned char d = static_cast<unsigned char>(texte[i + 1]);
            // Only the listed second bytes map to a base letter. Any other C3 pair is dropped
            // whole, because i still skips its second byte.
            if (d == 0xA8 || d == 0xA9 || d == 0xAA)
                nom.push_back('e');
            else if (d == 0xA0 || d == 0xA2)
                nom.push_back('a');
            else if (d == 0xA7)
                nom.push_back('c');
            ++i;
        }
    }
    return nom;
}

bool nom_element_phreeqc(std::string_view nom) {
    // The first character must be an ASCII capital. The later characters may be ASCII letters,
    // digits, parentheses or signs, so "Fe(+3)" passes and "fe" or "Fé" fails.
    if (nom.empty() || nom.front() < 'A' || nom.front() > 'Z') return false;
    for (const char c : nom)
        if (!(std::isalnum(static_cast<unsigned char>(c)) &&
              static_cast<unsigned char>(c) < 0x80) &&
            c != '(' && c != ')' && c != '+' && c != '-')
            return false;
    return true;
}

} // namespace ondavia
