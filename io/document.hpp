// Everything a data file holds: the analysis table, the group tables and the settings of
// the Piper, Schoeller-Berkaloff, Stiff and XY windows.
#pragma once

#include "core/analysis_table.hpp"
#include "core/text_grid.hpp"
#include "diagrams/piper/piper_settings.hpp"
#include "diagrams/profiles/schoeller_settings.hpp"
#include "diagrams/profiles/stiff_settings.hpp"
#include "diagrams/xy/xy_settings.hpp"
#include "groups/group_colours.hpp"
#include "groups/group_tables.hpp"

namespace ondavia {

struct document_ondavia {
    table_analyses table;
    grille_texte legendes = table_legendes_par_defaut();
    table_couleurs_groupes couleurs = couleurs_groupes_par_defaut();
    reglages_piper piper;
    reglages_schoeller schoeller;
    reglages_stiff stiff;
    reglages_xy xy;
    bool operator==(const document_ondavia&) const = default;
};

} // namespace ondavia
