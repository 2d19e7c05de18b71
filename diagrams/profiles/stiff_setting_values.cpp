// Reading typed values of the Stiff and Stabler windows.
#include "diagrams/profiles/stiff_setting_values.hpp"

#include "draw/setting_values.hpp"
#include "io/message_catalogue.hpp"

#include <charconv>
#include <cmath>
#include <cstdio>
#include <vector>

namespace ondavia {

namespace {

// "%g" keeps six significant digits, so the bound shown in message 1460 may be rounded.
std::string nombre_texte(double v) {
    char t[32];
    std::snprintf(t, sizeof t, "%g", v);
    return t;
}

} // namespace

std::string cle_reglage_profil(std::string_view texte) { return normalise_reglage(texte); }

statut lit_booleen_profil(std::string_view legende, std::string_view valeur, bool& v) {
    if (lit_booleen_reglage(valeur, v)) return statut::succes();
    return statut::echec(
        texte_message_ou(1455, "%1 attend oui ou non (1 ou 0) : %2", {legende, valeur}));
}

// Reads into a local first so that v keeps its value on any refusal; with bas 1 and haut 100,
// "150" parses but is refused by message 1454, which names 1, 100 and "150".
statut lit_entier_profil(std::string_view legende, std::string_view valeur, int bas, int haut,
                         int& v) {
    int lu = 0;
    if (!lit_entier_reglage(valeur, lu) || lu < bas || lu > haut)
        return statut::echec(
            texte_message_ou(1454, "%1 doit être un nombre entier de %2 à %3 : %4",
                             {legende, std::to_string(bas), std::to_string(haut), valeur}));
    v = lu;
    return statut::succes();
}

statut lit_positif_profil(std::string_view legende, std::string_view valeur, double haut,
                          double& v) {
    long double lu = 0;
    if (!lit_reel_reglage(valeur, lu))
        return statut::echec(
            texte_message_ou(1452, "%1 : « %2 » n'est pas un nombre", {legende, valeur}));
    // Written as a negated comparison so that NaN, for which every comparison is false, is refused
    // here too; the three checks run in order, each with its own message.
    if (!(lu > 0))
        return statut::echec(
            texte_message_ou(1453, "%1 doit être un nombre supérieur à 0 : %2", {legende, valeur}));
    // A finite haut also refuses +infinity here, so the narrowing to double below never overflows.
    if (lu > haut)
        return statut::echec(texte_message_ou(1460, "%1 doit valoir au plus %2 : %3",
                                              {legende, nombre_texte(haut), valeur}));
    v = static_cast<double>(lu);
    return statut::succes();
}

statut lit_couleur_profil(std::string_view legende, std::string_view valeur, couleur& v) {
    if (lit_couleur_reglage(valeur, v)) return statut::succes();
    return statut::echec(
        texte_message_ou(1457, "%1 attend une couleur #rrggbb ou r,g,b : %2", {legende, valeur}));
}

statut lit_texte_profil(std::string_view legende, std::string_view valeur, bool vide_permis,
                        std::string& v) {
    // A value of blanks only counts as empty, and the stored text is the trimmed one.
    const std::string_view s = sans_blancs(valeur);
    if (s.empty() && !vide_permis)
        return statut::echec(texte_message_ou(1458, "%1 ne peut pas être vide", {legende}));
    v = std::string(s);
    return statut::succes();
}

// `valeurs` is the comma-joined list of first names that lit_choix_profil builds.
std::string refus_choix_profil(std::string_view legende, std::string_view valeur,
                               const std::string& valeurs) {
    return texte_message_ou(1456, "%1 attend l'une des valeurs %2 : %3",
                            {legende, valeurs, valeur});
}

// The caption is trimmed before it fills "%1" of message n.
std::string refus_legende_profil(int n, std::string_view francais, std::string_view legende) {
    return texte_message_ou(n, francais, {sans_blancs(legende)});
}

} // namespace ondavia
