// The setup file of the R link, rep_nom_R_script.txt: where R is, which executable to start
// and the script of each file format of the export for R.
#pragma once

#include "core/result.hpp"

#include <array>
#include <filesystem>
#include <string>
#include <vector>

namespace ondavia {

inline constexpr const char* fichier_reglage_r = "rep_nom_R_script.txt";

// Lines 0 to 6 of the file are free text; then (counted from 0):
//   7  the folder of R ("/usr/bin")
//   8  the executable ("Rscript")
//   9  the script of format a (PCA and HCPC), 10 of format b (Shiny), 11 of format c (Ridges).
// A file with fewer lines yields its last line for each missing one, so an older file
// naming one script in line 9 runs that script for every format.
struct reglage_r {
    std::string repertoire;
    std::string executable;
    std::array<std::string, 3> scripts; // formats a, b, c
};

// The setting from the file's lines (each trimmed). No line at all gives empty texts.
reglage_r reglage_r_depuis_lignes(const std::vector<std::string>& lignes);

// Reads the setup file; fails with a message naming the file when it is missing or
// cannot be read.
resultat<reglage_r> lit_reglage_r(const std::filesystem::path& chemin);

} // namespace ondavia
