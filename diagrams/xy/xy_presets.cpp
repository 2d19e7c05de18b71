// Column choices and ready-made settings of the XY window.
#include "diagrams/xy/xy_presets.hpp"

#include "core/cell_numbers.hpp"
#include "core/cell_text.hpp"
#include "core/computation/typed_cells.hpp"
#include "diagrams/xy/xy_drawing.hpp"
#include "diagrams/xy/xy_points.hpp"
#include "io/message_catalogue.hpp"

#include <algorithm>

namespace ondavia {

namespace {

void ecrit_axe(grille_texte& axes, int ligne, const char* mini, const char* maxi, const char* pas) {
    axes.ecrit(axe_mini, ligne, mini);
    axes.ecrit(axe_maxi, ligne, maxi);
    axes.ecrit(axe_pas, ligne, pas);
    axes.ecrit(axe_debut_pas, ligne, "0");
}

void titre_diagramme(reglages_xy& xy, reglages_fenetre_xy& r) {
    // With the frequency panel open, the title it set is left in place.
    if (!r.frequences.panneau) r.texte_titre = xy.titre_y + "=f(" + xy.titre_x + ")";
}

bool choisit_paire(const table_analyses& table, reglages_xy& xy, reglages_fenetre_xy& r, const char* x,
                   const char* y, bool memorise) {
    // Both columns are looked up before either axis changes, so a missing column leaves both
    // choices untouched.
    const auto px = position_colonne_xy(table, x), py = position_colonne_xy(table, y);
    if (!px || !py) return false;
    choisit_colonne_xy(table, xy, r, true, *px, memorise);
    choisit_colonne_xy(table, xy, r, false, *py, memorise);
    return true;
}

bool applique_differences(const table_analyses& table, reglages_xy& xy, reglages_fenetre_xy& r, const char* x,
                          const char* y) {
    // Choices are remembered, then both axes are forced to 0 … 100 by 10.
    if (!choisit_paire(table, xy, r, x, y, true)) return false;
    ecrit_axe(xy.axes, ligne_axe_x, "0", "100", "10");
    ecrit_axe(xy.axes, ligne_axe_y, "0", "100", "10");
    return true;
}

} // namespace

// Each text comes from the message catalogue when it holds the number, else the built-in default
// is kept.
reglages_fenetre_xy reglages_fenetre_xy_par_defaut() {
    reglages_fenetre_xy r;
    r.texte_titre = texte_message_ou(1662, r.texte_titre);
    r.regression.texte_titre = texte_message_ou(1663, r.regression.texte_titre);
    r.reference.texte = texte_message_ou(1646, r.reference.texte);
    return r;
}

std::optional<int> position_colonne_xy(const table_analyses& table, std::string_view nom) {
    const auto liste = liste_colonnes_xy(table);
    // The first entry whose name matches exactly gives the position.
    const auto it = std::find(liste.begin(), liste.end(), nom);
    if (it == liste.end()) return std::nullopt;
    return static_cast<int>(it - liste.begin());
}

void choisit_colonne_xy(const table_analyses& table, reglages_xy& xy, reglages_fenetre_xy& r, bool axe_x,
                        int position, bool memorise) {
    const std::string nom = texte_choix_xy(table, position);
    // The change is measured before the assignment, so choosing the same column again keeps the
    // moved labels.
    const bool change = (axe_x ? xy.choix_x : xy.choix_y) != position;
    (axe_x ? xy.choix_x : xy.choix_y) = position;
    (axe_x ? xy.titre_x : xy.titre_y) = nom;
    (axe_x ? r.unite_x : r.unite_y) = unite_de_colonne(nom, r.unite);
    // With memorise false, dernier_x and dernier_y keep their earlier values.
    if (memorise) (axe_x ? r.dernier_x : r.dernier_y) = position;
    // Labels read from a file survive a change of column.
    if (change && !r.etiquettes_du_fichier) efface_etiquettes(xy.etiquettes);
    titre_diagramme(xy, r);
}

bool applique_preset_isotopes(const table_analyses& table, reglages_xy& xy, reglages_fenetre_xy& r,
                              preset_isotopes preset) {
    // These resets take place before the columns are looked up, whatever the lookup then finds.
    r.preset = preset;
    r.reference.panneau = false;
    r.bissectrice = false;
    montre_droite(xy.droites, droite_reference, false);
    r.titre = false;
    struct ligne_preset {
        preset_isotopes p;
        const char *x, *y, *titre_x, *titre_y;
        const char *x_min, *x_max, *x_pas, *y_min, *y_max, *y_pas;
    };
    // Each row gives the preset's X and Y columns, their titles and the axis bounds as text.
    static constexpr ligne_preset presets[] = {
        {preset_isotopes::o18_h2, "18O", "2H", "d18O% V-SMOW", "d2H% V-SMOW", "-15", "10", "5", "-100", "100", "20"},
        {preset_isotopes::o18_cl, "18O", "Cl", "d18O% V-SMOW", "Cl mg/L", "-15", "10", "5", "0", "1000", "200"},
        {preset_isotopes::cl_o18, "Cl", "18O", "Cl mg/L", "d18O% V-SMOW", "0", "1000", "200", "-15", "10", "5"},
        {preset_isotopes::so4_o18, "SO4", "18O", "SO4 mg/L", "d18O% V-SMOW", "0", "1000", "200", "-15", "10", "5"},
    };
    for (const auto& p : presets) {
        if (p.p != preset) continue;
        if (!choisit_paire(table, xy, r, p.x, p.y, true)) return false;
        // The preset's titles replace the column names set by choisit_paire. The title is then
        // rebuilt, e.g. "d2H% V-SMOW=f(d18O% V-SMOW)".
        xy.titre_x = p.titre_x;
        xy.titre_y = p.titre_y;
        titre_diagramme(xy, r);
        ecrit_axe(xy.axes, ligne_axe_x, p.x_min, p.x_max, p.x_pas);
        ecrit_axe(xy.axes, ligne_axe_y, p.y_min, p.y_max, p.y_pas);
        if (preset == preset_isotopes::o18_h2) {
            r.reference.panneau = true;
            r.reference.afficher = true;
            r.reference.texte_visible = true;
            applique_reference(xy, r);
        }
    }
    return true;
}

bool applique_durov(const table_analyses& table, reglages_xy& xy, reglages_fenetre_xy& r) {
    return applique_differences(table, xy, r, "Durov_X_SO4_HCO3", "Durov_Y_NaK_Ca");
}

bool applique_chadha(const table_analyses& table, reglages_xy& xy, reglages_fenetre_xy& r) {
    return applique_differences(table, xy, r, "Ca+Mg-Na-K", "HCO3+CO3-Cl-SO4");
}

std::optional<std::string> applique_profil_trie(const table_analyses& table, reglages_xy& xy, reglages_fenetre_xy& r,
                                                profil_trie profil) {
    // A negative last choice means none is remembered, and the profile is refused.
    const int x = r.dernier_x, y = r.dernier_y;
    int nouveau_x = 0, nouveau_y = 0;
    std::string tri;
    switch (profil) {
    case profil_trie::y_n:
        if (y < 0) return std::nullopt;
        nouveau_y = y;
        tri = texte_choix_xy(table, y);
        break;
    case profil_trie::x_n:
        if (x < 0) return std::nullopt;
        // "X/n" puts the last X column on the Y axis, with list position 0 on X.
        nouveau_y = x;
        tri = texte_choix_xy(table, x);
        break;
    case profil_trie::y_x:
        if (x < 0 || y < 0) return std::nullopt;
        nouveau_x = x;
        nouveau_y = y;
        tri = "n";
        break;
    }
    // memorise is false here, so the remembered choices stay and "Y/X" can restore them later.
    choisit_colonne_xy(table, xy, r, true, nouveau_x, false);
    choisit_colonne_xy(table, xy, r, false, nouveau_y, false);
    return tri;
}

void calcule_frequences(const table_analyses& table, const table_especes& especes, reglages_xy& xy,
                        reglages_fenetre_xy& r) {
    reglages_frequences& f = r.frequences;
    // The class count is held within the allowed range before it divides the axis.
    f.classes = nombre_classes_permis(f.classes);
    ecrit_axe(xy.axes, ligne_axe_y, "0", "100", "10");
    xy.axes.ecrit(axe_mini, ligne_axe_x, "0");
    // The X maximum is read back from the axis table. For example, a maximum of 500 with 10
    // classes writes a step of 50.
    const long double maxi = lire_nombre(xy.axes.cellule(axe_maxi, ligne_axe_x));
    xy.axes.ecrit(axe_pas, ligne_axe_x, texte_axe(maxi / f.classes));
    xy.titre_y = f.cumulee ? texte_message_ou(1604, "Fréq. cumulée") : texte_message_ou(1605, "Fréquence");
    r.unite_y = 3; // a percentage: the empty unit label
    const lecteur_axe_xy x(table, especes, nom_colonne_x(table, xy), r.unite, true, r.abs_x);
    // The step is read back as trimmed text, so the histogram and the result line use exactly what
    // was written.
    const std::string pas = coupe_espaces(xy.axes.cellule(axe_pas, ligne_axe_x));
    f.calcul = histogramme(table, x, f.classes, lire_nombre(pas), f.cumulee, f.groupes);
    // When no analysis was counted, the result reads "n=0".
    f.resultat = f.calcul.total > 0 ? ligne_resultat(f.calcul, pas) : "n=0";
}

textes_regression valide_regression(const table_analyses& table, const table_especes& especes, reglages_xy& xy,
                                    reglages_fenetre_xy& r) {
    textes_regression t;
    // The line is marked shown before computing, so it stays marked even when no line can be
    // fitted.
    r.regression.afficher = true;
    const std::string nx = nom_colonne_x(table, xy), ny = nom_colonne_y(table, xy);
    const lecteur_axe_xy x(table, especes, nx, r.unite, true, r.abs_x);
    const lecteur_axe_xy y(table, especes, ny, r.unite, false, r.abs_y);
    t.calcul = regression_xy(table, xy.style, x, y, r.regression.groupes);
    t.effectif = texte_effectif(t.calcul);
    t.noms = nx + " / " + ny;
    if (t.calcul.n <= 1 || !t.calcul.droite) {
        montre_droite(xy.droites, droite_regression, false);
        t.messages.push_back(t.calcul.n <= 1
                                 ? texte_message_ou(1606, "Régression : il faut au moins deux analyses (n = %1).",
                                                    {std::to_string(t.calcul.n)})
                                 : texte_message_ou(1607, "Régression : toutes les valeurs de %1 sont égales ; "
                                                          "aucune droite ne peut être ajustée.",
                                                    {nx}));
        r.titre_regression.clear();
        return t;
    }
    t.modele = texte_modele(t.calcul);
    t.r2 = "R² = " + formate_general(t.calcul.r2);
    r.titre_regression = titre_regression(t.calcul);
    const auto ax = lit_axe(xy.axes, ligne_axe_x, r.log_x);
    const auto ay = lit_axe(xy.axes, ligne_axe_y, r.log_y);
    const auto s = droite_dans_axes(t.calcul.a, t.calcul.b, ax, ay);
    ecrit_droite(xy.droites, droite_regression, s);
    if (!s)
        t.messages.push_back(texte_message_ou(1608, "La droite de régression passe hors des axes."));
    xy.droites.ecrit(dro_texte, droite_regression, r.regression.texte_ligne);
    return t;
}

void bascule_a_x_b(const table_analyses& table, reglages_xy& xy, reglages_fenetre_xy& r, bool actif,
                   long double coefficient_tds) {
    r.mode_a_x_b = actif;
    reglages_reference& ref = r.reference;
    // The reference text is hidden in both branches.
    ref.texte_visible = false;
    if (actif) {
        ref.panneau = true;
        ref.afficher = true;
        // The TDS coefficient is formatted, then trimmed of padding, to become A.
        ref.a = coupe_espaces(formate_nombre(coefficient_tds, 4, 2));
        ref.b = "0";
        // The text is built from the Y name, then A, then the X name. B "0" is left out, and the
        // band is appended when present.
        r.texte_a_x_b = texte_a_x_b(nom_colonne_y(table, xy), nom_colonne_x(table, xy), ref.a, ref.b, ref.bande);
        ref.texte = r.texte_a_x_b;
        montre_droite(xy.droites, droite_reference, true);
        applique_reference(xy, r);
    } else {
        ref.panneau = false;
        ref.afficher = true;
        ref.a = "8";
        ref.b = "10";
        ref.texte = texte_message_ou(1646, "droite météorique mondiale");
        montre_droite(xy.droites, droite_reference, false);
    }
}

} // namespace ondavia
