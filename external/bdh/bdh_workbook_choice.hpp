// "1- utiliser ce Formatage" of the BDH+ panel without its window: the checks before the
// formatting workbook is read (Heure and Minute columns, a workbook that cannot be found, the
// blank template that should be copied under a name of its own), then the reading.
#pragma once

#include "core/analysis_table.hpp"
#include "external/bdh/bdh_setup.hpp"
#include "external/bdh/bdh_workbook.hpp"

#include <filesystem>
#include <functional>

namespace ondavia {

// The dialogs the panel opens; each returns the chosen path, or an empty one when cancelled.
struct dialogues_formatage {
    // " Sélectionner le fichier de FORMATAGE": another workbook.
    std::function<std::filesystem::path()> choisit_classeur;
    // " Adapter le nom du fichier de FORMATAGE à la période ciblée": the copy of the template.
    std::function<std::filesystem::path()> choisit_copie_modele;
};

enum class issue_formatage {
    lu,            // the workbook was read (`formatage` holds it; see `tableau_trouve`)
    annule,        // a dialog was cancelled, or the workbook could not be read (message shown)
    panneau_ferme, // the user chose to add Heure and Minute, or the template was copied: the
                   // panel closes (the six fields were saved after a copy)
};

struct formatage_prepare {
    issue_formatage issue = issue_formatage::annule;
    formatage_bdh formatage;
    std::filesystem::path classeur; // the workbook read
};

// The workbook of `reglage.classeur`: a name without folder is taken in the program's
// directory.
std::filesystem::path chemin_classeur_bdh(const reglage_bdh& reglage,
                                          const std::filesystem::path& repertoire_programme);

// The name the setup file keeps for a workbook: its file name when it lies in the program's
// directory, else its full path.
std::string nom_classeur_a_garder(const std::filesystem::path& chemin,
                                  const std::filesystem::path& repertoire_programme);

// Runs the checks and reads the workbook. A table without Heure or Minute asks whether to
// stop and add them (Yes closes the panel). A workbook that cannot be found is said and
// another is chosen. The blank template asks whether to copy it under a new name (Yes: the
// copy is made, becomes the workbook of `reglage`, oreHplus.ini is rewritten and the panel
// closes; No reads the template). A workbook without "#TABLEAU" is said; it gives no
// measurement. `reglage.classeur` follows the chosen workbook (its name when it lies in the
// program's directory, else its full path). Questions go through questions_courantes().
formatage_prepare prepare_formatage_bdh(const table_analyses& table, reglage_bdh& reglage,
                                        const std::filesystem::path& repertoire_programme,
                                        const dialogues_formatage& dialogues);

} // namespace ondavia
