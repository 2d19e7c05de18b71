// The drawing pass of the Korjinski diagram.
#include "diagrams/special/korjinski_drawing.hpp"

#include "core/cell_numbers.hpp"
#include "core/cell_text.hpp"
#include "core/computation/concentrations.hpp"
#include "core/computation/typed_cells.hpp"
#include "diagrams/xy/xy_axis_drawing.hpp"
#include "draw/colour_mode.hpp"
#include "draw/label.hpp"
#include "draw/legend.hpp"
#include "draw/symbol.hpp"
#include "groups/group_tables.hpp"
#include "io/message_catalogue.hpp"

#include <algorithm>
#include <cmath>

namespace ondavia {

namespace {

// These are the fixed colours of the pass: the background, the mineral-name text, and the title,
// axis, tick and number colours.
constexpr couleur blanc = rgb(255, 255, 255);
constexpr couleur noir = rgb(0, 0, 0);
constexpr couleur marine = rgb(0, 0, 128);
constexpr couleur argent = rgb(192, 192, 192);
constexpr couleur rouge_vif = rgb(255, 0, 0);
// This is the cap on ticks per axis that pas_utilisable enforces.
constexpr long double graduations_korjinski_maximum = 500;

// A zero range counts as 1000 so that steps and node spacings never divide by zero; mini = maxi =
// 3 gives 1000. champs_korjinski applies the same rule, so the drawn nodes line up with the
// computed fields.
long double etendue(long double mini, long double maxi) { return maxi != mini ? maxi - mini : 1000; }

// A step of 0 counts as the range; a step giving more ticks than the maximum becomes a tenth
// of the range (with a notice).
long double pas_utilisable(long double pas, long double mini, long double maxi, std::vector<std::string>& messages) {
    // The absolute value lets a reversed axis (maxi below mini) still yield a positive tick count.
    const long double e = std::fabs(etendue(mini, maxi));
    // A non-finite or zero step gives a single interval across the whole range.
    if (!std::isfinite(static_cast<double>(pas)) || pas == 0) return e;
    pas = std::fabs(pas);
    // For a range of 12 and a step of 0.01 there would be 1200 ticks, more than 500, so the step
    // becomes 1.2 and a notice is added.
    if (e / pas > graduations_korjinski_maximum) {
        messages.push_back(texte_message_ou(1958, "Le pas donnerait plus de %1 graduations.", {"500"}));
        return e / 10;
    }
    return pas;
}

// Maps the label choice to the heading of the analysis-table column that is read. rien yields an
// empty name, and the caller then looks up no column.
std::string colonne_etiquette(etiquette_korjinski e) {
    switch (e) {
    case etiquette_korjinski::libelle: return "Libellé";
    case etiquette_korjinski::nom: return "Nom";
    case etiquette_korjinski::numero: return "n";
    case etiquette_korjinski::date: return "Date";
    case etiquette_korjinski::rien: break;
    }
    return {};
}

} // namespace

// The plot box is 800 drawing units wide; this converts that to pixels on a canvas of the given
// width and never returns less than 1.
int resolution_korjinski_maximum(int largeur_dessin) { return std::max(1, vers_pixels(800, largeur_dessin)); }

// For the silica variable (v = 0), the value is the log of the SiO2 molarity (mmol × 0.001). For a
// cation, the proton count times the pH is added, because −log[H+] = pH. Na at 1 mmol and pH 7
// gives log10(0.001) + 7 = 4; Ca at the same values gives −3 + 14 = 11.
long double valeur_korjinski(const table_analyses& t, const table_especes& e, int v, int ligne) {
    const int colonne_ph = t.cherche_colonne("pH");
    const std::string cellule_ph = colonne_ph < 0 ? std::string() : coupe_espaces(t.cellule(colonne_ph, ligne));
    // A missing pH column, an empty cell or a non-number all fall back to 7.01.
    const long double ph = !cellule_ph.empty() && est_nombre(cellule_ph) ? lire_nombre(cellule_ph) : 7.01L;
    static const std::array<const char*, 5> colonnes = {"SiO2", "Na", "K", "Ca", "Mg"};
    static const std::array<int, 5> protons = {0, 1, 1, 2, 2};
    // The modulo keeps any `v` inside the five-entry arrays.
    const long double mmol = mmol_colonne(t, e, colonnes[static_cast<std::size_t>(v) % 5], ligne);
    // !(mmol > 0) also rejects NaN. A pH of exactly 0 makes every cation variable unusable; both
    // cases return the −9999 sentinel.
    if (!(mmol > 0) || (v > 0 && ph == 0)) return -9999;
    return std::log10(mmol * 0.001L) + protons[static_cast<std::size_t>(v) % 5] * ph;
}

// The painting order sets what lies on top: the white ground, then the frame, the titles, the
// mineral fields, the axes over the fields, the mineral names, the silica lines, and finally the
// analyses.
avis_korjinski traite_canvas(mode_passe mode, canevas& c, const donnees_korjinski& d, const reglages_korjinski& r) {
    avis_korjinski avis;
    const int W = c.largeur();
    // Turns drawing units, rounded to whole numbers, into pixels for the canvas width W.
    const auto px = [W](long double unites) { return vers_pixels(std::llround(unites), W); };
    c.couleur_pinceau(blanc);
    c.remplit_rectangle({0, 0, W, c.hauteur()});
    police f;
    f.nom = r.police;
    f.hauteur = px(30);
    c.choisit_police(f);
    c.choisit_stylo({marine, 1, style_trait::plein, mode_melange::masque});
    dessine_cadre(c, mode);

    // A working copy of the plan, so that correcting the temperature or the resolution never
    // touches the caller's settings.
    plan_korjinski plan = r.plan;
    // The temperature is an index into every mineral's six log K values, so it is clamped to 0 …
    // 5.
    plan.temperature = std::clamp(plan.temperature, 0, temperatures_korjinski - 1);
    const int maximum = resolution_korjinski_maximum(W);
    // An out-of-range resolution is reported with the largest allowed value and then clamped; 0
    // becomes 1.
    if (plan.resolution < 1 || plan.resolution > maximum) {
        avis.messages.push_back(texte_message_ou(1954, "La résolution doit être comprise entre 1 et %1.", {std::to_string(maximum)}));
        plan.resolution = std::clamp(plan.resolution, 1, maximum);
    }
    // The Z line shows the Z variable's list text, "=", and the Z value.
    const std::string z_texte = std::string(variables_korjinski[static_cast<std::size_t>(plan.variable_z) % 5]) + "=" +
                                formate_general(plan.z);

    // Titles.
    c.choisit_pinceau({blanc, true});
    c.ecrit_texte_rectangle({0, px(940), W, c.hauteur()}, r.titre_x, alignement_horizontal::centre);
    c.ecrit_texte_rectangle({px(40), px(50), px(500), c.hauteur()}, r.titre_y, alignement_horizontal::gauche);
    // When the prefix is empty, message 1964 followed by a blank is used; the temperature text
    // always comes after it.
    const std::string prefixe = r.prefixe.empty() ? texte_message_ou(1964, "Diagramme de Korjinski à") + " " : r.prefixe;
    c.ecrit_texte_rectangle({px(40), px(50), px(950), c.hauteur()},
                            prefixe + temperatures_korjinski_textes[static_cast<std::size_t>(plan.temperature)],
                            alignement_horizontal::droite);
    c.ecrit_texte_rectangle({px(40), px(960), px(950), c.hauteur()}, z_texte, alignement_horizontal::droite);

    // Axes as the mapping reads them.
    axe_xy ax{plan.mini_x, plan.maxi_x, pas_utilisable(r.pas_x, plan.mini_x, plan.maxi_x, avis.messages), plan.mini_x, 22, 1, false};
    // Both axes share the plan's range and a step checked by pas_utilisable, so any step notices
    // come first in the message list.
    axe_xy ay{plan.mini_y, plan.maxi_y, pas_utilisable(r.pas_y, plan.mini_y, plan.maxi_y, avis.messages), plan.mini_y, 22, 1, false};
    const cadre_xy cadre{};

    // Fields.
    const std::vector<mineral> m = lit_mineraux(d.mineraux);
    // Chosen minerals with no log K at this temperature are left out of the fields and listed in a
    // single notice.
    const auto ecartes = mineraux_sans_lgk(d.mineraux, m, plan.temperature);
    if (!ecartes.empty()) {
        std::string t = texte_message_ou(1960, "Minéraux écartés (log K inconnu à cette température) :");
        // The first name is preceded by a blank and each later one by ", ".
        for (std::size_t i = 0; i < ecartes.size(); ++i) t += (i ? ", " : " ") + ecartes[i];
        avis.messages.push_back(t);
    }
    // Gives the colour of mineral `i`; −1 (no stable mineral) or an index beyond the colour list
    // paints white.
    const auto teinte_de = [&](int i) {
        return i < 0 || static_cast<std::size_t>(i) >= d.mineraux.couleurs.size() ? blanc : d.mineraux.couleurs[static_cast<std::size_t>(i)];
    };
    // One mineral index per node, (n + 1)² nodes in row-major order, as documented for
    // champs_korjinski.
    const std::vector<int> champs = champs_korjinski(m, plan);
    const int n = plan.resolution;
    // The same spacing as champs_korjinski uses, so node (i, j) here is the same point that was
    // classified there.
    const long double dx = etendue(plan.mini_x, plan.maxi_x) / n, dy = etendue(plan.mini_y, plan.maxi_y) / n;
    // Half the side of a node's square, in pixels: 800 units split among n nodes and halved, plus
    // 1 pixel so neighbouring squares overlap and leave no gap. With n = 25: lround(32) / 2 = 16
    // units, then converted, then + 1.
    const int demi = vers_pixels(std::lround(800.0L / n) / 2, W) + 1;
    // The plot box covers 100 … 900 units, and its right and bottom edges are made inclusive by
    // the + 1. Every square is clipped to it.
    const rectangle_pixel boite{px(100), px(100), px(900) + 1, px(900) + 1};
    // Each row of nodes paints its runs of one colour as one rectangle: the same pixels as a
    // rectangle per node (a later run or row still paints over the overlap), far fewer calls.
    std::vector<int> colonnes_x(static_cast<std::size_t>(n) + 1);
    // Each node's x pixel is computed once; the rows and the field-centre names both reuse it.
    for (int i = 0; i <= n; ++i) colonnes_x[static_cast<std::size_t>(i)] = px(position_x(ax, plan.mini_x + i * dx, cadre));
    for (int j = 0; j <= n; ++j) {
        const int y = px(position_y(ay, plan.mini_y + j * dy, cadre));
        const int* ligne = champs.data() + static_cast<std::size_t>(j) * (n + 1);
        // Extends `fin` while the next node holds the same mineral. A row [2, 2, 2, −1] paints one
        // rectangle from node 0's left half-edge to node 2's right half-edge, then one white
        // square for node 3.
        for (int i = 0; i <= n;) {
            int fin = i;
            while (fin + 1 <= n && ligne[fin + 1] == ligne[i]) ++fin;
            const rectangle_pixel rect{std::max(colonnes_x[static_cast<std::size_t>(i)] - demi, boite.gauche), std::max(y - demi, boite.haut),
                                       std::min(colonnes_x[static_cast<std::size_t>(fin)] + demi, boite.droite), std::min(y + demi, boite.bas)};
            // Clipping can leave a rectangle empty at the box edge; empty rectangles are skipped.
            if (rect.gauche < rect.droite && rect.haut < rect.bas) {
                c.couleur_pinceau(teinte_de(ligne[i]));
                c.remplit_rectangle(rect);
            }
            i = fin + 1;
        }
    }

    // The axes are drawn after the fields so that their grid and ticks show over the colours.
    couleurs_axes k;
    k.axe = argent;
    k.graduation = rouge_vif;
    k.nombre = marine;
    k.grille = argent;
    dessine_axe_x(c, ax, k, cadre);
    dessine_axe_y(c, ay, k, cadre);

    // Mineral names where the user placed them; then, for each field whose mineral has no name
    // placed in view, its name at the field's node nearest the field's centre.
    const auto ecrit_nom = [&](int x, int y, const std::string& nom, int stable, bool centre) {
        police p = f;
        p.hauteur = px(std::clamp(r.taille_texte, 0, 1000));
        p.teinte = noir;
        c.choisit_police(p);
        c.choisit_pinceau({teinte_de(stable), false});
        c.choisit_alignement({});
        if (centre) {
            // Centred on the node, held inside the plot box.
            const int largeur = c.largeur_texte(nom), hauteur = c.hauteur_texte(nom);
            x = std::max(boite.gauche, std::min(x - largeur / 2, boite.droite - largeur));
            y = std::max(boite.haut, std::min(y - hauteur / 2, boite.bas - hauteur));
        }
        c.ecrit_texte(x, y, nom);
    };
    // Indexed by mineral index. A mineral whose name the user placed in view is marked here and
    // gets no second, automatic name.
    std::vector<bool> nomme(m.size(), false);
    // Row 0 holds the headings. Rows with a blank X or Y have no user placement.
    for (int ligne = 1; ligne < d.mineraux.grille.nb_lignes(); ++ligne) {
        const std::string sx = coupe_espaces(d.mineraux.grille.cellule(mineral_x, ligne));
        const std::string sy = coupe_espaces(d.mineraux.grille.cellule(mineral_y, ligne));
        if (sx.empty() || sy.empty()) continue;
        const long double x = lire_nombre(sx), y = lire_nombre(sy);
        // Using min and max keeps this range test right on reversed axes.
        if (x < std::min(plan.mini_x, plan.maxi_x) || x > std::max(plan.mini_x, plan.maxi_x) ||
            y < std::min(plan.mini_y, plan.maxi_y) || y > std::max(plan.mini_y, plan.maxi_y))
            continue;
        // The ground colour is that of the mineral stable at the placed point. When no mineral is
        // stable there, nothing is written and the row is not marked.
        const int stable = mineral_stable(m, variables_au_point(plan, x, y), plan.temperature);
        if (stable < 0) continue;
        // The grid can hold more rows than `m`, since lit_mineraux stops at mineraux_maximum; this
        // check guards the index.
        if (static_cast<std::size_t>(ligne - 1) < nomme.size()) nomme[static_cast<std::size_t>(ligne - 1)] = true;
        ecrit_nom(px(position_x(ax, x, cadre)), px(position_y(ay, y, cadre)), d.mineraux.grille.cellule(mineral_nom, ligne), stable,
                  false);
    }
    // Fields whose mineral got no placed name receive it at their centre node. The grid row is the
    // mineral index + 1.
    for (const centre_champ& ch : centres_des_champs(champs, n)) {
        if (static_cast<std::size_t>(ch.mineral) >= nomme.size() || nomme[static_cast<std::size_t>(ch.mineral)]) continue;
        ecrit_nom(colonnes_x[static_cast<std::size_t>(ch.i)], px(position_y(ay, plan.mini_y + ch.j * dy, cadre)),
                  d.mineraux.grille.cellule(mineral_nom, ch.mineral + 1), ch.mineral, true);
    }

    // Silica lines on a Log H4SiO4 X axis.
    if (plan.variable_x == 0) {
        for (int ligne = 1; ligne <= static_cast<int>(m.size()); ++ligne) {
            const mineral& mi = m[static_cast<std::size_t>(ligne - 1)];
            if (!mi.choisi || !mi.lgk_connu[plan.temperature]) continue;
            std::string nom = d.mineraux.grille.cellule(mineral_nom, ligne);
            std::string majuscules = nom;
            // The name is upper-cased byte by byte so that "Quartz" or "quartz" still matches the
            // test below.
            for (char& ch : majuscules) ch = static_cast<char>(std::toupper(static_cast<unsigned char>(ch)));
            const bool quartz = majuscules.find("QUARTZ") != std::string::npos;
            if (!quartz && majuscules.find("SILICE AMORPHE") == std::string::npos) continue;
            const long double x = mi.lgk[plan.temperature];
            // Lines whose x falls outside the X range are not drawn.
            if (x < std::min(plan.mini_x, plan.maxi_x) || x > std::max(plan.mini_x, plan.maxi_x)) continue;
            const int ux = position_x(ax, x, cadre);
            c.choisit_stylo({r.couleur_etiquettes, 1, style_trait::tirets, mode_melange::copie});
            c.deplace_vers(px(ux), px(100));
            c.trace_vers(px(ux), px(900));
            police p = f;
            p.hauteur = px(std::clamp(r.taille, 0, 1000));
            p.teinte = r.couleur_etiquettes;
            c.choisit_police(p);
            c.choisit_pinceau({blanc, true});
            c.choisit_alignement({});
            // Quartz's name goes 50 units left of its line and the others 5 units right, which
            // keeps quartz and amorphous silica labels from overlapping.
            c.ecrit_texte(px(quartz ? ux - 50 : ux + 5), px(102), nom);
        }
    }

    // Analyses marked in the Korjinski column.
    const int marque = d.table.cherche_colonne("Korjinski");
    const int colonne_groupe = d.table.cherche_colonne("Groupe");
    const std::string nom_etiquette = colonne_etiquette(r.etiquette);
    const int colonne_et = nom_etiquette.empty() ? -1 : d.table.cherche_colonne(nom_etiquette);
    // Without a "Korjinski" column the loop never runs: analyses stays 0 and mini and maxi keep
    // their starting values.
    for (int ligne = 1; marque >= 0 && ligne <= d.table.nb_analyses(); ++ligne) {
        // Any non-blank cell marks an analysis.
        if (coupe_espaces(d.table.cellule(marque, ligne)).empty()) continue;
        // The values enter mini and maxi before the group check, so analyses with an unknown
        // group, and −9999 sentinels, count in the ranges.
        const std::array<long double, 3> v{valeur_korjinski(d.table, d.especes, plan.variable_x, ligne),
                                           valeur_korjinski(d.table, d.especes, plan.variable_y, ligne),
                                           valeur_korjinski(d.table, d.especes, plan.variable_z, ligne)};
        for (int a = 0; a < 3; ++a) {
            avis.mini[a] = std::min(avis.mini[a], v[a]);
            avis.maxi[a] = std::max(avis.maxi[a], v[a]);
        }
        const std::string groupe = colonne_groupe < 0 ? std::string() : coupe_espaces(d.table.cellule(colonne_groupe, ligne));
        // A group that does not resolve is skipped; only a non-empty name adds a notice.
        const auto rang = resout_groupe(groupe, d.legendes);
        if (!rang) {
            if (!groupe.empty()) avis.messages.push_back(texte_message_ou(1966, "Groupe inconnu <%1>", {groupe}));
            continue;
        }
        style_groupe s = lit_style_groupe(d.style, *rang);
        s.croix = false;
        const int x = px(position_x(ax, v[0], cadre)), y = px(position_y(ay, v[1], cadre));
        // The symbol colours are always taken in colour mode, whatever mode the pass was given.
        dessine_symbole(c, x, y, s, couleurs_pour_mode(couleurs_de_groupe(groupe, d.legendes, d.couleurs), mode_couleur::couleur));
        ++avis.analyses;
        if (colonne_et >= 0) {
            police p = f;
            p.hauteur = px(std::clamp(r.taille, 0, 1000));
            c.choisit_police(p);
            // The label starts two units to the right of the symbol's size, measured from its
            // centre.
            dessine_etiquette(c, x + px(std::max(s.taille, 0)) + px(2), y, coupe_espaces(d.table.cellule(colonne_et, ligne)),
                              mode_melange::copie, false, r.couleur_etiquettes, 0);
        }
    }
    return avis;
}

} // namespace ondavia
