// "run R": starting R on the script of the export format, after the checks and the question
// of the R link. The platform's services (process count, start, text editor) are given by
// the caller, so the decisions are testable without starting anything.
#pragma once

#include "core/result.hpp"
#include "external/r/r_setup_file.hpp"

#include <filesystem>
#include <functional>
#include <string>
#include <vector>

namespace ondavia {

// A program and its arguments, started without a shell, in `repertoire`.
struct commande_r {
    std::string programme;
    std::vector<std::string> arguments;
    std::filesystem::path repertoire;
    std::string nom_processus; // the executable's name without folder and extension
    std::string texte;         // the command as shown to the user
    std::filesystem::path
        journal; // receives what R writes (its errors too): R_sortie.txt of the export folder
};

// The command that runs the script of `format` (0 a, 1 b, 2 c): the executable of the
// setting in its folder; an executable named R (plain "R script.R" needs a terminal) is
// replaced by Rscript of the same folder. The arguments are the script (a relative name is
// taken in the program's directory) and the export folder, which is also the working folder:
// the scripts read presse_papier.txt there and write their results there, and what R prints
// goes to R_sortie.txt there (a detached R has no window to show its errors). Fails when the
// setting names no executable or no script.
resultat<commande_r> commande_script_r(const reglage_r& reglage, int format,
                                       const std::filesystem::path& repertoire_programme,
                                       const std::filesystem::path& repertoire_export);

// What the platform offers to the R link.
struct services_r {
    // Running processes whose executable name (without extension, ignoring case) is given.
    std::function<int(const std::string&)> compte_processus;
    // Starts the program detached; a failure carries the system's message.
    std::function<statut(const commande_r&)> lance;
    // Opens a text file in the text editor.
    std::function<void(const std::filesystem::path&)> edite;
};

enum class issue_lancement_r {
    sans_reglage,  // the setup file is missing or names nothing to start (message shown)
    deja_en_cours, // a session of that executable runs already (message shown)
    abandon,       // the user cancelled the question
    edition,       // the setup file was opened in the text editor
    lance,         // the script was started
    echec,         // the start failed (the question offered to edit the setup file)
};

// "run R": reads the setup file of the program's directory, counts the running sessions,
// asks (buttons "Lancer" and "Editer"), counts again, then starts the script; questions and
// messages go through questions_courantes().
issue_lancement_r lance_r(const std::filesystem::path& repertoire_programme, int format,
                          const std::filesystem::path& repertoire_export,
                          const services_r& services);

} // namespace ondavia
