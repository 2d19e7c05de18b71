// The XY window's settings named by their captions.
#include "diagrams/xy/xy_captions.hpp"

#include "diagrams/profiles/stiff_setting_values.hpp"
#include "diagrams/xy/xy_axes.hpp"
#include "diagrams/xy/xy_values.hpp"
#include "draw/setting_values.hpp"
#include "io/message_catalogue.hpp"

#include <functional>

namespace ondavia {

namespace {

using O = options_xy;
using R = reglages_fenetre_xy;
using lecture = std::function<statut(std::string_view, O&)>;

// Each helper binds a caption to one member through a pointer to member. The caption pointer is
// copied, so it must outlive the table, as a literal does; settings go to o.r.
lecture booleen(const char* legende, bool R::*champ) {
    return [=](std::string_view v, O& o) { return lit_booleen_profil(legende, v, o.r.*champ); };
}
// Commands are booleans too, but they land in o.c beside the axis cells and titles rather than in
// o.r.
lecture commande(const char* legende, bool commandes_xy::*champ) {
    return [=](std::string_view v, O& o) { return lit_booleen_profil(legende, v, o.c.*champ); };
}
// The bounds travel with each entry, so Taille titre accepts 1..1000 while Angle accepts
// −360..360.
lecture entier(const char* legende, int R::*champ, int bas, int haut) {
    return [=](std::string_view v, O& o) { return lit_entier_profil(legende, v, bas, haut, o.r.*champ); };
}
// vide_permis says whether an empty text is accepted; Fonte is the only entry made through this
// helper with false.
lecture texte(const char* legende, std::string R::*champ, bool vide_permis) {
    return [=](std::string_view v, O& o) { return lit_texte_profil(legende, v, vide_permis, o.r.*champ); };
}
lecture teinte(const char* legende, couleur R::*champ) {
    return [=](std::string_view v, O& o) { return lit_couleur_profil(legende, v, o.r.*champ); };
}

std::string pas_un_nombre(std::string_view legende, std::string_view valeur) {
    // Message 1452 of the catalogue, with this French text as the fallback; %1 is the caption and
    // %2 the value.
    return texte_message_ou(1452, "%1 : « %2 » n'est pas un nombre", {legende, valeur});
}

// A number kept as typed (the reference line's boxes).
statut reel_texte(const char* legende, std::string_view v, std::string& champ) {
    long double x = 0;
    // The parsed value only validates the text; the field keeps the text as typed and is left
    // untouched when the text is not a number.
    if (!lit_reel_reglage(v, x)) return statut::echec(pas_un_nombre(legende, v));
    champ = std::string(v);
    return statut::succes();
}

// A cell of the axis table: a number (the table keeps it as typed, "." or ",").
lecture cellule_axe(std::string legende, int colonne, int ligne) {
    return [=](std::string_view v, O& o) {
        long double x = 0;
        if (!lit_reel_reglage(v, x))
            return statut::echec(pas_un_nombre(legende, v));
        // Every accepted value appends a (column, row) cell, so a caption seen twice appends twice
        // rather than replacing.
        o.c.cellules_axes.push_back({{colonne, ligne}, std::string(v)});
        return statut::succes();
    };
}

lecture unite_axe(const char* legende, int R::*champ) {
    return [=](std::string_view v, O& o) {
        std::vector<std::pair<std::string, int>> choix;
        const auto& l = libelles_unites();
        // Each unit label maps to its index, with the empty label answering to "aucune"; an empty
        // value then selects 3, whatever the number of labels.
        for (std::size_t k = 0; k < l.size(); ++k) choix.push_back({l[k].empty() ? "aucune" : l[k], static_cast<int>(k)});
        choix.push_back({"", 3});
        return lit_choix_profil<int>(legende, v, choix, o.r.*champ);
    };
}

std::vector<reglage_profil<O>> construit_table() {
    std::vector<reglage_profil<O>> t = {
        {"unités",
         [](std::string_view v, O& o) {
             // Panel spellings and short forms land on the same unit, so "meq" and "meq/L" are
             // equivalent.
             return lit_choix_profil<unite_xy>("unités", v,
                                               {{"meq/L", unite_xy::meq},
                                                {"mg/L", unite_xy::mg},
                                                {"Fact. Conc.", unite_xy::facteur_concentration},
                                                {"meq", unite_xy::meq},
                                                {"mg", unite_xy::mg},
                                                {"fc", unite_xy::facteur_concentration}},
                                               o.r.unite);
         }},
        {"Log. X", booleen("Log. X", &R::log_x)},
        {"Log. Y", booleen("Log. Y", &R::log_y)},
        {"Abs. X", booleen("Abs. X", &R::abs_x)},
        {"Abs. Y", booleen("Abs. Y", &R::abs_y)},
        {"Unité X", unite_axe("Unité X", &R::unite_x)},
        {"Unité Y", unite_axe("Unité Y", &R::unite_y)},
        {"Titre X", [](std::string_view v, O& o) { return lit_texte_profil("Titre X", v, true, o.c.titre_x.emplace()); }},
        {"Titre Y", [](std::string_view v, O& o) { return lit_texte_profil("Titre Y", v, true, o.c.titre_y.emplace()); }},
        {"Titre", booleen("Titre", &R::titre)},
        {"Texte du titre", texte("Texte du titre", &R::texte_titre, true)},
        {"Taille titre", entier("Taille titre", &R::taille_titre, 1, 1000)},
        {"Gras", booleen("Gras", &R::gras)},
        {"afficher",
         [](std::string_view v, O& o) {
             return lit_choix_profil<sigle_xy>("afficher", v,
                                               {{"rien", sigle_xy::rien},
                                                {"libellé", sigle_xy::libelle},
                                                {"nom", sigle_xy::nom},
                                                {"n°", sigle_xy::numero},
                                                {"libelle", sigle_xy::libelle},
                                                {"n", sigle_xy::numero}},
                                               o.r.sigle);
         }},
        {"Taille étiquettes", entier("Taille étiquettes", &R::taille_etiquette, 1, 1000)},
        {"Angle", entier("Angle", &R::angle_etiquette, -360, 360)},
        {"Couleur fixe", booleen("Couleur fixe", &R::etiquette_couleur_fixe)},
        {"Couleur des étiquettes", teinte("Couleur des étiquettes", &R::couleur_etiquette)},
        {"Légende", booleen("Légende", &R::legende)},
        {"Légende X", entier("Légende X", &R::legende_x, 0, 1000)},
        {"Légende Y", entier("Légende Y", &R::legende_y, 0, 1000)},
        {"Taille légende", entier("Taille légende", &R::taille_legende, 1, 1000)},
        {"couleur de groupe", booleen("couleur de groupe", &R::legende_couleur_groupe)},
        {"Unités", booleen("Unités", &R::unites)},
        {"Eviter les données manquantes", booleen("Eviter les données manquantes", &R::eviter_manquantes)},
        {"Histogramme", booleen("Histogramme", &R::histogramme)},
        {"Lignes", booleen("Lignes", &R::lignes)},
        {"Épaisseur des lignes", entier("Épaisseur des lignes", &R::epaisseur_lignes, 0, 100)},
        {"Ronds", booleen("Ronds", &R::ronds)},
        {"bissectrice", booleen("bissectrice", &R::bissectrice)},
        {"épaisseur", entier("épaisseur", &R::epaisseur, 0, 100)},
        {"mode couleur",
         [](std::string_view v, O& o) {
             // Four choices share two fields: 1 and 2 set the mode, and 3 keeps the colour mode
             // and raises transparent. For example, "transparent" gives m = 3, mode couleur and
             // transparent true, and "nb" is read as 1.
             int m = 0;
             statut s = lit_choix_profil<int>("mode couleur", v,
                                              {{"couleur", 0}, {"noir et blanc", 1}, {"gris", 2}, {"transparent", 3},
                                               {"nb", 1}},
                                              m);
             if (!s) return s;
             o.r.mode = m == 1 ? mode_couleur::noir_et_blanc : m == 2 ? mode_couleur::gris : mode_couleur::couleur;
             o.r.transparent = m == 3;
             return s;
         }},
        {"Fonte", texte("Fonte", &R::police, false)},
        {"Zoom tout", commande("Zoom tout", &commandes_xy::zoom)},
        {"Durov", commande("Durov", &commandes_xy::durov)},
        {"Chadha", commande("Chadha", &commandes_xy::chadha)},
        {"isotopes",
         [](std::string_view v, O& o) {
             preset_isotopes p = preset_isotopes::autres;
             statut s = lit_choix_profil<preset_isotopes>("isotopes", v,
                                                          {{"autres", preset_isotopes::autres},
                                                           {"18O / 2H", preset_isotopes::o18_h2},
                                                           {"18O / Cl", preset_isotopes::o18_cl},
                                                           {"Cl / 18O", preset_isotopes::cl_o18},
                                                           {"SO4 / 18O", preset_isotopes::so4_o18},
                                                           {"18O/2H", preset_isotopes::o18_h2},
                                                           {"18O/Cl", preset_isotopes::o18_cl},
                                                           {"Cl/18O", preset_isotopes::cl_o18},
                                                           {"SO4/18O", preset_isotopes::so4_o18}},
                                                          p);
             // The preset is stored only on success; spellings with and without spaces around "/"
             // are both accepted.
             if (s) o.c.isotopes = p;
             return s;
         }},
        {"y = a.x + b", commande("y = a.x + b", &commandes_xy::a_x_b)},
        {"A", [](std::string_view v, O& o) { return reel_texte("A", v, o.r.reference.a); }},
        {"B", [](std::string_view v, O& o) { return reel_texte("B", v, o.r.reference.b); }},
        {"bande", [](std::string_view v, O& o) { return reel_texte("bande", v, o.r.reference.bande); }},
        {"Texte de la droite",
         [](std::string_view v, O& o) { return lit_texte_profil("Texte de la droite", v, true, o.r.reference.texte); }},
        {"droite météorique mondiale",
         [](std::string_view v, O& o) { return lit_booleen_profil("droite météorique mondiale", v, o.r.reference.afficher); }},
        {"Afficher la droite", commande("Afficher la droite", &commandes_xy::regression)},
        {"Tous les groupes",
         [](std::string_view v, O& o) {
             statut s = lit_booleen_profil("Tous les groupes", v, o.r.regression.groupes.tous);
             // On success the single-group flag is the opposite of tous; the frequencies then copy
             // the whole selection, which happens even after a failed read.
             if (s) o.r.regression.groupes.groupe = !o.r.regression.groupes.tous;
             o.r.frequences.groupes = o.r.regression.groupes;
             return s;
         }},
        {"Groupe n°",
         [](std::string_view v, O& o) {
             statut s = lit_texte_profil("Groupe n°", v, false, o.r.regression.groupes.texte_groupe);
             // A group text switches to that one group (tous false, groupe true) and keeps the
             // text; the frequencies follow as above.
             if (s) o.r.regression.groupes = {false, true, o.r.regression.groupes.texte_groupe};
             o.r.frequences.groupes = o.r.regression.groupes;
             return s;
         }},
        {"Titre de la régression",
         [](std::string_view v, O& o) { return lit_booleen_profil("Titre de la régression", v, o.r.regression.titre); }},
        {"Texte de la régression",
         [](std::string_view v, O& o) {
             return lit_texte_profil("Texte de la régression", v, true, o.r.regression.texte_ligne);
         }},
        {"Fréquences", commande("Fréquences", &commandes_xy::frequences)},
        {"Classes",
         [](std::string_view v, O& o) {
             // The panel replaces a number above 255 by 255.
             int n = 0;
             statut s = lit_entier_profil("Classes", v, 1, 99999, n);
             // The count is stored only after nombre_classes_permis has passed over it.
             if (s) o.r.frequences.classes = nombre_classes_permis(n);
             return s;
         }},
        {"fréquence",
         [](std::string_view v, O& o) {
             // Accented and plain spellings give the same flag.
             return lit_choix_profil<bool>("fréquence", v, {{"cumulée", true}, {"non cumulée", false},
                                                          {"cumulee", true}, {"non cumulee", false}},
                                           o.r.frequences.cumulee);
         }},
    };
    const char* colonnes[] = {"mini", "maxi", "pas", "déb pas", "taille", "modulo"};
    const int rangs[] = {axe_mini, axe_maxi, axe_pas, axe_debut_pas, axe_taille, axe_modulo};
    // This builds twelve cell captions, column name then axis: "déb pas Y" goes to column
    // axe_debut_pas (4) of row ligne_axe_y (2). colonnes and rangs must stay in the same order.
    for (int k = 0; k < 6; ++k)
        for (const char* axe : {"X", "Y"}) {
            const std::string legende = std::string(colonnes[k]) + " " + axe;
            t.push_back({legende, cellule_axe(legende, rangs[k], axe[0] == 'X' ? ligne_axe_x : ligne_axe_y)});
        }
    return t;
}

const std::vector<reglage_profil<O>>& table_reglages() {
    // The table is built once, on the first call, and shared by both public functions; C++ makes
    // this first initialisation thread-safe.
    static const std::vector<reglage_profil<O>> t = construit_table();
    return t;
}

} // namespace

statut applique_reglage_xy(std::string_view legende, std::string_view valeur, options_xy& o) {
    // Unknown captions are reported with message 1609, with %1 being the caption.
    return applique_reglage_profil(table_reglages(), 1609, "réglage inconnu de la fenêtre XY : %1", legende, valeur, o);
}

std::vector<std::string> reglages_xy_connus() {
    std::vector<std::string> l;
    // Captions come out in table order, with the twelve axis cells last.
    for (const auto& r : table_reglages()) l.push_back(r.legende);
    return l;
}

} // namespace ondavia
