// Starting an external program from an argument list, without a shell: detached (it outlives
// the program) or waited for with its output collected.
#pragma once

#include "core/result.hpp"

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

namespace ondavia {

// A program to start: its executable (a path, or a name looked up on PATH), its arguments
// (passed as they are, never through a shell) and the working folder (empty: ours).
struct commande_programme {
    std::string programme;
    std::vector<std::string> arguments;
    std::filesystem::path repertoire;
    // Detached start: the file that receives the program's standard output and error
    // (rewritten at each start); empty leaves them to ours.
    std::filesystem::path journal;
};

// How a waited-for program ended, with what it wrote.
struct sortie_programme {
    int code = 0;       // exit status; 128 + signal number when a signal ended it
    std::string sortie; // what it wrote on its standard output and error, interleaved
};

// The executable file that `nom` names: itself when it holds a directory separator (it must
// exist and be executable), else the first executable file of that name in the folders of
// $PATH. Nullopt when there is none.
std::optional<std::filesystem::path> cherche_programme(const std::string& nom);

// Starts the program detached, in its own session, with no standard input. Fails with a
// message naming the program when it is not found or cannot be started (the message of the
// system), or when the working folder does not exist.
statut lance_programme_detache(const commande_programme& commande);

// Runs the program and waits for its end. Fails as lance_programme_detache does; a program
// that starts and then fails is a success whose code says so.
resultat<sortie_programme> execute_programme(const commande_programme& commande);

} // namespace ondavia
