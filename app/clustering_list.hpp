// The parameter list of the clustering window: the ticked columns of liste-cochée-CHD.dls in
// the program's directory.
#pragma once

#include "core/result.hpp"

#include <filesystem>
#include <string>
#include <vector>

namespace ondavia {

// The ticked names of the list, in the file's order. A missing list is first copied from the
// file of the same name followed by "0"; when that is missing too, the message is its path +
// "0" + " n'existe pas".
resultat<std::vector<std::string>> lit_parametres_chd(const std::filesystem::path& repertoire);

// Rewrites the ticks of the list: the names of `cochees` ticked, the others not (the names
// and the value kind kept).
statut ecrit_parametres_chd(const std::filesystem::path& repertoire,
                            const std::vector<std::string>& cochees);

} // namespace ondavia
