// The numbered texts of the Schoeller-Berkaloff logic.
#include "diagrams/profiles/schoeller_texts.hpp"

#include "io/message_catalogue.hpp"

namespace ondavia {

// Message 1409, for the pass when the typed meq/L scale is unusable. The bounds in its text match
// echelle_minimum_schoeller and echelle_maximum_schoeller. %1 and %2 are the typed bottom and top,
// and the named fallback of 0.001 to 300 is the scale the pass then draws.
std::string message_echelle_inutilisable_schoeller(std::string_view bas, std::string_view haut) {
    return texte_message_ou(
        1409,
        "échelle de %1 à %2 meq/L inutilisable (0 < bas < haut, de 0,000001 à 1000000) : "
        "l'échelle de 0,001 à 300 meq/L est dessinée",
        {bas, haut});
}

// Message 1411, for when "cellule vide" is on but its value is not finite or lies outside the
// scale limits; the pass then gives such columns no point.
std::string message_cellule_vide_inutilisable_schoeller(std::string_view valeur) {
    return texte_message_ou(
        1411, "valeur de cellule vide %1 inutilisable : les cellules vides restent sans point",
        {valeur});
}

// Message 1410. The count is turned into text first because every placeholder value is a
// string_view. %2 is the pass's comma-separated list of rows that got no point.
std::string message_analyses_sans_valeur_schoeller(int nombre, std::string_view lignes) {
    const std::string n = std::to_string(nombre);
    return texte_message_ou(
        1410,
        "%1 analyse(s) choisie(s) sans concentration à placer (Ca, Mg, Na+K, Cl, SO4, HCO3+CO3 "
        "et NO3 vides, nuls ou négatifs), ligne(s) %2",
        {n, lignes});
}

// Messages 1400 to 1408 report typed settings, 1409 to 1411 report the drawing pass; this one
// names an unknown setting and lists the known ones.
std::string message_reglage_inconnu_schoeller(std::string_view reglage, std::string_view connus) {
    return texte_message_ou(
        1400, "réglage inconnu du diagramme de Schoeller-Berkaloff : « %1 » (réglages : %2)",
        {reglage, connus});
}

// The accepted spellings are listed in the text so the user can correct the value.
std::string message_pas_booleen_schoeller(std::string_view reglage, std::string_view valeur) {
    return texte_message_ou(1401,
                            "%1 : « %2 » n'est ni oui ni non (1/0, oui/non, on/off, true/false)",
                            {reglage, valeur});
}

// Both bounds are formatted here; their strings live until the call returns.
std::string message_pas_entier_schoeller(std::string_view reglage, std::string_view valeur,
                                         int minimum, int maximum) {
    const std::string a = std::to_string(minimum), b = std::to_string(maximum);
    return texte_message_ou(1402, "%1 : « %2 » n'est pas un nombre entier de %3 à %4",
                            {reglage, valeur, a, b});
}

// The bounds arrive as text so the caller controls their decimal formatting.
std::string message_pas_nombre_schoeller(std::string_view reglage, std::string_view valeur,
                                         std::string_view minimum, std::string_view maximum) {
    return texte_message_ou(1403, "%1 : « %2 » n'est pas un nombre de %3 à %4 meq/L",
                            {reglage, valeur, minimum, maximum});
}

// Message 1404, for when a typed bottom is not below the current top.
std::string message_bas_pas_sous_haut_schoeller(std::string_view reglage, std::string_view bas,
                                                std::string_view haut) {
    return texte_message_ou(1404, "%1 : %2 n'est pas inférieur à l'échelle haut (%3 meq/L)",
                            {reglage, bas, haut});
}

// Message 1405, the mirror of 1404: the typed top is not above the current bottom.
std::string message_haut_pas_sur_bas_schoeller(std::string_view reglage, std::string_view haut,
                                               std::string_view bas) {
    return texte_message_ou(1405, "%1 : %2 n'est pas supérieur à l'échelle bas (%3 meq/L)",
                            {reglage, haut, bas});
}

// Lists the label choices the setting accepts.
std::string message_pas_etiquette_schoeller(std::string_view reglage, std::string_view valeur) {
    return texte_message_ou(
        1406, "%1 : « %2 » n'est pas « rien », « libellé », « nom », « n° » ou « Date »",
        {reglage, valeur});
}

// Lists the colour modes the setting accepts.
std::string message_pas_mode_schoeller(std::string_view reglage, std::string_view valeur) {
    return texte_message_ou(1407,
                            "%1 : « %2 » n'est pas « couleur », « noir et blanc » ou « gris »",
                            {reglage, valeur});
}

// The font name must be non-empty and at most 31 characters.
std::string message_police_schoeller(std::string_view reglage) {
    return texte_message_ou(1408, "%1 : le nom de la police est vide ou dépasse 31 caractères",
                            {reglage});
}

} // namespace ondavia
