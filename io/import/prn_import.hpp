// The cation results of an emission spectrometer's .prn file: Ca, Mg, Na, K, Fe (as Fe(II)),
// Mn and Sr, sample by sample, optionally multiplied by each sample's dilution factor.
#pragma once

#include "core/analysis_table.hpp"
#include "core/result.hpp"

#include <string>
#include <vector>

namespace ondavia {

// The settings of the PRN panel.
struct reglages_prn {
    std::string separateur_dilution = " x"; // text between a sample name and its factor ("S12 x10")
    std::string dilution_globale = "1";     // factor applied on top of every sample's own
    bool avec_etalons = false;              // read calibration lines too, each a new analysis
    int calcul = 0;                         // 0 with dilution, 1 raw + precision, 2 raw + mechanical dilution
    bool dilutions_en_fin = false;          // the factors are listed after a "dilutions" line
    bool absorbance = false;                // read the absorbance, never multiplied
};

struct import_prn {
    table_analyses table;
    std::vector<std::string> elements;  // the catalogue columns read, in the order met
    std::vector<std::string> non_lus;   // the element blocks met but not read ("Al", "Si")
    std::vector<std::string> messages;  // notices for the user (separator, dilution list)
};

// Reads the lines of a .prn file into a new table (tab or comma variant, recognised by the
// first line). A sample's calibration marker goes into its Groupe cell ("1" for samples).
// The block of an element other than the seven ends the block before it and is named in a
// notice of `messages`.
// Fails with " aucune analyse récupérable" when nothing was read.
resultat<import_prn> importe_prn(const std::vector<std::string>& lignes, const reglages_prn& reglages,
                                 const std::vector<std::string>& colonnes_supplementaires = {});

} // namespace ondavia
