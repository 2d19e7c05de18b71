// A fingerprint of the analysis table, to know whether it changed since a result was computed.
#include "stats/table_fingerprint.hpp"

namespace ondavia {

std::uint64_t empreinte_table(const table_analyses& table) {
    // FNV-1a over the size and every cell, a separator between cells.
    std::uint64_t h = 1469598103934665603ULL;
    const auto mele = [&h](unsigned char octet) {
        h ^= octet;
        h *= 1099511628211ULL;
    };
    const auto mele_entier = [&](int v) {
        for (int k = 0; k < 4; ++k)
            mele(static_cast<unsigned char>(static_cast<unsigned>(v) >> (8 * k)));
    };
    mele_entier(table.nb_colonnes());
    mele_entier(table.nb_analyses());
    for (int l = 0; l <= table.nb_analyses(); ++l) {
        for (int c = 0; c < table.nb_colonnes(); ++c) {
            for (const char o : table.cellule(c, l))
                mele(static_cast<unsigned char>(o));
            mele(0x1f);
        }
    }
    return h;
}

} // namespace ondavia
