// Concentration factor: each species amount over the smallest amount of that species.
#include "core/indicators_concentration_factor.hpp"

#include "core/cell_numbers.hpp"
#include "core/cell_text.hpp"
#include "core/indicators_text.hpp"

#include <vector>

namespace ondavia {

bool ajoute_facteur_concentration(table_analyses& table, const masse_molaire_colonne& masse_molaire,
                                  const suivi_progression& suivi) {
    const int debut = table.cherche_colonne("Ca");
    const int fin = table.cherche_colonne("H4SiO4");
    if (debut < 0 || fin < debut) return true;
    struct colonne_espece {
        int colonne;
        long double masse;
    };
    std::vector<colonne_espece> colonnes;
    for (int c = debut; c <= fin; ++c) {
        const long double m =
            masse_molaire ? masse_molaire(coupe_espaces(table.nom_colonne(c))) : 0;
        // A species without a positive molar mass has no mmol/L to compare.
        if (m > 0) colonnes.push_back({c, m});
    }
    const int n = table.nb_analyses();
    const int total = 2 * static_cast<int>(colonnes.size()) * n;
    int fait = 0;
    const auto pas = [&]() {
        ++fait;
        return !(suivi && fait % 20 == 0) || suivi(fait, total);
    };
    for (const auto& [colonne, masse] : colonnes) {
        long double plus_petit = 1000000;
        for (int ligne = 1; ligne <= n; ++ligne) {
            const long double mmol = lire_nombre(table.cellule(colonne, ligne)) / masse;
            if (mmol > 0 && mmol < plus_petit) plus_petit = mmol;
            if (!pas()) return false;
        }
        for (int ligne = 1; ligne <= n; ++ligne) {
            const std::string& cellule = table.cellule(colonne, ligne);
            // An empty value gets no factor: a cell that the pass does not rewrite would
            // otherwise gain one more field at every pass.
            if (!premier_champ(cellule).empty()) {
                const long double mmol = lire_nombre(cellule) / masse;
                const std::string facteur = texte_indicateur(mmol / plus_petit, 4, 2);
                if (!facteur.empty()) table.ecrit(colonne, ligne, cellule + " | " + facteur);
            }
            if (!pas()) return false;
        }
    }
    return true;
}

} // namespace ondavia
