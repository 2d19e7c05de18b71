// The gradient painter.
#include "draw/gradient.hpp"

namespace ondavia {

// The product is taken in 64 bits so it cannot overflow, and (2|p| + |q|) / (2|q|) rounds:
// mul_div(1, 3, 2) is 8 / 4 = 2, and mul_div(−1, 3, 2) is −2.
int mul_div(int a, int b, int c) {
    if (c == 0) return 0;
    const long long p = static_cast<long long>(a) * b;
    const long long q = c;
    // Round half away from zero with the signs of numerator and denominator.
    const bool negatif = (p < 0) != (q < 0);
    const long long ap = p < 0 ? -p : p, aq = q < 0 ? -q : q;
    const long long r = (2 * ap + aq) / (2 * aq);
    return static_cast<int>(negatif ? -r : r);
}

std::vector<bande_degrade> bandes_degrade(couleur haut, couleur bas, int hauteur) {
    std::vector<bande_degrade> bandes;
    const auto canal = [](int c1, int c2, int i) { return c1 + mul_div(i, c2 - c1, 255); };
    for (int i = 0; i < 256; ++i) {
        // With hauteur 100, band 0 spans 0..0 and is skipped while band 1 covers row 0; band 255
        // gets exactly the bottom colour, since mul_div(255, d, 255) is d.
        const int y0 = mul_div(i, hauteur, 256), y1 = mul_div(i + 1, hauteur, 256);
        if (y1 <= y0) continue;
        bandes.push_back({y0, y1,
                          rgb(canal(rouge(haut), rouge(bas), i), canal(vert(haut), vert(bas), i),
                              canal(bleu(haut), bleu(bas), i))});
    }
    return bandes;
}

void peint_degrade(canevas& c, couleur haut, couleur bas) {
    for (const bande_degrade& b : bandes_degrade(haut, bas, c.hauteur())) {
        c.couleur_pinceau(b.teinte);
        c.remplit_rectangle({0, b.haut, c.largeur(), b.bas});
    }
}

} // namespace ondavia
