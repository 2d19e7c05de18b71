// The group legend table, the group style table and the resolution of an analysis's group.
#include "groups/group_tables.hpp"

#include "core/cell_numbers.hpp"
#include "core/cell_text.hpp"
#include "groups/group_colours.hpp"

#include <algorithm>
#include <cmath>

namespace ondavia {

// One heading row plus one row per group. The number column holds "1".."nb_groupes", so
// resout_groupe finds group r from the text "r".
grille_texte table_legendes_par_defaut() {
    grille_texte t(4, nb_groupes + 1);
    t.remplace_ligne(0, {"Groupe", "Légende", "Fond", "Bord"});
    for (int r = 1; r <= nb_groupes; ++r) t.ecrit(leg_groupe, r, std::to_string(r));
    return t;
}

grille_texte table_style_par_defaut() {
    grille_texte t(10, nb_groupes + 1);
    t.remplace_ligne(0, {"Gr.", "Bord", "Légende", "Affiche", "Taille", "Polyg.", "Penché",
                         "Plein", "épais.", "Croix"});
    // The polygon value cycles with (r + 2) % 15. Group 1 gets 3 and group 12 gets 14. Groups 13
    // to 15 get 0, 1 and 2, which est_cercle treats as circles, and group 16 starts again at 3.
    for (int r = 1; r <= nb_groupes; ++r)
        t.remplace_ligne(r, {std::to_string(r), "", "", "x", "9", std::to_string((r + 2) % 15), "",
                             "x", "2", ""});
    return t;
}

// Both sides are trimmed and compared as text, so "7" finds the row numbered "7" but "07" finds
// nothing. Only existing rows up to nb_groupes are searched, and the first match wins.
std::optional<int> resout_groupe(std::string_view cellule, const grille_texte& table) {
    const std::string_view cle = vue_sans_espaces(cellule);
    if (cle.empty()) return std::nullopt;
    const int fin = std::min(table.nb_lignes() - 1, nb_groupes);
    for (int r = 1; r <= fin; ++r)
        if (vue_sans_espaces(table.cellule(0, r)) == cle) return r;
    return std::nullopt;
}

// Any value outside 1..nb_groupes, including 0, maps to entry 0.
int entree_couleur_groupe(std::string_view cellule) {
    const int g = lire_entier(cellule);
    return (g >= 1 && g <= nb_groupes) ? g : 0;
}

style_groupe lit_style_groupe(const grille_texte& table, int groupe) {
    // A flag is on whenever its cell is non-empty by est_vide, whatever it holds.
    const auto drapeau = [&](int colonne) { return !est_vide(table.cellule(colonne, groupe)); };
    // A typed size far beyond any drawing (or not a finite number) must not overflow the
    // conversion: it is held within ±1,000,000, which the drawing bounds further.
    const auto entier = [&](int colonne) {
        const long double v = lire_nombre(table.cellule(colonne, groupe));
        // NaN or infinity gives 0. A finite 1e12 is held to 1,000,000 before the cast, so the int
        // cannot overflow.
        if (!std::isfinite(v)) return 0;
        return static_cast<int>(std::clamp(v, -1'000'000.0L, 1'000'000.0L));
    };
    style_groupe s;
    s.affiche = drapeau(sty_affiche);
    s.taille = entier(sty_taille);
    s.polygone = entier(sty_polygone);
    s.penche = drapeau(sty_penche);
    s.plein = drapeau(sty_plein);
    s.epaisseur = entier(sty_epaisseur);
    s.croix = drapeau(sty_croix);
    return s;
}

std::vector<int> entrees_legende(const grille_texte& table) {
    std::vector<int> groupes;
    // Every row of the table is scanned here, not only rows up to nb_groupes.
    for (int r = 1; r < table.nb_lignes(); ++r)
        if (!est_vide(table.cellule(sty_affiche, r)) && !est_vide(table.cellule(sty_legende, r)))
            groupes.push_back(r);
    return groupes;
}

void copie_legendes_vers_style(const grille_texte& legendes, grille_texte& style) {
    // Row 0 holds headings and is skipped; only rows present in both tables are copied.
    for (int r = 1; r < std::min(legendes.nb_lignes(), style.nb_lignes()); ++r) {
        style.ecrit(sty_groupe, r, legendes.cellule(leg_groupe, r));
        style.ecrit(sty_legende, r, legendes.cellule(leg_legende, r));
    }
}

// The test is empty(), so a Légende cell holding only spaces counts as filled and is kept.
void complete_legendes_du_style(const grille_texte& legendes, grille_texte& style) {
    for (int r = 1; r < std::min(legendes.nb_lignes(), style.nb_lignes()); ++r)
        if (style.cellule(sty_legende, r).empty())
            style.ecrit(sty_legende, r, legendes.cellule(leg_legende, r));
}

// Unlike complete_legendes_du_style, this overwrites every legend, including with empty text.
void copie_style_vers_legendes(const grille_texte& style, grille_texte& legendes) {
    for (int r = 1; r < std::min(legendes.nb_lignes(), style.nb_lignes()); ++r)
        legendes.ecrit(leg_legende, r, style.cellule(sty_legende, r));
}

} // namespace ondavia
