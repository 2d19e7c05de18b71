// Fuzz target for workbooks: any file opens or fails with a message, and every sheet of
// one that opens reads or fails cleanly, its cells within the sheet's bounds.
#include "io/workbook/workbook.hpp"

#include <unistd.h>

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

namespace {

namespace fs = std::filesystem;

const fs::path& fichier_de_travail() {
    static const fs::path f = fs::temp_directory_path() / ("ondavia-fuzz-classeur-" + std::to_string(getpid()));
    return f;
}

struct nettoyage {
    ~nettoyage() {
        std::error_code ec;
        fs::remove(fichier_de_travail(), ec);
    }
} nettoyage_a_la_sortie;

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* donnees, std::size_t taille) {
    // .xls files go to FreeXL in a child process, whose faults are that library's and end
    // only the child; fuzzing them would report each one again. Zip workbooks are fuzzed.
    static const std::uint8_t cfb[4] = {0xD0, 0xCF, 0x11, 0xE0};
    if (taille >= 4 && std::equal(cfb, cfb + 4, donnees)) return 0;
    {
        std::ofstream f(fichier_de_travail(), std::ios::binary | std::ios::trunc);
        f.write(reinterpret_cast<const char*>(donnees), static_cast<std::streamsize>(taille));
    }
    auto c = ondavia::ouvre_classeur(fichier_de_travail());
    if (!c) {
        if (c.message().empty()) std::abort(); // a failure always says why
        return 0;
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
    return 0;
}
