// The Piper window's settings named by the captions of its boxes.
#include "diagrams/piper/piper_window_settings.hpp"

#include "draw/setting_values.hpp"

#include <algorithm>
#include <functional>
#include <utility>

namespace ondavia {

namespace {

// Accepts "global" or "globale". Unknown text returns false and leaves v as it was.
bool lit_vue(const std::string& t, vue_piper& v) {
    const std::string s = normalise_reglage(t);
    if (s == "global" || s == "globale") v = vue_piper::globale;
    else if (s == "cations") v = vue_piper::cations;
    else if (s == "anions") v = vue_piper::anions;
    else if (s == "ternaire") v = vue_piper::ternaire;
    else return false;
    return true;
}

using lecteur = std::function<bool(const std::string&, reglages_fenetre_piper&)>;

// Each boolean caption reuses this one parser through a pointer to the field it fills.
lecteur booleen(bool reglages_fenetre_piper::*champ) {
    return [champ](const std::string& t, reglages_fenetre_piper& r) { return lit_booleen_reglage(t, r.*champ); };
}

// Both bounds are inclusive, and the field is written only when the number parses and lies within
// them.
lecteur entier(int reglages_fenetre_piper::*champ, int bas, int haut) {
    return [=](const std::string& t, reglages_fenetre_piper& r) {
        int v = 0;
        if (!lit_entier_reglage(t, v) || v < bas || v > haut) return false;
        r.*champ = v;
        return true;
    };
}

lecteur teinte(couleur reglages_fenetre_piper::*champ) {
    return [champ](const std::string& t, reglages_fenetre_piper& r) { return lit_couleur_reglage(t, r.*champ); };
}

// The captions of the window's boxes, normalised, with how each reads its value.
const std::vector<std::pair<std::string, lecteur>>& lecteurs() {
    // The table is built once, on first use. Its order is the order in which reglages_piper_connus
    // lists the captions, and the first matching caption wins a lookup.
    static const std::vector<std::pair<std::string, lecteur>> l = {
        {"Vue", [](const std::string& t, reglages_fenetre_piper& r) { return lit_vue(t, r.vue); }},
        {"Titre", booleen(&reglages_fenetre_piper::titre)},
        {"Taille titre", entier(&reglages_fenetre_piper::taille_titre, 0, 1000)},
        {"Gras", booleen(&reglages_fenetre_piper::gras)},
        {"Titre 2", booleen(&reglages_fenetre_piper::titre_2)},
        {"Sigle d'affichage",
         [](const std::string& t, reglages_fenetre_piper& r) {
             const std::string s = normalise_reglage(t);
             // Both the accented and unaccented spellings of the label choice are accepted, and so
             // are "n°" and "n" for the number.
             if (s == "rien") r.sigle = sigle_piper::rien;
             else if (s == "libellé" || s == "libelle") r.sigle = sigle_piper::libelle;
             else if (s == "nom") r.sigle = sigle_piper::nom;
             else if (s == "n°" || s == "n") r.sigle = sigle_piper::numero;
             else if (s == "date") r.sigle = sigle_piper::date;
             else return false;
             return true;
         }},
        {"Taille", entier(&reglages_fenetre_piper::taille_etiquette, 0, 1000)},
        {"Angle", entier(&reglages_fenetre_piper::angle_etiquette, -360, 360)},
        {"Transparent", booleen(&reglages_fenetre_piper::etiquettes_transparentes)},
        {"Légende", booleen(&reglages_fenetre_piper::legende)},
        {"Taille légende", entier(&reglages_fenetre_piper::taille_legende, 0, 1000)},
        {"Légende X", entier(&reglages_fenetre_piper::legende_x, -1000, 2000)},
        {"Légende Y", entier(&reglages_fenetre_piper::legende_y, -1000, 2000)},
        {"Tailles",
         [](const std::string& t, reglages_fenetre_piper& r) {
             // The value is two integers split at the first comma, axis names then axis numbers,
             // for example "35,18". Both are range-checked before either field is written.
             const auto virgule = t.find(',');
             if (virgule == std::string::npos) return false;
             int noms = 0, nombres = 0;
             if (!lit_entier_reglage(t.substr(0, virgule), noms) || !lit_entier_reglage(t.substr(virgule + 1), nombres))
                 return false;
             if (noms < 0 || noms > 1000 || nombres < 0 || nombres > 1000) return false;
             r.taille_noms_axes = noms;
             r.taille_nombres_axes = nombres;
             return true;
         }},
        {"Masquer Ca, Cl...", booleen(&reglages_fenetre_piper::masquer_axes)},
        {"sans NO3-", booleen(&reglages_fenetre_piper::sans_no3)},
        {"Cercles : D,A=", booleen(&reglages_fenetre_piper::cercles)},
        {"TDS x", entier(&reglages_fenetre_piper::facteur_tds, 0, 10000)},
        {"Épaisseur cercle", entier(&reglages_fenetre_piper::epaisseur_cercle, 0, 100)},
        {"Couleur cercle", teinte(&reglages_fenetre_piper::couleur_cercle)},
        {"Couleur groupe", booleen(&reglages_fenetre_piper::cercle_couleur_groupe)},
        {"Aire proporrtionnelle", booleen(&reglages_fenetre_piper::aire_proportionnelle)},
        {"Aire proportionnelle", booleen(&reglages_fenetre_piper::aire_proportionnelle)},
        {"dessinés avant les polygones", booleen(&reglages_fenetre_piper::types_avant)},
        {"dessinés après", booleen(&reglages_fenetre_piper::types_apres)},
        {"triangles -----___", booleen(&reglages_fenetre_piper::triangles_mixtes)},
        {"Texte couleur fixe", booleen(&reglages_fenetre_piper::texte_couleur_fixe)},
        {"Couleur texte",
         [](const std::string& t, reglages_fenetre_piper& r) {
             // Giving a text colour also switches fixed text colour on, even before the colour is
             // parsed. A failed parse is discarded along with the whole trial copy in
             // applique_reglage_piper.
             r.texte_couleur_fixe = true;
             return lit_couleur_reglage(t, r.couleur_texte);
         }},
        {"Cations", entier(&reglages_fenetre_piper::option_cations, 0, 2)},
        {"Anions", entier(&reglages_fenetre_piper::option_anions, 0, 2)},
        {"direction de lecture", booleen(&reglages_fenetre_piper::direction_lecture)},
        {"encadrer le n°", booleen(&reglages_fenetre_piper::encadrer_sigles)},
        {"entourer le n°", booleen(&reglages_fenetre_piper::entourer_sigles)},
        {"Fonte",
         [](const std::string& t, reglages_fenetre_piper& r) {
             // The font is refused only when its normalised text is empty; otherwise it is stored
             // exactly as typed.
             if (normalise_reglage(t).empty()) return false;
             r.police = t;
             return true;
         }},
    };
    return l;
}

} // namespace

statut applique_reglage_piper(std::string_view legende, std::string_view valeur, reglages_fenetre_piper& r) {
    // The caption and each table key are normalised the same way, so a match does not depend on
    // how the caption was typed.
    const std::string nom = normalise_reglage(legende);
    const auto trouve = std::find_if(lecteurs().begin(), lecteurs().end(),
                                     [&](const auto& l) { return normalise_reglage(l.first) == nom; });
    if (trouve == lecteurs().end())
        return statut::echec("réglage inconnu du diagramme de Piper : " + std::string(legende));
    // The reader works on a copy, so a rejected value leaves r exactly as it was, including side
    // effects such as the fixed-colour switch above.
    reglages_fenetre_piper essai = r;
    if (!trouve->second(std::string(valeur), essai))
        return statut::echec("valeur refusée pour " + trouve->first + " : " + std::string(valeur));
    r = std::move(essai);
    return statut::succes();
}

// Returns the captions as written in the table and in table order, so two spellings that fill the
// same field both appear.
std::vector<std::string> reglages_piper_connus() {
    std::vector<std::string> noms;
    for (const auto& [nom, l] : lecteurs()) noms.push_back(nom);
    return noms;
}

} // namespace ondavia
