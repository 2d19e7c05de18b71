// Imports for the program: a text table or a workbook sheet replaces the session's table,
// then the computation pass runs, as after every read.
#pragma once

#include "app/session.hpp"
#include "core/result.hpp"
#include "io/import/import_numbers.hpp"
#include "io/import/prn_import.hpp"
#include "io/import/sheet_import.hpp"
#include "io/import/workbook_source.hpp"
#include "io/workbook/workbook.hpp"

#include <filesystem>
#include <optional>
#include <string>

namespace ondavia {

inline constexpr const char* fichier_journal_import = "erreur_log.txt";

enum class issue_import {
    importe,          // the table holds the file's analyses, computed
    unite_a_choisir,  // the file names no unit: the text-file panel asks, then calls again
};

// What the window shows after an import: the error log to open when it has lines.
struct bilan_import {
    issue_import issue = issue_import::importe;
    std::optional<std::filesystem::path> journal;
};

// A .txt or .csv table: its "#unit=" line gives the unit unless `unite` is given (the
// panel's choice); the file's unit and the import's notices (headings not used, the column
// the names were taken from, Na+K read as Na) are told to the user in one message. On
// failure (no header, no analysis, ...) the table is unchanged.
resultat<bilan_import> importe_texte_session(session_ondavia& session, const std::string& chemin,
                                             std::optional<unite_source> unite = std::nullopt);

// Sheet `numero` of an open workbook with the sheet chooser's settings (`filtre`, `du`, `au`,
// `unite` of `reglages`; the other fields come from the session's settings). The import's
// notices are told in one message. On failure the table is unchanged.
resultat<bilan_import> importe_feuille_session(session_ondavia& session, const classeur& classeur, int numero,
                                               options_import reglages);

// Several workbooks at once (sorted by name), all in `unite`, the first sheet of each: the
// first file replaces the table when it is empty; otherwise the user chooses between
// replacing and appending (Cancel stops). Later files are appended, file k in group k
// (mod 31) when it has no Groupe column, and an empty legend of group k takes the file's
// name. Stops at the first file that cannot be read, saying which; the files read before
// it stay imported. The notices of every file read are told in one message, each after the
// file's name.
resultat<bilan_import> importe_classeurs_session(session_ondavia& session, std::vector<std::string> chemins,
                                                 unite_source unite);

// A spectrometer's .prn file with the PRN panel's settings: the table replaced by its
// cations, computed; with `presse_papier`, presse_papier.txt written with Nom and the
// element columns (returned in `bilan.presse_papier` for the clipboard). The element read
// last is returned in `dernier_element` for the panel's "métal" label.
struct bilan_prn {
    std::vector<std::string> presse_papier; // the exported lines, empty when not asked
    std::string dernier_element;
};
resultat<bilan_prn> importe_prn_session(session_ondavia& session, const std::string& chemin,
                                        const reglages_prn& reglages, bool presse_papier);

// "DIONEX remplacer n.a. et ./,  " on sheet `numero` of the workbook `chemin`: after the
// question, the cleaned copy is written beside the workbook (asking before replacing an
// existing copy) and the counts are told. Nothing when the user says No; the workbook is
// never changed. Returns the copy written.
resultat<std::optional<std::filesystem::path>> nettoie_classeur_session(const std::string& chemin, int numero);

} // namespace ondavia
