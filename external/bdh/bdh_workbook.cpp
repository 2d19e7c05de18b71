// Reading the formatting workbook of the BDH+ export.
#include "external/bdh/bdh_workbook.hpp"

#include "core/cell_text.hpp"
#include "core/text_file.hpp"
#include "io/message_catalogue.hpp"
#include "io/workbook/workbook.hpp"

#include <algorithm>

namespace ondavia {

namespace {

using lignes_feuille = std::vector<std::vector<std::string>>;

// An empty row has an empty first cell, so it also ends a section.
std::string premiere(const std::vector<std::string>& ligne) {
    return ligne.empty() ? std::string() : coupe_espaces(ligne.front());
}

// Cells beyond the end of a short row read as blank, so callers need no bounds check.
std::string cellule_de(const std::vector<std::string>& ligne, std::size_t k) {
    return k < ligne.size() ? coupe_espaces(ligne[k]) : std::string();
}

// The rows of the section after the marker: [debut, fin).
std::pair<std::size_t, std::size_t> section(const lignes_feuille& lignes, std::string_view repere,
                                            bool& trouvee) {
    // Only the first row whose first cell equals the marker counts. Example: marker on row 3, rows
    // 4 to 6 filled and row 7 blank gives {4, 7}. A marker followed by a blank row gives an empty
    // range. A missing marker gives {0, 0}, so loops over the range do nothing.
    trouvee = false;
    for (std::size_t i = 0; i < lignes.size(); ++i) {
        if (premiere(lignes[i]) != repere) continue;
        trouvee = true;
        std::size_t fin = i + 1;
        while (fin < lignes.size() && !premiere(lignes[fin]).empty())
            ++fin;
        return {i + 1, fin};
    }
    return {0, 0};
}

} // namespace

const std::string& formatage_bdh::cellule(std::size_t r, std::size_t k) const {
    // A static empty string lets a missing cell be returned by reference without dangling.
    static const std::string vide;
    if (r >= correspondance.size() || k >= correspondance[r].size()) return vide;
    return correspondance[r][k];
}

formatage_bdh formatage_depuis_lignes(const lignes_feuille& lignes) {
    formatage_bdh f;
    bool trouvee = false;
    auto [d, fin] = section(lignes, "#TABLEAU", trouvee);
    f.tableau_trouve = trouvee;
    // Every cell is kept, empty inner ones included, because a cell's position decides which of T0
    // to T6 it is.
    for (std::size_t i = d; i < fin; ++i) {
        std::vector<std::string> cellules;
        for (const auto& c : lignes[i])
            cellules.push_back(coupe_espaces(c));
        f.correspondance.push_back(std::move(cellules));
    }
    // Only the last row's width is taken. Rows read by lit_formatage_bdh all share the sheet's
    // used width. Without any row, the default of 9 stays.
    if (!f.correspondance.empty()) f.nb_colonnes = static_cast<int>(f.correspondance.back().size());
    // The n-th line of a section (from 1), when the section has it.
    const auto ligne_n = [&](std::string_view repere,
                             std::size_t n) -> const std::vector<std::string>* {
        bool ok = false;
        auto [debut, bout] = section(lignes, repere, ok);
        // n counts from 1, and the bound check keeps the line inside its section. For example, an
        // "#ECHANTILLONS" section with only four filled rows has no fifth, so entete_echantillons
        // stays empty. The lambda has its own flag, so tableau_trouve is untouched.
        return ok && debut + n - 1 < bout ? &lignes[debut + n - 1] : nullptr;
    };
    if (auto* l = ligne_n("#MESURES", 1)) f.entete_mesures = cellule_de(*l, 0);
    if (auto* l = ligne_n("#ECHANTILLONS", 5)) f.entete_echantillons = cellule_de(*l, 0);
    if (auto* l = ligne_n("#DEBITS", 3)) f.entete_debits = cellule_de(*l, 0);
    // methode_debit keeps "manual" unless the fourth line has a non-empty second cell.
    if (auto* l = ligne_n("#DEBITS", 4); l && !cellule_de(*l, 1).empty())
        f.methode_debit = cellule_de(*l, 1);
    // The flag is reused here, but tableau_trouve was already copied from it.
    auto [da, fa] = section(lignes, "#ALTITUDES", trouvee);
    // Starts one row into the section, so the section's first row is skipped. A missing marker
    // gives {0, 0}, and 1 < 0 keeps the loop from running.
    for (std::size_t i = da + 1; i < fa; ++i)
        f.altitudes.emplace_back(cellule_de(lignes[i], 0), cellule_de(lignes[i], 1));
    return f;
}

resultat<formatage_bdh> lit_formatage_bdh(const std::filesystem::path& chemin) {
    auto ouvert = ouvre_classeur(chemin);
    if (!ouvert) return resultat<formatage_bdh>::echec(ouvert.message());
    if ((*ouvert)->noms_feuilles().empty())
        return resultat<formatage_bdh>::echec("<" + texte_chemin(chemin) + "> : aucune feuille");
    // The list of sheets was checked as non-empty just above, so there is a first sheet to choose.
    if (auto s = (*ouvert)->choisit_feuille(1); !s)
        return resultat<formatage_bdh>::echec(s.message());
    const classeur& c = **ouvert;
    // Every row as wide as the used area, as a copy of the used range as text gives it.
    lignes_feuille lignes(static_cast<std::size_t>(c.nb_lignes()));
    // Every row is padded to the used width, so blank cells keep their column positions.
    for (int l = 1; l <= c.nb_lignes(); ++l) {
        auto& ligne = lignes[static_cast<std::size_t>(l - 1)];
        for (int k = 1; k <= c.nb_colonnes(); ++k)
            ligne.push_back(c.texte_cellule(l, k));
    }
    return formatage_depuis_lignes(lignes);
}

std::string message_sans_tableau(const std::filesystem::path& chemin) {
    // Catalogue message 1879, with the French text as fallback. %1 receives the workbook's path.
    return texte_message_ou(
        1879, "le repère <#TABLEAU> n'a pas été trouvé dans le fichier %1. Veuillez corriger...",
        {texte_chemin(chemin)});
}

} // namespace ondavia
