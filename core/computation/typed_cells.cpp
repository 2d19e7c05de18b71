// What a typed cell becomes and the copy of conductivities between columns.
#include "core/computation/typed_cells.hpp"

#include "core/cell_numbers.hpp"
#include "core/cell_text.hpp"

#include <charconv>
#include <cmath>
#include <cstdio>

namespace ondavia {

namespace {

bool est_operateur(const std::string& s, std::size_t i) {
    const char c = s[i];
    if (c != '*' && c != '/' && c != '+' && c != '-') return false;
    // The sign of an exponent ("1E-3") belongs to its number.
    if ((c == '-' || c == '+') && i >= 2 && s[i - 1] == 'E' && s[i - 2] >= '0' && s[i - 2] <= '9')
        return false;
    return true;
}

// Strict reading of a number written with "." or "," and an optional upper-case exponent.
std::optional<long double> lit_operande(std::string texte) {
    for (char& c : texte)
        if (c == ',') c = '.';
    if (texte.empty()) return std::nullopt;
    for (std::size_t i = 0; i < texte.size(); ++i)
        if (texte[i] == 'e') return std::nullopt;
    for (char& c : texte)
        if (c == 'E') c = 'e';
    long double x = 0;
    const char* debut = texte.data();
    if (*debut == '+') ++debut;
    const auto r = std::from_chars(debut, texte.data() + texte.size(), x);
    if (r.ec != std::errc() || r.ptr != texte.data() + texte.size() || !std::isfinite(x))
        return std::nullopt;
    return x;
}

std::string avec_point(long double x) {
    char tampon[64];
    std::snprintf(tampon, sizeof tampon, "%.15Lg", x);
    std::string s(tampon);
    for (char& c : s)
        if (c == 'e') c = 'E';
    // "1E+20" and "1E-07" as the general format writes them: "1E20", "1E-7".
    if (auto e = s.find('E'); e != std::string::npos) {
        std::string mantisse = s.substr(0, e);
        std::string exposant = s.substr(e + 1);
        bool negatif = false;
        if (!exposant.empty() && (exposant[0] == '+' || exposant[0] == '-')) {
            negatif = exposant[0] == '-';
            exposant.erase(0, 1);
        }
        while (exposant.size() > 1 && exposant[0] == '0')
            exposant.erase(0, 1);
        s = mantisse + "E" + (negatif ? "-" : "") + exposant;
    }
    return s;
}

// "%.15Lg" of x, as avec_point writes it, without printf for the usual values (the pass
// writes H3O+ and OH- this way for every analysis). x scaled by an exact power of ten to
// an integer of 15 digits, rounded to nearest: a single rounding of relative error 2^-64,
// so the digits are those of the exact value unless the scaled value lies within 1e-3 of a
// half or of the ends of the 15-digit range. Those cases, and values beyond 1e-13..1e27,
// return false and go to printf.
bool avec_point_rapide(long double x, std::string& sortie) {
    // 10^k exact in a long double (64-bit significand) up to 10^27.
    static constexpr long double p10[] = {
        1E0L,  1E1L,  1E2L,  1E3L,  1E4L,  1E5L,  1E6L,  1E7L,  1E8L,  1E9L,
        1E10L, 1E11L, 1E12L, 1E13L, 1E14L, 1E15L, 1E16L, 1E17L, 1E18L, 1E19L,
        1E20L, 1E21L, 1E22L, 1E23L, 1E24L, 1E25L, 1E26L, 1E27L};
    const long double v = std::fabs(x);
    if (!(v >= 1E-13L && v < 1E27L)) return false;
    int e = static_cast<int>(std::floor(std::log10(static_cast<double>(v))));
    long double s = 0;
    for (int essai = 0; essai < 3; ++essai) {
        const int k = 14 - e;
        if (k > 27 || k < -27) return false;
        s = k >= 0 ? v * p10[k] : v / p10[-k];
        if (s < 1E14L) --e;
        else if (s >= 1E15L) ++e;
        else break;
    }
    if (!(s >= 1E14L + 1 && s < 1E15L - 1)) return false;
    const long double fraction = s - std::floor(s);
    if (std::fabs(fraction - 0.5L) <= 1E-3L) return false;
    const auto mantisse = static_cast<unsigned long long>(fraction > 0.5L ? std::floor(s) + 1
                                                                           : std::floor(s));
    char chiffres[16];
    std::to_chars(chiffres, chiffres + 15, mantisse);
    int utiles = 15; // without trailing zeros
    while (utiles > 1 && chiffres[utiles - 1] == '0') --utiles;
    if (x < 0) sortie += '-';
    if (e >= -4 && e < 15) {
        if (e >= 0) {
            sortie.append(chiffres, static_cast<std::size_t>(e + 1));
            if (utiles > e + 1) {
                sortie += '.';
                sortie.append(chiffres + e + 1, static_cast<std::size_t>(utiles - e - 1));
            }
        } else {
            sortie += "0.";
            sortie.append(static_cast<std::size_t>(-e - 1), '0');
            sortie.append(chiffres, static_cast<std::size_t>(utiles));
        }
        return true;
    }
    sortie += chiffres[0];
    if (utiles > 1) {
        sortie += '.';
        sortie.append(chiffres + 1, static_cast<std::size_t>(utiles - 1));
    }
    sortie += 'E';
    if (e < 0) sortie += '-';
    sortie += std::to_string(e < 0 ? -e : e);
    return true;
}

} // namespace

std::string formate_general(long double x) {
    if (x == 0) return "0";
    if (!std::isfinite(x)) return {};
    std::string s;
    if (!avec_point_rapide(x, s)) s = avec_point(x);
    const char sep = separateur_decimal();
    for (char& c : s)
        if (c == '.') c = sep;
    return s;
}

std::optional<long double> evalue_arithmetique(std::string_view texte) {
    std::string s = coupe_espaces(texte);
    for (int garde = 0; garde < 1000; ++garde) {
        std::size_t op = std::string::npos;
        for (const char cherche : {'*', '/', '+', '-'}) {
            for (std::size_t i = 1; i + 1 < s.size(); ++i) {
                if (s[i] == cherche && est_operateur(s, i)) {
                    op = i;
                    break;
                }
            }
            if (op != std::string::npos) break;
        }
        if (op == std::string::npos) break;
        // Operands: the runs up to the nearest operators on each side; a "-" opening the text
        // is the sign of the left operand.
        std::size_t debut = op;
        while (debut > 0 && !est_operateur(s, debut - 1))
            --debut;
        if (debut == 1 && s[0] == '-') debut = 0;
        std::size_t fin = op + 1;
        while (fin < s.size() && !est_operateur(s, fin))
            ++fin;
        const std::string gauche = s.substr(debut, op - debut);
        const std::string droite = s.substr(op + 1, fin - op - 1);
        if (gauche.empty() || gauche == "-" || droite.empty()) break;
        const auto a = lit_operande(gauche);
        const auto b = lit_operande(droite);
        if (!a || !b) return std::nullopt;
        long double v = 0;
        switch (s[op]) {
        case '*':
            v = *a * *b;
            break;
        case '/':
            if (*b == 0) return std::nullopt;
            v = *a / *b;
            break;
        case '+':
            v = *a + *b;
            break;
        default:
            v = *a - *b;
            break;
        }
        if (!std::isfinite(v)) return std::nullopt;
        s = s.substr(0, debut) + avec_point(v) + s.substr(fin);
    }
    return lit_operande(s);
}

saisie_evaluee evalue_saisie(std::string_view texte, int colonne, const table_analyses& table,
                             const table_especes& especes) {
    saisie_evaluee r{std::string(texte), {}};
    if (colonne < 8 || colonne >= table.nb_colonnes()) return r;
    const std::string t = coupe_espaces(texte);
    if (t.empty()) return r;
    if (t.find_first_of("mM") != std::string::npos) {
        const std::string nombre = coupe_espaces(std::string_view(t).substr(0, t.size() - 1));
        const espece* e = especes.espece_d_indice(
            especes.indice_espece(coupe_espaces(table.nom_colonne(colonne))));
        if (!e || e->masse == 0) return r;
        const auto v = est_nombre(nombre) ? evalue_arithmetique(nombre) : std::nullopt;
        if (!v) {
            r.message = "Nombre <" + nombre + "> non valide";
            return r;
        }
        r.texte = formate_general(*v * e->masse);
        return r;
    }
    if (!est_nombre(t)) return r;
    const auto v = evalue_arithmetique(t);
    if (!v) {
        r.message = "Nombre non valide";
        return r;
    }
    r.texte = formate_general(*v);
    return r;
}

int copie_conductivites(table_analyses& table, copie_conductivite copie, bool seulement_si_vide) {
    const char* source = copie == copie_conductivite::c25lab_vers_c25 ? "c25Lab" : "cCALC";
    const char* cible = copie == copie_conductivite::ccalc_vers_c25lab ? "c25Lab" : "c25°C";
    const int cs = table.cherche_colonne(source);
    const int cc = table.cherche_colonne(cible);
    if (cs < 0 || cc < 0) return 0;
    int copiees = 0;
    for (int r = 1; r <= table.nb_analyses(); ++r) {
        const std::string valeur = coupe_espaces(table.cellule(cs, r));
        if (valeur.empty()) continue;
        if (seulement_si_vide && !est_vide(table.cellule(cc, r))) continue;
        table.ecrit(cc, r, valeur);
        ++copiees;
    }
    return copiees;
}

} // namespace ondavia

namespace ondavia {

std::string question_copie_conductivites(const std::function<std::string(int)>& message,
                                         std::string_view choix, std::string_view mode) {
    return message(1036) + " " + std::string(choix) + " " + std::string(mode) + "  ?";
}

std::string bilan_copie_conductivites(const std::function<std::string(int)>& message, int copiees,
                                      int analyses) {
    return std::to_string(copiees) + " " + message(1037) + " " + std::to_string(analyses) + " " +
           message(647);
}

} // namespace ondavia
