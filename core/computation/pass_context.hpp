// Inside the computation pass: the columns, species and constants found once per pass, and
// the state of the analysis being computed.
#pragma once

#include "core/analysis_table.hpp"
#include "core/computation/activity_models.hpp"
#include "core/computation/analysis_state.hpp"
#include "core/computation/computation_options.hpp"
#include "core/computation/indicators_hook.hpp"
#include "core/constants_table.hpp"
#include "core/indicators.hpp"
#include "core/species_table.hpp"

#include <string>
#include <string_view>
#include <vector>

namespace ondavia::detail_calcul {

// A species column of a range, with its species index and correction factor.
struct colonne_espece {
    int colonne = -1;
    int espece = 0;
    long double facteur = 1;
};

struct contexte_passe {
    contexte_passe(table_analyses& t, const table_especes& e, const table_constantes& k,
                   const options_calcul& o);

    table_analyses& table;
    const table_especes& especes;
    const table_constantes& constantes;
    const options_calcul& options;

    // Columns (-1 when the table lacks them).
    int c_groupe, c_tds, c_temperature, c_ph, c_c25, c_c25lab, c_ccalc, c_ecart, c_bca_ca,
        c_bca_bic, c_bca_tds, c_bal_hco3, c_bal_ca, c_balance, c_refaire, c_cations, c_anions, c_ca,
        c_h3o, c_oh, c_hco3, c_al, c_sio2, c_h4sio4, c_h3sio4, c_h2sio4, c_tac, c_ryznar,
        c_is_calcite, c_phs_calcite, c_is_aragonite, c_phs_aragonite, c_is_dolomite, c_phs_dolomite,
        c_is_gypse, c_is_anhydrite, c_pco2, c_h2co3, c_co3calc, c_cmtd, c_tac_calc, c_h2co3_calc,
        c_hco3_calc, c_co3_calc, c_pco2_calc;
    // Ca..SiO2 (or up to the column before SiO2), species other than H2SiO4 and H3SiO4.
    std::vector<colonne_espece> sommes;
    // Ca..H4SiO4, species other than SiO2: the cells rewritten with their activities.
    std::vector<colonne_espece> activites;
    // For each entry of `activites`, its class of equal charge, a° and b (equal γ), and the
    // classes' γ in the evaluation under way.
    std::vector<int> classe_gamma;
    struct classe_activite {
        int charge;
        long double a0, b;
        bool calcule = false;
        long double log_gamma = 0, gamma = 1;
    };
    std::vector<classe_activite> classes_gamma;
    // Entries of `sommes` of H3O+ and OH- when each species has exactly one column (-1
    // otherwise): the hydronium iterations then add only their terms to the other sums.
    int somme_h3o = -1, somme_oh = -1;
    // Species indices (0 when absent).
    int e_h3o, e_oh, e_hco3, e_co3, e_h2co3, e_ca, e_mg, e_na, e_k, e_cl, e_so4, e_no3, e_no2,
        e_po4, e_br, e_f, e_co2, e_al, e_sio2, e_h4sio4, e_h3sio4, e_h2sio4;
    // Constant rows (0 when absent: log K 0).
    int k0, k1, k2, kc, kr, kd, kg, ka, ki13, ki14;
    constantes_debye_huckel dh_25;

    colonnes_indicateurs colonnes_indicateurs_passe; // found once for the indicators
    especes_indicateurs especes_indicateurs_passe;   // found once for the indicators
    std::string zero_5_5; // formate_nombre(0, 5, 5), the most written text of the species cells
    struct gamma_ecrit {
        long double gamma;
        std::string texte;
    };
    // γ texts of the analysis being written: the first nb_gammas_ecrits entries (the
    // others keep their buffers for the next analyses).
    std::vector<gamma_ecrit> gammas_ecrits;
    std::size_t nb_gammas_ecrits = 0;

    std::string texte;      // the cell being built when its column is missing
    std::string valeur_lue; // a field read from a cell that is then rewritten
    etat_analyse etat;
    std::vector<long double> mg_lu; // the number of each column of `sommes` in this analysis

    long double masse(int indice) const {
        const espece* e = especes.espece_d_indice(indice);
        return e ? e->masse : 0;
    }
    // Activity (mmol/L) by the rule of the equilibria: a name that is no species counts 1.
    long double activite(int indice) const {
        return indice > 0 ? etat.especes[static_cast<std::size_t>(indice)].activite : 1;
    }
    long double log_k(int ligne) const { return constantes.log_k(ligne, etat.temperature_k); }
    void ecrit(int colonne, std::string texte) {
        if (colonne >= 0) table.ecrit(colonne, etat.ligne, std::move(texte));
    }
    // The cell of `colonne` in the current analysis, emptied, to be built in place: its
    // buffer stays from one pass to the next, so no string is allocated per number or per
    // cell. A missing column gives a scratch text that nothing reads.
    std::string& nouvelle_cellule(int colonne) {
        std::string* cellule = colonne >= 0 ? table.cellule_a_ecrire(colonne, etat.ligne) : nullptr;
        std::string& t = cellule ? *cellule : texte;
        t.clear();
        return t;
    }
    void vide(int colonne) {
        if (colonne >= 0 && !table.cellule(colonne, etat.ligne).empty())
            table.ecrit(colonne, etat.ligne, {});
    }
    const std::string& cellule(int colonne) const {
        static const std::string vide_;
        return colonne >= 0 ? table.cellule(colonne, etat.ligne) : vide_;
    }
};

// formate_nombre, or an empty text for a value that is not a finite number: a cell that
// cannot be computed is emptied rather than written "NAN" or "INF".
std::string nombre_ou_vide(long double x, int largeur, int decimales);
// nombre_ou_vide appended to `sortie`: nothing for a value that is not a finite number.
void ajoute_nombre_ou_rien(std::string& sortie, long double x, int largeur, int decimales);
// Writes nombre_ou_vide(x, largeur, decimales) into a column of the current analysis.
void ecrit_nombre_seul(contexte_passe& c, int colonne, long double x, int largeur, int decimales);
// Writes nombre_ou_vide(x, ...) + separateur + nombre_ou_vide(y, ...).
void ecrit_deux_nombres(contexte_passe& c, int colonne, long double x, int largeur_x,
                        int decimales_x, std::string_view separateur, long double y,
                        int largeur_y, int decimales_y);

// lire_nombre of a cell, with a short way for the plain decimals that the pass reads most
// ("40.08", "12,5", "7"): their digits are taken as an integer and divided by a power of
// ten, which gives the same correctly rounded long double. Anything else goes to
// lire_nombre.
long double lit_nombre(std::string_view cellule);

// The first bar field of a cell, trimmed (no copy).
std::string_view premier_champ(std::string_view cellule);

// Silica speciation: H4SiO4, H3SiO4, H2SiO4 and the fields of SiO2, when SiO2 is given.
void speciation_silice(contexte_passe& c);
// Saturation indices, pHs, Ryznar and Langelier.
void indices_saturation(contexte_passe& c);
// Carbonic acid, pCO2, carbonate, alkalinity, total inorganic carbon and its speciation.
void equilibres_carbonates(contexte_passe& c);

} // namespace ondavia::detail_calcul
