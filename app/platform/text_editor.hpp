// Opening text files in the user's text editor: which program to start, decided from the
// environment, so that the choice is testable without starting anything.
#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace ondavia {

// The file that blocnote(directory, name) opens: a name that is already a full path (a
// drive path such as "C:\..." or an absolute path) alone, no name the directory argument
// itself as a file, otherwise the name inside the directory.
std::string fichier_blocnote(const std::string& repertoire, const std::string& nom);

// A program and its arguments.
struct commande_editeur {
    std::string programme;
    std::vector<std::string> arguments;
};

// What the platform offers: the value of an environment variable (nullopt when unset) and
// whether a program can be found on the path.
struct environnement_editeur {
    std::function<std::optional<std::string>(const char*)> variable;
    std::function<bool(const std::string&)> programme_present;
};
// The process's own environment and PATH.
environnement_editeur environnement_du_systeme();

// The command that opens `fichier`: $VISUAL (with its own arguments), else $EDITOR inside a
// terminal emulator when one is installed, else the desktop's opener (xdg-open on Linux,
// open on macOS, notepad on Windows). Nullopt when nothing can open it.
std::optional<commande_editeur> commande_ouverture(const std::string& fichier,
                                                   const environnement_editeur& env);

} // namespace ondavia
