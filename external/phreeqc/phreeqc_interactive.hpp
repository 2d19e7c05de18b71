// Opening in.pqi in an interactive PHREEQC: the program named by the setup file
// "rep_nom_winphreeqc.txt", else phreeqci, phreeqci2 or phreeqci1 on the PATH. Its results
// are not read back.
#pragma once

#include "core/external_programs.hpp"

#include <filesystem>
#include <optional>
#include <string>

namespace ondavia {

inline constexpr const char* fichier_rep_winphreeqc = "rep_nom_winphreeqc.txt";

// The interactive program of the setup file: its first line that is neither empty nor a
// comment ("'") is the working folder, the next one the executable's name (or path). Nothing
// when the file is missing or holds fewer than two such lines.
struct programme_interactif {
    std::filesystem::path dossier;
    std::string executable;
};
std::optional<programme_interactif>
lit_rep_winphreeqc(const std::filesystem::path& repertoire_programme);

// The help of the Edition menu command: where the setup file is and what it holds.
std::string aide_rep_winphreeqc(const std::filesystem::path& repertoire_programme);

// How the opening went.
struct ouverture_interactive {
    enum class issue { lance, fichier_errone, introuvable } etat = issue::introuvable;
    std::string commande;    // the command line started (or tried), for the user
    bool du_fichier = false; // the program came from the setup file
};

// Starts the interactive program on `entree` without waiting: the setup file's program in its
// folder when the file exists (issue::fichier_errone when it cannot be started), otherwise the
// first of phreeqci, phreeqci2, phreeqci1 found on the PATH (issue::introuvable when none).
ouverture_interactive ouvre_phreeqc_interactif(const std::filesystem::path& repertoire_programme,
                                               const std::filesystem::path& entree,
                                               lanceur_programmes& lanceur);

} // namespace ondavia
