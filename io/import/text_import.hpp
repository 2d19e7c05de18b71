// The import of a laboratory table written as text: tab-separated .txt, semicolon .csv, and
// comma-separated .csv with "." decimals.
#pragma once

#include "core/analysis_table.hpp"
#include "core/result.hpp"
#include "core/species_table.hpp"
#include "io/import/column_correspondence.hpp"
#include "io/import/import_numbers.hpp"

#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace ondavia {

// The unit a "#unit=" line of the file declares, when it is exactly "mg/L", "meq/L" or
// "mmol/L"; nullopt when the file has no such line or another text (the panel then asks).
// `declaree` receives the line's text, whatever it is.
std::optional<unite_source> unite_du_fichier(const std::vector<std::string>& lignes, std::string* declaree = nullptr);

struct import_texte {
    table_analyses table;
    std::string lieu = "Lieu :";
    std::vector<std::string> non_utilises; // headings that no column took, as written
    std::vector<std::string> avis;         // notices for the user, one line each
};

// Imports the table of the text file's `lignes` (as read, any encoding already decoded):
// the header line is the first with a heading holding "NOM", "NAME" or "SAMPLE" (else the
// first whose headings name Mg, the names then taken from the column that looks most like
// names); every catalogue column is taken from the field of its heading, coordinates (X, Y,
// Longitude, Latitude) are kept in columns of their own, and the headings left unused are
// named in `avis`. Fails with a message naming the file when no header line is found, when
// no line under it names a sample, beyond the import's limit, or when stopped.
resultat<import_texte> importe_lignes_texte(const std::vector<std::string>& lignes, const std::string& nom_fichier,
                                            unite_source unite, const table_especes& especes,
                                            const table_correspondance& correspondance,
                                            const std::vector<std::string>& colonnes_supplementaires,
                                            const std::function<bool()>& arret = {});

} // namespace ondavia
