// Hierarchical clustering of the analyses: data, agglomeration, cut, classes and log.
#include "stats/clustering.hpp"

#include "core/column_catalogue.hpp"
#include "io/message_catalogue.hpp"
#include "stats/cell_values.hpp"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <limits>
#include <map>

namespace ondavia {

namespace {

// snprintf cuts output beyond 255 characters and always terminates the buffer. Each call here
// formats either one log line or one value.
std::string formate(const char* format, auto... valeurs) {
    char tampon[256];
    std::snprintf(tampon, sizeof tampon, format, valeurs...);
    return tampon;
}

// Position of a pair of slots (i != j) in the half matrix.
inline std::size_t rang_paire(std::size_t i, std::size_t j) {
    // The larger index becomes the row. Row i starts at i(i-1)/2 and holds the pairs with slots
    // 0..i-1. Example: pair (1, 3) → 3·2/2 + 1 = 4.
    if (i < j) std::swap(i, j);
    return i * (i - 1) / 2 + j;
}

} // namespace

std::string message_memoire_chd(int n) {
    // The half matrix holds n(n-1)/2 doubles. For n = 1000 that is 499500 × 8 bytes ≈ 3.81 MiB,
    // reported as 4 after adding 1 and truncating.
    const double mo = static_cast<double>(n) * (n - 1) / 2 * sizeof(double) / (1024.0 * 1024.0);
    return texte_message_ou(
        1799, "Pas assez de mémoire pour classer %1 analyses (il faut environ %2 Mo).",
        {std::to_string(n), std::to_string(static_cast<long long>(mo + 1))});
}

std::string nom_echantillon(int i) {
    return "e" + std::to_string(i + 1);
}

donnees_chd donnees_du_tableau(const table_analyses& table,
                               const std::vector<std::string>& cochees) {
    donnees_chd d;
    // The columns of meq/L values: from Ca to SiO2 in the catalogue.
    const auto& catalogue = catalogue_colonnes();
    // If either name is absent from the catalogue, no column counts as meq and every column takes
    // its value 1.
    const auto debut = std::find(catalogue.begin(), catalogue.end(), "Ca");
    const auto fin = std::find(catalogue.begin(), catalogue.end(), "SiO2");
    std::vector<std::pair<int, int>> colonnes; // table position, value index
    for (int c = 0; c < table.nb_colonnes(); ++c) {
        const std::string& nom = table.nom_colonne(c);
        if (nom.empty() || std::find(cochees.begin(), cochees.end(), nom) == cochees.end())
            continue;
        // A name ticked twice or present twice in the table counts once.
        if (table.cherche_colonne(nom) != c) continue;
        const auto ici = std::find(catalogue.begin(), catalogue.end(), nom);
        const bool meq =
            debut != catalogue.end() && fin != catalogue.end() && ici >= debut && ici <= fin;
        colonnes.emplace_back(c, meq ? 2 : 1);
        d.parametres.push_back(nom);
    }
    d.n = table.nb_analyses();
    d.p = static_cast<int>(colonnes.size());
    // Cells start at 0, so a cell without a number stays 0 in the data while it is counted in
    // cellules_manquantes.
    d.x.assign(static_cast<std::size_t>(d.n) * d.p, 0.0);
    for (int i = 0; i < d.n; ++i) {
        for (int j = 0; j < d.p; ++j) {
            const auto [colonne, k] = colonnes[static_cast<std::size_t>(j)];
            std::string_view cellule = table.cellule(colonne, i + 1);
            // Value k of the "|" fields.
            for (int saut = 1; saut < k; ++saut) {
                const auto barre = cellule.find('|');
                cellule = barre == std::string_view::npos ? std::string_view()
                                                          : cellule.substr(barre + 1);
            }
            if (const auto v = valeur_statistique(cellule))
                d(i, j) = *v;
            else
                ++d.cellules_manquantes;
        }
    }
    return d;
}

donnees_chd donnees_aleatoires(int n, int p, std::mt19937& generateur) {
    donnees_chd d;
    d.n = std::max(n, 0);
    d.p = std::max(p, 0);
    d.x.resize(static_cast<std::size_t>(d.n) * d.p);
    for (int j = 0; j < d.p; ++j)
        d.parametres.push_back("p" + std::to_string(j + 1));
    for (int i = 0; i < d.n; ++i) {
        for (int j = 0; j < d.p; ++j) {
            // Example: column j = 0 draws 0..99 and gives 0.0..9.9; column j = 1 draws 0..999 and
            // gives 0.0..99.9.
            std::uniform_int_distribution<int> tirage(0, j % 3 == 0 ? 99 : 999);
            d(i, j) = tirage(generateur) / 10.0;
        }
    }
    return d;
}

void centre_reduit(donnees_chd& d) {
    if (d.n == 0) return;
    for (int j = 0; j < d.p; ++j) {
        long double somme = 0;
        for (int i = 0; i < d.n; ++i)
            somme += d(i, j);
        const long double m = somme / d.n;
        long double carres = 0;
        for (int i = 0; i < d.n; ++i)
            carres += (d(i, j) - m) * (d(i, j) - m);
        // This is the population deviation (division by n). A constant column has s = 0, taken as
        // 1, so it becomes all zeros instead of being divided by 0.
        long double s = std::sqrt(carres / d.n);
        if (s == 0) s = 1;
        for (int i = 0; i < d.n; ++i)
            d(i, j) = static_cast<double>((d(i, j) - m) / s);
    }
}

std::vector<fusion_chd> agglomere(const donnees_chd& d) {
    std::vector<fusion_chd> fusions;
    const std::size_t n = static_cast<std::size_t>(d.n);
    // With 0 or 1 sample there is nothing to merge, and the result is empty.
    if (n < 2) return fusions;
    // The half matrix of squared distances between the clusters held in each slot; a merged
    // cluster takes the slot of its left child.
    std::vector<double> s(n * (n - 1) / 2);
    for (std::size_t i = 1; i < n; ++i) {
        const double* a = &d.x[i * static_cast<std::size_t>(d.p)];
        // Row i's squared distances to slots 0..i-1 are stored contiguously from i(i-1)/2, the
        // same layout rang_paire reads.
        double* ligne = &s[i * (i - 1) / 2];
        for (std::size_t j = 0; j < i; ++j) {
            const double* b = &d.x[j * static_cast<std::size_t>(d.p)];
            double somme = 0;
            for (int k = 0; k < d.p; ++k)
                somme += (a[k] - b[k]) * (a[k] - b[k]);
            ligne[j] = somme;
        }
    }
    constexpr double infini = std::numeric_limits<double>::infinity();
    std::vector<int> id(n);             // id of the cluster in each slot
    std::vector<std::size_t> actifs(n); // active slots
    for (std::size_t i = 0; i < n; ++i) {
        id[i] = static_cast<int>(i);
        actifs[i] = i;
    }
    // For each slot: the nearest cluster of larger id (the smallest id among equals).
    std::vector<double> plus_proche(n, infini);
    std::vector<std::size_t> voisin(n, n);
    const auto cherche_voisin = [&](std::size_t x) {
        double meilleur = infini;
        std::size_t choisi = n;
        for (const std::size_t y : actifs) {
            // Only clusters of larger id are candidates, so each pair is tracked once, by its
            // member of smaller id.
            if (id[y] <= id[x]) continue;
            const double v = s[rang_paire(x, y)];
            // On equal distances the smaller id wins. The choisi != n test keeps id[choisi] in
            // range while no candidate has been taken.
            if (v < meilleur || (v == meilleur && choisi != n && id[y] < id[choisi])) {
                meilleur = v;
                choisi = y;
            }
        }
        plus_proche[x] = meilleur;
        voisin[x] = choisi;
    };
    for (std::size_t x = 0; x < n; ++x)
        cherche_voisin(x);

    fusions.reserve(n - 1);
    std::vector<std::size_t> a_revoir;
    for (std::size_t k = 1; k < n; ++k) {
        // The pair: the smallest distance, then the smallest id of A.
        std::size_t a = n;
        // Every pair is recorded at its smaller-id member, so the minimum over the slots' nearest
        // distances is the global minimum. Slots with no larger-id cluster have voisin n and are
        // skipped.
        for (const std::size_t x : actifs) {
            if (voisin[x] == n) continue;
            if (a == n || plus_proche[x] < plus_proche[a] ||
                (plus_proche[x] == plus_proche[a] && id[x] < id[a]))
                a = x;
        }
        const std::size_t b = voisin[a];
        const int nouvel = static_cast<int>(n + k - 1);
        // voisin always has the larger id, so gauche < droite. The stored distance is the square
        // root of the summed squared distances.
        fusions.push_back({id[a], id[b], std::sqrt(plus_proche[a]), nouvel});
        // The new cluster takes the higher of the two slots: the half matrix holds row
        // `garde` contiguously for the slots below it, which are the most.
        const std::size_t garde = std::max(a, b), quitte = std::min(a, b);
        // The lower slot leaves the active list. Every later scan goes through actifs, so its
        // half-matrix cells are not read after this step.
        actifs.erase(std::find(actifs.begin(), actifs.end(), quitte));
        id[garde] = nouvel;
        plus_proche[garde] = infini; // no cluster has a larger id
        voisin[garde] = n;
        a_revoir.clear();
        for (const std::size_t x : actifs) {
            if (x == garde) continue;
            const double v = s[rang_paire(x, garde)] + s[rang_paire(x, quitte)];
            s[rang_paire(x, garde)] = v;
            // A cluster whose neighbour was a or b has lost that neighbour. The union's sum is at
            // least as large as either part, so its new nearest cluster can be anywhere and has to
            // be searched again.
            if (voisin[x] == a || voisin[x] == b) {
                a_revoir.push_back(x);
            } else if (v < plus_proche[x]) {
                // The new id is the largest: an equal distance keeps the former neighbour.
                plus_proche[x] = v;
                // This slot now holds the newest, largest id, so it is a valid larger-id neighbour
                // for every other active slot.
                voisin[x] = garde;
            }
        }
        // Clusters whose nearest one has just merged look again, once every sum is made.
        for (const std::size_t x : a_revoir)
            cherche_voisin(x);
    }
    return fusions;
}

classes_chd coupe_arbre(const std::vector<fusion_chd>& fusions, int n, double pourcentage) {
    classes_chd c;
    if (n <= 0) return c;
    if (!fusions.empty()) {
        c.max_dist = 0;
        // min_dist and max_dist are scanned over every merge. A max of 0, reached when all samples
        // are equal, is replaced by 1 on the next line.
        c.min_dist = fusions.front().distance;
        for (const auto& f : fusions) {
            c.max_dist = std::max(c.max_dist, f.distance);
            c.min_dist = std::min(c.min_dist, f.distance);
        }
        if (c.max_dist == 0) c.max_dist = 1;
        // This is the last merge's distance. With no merges it stays 0, the threshold is 0, and
        // each sample forms its own class.
        c.best_dist = fusions.back().distance;
    }
    // Example: best_dist 10 and pourcentage 25 give seuil 2.5.
    c.seuil = pourcentage * c.best_dist / 100;
    const std::size_t total = static_cast<std::size_t>(n) + fusions.size();
    std::vector<int> parent(total);
    c.premier.resize(total);
    for (std::size_t i = 0; i < total; ++i) {
        parent[i] = static_cast<int>(i);
        c.premier[i] = static_cast<int>(i);
    }
    for (const auto& f : fusions) {
        // Merges come in creation order and gauche is older than nouvel, so the left child's first
        // member is already set and is passed up.
        c.premier[static_cast<std::size_t>(f.nouvel)] =
            c.premier[static_cast<std::size_t>(f.gauche)];
        // The test is strict: a merge at exactly the threshold is not applied. With pourcentage
        // 100 the final merge is therefore never applied.
        if (f.distance < c.seuil) {
            parent[static_cast<std::size_t>(f.gauche)] = f.nouvel;
            parent[static_cast<std::size_t>(f.droite)] = f.nouvel;
        }
    }
    c.racine.resize(static_cast<std::size_t>(n));
    for (int i = 0; i < n; ++i) {
        // Parent links are followed up to the highest applied merge. A sample in no applied merge
        // is its own root.
        int r = i;
        while (parent[static_cast<std::size_t>(r)] != r)
            r = parent[static_cast<std::size_t>(r)];
        c.racine[static_cast<std::size_t>(i)] = r;
    }
    // Class numbers: the root ids sorted as decimal texts.
    std::map<std::string, int> racines;
    for (const int r : c.racine)
        racines.emplace(std::to_string(r), 0);
    int rang = 0;
    for (auto& [texte, numero] : racines)
        numero = rang++;
    c.effectifs.assign(racines.size(), 0);
    c.classe.resize(static_cast<std::size_t>(n));
    for (int i = 0; i < n; ++i) {
        const int k = racines[std::to_string(c.racine[static_cast<std::size_t>(i)])];
        c.classe[static_cast<std::size_t>(i)] = k;
        ++c.effectifs[static_cast<std::size_t>(k)];
    }
    return c;
}

resultat_chd traite_chd(donnees_chd donnees, bool normalisation, double pourcentage) {
    resultat_chd r;
    r.normalise = normalisation;
    r.pourcentage = pourcentage;
    auto& j = r.journal;
    // The lambda captures donnees by reference, so the lines written after centre_reduit show the
    // normalised values.
    const auto ligne_donnees = [&](int i) {
        std::string t = nom_echantillon(i);
        for (int k = 0; k < donnees.p; ++k)
            t += formate(" %.3f", donnees(i, k));
        return t;
    };
    j.push_back("--initialisation Data N =" + std::to_string(donnees.n));
    for (int i = 0; i < donnees.n; ++i)
        j.push_back(ligne_donnees(i));
    if (normalisation) {
        j.push_back("--CenterReduceColumns");
        centre_reduit(donnees);
        for (int i = 0; i < donnees.n; ++i)
            j.push_back(ligne_donnees(i));
    }
    // maxi is the largest cell value after any normalisation. It stays 0 when there are no cells.
    double maxi = 0;
    for (std::size_t k = 0; k < donnees.x.size(); ++k)
        maxi = k == 0 ? donnees.x[k] : std::max(maxi, donnees.x[k]);
    j.push_back(formate("maxi_data = %.3f", maxi));
    j.push_back("--Initialisation des clusters");
    r.fusions = agglomere(donnees);
    // Merge steps are logged from 1, while the threshold lines below count merges from 0.
    for (std::size_t k = 0; k < r.fusions.size(); ++k) {
        const auto& f = r.fusions[k];
        j.push_back(formate("    Étape %d : fusion [%d] et [%d] à distance %.3f",
                            static_cast<int>(k + 1), f.gauche, f.droite, f.distance));
    }
    r.classes = coupe_arbre(r.fusions, donnees.n, pourcentage);
    const auto& c = r.classes;
    j.push_back(formate("  maxDist = %.3f  BestDist = %.3f", c.max_dist, c.best_dist));
    j.push_back(formate("--Couper l'arbre à un seuil en pourcent %.2f de %.3f = [%.3f]",
                        pourcentage, c.best_dist, c.seuil));
    for (std::size_t k = 0; k < r.fusions.size(); ++k) {
        const double dist = r.fusions[k].distance;
        std::string t = formate("      i = %d :  Fusions[i].Dist [%.3f] < seuil [%.3f] ",
                                static_cast<int>(k), dist, c.seuil);
        // "<!" marks the merges that the cut applied.
        if (dist < c.seuil) t += "        <!";
        j.push_back(std::move(t));
    }
    j.push_back("--Normalisation des ID de groupe pour indexer les couleurs");
    j.push_back("--appartenance des échantillons aux groupes");
    for (int i = 0; i < donnees.n; ++i)
        j.push_back(formate("%s appartient au groupe %d", nom_echantillon(i).c_str(),
                            c.classe[static_cast<std::size_t>(i)]));
    j.push_back("--nombres d'échantillons par groupe");
    for (int k = 0; k < c.nb_classes(); ++k)
        j.push_back("  groupe " + std::to_string(k) + " " +
                    std::to_string(c.effectifs[static_cast<std::size_t>(k)]) + " éch.");
    // donnees is moved in only after the lambda and loops above have read it. empreinte stays 0
    // here.
    r.donnees = std::move(donnees);
    return r;
}

} // namespace ondavia
