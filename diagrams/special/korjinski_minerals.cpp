// The built-in mineral table, stoichiometry, stability and the mineral file.
#include "diagrams/special/korjinski_minerals.hpp"

#include "core/cell_numbers.hpp"
#include "core/cell_text.hpp"
#include "core/text_file.hpp"
#include "io/message_catalogue.hpp"

#include <cmath>
#include <cstdio>
#include <algorithm>
#include <numeric>
#include <random>

namespace ondavia {

namespace {

// One row of the built-in table. The log K texts use "?" where the value is unknown, and a red
// channel of −1 asks for a random colour.
struct mineral_livre {
    const char* nom;
    bool choisi;
    const char* formule;
    std::array<const char*, 6> lgk;
    int r, g, b; // −1: a colour drawn at random
};

// As shipped, letters "l" and "I" in some formulas included: they are the users' data.
const mineral_livre mineraux_livres[] = {
    {"diaspore", false, "AlOOH", {"-15.30", "-14.34", "-13.00", "-12.16", "-11.65", "-11.37"}, 255, 217, 150},
    {"kaolinite", true, "Al2Si2O5(OH)4", {"-39.16", "-36.44", "-32.43", "-29.75", "-27.94", "-26.74"}, 150, 255, 217},
    {"pyrophyllite", false, "Al2Si4O10(OH)2", {"-45.81", "-42.62", "-37.89", "-34.70", "-32.52", "-31.04"}, 255, 255, 150},
    {"analcime", false, "NaAlSi2O6,H2O", {"-15.98", "-14.86", "-13.22", "-12.12", "-11.40", "-10.93"}, 217, 217, 250},
    {"albite", true, "NaAlSi3O8", {"-19.98", "-18.52", "-16.36", "-14.90", "-13.90", "-13.23"}, 255, 217, 250},
    {"muscovite", true, "KAl3Si3O10(OH)2", {"-52.31", "-48.53", "-43.05", "-39.47", "-37.14", "-35.66"}, 255, 180, 217},
    {"microcline", true, "KAlSi3O8", {"-22.62", "-20.84", "-18.17", "-16.36", "-15.09", "-14.24"}, 217, 255, 255},
    {"montmorillonite-A", false, "(HNaK)0.14Mg0.45Fe0.33Al1.47Si3.82O10(OH)2", {"-29.68", "?", "?", "?", "?", "?"}, 10, 217, 255},
    {"quartz", true, "SiO2", {"-4.00", "-3.66", "-3.12", "-2.72", "-2.41", "-2.16"}, 150, 255, 217},
    {"calcédoine", false, "SiO2", {"-3.71", "-3.39", "-2.89", "-2.51", "-2.22", "-1.99"}, 255, 255, 217},
    {"silice amorphe", true, "SiO2", {"-2.71", "-2.52", "-2.22", "-1.99", "-1.81", "-1.66"}, 230, 217, 255},
    {"gibbsite", false, "Al(OH)3", {"-15.23", "-14.13", "-12.52", "-11.45", "-10.75", "-10.30"}, 255, 200, 150},
    {"phlogopite", false, "KMg3AISi3O10(OH)2", {"14.63", "12.60", "9.24", "6.54", "4.28", "2.34"}, 150, 255, 200},
    {"chlorite", false, "Mg5Al2Si3OlO(OH)8", {"16.16", "12.95", "7.60", "3.24", "-0.43", "-3.61"}, 255, 255, 150},
    {"chrysotile", false, "Mg3Si2O5(OH)4", {"32.20", "29.33", "24.71", "21.13", "18.29", "15.95"}, 200, 200, 250},
    {"talc", false, "Mg3Si4O10(OH)2", {"21.37", "18.93", "13.08", "12.18", "9.93", "8.11"}, 255, 200, 250},
    {"laumontite", false, "CaAl2Si4Ol2,H20", {"-30.36", "-28.77", "-26.04", "-24.30", "-23.22", "-22.58"}, 255, 100, 150},
    {"margarite", false, "CaAl4Si2O10(OH)2", {"-52.05", "-49.29", "-45.67", "-43.74", "-42.90", "-42.76"}, 150, 255, 255},
    {"prehnite", false, "Ca2Al2Si3O10(OH)2", {"-11.24", "-10.84", "-10.56", "-10.75", "-11.22", "-11.88"}, 10, 200, 255},
    {"wairakite", false, "CaAl2Si4Ol2,2H2O", {"-27.28", "-26.07", "-24.50", "-23.69", "-23.38", "-23.39"}, 150, 255, 200},
    {"zoïsite", false, "Ca2Al3Si3Ol2(OH)", {"-25.48", "-24.52", "-23.55", "-23.43", "-23.84", "-24.58"}, 255, 255, 200},
    {"anhydrite", false, "CaSO4", {"4.36", "4.55", "5.32", "6.39", "7.61", "8.91"}, 230, 200, 255},
    {"gypse", false, "CaSO4,2H2O", {"-4.58", "-4.62", "-4.85", "-5.20", "-5.61", "-6.05"}, 255, 217, 150},
    {"calcite", false, "CaCO3", {"-8.48", "-8.66", "-9.27", "-10.16", "-11.29", "-12.64"}, 150, 255, 217},
    {"aragonite", false, "CaCO3", {"-8.34", "-8.54", "-9.17", "-10.08", "-11.23", "-12.59"}, 255, 255, 150},
    {"dolomite", false, "CaMg(CO3)2", {"2.49", "1.63", "0.02", "-1.48", "-2.87", "-4.18"}, 217, 217, 250},
    {"fluorine", false, "CaF2", {"-10.97", "-10.68", "-10.41", "-10.43", "-10.63", "-10.93"}, 255, 217, 250},
    {"barytine", false, "BaSO4", {"-9.93", "-9.67", "-9.67", "-10.11", "-10.81", "-11.65"}, 255, 180, 217},
    {"célestite", false, "SrSO4", {"-6.48", "-6.59", "-7.18", "-8.05", "-9.08", "-10.17"}, 217, 255, 255},
    {"amorphe", false, "Fe(OH)3", {"3.28", "?", "?", "?", "?", "?"}, 10, 217, 255},
    {"goethite", false, "FeOOH", {"0.59", "-0.27", "-1.65", "-2.71", "-3.54", "-4.22"}, 150, 255, 217},
    {"pyrrhotite", false, "FeS", {"-3.56", "-3.48", "-3.72", "-4.15", "-4.80", "?"}, 255, 255, 217},
    {"blende", false, "ZnS", {"-12.01", "-11.44", "-10.73", "-10.33", "-10.24", "?"}, 230, 217, 255},
    {"illite", false, "K0.6Mg0.25Al2.3Si3.5O10(OH)2", {"-40.267", "?", "?", "?", "?", "?"}, 200, 117, 255},
    {"Montmorillonite-Ca", false, "Ca0.165Al2.33Si3.67O10(OH)2", {"-45.027", "?", "?", "?", "?", "?"}, -1, 0, 0},
    {"Halite", false, "NaCl", {"1.582", "?", "?", "?", "?", "?"}, -1, 0, 0},
    {"Montmorillonite-BelleFourche", false, "(HNaK)0.09Mg0.29Fe0.24Al1.57Si3.93O10(OH)2", {"-34.913", "?", "?", "?", "?", "?"}, -1, 0, 0},
    {"Montmorillonite-Aberdeen", false, "(HNaK)0.14Mg0.45Fe0.33Al1.47Si3.82O10(OH)2", {"-29.688", "?", "?", "?", "?", "?"}, -1, 0, 0},
    {"Kmica", false, "KAl3Si3O10(OH)2", {"12.703", "?", "?", "?", "?", "?"}, -1, 0, 0},
    {"Dolomite(d)", false, "CaMg(CO3)2", {"-16.54", "?", "?", "?", "?", "?"}, -1, 0, 0},
    {"Dolomite", false, "CaMg(CO3)2", {"-17.09", "?", "?", "?", "?", "?"}, -1, 0, 0},
    {"anorthite", false, "CaAl2Si2O8", {"24.94", "?", "?", "?", "?", "?"}, -1, 0, 0},
};

// The twelve headings written into row 0 of each table built here.
const std::array<const char*, colonnes_mineraux> entetes = {
    "minéral", "(x)", "formule", "lgK(25)", "lgK(50)", "lgK(100)", "lgK(150)", "lgK(200)", "lgK(250)", "X", "Y", "n"};

// The default colours of the rows: the listed ones, then colours drawn once (channels 0 … 254).
std::vector<couleur> couleurs_par_defaut(unsigned graine) {
    std::mt19937 alea(graine);
    std::uniform_int_distribution<int> canal(0, 254);
    std::vector<couleur> c;
    for (const auto& m : mineraux_livres) {
        if (m.r >= 0) {
            c.push_back(rgb(m.r, m.g, m.b));
        } else {
            const int r = canal(alea), g = canal(alea), b = canal(alea);
            c.push_back(rgb(r, g, b));
        }
    }
    // The list is padded to mineraux_maximum so that every row a file may add already has a
    // colour.
    while (c.size() < mineraux_maximum) {
        const int r = canal(alea), g = canal(alea), b = canal(alea);
        c.push_back(rgb(r, g, b));
    }
    return c;
}

} // namespace

// The built-in table has one row per mineral after the headings. X and Y are left empty, so no
// names are placed by the user, and the n column numbers the rows from 1.
table_mineraux table_mineraux_par_defaut(unsigned graine) {
    table_mineraux t;
    const int n = static_cast<int>(std::size(mineraux_livres));
    t.grille.redimensionne(colonnes_mineraux, n + 1);
    for (int c = 0; c < colonnes_mineraux; ++c)
        t.grille.ecrit(c, 0, entetes[c]);
    for (int i = 0; i < n; ++i) {
        const auto& m = mineraux_livres[i];
        t.grille.ecrit(mineral_nom, i + 1, m.nom);
        t.grille.ecrit(mineral_choisi, i + 1, m.choisi ? "x" : "");
        t.grille.ecrit(mineral_formule, i + 1, m.formule);
        for (int k = 0; k < temperatures_korjinski; ++k)
            t.grille.ecrit(mineral_lgk + k, i + 1, m.lgk[k]);
        t.grille.ecrit(mineral_n, i + 1, std::to_string(i + 1));
    }
    t.couleurs = couleurs_par_defaut(graine);
    return t;
}

// Only the first occurrence of the symbol is read. "Si" in "NaAlSi3O8" gives 3; "Al" in the same
// formula is followed by no digit and gives 1. When the next parenthesis after the symbol is ")",
// the count after it is read, so "Na" in "(HNaK)0.14…" gives 0.14. "Al" in "Al(OH)3" gives 1,
// because "(" comes first.
long double compte_element(std::string_view formule, std::string_view symbole) {
    const auto trouve = formule.find(symbole);
    if (trouve == std::string_view::npos)
        return 0;
    std::size_t p = trouve + symbole.size();
    const auto parenthese = formule.find_first_of("()", p);
    if (parenthese != std::string_view::npos && formule[parenthese] == ')')
        p = parenthese + 1;
    std::size_t fin = p;
    while (fin < formule.size() && (std::isdigit(static_cast<unsigned char>(formule[fin])) || formule[fin] == '.'))
        ++fin;
    if (fin == p)
        return 1;
    // The digits may include a decimal point: "K" in "K0.6Mg…" gives 0.6.
    return lire_nombre(formule.substr(p, fin - p));
}

std::vector<mineral> lit_mineraux(const table_mineraux& t) {
    std::vector<mineral> m;
    static const std::array<const char*, 5> symboles = {"Si", "Na", "K", "Ca", "Mg"};
    // Reading stops at mineraux_maximum rows, so `m` can be shorter than the grid. Mineral i
    // always comes from row i + 1.
    for (int ligne = 1; ligne < t.grille.nb_lignes() && ligne <= mineraux_maximum; ++ligne) {
        mineral r;
        // Only a trimmed cell of exactly "x" chooses the mineral.
        r.choisi = coupe_espaces(t.grille.cellule(mineral_choisi, ligne)) == "x";
        const std::string& formule = t.grille.cellule(mineral_formule, ligne);
        for (int k = 0; k < 5; ++k)
            r.stoechiometrie[k] = compte_element(formule, symboles[k]);
        r.aluminium = compte_element(formule, "Al");
        for (int k = 0; k < temperatures_korjinski; ++k) {
            const std::string cellule = coupe_espaces(t.grille.cellule(mineral_lgk + k, ligne));
            // An empty cell, "?" or any non-number marks the log K as unknown and stores 0.
            r.lgk_connu[k] = !cellule.empty() && cellule != "?" && est_nombre(cellule);
            r.lgk[k] = r.lgk_connu[k] ? lire_nombre(cellule) : 0;
        }
        m.push_back(r);
    }
    return m;
}

// Each chosen mineral with a known log K scores u = (Σ sₖ·vₖ − lgK) / Al, and the highest u above
// 10⁻²⁰ wins. For kaolinite at 100 °C (t = 2) with Log H4SiO4 = −4: Si 2, Al 2, u = (2 × (−4) +
// 32.43) / 2 = 12.215.
int mineral_stable(const std::vector<mineral>& m, const std::array<long double, 5>& variables, int t) {
    long double meilleur = 1e-20L;
    int resultat = -1;
    for (std::size_t i = 0; i < m.size(); ++i) {
        const mineral& r = m[i];
        if (!r.choisi || !r.lgk_connu[t])
            continue;
        long double u = -r.lgk[t];
        for (int k = 0; k < 5; ++k)
            u += r.stoechiometrie[k] * variables[k];
        // An aluminium count of 0 leaves u undivided.
        if (r.aluminium != 0)
            u /= r.aluminium;
        if (u > meilleur) {
            meilleur = u;
            resultat = static_cast<int>(i);
        }
    }
    return resultat;
}

// Names of the chosen minerals lacking a log K at this temperature, taken from grid row i + 1.
std::vector<std::string> mineraux_sans_lgk(const table_mineraux& t, const std::vector<mineral>& m, int temperature) {
    std::vector<std::string> noms;
    for (std::size_t i = 0; i < m.size(); ++i)
        if (m[i].choisi && !m[i].lgk_connu[temperature])
            noms.push_back(t.grille.cellule(mineral_nom, static_cast<int>(i) + 1));
    return noms;
}

// Row 0 stays in place; tables with fewer than two data rows, or an unknown column, are left
// unchanged. The columns up to the formula sort as text lowered byte by byte; the others sort as
// numbers, with non-numbers counting as 0.
void trie_mineraux(table_mineraux& t, int colonne, bool croissant) {
    const int n = t.grille.nb_lignes() - 1;
    if (n < 2 || colonne < 0 || colonne >= colonnes_mineraux) return;
    const bool texte = colonne <= mineral_formule;
    const auto cle_texte = [&](int ligne) {
        std::string c = t.grille.cellule(colonne, ligne);
        for (char& ch : c) ch = static_cast<char>(std::tolower(static_cast<unsigned char>(ch)));
        return c;
    };
    const auto cle_nombre = [&](int ligne) {
        const std::string c = coupe_espaces(t.grille.cellule(colonne, ligne));
        return est_nombre(c) ? lire_nombre(c) : 0.0L;
    };
    std::vector<int> ordre(static_cast<std::size_t>(n));
    std::iota(ordre.begin(), ordre.end(), 1);
    // stable_sort keeps rows with equal keys in their previous order. The descending case swaps
    // the operands instead of negating the test, so ties stay stable there too.
    std::stable_sort(ordre.begin(), ordre.end(), [&](int a, int b) {
        if (texte) return croissant ? cle_texte(a) < cle_texte(b) : cle_texte(b) < cle_texte(a);
        return croissant ? cle_nombre(a) < cle_nombre(b) : cle_nombre(b) < cle_nombre(a);
    });
    // Rows are written into a copy while the unchanged t.grille is read, so no source row is
    // overwritten before it has been moved.
    grille_texte grille = t.grille;
    std::vector<couleur> couleurs = t.couleurs;
    for (int k = 0; k < n; ++k) {
        const int depuis = ordre[static_cast<std::size_t>(k)];
        for (int c = 0; c < colonnes_mineraux; ++c) grille.ecrit(c, k + 1, t.grille.cellule(c, depuis));
        // A row's colour moves with it only when both colour indices exist.
        if (static_cast<std::size_t>(depuis - 1) < t.couleurs.size() && static_cast<std::size_t>(k) < couleurs.size())
            couleurs[static_cast<std::size_t>(k)] = t.couleurs[static_cast<std::size_t>(depuis - 1)];
    }
    t.grille = std::move(grille);
    t.couleurs = std::move(couleurs);
}

namespace {

// Each channel is padded to three places with blanks: (255, 0, 128) gives "#255#  0#128#".
std::string texte_couleur(couleur c) {
    char tampon[32];
    std::snprintf(tampon, sizeof tampon, "#%3d#%3d#%3d#", rouge(c), vert(c), bleu(c));
    return tampon;
}

// The fields between separators, empty ones kept (decoupe_champs collapses runs, which would
// shift the cells after an empty X or Y).
std::vector<std::string> coupe(std::string_view ligne, char separateur) {
    std::vector<std::string> champs;
    std::size_t debut = 0;
    while (true) {
        const auto p = ligne.find(separateur, debut);
        champs.emplace_back(ligne.substr(debut, p == std::string_view::npos ? std::string_view::npos : p - debut));
        if (p == std::string_view::npos)
            break;
        debut = p + 1;
    }
    return champs;
}

// The French fallback text for message 1092, passed to texte_message_ou.
const char* const francais_1092 =
    "Sa première ligne doit contenir les intitulés minéral, (x), formule, lgK(25) ... lgK(250), X, Y :";

} // namespace

// Each grid row is written as its cells joined by tabs, then a tab and its colour. The heading
// row, and any row without a colour, gets white.
statut ecrit_fichier_mineraux(const std::filesystem::path& chemin, const table_mineraux& t) {
    std::vector<std::string> lignes;
    for (int ligne = 0; ligne < t.grille.nb_lignes(); ++ligne) {
        std::string l;
        for (int c = 0; c < colonnes_mineraux; ++c) {
            if (c > 0)
                l += '\t';
            l += t.grille.cellule(c, ligne);
        }
        const std::size_t k = static_cast<std::size_t>(ligne - 1);
        const couleur col = ligne == 0 ? rgb(255, 255, 255) : (k < t.couleurs.size() ? t.couleurs[k] : rgb(255, 255, 255));
        l += '\t';
        l += texte_couleur(col);
        lignes.push_back(std::move(l));
    }
    return ecrit_lignes_texte(chemin, lignes);
}

// The first line must contain the eleven expected headings, so a heading row without "n" is still
// accepted. Otherwise the error quotes messages 1090, 1091 and 1092 followed by the first line
// itself.
resultat<table_mineraux> lit_fichier_mineraux(const std::filesystem::path& chemin) {
    auto fichier = lit_lignes_texte(chemin);
    if (!fichier)
        return resultat<table_mineraux>::echec(fichier.message());
    const auto& lignes = fichier->lignes;
    const std::string attendu = "minéral\t(x)\tformule\tlgK(25)\tlgK(50)\tlgK(100)\tlgK(150)\tlgK(200)\tlgK(250)\tX\tY";
    const std::string premiere = lignes.empty() ? std::string() : lignes.front();
    if (premiere.find(attendu) == std::string::npos)
        return resultat<table_mineraux>::echec(texte_message_ou(1090, "Le fichier <") + texte_chemin(chemin) +
                                               texte_message_ou(1091, "> n'est pas un fichier de minéraux.") + "\n" +
                                               texte_message_ou(1092, francais_1092) + "\n\n" + premiere);
    table_mineraux t;
    // Seed 1, so a row without a colour field gets the same colour on every read.
    const std::vector<couleur> defauts = couleurs_par_defaut(1);
    t.grille.redimensionne(colonnes_mineraux, 1);
    for (int c = 0; c < colonnes_mineraux; ++c)
        t.grille.ecrit(c, 0, entetes[c]);
    for (std::size_t i = 1; i < lignes.size(); ++i) {
        const std::string& l = lignes[i];
        // A line holding only "~" ends the table; anything after it is ignored.
        if (coupe_espaces(l) == "~")
            break;
        // The grid counts its heading row, so this check fires before a row beyond
        // mineraux_maximum would be added. The error names the file and the 1-based line.
        if (t.grille.nb_lignes() > mineraux_maximum) {
            const std::string m = texte_message_ou(1959, "Le fichier de minéraux dépasse %1 lignes.",
                                                   {std::to_string(mineraux_maximum)});
            return resultat<table_mineraux>::echec(texte_chemin(chemin) + ", " + std::to_string(i + 1) + " : " + m);
        }
        const int ligne = t.grille.nb_lignes();
        t.grille.redimensionne(colonnes_mineraux, ligne + 1);
        const auto champs = coupe(l, '\t');
        for (int c = 0; c < colonnes_mineraux && c < static_cast<int>(champs.size()); ++c) {
            std::string v = coupe_espaces(champs[c]);
            // The colour field after the cells is no cell.
            if (!v.empty() && v.front() == '#')
                break;
            // Decimal commas become points, so "-15,30" reads as a number.
            for (char& ch : v)
                if (ch == ',')
                    ch = '.';
            t.grille.ecrit(c, ligne, std::move(v));
        }
        // Splitting "…\t#255#  0#128#" on "#" gives five pieces: the text before, the three
        // channels, and an empty tail. Masking with 0xFF keeps only the low byte of each channel.
        const auto diese = coupe(l, '#');
        if (diese.size() >= 5 && est_nombre(diese[1]) && est_nombre(diese[2]) && est_nombre(diese[3]))
            t.couleurs.push_back(rgb(lire_entier(diese[1]) & 0xFF, lire_entier(diese[2]) & 0xFF,
                                     lire_entier(diese[3]) & 0xFF));
        else
            t.couleurs.push_back(defauts[static_cast<std::size_t>(ligne - 1)]);
    }
    // Pads the colours to mineraux_maximum, as the built-in table does.
    while (t.couleurs.size() < mineraux_maximum)
        t.couleurs.push_back(defauts[t.couleurs.size()]);
    return t;
}

} // namespace ondavia
