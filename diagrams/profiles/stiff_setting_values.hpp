// Reading the values typed into the Stiff and Stabler windows (or given to ondavia-cli draw
// --set): booleans, bounded integers, positive numbers, colours, texts and choices, each
// refused with one message that names the setting and the value.
#pragma once

#include "core/result.hpp"
#include "groups/group_colours.hpp"

#include <functional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace ondavia {

// A caption or a choice as compared (normalise_reglage): blanks around it and a final "="
// dropped, letters in lower case (accented capitals such as "É" too).
std::string cle_reglage_profil(std::string_view texte);

// 1, oui, on, true, vrai, x / 0, non, off, false, faux (case ignored).
statut lit_booleen_profil(std::string_view legende, std::string_view valeur, bool& v);
// An integer from bas to haut.
statut lit_entier_profil(std::string_view legende, std::string_view valeur, int bas, int haut,
                         int& v);
// A finite number above 0 and at most haut; "." or "," as the decimal separator.
statut lit_positif_profil(std::string_view legende, std::string_view valeur, double haut,
                          double& v);
// "#rrggbb" or "r,g,b".
statut lit_couleur_profil(std::string_view legende, std::string_view valeur, couleur& v);
// The text as typed, blanks around it dropped; refused when empty unless `vide_permis`.
statut lit_texte_profil(std::string_view legende, std::string_view valeur, bool vide_permis,
                        std::string& v);

// One of the choices, compared through cle_reglage_profil; the first name of each choice is
// the one the refusal lists.
template <class T>
statut lit_choix_profil(std::string_view legende, std::string_view valeur,
                        const std::vector<std::pair<std::string, T>>& choix, T& v);

// A setting of a window: its caption and how it reads a value into the settings R. A
// refusal leaves R as it was.
template <class R> struct reglage_profil {
    std::string legende;
    std::function<statut(std::string_view valeur, R& r)> lit;
};

// The message refusing a choice: "%1 attend l'une des valeurs %2 : %3".
std::string refus_choix_profil(std::string_view legende, std::string_view valeur,
                               const std::string& valeurs);
// The message refusing an unknown caption (message n, "%1" the caption).
std::string refus_legende_profil(int n, std::string_view francais, std::string_view legende);

// Applies one value by its caption from `table` to r; r is unchanged on refusal.
template <class R>
statut applique_reglage_profil(const std::vector<reglage_profil<R>>& table, int message_inconnu,
                               std::string_view francais_inconnu, std::string_view legende,
                               std::string_view valeur, R& r) {
    const std::string cle = cle_reglage_profil(legende);
    for (const auto& reglage : table) {
        if (cle_reglage_profil(reglage.legende) != cle) continue;
        R copie = r;
        const statut s = reglage.lit(valeur, copie);
        if (s) r = std::move(copie);
        return s;
    }
    return statut::echec(refus_legende_profil(message_inconnu, francais_inconnu, legende));
}

template <class T>
statut lit_choix_profil(std::string_view legende, std::string_view valeur,
                        const std::vector<std::pair<std::string, T>>& choix, T& v) {
    const std::string cle = cle_reglage_profil(valeur);
    std::string liste;
    std::vector<T> vus;
    for (const auto& [nom, valeur_choix] : choix) {
        if (cle_reglage_profil(nom) == cle) {
            v = valeur_choix;
            return statut::succes();
        }
        bool deja = false;
        for (const T& t : vus)
            deja = deja || t == valeur_choix;
        if (deja) continue;
        vus.push_back(valeur_choix);
        liste += (liste.empty() ? "" : ", ") + nom;
    }
    return statut::echec(refus_choix_profil(legende, valeur, liste));
}

} // namespace ondavia
