// The Piper diagram's drawing pass: two triangles and the diamond, their grids and axis
// texts, the analyses as group symbols with TDS circles and labels, the legend, titles and
// the classic water types.
#pragma once

#include "core/analysis_table.hpp"
#include "core/species_table.hpp"
#include "core/text_grid.hpp"
#include "diagrams/piper/piper_geometry.hpp"
#include "diagrams/piper/piper_settings.hpp"
#include "diagrams/piper/ternary_zones.hpp"
#include "draw/canvas.hpp"
#include "draw/drawing_pass.hpp"
#include "groups/group_colours.hpp"

#include <optional>
#include <string>
#include <vector>

namespace ondavia {

enum class sigle_piper { rien, libelle, nom, numero, date };

// The settings of the Piper window that the data file does not keep. Sizes and positions are
// drawing units; the window checks typed numbers before a pass, and the pass holds the
// remaining ones within sane bounds.
struct reglages_fenetre_piper {
    vue_piper vue = vue_piper::globale;
    bool titre = true;
    int taille_titre = 40;
    bool gras = false;
    bool titre_2 = false;
    mode_couleur mode = mode_couleur::couleur;
    bool fond_transparent = false; // the "transparent" colour mode: no white background
    sigle_piper sigle = sigle_piper::nom;
    int taille_etiquette = 25;
    int angle_etiquette = 0; // degrees, counter-clockwise
    bool etiquettes_transparentes = false;
    bool legende = true;
    int taille_legende = 25;
    int legende_x = 50;
    int legende_y = 85;
    int taille_noms_axes = 35;
    int taille_nombres_axes = 18;
    bool masquer_axes = false;
    bool sans_no3 = false;
    bool cercles = false;
    int facteur_tds = 10;
    int epaisseur_cercle = 1; // pixels
    couleur couleur_cercle = rgb(41, 241, 101);
    bool cercle_couleur_groupe = true;
    bool aire_proportionnelle = false;
    bool types_avant = false;
    bool types_apres = false;
    bool triangles_mixtes = false; // "triangles -----___"
    bool texte_couleur_fixe = false;
    couleur couleur_texte = rgb(0, 0, 128);
    int option_cations = 0; // corner arrangements 0..2
    int option_anions = 0;
    std::string police = "Arial";
    // The ternary view: its set-up (zone file), none when no file is open; the reading
    // direction box (the middle grid lines half dotted, half solid, as in the cation
    // triangle), the boxes that frame or circle the zone marks, and the colour of the lines.
    const ternaire* zones = nullptr;
    bool direction_lecture = false;
    bool encadrer_sigles = false;
    bool entourer_sigles = false;
    couleur couleur_droites = rgb(0, 0, 0);
    // While the editing panel is open: the line and the zones row being edited (from 0; −1
    // none), drawn in red.
    int droite_editee = -1;
    int zone_editee = -1;
    // Texts of the water types, messages 898..933 of the catalogue in order (36 lines); a
    // missing line writes nothing.
    std::vector<std::string> types_eau;
};

// What the pass draws from: the analyses and the group tables of the document.
struct donnees_piper {
    const table_analyses& table;
    const table_especes& especes;
    const grille_texte& legendes;
    const table_couleurs_groupes& couleurs;
};

// The texts shown after a pass (the window in a message box, ondavia-cli on standard error).
struct avis_piper {
    std::vector<std::string> messages;
};

// The title with " (modifié)" appended once when either corner arrangement is not the
// default, and removed when both are.
std::string titre_selon_options(std::string titre, int option_cations, int option_anions);

// Draws the Piper diagram on `c` at its size. The point records of `piper` (cation triangle
// C, anion triangle A, diamond L) are rewritten for analyses 1..10500: point in pixels,
// label in drawing units unless the label was moved. An analysis whose cations (or anions)
// are all empty or zero, negative or not finite is drawn in neither that triangle nor the
// diamond; it keeps its records (point at −1, −1) and is counted in a notice. The ternary view
// draws the set-up of `r.zones` (a notice and no figure without one): its grid, lines, corner
// names, zone marks and the analyses placed by its three quantities (records C, or A when
// mirrored); an analysis whose three quantities give nothing to place is left out likewise.
avis_piper traite_canvas(mode_passe mode, canevas& c, const donnees_piper& d, reglages_piper& piper,
                         const reglages_fenetre_piper& r);

} // namespace ondavia
