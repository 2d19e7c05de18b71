// The equilibrium constant table: one row per equilibrium, log K at any temperature.
#include "core/constants_table.hpp"

#include "core/cell_numbers.hpp"
#include "core/cell_text.hpp"
#include "core/number_patterns.hpp"

#include <algorithm>
#include <cmath>

namespace ondavia {

namespace {

constexpr long double constante_gaz = 8.314L;     // J/mol/K
constexpr long double joules_par_calorie = 4.18L; // of the van 't Hoff rule
constexpr long double log_k_limite = 4000.0L;

char majuscule_ascii(char c) { return (c >= 'a' && c <= 'z') ? static_cast<char>(c - 'a' + 'A') : c; }

std::string majuscules_ascii(std::string_view texte) {
    std::string s(texte);
    for (char& c : s) c = majuscule_ascii(c);
    return s;
}

// Orders an upper-cased key against a code compared without regard to ASCII case.
int compare_sans_casse(std::string_view cle, std::string_view code) {
    const std::size_t n = std::min(cle.size(), code.size());
    for (std::size_t i = 0; i < n; ++i) {
        const auto a = static_cast<unsigned char>(cle[i]);
        const auto b = static_cast<unsigned char>(majuscule_ascii(code[i]));
        if (a != b) return a < b ? -1 : 1;
    }
    if (cle.size() == code.size()) return 0;
    return cle.size() < code.size() ? -1 : 1;
}

std::vector<std::string> entete() {
    std::vector<std::string> l;
    for (const auto c : entete_constantes) l.emplace_back(c);
    return l;
}

} // namespace

table_constantes::table_constantes() {
    std::vector<std::vector<std::string>> lignes = {
        entete(),
        {"1", "Carbone", "H2O + CO2 <=> H2CO3", "K0", "x", "x", "x", "-4.776", "108.3865",
         "0.01985076", "-6919.53", "-40.45154", "669365.0"},
        {"2", "Carbone", "H2CO3 + H2O <=> H3O+  +  HCO3-", "K1", "x", "x", "x", "2.247",
         "-356.3094", "-0.06091960", "21834.37", "126.8339", "-1684915.0"},
        {"3", "Carbone", "HCO3- + H2O <=> H3O+  +  CO3--", "K2", "x", "x", "x", "3.561",
         "-107.8871", "-0.03252849", "5151.79", "38.92561", "-563713.9"},
    };
    grille_ = grille_texte::depuis_lignes(std::move(lignes));
    relit_tout();
    for (int r = 1; r <= 3; ++r) ecrit(col_log_k_25, r, formate_motif(log_k(r, t_reference_kelvin), 2));
}

table_constantes::table_constantes(grille_texte grille) : grille_(std::move(grille)) {
    normalise_largeur();
    relit_tout();
}

void table_constantes::normalise_largeur() {
    if (grille_.nb_colonnes() != nb_colonnes_constantes)
        grille_.redimensionne(nb_colonnes_constantes, grille_.nb_lignes());
}

void table_constantes::ecrit(int colonne, int ligne, std::string texte) {
    if (colonne < 0 || colonne >= grille_.nb_colonnes() || ligne < 0 || ligne >= grille_.nb_lignes())
        return;
    grille_.ecrit(colonne, ligne, std::move(texte));
    relit_ligne(ligne);
    if (colonne == col_cste) reconstruit_index();
}

void table_constantes::ajoute_ligne(std::vector<std::string> cellules) {
    cellules.resize(nb_colonnes_constantes);
    const int r = grille_.nb_lignes();
    grille_.insere_ligne(r);
    grille_.remplace_ligne(r, std::move(cellules));
    nombres_.emplace_back();
    relit_ligne(r);
    // A new code only enters the index when no earlier row has it.
    const std::string cle = majuscules_ascii(grille_.cellule(col_cste, r));
    if (!cle.empty() && ligne_code(cle) == 0) {
        const auto it = std::lower_bound(index_.begin(), index_.end(), cle,
                                         [](const auto& e, const std::string& c) { return e.first < c; });
        index_.insert(it, {cle, r});
    }
}

void table_constantes::remplace_grille(grille_texte grille) {
    grille_ = std::move(grille);
    normalise_largeur();
    relit_tout();
}

void table_constantes::relit_ligne(int ligne) {
    if (ligne < 1 || ligne >= grille_.nb_lignes()) return;
    auto& n = nombres_[static_cast<std::size_t>(ligne)];
    const auto cellule = [&](int c) -> const std::string& { return grille_.cellule(c, ligne); };
    n.a_vide = est_vide(cellule(col_a));
    n.dh_vide = est_vide(cellule(col_dh));
    n.log_k_25_vide = est_vide(cellule(col_log_k_25));
    n.log_k_25 = lire_nombre(cellule(col_log_k_25));
    n.dh = lire_nombre(cellule(col_dh));
    n.a = lire_nombre(cellule(col_a));
    n.b = lire_nombre(cellule(col_b));
    n.c = lire_nombre(cellule(col_c));
    n.d = lire_nombre(cellule(col_d));
    n.e = lire_nombre(cellule(col_e));
}

void table_constantes::relit_tout() {
    nombres_.assign(static_cast<std::size_t>(std::max(grille_.nb_lignes(), 0)), nombres_ligne{});
    for (int r = 1; r < grille_.nb_lignes(); ++r) relit_ligne(r);
    reconstruit_index();
}

void table_constantes::reconstruit_index() {
    index_.clear();
    for (int r = 1; r < grille_.nb_lignes(); ++r) {
        const std::string& code = grille_.cellule(col_cste, r);
        if (!code.empty()) index_.emplace_back(majuscules_ascii(code), r);
    }
    // By code, then by row: the first row of a code is kept.
    std::sort(index_.begin(), index_.end());
    index_.erase(std::unique(index_.begin(), index_.end(),
                             [](const auto& a, const auto& b) { return a.first == b.first; }),
                 index_.end());
}

long double table_constantes::log_k(int ligne, long double t_kelvin) const {
    if (ligne < 1 || ligne >= grille_.nb_lignes()) return 0;
    const long double t = (t_kelvin > 0 && std::isfinite(t_kelvin)) ? t_kelvin : t_reference_kelvin;
    const auto& n = nombres_[static_cast<std::size_t>(ligne)];
    long double lk = 0;
    if (n.a_vide && !n.dh_vide) {
        lk = n.log_k_25 - (1 / t - 1 / t_reference_kelvin) * n.dh * 1000 * joules_par_calorie /
                              (constante_gaz * std::log(10.0L));
    } else if (n.dh_vide && !n.log_k_25_vide) {
        lk = n.log_k_25;
    } else {
        lk = log_k_analytique(n.a, n.b, n.c, n.d, n.e, t);
    }
    return std::isnan(lk) ? 0 : lk;
}

int table_constantes::ligne_code(std::string_view code) const {
    if (code.empty()) return 0;
    const auto it = std::lower_bound(index_.begin(), index_.end(), code, [](const auto& e, std::string_view c) {
        return compare_sans_casse(e.first, c) < 0;
    });
    if (it == index_.end() || compare_sans_casse(it->first, code) != 0) return 0;
    return it->second;
}

std::string table_constantes::log_k_25_code(std::string_view code) const {
    const int r = ligne_code(code);
    if (r == 0) return std::string(log_k_25_non_trouvee);
    return grille_.cellule(col_log_k_25, r);
}

std::vector<int> table_constantes::calcule_tous_KT(long double t_celsius) {
    long double t = t_celsius + 273.15L;
    if (!(t > 0) || !std::isfinite(t)) t = t_reference_kelvin;
    std::vector<int> au_dela;
    for (int r = 1; r < grille_.nb_lignes(); ++r) {
        long double lk = log_k(r, t);
        if (std::fabs(lk) > log_k_limite) {
            au_dela.push_back(r);
            lk = lk < 0 ? -log_k_limite : log_k_limite;
        }
        // These two cells feed no computation: no need to read the row again.
        grille_.ecrit(col_log_k_t, r, formate_motif(lk, 4));
        grille_.ecrit(col_k_t, r, formate_motif(std::pow(10.0L, lk), 10));
    }
    return au_dela;
}

long double log_k_analytique(long double a, long double b, long double c, long double d,
                             long double e, long double t_kelvin) {
    if (a == 0) return 0;
    long double lk = a + b * t_kelvin + c / t_kelvin + d * std::log10(t_kelvin);
    if (e != 0) lk += e / (t_kelvin * t_kelvin);
    return lk;
}

std::vector<std::vector<std::string>> lignes_constantes_par_defaut() {
    return {
        {"4", "calcite", "CaCO3(c) <=> Ca++   +   CO3--", "Kc", "", "-8.48", "", "-2.297",
         "-171.9065", "-0.077993", "2839.319", "71.595", "0.0"},
        {"5", "aragonite", "CaCO3(c) <=> Ca++   +   CO3--", "Kr", "", "-8.336", "", "-2.589",
         "-171.9773", "-0.077993", "2903.293", "71.595", "0.0"},
        {"6", "dolomite", "CaMg(CO3)2 <=> Ca++ + Mg++  + 2 CO3--", "Kd", "", "-16.54", "",
         "-11.09", "", "", "", "", ""},
        {"7", "gypse", "CaSO4.H2O(g) <=> Ca++  +  SO4--", "Kg", "", "-4.58", "", "-0.109",
         "68.2401", "0.0", "-3221.51", "-25.0627", "0.0"},
        {"8", "anhydrite", "CaSO4(an) <=> Ca++  +  SO4--", "Ka", "", "-4.36", "", "-1.71",
         "197.52", "0.0", "-8669.8", "-69.835", "0.0"},
    };
}

table_constantes table_constantes_par_defaut() {
    table_constantes t;
    for (auto& l : lignes_constantes_par_defaut()) t.ajoute_ligne(std::move(l));
    return t;
}

} // namespace ondavia
