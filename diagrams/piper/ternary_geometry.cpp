// Geometry of the ternary view: points, lines, signatures and elementary surfaces.
#include "diagrams/piper/ternary_geometry.hpp"

#include <algorithm>
#include <cmath>
#include <set>

namespace ondavia {

namespace {

// cos 60° and sin 60° turn the q axis from the base towards the apex.
constexpr long double cos60 = 0.5L;
const long double sin60 = std::sqrt(3.0L) / 2;
// Holding percentages at ±10^6 keeps the pixel values well inside int. For example, a side of 900
// pixels gives at most 9 × 10^6 pixels.
constexpr long double pourcentage_limite = 1e6L;

// Halves to even under the default rounding mode; rint gives nearbyint's result without
// saving and restoring the floating-point environment at each call.
long double arrondi(long double x) {
    // Halves go to the even neighbour: 2.5 → 2 and 3.5 → 4.
    return std::rint(x);
}

long double borne(long double x) {
    return std::clamp(x, -pourcentage_limite, pourcentage_limite);
}

} // namespace

// The multiplication is done in long long before the division, so a large width cannot overflow.
// The result is truncated: 900 units at width 1366 give 1229400 / 1000 = 1229 pixels.
int en_pixels(int unites, int largeur) {
    return static_cast<int>(static_cast<long long>(unites) * largeur / 1000);
}

// A width of 0 returns 0 instead of dividing by zero. The round trip can lose a unit: 1229 pixels
// at width 1366 give 1229000 / 1366 = 899 units.
int en_unites(int pixels, int largeur) {
    if (largeur == 0) return 0;
    return static_cast<int>(static_cast<long long>(pixels) * 1000 / largeur);
}

// Each step is rounded on its own, in the drawing's order. Example at width 1000 with p = q = 50:
// s = 900, p_pixels = q_pixels = 450, P = 450 + 225 = 675, Q = round(389.7) = 390, which gives
// (725, 510).
point_entier place_dans_triangle(long double p, long double q, int x0, int y0, int cote,
                                 int largeur) {
    const long double s = en_pixels(cote, largeur);
    const long double p_pixels = arrondi(s * borne(p) / 100);
    const long double q_pixels = arrondi(s * borne(q) / 100);
    const long double P = p_pixels + arrondi(q_pixels * cos60);
    const long double Q = arrondi(q_pixels * sin60);
    // y is subtracted because y grows downward while q rises towards the apex.
    return {en_pixels(x0, largeur) + static_cast<int>(P),
            en_pixels(y0, largeur) - static_cast<int>(Q)};
}

pourcentages pourcentages_ternaires(long double bas, long double droite, long double gauche) {
    const long double somme = bas + droite + gauche;
    // A zero or non-finite sum gives p = q = 0, which is the lower-left corner.
    if (somme == 0 || !std::isfinite(somme)) return {};
    return {droite / somme * 100, gauche / somme * 100};
}

point_entier point_ternaire(long double bas, long double droite, long double gauche, bool inverse,
                            int largeur) {
    // Swapping bas and droite before placing the point, then mirroring x in units, reproduces the
    // mirrored drawing's placement.
    if (inverse) std::swap(bas, droite);
    const pourcentages pq = pourcentages_ternaires(bas, droite, gauche);
    const point_entier pixel =
        place_dans_triangle(pq.p, pq.q, ternaire_x0, ternaire_y0, ternaire_cote, largeur);
    // The point comes back from pixels to units here; both conversions truncate.
    point_entier u{en_unites(pixel.x, largeur), en_unites(pixel.y, largeur)};
    if (inverse) u.x = 1000 - u.x;
    return u;
}

equation_droite equation_de(const droite_ternaire& d, int rang) {
    // For a vertical line, x2 is moved one unit to the right so the slope stays finite: from (100,
    // 0) to (100, 500) the slope is 500.
    const int x2 = d.x2 == d.x1 ? d.x1 + 1 : d.x2;
    equation_droite e;
    e.pente = static_cast<long double>(d.y2 - d.y1) / static_cast<long double>(x2 - d.x1);
    e.ordonnee = d.y1 - d.x1 * e.pente;
    // rang counts from 1, so rang 1 gives 'A' and rang 2 gives 'B'.
    e.lettre = static_cast<char>('A' + rang - 1);
    return e;
}

std::vector<equation_droite> equations(const ternaire& t) {
    std::vector<equation_droite> e;
    e.reserve(t.droites.size());
    for (std::size_t k = 0; k < t.droites.size(); ++k)
        e.push_back(equation_de(t.droites[k], static_cast<int>(k) + 1));
    return e;
}

void signature_dans(const std::vector<equation_droite>& droites, long double x, long double y,
                    std::string& sortie) {
    sortie.clear();
    for (const auto& d : droites) {
        // A point lying exactly on a line gets '+'. Each line adds two characters, for example
        // "+A-B" for two lines.
        sortie.push_back(y >= d.pente * x + d.ordonnee ? '+' : '-');
        sortie.push_back(d.lettre);
    }
}

std::string signature(const std::vector<equation_droite>& droites, long double x, long double y) {
    std::string s;
    signature_dans(droites, x, y, s);
    return s;
}

// Only the two slanted sides are tested here; the base is bounded by the y range of the scan.
bool dans_triangle_de_balayage(int x, int y) {
    return y >= -1.730512249443207L * x + 985.2561247216035L &&
           y >= 1.7410714285714286L * x - 750.5357142857143L;
}

std::vector<std::string> signatures_detectees(const ternaire& t) {
    const auto droites = equations(t);
    std::set<std::string> vues;
    std::string s;
    // The grid steps by 2 in both x and y, so a surface that contains no grid point is not
    // detected.
    for (int y = 124; y <= 900; y += 2)
        for (int x = 53; x <= 949; x += 2) {
            if (!dans_triangle_de_balayage(x, y)) continue;
            signature_dans(droites, x, y, s);
            vues.insert(s);
        }
    // The std::set keeps the signatures distinct and in sorted order.
    return {vues.begin(), vues.end()};
}

int detecte_surfaces(ternaire& t) {
    const auto signatures = signatures_detectees(t);
    const int nombre = static_cast<int>(signatures.size());
    std::vector<zone_ternaire> zones(signatures.size());
    // Groups are given in descending order: with 3 signatures, rows 1, 2 and 3 get groups 3, 2 and
    // 1, with the texts "g3", "g2" and "g1".
    for (int r = 1; r <= nombre; ++r) {
        zone_ternaire& z = zones[static_cast<std::size_t>(r - 1)];
        z.n = r;
        z.signature = signatures[static_cast<std::size_t>(r - 1)];
        z.groupe = nombre - r + 1;
        z.texte = "g" + std::to_string(z.groupe);
        // Mark positions are carried over by row index only, whatever signature the old row had.
        if (static_cast<std::size_t>(r - 1) < t.zones.size()) {
            z.x = t.zones[static_cast<std::size_t>(r - 1)].x;
            z.y = t.zones[static_cast<std::size_t>(r - 1)].y;
        }
    }
    t.zones = std::move(zones);
    t.nb_zones = nombre;
    t.origine.lignes_surfaces.clear();
    return nombre;
}

namespace {

// Keeps the part of a convex polygon where signe × (y − pente × x − ordonnee) ≥ 0.
std::vector<point_reel> coupe(const std::vector<point_reel>& polygone, const equation_droite& d,
                              int signe) {
    // Each edge is clipped against the half-plane: a vertex on the kept side stays, and a crossing
    // point is added where the sign changes. With fa = 2 and fb = −6, u = 0.25.
    std::vector<point_reel> resultat;
    const auto f = [&](const point_reel& a) { return signe * (a.y - d.pente * a.x - d.ordonnee); };
    for (std::size_t i = 0; i < polygone.size(); ++i) {
        const point_reel& a = polygone[i];
        const point_reel& b = polygone[(i + 1) % polygone.size()];
        const long double fa = f(a), fb = f(b);
        if (fa >= 0) resultat.push_back(a);
        if ((fa >= 0) != (fb >= 0)) {
            const long double u = fa / (fa - fb);
            resultat.push_back({a.x + u * (b.x - a.x), a.y + u * (b.y - a.y)});
        }
    }
    return resultat;
}

// This is the shoelace formula; its absolute value makes the vertex order irrelevant.
long double aire(const std::vector<point_reel>& p) {
    long double a = 0;
    for (std::size_t i = 0; i < p.size(); ++i) {
        const point_reel& u = p[i];
        const point_reel& v = p[(i + 1) % p.size()];
        a += u.x * v.y - v.x * u.y;
    }
    return std::abs(a) / 2;
}

} // namespace

std::vector<point_reel> polygone_surface(const ternaire& t, const std::string& sig) {
    const auto droites = equations(t);
    if (sig.size() != 2 * droites.size()) return {};
    // The polygon starts as the whole triangle and each line clips it once.
    std::vector<point_reel> polygone = {{50, 900}, {950, 900}, {500, 121}};
    for (std::size_t k = 0; k < droites.size(); ++k) {
        const char signe = sig[2 * k];
        // A sign character other than '+' or '-', or a letter that is not that line's letter,
        // gives an empty polygon.
        if ((signe != '+' && signe != '-') || sig[2 * k + 1] != droites[k].lettre) return {};
        polygone = coupe(polygone, droites[k], signe == '+' ? 1 : -1);
        if (polygone.size() < 3) return {};
    }
    // A surface with zero area, for example one that only touches a line, counts as absent.
    if (aire(polygone) < 1e-9L) return {};
    return polygone;
}

std::vector<surface_coloriee> surfaces_colorees(const ternaire& t,
                                                const table_couleurs_groupes& couleurs) {
    std::vector<surface_coloriee> s;
    for (std::size_t i = 0; i < t.zones.size(); ++i) {
        const zone_ternaire& z = t.zones[i];
        surface_coloriee c;
        c.rang = static_cast<int>(i);
        c.signature = z.signature;
        c.groupe = z.groupe;
        c.fond = couleurs[z.groupe >= 1 && z.groupe <= nb_groupes ? z.groupe : 0].fond;
        // The polygon is computed in unmirrored units and mirrored afterwards, because the lines
        // are stored unmirrored.
        c.polygone = polygone_surface(t, z.signature);
        if (t.inverse)
            for (auto& p : c.polygone)
                p.x = 1000 - p.x;
        s.push_back(std::move(c));
    }
    return s;
}

std::vector<segment_entier> segments_droites(const ternaire& t) {
    std::vector<segment_entier> s;
    for (const auto& d : t.droites) {
        segment_entier g{{d.x1, d.y1}, {d.x2, d.y2}};
        if (t.inverse) {
            g.debut.x = 1000 - g.debut.x;
            g.fin.x = 1000 - g.fin.x;
        }
        s.push_back(g);
    }
    return s;
}

std::vector<segment_reel> tirets(point_entier debut, point_entier fin, int largeur) {
    const long double dx = fin.x - debut.x, dy = fin.y - debut.y;
    const long double longueur = std::sqrt(dx * dx + dy * dy);
    const long double pas = std::max(1, en_pixels(12, largeur));
    long long m = std::llround(longueur / pas);
    // Making m odd also turns a zero-length line into m = 1, which gives a single dash from debut
    // to fin.
    if (m % 2 == 0) ++m;
    std::vector<segment_reel> s;
    s.reserve(static_cast<std::size_t>(m / 2 + 1));
    const auto point = [&](long long i) {
        const long double u = static_cast<long double>(i) / static_cast<long double>(m);
        return point_reel{debut.x + u * dx, debut.y + u * dy};
    };
    // Because m is odd and i is even and less than m, i + 1 never passes m.
    for (long long i = 0; i < m; i += 2)
        s.push_back({point(i), point(i + 1)});
    return s;
}

namespace {

// Characters of a UTF-8 text.
int nb_caracteres(const std::string& texte) {
    // Every byte is counted except UTF-8 continuation bytes, which have the form 10xxxxxx.
    int n = 0;
    for (const char c : texte)
        if ((static_cast<unsigned char>(c) & 0xC0) != 0x80) ++n;
    return n;
}

} // namespace

std::vector<sigle_zone> sigles_a_dessiner(const ternaire& t) {
    std::vector<sigle_zone> s;
    // Fewer than two zones rows means no mark is drawn.
    if (t.zones.size() < 2) return s;
    for (std::size_t i = 0; i < t.zones.size(); ++i) {
        const zone_ternaire& z = t.zones[i];
        // A row whose X is 0 has no mark placed, so it is skipped.
        if (z.x == 0) continue;
        const int longueur = nb_caracteres(z.texte);
        sigle_zone g;
        g.rang = static_cast<int>(i);
        g.texte = z.texte;
        if (t.inverse) {
            // When mirrored, the text is shifted left by its width of 12 units per character. For
            // example, X = 100 with "g3" gives position 876 and middle 888.
            g.position = {1000 - z.x - 12 * longueur, z.y};
            g.milieu_x = 1000 - z.x - 6 * longueur;
        } else {
            g.position = {z.x, z.y};
            g.milieu_x = z.x + 6 * longueur;
        }
        s.push_back(std::move(g));
    }
    return s;
}

} // namespace ondavia
