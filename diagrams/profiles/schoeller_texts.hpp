// The numbered texts of the Schoeller-Berkaloff logic: the notices of its drawing pass and the
// refusals of typed settings. Each is message n of the catalogue in force, or the program's
// own French text while none is loaded (ondavia-cli).
#pragma once

#include <string>
#include <string_view>

namespace ondavia {

// Notices of the pass.
std::string message_echelle_inutilisable(std::string_view bas, std::string_view haut);
std::string message_cellule_vide_inutilisable(std::string_view valeur);
std::string message_analyses_sans_valeur(int nombre, std::string_view lignes);

// Refusals of applique_reglage_schoeller: the caption, the typed value, and the bounds.
std::string message_reglage_inconnu(std::string_view reglage, std::string_view connus);
std::string message_pas_booleen(std::string_view reglage, std::string_view valeur);
std::string message_pas_entier(std::string_view reglage, std::string_view valeur, int minimum,
                               int maximum);
std::string message_pas_nombre(std::string_view reglage, std::string_view valeur,
                               std::string_view minimum, std::string_view maximum);
std::string message_bas_pas_sous_haut(std::string_view reglage, std::string_view bas,
                                      std::string_view haut);
std::string message_haut_pas_sur_bas(std::string_view reglage, std::string_view haut,
                                     std::string_view bas);
std::string message_pas_etiquette(std::string_view reglage, std::string_view valeur);
std::string message_pas_mode(std::string_view reglage, std::string_view valeur);
std::string message_police(std::string_view reglage);

} // namespace ondavia
