// The constants table on disk: the saved table (wateq4f_comma.dat), and the choice among the
// saved table, a WATEQ4F database (wateq4f.dat) and the built-in rows.
#pragma once

#include "core/constants_table.hpp"
#include "core/result.hpp"

#include <filesystem>
#include <string_view>
#include <vector>

namespace ondavia {

inline constexpr std::string_view nom_fichier_constantes = "wateq4f_comma.dat";
inline constexpr std::string_view nom_base_wateq4f = "wateq4f.dat";

// Writes every row of the table, header first, one comma text line each (Windows-1252, or
// UTF-8 when a cell needs it; CR LF). The previous file stays intact when writing fails.
statut sauve_constantes(const std::filesystem::path& chemin, const table_constantes& table);

// Reads a table written by sauve_constantes: the first non-empty line must be the header of
// the constants table; short rows are padded with empty cells; empty lines are skipped.
// Fails, naming the file and the line, when the file cannot be read, is empty, starts with
// another header or holds a row of more than 13 cells.
resultat<table_constantes> lit_constantes(const std::filesystem::path& chemin);

// Where the constants table came from.
enum class source_constantes {
    fichier_constantes, // wateq4f_comma.dat, the saved table, replaces the whole table
    base_wateq4f,       // wateq4f.dat, its rows after the three carbonate rows
    valeurs_par_defaut, // no file: the three carbonate rows and the five default rows
};

struct constantes_chargees {
    table_constantes table;
    source_constantes source = source_constantes::valeurs_par_defaut;
    std::filesystem::path fichier; // the file read; empty for the default values
};

// Builds the constants table from the first source found: wateq4f_comma.dat in the folders
// in the given order, then wateq4f.dat in the same order, then the default rows. The caller
// lists the folders (working directory, program's directory, installed data folder). A file
// that exists but cannot be read or is not a table or a database is an error that names it
// (and its line); the search does not go on past it.
resultat<constantes_chargees> charge_constantes(const std::vector<std::filesystem::path>& dossiers);

} // namespace ondavia
