// The drawing pass of the irrigation diagrams.
#include "diagrams/special/irrigation_drawing.hpp"

#include "core/cell_text.hpp"
#include "diagrams/xy/xy_axis_drawing.hpp"
#include "draw/colour_mode.hpp"
#include "draw/label.hpp"
#include "draw/legend.hpp"
#include "draw/symbol.hpp"
#include "groups/group_tables.hpp"
#include "io/message_catalogue.hpp"

#include <algorithm>
#include <unordered_map>

namespace ondavia {

namespace {

// Draws an irrigation diagram onto a canvas in one pass: white background, frame, titles, axes,
// axis titles, class lines with the zone box and class band, then the analysis points with their
// labels, and the legend. Positions are worked out in drawing units and turned into pixels through
// vers_pixels with the canvas width, so the figure scales with the canvas. The contexte bundles
// canvas, settings and axes for the drawing helpers; its axes use the admitted index, as
// place_analyses does, so class lines and points share one scale. The returned avis_irrigation
// holds every placed point, the refused rows and the notices.
constexpr couleur aqua = rgb(0, 255, 255);
constexpr couleur argent = rgb(192, 192, 192);
constexpr couleur rouge_vif = rgb(255, 0, 0);
constexpr couleur noir = rgb(0, 0, 0);
constexpr couleur blanc = rgb(255, 255, 255);

// W is declared after c and so is initialised from it; the three-value initialisation in
// traite_canvas leaves W to this default.
struct contexte {
    canevas& c;
    const reglages_irrigation& r;
    axes_irrigation a;
    int W = c.largeur();

