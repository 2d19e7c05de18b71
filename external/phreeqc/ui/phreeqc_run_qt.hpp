// A PHREEQC run started from the windows: the interactive program or the batch run, with the
// messages, the database dialog, the clipboard and the three files opened.
#pragma once

#include "core/analysis_table.hpp"
#include "core/external_programs.hpp"

#include <filesystem>
#include <functional>
#include <optional>
#include <string>

class QWidget;

namespace ondavia {

struct contexte_phreeqc {
    table_analyses* table = nullptr;
    std::filesystem::path repertoire;  // the program's directory: lists, in.pqi and the outputs
    std::string programme = "phreeqc"; // the settings key programme_phreeqc
    long double temperature_table = 25;
    lanceur_programmes* lanceur = nullptr;
    // Opens a text file in the text editor.
    std::function<void(const std::filesystem::path&)> ouvre_texte;
    // The database chosen in a file dialog proposing `propose`; nothing when cancelled.
    std::function<std::optional<std::filesystem::path>(const std::filesystem::path& propose)>
        choisit_base;
};

// The database dialog: "Choix de la base de données thermodynamiques", *.dat files.
std::optional<std::filesystem::path> dialogue_base_phreeqc(QWidget* parent,
                                                           const std::filesystem::path& propose);

// Runs `mode` 'O' (in.pqi opened in the interactive program) or 'N' (the batch run) on rows
// premiere..derniere (see prepare_entree_phreeqc). In batch mode the database is asked for
// unless `presse_papier`; the indices go to the clipboard and into the table's "SI <mineral>"
// columns, and the three files are opened unless `presse_papier`. The user is told "k of n
// solutions" and what failed. Returns true when the table received indices.
bool traite_phreeqc(const contexte_phreeqc& c, char mode, int premiere, int derniere,
                    bool presse_papier);

} // namespace ondavia
