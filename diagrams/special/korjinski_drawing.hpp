// The drawing pass of the Korjinski diagram: the stable-mineral fields, the axes, the names
// placed by the user, the silica lines and the marked analyses.
#pragma once

#include "core/analysis_table.hpp"
#include "core/species_table.hpp"
#include "diagrams/special/korjinski_fields.hpp"
#include "draw/drawing_pass.hpp"

#include <array>
#include <string>
#include <vector>

namespace ondavia {

// The list texts of the five variables, in their order.
inline const std::array<const char*, 5> variables_korjinski = {"Log H4SiO4", "Log Na+/H+", "Log K+/H+",
                                                               "Log Ca++/H+²", "Log Mg++/H+²"};
// The temperature choices, in their order.
inline const std::array<const char*, 6> temperatures_korjinski_textes = {"25 °C",  "50 °C",  "100 °C",
                                                                         "150 °C", "200 °C", "250 °C"};

enum class etiquette_korjinski { rien, libelle, nom, numero, date };

struct reglages_korjinski {
    plan_korjinski plan;
    long double pas_x = 1, pas_y = 1;
    std::string titre_x = "Log(H4SiO4)";
    std::string titre_y = "Log(Na+/H+)";
    std::string prefixe; // empty: message 1964 followed by a blank
    int taille_texte = 30;  // mineral names
    int taille = 20;        // analysis labels and silica line names
    couleur couleur_etiquettes = rgb(0, 0, 255);
    etiquette_korjinski etiquette = etiquette_korjinski::numero;
    std::string police = "Arial";
};

struct donnees_korjinski {
    const table_analyses& table;
    const table_especes& especes;
    const grille_texte& legendes;
    const table_couleurs_groupes& couleurs;
    const grille_texte& style; // the XY window's group style table
    const table_mineraux& mineraux;
};

struct avis_korjinski {
    std::vector<std::string> messages; // minerals left out, groups unknown, corrected inputs
    // Smallest and largest X, Y and Z of the analyses drawn ("minLU", "maxLU"); none drawn:
    // the starting values 100000 and −100000.
    std::array<long double, 3> mini{100000, 100000, 100000};
    std::array<long double, 3> maxi{-100000, -100000, -100000};
    int analyses = 0;
};

// Largest resolution on a canvas: one node per pixel of the plot box.
int resolution_korjinski_maximum(int largeur_dessin);

// The value of variable `v` for analysis `ligne` (pH 7.01 when the cell holds no number);
// −9999 when it cannot be formed.
long double valeur_korjinski(const table_analyses& t, const table_especes& e, int v, int ligne);

avis_korjinski traite_canvas(mode_passe mode, canevas& c, const donnees_korjinski& d, const reglages_korjinski& r);

} // namespace ondavia
