// The name column of an imported table: which cells are headings rather than sample names,
// and which column holds the names when no heading says so.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace ondavia {

// Whether the name cell `texte` is one of the words NOM, NAME, SAMPLE followed by a number
// ("sample1", "Sample 12", "NOM3", "Sample-4"): the name of a sample, never a heading.
bool nom_numerote(std::string_view texte);

// Whether the name cell `texte` of a row under the header is no analysis: empty,
// "BICARBONATES", "CATIONS", "ANIONS", or a heading of the name column (beginning with NOM or
// SAMPLE, or holding NAME: "Sample", "Nom de l'échantillon"), unless it is a numbered name.
bool ligne_sans_analyse(std::string_view texte);

// Whether a cell names a unit of concentration ('mg/L', 'meq/l', 'ppm'): the row that holds
// it under the Mg heading of a table without a name heading is a row of units, no analysis.
bool cellule_d_unite(std::string_view texte);

// How much the cells of a column (those under the header) look like sample names, for a
// table without a name heading. Each cell scores the character codes of its letters, of "-"
// and of "/" (digits and decimal marks score nothing), once upper-cased; the sum is weighted
// by the square of the share of different texts among the non-empty cells, so that a column
// repeating a few words ("dry", "wet") scores far below one whose texts nearly all differ.
double score_noms(const std::vector<std::string>& cellules);

// Whether a heading names an identifier of the sampling point ("Well", "ID", "Site", "Station",
// "Code", "Borehole", "Puits", "Forage", "Source", "Point"...), by its first word: such a
// column holds the sample names even when a column of words scores higher on a few rows.
bool entete_d_identifiant(std::string_view entete);

// The index (0-based) of the best name column: the leftmost column marked in `identifiants`
// (headings that name an identifier) whose score is not 0 (not bare numbers), else the
// highest of `scores`, the leftmost on ties;
// columns marked in `exclues` (read into another column of the table) never win. 0 when all
// are.
std::size_t meilleure_colonne_noms(const std::vector<double>& scores, const std::vector<bool>& exclues,
                                   const std::vector<bool>& identifiants = {});

} // namespace ondavia
