// The Korjinski window's settings named by their captions.
#include "diagrams/special/korjinski_captions.hpp"

#include "diagrams/profiles/stiff_setting_values.hpp"
#include "draw/setting_values.hpp"
#include "io/message_catalogue.hpp"

#include <string>
#include <vector>

namespace ondavia {

namespace {

using R = reglages_korjinski;
using reglage = reglage_profil<R>;

std::vector<std::pair<std::string, int>> choix_variables() {
    std::vector<std::pair<std::string, int>> v;
    for (int i = 0; i < 5; ++i) v.push_back({variables_korjinski[static_cast<std::size_t>(i)], i});
    return v;
}

// Builds a setting that reads one of the five variables into a plan field; choix_variables pairs
// each list text with its index, so "Log K+/H+" stores 2. When `titre` is not null and the choice
// is accepted, the variable's text is also copied into that axis title. The Z entry passes
// nullptr, so choosing Z changes no title.
reglage variable(std::string legende, int plan_korjinski::*champ, std::string R::*titre) {
    return {legende, [=](std::string_view v, R& r) {
                const statut s = lit_choix_profil(legende, v, choix_variables(), r.plan.*champ);
                // The title is written only after the choice succeeds, so a refused value leaves
                // both the plan field and the title as they were.
                if (s && titre) r.*titre = variables_korjinski[static_cast<std::size_t>(r.plan.*champ)];
                return s;
            }};
}

// Every real-valued setting goes through here, so a value that is not a number fails with message
// 1452, which names both the caption and the value.
statut nombre(std::string_view legende, std::string_view v, long double& x) {
    if (!lit_reel_reglage(v, x))
        return statut::echec(texte_message_ou(1452, "%1 : « %2 » n'est pas un nombre", {legende, v}));
    return statut::succes();
}

// reel_plan writes into the plan the fields are computed from, while reel writes into the settings
// themselves (the tick steps).
reglage reel_plan(std::string legende, long double plan_korjinski::*champ) {
    return {legende, [=](std::string_view v, R& r) { return nombre(legende, v, r.plan.*champ); }};
}
reglage reel(std::string legende, long double R::*champ) {
    return {legende, [=](std::string_view v, R& r) { return nombre(legende, v, r.*champ); }};
}
// Integers are accepted from 0 up to `haut`; the text sizes pass 1000 as that limit.
reglage entier(std::string legende, int R::*champ, int haut) {
    return {legende, [=](std::string_view v, R& r) { return lit_entier_profil(legende, v, 0, haut, r.*champ); }};
}
reglage texte(std::string legende, std::string R::*champ) {
    return {legende, [=](std::string_view v, R& r) { return lit_texte_profil(legende, v, true, r.*champ); }};
}

// The table is built once, on first use, and is then shared by every call of
// applique_reglage_korjinski. The resolution accepts 1 to 100000 here; the drawing pass then holds
// it to the canvas's own maximum and adds a notice.
const std::vector<reglage>& reglages() {
    static const std::vector<reglage> table = {
        variable("X", &plan_korjinski::variable_x, &R::titre_x),
        variable("Y", &plan_korjinski::variable_y, &R::titre_y),
        variable("Z", &plan_korjinski::variable_z, nullptr),
        reel_plan("valeur Z", &plan_korjinski::z),
        {"résolution",
         [](std::string_view v, R& r) { return lit_entier_profil("résolution", v, 1, 100000, r.plan.resolution); }},
        {"Température",
         [](std::string_view v, R& r) {
             // Each temperature is offered twice: under its full text and under the text before
             // its first blank. Both "25 °C" and "25" therefore give index 0.
             std::vector<std::pair<std::string, int>> choix;
             for (int i = 0; i < 6; ++i) {
                 choix.push_back({temperatures_korjinski_textes[static_cast<std::size_t>(i)], i});
                 const std::string t = temperatures_korjinski_textes[static_cast<std::size_t>(i)];
                 // When the text has no blank, find returns npos and substr keeps the whole text.
                 choix.push_back({t.substr(0, t.find(' ')), i});
             }
             return lit_choix_profil("Température", v, choix, r.plan.temperature);
         }},
        reel_plan("mini X", &plan_korjinski::mini_x),
        reel_plan("maxi X", &plan_korjinski::maxi_x),
        reel("pas X", &R::pas_x),
        reel_plan("mini Y", &plan_korjinski::mini_y),
        reel_plan("maxi Y", &plan_korjinski::maxi_y),
        reel("pas Y", &R::pas_y),
        texte("Titre X", &R::titre_x),
        texte("Titre Y", &R::titre_y),
        texte("Titre", &R::prefixe),
        entier("Taille texte", &R::taille_texte, 1000),
        entier("taille", &R::taille, 1000),
        {"Couleur", [](std::string_view v, R& r) { return lit_couleur_profil("Couleur", v, r.couleur_etiquettes); }},
        {"afficher",
         [](std::string_view v, R& r) {
             // The captions are mapped to the label choices one by one; "n°" selects the analysis
             // number.
             return lit_choix_profil<etiquette_korjinski>("afficher", v,
                                                          {{"rien", etiquette_korjinski::rien},
                                                           {"libellé", etiquette_korjinski::libelle},
                                                           {"nom", etiquette_korjinski::nom},
                                                           {"n°", etiquette_korjinski::numero},
                                                           {"Date", etiquette_korjinski::date}},
                                                          r.etiquette);
         }},
        texte("Fonte", &R::police),
    };
    return table;
}

} // namespace

// The lookup of `legende` in the table and the value's parsing are left to
// applique_reglage_profil; 1965 is the message used for an unknown caption.
statut applique_reglage_korjinski(std::string_view legende, std::string_view valeur, reglages_korjinski& r) {
    return applique_reglage_profil(reglages(), 1965, "réglage inconnu de la fenêtre Korjinski : %1", legende, valeur, r);
}

} // namespace ondavia
