// Opening a text file in the user's text editor from the windows: the program chosen from
// the environment, started detached; a message when nothing can open the file.
#pragma once

#include <filesystem>

namespace ondavia {

void ouvre_dans_editeur(const std::filesystem::path& fichier);

} // namespace ondavia
