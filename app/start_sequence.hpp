// The start of the program without its windows: the session built from the program's
// directory, then the command line's file or the recovery copy.
#pragma once

#include "app/session.hpp"
#include "core/result.hpp"

#include <filesystem>
#include <string>

namespace ondavia {

// The session at start: the settings read (missing keys appended), the analysis table built
// with the supplementary columns of "colonnes_supplementaires.txt", the reopen list loaded
// and cleaned, the species table and the equilibrium constants (from the working directory,
// the program's directory or the installed data folder `donnees`; a file that cannot be
// used is told through the question box and the built-in constants are taken). No data
// file is read yet.
session_ondavia initialise_session(const std::filesystem::path& repertoire,
                                   const std::filesystem::path& donnees = {});

// Builds the message catalogue of the session's language file. The language files are
// taken from the program's directory, or from the installed data folder `donnees` when the
// program's directory holds no French file (a folder chosen with ONDAVIA_HOME may hold none).
void charge_catalogue_session(const session_ondavia& session, const std::filesystem::path& donnees);

// After the windows are shown: clears the modified state, then by the command-line name
// opens nothing ("z_exe.ond"), offers the recovery copy (no name), reads a data file
// (complete, auto-add mode on), or reports that the spreadsheet import is not available;
// other names are ignored. Failures come back as messages; the table is then unchanged.
statut traite_demarrage(session_ondavia& session, const std::string& nom_ligne_commande);

} // namespace ondavia
