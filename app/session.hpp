// The state of a running program: its directory, settings, document, reopen list, current
// file and modified state. Plain data; the windows show it and the commands change it.
#pragma once

#include "app/settings.hpp"
#include "core/constants_files.hpp"
#include "core/species_table.hpp"
#include "io/document.hpp"

#include <filesystem>
#include <string>
#include <vector>

namespace ondavia {

inline constexpr const char* titre_programme = "   O  n  d  a  v  i  a     ( v 9.34 )    ";

struct session_ondavia {
    std::filesystem::path repertoire; // the program's directory
    reglages_programme reglages;
    document_ondavia document;
    std::vector<std::string> recents; // the reopen list, most recent first
    std::string fichier_courant;      // the file that saves go to by default; empty for none
    std::string chemin_affiche;       // the path shown in the titles and the file label
    bool modifie = false;
    // The tables the computations read (the constants window shows them).
    table_especes especes;
    constantes_chargees constantes;

    std::filesystem::path chemin_reglages() const;
    std::filesystem::path chemin_liste_recents() const;
    std::filesystem::path chemin_copie_secours() const;
};

// Title of the main window: the program's title + the shown path (shortened when long).
std::string titre_fenetre_principale(const session_ondavia& session);

} // namespace ondavia
