// Fuzz target for comma text: any line reads, and its cells written and read again come back.
#include "core/comma_text.hpp"

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <string_view>
#include <vector>

namespace {

using cellules = std::vector<std::string>;

// Cells shown with their bytes escaped, for the report of a broken round trip.
std::string montre(const cellules& c) {
    std::string texte = "[";
    for (std::size_t i = 0; i < c.size(); ++i) {
        if (i) texte += ", ";
        texte += '"';
        for (const char x : c[i]) {
            const auto u = static_cast<unsigned char>(x);
            if (u < 0x20 || u >= 0x7F || x == '"' || x == '\\') {
                char hex[8];
                std::snprintf(hex, sizeof hex, "\\x%02X", u);
                texte += hex;
            } else {
                texte += x;
            }
        }
        texte += '"';
    }
    return texte + "]";
}

[[noreturn]] void echec(const char* raison, const cellules& lues, const cellules& relues) {
    std::fprintf(stderr, "comma text: %s\n  read:     %s\n  re-read:  %s\n", raison,
                 montre(lues).c_str(), montre(relues).c_str());
    std::abort();
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* donnees, std::size_t taille) {
    const std::string_view ligne(reinterpret_cast<const char*>(donnees), taille);
    const cellules lues = ondavia::lit_comma_text(ligne);

    const std::string ecrite = ondavia::ecrit_comma_text(lues);
    // One row stays one line.
    if (ecrite.find_first_of("\r\n") != std::string::npos)
        echec("the written row holds a line break", lues, {});

    // What the writer changes on purpose: a line break inside a cell becomes a space.
    cellules attendues = lues;
    for (auto& cellule : attendues)
        for (char& c : cellule)
            if (c == '\r' || c == '\n') c = ' ';

    const cellules relues = ondavia::lit_comma_text(ecrite);
    // Trailing empty cells may vanish (a final comma gives no cell); nothing else may change.
    if (relues.size() > attendues.size()) echec("more cells after the round trip", lues, relues);
    for (std::size_t i = 0; i < attendues.size(); ++i) {
        if (i < relues.size()) {
            if (relues[i] != attendues[i]) echec("a cell changed in the round trip", lues, relues);
        } else if (!attendues[i].empty()) {
            echec("a non-empty cell was lost in the round trip", lues, relues);
        }
    }
    return 0;
}
