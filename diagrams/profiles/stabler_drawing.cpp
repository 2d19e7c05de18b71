// The Stabler diagram's drawing pass.
#include "diagrams/profiles/stabler_drawing.hpp"

#include "core/computation/concentrations.hpp"
#include "draw/units.hpp"
#include "io/message_catalogue.hpp"

#include <algorithm>
#include <climits>
#include <cmath>
#include <numeric>

namespace ondavia {

namespace {

constexpr couleur noir = rgb(0, 0, 0);
constexpr couleur blanc = rgb(255, 255, 255);
constexpr couleur gris_titre = rgb(128, 128, 128);

// Every caller states both alignments, so no text depends on an alignment chosen earlier.
void ecrit(canevas& c, int x, int y, std::string_view texte, alignement_horizontal h,
           alignement_vertical v) {
    c.choisit_alignement({h, v});
    c.ecrit_texte(x, y, texte);
}

// One bar's segments from left to right: the segment, its name and its percentage.
struct segment_barre {
    segment_stabler segment;
    std::string nom;
    // Whole percent of the bar. The segments of one bar, as pourcentages_stabler gives them, add
    // up to 100, or are all 0.
    int pourcentage;
};

struct passe_stabler {
    canevas& c;
    const reglages_fenetre_stabler& r;
    int W;
    // Layout positions are in units; largeur_unites' inverse shows 1000 units span the canvas
    // width W.
    int px(long long unites) const { return vers_pixels(unites, W); }
    void police(int hauteur_unites, bool gras, couleur teinte) {
        c.choisit_police({r.police, px(hauteur_unites), gras, teinte, 0});
        c.pinceau_courant().vide = true;
    }
    // A text width in units, rounded up so that names set side by side do not overlap.
    int largeur_unites(std::string_view texte) {
        // A zero or negative width gives 0 rather than a division by it.
        if (W <= 0) return 0;
        const long long l = c.largeur_texte(texte);
        // Ceiling division: a text 101 pixels wide on an 800-pixel canvas gives (101000 + 799) /
        // 800 = 127 units, not 126.
        return static_cast<int>((l * 1000 + W - 1) / W);
    }
};

void dessine_titres(passe_stabler& p, int t) {
    const auto& r = p.r;
    p.police(r.taille_titre, r.gras, r.couleur_textes);
    if (r.titre) {
        const alignement_horizontal a =
            r.alignement == alignement_titre::centre   ? alignement_horizontal::centre
            : r.alignement == alignement_titre::gauche ? alignement_horizontal::gauche
                                                       : alignement_horizontal::droite;
        // The title box starts 80 units above the bars' top t and is as tall as the title size.
        // Its left edge is 10 pixels, while the other three edges are converted from units.
        p.c.ecrit_texte_rectangle({10, p.px(t - 80), p.px(950), p.px(t - 80 + r.taille_titre)},
                                  r.texte_titre, a);
    }
    if (r.titre_2) {
        // In the title's font, grey.
        p.c.police_courante().teinte = gris_titre;
        ecrit(p.c, p.px(30), p.px(t), "Stabler", alignement_horizontal::gauche,
              alignement_vertical::bas);
    }
}

// One bar from y to y + 20 and its names.
void dessine_barre(passe_stabler& p, const std::vector<segment_barre>& segments, int x0, int E,
                   int y, bool cations) {
    canevas& c = p.c;
    const auto& r = p.r;
    // Each segment ends at the share of the percentages so far, so that the bar ends at
    // x0 + E whatever the rounding of its segments.
    int cumul = 0;
    std::vector<std::pair<int, int>> bornes;
    for (const segment_barre& s : segments) {
        // With E = 240 and shares 33, 34, 33, the ends are 79, 160 and 240. Each start is the
        // previous end, so segments neither gap nor overlap.
        const int debut = x0 + E * cumul / 100;
        cumul += s.pourcentage;
        const int fin = x0 + E * cumul / 100;
        bornes.emplace_back(debut, fin);
        // A zero share keeps its bounds, so bornes stays indexed like segments for the naming
        // loop, but it draws nothing.
        if (s.pourcentage <= 0) continue;
        c.couleur_pinceau(r.segments[s.segment].fond);
        c.remplit_rectangle({p.px(debut), p.px(y), p.px(fin), p.px(y + 20)});
    }
    // INT_MIN leaves the first name bound only by its own segment.
    int fin_precedente = INT_MIN;
    for (std::size_t i = 0; i < segments.size(); ++i) {
        const segment_barre& s = segments[i];
        if (s.pourcentage <= 0 || s.nom.empty()) continue;
        const auto [debut, fin] = bornes[i];
        const couleur teinte =
            r.ecriture_exterieure ? r.couleur_textes : r.segments[s.segment].texte;
        p.police(15, false, teinte);
        const int largeur = p.largeur_unites(s.nom);
        // A name is centred on its segment, but never left of the segment's start nor over the
        // previous name. A 30-unit name on a segment from 0 to 20 starts at max(-5, 0, ...) = 0
        // and runs past the segment's end.
        const int gauche = std::max({(debut + fin) / 2 - largeur / 2, debut, fin_precedente});
        // A blank between two names pushed against each other ("SO4 NO3 Cl", not "SO4NO3Cl").
        fin_precedente = gauche + largeur + p.largeur_unites(" ");
        // Inside the bar, a name is written 5 units below the bar's top in the segment's text
        // colour. Outside, cation names go above their bar and anion names below theirs, in the
        // common text colour.
        if (!r.ecriture_exterieure)
            ecrit(c, p.px(gauche), p.px(y + 5), s.nom, alignement_horizontal::gauche,
                  alignement_vertical::haut);
        else if (cations)
            ecrit(c, p.px(gauche), p.px(y), s.nom, alignement_horizontal::gauche,
                  alignement_vertical::bas);
        else
            ecrit(c, p.px(gauche), p.px(y + 20), s.nom, alignement_horizontal::gauche,
                  alignement_vertical::haut);
    }
}

// A negative, infinite or NaN value counts as 0 and raises the flag. The flag is never cleared
// here, so one flag gathers all ten values of an analysis.
long double utilisable(long double v, bool& illisible) {
    if (std::isfinite(v) && v >= 0) return v;
    illisible = true;
    return 0;
}

} // namespace

// In segment_stabler order, a fill and a text colour each; only the last swatch has white text.
std::array<couleurs_segment, nb_segments_stabler> couleurs_stabler_par_defaut() {
    return {{{rgb(242, 196, 98), noir},
             {rgb(198, 242, 130), noir},
             {rgb(248, 251, 125), noir},
             {rgb(173, 151, 240), noir},
             {rgb(251, 98, 208), noir},
             {rgb(148, 177, 255), noir},
             {rgb(153, 240, 203), noir},
             {rgb(242, 169, 151), noir},
             {rgb(255, 102, 102), noir},
             {rgb(0, 128, 192), blanc}}};
}

std::array<int, 5> pourcentages_stabler(const std::array<long double, 5>& valeurs) {
    std::array<int, 5> p{};
    const long double somme = std::accumulate(valeurs.begin(), valeurs.end(), 0.0L);
    // A sum not above 1e-5, not finite or NaN gives all zeros, so an analysis with nothing
    // measurable draws an empty bar.
    if (!(somme > 1e-5L) || !std::isfinite(somme)) return p;
    for (std::size_t i = 0; i < 5; ++i)
        p[i] = static_cast<int>(std::rint(valeurs[i] / somme * 100));
    // A share equal to the current largest takes up the rounding error. In 33, 33, 33, 0, 0 the
    // first becomes 34, after which the others no longer equal the largest, and the total is 100.
    for (std::size_t i = 0; i < 5; ++i) {
        if (p[i] != *std::max_element(p.begin(), p.end())) continue;
        p[i] = 100 - (std::accumulate(p.begin(), p.end(), 0) - p[i]);
    }
    return p;
}

disposition_stabler dispose_stabler(int n, int R, int V) {
    disposition_stabler L;
    // A negative count is taken as 0 and a height below 1 as 1, so the division below is never by
    // zero.
    n = std::max(0, n);
    L.V = std::max(1, V);
    // One column when the bars leave the title's room (80 units) above them and as much below.
    if ((R - 160) / L.V < n) {
        L.colonnes = 2;
        L.analyses = {n - n / 2, n / 2};
        L.x0 = {170, 670};
        L.E = 240;
    } else {
        // One column keeps the x0 and E that disposition_stabler starts with.
        L.analyses = {n, 0};
    }
    // The height is that of the first, fuller column. t centres it on the page: with h = 440 on R
    // = 1000, t = 280.
    L.h = L.analyses[0] * L.V;
    L.t = (R - L.h) / 2;
    return L;
}

avis_profil traite_canvas(mode_passe mode, canevas& c, const donnees_profils& d,
                          reglages_stiff& stiff, const reglages_fenetre_stabler& reglages) {
    avis_profil avis;
    // Sizes held where the drawing stays drawable (the window refuses the others).
    reglages_fenetre_stabler r = reglages;
    r.taille_titre = std::clamp(r.taille_titre, 1, 1000);
    r.taille_etiquette = std::clamp(r.taille_etiquette, 1, 1000);
    r.hauteur_element = std::clamp(r.hauteur_element, 1, 10000);
    const int W = c.largeur(), H = c.hauteur();
    // Rows of the analyses chosen through the Stiff settings; they are drawn in this order.
    const std::vector<int> lignes = analyses_stiff(d.table, stiff);
    const int N = static_cast<int>(lignes.size());
    // The notice comes only when the table has analyses but none is chosen. An empty table draws
    // the frame and titles without a notice.
    if (N == 0 && d.table.nb_analyses() > 0)
        avis.messages.push_back(
            texte_message_ou(816, "Aucune analyse n'est choisie pour le diagramme de Stabler."));

    c.choisit_police({r.police, 16, false, noir, 0});
    c.choisit_stylo({noir, 1, style_trait::plein, mode_melange::copie});
    dessine_cadre(c, mode);
    c.choisit_pinceau({blanc, true});

    passe_stabler p{c, r, W};
    const disposition_stabler L =
        dispose_stabler(N, hauteur_page(r.format, W, H), r.hauteur_element);
    dessine_titres(p, L.t);
    // With nothing to draw, the alkalinity notice below is not given either.
    if (N == 0) return avis;

    // Each column is looked up once per pass rather than per analysis. Alkalinity is read from the
    // column named in the settings; the other columns have fixed names.
    const colonne_meq na(d.table, d.especes, "Na"), k(d.table, d.especes, "K"),
        ca(d.table, d.especes, "Ca"), mg(d.table, d.especes, "Mg"), h3o(d.table, d.especes, "H3O+"),
        cl(d.table, d.especes, "Cl"), alcalinite(d.table, d.especes, r.colonne_alcalinite),
        so4(d.table, d.especes, "SO4"), no3(d.table, d.especes, "NO3"),
        oh(d.table, d.especes, "OH-");
    int illisibles = 0;
    // Runs over lignes across both columns: the first column takes the first analyses[0] rows, and
    // the second takes the rest.
    std::size_t suivante = 0;
    for (int colonne = 0; colonne < L.colonnes; ++colonne) {
        const int x0 = L.x0[static_cast<std::size_t>(colonne)];
        for (int rang = 1; rang <= L.analyses[static_cast<std::size_t>(colonne)]; ++rang) {
            const int ligne = lignes[suivante++];
            // Each analysis takes V units from y: the cation bar from y to y + 20 and the anion
            // bar from y + 20 to y + 40.
            const int y = L.t + (rang - 1) * L.V;
            const std::string etiquette = texte_etiquette(d.table, ligne, r.etiquette);
            if (!etiquette.empty()) {
                p.police(r.taille_etiquette, false, r.couleur_textes);
                // Right-aligned so it ends at x0, the bars' left edge, with a trailing blank as
                // the gap.
                ecrit(c, p.px(x0), p.px(y), etiquette + " ", alignement_horizontal::droite,
                      alignement_vertical::haut);
            }

            bool x = false;
            // In the order in which the largest share takes up the rounding.
            const auto cations =
                pourcentages_stabler({utilisable(ca.meq(ligne), x), utilisable(mg.meq(ligne), x),
                                      utilisable(na.meq(ligne), x), utilisable(k.meq(ligne), x),
                                      utilisable(h3o.meq(ligne), x)});
            const auto anions = pourcentages_stabler(
                {utilisable(cl.meq(ligne), x), utilisable(alcalinite.meq(ligne), x),
                 utilisable(so4.meq(ligne), x), utilisable(no3.meq(ligne), x),
                 utilisable(oh.meq(ligne), x)});
            // Counts analyses, not values: an analysis with three unreadable values counts once.
            if (x) ++illisibles;
            // The drawing order differs from the order of the shares (K before Na here, and Cl
            // after NO3 below), so each share is picked by its index.
            dessine_barre(p,
                          {{seg_ca, "Ca", cations[0]},
                           {seg_mg, "Mg", cations[1]},
                           {seg_k, "K", cations[3]},
                           {seg_na, "Na", cations[2]},
                           {seg_h3o, "H3O+", cations[4]}},
                          x0, L.E, y, true);
            // The alkalinity segment is named with the settings' text; when that text is empty,
            // its segment is drawn but left unnamed.
            dessine_barre(p,
                          {{seg_alcalinite, r.texte_alcalinite, anions[1]},
                           {seg_so4, "SO4", anions[2]},
                           {seg_no3, "NO3", anions[3]},
                           {seg_cl, "Cl", anions[0]},
                           {seg_oh, "OH-", anions[4]}},
                          x0, L.E, y + 20, false);
        }
    }
    if (illisibles > 0)
        avis.messages.push_back(texte_message_ou(1462,
                                                 "%1 analyse(s) avec une concentration négative ou "
                                                 "illisible, comptée 0 dans les pourcentages",
                                                 {std::to_string(illisibles)}));
    // Checked by the column's name in the table, once per pass, whatever values were read.
    if (d.table.cherche_colonne(r.colonne_alcalinite) < 0)
        avis.messages.push_back(texte_message_ou(1463,
                                                 "La colonne d'alcalinité « %1 » n'existe pas dans "
                                                 "le tableau : l'alcalinité est comptée 0",
                                                 {r.colonne_alcalinite}));
    return avis;
}

} // namespace ondavia
