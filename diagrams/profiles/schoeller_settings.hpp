// Settings of the Schoeller-Berkaloff window that the data file keeps.
#pragma once

#include "core/text_grid.hpp"

#include <array>
#include <string>

namespace ondavia {

// One slot of the Schoeller or Stiff window: its cell text and its analysis row (0: free).
struct place_diagramme {
    std::string texte;
    int ligne = 0;
    bool operator==(const place_diagramme&) const = default;
};

// Columns of the Schoeller style table (rows 1..25, one per slot).
enum colonne_style_schoeller { sch_couleur = 0, sch_ligne = 1, sch_tirets = 2, sch_epaisseur = 3 };

// Headings, then per slot: its colour, its analysis row, its dash style (the slot number)
// and its line width "3".
grille_texte table_style_schoeller_par_defaut();

struct reglages_schoeller {
    std::string titre = "Lieu";
    grille_texte style = table_style_schoeller_par_defaut();
    std::array<place_diagramme, 25> places{};
    int places_utilisees = 0;
    bool operator==(const reglages_schoeller&) const = default;
};

} // namespace ondavia
