// Hierarchical clustering of the analyses: the data matrix, the agglomeration by the square
// root of the summed squared distances between all member pairs, the cut at a percentage of
// the tree's height, the class numbering and the run's log.
#pragma once

#include "core/analysis_table.hpp"
#include "stats/table_fingerprint.hpp"

#include <cstdint>
#include <random>
#include <string>
#include <vector>

namespace ondavia {

// N samples × P parameters, row-major.
struct donnees_chd {
    int n = 0;
    int p = 0;
    std::vector<double> x;               // x[i * p + j]
    std::vector<std::string> parametres; // the P column names
    int cellules_manquantes = 0;         // cells without a number, counted 0
    double& operator()(int i, int j) { return x[static_cast<std::size_t>(i) * p + j]; }
    double operator()(int i, int j) const { return x[static_cast<std::size_t>(i) * p + j]; }
};

// The data of the table: for every analysis and every ticked column that the table holds (in
// table order), value 2 (meq/L) of the cell for the columns from Ca to SiO2 of the column
// catalogue, value 1 otherwise; a cell without a number counts 0 (and is counted).
donnees_chd donnees_du_tableau(const table_analyses& table,
                               const std::vector<std::string>& cochees);

// Random data for the teaching mode: x(i, j) a random integer 0..99 divided by 10 when j
// (from 0) is a multiple of 3, 0..999 divided by 10 otherwise.
donnees_chd donnees_aleatoires(int n, int p, std::mt19937& generateur);

// Centres and reduces each column over the N rows (population deviation; 0 taken as 1).
void centre_reduit(donnees_chd& d);

// One merge: clusters `gauche` < `droite` (ids: 0..N-1 the samples, N + k - 1 the k-th
// merge) join at `distance` into cluster `nouvel`.
struct fusion_chd {
    int gauche = 0;
    int droite = 0;
    double distance = 0;
    int nouvel = 0;
    bool operator==(const fusion_chd&) const = default;
};

// The N - 1 merges. At each step the pair of active clusters with the smallest
// D(A, B) = √(Σ over a in A, b in B of |x_a − x_b|²) joins, the first pair in the order of
// (id A, id B) winning ties. Squared distances are kept in a half matrix (N²/2 doubles)
// and updated by addition, S(A∪B, C) = S(A, C) + S(B, C); each cluster keeps its nearest
// cluster of larger id, so a run costs about N² operations and N²·4 bytes.
std::vector<fusion_chd> agglomere(const donnees_chd& d);

// The cut of the tree and the classes.
struct classes_chd {
    double max_dist = 1; // the largest merge distance (1 when it is 0)
    double min_dist = 0;
    double best_dist = 0;       // the distance of the last merge
    double seuil = 0;           // percentage × best_dist / 100
    std::vector<int> racine;    // per sample: the id of its class root
    std::vector<int> classe;    // per sample: its class, from 0
    std::vector<int> effectifs; // per class: its number of samples
    std::vector<int> premier;   // per cluster id: its first member
    int nb_classes() const { return static_cast<int>(effectifs.size()); }
};

// Applies every merge whose distance is strictly below the threshold; classes are numbered
// by the alphabetical order of their root ids written in decimal ('12' before '5').
classes_chd coupe_arbre(const std::vector<fusion_chd>& fusions, int n, double pourcentage);

// A whole run on its data, with its log lines.
struct resultat_chd {
    donnees_chd donnees;
    bool normalise = false;
    double pourcentage = 25;
    std::vector<fusion_chd> fusions;
    classes_chd classes;
    std::uint64_t empreinte = 0; // of the table the data came from (0 for random data)
    std::vector<std::string> journal;
};

// Normalises (when asked), agglomerates, cuts and writes the log.
resultat_chd traite_chd(donnees_chd donnees, bool normalisation, double pourcentage);

// The message when the memory of a run on n analyses (the half matrix, n²·4 bytes) cannot
// be had: agglomere throws std::bad_alloc, which the callers turn into this message.
std::string message_memoire_chd(int n);

// Sample names "e1" .. "eN".
std::string nom_echantillon(int i);

} // namespace ondavia
