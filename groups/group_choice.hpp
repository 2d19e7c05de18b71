// The group choice window's logic: the analyses it works on (one analysis clicked in a
// diagram, or a painted selection), the group it proposes, and what its buttons do to the
// analysis table.
#pragma once

#include "core/analysis_table.hpp"
#include "core/text_grid.hpp"

#include <string>
#include <vector>

namespace ondavia {

// The diagram window that opened the group choice window.
enum class diagramme_appelant { piper, xy, riverside };

// "Piper", "XY" or "Riverside" (also "Riverside/Wilcox", "Wilcox"), case ignored; any other
// name is taken as the XY window, whose style table the others share.
diagramme_appelant diagramme_depuis_nom(std::string_view nom_forme);

// The analyses the window works on.
struct choix_groupe {
    diagramme_appelant diagramme = diagramme_appelant::piper;
    bool par_lot = false;     // a painted selection rather than one clicked analysis
    std::vector<int> lignes;  // one row in single mode; the selection in batch mode
    // Piper label letters the label buttons add or remove: the clicked part (C cation
    // triangle, A anion triangle, L diamond) in single mode; in batch mode the parts the
    // selection was painted on, "CAL" when the caller gives none.
    std::string lettres;
};

// One analysis clicked in a diagram; `lettre_figure` is its part of the Piper diagram.
choix_groupe choix_pour_analyse(int ligne, char lettre_figure, std::string_view nom_forme);
// A painted selection (rows in any order; duplicates and rows outside 1..N are dropped by
// the operations).
choix_groupe choix_pour_selection(std::vector<int> lignes, std::string_view nom_forme,
                                  std::string_view lettres = {});

// Row of the style table selected when the window opens: the group of the (first) analysis,
// row 1 when its Groupe cell names no group of the table.
int groupe_propose(const table_analyses& table, const choix_groupe& choix, const grille_texte& style);

// What a button did. `erreur` non-empty: nothing changed and the text says why.
struct bilan_choix {
    int modifiees = 0; // analyses whose cell changed
    int laissees = 0;  // batch: analyses of hidden or unknown groups left alone
    std::string message;
    std::string erreur;
    bool reussi() const { return erreur.empty(); }
};

// "Ok": single mode, the analysis gets the group number of `groupe` (a row of the style
// table); batch mode, every analysis of the selection whose group is shown (found in the
// style table with Affiche set) gets it, the others are left alone.
bilan_choix applique_groupe(table_analyses& table, const choix_groupe& choix,
                            const grille_texte& style, int groupe);

// "afficher" / "Effacer" of the label panel for the analysis or the selection: Piper, the
// choice's letters added to / removed from the Piper cell, rewritten in the order C, A, L;
// XY, the XY cell set to "oui" / emptied (nothing without an XY column); Riverside/Wilcox,
// nothing.
bilan_choix affiche_sigles(table_analyses& table, const choix_groupe& choix, bool afficher);

// "TOUS les afficher" / "TOUS les effacer": every Piper cell "CAL" / empty (Piper window),
// every XY cell "oui" / empty (other windows; nothing for Riverside/Wilcox).
bilan_choix tous_les_sigles(table_analyses& table, diagramme_appelant diagramme, bool afficher);

// A Piper cell holding the letters it has among C, A, L, in that order, upper case, with
// `ajout` added and `retrait` removed.
std::string lettres_piper(std::string_view cellule, std::string_view ajout, std::string_view retrait);

} // namespace ondavia
