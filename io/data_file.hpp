// The program's data file (.ond): the writer, the reader that replaces the table and the
// reader that adds a file's analyses to it.
#pragma once

#include "core/result.hpp"
#include "io/document.hpp"

#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

namespace ondavia {

// The file name that stands for no file at all.
inline constexpr const char* nom_sans_fichier = "z_exe.ond";

// Writes every section of the document. The file is written under a temporary name beside
// the target and renamed over it, so a failed save keeps the previous file.
statut sauve_fichier_donnees(const std::filesystem::path& chemin, const document_ondavia& doc);

// The lines that sauve_fichier_donnees writes (UTF-8, without line ends).
std::vector<std::string> lignes_fichier_donnees(const document_ondavia& doc);

struct lecture_donnees {
    bool lu = false;                        // false for "z_exe.ond": nothing was read
    std::vector<std::string> avertissements; // things skipped while reading (not failures)
};

// Reads a data file into the document, replacing its analyses. complete = false reads only
// the analyses and keeps the group tables and window settings. Both the sectioned form and
// the legacy table form are read; a later section missing from the file is skipped. On
// failure the message names the file and the line, and the document is left unchanged.
// Paths ending in .txt or .csv belong to the text import and are refused here.
resultat<lecture_donnees> lit_fichier_donnees(const std::string& chemin, bool complete,
                                              document_ondavia& doc);

// Adds the analyses of a data file (either form) at the end of the table, matching columns
// by name without regard to case; columns the table lacks are added. The document is left
// unchanged on failure.
resultat<lecture_donnees> ajoute_fichier_donnees(const std::string& chemin, document_ondavia& doc);

// The message for a data file that does not exist.
std::string message_fichier_absent(const std::string& chemin);

// True for a path that the text import reads (".TXT" or ".CSV" in upper case).
bool est_chemin_texte(const std::string& chemin);

// True for the header row of the analyses: "n,Nom," then a third name beginning with
// "Libellé", taken as a cell since the writer quotes a name holding a blank or a quote.
bool est_entete_analyses(std::string_view ligne);

// Longest line the readers accept, in bytes.
inline constexpr std::size_t longueur_ligne_max = 4 * 1024 * 1024;
// Largest tables the readers accept: columns of one table, and cells (columns x rows), so
// that a damaged or hostile file cannot take all the memory. 10,500 analyses of 1,500
// columns fit.
inline constexpr std::size_t colonnes_max = 16384;
inline constexpr std::size_t cellules_max = 16 * 1024 * 1024;

// The message for a table of `colonnes` x `lignes` read up to line `ligne` (0-based) of a
// file, when it passes those limits; empty when it fits.
std::string message_tableau_trop_grand(const std::string& chemin, std::size_t ligne,
                                      std::size_t colonnes, std::size_t lignes);

} // namespace ondavia
