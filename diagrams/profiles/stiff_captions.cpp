// The Stiff window's settings named by their captions.
#include "diagrams/profiles/stiff_captions.hpp"

#include "diagrams/profiles/stiff_graph_paper.hpp"
#include "diagrams/profiles/stiff_setting_values.hpp"
#include "io/message_catalogue.hpp"

#include <cmath>
#include <cstdio>
#include <functional>

namespace ondavia {

namespace {

using R = reglages_fenetre_stiff;
using lecture = std::function<statut(std::string_view, R&)>;

// The two scale captions serve both as table entries and as the keys that applique_reglages_stiff
// singles out, so both places always name them the same way.
constexpr const char* legende_max = "Max (meq)";
constexpr const char* legende_pas = "Pas (meq)";

// Each maker returns a reader that parses the typed text into the member of R named by the pointer
// to member; the caption goes along only for the refusal message.
lecture booleen(const char* legende, bool R::*champ) {
    return [=](std::string_view v, R& r) { return lit_booleen_profil(legende, v, r.*champ); };
}
// The bounds bas and haut are handed to lit_entier_profil with the caption, so each integer
// setting keeps its own range.
lecture entier(const char* legende, int R::*champ, int bas, int haut) {
    return [=](std::string_view v, R& r) {
        return lit_entier_profil(legende, v, bas, haut, r.*champ);
    };
}
lecture teinte(const char* legende, couleur R::*champ) {
    return [=](std::string_view v, R& r) { return lit_couleur_profil(legende, v, r.*champ); };
}
// The list of accepted spellings is captured by value, so each reader owns its copy; several
// spellings may map to the same value.
template <class T>
lecture choix(const char* legende, T R::*champ, std::vector<std::pair<std::string, T>> liste) {
    return [=](std::string_view v, R& r) { return lit_choix_profil(legende, v, liste, r.*champ); };
}

// Max ÷ Pas within pas_echelle_maximum steps.
statut verifie_echelle(const R& r) {
    // nombre_de_pas gives infinity when Pas is not above 0 or either value is not finite, so such
    // a pair fails the comparison below and is refused.
    const long double n = nombre_de_pas(r.max_meq, r.pas_meq);
    if (n <= pas_echelle_maximum) return statut::succes();
    char t[32];
    // An infinite count would print as "inf", so the message shows 0 in its place.
    std::snprintf(t, sizeof t, "%.0Lf", std::isfinite(n) ? n : 0.0L);
    return statut::echec(texte_message_ou(
        1459, "Max (meq) ÷ Pas (meq) donnerait %1 pas d'échelle, %2 au plus : augmentez le pas",
        {t, std::to_string(pas_echelle_maximum)}));
}

// A scale value, then the number of steps it gives with the other one.
lecture echelle(const char* legende, double R::*champ) {
    // The new value is checked against the other scale value as r holds it now, so a Max can be
    // refused because of the Pas already set, and the reverse.
    return [=](std::string_view v, R& r) {
        const statut s = lit_positif_profil(legende, v, max_meq_maximum, r.*champ);
        return s ? verifie_echelle(r) : s;
    };
}

// Accented and plain spellings lead to the same alignment, so a value typed without accents is
// accepted too.
const std::vector<std::pair<std::string, alignement_titre>> alignements = {
    {"à droite", alignement_titre::droite}, {"centré", alignement_titre::centre},
    {"à gauche", alignement_titre::gauche}, {"droite", alignement_titre::droite},
    {"centre", alignement_titre::centre},   {"gauche", alignement_titre::gauche}};
const std::vector<std::pair<std::string, format_profil>> formats = {
    {"carré", format_profil::carre}, {"A4", format_profil::a4}, {"carre", format_profil::carre}};
const std::vector<std::pair<std::string, etiquette_profil>> etiquettes = {
    {"rien", etiquette_profil::rien}, {"libellé", etiquette_profil::libelle},
    {"nom", etiquette_profil::nom},   {"n°", etiquette_profil::numero},
    {"Date", etiquette_profil::date}, {"libelle", etiquette_profil::libelle},
    {"n", etiquette_profil::numero}};

// Built once on the first call; the order of the entries is the order in which
// reglages_stiff_connus lists the captions.
const std::vector<reglage_profil<R>>& table() {
    static const std::vector<reglage_profil<R>> t = {
        {"Titre", booleen("Titre", &R::titre)},
        {"Taille titre", entier("Taille titre", &R::taille_titre, 1, 1000)},
        {"Gras", booleen("Gras", &R::gras)},
        {"Alignement du titre", choix("Alignement du titre", &R::alignement, alignements)},
        {"Stiff", booleen("Stiff", &R::titre_2)},
        {"Format", choix("Format", &R::format, formats)},
        {legende_max, echelle(legende_max, &R::max_meq)},
        {legende_pas, echelle(legende_pas, &R::pas_meq)},
        {"distance entre polygone", entier("distance entre polygone", &R::distance, 1, 10000)},
        {"afficher", choix("afficher", &R::etiquette, etiquettes)},
        {"Taille", entier("Taille", &R::taille_etiquette, 1, 1000)},
        {"Taille (Na+..", entier("Taille (Na+..", &R::taille_echelle, 1, 1000)},
        {"mode de couleur", choix<mode_stiff>("mode de couleur", &R::mode,
                                              {{"couleur", mode_stiff::couleur},
                                               {"noir et blanc", mode_stiff::noir_et_blanc},
                                               {"gris", mode_stiff::gris},
                                               {"couleur groupe", mode_stiff::couleur_groupe},
                                               {"nb", mode_stiff::noir_et_blanc}})},
        {"Transparent", booleen("Transparent", &R::transparent)},
        {"N'afficher que les polygones",
         booleen("N'afficher que les polygones", &R::polygones_seuls)},
        {"Stiff compact", booleen("Stiff compact", &R::compact)},
        {"épaisseur du trait", entier("épaisseur du trait", &R::epaisseur_compact, 1, 100)},
        {"interligne des noms", entier("interligne des noms", &R::interligne_noms, 1, 1000)},
        {"eaux maximum pour la 1ère colonne",
         entier("eaux maximum pour la 1ère colonne", &R::eaux_premiere_colonne, 0, 40)},
        {"Grilles", booleen("Grilles", &R::grilles)},
        {"Motif", choix<motif_grille>("Motif", &R::motif,
                                      {{"AXONO horizontale", motif_grille::axono_horizontale},
                                       {"AXONO verticale", motif_grille::axono_verticale},
                                       {"90°,135°,135°", motif_grille::a_90_135_135},
                                       {"90°,120°,150°", motif_grille::a_90_120_150},
                                       {"quadrillé (millimétré si..)", motif_grille::quadrille},
                                       {"quadrillé", motif_grille::quadrille}})},
        {"Couleur grille", teinte("Couleur grille", &R::couleur_grille)},
        {"Couleur traits gras", teinte("Couleur traits gras", &R::couleur_traits_gras)},
        {"Épaisseur grille", entier("Épaisseur grille", &R::epaisseur_grille, 1, 100)},
        {"interligne", entier("interligne", &R::interligne, interligne_grille_minimum, 10000)},
        {"multiple (pour 1 mm)", entier("multiple (pour 1 mm)", &R::multiple, 1, 100000)},
        {"diviseur (selon l'imprimante)",
         entier("diviseur (selon l'imprimante)", &R::diviseur, 1, 100000)},
        {"Fonte",
         [](std::string_view v, R& r) { return lit_texte_profil("Fonte", v, false, r.police); }},
    };
    return t;
}

constexpr const char* inconnu = "Réglage inconnu du diagramme de Stiff : %1";

} // namespace

statut applique_reglage_stiff(std::string_view legende, std::string_view valeur,
                              reglages_fenetre_stiff& r) {
    // 1450 and inconnu are the catalogue number and the fallback text passed on for a caption that
    // the table lacks.
    return applique_reglage_profil(table(), 1450, inconnu, legende, valeur, r);
}

statut applique_reglages_stiff(const std::vector<std::pair<std::string, std::string>>& reglages,
                               reglages_fenetre_stiff& r) {
    // Every setting is applied to a copy, and r is replaced only after all of them and the scale
    // check pass, so a refusal part way through leaves r as it was.
    R copie = r;
    for (const auto& [legende, valeur] : reglages) {
        // Captions are compared through the same key function as the two scale captions, so
        // differences in case and surrounding blanks do not stop a match.
        const std::string cle = cle_reglage_profil(legende);
        // The scale is checked once both of its values are in.
        const bool est_max = cle == cle_reglage_profil(legende_max);
        // Checking each scale value at once against the other's old value could refuse a valid
        // pair: with Max 3 and Pas 0.5 held, "Max 1000" followed by "Pas 10" would give 2000 steps
        // at its first line, though the pair gives 100. Both are therefore only read here.
        if (est_max || cle == cle_reglage_profil(legende_pas)) {
            const statut s =
                lit_positif_profil(est_max ? legende_max : legende_pas, valeur, max_meq_maximum,
                                   est_max ? copie.max_meq : copie.pas_meq);
            if (!s) return s;
            continue;
        }
        const statut s = applique_reglage_stiff(legende, valeur, copie);
        if (!s) return s;
    }
    // A single step check on the final pair: its result cannot depend on the order of the
    // settings.
    const statut s = verifie_echelle(copie);
    if (!s) return s;
    r = std::move(copie);
    return statut::succes();
}

// The captions come in table order, spelled as the table holds them.
std::vector<std::string> reglages_stiff_connus() {
    std::vector<std::string> noms;
    for (const auto& reglage : table())
        noms.push_back(reglage.legende);
    return noms;
}

} // namespace ondavia
