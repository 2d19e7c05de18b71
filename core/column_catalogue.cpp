// The column catalogue of the analysis table and the supplementary columns file.
#include "core/column_catalogue.hpp"

#include "core/analysis_table.hpp"
#include "core/cell_text.hpp"
#include "core/text_file.hpp"

#include <algorithm>

namespace ondavia {

// A function-local static, built on the first call and returned by reference, so every caller
// shares one vector. The names must match, character for character, the texts that the computation
// pass looks up with cherche_colonne. This includes the Ryznar name, which is four names joined by
// tabs.
const std::vector<std::string>& catalogue_colonnes() {
    static const std::vector<std::string> noms = {
    "n",
    "Nom",
    "Libellé",
    "Date",
    "Groupe",
    "Piper",
    "Schoeller",
    "Stiff",
    "XY",
    "Korjinski",
    "Phreeq",
    "Stat",
    "TDS",
    "T°C",
    "pH",
    "c25°C",
    "c25Lab",
    "cCALC",
    "cC±%",
    "BCa_ca",
    "BCa_bic",
    "BCa_tds",
    "Bal=0% si HCO3=",
    "Bal=0% si Ca=",
    "Balance",
    "refaire",
    "Cations[meq]",
    "Anions[meq]",
    "Ca",
    "Mg",
    "Na",
    "K",
    "Fer",
    "Fe(II)",
    "Fe(III)",
    "Mn",
    "Sr",
    "Li+",
    "Al",
    "NH4",
    "H3O+",
    "HCO3",
    "CO3",
    "Cl",
    "SO4",
    "PO4",
    "NO3",
    "NO2",
    "HS-",
    "S2-",
    "OH-",
    "H2SiO4",
    "H3SiO4",
    "F",
    "Br",
    "CO2",
    "SiO2",
    "H4SiO4",
    "TOC",
    "18O",
    "13C",
    "a_C14",
    "2H",
    "3H",
    "age3H",
    "eH",
    "densité",
    "O2",
    "Débit",
    "TAC",
    "dureté[°THf]",
    "IEB",
    "Ryznar\tR-tendance\tLangelier\tL-tendance",
    "Na+K/Na+K+Ca",
    "Cl/Cl+HCO3",
    "Mg/Ca",
    "Sr/Ca",
    "Ca/Mg",
    "Na/K",
    "Ca+Mg",
    "Na+K",
    "Cl/Na",
    "Br/Cl",
    "Act.Rés.Ca",
    "Act.Rés.Ca+Mg",
    "Ca+Mg-Na-K",
    "HCO3+CO3-Cl-SO4",
    "Durov_X_SO4_HCO3",
    "Durov_Y_NaK_Ca",
    "IsCalcite",
    "pHs calcite",
    "IsAragonite",
    "pHs aragonite",
    "IsDolomite",
    "pHs dolomite",
    "IsGypse",
    "IsAnhydrite",
    "pCO2 éq.[atm]",
    "H2CO3 éq.[mmol/L]",
    "CO3calc",
    "CMTD",
    "_TAC",
    "_H2CO3",
    "_HCO3",
    "_CO3",
    "_pCO2",
    "C14calc",
    "C13calc",
    "C13Ouvert",
    "C13Fermé",
    "C13gazOuvert",
    "C13gazFermé",
    "FI",
    };
    return noms;
}

// lit_lignes_texte gives an empty optional for an absent or unreadable file; this returns an empty
// list rather than failing. Each line is trimmed of spaces at both ends before the checks, so "
// 'note" is skipped as a comment line and an indented name is kept without its indent. Duplicate
// names are kept as listed.
std::vector<std::string> lit_colonnes_supplementaires(const std::filesystem::path& chemin) {
    std::vector<std::string> noms;
    auto lignes = lit_lignes_texte(chemin);
    if (!lignes) return noms;
    for (const auto& ligne : lignes->lignes) {
        const std::string nom = coupe_espaces(ligne);
        if (nom.empty() || nom.front() == '\'') continue;
        noms.push_back(nom);
    }
    return noms;
}

// The creation order is Ca..SiO2 first, then the names before Ca ("n" to "Anions[meq]"), then the
// names after SiO2. For a table holding only n, Nom and Ca, the columns Mg..SiO2 are created
// first, then Libellé, Date and the rest.
int complete_colonnes_catalogue(table_analyses& table) {
    const std::vector<std::string>& noms = catalogue_colonnes();
    const auto debut = std::find(noms.begin(), noms.end(), "Ca");
    // The +1 makes the range include SiO2. Both names are in the catalogue, so neither find
    // returns end().
    const auto fin = std::find(noms.begin(), noms.end(), "SiO2") + 1;
    std::vector<std::string> ordre(debut, fin);
    ordre.insert(ordre.end(), noms.begin(), debut);
    ordre.insert(ordre.end(), fin, noms.end());
    // Auto-add is switched on so that indice_colonne creates each column cherche_colonne did not
    // find. The earlier flag is restored afterwards, so a table not in auto-add mode goes back to
    // its former lookup.
    const bool ajout = table.ajout_automatique();
    table.definit_ajout_automatique(true);
    int crees = 0;
    for (const std::string& nom : ordre) {
        if (table.cherche_colonne(nom) >= 0) continue;
        table.indice_colonne(nom);
        ++crees;
    }
    table.definit_ajout_automatique(ajout);
    return crees;
}

} // namespace ondavia
