// The settings of the XY window that the data file does not keep: unit mode, scales, display
// options, the panels of the lines, of the regression and of the frequencies, and what those
// panels last computed.
#pragma once

#include "diagrams/xy/xy_histogram.hpp"
#include "diagrams/xy/xy_lines.hpp"
#include "diagrams/xy/xy_regression.hpp"
#include "diagrams/xy/xy_values.hpp"
#include "groups/group_colours.hpp"

#include <string>

namespace ondavia {

enum class sigle_xy { rien, libelle, nom, numero };
enum class preset_isotopes { autres, o18_h2, o18_cl, cl_o18, so4_o18 };

// The reference line y = A·x + B (line 6).
struct reglages_reference {
    bool panneau = false;         // the panel is open
    std::string a = "8";
    std::string b = "10";
    std::string texte = "droite météorique mondiale";
    bool afficher = true;         // "droite météorique mondiale " (or "afficher la droite")
    bool texte_visible = true;    // "Texte"
    couleur teinte = rgb(15, 100, 153);
    std::string epaisseur = "2";
    std::string bande = "0";      // half-width in Y values
};

// The regression panel.
struct reglages_regression {
    bool panneau = false;
    choix_groupes_xy groupes;
    bool titre = true;
    std::string texte_titre = "droite de régression";
    bool afficher = false;        // "Afficher la droite"
    std::string texte_ligne = "y = a . x + b";
};

// The frequency panel.
struct reglages_frequences {
    bool panneau = false;
    int classes = 8;
    bool cumulee = true;
    int polygone = 4;
    int taille = 6; // drawing units
    couleur fond = rgb(0, 255, 255);
    couleur bord = rgb(0, 0, 128);
    choix_groupes_xy groupes;
    std::string resultat = "n=";
    histogramme_xy calcul; // the class table of the latest "Calcul"
};

struct reglages_fenetre_xy {
    unite_xy unite = unite_xy::meq;
    bool log_x = false, log_y = false;
    bool abs_x = false, abs_y = false;
    int unite_x = 0, unite_y = 0; // ranks in libelles_unites()
    bool titre = true;
    std::string texte_titre = "Diagramme binaire";
    int taille_titre = 42;
    bool gras = false;
    sigle_xy sigle = sigle_xy::numero;
    int taille_etiquette = 25;
    int angle_etiquette = 0; // degrees
    bool etiquette_couleur_fixe = true;
    couleur couleur_etiquette = rgb(0, 0, 128);
    bool legende = false;
    int legende_x = 730, legende_y = 730;
    int taille_legende = 25;
    bool legende_couleur_groupe = true;
    bool unites = true;
    bool eviter_manquantes = false;
    bool histogramme = false;
    bool lignes = false;
    int epaisseur_lignes = 2; // pixels
    bool ronds = false;
    bool bissectrice = false;
    int epaisseur = 1; // pixels
    mode_couleur mode = mode_couleur::couleur;
    bool transparent = false; // the colour mode "transparent": no white background
    couleur couleur_axes = rgb(192, 192, 192);
    couleur couleur_graduations = rgb(255, 0, 0);
    couleur couleur_nombres = rgb(0, 0, 128);
    couleur couleur_grille = rgb(192, 192, 192);
    couleur couleur_titres = rgb(0, 0, 128);
    std::string police = "Arial";
    // The main window's display level is "avancé": a pass that drew nothing says so.
    bool affichage_avance = false;
    // The label positions come from the data file and hold until the X or Y list is opened.
    bool etiquettes_du_fichier = false;

    // Lines, regression and reference line.
    bool panneau_droites = false;
    bool segment_actif = false; // "segment suplémentaire (Maj+clik gauche ou droit)"
    segment_libre segment;
    reglages_reference reference;
    reglages_regression regression;
    std::string titre_regression; // the regression title text, set by "Valider les choix"
    bool mode_a_x_b = false;      // "y = a.x + b"
    std::string texte_a_x_b;
    preset_isotopes preset = preset_isotopes::autres;
    // Positions of the last X and Y columns the user chose (−1: none yet), for the sorted
    // profiles.
    int dernier_x = -1, dernier_y = -1;
    reglages_frequences frequences;
};

// The window's settings at start: the defaults above, their texts (diagram title, regression
// title, reference line text) in the language in force.
reglages_fenetre_xy reglages_fenetre_xy_par_defaut();

} // namespace ondavia
