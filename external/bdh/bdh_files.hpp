// The content of the three BDH+ files: measurements (13 fields), samples (15 fields) and
// discharges (6 fields), built from the analysis table and the formatting workbook.
#pragma once

#include "core/analysis_table.hpp"
#include "core/result.hpp"
#include "external/bdh/bdh_setup.hpp"
#include "external/bdh/bdh_workbook.hpp"

#include <string>

namespace ondavia {

// Everything the files are built from.
struct entree_bdh {
    const table_analyses& table;
    const formatage_bdh& formatage;
    const reglage_bdh& reglage;
    std::string source; // the data file's name, last field of the measurement and sample lines
};

// The three files as UTF-8 text with CR LF line ends, and their numbers of data lines.
struct contenu_bdh {
    std::string mesures, echantillons, debits;
    long lignes_mesures = 0, lignes_echantillons = 0, lignes_debits = 0;
};

// Refuses, before anything is written, a text that would cut a line or a field of the files:
// a ";", a line break or a tab in the Nom, Libellé, Date, Heure, Minute or Débit cell of an
// analysis, or in a cell that the correspondence maps. The message names the file, the row
// (analysis number) and the column.
statut verifie_textes_bdh(const entree_bdh& entree, std::string_view fichier);

// Builds the three files. Measurements: 4 lines of e-mail addresses and separators, the
// heading, then per analysis and per correspondence row whose T0 names a table column with
// a value: site;Nom;Libellé;T1;value;T2;T3;;T4;T5;T6;source; . Samples: the same 4 lines
// and heading, then per analysis site;Nom;altitude;ground gallery;0;0;Libellé;water;date;
// time;manual;;;;source . Discharges: 2 lines, the heading, then per analysis with a Débit:
// site;Nom;date;time;method;Débit . Values keep the first bar field of their cell, trimmed,
// with "," turned into "."; Nom and Libellé are trimmed.
contenu_bdh construit_fichiers_bdh(const entree_bdh& entree);

} // namespace ondavia
