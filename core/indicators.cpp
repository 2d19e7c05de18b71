// Writing the derived indicators of one analysis into the analysis table, by column name.
#include "core/indicators.hpp"

#include "core/cell_numbers.hpp"
#include "core/indicators_carbon.hpp"
#include "core/indicators_carbon13.hpp"
#include "core/indicators_durov_chadha.hpp"
#include "core/indicators_hardness_ratios.hpp"
#include "core/indicators_ionic_strength.hpp"
#include "core/indicators_redox.hpp"
#include "core/indicators_text.hpp"
#include "core/indicators_tritium.hpp"

#include <optional>
#include <string>

namespace ondavia {

namespace {

constexpr std::string_view noms_colonnes[] = {
    "dureté[°THf]",
    "IEB",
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
    "eH",
    "13C",
    "3H",
    "age3H",
    "C14calc",
    "C13calc",
    "C13Ouvert",
    "C13Fermé",
    "C13gazOuvert",
    "C13gazFermé",
    "FI",
};

void ecrit_cellules(table_analyses& table, const colonnes_indicateurs& colonnes, int ligne,
                    std::vector<cellule_indicateur> cellules) {
    for (auto& c : cellules) {
        const int col = colonnes.indice(c.colonne);
        if (col >= 0) table.ecrit(col, ligne, std::move(c.texte));
    }
}

void ecrit_si_present(table_analyses& table, const colonnes_indicateurs& colonnes, int ligne,
                      std::string_view nom, std::string texte) {
    const int col = colonnes.indice(nom);
    if (col >= 0) table.ecrit(col, ligne, std::move(texte));
}

// The measured value of a cell (its first bar field), absent when the column or the value is.
std::optional<long double> mesure(const table_analyses& table, const colonnes_indicateurs& colonnes,
                                  int ligne, std::string_view nom) {
    const int col = colonnes.indice(nom);
    if (col < 0) return std::nullopt;
    const std::string valeur = premier_champ(table.cellule(col, ligne));
    if (valeur.empty()) return std::nullopt;
    return lire_nombre(valeur);
}

} // namespace

colonnes_indicateurs::colonnes_indicateurs(const table_analyses& table) {
    for (const auto nom : noms_colonnes)
        positions_.emplace_back(nom, table.cherche_colonne(nom));
}

int colonnes_indicateurs::indice(std::string_view nom) const {
    for (const auto& [n, position] : positions_)
        if (n == nom) return position;
    return -1;
}

void ecrit_durete_et_rapports(table_analyses& table, const colonnes_indicateurs& colonnes,
                              int ligne, const valeurs_analyse& v) {
    ecrit_cellules(table, colonnes, ligne, cellules_durete_rapports(v));
    ecrit_cellules(table, colonnes, ligne, cellules_durov_chadha(v));
}

void ecrit_redox_carbone_tritium(table_analyses& table, const colonnes_indicateurs& colonnes,
                                 int ligne, const valeurs_analyse& v,
                                 const reglages_indicateurs& reglages) {
    if (const int eh = colonnes.indice("eH"); eh >= 0) {
        if (auto texte = texte_eh(table.cellule(eh, ligne), v.temperature_kelvin))
            table.ecrit(eh, ligne, std::move(*texte));
    }

    if (colonnes.indice("C14calc") >= 0 || colonnes.indice("C13calc") >= 0) {
        const carbone_dissous carbone = carbone_inorganique(v);
        ecrit_si_present(table, colonnes, ligne, "C14calc", texte_c14(volumes_c14(v, carbone)));
        ecrit_si_present(table, colonnes, ligne, "C13calc", texte_c13(volumes_c13(carbone)));
    }

    if (colonnes.indice("age3H") >= 0 && colonnes.indice("3H") >= 0) {
        const long double tritium = mesure(table, colonnes, ligne, "3H").value_or(0);
        ecrit_si_present(table, colonnes, ligne, "age3H",
                         texte_age_tritium(ages_tritium_de(tritium, reglages)));
    }

    if (colonnes.indice("C13Ouvert") >= 0) {
        const std::optional<long double> delta = mesure(table, colonnes, ligne, "13C");
        const auto ouvert = c13_systeme_ouvert(v, delta);
        const auto ferme = c13_systeme_ferme(v, delta);
        ecrit_si_present(table, colonnes, ligne, "C13Ouvert", texte_c13_ouvert(ouvert));
        ecrit_si_present(table, colonnes, ligne, "C13Fermé", texte_c13_ferme(ferme));
        ecrit_si_present(table, colonnes, ligne, "C13gazOuvert",
                         texte_c13_gaz(ouvert ? ouvert->gaz : std::nullopt));
        ecrit_si_present(table, colonnes, ligne, "C13gazFermé",
                         texte_c13_gaz(ferme ? ferme->gaz : std::nullopt));
    }

    ecrit_si_present(table, colonnes, ligne, "FI",
                     texte_force_ionique(v.force_ionique, v.conductivite_calculee));
}

void ecrit_indicateurs(table_analyses& table, int ligne, const valeurs_analyse& v,
                       const reglages_indicateurs& reglages) {
    const colonnes_indicateurs colonnes(table);
    ecrit_durete_et_rapports(table, colonnes, ligne, v);
    ecrit_redox_carbone_tritium(table, colonnes, ligne, v, reglages);
}

} // namespace ondavia
