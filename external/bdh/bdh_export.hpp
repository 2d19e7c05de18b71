// "2- traiter les données": the checks of the BDH+ export, the uniqueness test of the sample
// indexes with its report, the questions, and the three files written together.
#pragma once

#include "core/analysis_table.hpp"
#include "core/result.hpp"
#include "external/bdh/bdh_files.hpp"
#include "external/bdh/bdh_setup.hpp"
#include "external/bdh/bdh_workbook.hpp"

#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace ondavia {

// A repeated sample index: the analysis and the first one with the same trimmed Libellé.
struct doublon_bdh {
    int ligne = 0;
    std::string libelle;
    int premiere = 0;
};

// The repeats among the trimmed, non-empty Libellé cells of the analyses, in table order
// (one hash lookup per analysis).
std::vector<doublon_bdh> doublons_libelle(const table_analyses& table);

// The report of the repeats: heading lines, then row, Libellé, " existe déjà en ligne ",
// first row, tab-separated.
std::vector<std::string> rapport_doublons(const std::vector<doublon_bdh>& doublons,
                                          int nb_analyses);

// The digits of a text as the period check shows them: 8 or 6 digits get a "-" after the
// fourth ("20202021" gives "2020-2021"); other counts are shown as they are.
std::string periode_affichee(std::string_view texte);

// What the export needs besides the table and the formatting.
struct demande_bdh {
    reglage_bdh reglage;         // the six fields (folder, prefix, site, addresses)
    std::string fichier_donnees; // the data file's name: source field and period check
    // The answer to "existent déjà ... écraser ?"; nullopt asks the question.
    std::optional<bool> ecraser;
};

// What the platform offers (all optional): the clipboard, the text editor and the progress. Without a
// clipboard (the batch command) the closing message, which says the discharge file is on
// the clipboard, is not shown.
struct services_bdh {
    std::function<void(const std::string&)> presse_papier;
    std::function<void(const std::filesystem::path&)> edite;
    // The percentage done while the files are made: 0, then a third per file, 100 once the
    // three are written.
    std::function<void(int)> progression;
};

struct bilan_bdh {
    bool ecrits = false; // the three files were written
    std::string erreur;  // why nothing was written (refusal, failure); empty when the
                         // user stopped at a question
    std::vector<std::filesystem::path> fichiers; // measurements, samples, discharges
    long lignes = 0;                             // lines written in the three files
    std::vector<doublon_bdh> doublons;
    std::filesystem::path rapport; // the report of repeats, when one was written
};

// Runs the checks (folder, analyses, period, Libellé, Débit, Heure and Minute), refuses texts
// holding ";" or line breaks, tests the uniqueness of Libellé (report written to the output
// folder, put on the clipboard and opened), asks the final question and the overwrite
// question, then writes the three files together. Questions and messages go through
// questions_courantes(); a No, a refusal or a failure stops with nothing written but the
// report (`erreur` says why, empty when the user chose to stop).
bilan_bdh exporte_bdh(const table_analyses& table, const formatage_bdh& formatage,
                      const demande_bdh& demande, const services_bdh& services = {});

} // namespace ondavia
