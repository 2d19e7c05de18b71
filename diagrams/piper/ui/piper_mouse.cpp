// The mouse tools of the Piper window, without the window.
#include "diagrams/piper/ui/piper_mouse.hpp"

#include "draw/units.hpp"

#include <algorithm>

namespace ondavia {

namespace {

// Maps 'A' to etiquettes_a and 'B' to etiquettes_l; any other letter, 'C' included, falls through
// to etiquettes_c.
const table_etiquettes& table_de(const reglages_piper& p, char figure) {
    return figure == 'A' ? p.etiquettes_a : figure == 'B' ? p.etiquettes_l : p.etiquettes_c;
}

// Takes a long long so that squared pixel differences are computed in a wide type.
long long carre(long long v) { return v * v; }

// Gives the last row the loops may read: the smallest of the analysis count, capacite_points and
// each table's last index, so that no table is indexed past its end. With 12 analyses and tables
// of 10 entries it gives 9. Negative results are clamped to 0, and since the loops start at row 1,
// empty tables then give no iteration. Row 0 is never visited.
int derniere_ligne(const reglages_piper& p, int nb_analyses) {
    const int n = std::min<int>({nb_analyses, capacite_points,
                                 static_cast<int>(p.etiquettes_c.entrees.size()) - 1,
                                 static_cast<int>(p.etiquettes_a.entrees.size()) - 1,
                                 static_cast<int>(p.etiquettes_l.entrees.size()) - 1});
    return std::max(n, 0);
}

} // namespace

// The row index is not checked here, so the caller must keep f.ligne within the table of f.figure.
const etiquette_point& fiche_de(const reglages_piper& piper, const fiche_choisie& f) {
    return table_de(piper, f.figure).entrees[static_cast<std::size_t>(f.ligne)];
}

etiquette_point& fiche_de(reglages_piper& piper, const fiche_choisie& f) {
    // Reuses the const overload, then casts away const. This is valid because the reglages_piper
    // passed in is itself non-const.
    return const_cast<etiquette_point&>(fiche_de(static_cast<const reglages_piper&>(piper), f));
}

std::optional<fiche_choisie> etiquette_proche(const reglages_piper& piper, int nb_analyses,
                                              int largeur, point_pixel clic) {
    std::optional<fiche_choisie> trouve;
    // Starting at limite_etiquette + 1 with a strict comparison still accepts a squared distance
    // of exactly 1000, which is about 31.6 pixels. Because the comparison is strict, the first
    // record found keeps a tie, in row order and then A, B, C.
    long long meilleure = limite_etiquette + 1;
    const int fin = derniere_ligne(piper, nb_analyses);
    for (int ligne = 1; ligne <= fin; ++ligne) {
        for (char figure : {'A', 'B', 'C'}) {
            const etiquette_point& e = table_de(piper, figure).entrees[static_cast<std::size_t>(ligne)];
            if (e.x < 0 || e.y < 0) continue; // not placed by the latest pass
            // Label positions are stored in drawing units, so they are converted with the drawing
            // width before being compared with the click.
            const long long d = carre(vers_pixels(e.etiquette_x, largeur) - clic.x) +
                                carre(vers_pixels(e.etiquette_y, largeur) - clic.y);
            if (d < meilleure) {
                meilleure = d;
                trouve = fiche_choisie{figure, ligne};
            }
        }
    }
    return trouve;
}

std::optional<fiche_choisie> point_proche(const reglages_piper& piper, int nb_analyses, point_pixel clic) {
    std::optional<fiche_choisie> trouve;
    // Here a squared distance equal to limite_point is rejected. The point's x and y are compared
    // with the click as pixels, without any conversion.
    long long meilleure = limite_point;
    const int fin = derniere_ligne(piper, nb_analyses);
    for (int ligne = 1; ligne <= fin; ++ligne) {
        for (char figure : {'A', 'B', 'C'}) {
            const etiquette_point& e = table_de(piper, figure).entrees[static_cast<std::size_t>(ligne)];
            if (e.x < 0 || e.y < 0) continue;
            const long long d = carre(e.x - clic.x) + carre(e.y - clic.y);
            if (d < meilleure) {
                meilleure = d;
                trouve = fiche_choisie{figure, ligne};
            }
        }
    }
    return trouve;
}

bool deplace_etiquette(reglages_piper& piper, const fiche_choisie& f, point_pixel lache, int largeur) {
    // Checks the row and the width before fiche_de indexes the table and before the unit
    // conversion uses the width. The figure letter is not checked.
    if (f.ligne < 1 || f.ligne > capacite_points || largeur <= 0) return false;
    etiquette_point& e = fiche_de(piper, f);
    const int x = vers_unites(lache.x, largeur), y = vers_unites(lache.y, largeur);
    // Releasing a label that was already moved on the same drawing-unit position reports no
    // change.
    if (e.deplacee && e.etiquette_x == x && e.etiquette_y == y) return false;
    e.etiquette_x = x;
    e.etiquette_y = y;
    e.deplacee = true;
    return true;
}

// Only flags that were set are counted, so 0 means nothing changed. The stored label positions are
// kept as they are.
int remet_etiquettes(reglages_piper& piper) {
    int n = 0;
    for (table_etiquettes* t : {&piper.etiquettes_a, &piper.etiquettes_l, &piper.etiquettes_c})
        for (etiquette_point& e : t->entrees)
            if (e.deplacee) {
                e.deplacee = false;
                ++n;
            }
    return n;
}

std::optional<point_pixel> position_legende(point_pixel lache, int largeur) {
    if (largeur <= 0) return std::nullopt;
    const point_pixel u{vers_unites(lache.x, largeur), vers_unites(lache.y, largeur)};
    // The bounds are strict, so a release that converts to 0 or 1000 units on either axis gives no
    // position.
    if (u.x <= 0 || u.x >= 1000 || u.y <= 0 || u.y >= 1000) return std::nullopt;
    return u;
}

selection_peinte analyses_peintes(const reglages_piper& piper, int nb_analyses,
                                  const std::function<std::optional<couleur>(int, int)>& pixel,
                                  couleur marqueur) {
    selection_peinte s;
    // The index k follows the loop order C, A, B, so the diamond 'B' is recorded under the letter
    // L.
    bool lettres[3] = {false, false, false}; // C, A, L
    const int fin = derniere_ligne(piper, nb_analyses);
    for (int ligne = 1; ligne <= fin; ++ligne) {
        bool prise = false;
        int k = 0;
        for (char figure : {'C', 'A', 'B'}) {
            const etiquette_point& e = table_de(piper, figure).entrees[static_cast<std::size_t>(ligne)];
            // An empty optional from pixel never equals the marker. A row is added only once, even
            // when several of its figures are painted.
            if (e.x >= 0 && e.y >= 0 && pixel(e.x, e.y) == marqueur) {
                prise = true;
                lettres[k] = true;
            }
            ++k;
        }
        if (prise) s.lignes.push_back(ligne);
    }
    const char noms[3] = {'C', 'A', 'L'};
    for (int k = 0; k < 3; ++k)
        if (lettres[k]) s.lettres += noms[k];
    return s;
}

std::string texte_fiche(char figure, const std::string& numero, const std::string& nom) {
    // The diamond's 'B' is shown as 'L'. For example ('B', "12", "P1") gives "L 12 P1".
    return std::string(1, figure == 'B' ? 'L' : figure) + " " + numero + " " + nom;
}

} // namespace ondavia
