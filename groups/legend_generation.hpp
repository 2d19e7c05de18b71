// Legends generated from the analyses: one legend per analysis name, or one per name
// (or name beginning) shared by enough samples.
#pragma once

#include "core/analysis_table.hpp"
#include "core/text_grid.hpp"

#include <optional>
#include <string>
#include <vector>

namespace ondavia {

// The column whose text serves as the key of an analysis.
enum class colonne_cle { noms, libelles };
// "Nom" or "Libellé".
const char* nom_colonne_cle(colonne_cle cle);

// What a legend operation did. `erreur` non-empty: nothing was changed.
struct bilan_legendes {
    int legendes_ecrites = 0;
    int analyses_modifiees = 0;
    std::string message; // report for the user (empty when there is nothing to say)
    std::string erreur;
    bool reussi() const { return erreur.empty(); }
};

// "Nom/Libellé => Légende": for r = 1..30, when analysis r exists, the legend of group r
// becomes its trimmed key and analysis r gets group r. Legends of groups beyond the last
// analysis are kept.
bilan_legendes noms_vers_legendes(table_analyses& table, grille_texte& legendes, colonne_cle cle);

// Parameters of "Echantillons => Légende".
struct reglage_echantillons {
    colonne_cle cle = colonne_cle::noms;
    int minimum = 2;       // a key must be found at least this many times
    int caracteres = 0;    // keys cut to their first characters; 0: the whole text
    int groupe_courant = 1; // legends are written from this group down to 30
};

// The key of an analysis for "Echantillons => Légende": the trimmed text, cut to its first
// `caracteres` characters when that is above 0.
std::string cle_echantillon(std::string_view texte, int caracteres);

// "Echantillons => Légende": the distinct keys of the analyses, in order of first
// appearance, that are found at least `minimum` times become the legends of the groups
// from the current group on; the legends from the current group to 30 are emptied first,
// those above it are kept. All keys are counted; when more keys qualify than groups remain,
// the first ones are written and the message says how many were found. No analysis is
// assigned (the grouping panel does that).
bilan_legendes echantillons_vers_legendes(const table_analyses& table, grille_texte& legendes,
                                          const reglage_echantillons& reglage);

// A text field read as the digits it holds (0 when none), as the number fields of these
// dialogs are read.
int entier_des_chiffres(std::string_view texte);

} // namespace ondavia
