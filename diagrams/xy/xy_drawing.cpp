// The XY diagram's drawing pass.
#include "diagrams/xy/xy_drawing.hpp"

#include "core/cell_numbers.hpp"
#include "core/cell_text.hpp"
#include "diagrams/xy/xy_axis_drawing.hpp"
#include "diagrams/xy/xy_titles.hpp"
#include "draw/colour_mode.hpp"
#include "draw/label.hpp"
#include "draw/legend.hpp"
#include "draw/symbol.hpp"
#include "draw/titles.hpp"
#include "draw/units.hpp"
#include "groups/group_tables.hpp"
#include "io/message_catalogue.hpp"

#include <algorithm>
#include <cmath>
#include <unordered_map>

namespace ondavia {

namespace {

constexpr couleur blanc = rgb(255, 255, 255);
constexpr couleur noir = rgb(0, 0, 0);
constexpr couleur marine = rgb(0, 0, 128);

// A negative choice means nothing is chosen and yields the given default name; any other choice is
// turned into text by texte_choix_xy.
std::string nom_choix(const table_analyses& table, int choix, const char* defaut) {
    if (choix < 0) return defaut;
    return texte_choix_xy(table, choix);
}

// How the analyses of each Groupe text are drawn, worked out once per pass.
struct apparence {
    // Stays false for a group that resout_groupe cannot find in the style grid, so that group's
    // analyses end as groupe_cache.
    bool dessine = false;
    style_groupe style;
    couleurs_groupe teintes;
};

// The appearance of each group in a pass (whether it is drawn, its style and colours).
struct groupes_passe {
    const donnees_xy& d;
    const grille_texte& style;
    mode_couleur mode;
    int colonne_groupe;
    // Cache keyed by the trimmed Groupe text, filled lazily by de, so each group's style and
    // colours are read once per pass.
    std::unordered_map<std::string, apparence> apparences;

    groupes_passe(const donnees_xy& donnees, const grille_texte& s, mode_couleur m)
        : d(donnees), style(s), mode(m), colonne_groupe(donnees.table.cherche_colonne("Groupe")) {}
    // Returns a reference into the unordered_map; later insertions for other groups do not
    // invalidate it, so callers may keep it while asking for more rows.
    const apparence& de(int ligne) {
        // Without a Groupe column every analysis falls under the empty group text and shares one
        // appearance.
        const std::string groupe = colonne_groupe < 0 ? std::string() : coupe_espaces(d.table.cellule(colonne_groupe, ligne));
        auto it = apparences.find(groupe);
        if (it == apparences.end()) {
            apparence a;
            if (const auto rang = resout_groupe(groupe, style)) {
                a.style = lit_style_groupe(style, *rang);
                // Whether the group is drawn follows the style grid's affiche flag; style and
                // colours are still kept for a hidden group.
                a.dessine = a.style.affiche;
                a.teintes = couleurs_pour_mode(couleurs_de_groupe(groupe, d.legendes, d.couleurs), mode);
            }
            it = apparences.emplace(groupe, a).first;
        }
        return it->second;
    }
};

// Shared state of the per-point helpers; it holds references, so it must not outlive the canvas,
// data or settings of the pass. W is the canvas width that px uses to turn drawing units into
// pixels.
struct contexte {
    canevas& c;
    const donnees_xy& d;
    reglages_xy& xy;
    reglages_fenetre_xy& r;
    int W;
    // colonne_drapeau is the "XY" column, whose non-empty cell asks for a label; colonne_sigle is
    // where the label text comes from. Either is -1 when absent.
    int colonne_drapeau, colonne_sigle;
    groupes_passe groupes;

