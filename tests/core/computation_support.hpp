// Building analysis tables for the computation tests and reading their computed cells.
#pragma once

#include "core/analysis_table.hpp"
#include "core/cell_numbers.hpp"
#include "core/cell_text.hpp"
#include "core/computation/computation_pass.hpp"
#include "core/constants_table.hpp"
#include "core/species_table.hpp"

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

namespace ondavia::test {

using analyse = std::vector<std::pair<std::string, std::string>>;

// Decimal point "." for the duration of a test.
struct separateur_point {
    char avant = separateur_decimal();
    separateur_point() { definit_separateur_decimal('.'); }
    ~separateur_point() { definit_separateur_decimal(avant); }
};

// The catalogue table with one row per analysis, cells given by column name.
inline table_analyses table_de(const std::vector<analyse>& analyses) {
    table_analyses t;
    for (const auto& a : analyses) {
        const int r = t.ajoute_analyse();
        for (const auto& [nom, valeur] : a) {
            const int c = t.cherche_colonne(nom);
            EXPECT_GE(c, 0) << nom;
            if (c >= 0) t.ecrit(c, r, valeur);
        }
    }
    return t;
}

// A pass with the default species and constants tables.
struct banc_calcul {
    table_especes especes;
    table_constantes constantes = table_constantes_par_defaut();
    table_analyses table;
    options_calcul options;

    explicit banc_calcul(const std::vector<analyse>& analyses) : table(table_de(analyses)) {}
    bilan_calcul calcule(suivi_calcul* suivi = nullptr, generateur_normal* alea = nullptr) {
        return calcule_tout(table, especes, constantes, options, suivi, alea);
    }
    const std::string& cellule(std::string_view nom, int ligne = 1) const {
        return table.cellule(table.cherche_colonne(nom), ligne);
    }
    // Bar field k (1-based) of a cell, trimmed.
    std::string champ_de(std::string_view nom, int k, int ligne = 1) const {
        return champ(cellule(nom, ligne), k);
    }
    long double nombre(std::string_view nom, int k = 1, int ligne = 1) const {
        return lire_nombre(champ_de(nom, k, ligne));
    }
};

// A bench over the given analyses (a function, so that a braced list of analyses is never
// taken for a bench to copy).
inline banc_calcul banc(const std::vector<analyse>& analyses) {
    return banc_calcul(analyses);
}

} // namespace ondavia::test
