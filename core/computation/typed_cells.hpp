// What a typed cell becomes (arithmetic, the "m" mmol/L shortcut) and the copy of
// conductivities between columns.
#pragma once

#include "core/analysis_table.hpp"
#include "core/species_table.hpp"

#include <functional>
#include <optional>
#include <string>
#include <string_view>

namespace ondavia {

// The arithmetic of a typed cell: the first "*" (else "/", "+", "-") that has two operands is
// replaced by its value, again and again; "." and "," are decimal separators, a "-" in the
// first place is the sign of the first number. '2*3+1' gives 7, '10/4' 2.5. Nothing when the
// text does not reduce to a number (an empty operand, a division by 0, letters).
std::optional<long double> evalue_arithmetique(std::string_view texte);

// x as the general number format writes it: up to 15 significant digits, no trailing zeros,
// an upper-case exponent beyond 1E15 or below 1E-5, the table's decimal separator. A value
// that is not a finite number gives an empty text.
std::string formate_general(long double x);

struct saisie_evaluee {
    std::string texte;   // the cell's new text
    std::string message; // "Nombre non valide" or "Nombre <...> non valide"; empty when valid
};

// Enter pressed in column `colonne` (position 8 or more) with `texte` typed: a text holding
// "m" or "M" loses its last character and is read as mmol/L, written as mg/L (x molar mass of
// the column's species); a text that passes est_nombre is evaluated as arithmetic; anything
// else stays as typed. An invalid number keeps the typed text and gives a message.
saisie_evaluee evalue_saisie(std::string_view texte, int colonne, const table_analyses& table,
                             const table_especes& especes);

// The three copies of the "Copie" command on conductivities.
enum class copie_conductivite { ccalc_vers_c25lab, ccalc_vers_c25, c25lab_vers_c25 };

// Copies the source column's value (trimmed) into the target column for every analysis:
// only where the target is empty (`seulement_si_vide`), or always. An empty source is never
// copied, so a measured value is not erased. Returns the number of cells written; 0 when a
// column is missing.
int copie_conductivites(table_analyses& table, copie_conductivite copie, bool seulement_si_vide);

// The confirmation asked before the copy: message 1036, the choice and the mode as the
// window shows them ("cCALC => c25Lab", "que si vide"), then "  ?". `message` gives the
// catalogue's text n.
std::string question_copie_conductivites(const std::function<std::string(int)>& message,
                                         std::string_view choix, std::string_view mode);
// The report after the copy: the number of cells copied, message 1037, N, message 647.
std::string bilan_copie_conductivites(const std::function<std::string(int)>& message, int copiees,
                                      int analyses);

} // namespace ondavia
