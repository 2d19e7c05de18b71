// Drawing units and zoom.
#include "draw/units.hpp"

#include <climits>

namespace ondavia {

namespace {
int borne_int(long long v) {
    if (v > INT_MAX) return INT_MAX;
    if (v < INT_MIN) return INT_MIN;
    return static_cast<int>(v);
}
// Products of two ints do not overflow a long long; the inputs are first held to 2^31.
long long borne(long long v) {
    constexpr long long limite = 1LL << 31;
    return v > limite ? limite : (v < -limite ? -limite : v);
}
} // namespace

int vers_pixels(long long unites, int largeur_dessin) {
    return borne_int(borne(unites) * largeur_dessin / 1000);
}

int vers_unites(long long pixels, int largeur_dessin) {
    if (largeur_dessin <= 0) return 0;
    return borne_int(borne(pixels) * 1000 / largeur_dessin);
}

taille_dessin taille_initiale(int hauteur_ecran) {
    const int cote = hauteur_ecran * 27 / 30;
    return {cote, cote};
}

bool zoom_avant(taille_dessin& t) {
    const long long l = static_cast<long long>(t.largeur) * 12 / 10;
    const long long h = static_cast<long long>(t.hauteur) * 12 / 10;
    if (l > zoom_maximum || h > zoom_maximum) return false;
    // A drawing of a few pixels would stay the same size for ever: not a change.
    if (l == t.largeur && h == t.hauteur) return false;
    t = {static_cast<int>(l), static_cast<int>(h)};
    return true;
}

bool zoom_arriere(taille_dessin& t) {
    if (t.largeur <= zoom_minimum) return false;
    const int h = t.hauteur * 10 / 12;
    if (h < 1) return false;
    t = {t.largeur * 10 / 12, h};
    return true;
}

bool ajuste_a_la_fenetre(taille_dessin& t, int hauteur_fenetre) {
    bool change = false;
    while (hauteur_fenetre - 40 < t.hauteur && zoom_arriere(t))
        change = true;
    return change;
}

int pas_defilement(int delta, int largeur) {
    if (largeur <= 0) return 0;
    return -(static_cast<int>(static_cast<long long>(delta) * 1000 / largeur) * 2 / 3);
}

} // namespace ondavia
