// The irrigation window's settings named by their captions.
#include "diagrams/special/irrigation_captions.hpp"

#include "diagrams/profiles/stiff_setting_values.hpp"

#include <string>
#include <vector>

namespace ondavia {

namespace {

using R = reglages_irrigation;
using reglage = reglage_profil<R>;

// Turns the captions of the irrigation window into parsers that each read a text value into one
// field of reglages_irrigation. Four small builders bind a caption and a member pointer; settings
// that are choices or that touch other fields are written inline. The table is built on the first
// call to reglages() and handed to applique_reglage_profil. Order matters: a "diagramme" value
// resets the index, so an "[meq/L]" value survives only if given after it, and "Titre Y" writes
// the title of whichever index is admitted at that moment.
reglage booleen(std::string legende, bool R::*champ) {
    return {legende, [=](std::string_view v, R& r) { return lit_booleen_profil(legende, v, r.*champ); }};
}
reglage entier(std::string legende, int R::*champ, int bas, int haut) {
    return {legende, [=](std::string_view v, R& r) { return lit_entier_profil(legende, v, bas, haut, r.*champ); }};
}
reglage texte(std::string legende, std::string R::*champ) {
    return {legende, [=](std::string_view v, R& r) { return lit_texte_profil(legende, v, true, r.*champ); }};
}
reglage teinte(std::string legende, couleur R::*champ) {
    return {legende, [=](std::string_view v, R& r) { return lit_couleur_profil(legende, v, r.*champ); }};
}

// A function-local static, built once on first use; later calls return the same table.
const std::vector<reglage>& reglages() {
    static const std::vector<reglage> table = {
        {"diagramme",
         [](std::string_view v, R& r) {
             const statut s = lit_choix_profil<diagramme_irrigation>(
                 "diagramme", v,
                 {{"Riverside", diagramme_irrigation::riverside},
                  {"Wilcox log", diagramme_irrigation::wilcox_log},
                  {"Wilcox", diagramme_irrigation::wilcox}},
                 r.diagramme);
             // Only a value that was accepted resets the index: Na% on Wilcox, SAR on the others.
             if (s) r.indice = r.diagramme == diagramme_irrigation::wilcox ? indice_sodium::na_pourcent : indice_sodium::sar;
             return s;
         }},
        {"[meq/L]",
         [](std::string_view v, R& r) {
             // Each index takes either its short name or its full formula caption, and both give
             // the same value.
             return lit_choix_profil<indice_sodium>("[meq/L]", v,
                                                    {{"SAR", indice_sodium::sar},
                                                     {"SAR = Na/SQR[(Ca+Mg)/2]", indice_sodium::sar},
                                                     {"Na%", indice_sodium::na_pourcent},
                                                     {"Na% = 100 x (Na+K)/(Ca+Mg+Na+K)", indice_sodium::na_pourcent},
                                                     {"ESP", indice_sodium::esp},
                                                     {"ESP = 100 x (b.SAR-a)/(1+b.SAR-a)  a=0.0126 b=0.01475", indice_sodium::esp}},
                                                    r.indice);
         }},
        {"conductivité",
         [](std::string_view v, R& r) {
             // false reads the measured column c25°C and true the calculated cCALC in
             // place_analyses.
             return lit_choix_profil<bool>("conductivité", v, {{"mesurée", false}, {"calculée", true}},
                                           r.conductivite_calculee);
         }},
        texte("Titre X", &R::titre_x),
        {"Titre Y",
         [](std::string_view v, R& r) {
             // Chooses by the admitted index, not the stored one: Wilcox with SAR stored writes
             // titre_y_na.
             std::string& champ = indice_admis(r.diagramme, r.indice) == indice_sodium::sar ? r.titre_y_sar
                                  : indice_admis(r.diagramme, r.indice) == indice_sodium::na_pourcent ? r.titre_y_na
                                                                                                       : r.titre_y_esp;
             return lit_texte_profil("Titre Y", v, true, champ);
         }},
        booleen("=> afficher", &R::afficher_qualites),
        booleen("Titre", &R::titre),
        texte("Texte du titre", &R::texte_titre),
        booleen("Titre 2", &R::titre_2),
        entier("Taille titre", &R::hauteur_titre, 0, 1000),
        booleen("Gras", &R::gras),
        teinte("Couleur du titre", &R::couleur_titre),
        teinte("Couleur des lignes", &R::couleur_lignes),
        entier("Trait", &R::trait, 0, 100),
        booleen("quadrillage", &R::quadrillage),
        booleen("Légende", &R::legende),
        entier("Légende X", &R::legende_x, 1, 999),
        entier("Légende Y", &R::legende_y, 1, 999),
        entier("taille", &R::taille, 0, 1000),
        {"afficher",
         [](std::string_view v, R& r) {
             return lit_choix_profil<etiquette_irrigation>("afficher", v,
                                                           {{"rien", etiquette_irrigation::rien},
                                                            {"libellé", etiquette_irrigation::libelle},
                                                            {"nom", etiquette_irrigation::nom},
                                                            {"n°", etiquette_irrigation::numero}},
                                                           r.etiquette);
         }},
        entier("Angle", &R::angle, -360, 360),
        texte("Fonte", &R::police),
    };
    return table;
}

} // namespace

// Unknown captions are reported with message 1963 or the given text, the caption filling %1.
statut applique_reglage_irrigation(std::string_view legende, std::string_view valeur, reglages_irrigation& r) {
    return applique_reglage_profil(reglages(), 1963, "réglage inconnu de la fenêtre Riverside / Wilcox : %1", legende,
                                   valeur, r);
}

} // namespace ondavia
