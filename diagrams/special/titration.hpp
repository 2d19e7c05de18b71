// The simulated acid–base titration: a weak acid system of up to three acidities in a sample,
// titrated by a strong monoprotic acid or base. The balance, the pH solver, the volume offset
// of a sample given its initial pH, and the curves of one pass (pH, species, second
// derivative, Gran curve, turning points).
#pragma once

#include <array>
#include <string>
#include <vector>

namespace ondavia {

// What the window's boxes give a pass (numbers already read).
struct reglages_titration {
    std::array<bool, 3> pka_coche{true, true, false};
    std::array<long double, 3> pka{6.35L, 10.35L, 13};
    long double c0 = 1;     // concentration of the acid system in the sample, mol/L
    long double cr = 3;     // concentration of the reagent, mol/L
    long double v0 = 50;    // sample volume, mL
    long double resolution = 1000; // number of volume steps across the volume axis
    bool ph_initial_coche = true;
    long double ph_initial = 7.85L;
    bool reactif_acide = true;
    bool activite = false;
    std::array<long double, 4> gamma{0.5L, 0.6L, 0.7L, 0.8L};
    // Range table: added volume (mL) and pH.
    long double mini_v = 0, maxi_v = 50, pas_v = 5;
    long double mini_ph = 0, maxi_ph = 14, pas_ph = 1;
};

// The constants of a pass, kept for the mouse read-out.
struct constantes_titration {
    long double k1 = 0, k2 = 0, k3 = 0, kw = 1e-14L;
    std::array<long double, 3> pka_prime{20, 20, 20}; // the acidity slots (20 when unused)
    int n_a = 0;                                     // number of acidities
    long double c0 = 1, v0 = 50, cr = 3;
    long double v_off = 0;                           // basic reagent already in the sample, mL
    long double dv = 0.05L;                          // volume step, mL
    bool reactif_acide = true;
};

// Checks the inputs of a pass: C0, V0, Cr and every γ (when used) above 0, mini below maxi on
// both rows, a resolution of at least 1 and at most `resolution_maximum`, and tick steps that
// give at most 500 ticks. Returns the problems as texts of the message catalogue; a pass runs
// only when there is none. Steps of 0 or below become (maxi − mini) ÷ 10, with no message.
std::vector<std::string> verifie_titration(reglages_titration& r, long double resolution_maximum);

// The constants of a pass (slots, activity correction, volume step and offset).
constantes_titration constantes_de_titration(const reglages_titration& r);

// Mean number of protons given up by one molecule of the system at [H+] = h.
long double protons_cedes(const constantes_titration& k, long double h);

// Volumes of reagent in the solution at the added volume `vd` (mL): the basic reagent (the
// offset, plus vd for a base) and the acid (vd for an acid).
struct volumes_reactifs {
    long double base = 0;
    long double acide = 0;
};
volumes_reactifs volumes_a(const constantes_titration& k, long double vd);

// The charge balance at pH with the given reagent volumes, the solution's volume being V0 plus
// every volume added (acid included): h − Kw ÷ h + (Vb × Cr − Va × Cr − C0 × V0 × n̄) ÷ Vtot.
long double bilan_titration(const constantes_titration& k, long double ph, const volumes_reactifs& v);

// The pH solving the balance, by bisection on [0, 14] to 10⁻⁹.
long double resout_ph(const constantes_titration& k, const volumes_reactifs& v);
// The pH at the added volume vd.
long double ph_a(const constantes_titration& k, long double vd);

// The offset: one step beyond the first volume of basic reagent at which the fully
// protonated system reaches pH_init (stops at 500 mL); 0 when the box is unchecked or
// pH_init ≤ 0.
long double decalage_volume(const constantes_titration& k, bool coche, long double ph_initial);

// Shares of the species A, B, C, D in percent at a pH (their sum is 100).
std::array<long double, 4> parts_especes(const constantes_titration& k, long double ph);

// One computed step of the curve.
struct pas_titration {
    long double vd = 0;   // added volume, mL
    long double ph = 0;
    long double derivee = 0;        // ΔpH/Δv to the previous step (0 at the first step)
    long double derivee_seconde = 0;
    long double gran = 0; // 20 × [H+] × Vtot ÷ (V0 × C0): the H+ in the solution
    std::array<long double, 4> especes{}; // percent
};
// A turning point of the curve.
struct point_equivalence {
    long double vd = 0;
    long double ph = 0;
};
struct courbe_titration {
    constantes_titration constantes;
    std::vector<pas_titration> pas;
    std::vector<point_equivalence> equivalences; // at most three, in volume order
};
// The steps from mini v to maxi v, stopping after the first pH at or beyond 0.1 or 13.9. The
// turning points are the local maxima of |ΔpH/Δv| steeper than the box's diagonal
// ((maxi pH − mini pH) ÷ (maxi v − mini v)). Call verifie_titration first.
courbe_titration calcule_titration(const reglages_titration& r);

} // namespace ondavia
