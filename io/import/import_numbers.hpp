// Values of imported tables: a cell's text cleaned into the table's number text, and
// concentrations given in meq/L or mmol/L turned into mg/L.
#pragma once

#include <string>
#include <string_view>

namespace ondavia {

enum class unite_source { mg_l, meq_l, mmol_l };

// The number text of a spreadsheet cell, with the table's decimal separator D: a text that
// does not read as a number ('n.a', '<0,1', 'tr', '???') becomes a single space; thousands
// separators are dropped ('1.234,5' and '1,234.5' give 1234,5 with D = ","); the result is
// aligned on its separator at `largeur` (4; 2 for TAC).
std::string nettoie_nombre(std::string_view texte, int largeur = 4);

// A concentration in `unite` as mg/L for a species of molar mass `masse` and charge
// `charge`: meq/L gives v·M/|z| (v·M for z = 0), mmol/L gives v·M. `texte` is the cleaned
// cell; a blank, a text that is no number or a result of 0 give an empty cell; others are
// written with 4 significant digits and 3 decimals. mg/L leaves the text as it is.
std::string convertit_unite(std::string_view texte, unite_source unite, long double masse, int charge);

// Whether the catalogue column `nom` lies from Ca to SiO2: the concentrations a unit
// conversion applies to.
bool est_concentration(std::string_view nom);

// A cleaned number text multiplied by `facteur` (a conductivity in mS/cm made µS/cm), in the
// shortest exact decimal form, aligned at 4; a blank or a text that is no number stays as
// it is.
std::string multiplie_nombre(std::string_view texte, long double facteur);

} // namespace ondavia
