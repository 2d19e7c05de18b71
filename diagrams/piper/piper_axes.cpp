// The fixed texts and lines of the Piper diagram.
#include "diagrams/piper/piper_axes.hpp"

namespace ondavia {

namespace {

// Texts of the six corner names: rows 0..2 the cation triangle (left side, base, right side),
// rows 3..5 the anion triangle, by corner arrangement.
std::string nom_cote(const options_axes& o, int rang) {
    // The table is indexed [rang][arrangement], so o.cations must be 0..2. For example, rang 0
    // with arrangement 2 gives "Ca".
    const char* cations[3][3] = {{"Mg", "Na+K", "Ca"}, {"Ca", "Mg", "Na+K"}, {"Na+K", "Ca", "Mg"}};
    if (rang < 3) return cations[rang][o.cations];
    // `cl` is "  Cl" (two leading spaces) when NO3 is left out, otherwise "Cl+NO3". Rows 3..5
    // rotate SO4, HCO3+CO3 and the Cl name through the three sides according to o.anions.
    const std::string cl = o.sans_no3 ? "  Cl" : "Cl+NO3";
    switch (rang) {
    case 3: return o.anions == 0 ? "CO3+HCO3" : o.anions == 1 ? "SO4" : (o.sans_no3 ? " Cl" : "Cl+NO3");
    case 4: return o.anions == 0 ? cl : o.anions == 1 ? "HCO3+CO3" : "SO4";
    default: return o.anions == 0 ? "SO4" : o.anions == 1 ? cl : "HCO3+CO3";
    }
}

} // namespace

// Writes the six corner names at fixed positions, then one combined anion name chosen by the anion
// arrangement and one combined cation name chosen by the cation arrangement. For example, cations
// 0 and anions 0 with NO3 add "SO4+Cl+NO3" and "Ca+Mg".
std::vector<texte_axe> noms_axes_global(const options_axes& o) {
    std::vector<texte_axe> t;
    t.push_back({113, 711, 600, nom_cote(o, 0)});
    t.push_back({241, 902, 0, nom_cote(o, 1)});
    // Only this name's x changes, and only with cation arrangement 2.
    t.push_back({o.cations == 2 ? 382 : 376, 655, -600, nom_cote(o, 2)});
    t.push_back({570, 751, 600, nom_cote(o, 3)});
    t.push_back({683, 902, 0, nom_cote(o, 4)});
    t.push_back({861, 665, -600, nom_cote(o, 5)});
    if (o.anions == 0)
        t.push_back({321, 350, 600, o.sans_no3 ? "  SO4+Cl" : "SO4+Cl+NO3"});
    else if (o.anions == 1)
        t.push_back(o.sans_no3 ? texte_axe{321, 350, 600, "Cl+HCO3+CO3"}
                               : texte_axe{306, 380, 600, "Cl+NO3+HCO3+CO3"});
    else
        t.push_back({321, 350, 600, "HCO3+CO3+SO4"});
    const char* bas[3] = {"Ca+Mg", "Mg+Na+K", "Na+K+Ca"};
    t.push_back({623, 245, -600, bas[o.cations]});
    return t;
}

// Each entry holds two positions. taille_nombres above 24 picks (x1, y1), otherwise (x2, y2): size
// 30 puts the first "0" at (24, 863), size 20 at (39, 873).
std::vector<texte_axe> nombres_axes_global(int taille_nombres) {
    struct n {
        const char* texte;
        int angle, x1, y1, x2, y2;
    };
    static const n nombres[] = {
        {"0", 600, 24, 863, 39, 873},     {"100", 600, 209, 553, 229, 549},
        {"0", -600, 295, 515, 284, 529},  {"100", -600, 467, 813, 479, 864},
        {"0", 0, 447, 903, 447, 903},     {"100", 0, 59, 903, 59, 903},
        {"0", 0, 532, 903, 532, 903},     {"100", 0, 924, 903, 924, 903},
        {"0", 600, 689, 538, 712, 534},   {"100", 600, 516, 839, 510, 886},
        {"0", -600, 960, 839, 953, 865},  {"100", -600, 771, 512, 758, 523},
        {"0", 0, 263, 478, 273, 482},     {"0", 0, 720, 482, 720, 482},
        {"100", 0, 478, 91, 489, 99},     {"100", 0, 481, 863, 487, 860},
    };
    std::vector<texte_axe> t;
    const bool grands = taille_nombres > 24;
    for (const n& e : nombres)
        t.push_back({grands ? e.x1 : e.x2, grands ? e.y1 : e.y2, e.angle, e.texte});
    return t;
}

// Uses the same names as the global view's corners, at positions for a triangle drawn alone. In
// the anion variant the two-space "  Cl" becomes " Cl".
std::vector<texte_axe> noms_axes_triangle(const options_axes& o, bool anions) {
    std::vector<texte_axe> t;
    if (!anions) {
        t.push_back({221, 480, 600, nom_cote(o, 0)});
        t.push_back({473, 910, 0, nom_cote(o, 1)});
        t.push_back({753, 426, -600, nom_cote(o, 2)});
    } else {
        t.push_back({180, 556, 600, nom_cote(o, 3)});
        t.push_back({418, 910, 0, nom_cote(o, 4)});
        t.push_back({761, 453, -600, nom_cote(o, 5)});
        for (auto& e : t)
            if (e.texte == "  Cl") e.texte = " Cl";
    }
    return t;
}

// `anions` swaps which ends read 0 and 100: the cation view starts at "0", the anion view at
// "100".
std::vector<texte_axe> nombres_axes_triangle(bool anions) {
    const char* debut = anions ? "100" : "0";
    const char* fin = anions ? "0" : "100";
    return {{26, 850, 600, debut},  {430, 160, 600, fin},  {548, 121, -600, debut},
            {950, 820, -600, fin},  {898, 905, 1, debut},  {70, 905, 1, fin}};
}

// Each block is one water-type name spread over consecutive messages, and each line of a block is
// drawn h units below the one before. With h = 40, block {455, 294, 900, 903} puts messages
// 900..903 at y 294, 334, 374 and 414.
std::vector<ligne_type_eau> lignes_types_eau(int h) {
    struct bloc {
        int x, y, premier, dernier;
    };
    // The blocks cover messages 898..933 in order with no gaps, matching premier_ and
    // dernier_message_type_eau. Three single-message blocks near x 700 sit at y 742, 742 + h and
    // 742 + 2h.
    const bloc blocs[] = {
        {572, 117, 898, 899}, {455, 294, 900, 903}, {360, 450, 904, 906}, {544, 431, 907, 911},
        {452, 610, 912, 914}, {135, 432, 915, 916}, {752, 432, 917, 918}, {214, 638, 919, 919},
        {117, 816, 920, 920}, {330, 803, 921, 922}, {225, 742, 923, 925}, {453, 932, 926, 927},
        {703, 641, 928, 928}, {580, 810 + h, 929, 929}, {708, 742, 930, 930},
        {698, 742 + h, 931, 931}, {693, 742 + 2 * h, 932, 932}, {800, 816, 933, 933},
    };
    std::vector<ligne_type_eau> l;
    for (const bloc& b : blocs)
        for (int m = b.premier; m <= b.dernier; ++m) l.push_back({b.x, b.y + (m - b.premier) * h, m});
    return l;
}

std::vector<std::vector<point_entier>> traits_types_eau() {
    return {{{501, 152}, {563, 138}}, {{243, 452}, {309, 485}}, {{691, 487}, {745, 459}}, {{500, 819}, {500, 927}}};
}

// Gives boundaries for each triangle alone and for the global view. The ternary view gets an empty
// list; the drawing code passes a triangle view in its place.
std::vector<std::vector<point_entier>> limites_facies(vue_piper vue) {
    switch (vue) {
    case vue_piper::cations:
        return {{{230, 587}, {409, 587}, {587, 901}}, {{409, 587}, {587, 276}}};
    case vue_piper::anions:
        return {{{318, 433}, {409, 587}, {228, 900}}, {{409, 587}, {767, 587}}};
    case vue_piper::globale:
        return {{{79, 845}, {302, 845}, {371, 726}},
                {{334, 897}, {302, 845}},
                {{896, 812}, {704, 812}, {655, 899}},
                {{640, 700}, {704, 812}},
                {{399, 676}, {515, 477}, {614, 654}}};
    case vue_piper::ternaire: break;
    }
    return {};
}

} // namespace ondavia
