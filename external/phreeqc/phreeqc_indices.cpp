// The saturation-index table read back from PHREEQC.
#include "external/phreeqc/phreeqc_indices.hpp"

#include "core/cell_numbers.hpp"

namespace ondavia {

namespace {

// Every '.' and ',' becomes the character given by separateur_decimal(), so "1.25" turns into
// "1,25" when that separator is a comma. All other characters stay as they are.
std::string avec_separateur(std::string texte) {
    const char separateur = separateur_decimal();
    for (char& c : texte)
        if (c == '.' || c == ',') c = separateur;
    return texte;
}

} // namespace

std::vector<std::string> lignes_indices(const tableau_indices& tableau) {
    std::vector<std::string> lignes;
    // The heading line, plus one line for each solution.
    lignes.reserve(tableau.lignes.size() + 1);
    std::string entete = tableau.entete_noms + "\t";
    for (const auto& m : tableau.mineraux)
        entete += m + "\t";
    lignes.push_back(std::move(entete));
    for (const auto& l : tableau.lignes) {
        std::string texte = l.nom + "\t";
        for (const auto& v : l.indices) {
            // A missing index leaves the cell empty but still gets its tab, so the later cells
            // stay under their minerals.
            if (v) texte += avec_separateur(*v);
            texte += "\t";
        }
        lignes.push_back(std::move(texte));
    }
    return lignes;
}

std::string texte_presse_papier_indices(const tableau_indices& tableau) {
    std::string texte;
    for (const auto& l : lignes_indices(tableau)) {
        // Breaks go only between lines, so the text has no trailing break. The heading line is
        // always present and never empty.
        if (!texte.empty()) texte += "\n";
        texte += l;
    }
    return texte;
}

int ecrit_indices_table(table_analyses& table, const tableau_indices& tableau) {
    // The table's auto-add mode is saved and forced on so that indice_colonne can create the
    // missing "SI " columns. The saved mode is put back before returning.
    const bool ajout = table.ajout_automatique();
    table.definit_ajout_automatique(true);
    int ajoutees = 0;
    for (std::size_t m = 0; m < tableau.mineraux.size(); ++m) {
        const std::string nom = prefixe_colonne_indice + tableau.mineraux[m];
        // Looked up before indice_colonne, which may create the column, so only new columns are
        // counted.
        const bool existait = table.cherche_colonne(nom) >= 0;
        const int colonne = table.indice_colonne(nom);
        if (!existait) ++ajoutees;
        for (const auto& l : tableau.lignes) {
            // Rows outside 1..nb_analyses are skipped with no remark.
            if (l.ligne_table < 1 || l.ligne_table > table.nb_analyses()) continue;
            // Each row's indices must hold at least one entry per mineral.
            const auto& v = l.indices[m];
            table.ecrit(colonne, l.ligne_table, v ? avec_separateur(*v) : std::string());
        }
    }
    table.definit_ajout_automatique(ajout);
    return ajoutees;
}

} // namespace ondavia
