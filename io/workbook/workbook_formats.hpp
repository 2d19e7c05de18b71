// The readers behind ouvre_classeur, one per file format.
#pragma once

#include "io/workbook/workbook.hpp"

namespace ondavia {

// A zip archive: an .xlsx (Office Open XML) or an .ods (OpenDocument) workbook.
resultat<std::unique_ptr<classeur>> ouvre_classeur_zip(const std::filesystem::path& chemin);
// A BIFF .xls workbook, through FreeXL.
resultat<std::unique_ptr<classeur>> ouvre_classeur_xls(const std::filesystem::path& chemin);

} // namespace ondavia
