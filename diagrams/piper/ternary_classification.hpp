// Classifying the analyses into the zones of a ternary set-up: the corner quantities of an
// analysis, its point, and the group written into its Groupe cell.
#pragma once

#include "core/analysis_table.hpp"
#include "core/result.hpp"
#include "core/species_table.hpp"
#include "diagrams/piper/ternary_geometry.hpp"
#include "diagrams/piper/ternary_zones.hpp"

#include <map>
#include <optional>
#include <string>

namespace ondavia {

// The group given to a point whose signature matches no zones row.
inline constexpr int groupe_hors_zones = 30;

// The drawing width at which the command line places the points (one pixel per unit), so
// that a classification never depends on a window's size.
inline constexpr int largeur_classement = 1000;

// Factor × value of the column in the unit ÷ divisor (no division when the divisor is 0),
// for analysis `ligne`. Values read as the concentration accessors read them.
long double valeur_grandeur(const table_analyses& table, const table_especes& especes,
                            const grandeur_ternaire& g, int ligne);

// The point of analysis `ligne` in unmirrored drawing units, placed at drawing width
// `largeur`; none when its three quantities add up to zero or less (nothing to place).
std::optional<point_entier> point_analyse(const table_analyses& table, const table_especes& especes,
                                          const ternaire& t, int ligne,
                                          int largeur = largeur_classement);

// The group of a signature: that of the first zones row holding it, else 30.
int groupe_de_signature(const ternaire& t, const std::string& signature);

struct bilan_classement {
    int classees = 0;    // analyses given the group of a zone
    int hors_zones = 0;  // analyses whose signature matched no row: group 30
    int sans_point = 0;  // analyses with no quantity to place: Groupe left as it was
    int incompletes = 0; // classified analyses with an empty cell among the three (read 0)
    int modifiees = 0;   // Groupe cells whose text changed
    std::map<int, int> par_groupe; // analyses per group written
};

// Writes into the Groupe cell of every analysis 1..N the group of the zone where its point
// falls (30 when no zones row matches). An analysis whose three quantities add up to zero
// or less is left as it was: it has no point, so no zone. Fails, changing nothing, when
// verifie_classement refuses the set-up (the message names the file and line) or the
// table has no Groupe column.
resultat<bilan_classement> classe_analyses(table_analyses& table, const table_especes& especes,
                                           const ternaire& t, int largeur = largeur_classement);

} // namespace ondavia
