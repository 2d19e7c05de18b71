// The matrix of linear correlation coefficients (or of R²) between the columns of the
// analysis table from TDS to the last one, over the analyses marked in Stat.
#include "stats/correlation_matrix.hpp"

#include "core/cell_numbers.hpp"
#include "core/cell_text.hpp"
#include "io/message_catalogue.hpp"
#include "stats/cell_values.hpp"

#include <algorithm>
#include <cmath>
#include <optional>

namespace ondavia {

namespace {

// r (or r²) from the centred sums; 0 when a variance is 0.
long double depuis_sommes(long double sxy, long double sxx, long double syy, bool constant,
                          type_correlation type) {
    // !(sxx > 0) is also true for NaN. The constant flag forces exactly 0 even when rounding
    // leaves a tiny positive sum.
    if (constant || !(sxx > 0) || !(syy > 0)) return 0;
    long double r = sxy / std::sqrt(sxx * syy);
    // Rounding can push |r| slightly beyond 1, so it is clamped before squaring.
    if (r > 1) r = 1;
    if (r < -1) r = -1;
    return type == type_correlation::r2 ? r * r : r;
}

// A column over the selected analyses, with its centred values when it is complete: the
// pairs of two complete columns are then one product of centred values.
struct colonne_preparee {
    colonne_numerique donnees;
    bool complete = false;
    bool constante = false;
    long double moyenne = 0;
    long double somme_carres = 0;
    std::vector<double> centrees;
};

colonne_preparee prepare(const table_analyses& table, int colonne, const std::vector<int>& lignes) {
    colonne_preparee p;
    p.donnees = lit_colonne_numerique(table, colonne, lignes);
    // An empty selection is never complete. It goes to statistique_correlation, which gives 0 for
    // fewer than 2 pairs.
    p.complete = p.donnees.nb_presents == static_cast<int>(lignes.size()) && !lignes.empty();
    if (!p.complete) return p;
    const std::vector<double>& v = p.donnees.valeurs;
    long double somme = 0;
    // The column is constant when every value equals the first, compared exactly.
    p.constante = true;
    for (const double x : v) {
        somme += x;
        if (x != v.front()) p.constante = false;
    }
    p.moyenne = somme / static_cast<long double>(v.size());
    p.centrees.resize(v.size());
    // The centring is done once per column, so each pair of complete columns costs a single dot
    // product.
    for (std::size_t k = 0; k < v.size(); ++k) {
        const long double d = v[k] - p.moyenne;
        p.centrees[k] = static_cast<double>(d);
        p.somme_carres += d * d;
    }
    return p;
}

long double statistique_preparee(const colonne_preparee& x, const colonne_preparee& y,
                                 type_correlation type, int* n) {
    // When both columns are complete, every selected row is a pair, so the precomputed means and
    // sums apply. Otherwise the pairs are limited to rows where both hold numbers, and the means
    // are recomputed over those rows.
    if (x.complete && y.complete) {
        if (n) *n = static_cast<int>(x.centrees.size());
        long double sxy = 0;
        const double* a = x.centrees.data();
        const double* b = y.centrees.data();
        const std::size_t t = x.centrees.size();
        for (std::size_t k = 0; k < t; ++k)
            sxy += static_cast<long double>(a[k]) * b[k];
        return depuis_sommes(sxy, x.somme_carres, y.somme_carres, x.constante || y.constante, type);
    }
    return statistique_correlation(x.donnees.valeurs, x.donnees.presents, y.donnees.valeurs,
                                   y.donnees.presents, type, n);
}

// The mean of a column over the analyses that hold a number there; nothing when none does.
std::optional<long double> moyenne_colonne(const colonne_numerique& c) {
    if (c.nb_presents == 0) return std::nullopt;
    long double somme = 0;
    for (std::size_t k = 0; k < c.valeurs.size(); ++k)
        if (c.presents[k]) somme += c.valeurs[k];
    // Dividing by nb_presents averages only the rows holding a number; absent rows hold 0 and are
    // skipped in the sum.
    return somme / c.nb_presents;
}

} // namespace

long double statistique_correlation(const std::vector<double>& x,
                                    const std::vector<unsigned char>& x_present,
                                    const std::vector<double>& y,
                                    const std::vector<unsigned char>& y_present,
                                    type_correlation type, int* n) {
    // Vectors of different lengths are read up to the shortest one.
    const std::size_t t = std::min({x.size(), y.size(), x_present.size(), y_present.size()});
    // First pass: the means, and whether either series is constant (then r is 0 exactly,
    // not the rounding noise of its centred sums).
    long double sx = 0, sy = 0;
    int nb = 0;
    bool constant_x = true, constant_y = true;
    double x0 = 0, y0 = 0;
    for (std::size_t k = 0; k < t; ++k) {
        if (!x_present[k] || !y_present[k]) continue;
        if (nb == 0) {
            x0 = x[k];
            y0 = y[k];
        }
        if (x[k] != x0) constant_x = false;
        if (y[k] != y0) constant_y = false;
        sx += x[k];
        sy += y[k];
        ++nb;
    }
    if (n) *n = nb;
    // With fewer than 2 pairs the result is 0. n still reports the count.
    if (nb < 2) return 0;
    const long double mx = sx / nb, my = sy / nb;
    long double sxx = 0, syy = 0, sxy = 0;
    for (std::size_t k = 0; k < t; ++k) {
        if (!x_present[k] || !y_present[k]) continue;
        const long double dx = x[k] - mx, dy = y[k] - my;
        sxx += dx * dx;
        syy += dy * dy;
        sxy += dx * dy;
    }
    return depuis_sommes(sxy, sxx, syy, constant_x || constant_y, type);
}

matrice_correlation matrice_vide(const table_analyses& table) {
    matrice_correlation m;
    const int tds = table.cherche_colonne("TDS");
    // The variables are TDS and every column after it. Without TDS the grid is 1×1, holding only
    // its corner.
    const int v = tds < 0 ? 0 : table.nb_colonnes() - tds;
    m.cellules = grille_texte(v + 1, v + 1);
    for (int i = 1; i <= v; ++i) {
        // Column 0 of row i and row 0 of column i both name variable i; row 0 and column 0 are the
        // headings.
        m.cellules.ecrit(i, 0, table.nom_colonne(tds + i - 1));
        m.cellules.ecrit(0, i, table.nom_colonne(tds + i - 1));
    }
    m.n_analyses = table.nb_analyses();
    return m;
}

std::vector<int> analyses_selectionnees(const table_analyses& table,
                                        const reglages_correlation& r) {
    std::vector<int> lignes;
    const int stat = table.cherche_colonne("Stat");
    if (stat < 0) return lignes;
    const int balance = table.cherche_colonne("Balance");
    const int groupe = table.cherche_colonne("Groupe");
    const std::string groupe_voulu = coupe_espaces(r.groupe);
    for (int l = 1; l <= table.nb_analyses(); ++l) {
        if (est_vide(table.cellule(stat, l))) continue;
        if (balance >= 0) {
            // A Balance cell without a number counts as 0 and passes. Example: balance_maxi 5 and
            // a cell "-7,2" → 7.2 > 5 → the analysis is dropped.
            const auto b = valeur_statistique(table.cellule(balance, l));
            if (std::fabs(b.value_or(0.0)) > r.balance_maxi) continue;
        }
        // When a group is asked for, the Groupe cell (through vue_sans_espaces) must equal it.
        // Without a Groupe column no analysis passes.
        if (!groupe_voulu.empty() &&
            (groupe < 0 || vue_sans_espaces(table.cellule(groupe, l)) != groupe_voulu))
            continue;
        lignes.push_back(l);
    }
    return lignes;
}

matrice_correlation calcule_matrice(const table_analyses& table, const table_especes& especes,
                                    const reglages_correlation& r) {
    matrice_correlation m = matrice_vide(table);
    const int stat = table.cherche_colonne("Stat");
    // n_marquees counts every non-empty Stat cell, before the balance and group filters, so it can
    // exceed n_utilisees.
    for (int l = 1; stat >= 0 && l <= table.nb_analyses(); ++l)
        if (!est_vide(table.cellule(stat, l))) ++m.n_marquees;
    const int v = m.cellules.nb_colonnes() - 1;
    if (v <= 0) return m;
    const int tds = table.cherche_colonne("TDS");
    const std::vector<int> lignes = analyses_selectionnees(table, r);
    std::vector<colonne_preparee> colonnes;
    colonnes.reserve(static_cast<std::size_t>(v));
    for (int i = 1; i <= v; ++i)
        colonnes.push_back(prepare(table, tds + i - 1, lignes));
    const auto& col = [&](int i) -> const colonne_preparee& {
        return colonnes[static_cast<std::size_t>(i - 1)];
    };

    // The ion block, found by name among the variables.
    const auto indice = [&](const char* nom) { return indice_colonne(m.cellules, nom); };
    // The checks below treat only an index above 0 as found.
    const int cations = indice("Cations[meq]");
    const int anions = indice("Anions[meq]");
    const int ca = indice("Ca");
    const int hco3 = indice("HCO3");
    const int br = indice("Br");
    const std::optional<long double> moyenne_cations =
        cations > 0 ? moyenne_colonne(col(cations).donnees) : std::nullopt;
    const std::optional<long double> moyenne_anions =
        anions > 0 ? moyenne_colonne(col(anions).donnees) : std::nullopt;

    m.n_utilisees = static_cast<int>(lignes.size());
    for (int c = 1; c <= v; ++c) {
        for (int l = c + 1; l <= v; ++l) {
            const long double s = statistique_preparee(col(c), col(l), r.type, nullptr);
            std::string texte;
            // Coefficients below coef_minimum show as "_". With coef_minimum 0, an exact 0 is not
            // below it and shows as "  0".
            if (std::fabs(s) < r.coef_minimum)
                texte = "_";
            else if (s != 0)
                texte = formate_nombre(s, 4, 2);
            else
                texte = "  0";
            // The value is written at column c, row l (below the diagonal). The mirror cell is
            // written only without triangulaire.
            if (!r.triangulaire) m.cellules.ecrit(l, c, texte);
            m.cellules.ecrit(c, l, std::move(texte));
        }
        // The diagonal.
        std::string diagonale = "   1";
        // The diagonal of Cations[meq] and Anions[meq] shows the column's mean instead of 1. It is
        // empty when no selected analysis holds a number there.
        if (c == cations || c == anions) {
            const auto& moyenne = c == cations ? moyenne_cations : moyenne_anions;
            diagonale = moyenne ? formate_nombre(*moyenne, 6, 2) : std::string();
        } else {
            // By grid position, cation columns run from Ca up to but not including HCO3, and anion
            // columns from HCO3 to Br inclusive.
            const bool cation = ca > 0 && hco3 > ca && c >= ca && c < hco3;
            const bool anion = hco3 > 0 && br >= hco3 && c >= hco3 && c <= br;
            if (cation || anion) {
                const std::optional<long double>& total = cation ? moyenne_cations : moyenne_anions;
                const std::string nom = m.cellules.cellule(c, 0);
                const long double masse = especes.valeur_espece('M', nom);
                const long double charge = std::fabs(especes.valeur_espece('Q', nom));
                const auto moyenne = moyenne_colonne(col(c).donnees);
                diagonale = "%";
                if (total && *total != 0 && masse > 0 && charge > 0 && moyenne)
                    diagonale =
                        formate_nombre(*moyenne / (masse / charge) / *total * 100, 3, 1) + "%";
            }
        }
        m.cellules.ecrit(c, c, std::move(diagonale));
    }
    return m;
}

void masque_coefficients(matrice_correlation& m, long double minimum, bool triangulaire) {
    const int v = m.cellules.nb_colonnes() - 1;
    for (int c = 1; c <= v; ++c) {
        for (int l = c; l <= v; ++l) {
            const std::string& texte = m.cellules.cellule(c, l);
            // Only cells that read as numbers are tested. Since l starts at c, the diagonal is
            // tested too.
            if (!est_nombre(texte)) continue;
            const auto s = valeur_statistique(texte);
            if (!s || std::fabs(*s) >= minimum) continue;
            m.cellules.ecrit(c, l, "_");
            if (!triangulaire) m.cellules.ecrit(l, c, "_");
        }
    }
}

void diagonale_a_un(matrice_correlation& m) {
    // Every diagonal cell is overwritten with "1", including the ion means and percentages.
    for (int c = 1; c < m.cellules.nb_colonnes(); ++c)
        m.cellules.ecrit(c, c, "1");
}

std::string texte_compteurs(const matrice_correlation& m) {
    // Example: 12 used out of 15 marked among 40 analyses gives "12 sur 15 (40 analyses)", using
    // the catalogue's words.
    return std::to_string(m.n_utilisees) + " " + texte_message_ou(1715, "sur") + " " +
           std::to_string(m.n_marquees) + " (" + std::to_string(m.n_analyses) + " " +
           texte_message_ou(1716, "analyses") + ")";
}

std::vector<std::string> lignes_export_correlation(const matrice_correlation& m,
                                                   const std::vector<bool>& coches) {
    const int v = m.cellules.nb_colonnes() - 1;
    const auto cellule = [&](int c, int l) -> std::string {
        // In row 1 only column 1 keeps a value, forced to "1"; the other cells of that row export
        // empty.
        if (l == 1) return c == 1 ? "1" : std::string();
        return m.cellules.cellule(c, l);
    };
    std::vector<int> choisies;
    // coches is indexed by variable from 1. Index 0 and entries beyond v are ignored.
    for (int i = 1; i <= v && i < static_cast<int>(coches.size()); ++i)
        if (coches[static_cast<std::size_t>(i)]) choisies.push_back(i);
    std::vector<std::string> lignes;
    // With nothing ticked, the whole grid is exported, headings as they stand, each line ending
    // with a tab.
    if (choisies.empty()) {
        for (int l = 0; l <= v; ++l) {
            std::string ligne;
            for (int c = 0; c <= v; ++c)
                ligne += (l == 0 || c == 0 ? m.cellules.cellule(c, l) : cellule(c, l)) + "\t";
            lignes.push_back(std::move(ligne));
        }
        return lignes;
    }
    std::string entete = "\t";
    for (const int c : choisies)
        entete += m.cellules.cellule(c, 0) + "\t";
    lignes.push_back(std::move(entete));
    // With ticks, only the ticked variables appear, as both rows and columns, in variable order.
    for (const int l : choisies) {
        std::string ligne = m.cellules.cellule(0, l) + "\t";
        for (const int c : choisies)
            ligne += cellule(c, l) + "\t";
        lignes.push_back(std::move(ligne));
    }
    return lignes;
}

} // namespace ondavia
