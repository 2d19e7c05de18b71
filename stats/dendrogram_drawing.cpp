// The clustering window's images drawn on the plot canvas.
#include "stats/dendrogram_drawing.hpp"

#include "io/message_catalogue.hpp"

#include <algorithm>
#include <cmath>

namespace ondavia {

namespace {

constexpr couleur gris = rgb(128, 128, 128);

// Rounds half away from zero, so a leaf at 266.5 pixels lands on 267.
int arrondi(double v) {
    return static_cast<int>(std::lround(v));
}

// Sets a fresh one-pixel pen in copy mode on every call, so no colour or dash style carries over
// from the previous segment, then draws from (x1, y1) to (x2, y2).
void trait(canevas& c, couleur teinte, int x1, int y1, int x2, int y2,
           style_trait style = style_trait::plein) {
    c.choisit_stylo(stylo{teinte, 1, style, mode_melange::copie});
    c.deplace_vers(x1, y1);
    c.trace_vers(x2, y2);
}

} // namespace

int largeur_dendrogramme(const disposition_dendrogramme& d) {
    return d.largeur + d.largeur_barres;
}

int hauteur_dendrogramme(const disposition_dendrogramme& d, const resultat_chd& r) {
    // The bars need 20 pixels per class plus 35. With the default 400 + 40 and 3 classes (95), the
    // tree wins; 25 classes give 535, which exceeds 440.
    return std::max(d.hauteur + d.bande_feuilles, 20 * r.classes.nb_classes() + 35);
}

couleur couleur_classe(int classe) {
    static constexpr couleur couleurs[10] = {
        rgb(255, 0, 0),   rgb(0, 0, 255),   rgb(0, 128, 0), rgb(128, 0, 128), rgb(128, 128, 0),
        rgb(0, 128, 128), rgb(255, 0, 255), rgb(0, 0, 128), rgb(128, 0, 0),   rgb(0, 255, 255)};
    // Adding 10 before the second modulo keeps negative class numbers in 0..9: -3 % 10 is -3, and
    // (-3 + 10) % 10 gives 7.
    return couleurs[((classe % 10) + 10) % 10];
}

void dessine_dendrogramme(canevas& c, const resultat_chd& r, const disposition_dendrogramme& d) {
    c.choisit_pinceau(pinceau{rgb(255, 255, 255), false});
    c.remplit_rectangle({0, 0, c.largeur(), c.hauteur()});
    const int n = r.donnees.n;
    const classes_chd& k = r.classes;
    // The canvas is cleared before this check, so a result whose class list does not match the
    // leaf count leaves a white image.
    if (n <= 0 || static_cast<int>(k.classe.size()) != n) return;
    const int w = d.largeur, h = d.hauteur;
    // A cluster id takes the class of its first member, read through k.premier.
    const auto classe_de = [&](int id) {
        return k.classe[static_cast<std::size_t>(k.premier[static_cast<std::size_t>(id)])];
    };

    // The x of every cluster: the leaves spread evenly, a merge at the mean of its children.
    std::vector<int> x(static_cast<std::size_t>(n) + r.fusions.size());
    // With 3 leaves and W = 800, the leaves stand at 200, 400 and 600, leaving equal margins at
    // both ends.
    for (int i = 0; i < n; ++i)
        x[static_cast<std::size_t>(i)] = arrondi((i + 1) * static_cast<double>(w) / (n + 1));
    std::vector<int> y(r.fusions.size());
    for (std::size_t m = 0; m < r.fusions.size(); ++m) {
        const auto& f = r.fusions[m];
        const int xg = x[static_cast<std::size_t>(f.gauche)],
                  xd = x[static_cast<std::size_t>(f.droite)];
        // The largest distance reaches the top (y = 0) and distance 0 the baseline H: distance 2.5
        // of a maximum of 10 with H = 400 gives 300.
        y[m] = arrondi((1 - f.distance / k.max_dist) * h);
        const couleur teinte =
            classe_de(f.gauche) == classe_de(f.droite) ? couleur_classe(classe_de(f.gauche)) : gris;
        trait(c, teinte, xg, y[m], xd, y[m]);
        trait(c, teinte, xg, y[m], xg, h);
        trait(c, teinte, xd, y[m], xd, h);
        // The merged cluster's x is the integer mean of its children's, so a later merge that uses
        // this cluster joins it at that point.
        x[static_cast<std::size_t>(f.nouvel)] = (xg + xd) / 2;
    }
    // The horizontal segments again, in the colour of each merged cluster's first member.
    for (std::size_t m = 0; m < r.fusions.size(); ++m) {
        const auto& f = r.fusions[m];
        // This pass paints over the grey of merges across classes, so every horizontal ends up in
        // its merged cluster's colour.
        trait(c, couleur_classe(classe_de(f.nouvel)), x[static_cast<std::size_t>(f.gauche)], y[m],
              x[static_cast<std::size_t>(f.droite)], y[m]);
    }
    // The threshold.
    const int ys = h - arrondi(h * k.seuil / k.max_dist);
    trait(c, rgb(0, 128, 0), 0, ys, w, ys, style_trait::points);

    // The leaves, in the strip below the tree.
    const int bas = h + d.bande_feuilles;
    police p;
    p.hauteur = 12;
    c.choisit_police(p);
    c.choisit_alignement({alignement_horizontal::gauche, alignement_vertical::haut});
    for (int i = 0; i < n; ++i) {
        const couleur teinte = couleur_classe(k.classe[static_cast<std::size_t>(i)]);
        const int xi = x[static_cast<std::size_t>(i)];
        c.choisit_stylo(stylo{teinte, 1, style_trait::plein, mode_melange::copie});
        c.couleur_pinceau(teinte);
        // A dot of radius 5 centred 20 pixels above the strip's bottom; the name goes 5 pixels
        // lower, shifted 10 pixels left.
        c.ellipse({xi - 5, bas - 20 - 5, xi + 5, bas - 20 + 5});
        c.choisit_pinceau(pinceau{rgb(255, 255, 255), true});
        c.ecrit_texte(xi - 10, bas - 15, nom_echantillon(i));
    }

    // The class bars, at the right of the tree.
    int n_max = 1;
    // n_max starts at 1, so all-empty classes still give a nonzero divisor.
    for (const int e : k.effectifs)
        n_max = std::max(n_max, e);
    for (int j = 0; j < k.nb_classes(); ++j) {
        const int e = k.effectifs[static_cast<std::size_t>(j)];
        // Bars scale to 180 pixels for the largest class: 5 of a largest 20 give 45; an empty
        // class still shows 1 pixel.
        const int longueur = std::max(1, arrondi(180.0 * e / n_max));
        c.choisit_stylo(stylo{couleur_classe(j), 1, style_trait::plein, mode_melange::copie});
        c.couleur_pinceau(couleur_classe(j));
        // Bar rows stand 20 pixels apart from y = 10, starting 60 pixels right of the tree so the
        // group label written at W + 5 fits before them.
        c.remplit_rectangle({w + 60, 20 * j + 10, w + 60 + longueur, 20 * j + 25});
        c.choisit_pinceau(pinceau{rgb(255, 255, 255), true});
        c.ecrit_texte(w + 5, 20 * j + 10,
                      texte_message_ou(1791, "Groupe %1", {std::to_string(j + 1)}));
        const std::string nombre = std::to_string(e);
        // The count is right-aligned 5 pixels inside the drawing's right edge.
        c.ecrit_texte(w + d.largeur_barres - 5 - c.largeur_texte(nombre), 20 * j + 10, nombre);
    }
}

} // namespace ondavia
