// The user's lists for PHREEQC: further elements to send and the minerals whose saturation
// indices are read back.
#pragma once

#include <filesystem>
#include <string>
#include <vector>

namespace ondavia {

inline constexpr const char* fichier_elements_phreeqc = "phreeqc_elements.txt";
inline constexpr const char* fichier_indices_phreeqc = "phreeqc_indices.txt";

// The 16 minerals read back when the user has no list of their own, in their order.
const std::vector<std::string>& mineraux_par_defaut();

struct liste_mineraux {
    std::vector<std::string> noms;
    bool du_fichier = false; // read from phreeqc_indices.txt (not the defaults)
};

// The names of phreeqc_elements.txt in `dossier` (one per line, trimmed; empty lines and
// lines starting with "'" skipped); none when the file is missing.
std::vector<std::string> lit_elements_phreeqc(const std::filesystem::path& dossier);

// The minerals of phreeqc_indices.txt in `dossier`, or the defaults when the file is missing
// or names none.
liste_mineraux lit_mineraux_phreeqc(const std::filesystem::path& dossier);

} // namespace ondavia