    int px(long long unites) const { return vers_pixels(unites, W); }
};

// The two readers of a pass.
struct lecteurs {
    lecteur_axe_xy x;
    lecteur_axe_xy y;
};

// Each reader is built from the chosen column name, the unit and that axis's abs flag.
lecteurs lecteurs_de(const donnees_xy& d, const reglages_xy& xy, const reglages_fenetre_xy& r) {
    return {lecteur_axe_xy(d.table, d.especes, nom_colonne_x(d.table, xy), r.unite, true, r.abs_x),
            lecteur_axe_xy(d.table, d.especes, nom_colonne_y(d.table, xy), r.unite, false, r.abs_y)};
}

// A negative column counts as not filled, so a missing column never makes an analysis count as
// filled.
bool cellule_remplie(const table_analyses& t, int colonne, int ligne) {
    return colonne >= 0 && !est_vide(t.cellule(colonne, ligne));
}

// What happens to one analysis in a pass.
enum class sort_analyse { dessinee, groupe_cache, isotope_absent, x_vide, y_vide };

// The default outcome is groupe_cache, so lit_analyse can return at once for a hidden group.
struct lecture {
    sort_analyse sort = sort_analyse::groupe_cache;
    long double x = 0, y = 0;
};

// Checks are ordered: hidden group, then a missing isotope on either axis, then empty X, then
// empty Y (only with eviter_manquantes). Otherwise both values are read as they are.
lecture lit_analyse(groupes_passe& g, bool eviter_manquantes, const lecteurs& l, int ligne) {
    lecture v;
    // A hidden group wins over the other outcomes, so its empty cells are never counted in the
    // status lines.
    if (!g.de(ligne).dessine) return v;
    if (l.x.isotope_absent(ligne) || l.y.isotope_absent(ligne)) {
        v.sort = sort_analyse::isotope_absent;
        return v;
    }
    // X is tested before Y, so an analysis empty in both columns counts only once, as x_vide.
    if (eviter_manquantes && l.x.vide(ligne)) {
        v.sort = sort_analyse::x_vide;
        return v;
    }
    if (eviter_manquantes && l.y.vide(ligne)) {
        v.sort = sort_analyse::y_vide;
        return v;
    }
    v.x = l.x.valeur(ligne);
    v.y = l.y.valeur(ligne);
    v.sort = sort_analyse::dessinee;
    return v;
}

// Both cells of some analysis hold something (the first step of the points).
bool une_analyse_remplie(const table_analyses& t, const lecteurs& l) {
    // No column on either axis means no analysis can give a point.
    if (l.x.colonne() < 0 || l.y.colonne() < 0) return false;
    for (int ligne = 1; ligne <= t.nb_analyses(); ++ligne)
        if (cellule_remplie(t, l.x.colonne(), ligne) && cellule_remplie(t, l.y.colonne(), ligne)) return true;
    return false;
}

// mini and maxi are updated by plain min/max; lue tells ecrit_etendue whether any value arrived.
// Example: values 3 then 7 give mini 3 and maxi 7.
struct etendue {
    long double mini = 100000, maxi = 0;
    bool lue = false;
    void ajoute(long double v) {
        mini = std::min(mini, v);
        maxi = std::max(maxi, v);
        lue = true;
    }
};

// With nothing read, both cells are cleared rather than left holding the extents of an earlier
// pass.
void ecrit_etendue(grille_texte& axes, int ligne, const etendue& e) {
    axes.ecrit(axe_min_lu, ligne, e.lue ? texte_axe(e.mini) : std::string());
    axes.ecrit(axe_max_lu, ligne, e.lue ? texte_axe(e.maxi) : std::string());
}

// Only the numero label ("n" column) is trimmed; Libellé and Nom texts keep their spacing.
std::string texte_sigle(const contexte& k, int ligne) {
    if (k.colonne_sigle < 0) return {};
    const std::string& t = k.d.table.cellule(k.colonne_sigle, ligne);
    return k.r.sigle == sigle_xy::numero ? coupe_espaces(t) : t;
}

// A label is drawn only when a label mode is set, the XY column exists, this row's XY cell is
// non-empty and the text is non-empty. The colour is fixed or the group's border.
void dessine_sigle(contexte& k, int ligne, point_xy p, const apparence& a) {
    if (k.r.sigle == sigle_xy::rien || k.colonne_drapeau < 0) return;
    if (est_vide(k.d.table.cellule(k.colonne_drapeau, ligne))) return;
    const std::string texte = texte_sigle(k, ligne);
    if (texte.empty()) return;
    canevas& c = k.c;
    const int t = std::clamp(k.r.taille_etiquette, 0, 1000);
    const couleur teinte = k.r.etiquette_couleur_fixe ? applique_mode(k.r.couleur_etiquette, k.r.mode) : a.teintes.bord;
    police f = c.police_courante();
    f.hauteur = k.px(t);
    f.teinte = teinte;
    f.gras = false;
    f.angle = 0;
    c.choisit_police(f);
    // The label angle is turned into tenths of a degree after a modulo 360. Example: 450 gives 90,
    // then 900.
    const int angle = (k.r.angle_etiquette % 360) * 10;
    // A moved label gets a leader from the point to (lx, ly+5), then 20 units to the right, with
    // the text placed above it at ly-t-1. Otherwise the text sits right of the point at symbol
    // size + 4 units.
    if (const etiquette_point* e = etiquette_deplacee(k.xy.etiquettes, ligne)) {
        const int lx = e->etiquette_x, ly = e->etiquette_y;
        c.choisit_stylo({teinte, 1, style_trait::plein, mode_melange::copie});
        c.deplace_vers(k.px(p.x), k.px(p.y));
        c.trace_vers(k.px(lx), k.px(ly + 5));
        c.trace_vers(k.px(lx + 20), k.px(ly + 5));
        dessine_etiquette(c, k.px(lx), k.px(ly - t - 1), texte, mode_melange::copie, true, teinte, angle);
    } else {
        const int s = std::clamp(a.style.taille, 0, 100000);
        dessine_etiquette(c, k.px(p.x + s + 4), k.px(p.y), texte, mode_melange::copie, true, teinte, angle);
    }
}

// A plus sign of half-width r centred on (x, y), drawn with whatever pen the caller has chosen.
void dessine_croix(canevas& c, int x, int y, int r) {
    c.deplace_vers(x - r, y);
    c.trace_vers(x + r, y);
    c.deplace_vers(x, y - r);
    c.trace_vers(x, y + r);
}

// A bar from the point down to the X axis, `s` pixels on each side.
void dessine_barre(contexte& k, int x, int y, int s, const style_groupe& style, const couleurs_groupe& t) {
    // The fill is the group's colour. The border pen copies for a plein style and masks otherwise.
    // The bar's bottom edge is the fixed position px(900), not a value taken from the axes.
    k.c.choisit_pinceau({t.fond, false});
    k.c.choisit_stylo({t.bord, std::max(0, k.px(style.epaisseur)), style_trait::plein,
                       style.plein ? mode_melange::copie : mode_melange::masque});
    k.c.rectangle({x - s, y, x + s, k.px(900)});
}

// Counts fed to the status lines: points drawn, and analyses skipped for an empty X or Y cell.
struct bilan_points {
    int dessines = 0;
    int vides_x = 0, vides_y = 0;
};

// Points are handled in row order. Each drawn analysis widens the extents and is recorded in
// avis.points, then drawn as a bar, a polyline vertex or a symbol, with an optional cross, label
// and circle.
bilan_points dessine_points(contexte& k, const lecteurs& l, avis_xy& avis) {
    bilan_points b;
    etendue ex, ey;
    const auto ax = lit_axe(k.xy.axes, ligne_axe_x, k.r.log_x);
    const auto ay = lit_axe(k.xy.axes, ligne_axe_y, k.r.log_y);
    const bool frequences = k.r.frequences.panneau;
    // etiquettes_du_fichier skips the test that some analysis has both cells filled. Without it,
    // and with no such analysis, nothing is read and the extents are written empty.
    const bool remplie = k.r.etiquettes_du_fichier || une_analyse_remplie(k.d.table, l);
    // Lives across rows, so the polyline joins consecutive drawn points; skipped analyses do not
    // break it.
    std::optional<point_pixel> precedent; // the previous point of "Lignes"
    if (remplie) {
        avis.points.reserve(static_cast<std::size_t>(k.d.table.nb_analyses()));
        for (int ligne = 1; ligne <= k.d.table.nb_analyses(); ++ligne) {
            const lecture v = lit_analyse(k.groupes, k.r.eviter_manquantes, l, ligne);
            if (v.sort == sort_analyse::x_vide) ++b.vides_x;
            if (v.sort == sort_analyse::y_vide) ++b.vides_y;
            if (v.sort != sort_analyse::dessinee) continue;
            ex.ajoute(v.x);
            ey.ajoute(v.y);
            const point_xy p{position_x(ax, v.x), position_y(ay, v.y), ligne};
            avis.points.push_back(p);
            // With the frequency panel open, points are recorded and extents read, but nothing is
            // drawn or counted in dessines; dessine_classes draws the classes instead.
            if (frequences) continue;
            const apparence& a = k.groupes.de(ligne);
            const int x = k.px(p.x), y = k.px(p.y);
            // The symbol's half-size in pixels is bounded by rayon_symbole_maximum; bars, crosses
            // and circles all use it.
            const int s = std::clamp(k.px(std::max(a.style.taille, 0)), 0, rayon_symbole_maximum);
            if (k.r.histogramme) {
                dessine_barre(k, x, y, s, a.style, a.teintes);
            } else if (k.r.lignes) {
                k.c.choisit_stylo({a.teintes.bord, std::clamp(k.r.epaisseur_lignes, 0, 100), style_trait::plein,
                                   mode_melange::masque});
                if (precedent) {
                    k.c.deplace_vers(precedent->x, precedent->y);
                    k.c.trace_vers(x, y);
                }
                precedent = point_pixel{x, y};
            } else {
                // The symbol is drawn without its cross so the cross below is drawn once, in every
                // drawing mode, with a masking pen.
                style_groupe sans_croix = a.style;
                sans_croix.croix = false;
                dessine_symbole(k.c, x, y, sans_croix, a.teintes);
            }
            if (a.style.croix) {
                k.c.choisit_stylo({a.teintes.bord, std::max(0, k.px(a.style.epaisseur)), style_trait::plein,
                                   mode_melange::masque});
                dessine_croix(k.c, x, y, s);
            }
            ++b.dessines;
            dessine_sigle(k, ligne, p, a);
            // The white-filled black circle is drawn last for this point, over its symbol, with
            // radius s.
            if (k.r.ronds) {
                k.c.choisit_stylo({noir, 1, style_trait::plein, mode_melange::copie});
                k.c.choisit_pinceau({blanc, true});
                k.c.ellipse({x - s, y - s, x + s, y + s});
            }
        }
    }
    // Same extents that lit_etendues computes, so every pass refreshes minLU and maxLU in the axis
    // table.
    ecrit_etendue(k.xy.axes, ligne_axe_x, ex);
    ecrit_etendue(k.xy.axes, ligne_axe_y, ey);
    return b;
}

// One bar or symbol per frequency class at (centre, frequence). Every class shares one filled
// style and colours taken from the frequency panel.
void dessine_classes(contexte& k) {
    const auto ax = lit_axe(k.xy.axes, ligne_axe_x, k.r.log_x);
    const auto ay = lit_axe(k.xy.axes, ligne_axe_y, k.r.log_y);
    const reglages_frequences& f = k.r.frequences;
    style_groupe style;
    style.affiche = true;
    style.taille = std::clamp(f.taille, 0, 1000);
    style.polygone = f.polygone;
    style.plein = true;
    const couleurs_groupe teintes{applique_mode(f.fond, k.r.mode), applique_mode(f.bord, k.r.mode)};
    for (const classe_frequence& classe : f.calcul.classes) {
        const int x = k.px(position_x(ax, classe.centre)), y = k.px(position_y(ay, classe.frequence));
        if (k.r.histogramme)
            dessine_barre(k, x, y, std::clamp(k.px(style.taille), 0, rayon_symbole_maximum), style, teintes);
        else
            dessine_symbole(k.c, x, y, style, teintes);
    }
}

// Draws y = x over the range both axes share, from the larger minimum to the smaller maximum.
// Example: X 0..10 and Y 2..20 give a segment from (2,2) to (10,10).
void dessine_bissectrice(contexte& k, const axe_xy& ax, const axe_xy& ay) {
    const long double m = std::max(ax.mini, ay.mini), M = std::min(ax.maxi, ay.maxi);
    k.c.choisit_stylo({applique_mode(k.r.couleur_grille, k.r.mode), std::clamp(k.r.epaisseur, 0, 100), style_trait::plein,
                       mode_melange::masque});
    k.c.deplace_vers(k.px(position_x(ax, m)), k.px(position_y(ay, m)));
    k.c.trace_vers(k.px(position_x(ax, M)), k.px(position_y(ay, M)));
}

void dessine_legende_xy(contexte& k) {
    parametres_legende p;
    p.x = k.r.legende_x;
    p.y = k.r.legende_y;
    p.hauteur_texte = std::clamp(k.r.taille_legende, 0, 1000);
    p.decalage_symbole = 20;
    p.decalage_texte = 40;
    p.mode = k.r.mode;
    // Unless group colours are asked for, the legend text takes the titles' colour.
    if (!k.r.legende_couleur_groupe) p.couleur_texte = applique_mode(k.r.couleur_titres, k.r.mode);
    dessine_legende(k.c, k.xy.style, k.d.legendes, k.d.couleurs, p);
}

// The two lines of status: points drawn, then the empty cells that "Eviter les données
// manquantes" skipped.
void lignes_statut(const contexte& k, const lecteurs& l, const bilan_points& b, avis_xy& avis) {
    // Example: 12 of 15 analyses drawn gives "12 points dessinés sur 15"; when all are drawn, "
    // sur n" is left off. Texts come from the message catalogue, with French fallbacks.
    const int n = k.d.table.nb_analyses();
    std::string points = std::to_string(b.dessines) + texte_message_ou(729, " points dessinés");
    if (b.dessines != n) points += texte_message_ou(846, " sur") + " " + std::to_string(n);
    avis.statut.push_back(points);
    // One empty cell uses the singular messages 847/842; any other count uses the plural 843/844.
    auto vides = [&](int nombre, const std::string& colonne) {
        if (nombre == 1)
            return "1 " + texte_message_ou(847, "analyse non dessinée, colonne") + " " + colonne + " " +
                   texte_message_ou(842, "(cellule vide)");
        return std::to_string(nombre) + " " + texte_message_ou(843, "analyses non dessinées, colonne") + " " + colonne +
               " " + texte_message_ou(844, "(cellules vides)");
    };
    if (b.vides_x > 0) avis.statut.push_back(vides(b.vides_x, l.x.nom()));
    if (b.vides_y > 0) avis.statut.push_back(vides(b.vides_y, l.y.nom()));
}

} // namespace

std::string nom_colonne_x(const table_analyses& table, const reglages_xy& xy) { return nom_choix(table, xy.choix_x, "Ca"); }
std::string nom_colonne_y(const table_analyses& table, const reglages_xy& xy) { return nom_choix(table, xy.choix_y, "HCO3"); }

// Reads exactly what a drawing pass would: the same gate, lit_analyse with a fresh group cache,
// the same skips. It draws nothing.
void lit_etendues(const donnees_xy& d, reglages_xy& xy, const reglages_fenetre_xy& r) {
    const lecteurs l = lecteurs_de(d, xy, r);
    etendue ex, ey;
    groupes_passe g(d, xy.style, r.mode);
    if (r.etiquettes_du_fichier || une_analyse_remplie(d.table, l)) {
        for (int ligne = 1; ligne <= d.table.nb_analyses(); ++ligne) {
            const lecture v = lit_analyse(g, r.eviter_manquantes, l, ligne);
            if (v.sort != sort_analyse::dessinee) continue;
            ex.ajoute(v.x);
            ey.ajoute(v.y);
        }
    }
    ecrit_etendue(xy.axes, ligne_axe_x, ex);
    ecrit_etendue(xy.axes, ligne_axe_y, ey);
}

bool zoom_tout(const donnees_xy& d, reglages_xy& xy, const reglages_fenetre_xy& r) {
    lit_etendues(d, xy, r);
    // An axis is ready only when its trimmed min and max texts are both present and differ. A
    // single analysis gives equal texts, so no zoom takes place.
    auto pret = [&](int ligne) {
        const std::string a = coupe_espaces(xy.axes.cellule(axe_min_lu, ligne));
        const std::string b = coupe_espaces(xy.axes.cellule(axe_max_lu, ligne));
        return !a.empty() && !b.empty() && a != b;
    };
    // Both axes are zoomed or neither; a false result leaves the axes as they were, with only
    // minLU and maxLU refreshed.
    if (!pret(ligne_axe_x) || !pret(ligne_axe_y)) return false;
    zoom_axe(xy.axes, ligne_axe_x);
    zoom_axe(xy.axes, ligne_axe_y);
    return true;
}

void applique_reference(reglages_xy& xy, const reglages_fenetre_xy& r) {
    const auto ax = lit_axe(xy.axes, ligne_axe_x, r.log_x);
    const auto ay = lit_axe(xy.axes, ligne_axe_y, r.log_y);
    const auto& ref = r.reference;
    ecrit_droite(xy.droites, droite_reference, droite_dans_axes(lire_nombre(ref.a), lire_nombre(ref.b), ax, ay));
    if (!ref.afficher) montre_droite(xy.droites, droite_reference, false);
    xy.droites.ecrit(dro_couleur, droite_reference, std::to_string(ref.teinte));
    xy.droites.ecrit(dro_epaisseur, droite_reference, ref.epaisseur);
    xy.droites.ecrit(dro_texte, droite_reference, ref.texte_visible ? ref.texte : std::string());
}

void applique_panneaux(reglages_xy& xy, const reglages_fenetre_xy& r) {
    if (r.regression.panneau) montre_droite(xy.droites, droite_regression, r.regression.afficher);
    if (r.preset == preset_isotopes::o18_h2 || r.mode_a_x_b) {
        applique_reference(xy, r);
    } else if (r.reference.panneau) {
        const auto& ref = r.reference;
        montre_droite(xy.droites, droite_reference, ref.afficher);
        xy.droites.ecrit(dro_couleur, droite_reference, std::to_string(ref.teinte));
        xy.droites.ecrit(dro_epaisseur, droite_reference, ref.epaisseur);
        xy.droites.ecrit(dro_texte, droite_reference, ref.texte_visible ? ref.texte : std::string());
    }
}

// True also when the table has no XY column at all.
bool aucune_etiquette_xy(const table_analyses& table) {
    const int c = table.cherche_colonne("XY");
    if (c < 0) return true;
    for (int ligne = 1; ligne <= table.nb_analyses(); ++ligne)
        if (!est_vide(table.cellule(c, ligne))) return false;
    return true;
}

// Order is painting order, so later items cover earlier ones: background, frame, titles, checked
// axes, lines, axes and bisector, points, classes, free segment, legend, axis titles, then status
// and notices.
avis_xy traite_canvas(mode_passe mode, canevas& c, const donnees_xy& d, reglages_xy& xy, reglages_fenetre_xy& r) {
    avis_xy avis;
    const int W = c.largeur();
    const int colonne_sigle = r.sigle == sigle_xy::libelle ? d.table.cherche_colonne("Libellé")
                              : r.sigle == sigle_xy::nom   ? d.table.cherche_colonne("Nom")
                              : r.sigle == sigle_xy::numero ? d.table.cherche_colonne("n")
                                                            : -1;
    // A fresh group cache each pass, so appearances follow the current style grid.
    contexte k{c, d, xy, r, W, d.table.cherche_colonne("XY"), colonne_sigle, groupes_passe(d, xy.style, r.mode)};
    const couleur titres = applique_mode(r.couleur_titres, r.mode);

    // 1. Background, font and pen.
    if (!r.transparent) {
        c.couleur_pinceau(blanc);
        c.remplit_rectangle({0, 0, W, c.hauteur()});
    }
    police f;
    f.nom = r.police;
    f.teinte = titres;
    c.choisit_police(f);
    c.choisit_stylo({applique_mode(marine, r.mode), std::clamp(r.epaisseur, 0, 100), style_trait::plein, mode_melange::masque});
    dessine_cadre(c, mode);

    // 2, 3. Titles.
    const int taille_titre = std::clamp(r.taille_titre, 0, 1000);
    if (r.titre) dessine_titre(c, r.texte_titre, {30, taille_titre, titres, r.gras, alignement_horizontal::centre});
    dessine_textes_haut(c, r, titres);

    // 4. The axes made drawable.
    for (auto& m : verifie_axe(xy.axes, ligne_axe_x, r.log_x, 'X')) avis.messages.push_back(m);
    for (auto& m : verifie_axe(xy.axes, ligne_axe_y, r.log_y, 'Y')) avis.messages.push_back(m);
    const axe_xy ax = lit_axe(xy.axes, ligne_axe_x, r.log_x);
    const axe_xy ay = lit_axe(xy.axes, ligne_axe_y, r.log_y);
    const lecteurs l = lecteurs_de(d, xy, r);
    if (l.y.colonne() < 0)
        avis.messages.push_back("<" + l.y.nom() + "> ItemIndex=" + std::to_string(xy.choix_y));

    // 6. The lines, under everything else.
    parametres_droites pd;
    pd.mode = r.mode;
    pd.taille_texte = taille_titre;
    pd.gras = r.gras;
    // Only an open reference panel gives a band; otherwise bande keeps the value that
    // dessine_droites treats as no band.
    if (r.reference.panneau) pd.bande = lire_nombre(r.reference.bande);
    dessine_droites(c, xy.droites, ax, ay, pd);

    // 7. Axes and bisector.
    couleurs_axes ca;
    ca.axe = r.couleur_axes;
    ca.graduation = r.couleur_graduations;
    ca.nombre = r.couleur_nombres;
    ca.grille = r.couleur_grille;
    ca.mode = r.mode;
    ca.epaisseur = r.epaisseur;
    dessine_axe_x(c, ax, ca);
    dessine_axe_y(c, ay, ca);
    if (r.bissectrice) dessine_bissectrice(k, ax, ay);

    // 8. Points, classes, free segment.
    const bilan_points b = dessine_points(k, l, avis);
    avis.dessines = b.dessines;
    if (r.frequences.panneau) dessine_classes(k);
    if (r.panneau_droites && r.segment_actif) dessine_segment_libre(c, r.segment, r.mode, taille_titre, r.gras);

    // 9. Legend; 10. axis titles and status.
    if (r.legende) dessine_legende_xy(k);
    dessine_titres_axes(c, r, xy.titre_x, xy.titre_y, l.x.nom(), l.y.nom(), titres);
    lignes_statut(k, l, b, avis);
    // The no-point notice is given only when nothing was drawn outside frequency mode, and only
    // with affichage_avance.
    if (b.dessines == 0 && !r.frequences.panneau && r.affichage_avance)
        avis.messages.push_back(l.x.nom() + " / " + l.y.nom() + "   " +
                                texte_message_ou(728, "aucun point n'a pu être dessiné."));
    return avis;
}

} // namespace ondavia
