// Parsing the command line of ondavia-cli into a command and its options.
#pragma once

#include "core/result.hpp"

#include <optional>
#include <string>
#include <vector>

namespace ondavia {

struct options_cli {
    std::string commande;          // convert, compute, ...
    std::string entree;            // INPUT
    std::optional<std::string> sortie; // -o OUTPUT
    std::optional<char> decimale;  // --decimal . | ,
    std::optional<std::string> langue; // --lang fr|en|de|es: the language file of the messages
    // Options of the computation pass.
    std::optional<int> approximation; // --approximation 0..4
    bool sans_h = false;              // --sans-h
    std::optional<long double> temperature_table; // --table-temperature T
    bool tds_sans_sio2 = false;       // --tds-sans-sio2
    // Options of export (the export panel's settings).
    std::optional<int> quoi;             // --what 0..6
    std::optional<int> valeurs;          // --values mg|meq|gamma|activity|fc|mg+meq|mmol (0..6)
    std::optional<std::string> colonnes; // --columns LIST.dls
    bool sans_intitule = false;          // --no-heading
    std::optional<int> format_r;         // --r a|b|c (0..2): the file for R
    std::optional<int> index;            // --index nom|nom+date|... (0..6), format a
    // Options of import (the sheet chooser's and the text panel's settings); the sheet and the
    // unit also serve the other commands when INPUT is a workbook or a text table.
    std::optional<std::string> feuille;  // --sheet N|NAME
    std::optional<int> unite;            // --unit mg|meq|mmol (0..2)
    std::string filtre;                  // --filter TEXT
    std::string du, au;                  // --from N, --to N
    std::optional<std::string> ajout;    // --append EXISTING.ond
    // PRN files (the PRN panel's settings).
    std::optional<std::string> separateur_dilution; // --dilution-separator TEXT
    std::optional<std::string> dilution_globale;    // --global-dilution N
    bool avec_etalons = false;                      // --with-standards
    int calcul_prn = 0;                             // --calcul 0|1|2
    bool absorbance = false;                        // --absorbance
    bool dilutions_en_fin = false;                  // --dilutions-at-end
    // Options of groups.
    std::optional<std::string> clusters; // --from-clusters acp_res_clusters.txt
    bool anciens_groupes = false;        // --keep-old-groups: the old groups go to Libellé
    // Options of bdh.
    std::optional<std::string> classeur_bdh;   // --workbook W (.xlsx, .ods, .xls)
    std::optional<std::string> prefixe_bdh;    // --prefix P
    std::optional<std::string> repertoire_bdh; // --out DIR
    bool forcer = false;                       // --force: existing files are replaced
    // Options of classify.
    std::optional<std::string> zones; // --zones FILE.ternaire.txt
    // Options of draw.
    std::string cle;                   // KEY: Piper, Schoeller, ...
    std::optional<int> taille;         // --size PERCENT
    std::optional<std::string> vue;    // --view global|cations|anions|ternaire
    std::optional<std::string> mode;   // --mode couleur|nb|gris
    std::vector<std::string> reglages; // --set SETTING=VALUE, in order
    std::optional<std::string> colonne_x; // --x COLUMN (XY)
    std::optional<std::string> colonne_y; // --y COLUMN (XY)
    bool chaque = false;               // --each: one image per selected analysis into the folder -o
    std::optional<std::string> format_images; // --format svg|png|pdf|emf|wmf, with --each
    std::optional<std::string> mineraux; // --minerals kor.txt (Korj)
    // Options of stats: one of the three tables.
    enum class tableau_stats { aucun, correlation, groupes, toutes, extraction };
    tableau_stats stats = tableau_stats::aucun; // --correlation, --groups, --all, --extract
    bool r2 = false;                            // --r2
    std::optional<std::string> groupe;          // --group G
    std::optional<long double> balance_maxi;    // --balance-max B
    std::optional<long double> coef_minimum;    // --coef-min C
    bool triangulaire = false;                  // --triangular
    bool mini_maxi = false;                     // --minmax
    std::string colonne_extraite;               // --extract COLUMN
    bool sans_precision = false;                // --full: values written in full
    std::optional<int> chiffres;                // --digits P
    std::optional<int> decimales_stats;         // --decimals D
    // Options of cluster.
    std::optional<long double> seuil;     // --threshold PCT
    bool sans_normalisation = false;      // --no-normalisation
    std::optional<std::string> journal;   // --log FILE
    std::optional<std::string> image;     // --image DENDRO.(png|svg|pdf|emf|json)
    // Options of phreeqc.
    bool lancer = false;                // --run: run PHREEQC and read its indices back
    bool toutes = false;                // --all: every analysis, whatever its Phreeq cell
    std::optional<std::string> base;    // --database FILE
    std::optional<std::string> phreeqc; // --phreeqc PROGRAM
    std::optional<std::string> table;   // --table OUT.ond|.txt: the table with the SI columns
};

// The command's options, or a usage message.
resultat<options_cli> analyse_ligne_commande(const std::vector<std::string>& arguments);

// The usage text printed for --help and with usage errors.
std::string texte_usage();

} // namespace ondavia
