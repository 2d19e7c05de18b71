// Opening a file with the program the desktop associates with it (a workbook with the
// spreadsheet program); a message naming the file when nothing can open it.
#pragma once

#include <filesystem>

namespace ondavia {

void ouvre_avec_programme_associe(const std::filesystem::path& fichier);

} // namespace ondavia
