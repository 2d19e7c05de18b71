// The mouse in the Schoeller-Berkaloff drawing.
#include "diagrams/profiles/schoeller_picking.hpp"

#include "core/cell_text.hpp"
#include "draw/line_styles.hpp"
#include "draw/units.hpp"

#include <cmath>

namespace ondavia {

// Only slots with an analysis row count: while all 25 are free, any click returns 0 before the
// legend or point tests run.
int place_schoeller_pointee(const avis_schoeller& passe, int x, int y) {
    bool analyses = false;
    for (const auto& p : passe.profils)
        analyses = analyses || p.ligne > 0;
    if (!analyses) return 0;
    const int W = passe.largeur;
    // The click's pixel x is turned into drawing units with the pass's width, so the legend test
    // against 730 holds at any window size.
    if (vers_unites(x, W) >= gauche_legende_schoeller) {
        // Row P spans 15 units above and below its line.
        const long double u = vers_unites(y, W);
        // Rows are cut halfway between legend lines. Slot 1's line is at 240 units: u from 225
        // gives (225 − 210 + 15) / 30 = 1, and u up to just under 255 still floors to 1.
        const long double rang =
            std::floor((u - haut_legende_schoeller - 10 + pas_legende_schoeller / 2.0L) /
                       pas_legende_schoeller);
        // Clicks above the first row or below the 25th give a rank outside 1..25 and pick nothing.
        if (rang < 1 || rang > 25) return 0;
        const int p = static_cast<int>(rang);
        return passe.profils[static_cast<std::size_t>(p - 1)].ligne > 0 ? p : 0;
    }
    int choisie = 0;
    // Starting at the pick limit means only points strictly nearer than it qualify. Because the
    // test is strict, a later slot at an equal distance never replaces an earlier one.
    long long meilleure = distance_choix_schoeller;
    for (int p = 1; p <= 25; ++p) {
        const profil_schoeller& profil = passe.profils[static_cast<std::size_t>(p - 1)];
        if (profil.ligne <= 0) continue;
        for (const auto& point : profil.points) {
            if (!point) continue;
            // Differences are widened before squaring so that large pixel offsets cannot overflow
            // int.
            const long long dx = static_cast<long long>(point->x) - x,
                            dy = static_cast<long long>(point->y) - y;
            const long long d = dx * dx + dy * dy;
            if (d < meilleure) {
                meilleure = d;
                choisie = p;
            }
        }
    }
    return choisie;
}

void dessine_surbrillance_schoeller(canevas& c, const avis_schoeller& passe, int place) {
    if (place < 1 || place > 25) return;
    const profil_schoeller& profil = passe.profils[static_cast<std::size_t>(place - 1)];
    if (profil.ligne <= 0) return;
    const int W = c.largeur();
    const couleur jaune = rgb(255, 255, 0);
    const int large = vers_pixels(9, W);
    // The XOR pen makes a second call with the same slot restore the image, so the caller can
    // erase a highlight by drawing it again.
    c.choisit_stylo({jaune, std::max(1, large), style_trait::plein, mode_melange::ou_exclusif});
    const point_pixel* precedent = nullptr;
    for (const auto& point : profil.points) {
        if (!point) continue;
        if (precedent) trace_segment_visible(c, *precedent, *point, large + 2);
        precedent = &*point;
    }
    // This is the same height as the slot's legend line in the drawing pass (its text top plus 10
    // units).
    const int y = vers_pixels(haut_legende_schoeller + 10 + pas_legende_schoeller * place, W);
    c.choisit_stylo(
        {jaune, std::max(1, vers_pixels(20, W)), style_trait::plein, mode_melange::ou_exclusif});
    c.deplace_vers(vers_pixels(750, W), y);
    c.trace_vers(vers_pixels(720, W), y);
}

// A missing Nom or Balance column leaves that part empty; row 12 with no Balance column gives "12
// : name ".
std::string texte_place_schoeller(const table_analyses& table, int ligne) {
    const int nom = table.cherche_colonne("Nom"), balance = table.cherche_colonne("Balance");
    const std::string n = nom < 0 ? std::string() : coupe_espaces(table.cellule(nom, ligne));
    const std::string b =
        balance < 0 ? std::string() : coupe_espaces(table.cellule(balance, ligne));
    return std::to_string(ligne) + " : " + n + " " + b;
}

} // namespace ondavia
