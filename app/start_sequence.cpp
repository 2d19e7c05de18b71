// The start of the program without its windows: the session built from the program's
// directory, then the command line's file or the recovery copy.
#include "app/start_sequence.hpp"

#include "app/computation_run.hpp"
#include "core/questions.hpp"
#include "io/language_files.hpp"

#include "app/command_line.hpp"
#include "app/file_commands.hpp"
#include "app/recent_files.hpp"
#include "app/recovery_copy.hpp"
#include "core/column_catalogue.hpp"

namespace ondavia {

// The steps run in order: the table with its supplementary columns, the settings, the reopen list,
// then the constants. A constants failure is only reported, and the session keeps the constants it
// was constructed with.
session_ondavia initialise_session(const std::filesystem::path& repertoire,
                                   const std::filesystem::path& donnees) {
    session_ondavia session;
    session.repertoire = repertoire;
    session.donnees = donnees;
    session.document.table =
        table_analyses(lit_colonnes_supplementaires(repertoire / fichier_colonnes_supplementaires));
    session.reglages = lit_reglages(session.chemin_reglages(), repertoire);
    session.recents = charge_liste_recents(session.chemin_liste_recents()).chemins;
    if (auto constantes = charge_constantes_programme(repertoire, donnees))
        session.constantes = std::move(*constantes);
    else
        questions_courantes().information(constantes.message());
    return session;
}

// The program's directory is used when it holds the French file or when no data folder was given.
// Otherwise the data folder is used.
void charge_catalogue_session(const session_ondavia& session, const std::filesystem::path& donnees) {
    std::error_code ec;
    const bool dans_le_programme = std::filesystem::is_regular_file(session.repertoire / langue_francais, ec);
    construit_catalogue(dans_le_programme || donnees.empty() ? session.repertoire : donnees,
                        session.reglages.langage, session.numeros_affiches, donnees);
}

// The modified state is cleared before the switch, so every outcome, including an ignored name or
// a failure, leaves the session unmodified. The data file is opened with auto-add set to true.
statut traite_demarrage(session_ondavia& session, const std::string& nom) {
    session.modifie = false;
    switch (classe_nom_demarrage(nom)) {
    case action_demarrage::aucune:
    case action_demarrage::ignorer:
        return statut::succes();
    case action_demarrage::copie_secours:
        return copie_secours(session, "entrée");
    case action_demarrage::lire_donnees: {
        auto lu = ouvre_fichier(session, nom, true);
        return lu ? statut::succes() : statut::echec(lu.message());
    }
    // The spreadsheet import always returns a failure message here; nothing is read.
    case action_demarrage::import_tableur:
        return statut::echec(message_import_indisponible("tableur", nom));
    }
    // This is reached only for a value outside the listed actions, which is treated as success.
    return statut::succes();
}

} // namespace ondavia
