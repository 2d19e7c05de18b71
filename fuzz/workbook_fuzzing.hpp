// What the workbook fuzz targets share: the scratch file each run writes, removed at exit,
// and the checks run on the workbook read from it.
#pragma once

#include "io/workbook/workbook.hpp"

#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <string>

namespace ondavia::fuzz {

// The scratch file of this process (one per fuzzing job), removed when the process ends.
inline const std::filesystem::path& fichier_de_travail() {
    static const std::filesystem::path f =
        std::filesystem::temp_directory_path() / ("ondavia-fuzz-classeur-" + std::to_string(getpid()));
    static const struct nettoyage {
        ~nettoyage() {
            std::error_code ec;
            std::filesystem::remove(f, ec);
        }
    } a_la_sortie;
    return f;
}

// The file opens or fails with a message; every sheet (at most 8) reads or fails, and cells
// outside a sheet read "" or "???". A broken rule aborts, which the fuzzer reports.
inline void verifie_classeur(const std::filesystem::path& chemin) {
    auto c = ouvre_classeur(chemin);
    if (!c) {
        if (c.message().empty()) std::abort(); // a failure always says why
        return;
    }
    const int feuilles = static_cast<int>((*c)->noms_feuilles().size());
    for (int k = 1; k <= feuilles && k <= 8; ++k) {
        if (!(*c)->choisit_feuille(k)) continue;
        const int lignes = (*c)->nb_lignes(), colonnes = (*c)->nb_colonnes();
        for (int r = 1; r <= lignes && r <= 50; ++r)
            for (int col = 1; col <= colonnes && col <= 50; ++col)
                (void)(*c)->texte_cellule(r, col);
        if ((*c)->texte_cellule(lignes + 1, 1) != "" || (*c)->texte_cellule(0, 1) != "???") std::abort();
    }
}

} // namespace ondavia::fuzz
