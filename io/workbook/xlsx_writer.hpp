// Writing sheets of cell texts to a new .xlsx file (libxlsxwriter): a text that reads whole as
// a number becomes a number cell, every other text a text cell. The file appears whole or
// not at all: it is written beside its final name and renamed.
#pragma once

#include "core/result.hpp"
#include "io/workbook/workbook.hpp"

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

namespace ondavia {

struct feuille_a_ecrire {
    std::string nom;
    feuille_lue cellules;
};

// Sheet names are made acceptable to the format (at most 31 characters, none of []:*?/\,
// distinct); a failure names the file.
statut ecrit_xlsx(const std::filesystem::path& chemin, const std::vector<feuille_a_ecrire>& feuilles);

// The number a cell text stands for in the written file: the whole text (spaces around it
// aside) read with "." as the decimal mark; nothing for any other text.
std::optional<double> nombre_de_cellule(const std::string& texte);

} // namespace ondavia
