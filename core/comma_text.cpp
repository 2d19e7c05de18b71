// Comma text: one table row per line, cells joined by commas and quoted when needed.
#include "core/comma_text.hpp"

#include <algorithm>

namespace ondavia {

namespace {

// A blank for the reader is any byte from 1 up to the space, so tabs and control characters count
// but the NUL byte does not. The unsigned cast keeps bytes above 127, such as UTF-8 letters, out
// of the range.
bool est_blanc(char c) {
    const auto u = static_cast<unsigned char>(c);
    return u >= 1 && u <= ' ';
}

// The writer's test starts at 0, wider than est_blanc, and also catches quotes and commas.
// Unquoted, any of these would split or change the cell when lit_comma_text reads it back.
bool doit_etre_cite(std::string_view cellule) {
    for (const char c : cellule) {
        const auto u = static_cast<unsigned char>(c);
        if (u <= ' ' || c == '"' || c == ',') return true;
    }
    return false;
}

} // namespace

std::string ecrit_comma_text(const std::vector<std::string>& cellules) {
    // A lone empty cell would otherwise give an empty line, which lit_comma_text reads as no cells
    // at all. Two quotes read back as exactly one empty cell.
    if (cellules.size() == 1 && cellules[0].empty()) return "\"\"";
    std::string ligne;
    for (std::size_t i = 0; i < cellules.size(); ++i) {
        if (i) ligne.push_back(',');
        const std::string& cellule = cellules[i];
        if (!doit_etre_cite(cellule)) {
            ligne += cellule;
            continue;
        }
        ligne.push_back('"');
        std::size_t debut = 0;
        while (true) {
            // Copies the cell run by run up to each quote or line break: a quote is doubled and a
            // CR or LF becomes a space. For example a"b is written as "a""b".
            const std::size_t special = cellule.find_first_of("\"\r\n", debut);
            ligne.append(cellule, debut, special == std::string::npos ? std::string::npos : special - debut);
            if (special == std::string::npos) break;
            ligne += cellule[special] == '"' ? "\"\"" : " ";
            debut = special + 1;
        }
        ligne.push_back('"');
    }
    return ligne;
}

std::vector<std::string> lit_comma_text(std::string_view ligne) {
    std::vector<std::string> cellules;
    // One slot per comma plus one is enough for a line without quoted commas.
    cellules.reserve(static_cast<std::size_t>(std::count(ligne.begin(), ligne.end(), ',')) + 1);
    const std::size_t n = ligne.size();
    std::size_t i = 0;
    while (i < n && est_blanc(ligne[i])) ++i;
    // A NUL byte ends the line just as its real end does.
    while (i < n && ligne[i] != '\0') {
        std::string cellule;
        if (ligne[i] == '"') {
            ++i;
            // Copies the quoted text a run at a time up to each quote.
            while (true) {
                const std::size_t q = ligne.find('"', i);
                // A quote that is never closed takes the rest of the line into the cell.
                if (q == std::string_view::npos) {
                    cellule.append(ligne.substr(i));
                    i = n;
                    break;
                }
                cellule.append(ligne.substr(i, q - i));
                // A doubled quote stands for one quote and the cell goes on; a single quote closes
                // the cell. Text right after the closing quote, before any comma, is read as a new
                // cell: "ab"cd gives ab and cd.
                if (q + 1 < n && ligne[q + 1] == '"') {
                    cellule.push_back('"');
                    i = q + 2;
                    continue;
                }
                i = q + 1;
                break;
            }
        } else {
            const std::size_t debut = i;
            while (i < n && !est_blanc(ligne[i]) && ligne[i] != ',' && ligne[i] != '\0') ++i;
            cellule.assign(ligne.substr(debut, i - debut));
        }
        cellules.push_back(std::move(cellule));
        while (i < n && est_blanc(ligne[i])) ++i;
        // Only one comma is consumed per cell. In ",," the second comma starts the next cell,
        // which the unquoted branch reads as empty. A final comma leaves i at n, so no cell
        // follows it.
        if (i < n && ligne[i] == ',') {
            ++i;
            while (i < n && est_blanc(ligne[i])) ++i;
        }
    }
    return cellules;
}

} // namespace ondavia
