// Writing the classes of a clustering into the Groupe column, with legends gr1, gr2, ...
#pragma once

#include "core/analysis_table.hpp"
#include "core/questions.hpp"
#include "core/result.hpp"
#include "core/text_grid.hpp"
#include "stats/clustering.hpp"

namespace ondavia {

// What the assignment did.
enum class issue_affectation { affectee, refusee };

// "affectation du tableau": after the question " Affecter ces ng groupes aux N échantillons ?"
// (and, beyond 30 classes, a second question: only 30 groups have a legend and a style),
// analysis i gets Groupe = its class + 1, groups 1..ng get the legends gr1, gr2, ... and the
// legends of the groups after ng are emptied. Fails, writing nothing, when the table is not
// the one the clustering was computed from (edited, sorted, rows inserted or deleted since),
// or when it has no Groupe column and cannot take one. A No to a question writes nothing.
resultat<issue_affectation> affecte_classes(table_analyses& table, grille_texte& legendes,
                                            const resultat_chd& r, boite_questions& questions);

} // namespace ondavia
