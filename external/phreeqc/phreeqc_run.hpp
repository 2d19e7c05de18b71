// The batch run of PHREEQC: in.pqi written, PHREEQC run on it (again on the solutions after
// one that failed), out.pqo, resume.pq and indices.txt written, and what failed told.
#pragma once

#include "core/external_programs.hpp"
#include "core/result.hpp"
#include "external/phreeqc/phreeqc_indices.hpp"
#include "external/phreeqc/phreeqc_input.hpp"

#include <filesystem>
#include <string>
#include <vector>

namespace ondavia {

inline constexpr const char* fichier_sortie_phreeqc = "out.pqo";
inline constexpr const char* fichier_resume_phreeqc = "resume.pq";
// The database the program ships, as the file is named.
inline constexpr const char* base_phreeqc_par_defaut = "wateq4f.dat";
// The settings key naming PHREEQC (a path, or a name looked for on the PATH) and its default.
inline constexpr const char* cle_programme_phreeqc = "programme_phreeqc";
inline constexpr const char* programme_phreeqc_par_defaut = "phreeqc";

struct demande_lot_phreeqc {
    std::filesystem::path dossier; // where the three files are written
    std::filesystem::path entree;  // the input file (empty: in.pqi in `dossier`)
    std::string programme = programme_phreeqc_par_defaut;
    std::filesystem::path base;        // the thermodynamic database
    std::vector<std::string> mineraux; // the indices read back
    bool mineraux_du_fichier = false;  // the list came from phreeqc_indices.txt
};

// A solution PHREEQC did not compute.
struct echec_solution {
    int numero = 0;
    int ligne_table = 0;
    std::string description;
    std::string raison; // PHREEQC's ERROR line, or why the solution is missing
};

struct bilan_lot_phreeqc {
    int envoyees = 0;   // solutions written
    int calculees = 0;  // solutions whose indices were read back
    int executions = 0; // times PHREEQC was run
    std::vector<echec_solution> echecs;
    // What the user should know beside the failures (PHREEQC's exit status when no ERROR line
    // explains it).
    std::vector<std::string> remarques;
    tableau_indices indices;
    // "k of n solutions", the remarks and one line per failed solution, for the user.
    std::vector<std::string> compte_rendu() const;
};

// Writes `entree` to in.pqi, runs PHREEQC through `lanceur` as `programme input output
// database` (absolute paths, in `dossier`) and reads the output. PHREEQC stops at the first
// solution that fails to converge: it is then run again on the solutions after it, as many
// times as needed, and out.pqo holds the outputs of every run in order. Then resume.pq and
// indices.txt are written. Fails, with nothing run, when no solution is sent, PHREEQC or the
// database cannot be found, in.pqi cannot be written or PHREEQC cannot be started; the
// previous files are then kept.
resultat<bilan_lot_phreeqc> lance_lot_phreeqc(const entree_phreeqc& entree,
                                              const demande_lot_phreeqc& demande,
                                              lanceur_programmes& lanceur);

} // namespace ondavia
