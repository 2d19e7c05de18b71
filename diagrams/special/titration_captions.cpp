// The titration window's settings named by their captions.
#include "diagrams/special/titration_captions.hpp"

#include "diagrams/profiles/stiff_setting_values.hpp"
#include "draw/setting_values.hpp"
#include "io/message_catalogue.hpp"

#include <string>
#include <vector>

namespace ondavia {

namespace {

using O = options_titration;
using reglage = reglage_profil<O>;

// Reads `v` as a real number into `x` through lit_reel_reglage. A refusal names both the caption
// and the raw text, using message 1452 or its French fallback when the catalogue lacks it.
statut nombre(std::string_view legende, std::string_view v, long double& x) {
    if (!lit_reel_reglage(v, x))
        return statut::echec(texte_message_ou(1452, "%1 : « %2 » n'est pas un nombre", {legende, v}));
    return statut::succes();
}

// A number above 0 (concentrations, volumes, activity coefficients).
reglage positif(std::string legende, long double reglages_titration::*champ) {
    // Unlike reel below, the value must be above 0 and is capped at 1e30.
    return {legende, [=](std::string_view v, O& o) {
                // Parsed into a local so the field is written only once the value is accepted; a
                // refused value leaves `o` as it was. The long double field receives the double's
                // precision.
                double x = 0;
                const statut s = lit_positif_profil(legende, v, 1e30, x);
                if (s) o.r.*champ = x;
                return s;
            }};
}

// Any real number is taken, with no range check, and nombre reads straight into the field of the
// computation settings.
reglage reel(std::string legende, long double reglages_titration::*champ) {
    return {legende, [=](std::string_view v, O& o) { return nombre(legende, v, o.r.*champ); }};
}

// Same as reel, but aimed at the display choices `o.a` rather than the computation settings `o.r`.
reglage reel_affichage(std::string legende, long double affichage_titration::*champ) {
    return {legende, [=](std::string_view v, O& o) { return nombre(legende, v, o.a.*champ); }};
}

reglage booleen(std::string legende, bool affichage_titration::*champ) {
    return {legende, [=](std::string_view v, O& o) { return lit_booleen_profil(legende, v, o.a.*champ); }};
}

// Whole numbers from 1 to `haut` inclusive; the table passes 100 for the thicknesses and 500 for
// the title height.
reglage entier(std::string legende, int affichage_titration::*champ, int haut) {
    return {legende, [=](std::string_view v, O& o) { return lit_entier_profil(legende, v, 1, haut, o.a.*champ); }};
}

// A box with its check box: a number fills the box and checks it, yes/no sets the check box.
statut coche_ou_nombre(std::string_view legende, std::string_view v, bool& coche, long double& x) {
    // The yes/no reading is tried first into a local, so a value it accepts never reaches the
    // number parser. When it fails, its message is dropped and only the number's refusal is
    // returned. For example, if "7.2" is not read as yes/no, `x` becomes 7.2 and the box is
    // checked.
    bool b = false;
    if (lit_booleen_profil(legende, v, b)) {
        coche = b;
        return statut::succes();
    }
    const statut s = nombre(legende, v, x);
    if (s) coche = true;
    return s;
}

// The check flag is copied out, handed to coche_ou_nombre and written back. coche_ou_nombre
// changes the copy only on success, so a refused value writes back the old flag. Index `i` is
// shared by the long caption and the short "pKaN" caption, so both reach the same box.
reglage pka(std::string legende, int i) {
    return {legende, [=](std::string_view v, O& o) {
                bool coche = o.r.pka_coche[i];
                const statut s = coche_ou_nombre(legende, v, coche, o.r.pka[i]);
                o.r.pka_coche[i] = coche;
                return s;
            }};
}

// The activity coefficients γA…γD, indices 0 to 3. As in positif, the value must be above 0 and
// below 1e30, and it is stored only on success.
reglage gamma(std::string legende, int i) {
    return {legende, [=](std::string_view v, O& o) {
                double x = 0;
                const statut s = lit_positif_profil(legende, v, 1e30, x);
                if (s) o.r.gamma[i] = x;
                return s;
            }};
}

// The accepted words depend on `avec_lignes`. With it (the pH curve), the words are points, lignes
// and cercles. Without it (the species), they are points, cercles and aucune. So the pH curve can
// never be hidden and the species can never be joined by lines.
reglage style(std::string legende, style_courbe affichage_titration::*champ, bool avec_lignes) {
    return {legende, [=](std::string_view v, O& o) {
                std::vector<std::pair<std::string, style_courbe>> choix{{"points", style_courbe::points}};
                if (avec_lignes)
                    choix.push_back({"lignes", style_courbe::lignes});
                choix.push_back({"cercles", style_courbe::cercles});
                if (!avec_lignes)
                    choix.push_back({"aucune", style_courbe::aucune});
                return lit_choix_profil(legende, v, choix, o.a.*champ);
            }};
}

// Built once on first use and shared by both lookups below. The three pKa boxes each appear under
// two captions, the full equation label and the short "pKaN".
const std::vector<reglage>& reglages() {
    static const std::vector<reglage> table = {
        pka("A <=> B + H  pKa1=", 0),
        pka("B <=> C + H  pKa2=", 1),
        pka("C <=> D + H  pKa3=", 2),
        pka("pKa1", 0),
        pka("pKa2", 1),
        pka("pKa3", 2),
        positif("Concentration de l'échantillon en mol.L-1", &reglages_titration::c0),
        positif("Réactif  dans la burette mol.L-1", &reglages_titration::cr),
        positif("Volume initial de l'échantillon en mL", &reglages_titration::v0),
        {"résolution",
         [](std::string_view v, O& o) {
             // Resolution is limited to 1…100000 here. The drawing pass checks it again against
             // resolution_maximum through verifie_titration.
             int n = 0;
             const statut s = lit_entier_profil("résolution", v, 1, 100000, n);
             if (s) o.r.resolution = n;
             return s;
         }},
        {"pH initial de l'échantillon =",
         [](std::string_view v, O& o) {
             // Here the check box and the value live directly in `o.r`, so they are passed by
             // reference without a copy.
             return coche_ou_nombre("pH initial de l'échantillon =", v, o.r.ph_initial_coche, o.r.ph_initial);
         }},
        {"réactif",
         [](std::string_view v, O& o) {
             // The caption "réactif" maps "acide" to true and "basique" to false.
             return lit_choix_profil<bool>("réactif", v, {{"acide", true}, {"basique", false}}, o.r.reactif_acide);
         }},
        {"coef. d'activité",
         [](std::string_view v, O& o) { return lit_booleen_profil("coef. d'activité", v, o.r.activite); }},
        gamma("γA", 0),
        gamma("γB", 1),
        gamma("γC", 2),
        gamma("γD", 3),
        style("Courbe pH=f(v)", &affichage_titration::courbe, true),
        entier("épaisseur", &affichage_titration::epaisseur, 100),
        style("% des espèces", &affichage_titration::especes, false),
        entier("épaisseur des espèces", &affichage_titration::epaisseur_especes, 100),
        booleen("dérivée seconde", &affichage_titration::derivee_seconde),
        booleen("courbe de Gran", &affichage_titration::gran),
        reel_affichage("pH virage 1", &affichage_titration::ph_virage_1),
        reel_affichage("pH virage 2", &affichage_titration::ph_virage_2),
        booleen("Titre", &affichage_titration::titre),
        {"Texte du titre",
         [](std::string_view v, O& o) { return lit_texte_profil("Texte du titre", v, true, o.a.texte_titre); }},
        booleen("Gras", &affichage_titration::gras),
        entier("Taille titre", &affichage_titration::hauteur_titre, 500),
        reel("mini v", &reglages_titration::mini_v),
        reel("maxi v", &reglages_titration::maxi_v),
        reel("pas v", &reglages_titration::pas_v),
        reel("mini pH", &reglages_titration::mini_ph),
        reel("maxi pH", &reglages_titration::maxi_ph),
        reel("pas pH", &reglages_titration::pas_ph),
    };
    return table;
}

} // namespace

// The lookup, the matching of captions and the refusal of an unknown caption (message 1962) are
// all done by applique_reglage_profil over the same table.
statut applique_reglage_titration(std::string_view legende, std::string_view valeur, options_titration& o) {
    return applique_reglage_profil(reglages(), 1962, "réglage inconnu de la fenêtre de dosage : %1", legende, valeur, o);
}

bool legende_titration_connue(std::string_view legende) {
    // The key is normalised once. Each table caption is normalised the same way during the linear
    // scan, so "pKa1 =" and "pka1" match.
    const std::string cle = cle_reglage_profil(legende);
    for (const auto& r : reglages())
        if (cle_reglage_profil(r.legende) == cle) return true;
    return false;
}

} // namespace ondavia