    // x and y map a data value through the axis into drawing units, then into pixels.
    int px(int unites) const { return vers_pixels(unites, W); }
    int x(long double v) const { return px(position_x(a.x, v, a.cadre)); }
    int y(long double v) const { return px(position_y(a.y, v, a.cadre)); }
    // Every colour passes through the colour mode, and the width is held to 0 … 100.
    void stylo(couleur t, int largeur) const {
        c.choisit_stylo({applique_mode(t, r.mode), std::clamp(largeur, 0, 100), style_trait::plein, mode_melange::masque});
    }
    void segment(int x1, int y1, int x2, int y2) const {
        c.deplace_vers(x1, y1);
        c.trace_vers(x2, y2);
    }
    // Resets height, colour, angle and weight on each call, so an earlier bold or rotated font
    // never carries over. The angle uses the units of the label call, which multiplies degrees by
    // 10, so 900 is a quarter turn.
    void texte(int ux, int uy, std::string_view t, int hauteur, couleur teinte, alignement_texte al, int angle = 0) const {
        police f = c.police_courante();
        f.hauteur = px(hauteur);
        f.teinte = applique_mode(teinte, r.mode);
        f.angle = angle;
        f.gras = false;
        c.choisit_police(f);
        c.choisit_pinceau({blanc, true});
        c.choisit_alignement(al);
        c.ecrit_texte(px(ux), px(uy), t);
    }
};

// The Y axis and, on diagrams 0 and 1, the X axis at its listed ticks (the XY axis routine
// serves the linear X axis of Wilcox).
void dessine_axes(const contexte& k) {
    const auto& a = k.a;
    // Y grows downward: the bottom is 800 and the top 800 − 700 = 100.
    const int gauche = a.cadre.x0, bas = a.cadre.y0, droite = a.cadre.x0 + a.cadre.largeur,
              haut = a.cadre.y0 - a.cadre.hauteur;
    k.stylo(aqua, 1);
    k.segment(k.px(gauche), k.px(bas), k.px(gauche), k.px(haut));
    k.segment(k.px(gauche), k.px(bas), k.px(droite), k.px(bas));
    // Each tick runs 10 units left of the axis, its label right-aligned 15 units left with its
    // baseline 10 units below the tick.
    for (long double v : a.marques_y) {
        const int py = position_y(a.y, v, a.cadre);
        k.stylo(rouge_vif, 1);
        k.segment(k.px(gauche), k.px(py), k.px(gauche - 10), k.px(py));
        k.texte(gauche - 15, py + 10, nombre_axe(v), 22, k.r.couleur_titre, {alignement_horizontal::droite, alignement_vertical::ligne_de_base});
        if (k.r.quadrillage) {
            k.stylo(argent, 1);
            k.segment(k.px(gauche), k.px(py), k.px(droite), k.px(py));
        }
    }
    k.stylo(argent, 1);
    // The top edge at ymax closes the frame whether or not the grid is on.
    k.segment(k.px(gauche), k.y(a.y.maxi), k.px(droite), k.y(a.y.maxi));
    for (long double v : a.marques_x) {
        const int ux = position_x(a.x, v, a.cadre);
        k.stylo(rouge_vif, 1);
        k.segment(k.px(ux), k.px(bas), k.px(ux), k.px(bas + 10));
        k.texte(ux, bas + 10, nombre_axe(v), 22, k.r.couleur_titre, {alignement_horizontal::centre, alignement_vertical::haut});
        if (k.r.quadrillage) {
            k.stylo(argent, 1);
            k.segment(k.px(ux), k.px(bas), k.px(ux), k.px(haut));
        }
    }
    k.stylo(argent, 1);
    // The right edge closes the frame at xmax.
    k.segment(k.x(a.x.maxi), k.px(bas), k.x(a.x.maxi), k.px(haut));
}

void dessine_titres_axes(const contexte& k) {
    const bool wilcox = k.r.diagramme == diagramme_irrigation::wilcox;
    police f = k.c.police_courante();
    f.hauteur = k.px(22);
    f.teinte = applique_mode(k.r.couleur_titre, k.r.mode);
    f.angle = 0;
    k.c.choisit_police(f);
    k.c.choisit_pinceau({blanc, true});
    // The X title starts at 861 on Wilcox and 940 on the others, below their class band at 850 …
    // 900.
    k.c.ecrit_texte_rectangle({0, k.px(wilcox ? 861 : 940), k.W, k.c.hauteur()}, k.r.titre_x, alignement_horizontal::centre);
    const indice_sodium i = indice_admis(k.r.diagramme, k.r.indice);
    const std::string& titre_y = i == indice_sodium::sar ? k.r.titre_y_sar : i == indice_sodium::na_pourcent ? k.r.titre_y_na : k.r.titre_y_esp;
    // L counts characters, not the bytes of their UTF-8 form.
    const int longueur = static_cast<int>(std::count_if(titre_y.begin(), titre_y.end(),
                                                        [](char ch) { return (static_cast<unsigned char>(ch) & 0xC0) != 0x80; }));
    // Raises the start of the upward text by a quarter of the title length: a 20-character title
    // starts at 500 + 110 = 610, near the middle of the axis.
    k.texte(wilcox ? 90 : 15, 500 + longueur * 22 / 4, titre_y, 22, k.r.couleur_titre, {}, 900);
}

void dessine_classes(const contexte& k) {
    const diagramme_irrigation d = k.r.diagramme;
    const indice_sodium i = indice_admis(d, k.r.indice);
    k.stylo(k.r.couleur_lignes, k.r.trait);
    for (const ligne_classe& l : lignes_de_classes(d, i)) {
        for (std::size_t s = 0; s < l.sommets.size(); ++s) {
            const int x = k.x(l.sommets[s].first), y = k.y(l.sommets[s].second);
            // Each polyline starts with a move, so separate class lines are never joined.
            if (s == 0) k.c.deplace_vers(x, y);
            else k.c.trace_vers(x, y);
        }
    }
    if (d == diagramme_irrigation::wilcox) {
        // The quality words sit at their stored axis values, in black, at half the title height.
        if (k.r.afficher_qualites)
            for (const mot_qualite& m : k.r.qualites)
                k.texte(position_x(k.a.x, m.x, k.a.cadre), position_y(k.a.y, m.y, k.a.cadre), m.qualificatif,
                        k.r.hauteur_titre / 2, noir, {});
        return;
    }
    // The zone box at the left, its dividers and names; the class band under the axis.
    k.c.choisit_pinceau({blanc, true});
    // The zone box spans the plot height (100 … 800) left of the Y axis; each divider stops at
    // 148, inside it.
    k.c.rectangle({k.px(95), k.px(100), k.px(150), k.px(800)});
    for (long double s : separations_zones(d, i)) k.segment(k.px(95), k.y(s), k.px(148), k.y(s));
    const bool riverside = d == diagramme_irrigation::riverside;
    const std::vector<std::pair<std::string, int>> zones =
        riverside ? std::vector<std::pair<std::string, int>>{{texte_message_ou(745, "Alcalinisation forte"), 310},
                                                             {texte_message_ou(746, "Alcalinisation moyenne"), 530},
                                                             {texte_message_ou(747, "Alcalinisation faible"), 790}}
                  : std::vector<std::pair<std::string, int>>{{"S4", 235}, {"S3", 388}, {"S2", 555}, {"S1", 767}};
    // Zone names are written upward at fixed heights rather than at the divider values.
    for (const auto& [nom, y] : zones) k.texte(100, y, nom, 22, k.r.couleur_lignes, {}, 900);
    const auto& m = k.a.marques_x;
    k.stylo(k.r.couleur_lignes, k.r.trait);
    k.c.choisit_pinceau({blanc, true});
    // The band's ends are the rectangle edges, so only the inner ticks get separators.
    k.c.rectangle({k.x(m.front()), k.px(850), k.x(m.back()), k.px(900)});
    for (std::size_t j = 1; j + 1 < m.size(); ++j) k.segment(k.x(m[j]), k.px(850), k.x(m[j]), k.px(900));
    for (std::size_t j = 0; j + 1 < m.size(); ++j) {
        // Riverside's 7 ticks give six intervals named 0 … 5; Wilcox log's 5 ticks give C1 … C4.
        const std::string nom = riverside ? std::to_string(j) : "C" + std::to_string(j + 1);
        // The midpoint is taken in drawing units, so it stays centred on a logarithmic axis.
        const int milieu = (position_x(k.a.x, m[j], k.a.cadre) + position_x(k.a.x, m[j + 1], k.a.cadre)) / 2;
        k.texte(milieu, 855, nom, 22, k.r.couleur_lignes, {alignement_horizontal::centre, alignement_vertical::haut});
    }
}

std::string texte_etiquette(const table_analyses& t, int ligne, etiquette_irrigation e) {
    // The number setting reads the column "n"; a missing column gives an empty label.
    const char* colonne = e == etiquette_irrigation::libelle ? "Libellé" : e == etiquette_irrigation::nom ? "Nom" : "n";
    if (e == etiquette_irrigation::rien) return {};
    const int c = t.cherche_colonne(colonne);
    return c < 0 ? std::string() : coupe_espaces(t.cellule(c, ligne));
}

} // namespace

std::vector<mot_qualite> qualites_wilcox_par_defaut() {
    // Positions are in Wilcox axis values (µS/cm, Na%), not drawing units.
    return {{"Excellente", 209, 33}, {"Bonne", 1200, 8}, {"Admissible", 1035, 78}, {"Médiocre", 2050, 86}, {"Mauvaise", 2620, 97}};
}

reglages_irrigation reglages_irrigation_localises() {
    reglages_irrigation r;
    r.texte_titre = texte_message_ou(2076, r.texte_titre);
    r.titre_x = texte_message_ou(2077, r.titre_x);
    r.titre_y_sar = texte_message_ou(2078, r.titre_y_sar);
    r.titre_y_na = texte_message_ou(2079, r.titre_y_na);
    r.titre_y_esp = texte_message_ou(2080, r.titre_y_esp);
    // The quality words take messages 2081 onward in list order, keeping their defaults when a
    // message is absent.
    for (std::size_t k = 0; k < r.qualites.size(); ++k)
        r.qualites[k].qualificatif = texte_message_ou(2081 + static_cast<int>(k), r.qualites[k].qualificatif);
    return r;
}

std::string legende_diagramme(diagramme_irrigation d) {
    switch (d) {
    case diagramme_irrigation::riverside: return "Riverside";
    case diagramme_irrigation::wilcox_log: return "Wilcox log";
    case diagramme_irrigation::wilcox: return "Wilcox";
    }
    return {};
}

// Passes the stored index to place_analyses, which corrects it itself. Group appearances are
// cached by group name, so each group is resolved once; a name that does not resolve keeps dessine
// false and draws no symbol.
avis_irrigation traite_canvas(mode_passe mode, canevas& c, const donnees_irrigation& d, const reglages_irrigation& r) {
    avis_irrigation avis;
    c.couleur_pinceau(blanc);
    c.remplit_rectangle({0, 0, c.largeur(), c.hauteur()});
    police f;
    f.nom = r.police;
    c.choisit_police(f);
    dessine_cadre(c, mode);
    contexte k{c, r, axes_de_diagramme(r.diagramme, indice_admis(r.diagramme, r.indice))};

    // Titles.
    police t = f;
    t.hauteur = k.px(std::clamp(r.hauteur_titre, 0, 1000));
    t.gras = r.gras;
    t.teinte = applique_mode(r.couleur_titre, r.mode);
    c.choisit_police(t);
    c.choisit_pinceau({blanc, true});
    // The main title sits 30 units from the top; the second title uses the diagram's name, in
    // silver, from x = 800 rightward.
    if (r.titre) c.ecrit_texte_rectangle({0, k.px(30), c.largeur(), c.hauteur()}, r.texte_titre, alignement_horizontal::centre);
    if (r.titre_2) {
        t.teinte = applique_mode(argent, r.mode);
        c.choisit_police(t);
        c.ecrit_texte_rectangle({k.px(800), k.px(15), c.largeur(), c.hauteur()}, legende_diagramme(r.diagramme),
                                alignement_horizontal::centre);
    }
    // Back to the base font, so the title height does not reach the axis labels.
    c.choisit_police(f);
    dessine_axes(k);
    dessine_titres_axes(k);
    dessine_classes(k);

    // Points.
    const placement_irrigation p = place_analyses(d.table, d.especes, r.diagramme, r.indice, r.conductivite_calculee);
    const int colonne_groupe = d.table.cherche_colonne("Groupe");
    const int colonne_xy = d.table.cherche_colonne("XY");
    struct apparence {
        bool dessine = false;
        style_groupe style;
        couleurs_groupe teintes;
    };
    std::unordered_map<std::string, apparence> apparences;
    for (const point_irrigation& pt : p.points) {
        // Recorded before the group check, so hidden points are still reported.
        avis.points.push_back({pt.px, pt.py, pt.ligne});
        const std::string groupe = colonne_groupe < 0 ? std::string() : coupe_espaces(d.table.cellule(colonne_groupe, pt.ligne));
        auto it = apparences.find(groupe);
        if (it == apparences.end()) {
            apparence a;
            if (const auto rang = resout_groupe(groupe, d.style)) {
                a.style = lit_style_groupe(d.style, *rang);
                a.dessine = a.style.affiche;
                a.teintes = couleurs_pour_mode(couleurs_de_groupe(groupe, d.legendes, d.couleurs), r.mode);
            }
            it = apparences.emplace(groupe, a).first;
        }
        const apparence& a = it->second;
        if (!a.dessine) continue;
        style_groupe sans_croix = a.style;
        sans_croix.croix = false;
        dessine_symbole(c, k.px(pt.px), k.px(pt.py), sans_croix, a.teintes);
        // Only rows with a non-blank XY cell get a label, 9 units right of the symbol.
        if (colonne_xy >= 0 && !coupe_espaces(d.table.cellule(colonne_xy, pt.ligne)).empty()) {
            police e = f;
            e.hauteur = k.px(std::clamp(r.taille, 0, 1000));
            c.choisit_police(e);
            dessine_etiquette(c, k.px(pt.px + 9), k.px(pt.py), texte_etiquette(d.table, pt.ligne, r.etiquette),
                              mode_melange::copie, true, applique_mode(r.couleur_titre, r.mode), (r.angle % 360) * 10);
        }
    }
    // Refusal notices come first, then the single edge notice when any point was clamped.
    for (const point_refuse& refus : p.refuses) avis.messages.push_back(texte_point_refuse(refus));
    avis.refuses = p.refuses;
    if (const std::string bord = texte_points_au_bord(p, r.diagramme, r.indice); !bord.empty()) avis.messages.push_back(bord);

    if (r.legende) {
        parametres_legende l;
        l.x = r.legende_x;
        l.y = r.legende_y;
        l.hauteur_texte = std::clamp(r.taille, 0, 1000);
        // The legend is placed at the settings' position, with symbols offset 20 units and text
        // 40.
        l.decalage_symbole = 20;
        l.decalage_texte = 40;
        l.mode = r.mode;
        c.choisit_police(f);
        dessine_legende(c, d.style, d.legendes, d.couleurs, legende_dans_le_dessin(c, d.style, l));
    }
    return avis;
}

} // namespace ondavia
