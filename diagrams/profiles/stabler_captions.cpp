// The Stabler window's settings named by their captions.
#include "diagrams/profiles/stabler_captions.hpp"

#include "diagrams/profiles/stiff_setting_values.hpp"

#include <functional>

namespace ondavia {

namespace {

using R = reglages_fenetre_stabler;
using lecture = std::function<statut(std::string_view, R&)>;

// booleen, entier and texte bind a caption and a member pointer into a reader. The caption given
// here is the one handed to the lit_*_profil function, separately from the table's lookup caption.
lecture booleen(const char* legende, bool R::*champ) {
    return [=](std::string_view v, R& r) { return lit_booleen_profil(legende, v, r.*champ); };
}
lecture entier(const char* legende, int R::*champ, int bas, int haut) {
    return [=](std::string_view v, R& r) {
        return lit_entier_profil(legende, v, bas, haut, r.*champ);
    };
}
// vide_permis says whether an empty value is taken: true for the title and alkalinity texts, false
// for the alkalinity column and the font.
lecture texte(const char* legende, std::string R::*champ, bool vide_permis) {
    return [=](std::string_view v, R& r) {
        return lit_texte_profil(legende, v, vide_permis, r.*champ);
    };
}

// The swatches as the window names them, in the order of segment_stabler.
constexpr const char* noms_segments[nb_segments_stabler] = {"Ca",  "Mg", "Na",  "K",  "Alcalinité",
                                                            "SO4", "Cl", "NO3", "H+", "OH-"};

// Fixed captions first, then two per swatch. reglages_stabler_connus thus ends with "Ca", "Ca
// texte", "Mg", "Mg texte" and so on through "OH- texte".
std::vector<reglage_profil<R>> construit_table() {
    std::vector<reglage_profil<R>> t = {
        {"Titre", booleen("Titre", &R::titre)},
        {"Texte du titre", texte("Texte du titre", &R::texte_titre, true)},
        {"Taille titre", entier("Taille titre", &R::taille_titre, 1, 1000)},
        {"Gras", booleen("Gras", &R::gras)},
        {"Alignement du titre",
         [](std::string_view v, R& r) {
             // Accented and unaccented spellings map to the same alignment. How the typed word is
             // compared with these is lit_choix_profil's rule.
             return lit_choix_profil<alignement_titre>("Alignement du titre", v,
                                                       {{"à droite", alignement_titre::droite},
                                                        {"centré", alignement_titre::centre},
                                                        {"à gauche", alignement_titre::gauche},
                                                        {"droite", alignement_titre::droite},
                                                        {"centre", alignement_titre::centre},
                                                        {"gauche", alignement_titre::gauche}},
                                                       r.alignement);
         }},
        {"Stabler", booleen("Stabler", &R::titre_2)},
        {"Format",
         [](std::string_view v, R& r) {
             return lit_choix_profil<format_profil>("Format", v,
                                                    {{"carré", format_profil::carre},
                                                     {"A4", format_profil::a4},
                                                     {"carre", format_profil::carre}},
                                                    r.format);
         }},
        {"Hauteur d'un élément", entier("Hauteur d'un élément", &R::hauteur_element, 1, 10000)},
        {"afficher",
         [](std::string_view v, R& r) {
             // "libellé" and "libelle", and "n°" and "n", give the same label kind.
             return lit_choix_profil<etiquette_profil>("afficher", v,
                                                       {{"rien", etiquette_profil::rien},
                                                        {"libellé", etiquette_profil::libelle},
                                                        {"nom", etiquette_profil::nom},
                                                        {"n°", etiquette_profil::numero},
                                                        {"Date", etiquette_profil::date},
                                                        {"libelle", etiquette_profil::libelle},
                                                        {"n", etiquette_profil::numero}},
                                                       r.etiquette);
         }},
        {"Taille", entier("Taille", &R::taille_etiquette, 1, 1000)},
        {"Couleur du titre et des noms",
         [](std::string_view v, R& r) {
             return lit_couleur_profil("Couleur du titre et des noms", v, r.couleur_textes);
         }},
        {"écriture extérieure", booleen("écriture extérieure", &R::ecriture_exterieure)},
        {"Texte alcalinité", texte("Texte alcalinité", &R::texte_alcalinite, true)},
        {"données alcalinité", texte("données alcalinité", &R::colonne_alcalinite, false)},
        {"Fonte", texte("Fonte", &R::police, false)},
    };
    // s follows the order of segment_stabler that noms_segments keeps, so segments[s] is the
    // swatch named nom.
    for (int s = 0; s < nb_segments_stabler; ++s) {
        const std::string nom = noms_segments[s];
        // nom is captured by value because the table outlives this loop's local string.
        t.push_back({nom, [s, nom](std::string_view v, R& r) {
                         return lit_couleur_profil(nom, v,
                                                   r.segments[static_cast<std::size_t>(s)].fond);
                     }});
        // The " texte" caption is built from the same name, so each swatch's two captions differ
        // only by that suffix.
        t.push_back({nom + " texte", [s, nom](std::string_view v, R& r) {
                         return lit_couleur_profil(nom + " texte", v,
                                                   r.segments[static_cast<std::size_t>(s)].texte);
                     }});
    }
    return t;
}

// Built on first use and shared by both functions below.
const std::vector<reglage_profil<R>>& table() {
    static const std::vector<reglage_profil<R>> t = construit_table();
    return t;
}

} // namespace

statut applique_reglage_stabler(std::string_view legende, std::string_view valeur,
                                reglages_fenetre_stabler& r) {
    // An unknown caption is refused by catalogue message 1451, or by this French text when no
    // catalogue is loaded. Lookup and reading are applique_reglage_profil's.
    return applique_reglage_profil(table(), 1451, "Réglage inconnu du diagramme de Stabler : %1",
                                   legende, valeur, r);
}

// Captions in table order, as written, not normalised.
std::vector<std::string> reglages_stabler_connus() {
    std::vector<std::string> noms;
    for (const auto& reglage : table())
        noms.push_back(reglage.legende);
    return noms;
}

} // namespace ondavia
