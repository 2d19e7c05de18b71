// Fuzz target for workbooks: any file opens or fails with a message, and every sheet of
// one that opens reads or fails cleanly, its cells within the sheet's bounds.
#include "fuzz/workbook_fuzzing.hpp"

#include <algorithm>
#include <cstdint>
#include <fstream>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* donnees, std::size_t taille) {
    // .xls files go to FreeXL in a child process, whose faults are that library's and end
    // only the child; fuzzing them would report each one again. Zip workbooks are fuzzed.
    static const std::uint8_t cfb[4] = {0xD0, 0xCF, 0x11, 0xE0};
    if (taille >= 4 && std::equal(cfb, cfb + 4, donnees)) return 0;
    const auto& fichier = ondavia::fuzz::fichier_de_travail();
    {
        std::ofstream f(fichier, std::ios::binary | std::ios::trunc);
        f.write(reinterpret_cast<const char*>(donnees), static_cast<std::streamsize>(taille));
    }
    ondavia::fuzz::verifie_classeur(fichier);
    return 0;
}
