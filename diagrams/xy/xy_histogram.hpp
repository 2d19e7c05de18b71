// The frequency histogram of the X quantity: classes of equal width from 0, counted over the
// chosen groups, cumulative or not.
#pragma once

#include "core/analysis_table.hpp"
#include "diagrams/xy/xy_regression.hpp"
#include "diagrams/xy/xy_values.hpp"

#include <string>
#include <vector>

namespace ondavia {

inline constexpr int classes_maximum = 255;

// The number of classes as the panel keeps it: 1..255.
int nombre_classes_permis(int n);

struct classe_frequence {
    int effectif = 0;
    long double centre = 0;    // X value
    long double frequence = 0; // percent
    bool operator==(const classe_frequence&) const = default;
};

struct histogramme_xy {
    std::vector<classe_frequence> classes; // as many as the number of classes
    int total = 0;   // every analysis counted, in a class or not
    int dessous = 0; // values below the first class (negative)
    int dessus = 0;  // values beyond the last class
    long double largeur = 1;
    bool operator==(const histogramme_xy&) const = default;
};

// Classes of width `largeur` (1 when it is not above 0): centre of class M (1-based)
// w × M − w ÷ 2; a value v falls in class ⌊v ÷ w⌋ (0-based, toward zero); values outside the
// classes are counted apart. Cumulative: each class adds the previous class's count.
// Frequencies: count × 100 ÷ total.
histogramme_xy histogramme(const table_analyses& table, const lecteur_axe_xy& x, int nombre_classes,
                           long double largeur, bool cumulee, const choix_groupes_xy& choix);

// The result line: the number of classes + " classes [" + step text + "]  n=" + total, and the
// values outside the classes when there are any.
std::string ligne_resultat(const histogramme_xy& h, const std::string& texte_pas);

} // namespace ondavia
