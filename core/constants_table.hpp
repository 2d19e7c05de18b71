// The equilibrium constant table: one row per equilibrium, log K at any temperature.
#pragma once

#include "core/text_grid.hpp"

#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace ondavia {

// Columns of the equilibrium constant table.
enum colonne_constante : int {
    col_numero = 0,    // "n°"
    col_mineral,       // "minéral_ions"
    col_equilibre,     // "équilibre"
    col_cste,          // "cste": the code by which the computations ask for the constant
    col_log_k_t,       // "Log(K(T))"
    col_log_k_25,      // "Log(K(25))"
    col_k_t,           // "K(T)"
    col_dh,            // "dH[kcal/Mol]"
    col_a,             // A..E of log K = A + B.T + C/T + D.log10(T) + E/T², T in kelvin
    col_b,
    col_c,
    col_d,
    col_e,
    nb_colonnes_constantes
};

inline constexpr std::string_view entete_constantes[nb_colonnes_constantes] = {
    "n°", "minéral_ions", "équilibre", "cste", "Log(K(T))", "Log(K(25))", "K(T)",
    "dH[kcal/Mol]", "A", "B", "C", "D", "E"};

// The text of a missing code's log K(25).
inline constexpr std::string_view log_k_25_non_trouvee = "non trouvée ";

// Reference temperature of log K(25), in kelvin.
inline constexpr long double t_reference_kelvin = 298.15L;

// The grid (row 0 the header, always 13 columns) with, for each row, its numbers read once
// and an index from code to row, both kept up to date by every change made through this
// class: the computation pass asks for log K by code for every analysis.
class table_constantes {
public:
    // Header and the three carbonate rows (K0, K1, K2), their "Log(K(25))" filled with log K
    // at 298.15 K formatted "0.##" and their "Log(K(T))" and "K(T)" holding "x".
    table_constantes();
    // A whole table as given (row 0 the header); rows are padded or cut to 13 cells.
    explicit table_constantes(grille_texte grille);

    const grille_texte& grille() const { return grille_; }
    // Rows of the grid, header included.
    int nb_lignes() const { return grille_.nb_lignes(); }

    // Writes one cell (an address outside the grid is ignored).
    void ecrit(int colonne, int ligne, std::string texte);
    // Appends a row after the last one (cells padded or cut to 13).
    void ajoute_ligne(std::vector<std::string> cellules);
    // Replaces the whole table (row 0 the header).
    void remplace_grille(grille_texte grille);

    // log K of row `ligne` at `t_kelvin`, by the first rule that applies:
    //  1. A empty and dH not empty: van 't Hoff from log K(25), dH in kcal/mol;
    //  2. dH empty and log K(25) not empty: log K(25) at every temperature;
    //  3. otherwise A + B.T + C/T + D.log10(T) + E/T² when A is not 0, else 0.
    // "Empty" is empty after trimming; cells read with lire_nombre ("x" reads 0). A
    // temperature that is not positive is taken as 298.15 K. 0 for a row outside 1..N, and
    // for numbers that give no value at all (NaN).
    long double log_k(int ligne, long double t_kelvin) const;

    // First row after the header whose "cste" equals `code`, ASCII letters compared without
    // regard to case; 0 when none (an empty code finds nothing). Allocates nothing.
    int ligne_code(std::string_view code) const;
    // log_k of the row of `code` at `t_kelvin`; 0 when the code is absent.
    long double log_k_code(std::string_view code, long double t_kelvin) const {
        return log_k(ligne_code(code), t_kelvin);
    }
    // The "Log(K(25))" cell of the row of `code`, or "non trouvée " when absent.
    std::string log_k_25_code(std::string_view code) const;

    // Fills "Log(K(T))" (formatted "0.####") and "K(T)" = 10^log K (formatted
    // "0.##########") of every row for T = t_celsius + 273.15 K (298.15 K when T is not
    // positive). A log K beyond ±4000 is written as ±4000; the rows where that happened are
    // returned, in order, for the caller's notice.
    std::vector<int> calcule_tous_KT(long double t_celsius);

private:
    struct nombres_ligne {
        bool a_vide = true, dh_vide = true, log_k_25_vide = true;
        long double log_k_25 = 0, dh = 0, a = 0, b = 0, c = 0, d = 0, e = 0;
    };

    void normalise_largeur();
    void relit_ligne(int ligne);
    void relit_tout();
    void reconstruit_index();

    grille_texte grille_;
    std::vector<nombres_ligne> nombres_; // one per grid row; row 0 unused
    // Upper-cased codes with their first row, sorted by code.
    std::vector<std::pair<std::string, int>> index_;
};

// The analytical expression A + B.T + C/T + D.log10(T), plus E/T² when E is not 0, at T
// kelvin (T > 0); 0 when A is 0.
long double log_k_analytique(long double a, long double b, long double c, long double d,
                             long double e, long double t_kelvin);

// The equilibria used when no constants file is found: calcite, aragonite, dolomite, gypsum
// and anhydrite (rows 4 to 8 after the three carbonate rows).
std::vector<std::vector<std::string>> lignes_constantes_par_defaut();

// The table used without any file: the three carbonate rows and the five default rows.
table_constantes table_constantes_par_defaut();

} // namespace ondavia
