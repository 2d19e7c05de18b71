// Axes of a scatter diagram: mapping, ticks, checks and zoom.
#include "diagrams/xy/xy_axes.hpp"

#include "core/cell_numbers.hpp"
#include "core/cell_text.hpp"
#include "io/message_catalogue.hpp"

#include <algorithm>
#include <cmath>
#include <cstdio>

namespace ondavia {

namespace {

// Pixel positions are clamped to plus or minus one million so that converting them to int cannot
// go out of range.
constexpr long double limite_position = 1e6L;

// A cell whose reading is not finite counts as 0, so later arithmetic on the axis grid never sees
// NaN or infinity.
long double nombre(const grille_texte& g, int colonne, int ligne) {
    const long double v = lire_nombre(g.cellule(colonne, ligne));
    return std::isfinite(v) ? v : 0;
}

// Non-finite values give 0; others are clamped to the position limit and then rounded to the
// nearest integer.
int arrondi_borne(long double v) {
    if (!std::isfinite(v)) return 0;
    return static_cast<int>(std::nearbyint(std::clamp(v, -limite_position, limite_position)));
}

// A zero range is treated as 1000 units, so mapping never divides by zero; with mini = maxi = 5, a
// value of 505 maps to fraction 0.5.
long double etendue(const axe_xy& a) {
    const long double r = a.maxi - a.mini;
    return r == 0 ? 1000 : r;
}

// log10 with the snapping of zoom all: within 10⁻⁴ of a whole number counts as it.
long double log10_arrondi(long double v) {
    // For example, log10(999.99) ≈ 2.999996 snaps to 3, while log10(500) ≈ 2.699 floors to 2.
    const long double l = std::log10(v);
    const long double e = std::nearbyint(l);
    return std::fabs(l - e) < 1e-4L ? e : std::floor(l);
}

bool entier_a_peu_pres(long double q) {
    // The tolerance is relative, 1e-9 times |q| but never less than 1e-9, so large quotients still
    // count as whole.
    return std::fabs(q - std::nearbyint(q)) <= 1e-9L * std::max<long double>(1, std::fabs(q));
}

} // namespace

axe_xy lit_axe(const grille_texte& axes, int ligne, bool logarithmique) {
    axe_xy a;
    a.mini = nombre(axes, axe_mini, ligne);
    a.maxi = nombre(axes, axe_maxi, ligne);
    a.pas = nombre(axes, axe_pas, ligne);
    a.debut_pas = nombre(axes, axe_debut_pas, ligne);
    // The size is clamped to 0..1000 and the modulo to ±1e6; all other fields are taken as read.
    a.taille = std::clamp(static_cast<int>(nombre(axes, axe_taille, ligne)), 0, 1000);
    a.modulo = std::clamp(static_cast<int>(nombre(axes, axe_modulo, ligne)), -1000000, 1000000);
    a.logarithmique = logarithmique;
    return a;
}

// Linear: mini 0, maxi 200, v 50 gives 0.25. Logarithmic: mini 1, maxi 1000, v 10 gives 1/3. Any
// unusable logarithmic input gives 0, which puts the point at the axis start.
long double fraction_axe(const axe_xy& a, long double v) {
    if (!std::isfinite(v)) return 0;
    if (!a.logarithmique) return (v - a.mini) / etendue(a);
    if (v <= 0 || a.mini <= 0 || a.maxi <= 0 || a.maxi == a.mini) return 0;
    return std::log10(v / a.mini) / std::log10(a.maxi / a.mini);
}

int position_x(const axe_xy& a, long double v, const cadre_xy& cadre) {
    return arrondi_borne(cadre.x0 + std::nearbyint(fraction_axe(a, v) * cadre.largeur));
}

int position_y(const axe_xy& a, long double v, const cadre_xy& cadre) {
    // y0 is the pixel row of mini, and rows decrease as values rise, so the fraction is
    // subtracted.
    return arrondi_borne(cadre.y0 - std::nearbyint(fraction_axe(a, v) * cadre.hauteur));
}

long double valeur_x(const axe_xy& a, int px, const cadre_xy& cadre) {
    // This is the inverse of the linear mapping only; the logarithmic flag is not consulted. With
    // x0 100, width 400, mini 0, maxi 200 and px 300, the result is 100.
    return a.mini - static_cast<long double>(cadre.x0 - px) * etendue(a) / cadre.largeur;
}

long double valeur_y(const axe_xy& a, int py, const cadre_xy& cadre) {
    return static_cast<long double>(cadre.y0 - py) * etendue(a) / cadre.hauteur + a.mini;
}

namespace {

// The first h of the sequence, its start, and the last h; none when the axis has no tick.
struct bornes_sequence {
    long double debut = 0;
    long long premier = 0;
    long long dernier = -1;
};

// Ticks lie at debut + h × pas. With mini 3, maxi 20, pas 5 and debut_pas 12: k = 2 and debut = 2;
// the first guesses are h 0..4, and settling trims them to h 1..3, giving ticks 7, 12 and 17.
bornes_sequence sequence(const axe_xy& a) {
    bornes_sequence s;
    // A step that is not positive or not finite leaves dernier at −1, below premier 0, which gives
    // an empty sequence.
    if (!(a.pas > 0) || !std::isfinite(a.pas)) return s;
    // start: debut_pas − k × pas, k the least with a value not above mini.
    long double k = 0;
    if (a.debut_pas > a.mini) k = std::ceil((a.debut_pas - a.mini) / a.pas);
    s.debut = a.debut_pas - k * a.pas;
    while (s.debut > a.mini) s.debut -= a.pas; // rounding of the division
    const long double premier = std::floor((a.mini - s.debut) / a.pas);
    const long double dernier = std::floor((a.maxi - s.debut) / a.pas);
    // Index bounds above 1e15 are refused so the long long conversions and tick counts stay
    // meaningful.
    if (!std::isfinite(premier) || !std::isfinite(dernier) || dernier > 1e15L) return s;
    s.premier = static_cast<long long>(std::max<long double>(0, premier));
    s.dernier = static_cast<long long>(dernier) + 1;
    // Settle the ends on the exact comparisons of the sequence (t ≤ mini skipped, t > maxi stops).
    while (s.premier <= s.dernier && s.debut + s.premier * a.pas <= a.mini) ++s.premier;
    while (s.dernier >= 0 && s.debut + s.dernier * a.pas > a.maxi) --s.dernier;
    return s;
}

} // namespace

long long nombre_graduations_lineaires(const axe_xy& a) {
    const bornes_sequence s = sequence(a);
    return std::max<long long>(0, s.dernier - s.premier + 1);
}

std::vector<graduation_lineaire> graduations_lineaires(const axe_xy& a) {
    std::vector<graduation_lineaire> g;
    const long long n = nombre_graduations_lineaires(a);
    // Axes that would need more than ten times the maximum number of ticks get none, so the vector
    // is never huge.
    if (n <= 0 || n > graduations_maximum * 10) return g;
    const bornes_sequence s = sequence(a);
    // A modulo of zero or less acts as 1, so every tick is flagged; with modulo 2, ticks at even h
    // are flagged.
    const long long m = a.modulo <= 0 ? 1 : a.modulo;
    g.reserve(static_cast<std::size_t>(n));
    for (long long h = s.premier; h <= s.dernier; ++h) g.push_back({s.debut + h * a.pas, h % m == 0});
    return g;
}

std::vector<marque_log> marques_logarithmiques(const axe_xy& a) {
    std::vector<marque_log> marques;
    if (!(a.mini > 0) || !std::isfinite(a.mini) || !std::isfinite(a.maxi) || a.maxi < a.mini) return marques;
    if (std::log10(a.maxi / a.mini) > 400) return marques;
    // Decade start: g = n × 10^k, the largest such value not above mini.
    int k = static_cast<int>(log10_arrondi(a.mini));
    long double d = std::pow(10.0L, k);
    int n = static_cast<int>(std::floor(a.mini / d * (1 + 1e-12L)));
    // n falls below 1 when the snapping rounded the logarithm up, e.g. mini 0.99999 gives k 0; one
    // decade lower, d is 0.1 and n is 9.
    if (n < 1) {
        --k;
        d /= 10;
        n = static_cast<int>(std::floor(a.mini / d * (1 + 1e-12L)));
    }
    n = std::clamp(n, 1, 10);
    // The label step grows tenfold per decade, together with d.
    long double pas = a.pas;
    long double x = n * d;
    while (x <= a.maxi) {
        for (int j = n; j <= 9; ++j) {
            x = (j + 1) * d;
            if (x > a.maxi) break;
            marques.push_back({x, j == 9 ? sorte_marque_log::decade : sorte_marque_log::mineure, pas});
        }
        // The far end gets its own mark; a mark already lying on it becomes that mark.
        if (x > a.maxi) {
            // The comparison is exact, so a mark only approximately on maxi stays beside a
            // separate end mark.
            if (!marques.empty() && marques.back().valeur == a.maxi) marques.back().sorte = sorte_marque_log::fin;
            else marques.push_back({a.maxi, sorte_marque_log::fin, pas});
        }
        d *= 10;
        pas *= 10;
        n = 1;
    }
    return marques;
}

bool marque_avec_nombre(const axe_xy& a, const marque_log& m) {
    if (!(m.pas_etiquettes > 0)) return false;
    // With debut_pas 0, a label step of 20 and value 40, the quotient is 2, so the mark carries a
    // number.
    return entier_a_peu_pres((m.valeur - a.debut_pas) / m.pas_etiquettes);
}

long double puissance_de_dix(long double v) {
    // The sign is kept: −350 gives −100.
    if (v == 0 || !std::isfinite(v)) return 0;
    const long double p = std::pow(10.0L, log10_arrondi(std::fabs(v)));
    return v < 0 ? -p : p;
}

int premier_chiffre(long double v, const std::string& texte) {
    for (const char c : texte) {
        if (c == 'E' || c == 'e') break;
        // A negative value adds 1 to the digit: "-350" gives 4, and "0.0042" gives 4.
        if (c >= '1' && c <= '9') return (c - '0') + (v < 0 ? 1 : 0);
    }
    return 0;
}

std::string texte_axe(long double v) {
    if (!std::isfinite(v)) return "0";
    char t[64];
    std::snprintf(t, sizeof t, "%.15Lg", v);
    std::string s = t;
    // "-0" is printed as "0".
    if (s == "-0") s = "0";
    return s;
}

long double pas_pour_etendue(long double r) {
    if (!(r > 1e-5L) || !std::isfinite(r)) return 0;
    // For a range of 350, the step is 3 × 100 / 10 = 30. Ranges of 1e-5 or less give 0.
    return premier_chiffre(r, texte_axe(r)) * puissance_de_dix(r) / 10;
}

std::vector<std::string> verifie_axe(grille_texte& axes, int ligne, bool logarithmique, char nom) {
    std::vector<std::string> avis;
    const std::string lettre(1, nom);
    // The checks run in order, each writing its repair into the grid, so each later check sees the
    // repaired values. For example, a logarithmic axis with mini 0 and maxi 50 becomes 0.5..50.
    axe_xy a = lit_axe(axes, ligne, logarithmique);
    if (logarithmique && !(a.mini > 0)) {
        avis.push_back(texte_message_ou(1067, "Axe logarithmique avec un minimum nul ou négatif :") + " " + lettre +
                       " ! " + texte_axe(a.mini) + "\n\n" +
                       texte_message_ou(1068, "Le minimum est remplacé par le centième du maximum."));
        a.maxi = std::fabs(a.maxi);
        if (a.maxi == 0) a.maxi = 100;
        a.mini = a.maxi / 100;
        axes.ecrit(axe_maxi, ligne, texte_axe(a.maxi));
        axes.ecrit(axe_mini, ligne, texte_axe(a.mini));
    }
    if (logarithmique && (a.maxi <= a.mini || std::log10(a.maxi / a.mini) > 400)) {
        // When maxi is not above mini, maxi becomes mini × 100; when the span exceeds 400 decades,
        // maxi becomes mini × 10⁴⁰⁰.
        const long double maxi = a.maxi <= a.mini ? a.mini * 100 : a.mini * 1e400L;
        avis.push_back(texte_message_ou(1600,
                                        "Axe logarithmique %1 : le maximum %2 ne convient pas au minimum %3 ; il "
                                        "devient %4.",
                                        {lettre, texte_axe(a.maxi), texte_axe(a.mini), texte_axe(maxi)}));
        a.maxi = maxi;
        axes.ecrit(axe_maxi, ligne, texte_axe(a.maxi));
    }
    if (!(a.pas > 0)) {
        // A negative step is simply negated; a zero or NaN step is derived from the range.
        long double pas = a.pas < 0 ? -a.pas : pas_pour_etendue(std::fabs(a.maxi - a.mini));
        if (!(pas > 0)) pas = 100; // equal bounds: the linear range of 1000 units
        avis.push_back(texte_message_ou(1069, "Le pas de l'axe") + " " + lettre + " " +
                       texte_message_ou(1070, "doit être supérieur à 0 :") + "  " + texte_axe(a.pas) + "\n\n" +
                       texte_message_ou(1601, "Le pas devient %1.", {texte_axe(pas)}));
        a.pas = pas;
        axes.ecrit(axe_pas, ligne, texte_axe(a.pas));
    }
    if (!logarithmique && nombre_graduations_lineaires(a) > graduations_maximum) {
        long double pas = pas_pour_etendue(std::fabs(a.maxi - a.mini));
        if (!(pas > 0)) pas = 100;
        avis.push_back(texte_message_ou(1602, "Avec le pas %1, l'axe %2 aurait plus de %3 graduations ; le pas devient %4.",
                                        {texte_axe(a.pas), lettre, std::to_string(graduations_maximum), texte_axe(pas)}));
        a.pas = pas;
        axes.ecrit(axe_pas, ligne, texte_axe(a.pas));
        // A range far below the start's precision may still give too many: draw none then.
        if (nombre_graduations_lineaires(a) > graduations_maximum) axes.ecrit(axe_pas, ligne, texte_axe(std::fabs(a.maxi - a.mini) + 1));
    }
    return avis;
}

bool zoom_axe(grille_texte& axes, int ligne) {
    const std::string min_lu = coupe_espaces(axes.cellule(axe_min_lu, ligne));
    const std::string max_lu = coupe_espaces(axes.cellule(axe_max_lu, ligne));
    // An empty or identical read extreme leaves the axis unchanged and returns false. With
    // extremes 3.7 and 348, the bounds become 0 and 400, the step 40 and the step start 0.
    if (min_lu.empty() || max_lu.empty() || min_lu == max_lu) return false;
    const long double min_v = lire_nombre(min_lu), max_v = lire_nombre(max_lu);
    // A negative minimum is pushed further down: −35 gives 4 × −10 = −40.
    long double bas = std::fabs(min_v) <= 1e-5L ? 0 : premier_chiffre(min_v, min_lu) * puissance_de_dix(min_v);
    const long double haut =
        std::fabs(max_v) <= 1e-5L ? 0 : (premier_chiffre(max_v, max_lu) + 1) * puissance_de_dix(max_v);
    // When both extremes are near zero, the read minimum is used, and the next line keeps it only
    // if it is negative.
    if (bas == 0 && haut == 0) bas = min_v;
    if (!(bas <= -1e-5L)) bas = 0;
    axes.ecrit(axe_mini, ligne, texte_axe(bas));
    axes.ecrit(axe_maxi, ligne, texte_axe(haut));
    // The bounds are read back from their written texts, so the step matches the printed bounds.
    const long double r = std::fabs(lire_nombre(axes.cellule(axe_maxi, ligne)) - lire_nombre(axes.cellule(axe_mini, ligne)));
    axes.ecrit(axe_pas, ligne, texte_axe(pas_pour_etendue(r)));
    axes.ecrit(axe_debut_pas, ligne, "0");
    return true;
}

void controle_pas(grille_texte& axes, int ligne) {
    const long double r = nombre(axes, axe_maxi, ligne) - nombre(axes, axe_mini, ligne);
    const long double pas = nombre(axes, axe_pas, ligne);
    // A zero step counts as infinitely many intervals. With a range of 100 and a step of 5 there
    // are 20 intervals, so the step becomes 10; fewer than 2 intervals also trigger the
    // replacement.
    const long double n = pas == 0 ? INFINITY : r / pas;
    if (n > 10 || n < 2) axes.ecrit(axe_pas, ligne, texte_axe(pas_pour_etendue(std::fabs(r))));
}

} // namespace ondavia
