// Summary tables of chosen columns (minimum and maximum, or mean and standard deviation)
// over all analyses or per legended group, and the group-by-group extraction of one column:
// the texts of extrait.txt and extrait2.txt.
#pragma once

#include "core/analysis_table.hpp"
#include "core/result.hpp"
#include "core/text_grid.hpp"

#include <string>
#include <vector>

namespace ondavia {

inline constexpr const char* fichier_extrait = "extrait.txt";
inline constexpr const char* fichier_extrait2 = "extrait2.txt";

enum class sorte_statistique { mini_maxi, moyenne_ecart_type };

// The extraction panel's settings (defaults as the panel opens).
struct reglages_extraction {
    sorte_statistique sorte = sorte_statistique::moyenne_ecart_type;
    bool par_groupe = true; // "Par Groupe séparé LÉGENDÉS", else all analyses together
    bool precision = true;  // "précision ->"
    int chiffres = 5;       // significant digits p
    int decimales = 2;      // "décimales" d
    int caractere = 1;      // "Extraire le caractère": value 1..7 of a "|" cell
};

// Count, extremes, mean and population standard deviation of the numbers of one column over
// some analyses. A cell counts when its first "|" field holds a number ("<0,5" is 0.5; "n.a."
// and "traces" are missing). The extremes start from the first value; the deviation sums
// squared differences from the mean.
struct resume_colonne {
    int n = 0;
    long double minimum = 0;
    long double maximum = 0;
    long double moyenne = 0;
    long double ecart_type = 0;
};
resume_colonne resume_valeurs(const std::vector<double>& valeurs);
// The same for several sets at once: value k belongs to set rangs[k] (0..nb_rangs - 1).
std::vector<resume_colonne> resumes_par_rang(const std::vector<double>& valeurs,
                                             const std::vector<int>& rangs, int nb_rangs);

// A value as the panel writes it: with precision, the table number format with p significant
// digits and d decimals, padded before up to p characters; in full, the general number text.
std::string texte_valeur_extraite(long double v, const reglages_extraction& r, bool avec_precision);

// The lines of extrait.txt for the ticked columns (table positions, in table order).
// `legendes` is the group legend table; `libelle` the file label of the main window.
std::vector<std::string> lignes_statistiques(const table_analyses& table,
                                             const grille_texte& legendes,
                                             const std::vector<int>& colonnes,
                                             const reglages_extraction& r,
                                             const std::string& libelle);

// The lines of extrait2.txt: one column per legended group (its number, its legend, then value
// `r.caractere` of the cell of `colonne` for each of its analyses in table order), side by
// side. Fails with the message to show when no group has a legend.
resultat<std::vector<std::string>> lignes_extraction(const table_analyses& table,
                                                     const grille_texte& legendes, int colonne,
                                                     const reglages_extraction& r);

// The message shown after writing either file: the result is on the clipboard and in `chemin`.
std::string message_resultat_extrait(const std::string& chemin);

} // namespace ondavia
