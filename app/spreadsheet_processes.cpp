// Ending the spreadsheet program's processes from the Options menu.
#include "app/spreadsheet_processes.hpp"

#include "app/settings.hpp"
#include "core/questions.hpp"

#include <algorithm>
#include <vector>

namespace ondavia {

int termine_processus_tableur(const reglages_programme& reglages, processus_systeme& systeme) {
    const bool excel = reglages.tableur == tableur_excel;
    const std::string nom = excel ? "EXCEL" : "soffice";
    const std::string programme = excel ? "EXCEL" : "Open/LibreOffice";
    std::vector<int> restants = systeme.cherche(nom);
    if (restants.empty()) {
        questions_courantes().information("Pas de processus " + programme + " en court");
        return 0;
    }
    const std::string question = excel ? "Terminer tous les  processus EXCEL en court ?\n n="
                                       : "Terminer tous les  processus Open/LibreOffice en cours ?\n n=";
    if (questions_courantes().boite_message("Ondavia", "ON", question + std::to_string(restants.size())) != 'O')
        return 0;
    // One at a time until none is left. Each process is asked once: one that is slow to
    // end, or refuses, is not asked again, so the loop always ends.
    int termines = 0;
    std::vector<int> demandes;
    while (!restants.empty()) {
        for (const int pid : restants) {
            demandes.push_back(pid);
            if (systeme.termine(pid)) ++termines;
        }
        restants.clear();
        for (const int pid : systeme.cherche(nom))
            if (std::find(demandes.begin(), demandes.end(), pid) == demandes.end()) restants.push_back(pid);
    }
    questions_courantes().information(std::to_string(termines) + "  process " + programme + " stoppé(s)");
    return termines;
}

} // namespace ondavia
