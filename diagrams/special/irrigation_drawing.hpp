// The drawing pass of the irrigation diagrams (Riverside, Wilcox log, Wilcox): titles, axes,
// class lines and names, the Wilcox quality words, the analyses with their group symbols and
// labels, and the legend.
#pragma once

#include "core/analysis_table.hpp"
#include "core/species_table.hpp"
#include "diagrams/special/irrigation.hpp"
#include "diagrams/xy/xy_points.hpp"
#include "draw/drawing_pass.hpp"
#include "groups/group_colours.hpp"

#include <string>
#include <vector>

namespace ondavia {

struct mot_qualite {
    std::string qualificatif;
    long double x = 0; // µS/cm
    long double y = 0; // Na%
};
// The five words of the Wilcox quality table, as the window starts.
std::vector<mot_qualite> qualites_wilcox_par_defaut();

enum class etiquette_irrigation { rien, libelle, nom, numero };

struct reglages_irrigation {
    diagramme_irrigation diagramme = diagramme_irrigation::wilcox;
    indice_sodium indice = indice_sodium::na_pourcent;
    bool conductivite_calculee = false;
    std::string titre_x = "Conductivité en µS/cm";
    std::string titre_y_sar = "Pouvoir alcalinisant [SAR]";
    std::string titre_y_na = "% Na";
    std::string titre_y_esp = "% d'échange en sodium (ESP)";
    bool afficher_qualites = true;
    std::vector<mot_qualite> qualites = qualites_wilcox_par_defaut();
    bool titre = true;
    std::string texte_titre = "Lieu";
    bool titre_2 = true;
    int hauteur_titre = 42;
    bool gras = false;
    couleur couleur_titre = rgb(0, 0, 128);
    couleur couleur_lignes = rgb(0, 128, 128);
    int trait = 2; // pixels
    bool quadrillage = true;
    bool legende = true;
    int legende_x = 830, legende_y = 90;
    int taille = 25; // legend rows and labels
    etiquette_irrigation etiquette = etiquette_irrigation::numero;
    int angle = 0; // degrees
    mode_couleur mode = mode_couleur::couleur;
    std::string police = "Arial";
};

// The settings as the window starts, their texts (first title, axis titles, quality words) in
// the language in force.
reglages_irrigation reglages_irrigation_localises();

struct donnees_irrigation {
    const table_analyses& table;
    const table_especes& especes;
    const grille_texte& legendes;
    const table_couleurs_groupes& couleurs;
    const grille_texte& style; // the group style table (the XY window's copy)
};

// The notices of a pass (points that could not be placed) and its point table.
struct avis_irrigation {
    std::vector<std::string> messages;
    std::vector<point_refuse> refuses;
    std::vector<point_xy> points;
};

// The caption of a diagram (also its second title): "Riverside", "Wilcox log", "Wilcox".
std::string legende_diagramme(diagramme_irrigation d);

avis_irrigation traite_canvas(mode_passe mode, canevas& c, const donnees_irrigation& d, const reglages_irrigation& r);

} // namespace ondavia
