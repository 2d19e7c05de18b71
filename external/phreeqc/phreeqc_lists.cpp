// The user's lists for PHREEQC.
#include "external/phreeqc/phreeqc_lists.hpp"

#include "core/column_catalogue.hpp"

#include <system_error>

namespace ondavia {

const std::vector<std::string>& mineraux_par_defaut() {
    static const std::vector<std::string> noms = {
        "Anhydrite", "Aragonite", "Calcite",    "CO2(g)",     "Dolomite", "Fluorite",
        "Gypsum",    "Halite",    "Chalcedony", "Chrysotile", "Quartz",   "Sepiolite(d)",
        "Sepiolite", "SiO2(a)",   "Talc",       "Mirabilite"};
    return noms;
}

// Both lists are read as the supplementary columns file is: one trimmed name per line.
std::vector<std::string> lit_elements_phreeqc(const std::filesystem::path& dossier) {
    return lit_colonnes_supplementaires(dossier / fichier_elements_phreeqc);
}

liste_mineraux lit_mineraux_phreeqc(const std::filesystem::path& dossier) {
    liste_mineraux liste;
    std::error_code ec;
    if (std::filesystem::exists(dossier / fichier_indices_phreeqc, ec))
        liste.noms = lit_colonnes_supplementaires(dossier / fichier_indices_phreeqc);
    liste.du_fichier = !liste.noms.empty();
    if (liste.noms.empty()) liste.noms = mineraux_par_defaut();
    return liste;
}

} // namespace ondavia
