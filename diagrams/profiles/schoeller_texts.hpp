// The numbered texts of the Schoeller-Berkaloff logic: the notices of its drawing pass and the
// refusals of typed settings. Each is message n of the catalogue in force, or the program's
// own French text while none is loaded (ondavia-cli).
#pragma once

#include <string>
#include <string_view>

namespace ondavia {

// Notices of the pass.
std::string message_echelle_inutilisable_schoeller(std::string_view bas, std::string_view haut);
std::string message_cellule_vide_inutilisable_schoeller(std::string_view valeur);
std::string message_analyses_sans_valeur_schoeller(int nombre, std::string_view lignes);

// Refusals of applique_reglage_schoeller: the caption, the typed value, and the bounds.
std::string message_reglage_inconnu_schoeller(std::string_view reglage, std::string_view connus);
std::string message_pas_booleen_schoeller(std::string_view reglage, std::string_view valeur);
std::string message_pas_entier_schoeller(std::string_view reglage, std::string_view valeur,
                                         int minimum, int maximum);
std::string message_pas_nombre_schoeller(std::string_view reglage, std::string_view valeur,
                                         std::string_view minimum, std::string_view maximum);
std::string message_bas_pas_sous_haut_schoeller(std::string_view reglage, std::string_view bas,
                                                std::string_view haut);
std::string message_haut_pas_sur_bas_schoeller(std::string_view reglage, std::string_view haut,
                                               std::string_view bas);
std::string message_pas_etiquette_schoeller(std::string_view reglage, std::string_view valeur);
std::string message_pas_mode_schoeller(std::string_view reglage, std::string_view valeur);
std::string message_police_schoeller(std::string_view reglage);

} // namespace ondavia
