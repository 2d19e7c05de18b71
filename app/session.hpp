// The state of a running program: its directory, settings, document, reopen list, current
// file and modified state. Plain data; the windows show it and the commands change it.
#pragma once

#include "app/computation_panel.hpp"
#include "app/settings.hpp"
#include "core/computation/computation_pass.hpp"
#include "core/computation/progress.hpp"
#include "core/constants_files.hpp"
#include "core/species_table.hpp"
#include "io/document.hpp"

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

namespace ondavia {

inline constexpr const char* titre_programme = "   O  n  d  a  v  i  a     ( v 9.34 )    ";

struct session_ondavia {
    std::filesystem::path repertoire; // the program's directory
    std::filesystem::path donnees;    // the installed data folder (may be empty)
    reglages_programme reglages;
    document_ondavia document;
    std::vector<std::string> recents; // the reopen list, most recent first
    std::string fichier_courant;      // the file that saves go to by default; empty for none
    std::string chemin_affiche;       // the path shown in the titles and the file label
    bool modifie = false;
    // The numbered display of the interface texts ("avec n°"), off at start.
    bool numeros_affiches = false;
    // The tables the computations read (the constants window shows them).
    table_especes especes;
    constantes_chargees constantes;
    // The main window's computation panel; every pass of the program takes its options.
    panneau_calcul panneau;
    // The progress and stop of the passes (the window's progress panel); not owned, may
    // be null.
    suivi_calcul* suivi = nullptr;
    // The summary of the last pass, until the window has shown it.
    std::optional<bilan_calcul> dernier_bilan;

    std::filesystem::path chemin_reglages() const;
    std::filesystem::path chemin_liste_recents() const;
    std::filesystem::path chemin_copie_secours() const;
};

// Title of the main window: the program's title + the shown path (shortened when long).
std::string titre_fenetre_principale(const session_ondavia& session);

} // namespace ondavia
