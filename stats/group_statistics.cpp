// Summary tables of chosen columns over all analyses or per legended group, and the
// group-by-group extraction of one column: the texts of extrait.txt and extrait2.txt.
#include "stats/group_statistics.hpp"

#include "core/cell_numbers.hpp"
#include "core/cell_text.hpp"
#include "core/computation/typed_cells.hpp"
#include "groups/group_tables.hpp"
#include "io/message_catalogue.hpp"
#include "stats/cell_values.hpp"

#include <algorithm>
#include <cmath>

namespace ondavia {

namespace {

// Group numbers run 1..30; per-group arrays have 31 slots, with slot 0 meaning no group or all
// analyses together.
constexpr int groupes = 30;

// Pads on the right only; a text already as long as the width comes back whole.
std::string complete_a(std::string texte, std::size_t largeur) {
    if (texte.size() < largeur) texte.append(largeur - texte.size(), ' ');
    return texte;
}

// The group of each analysis row (index 0 unused): the digits of its Groupe cell, 0 outside
// 1..30.
std::vector<int> groupes_des_analyses(const table_analyses& table) {
    // Without a Groupe column every analysis stays in group 0, so the per-group outputs find no
    // analyses.
    std::vector<int> g(static_cast<std::size_t>(table.nb_analyses()) + 1, 0);
    const int colonne = table.cherche_colonne("Groupe");
    if (colonne < 0) return g;
    for (int l = 1; l <= table.nb_analyses(); ++l) {
        const int n = lire_entier(table.cellule(colonne, l));
        // Numbers outside the range, such as 0 or 31, fall back to group 0.
        g[static_cast<std::size_t>(l)] = n >= 1 && n <= groupes ? n : 0;
    }
    return g;
}

std::string libelle_groupe(const grille_texte& legendes, int g) {
    // A blank legend falls back to the numbered label from message 1755, e.g. "Groupe-" followed
    // by 4.
    const std::string legende = coupe_espaces(legendes.cellule(leg_legende, g));
    return legende.empty() ? texte_message_ou(1755, "Groupe-") + std::to_string(g) : legende;
}

// The two values of a column's three cells, or the placeholders.
void ajoute_resume(std::string& ligne, const resume_colonne& s, const reglages_extraction& r,
                   bool avec_precision) {
    if (s.n == 0) {
        // The placeholders still fill three cells, so later columns stay aligned.
        ligne += "_\t-\t_";
        return;
    }
    const bool extremes = r.sorte == sorte_statistique::mini_maxi;
    ligne += texte_valeur_extraite(extremes ? s.minimum : s.moyenne, r, avec_precision);
    ligne += "\t-\t";
    ligne += texte_valeur_extraite(extremes ? s.maximum : s.ecart_type, r, avec_precision);
}

void ajoute_noms(std::string& ligne, const table_analyses& table,
                 const std::vector<int>& colonnes) {
    for (std::size_t k = 0; k < colonnes.size(); ++k) {
        // The first name follows one tab; each later one follows three, because every summary
        // fills three cells (value, "-", value).
        ligne += k == 0 ? "\t" : "\t\t\t";
        ligne += table.nom_colonne(colonnes[k]);
    }
}

// The summaries of one column: for all analyses together (index 0), or for each group 1..30.
// Each cell is read once.
std::vector<resume_colonne> resumes_par_groupe(const table_analyses& table, int colonne,
                                               const std::vector<int>& groupe_de, bool par_groupe) {
    std::vector<double> valeurs;
    std::vector<int> rangs;
    for (int l = 1; l <= table.nb_analyses(); ++l) {
        const int g = par_groupe ? groupe_de[static_cast<std::size_t>(l)] : 0;
        // In the per-group table, analyses outside groups 1..30 are left out; otherwise everything
        // goes to slot 0.
        if (par_groupe && g == 0) continue;
        if (const auto v = valeur_statistique(table.cellule(colonne, l))) {
            valeurs.push_back(*v);
            rangs.push_back(g);
        }
    }
    return resumes_par_rang(valeurs, rangs, groupes + 1);
}

} // namespace

std::vector<resume_colonne> resumes_par_rang(const std::vector<double>& valeurs,
                                             const std::vector<int>& rangs, int nb_rangs) {
    std::vector<resume_colonne> s(static_cast<std::size_t>(nb_rangs));
    std::vector<long double> sommes(s.size(), 0), carres(s.size(), 0);
    for (std::size_t k = 0; k < valeurs.size(); ++k) {
        // Each rank must lie in 0..nb_rangs - 1, because it indexes the result directly.
        resume_colonne& t = s[static_cast<std::size_t>(rangs[k])];
        const double v = valeurs[k];
        // The extremes start from the first value.
        if (t.n == 0) t.minimum = t.maximum = v;
        t.minimum = std::min<long double>(t.minimum, v);
        t.maximum = std::max<long double>(t.maximum, v);
        sommes[static_cast<std::size_t>(rangs[k])] += v;
        ++t.n;
    }
    // The means are complete before the second pass, which sums squared differences from the exact
    // mean.
    for (std::size_t g = 0; g < s.size(); ++g)
        if (s[g].n > 0) s[g].moyenne = sommes[g] / s[g].n;
    for (std::size_t k = 0; k < valeurs.size(); ++k) {
        const std::size_t g = static_cast<std::size_t>(rangs[k]);
        const long double d = valeurs[k] - s[g].moyenne;
        carres[g] += d * d;
    }
    for (std::size_t g = 0; g < s.size(); ++g)
        if (s[g].n > 0) s[g].ecart_type = std::sqrt(carres[g] / s[g].n);
    return s;
}

resume_colonne resume_valeurs(const std::vector<double>& valeurs) {
    // All values go to the single rank 0.
    return resumes_par_rang(valeurs, std::vector<int>(valeurs.size(), 0), 1).front();
}

std::string texte_valeur_extraite(long double v, const reglages_extraction& r,
                                  bool avec_precision) {
    if (!avec_precision) return formate_general(v);
    // At least 1 significant digit and no negative decimals, whatever the settings hold.
    return formate_nombre(v, std::max(1, r.chiffres), std::max(0, r.decimales));
}

std::vector<std::string> lignes_statistiques(const table_analyses& table,
                                             const grille_texte& legendes,
                                             const std::vector<int>& colonnes,
                                             const reglages_extraction& r,
                                             const std::string& libelle) {
    const bool extremes = r.sorte == sorte_statistique::mini_maxi;
    const std::vector<int> groupe_de = groupes_des_analyses(table);
    std::vector<int> effectifs(groupes + 1, 0);
    // These counts include analyses whose cells hold no number, so the "nb" column can exceed a
    // summary's n.
    for (int l = 1; l <= table.nb_analyses(); ++l)
        ++effectifs[static_cast<std::size_t>(groupe_de[static_cast<std::size_t>(l)])];
    // Each ticked column read once, then summed for all analyses (0) or per group.
    std::vector<std::vector<resume_colonne>> resumes(colonnes.size());
    for (std::size_t k = 0; k < colonnes.size(); ++k)
        resumes[k] = resumes_par_groupe(table, colonnes[k], groupe_de, r.par_groupe);
    std::vector<std::string> lignes;
    if (!r.par_groupe) {
        lignes.push_back(
            extremes ? texte_message_ou(1750, "   MIN-MAX pour l'ensemble des échantillons de") +
                           " " + libelle
                     : texte_message_ou(
                           1751, "   Moyenne-écart type pour l'ensemble des échantillons de") +
                           "  " + libelle);
        lignes.emplace_back();
        // The count given is every analysis of the table, including those without numbers.
        lignes.push_back(std::to_string(table.nb_analyses()) + "\t" +
                         texte_message_ou(1752, "échantillons"));
        std::string entete;
        ajoute_noms(entete, table, colonnes);
        lignes.push_back(std::move(entete));
        std::string ligne;
        for (std::size_t k = 0; k < colonnes.size(); ++k) {
            ligne += "\t";
            // Only the all-analyses line follows the precision setting; the per-group lines always
            // use it.
            ajoute_resume(ligne, resumes[k][0], r, r.precision);
        }
        lignes.push_back(std::move(ligne));
        return lignes;
    }
    lignes.push_back((extremes ? texte_message_ou(1753, "   MIN-MAX type par Groupe")
                               : texte_message_ou(1754, "   Moyenne-écart type par Groupe")) +
                     "     " + libelle);
    // The group column's heading is cell (0, 0) of the legend table, padded to 13 characters.
    std::string entete = "   n°\t" + complete_a(legendes.cellule(0, 0), 13) + "\tnb";
    ajoute_noms(entete, table, colonnes);
    lignes.push_back(std::move(entete));
    for (int g = 1; g <= groupes; ++g) {
        const int n = effectifs[static_cast<std::size_t>(g)];
        // Groups with no analyses get no line.
        if (n == 0) continue;
        std::string ligne = complete_a(std::to_string(g), 6) + "\t" + libelle_groupe(legendes, g) +
                            "\t" + std::to_string(n) + "\t";
        for (std::size_t k = 0; k < colonnes.size(); ++k) {
            ajoute_resume(ligne, resumes[k][static_cast<std::size_t>(g)], r, true);
            ligne += " \t";
        }
        // Each summary is followed by " \t"; dropping the last character removes only the final
        // tab, so the line ends with a space.
        ligne.pop_back();
        lignes.push_back(std::move(ligne));
    }
    return lignes;
}

resultat<std::vector<std::string>> lignes_extraction(const table_analyses& table,
                                                     const grille_texte& legendes, int colonne,
                                                     const reglages_extraction& r) {
    const std::vector<int> groupe_de = groupes_des_analyses(table);
    // Every group column is padded to N + 1 entries, one per analysis plus the legend line, so all
    // columns span the same lines.
    const std::size_t hauteur = static_cast<std::size_t>(table.nb_analyses()) + 1;
    std::vector<std::string> lignes;
    std::size_t plus_long = 0;
    bool premiere = true;
    for (int g = 1; g <= groupes; ++g) {
        const std::string legende = coupe_espaces(legendes.cellule(leg_legende, g));
        // A group without a legend is skipped even when it has analyses.
        if (legende.empty()) continue;
        std::vector<std::string> entrees = {complete_a(std::to_string(g), 6), legende};
        for (int l = 1; l <= table.nb_analyses(); ++l) {
            if (groupe_de[static_cast<std::size_t>(l)] != g) continue;
            std::string valeur = champ(table.cellule(colonne, l), r.caractere);
            if (r.precision) {
                const auto v = valeur_statistique(valeur);
                // A cell with no number becomes a single space, so it keeps its place in the
                // column.
                valeur = v ? texte_valeur_extraite(*v, r, true) : std::string(" ");
            }
            entrees.push_back(std::move(valeur));
        }
        // The longest group's value count; its number and legend lines are not counted.
        plus_long = std::max(plus_long, entrees.size() - 2);
        if (entrees.size() < hauteur) entrees.resize(hauteur);
        if (lignes.size() < entrees.size()) lignes.resize(entrees.size());
        for (std::size_t i = 0; i < entrees.size(); ++i) {
            // Columns are joined with " \t"; the first group's column opens each line.
            if (!premiere) lignes[i] += " \t";
            lignes[i] += entrees[i];
        }
        premiere = false;
    }
    // Still true here only when no group had a legend.
    if (premiere)
        return resultat<std::vector<std::string>>::echec(texte_message_ou(
            1757,
            " Aucun résultat trouvé, car le Libellé des Groupes utilisés ne doit pas être vide."));
    // Past the longest group's lines (and a margin), lines of blanks are dropped.
    std::vector<std::string> gardees;
    for (std::size_t i = 0; i < lignes.size(); ++i) {
        const bool blanche = lignes[i].find_first_not_of(" \t") == std::string::npos;
        if (i >= plus_long + 5 && blanche) continue;
        gardees.push_back(std::move(lignes[i]));
    }
    return gardees;
}

std::string message_resultat_extrait(const std::string& chemin) {
    // The message and the path are joined by a carriage return.
    return texte_message_ou(1756, " Résultat dans le Presse papier et dans le fichier") + "\r" +
           chemin;
}

} // namespace ondavia
