// Settings of the Piper window that the data file keeps.
#pragma once

#include "core/text_grid.hpp"
#include "draw/point_labels.hpp"
#include "groups/group_tables.hpp"

#include <string>

namespace ondavia {

struct reglages_piper {
    std::string titre = "Ondavia de Piper";
    std::string sous_titre;
    std::string titre_cations = "Cations";
    std::string titre_anions = "Anions";
    grille_texte style = table_style_par_defaut();
    // Moved labels of the anion triangle (A), the diamond (L, letter "B") and the cation
    // triangle (C).
    table_etiquettes etiquettes_a;
    table_etiquettes etiquettes_l;
    table_etiquettes etiquettes_c;
    bool operator==(const reglages_piper&) const = default;
};

} // namespace ondavia
