// The main window's file commands without their dialogs: open (replacing or adding),
// save, reopen from the list.
#pragma once

#include "core/result.hpp"

#include <cstddef>
#include <string>

namespace ondavia {

struct session_ondavia;

// How an open command ended.
enum class issue_lecture {
    rien,     // nothing read: cancelled by the user, or "z_exe.ond"
    remplace, // the file's analyses replaced the table
    ajoute,   // the file's analyses were added at the end of the table
};

// The question asked when the table already holds analyses.
enum class question_lecture {
    remplacer_ou_ajouter, // the open command: replace, add or cancel
    remplacer_ou_annuler, // reopening in text-only mode: replace or cancel
};

// Reads the data file `chemin` (one double quote at each end removed) into the session:
// column auto-add mode on; with analyses present, asks whether to replace or add. After
// reading, the file becomes the current file, goes to the reopen list, "rep_ond" and
// "rep_xls" are set to its folder; a replacing read clears the modified state, an adding
// read sets it. Text files (.txt, .csv) belong to the text import, which is not available
// yet: they fail with a message. On failure the table is unchanged.
// The full path of a file, as the reopen list and the titles keep it.
std::string chemin_complet(const std::string& chemin);
// The file becomes the current file: titles, reopen list, folder keys (rep_ond, and rep_xls
// when asked).
void devient_fichier_courant(session_ondavia& session, const std::string& chemin, bool rep_xls);

resultat<issue_lecture>
ouvre_fichier(session_ondavia& session, const std::string& chemin, bool complete,
              question_lecture question = question_lecture::remplacer_ou_ajouter);

// Reopens entry `rang` (0-based) of the reopen list: ".OND" files are read as by the open
// command (complete); ".PRN", ".TXT" and spreadsheet files go to imports that are not
// available yet and fail with a message.
resultat<issue_lecture> rouvre_recent(session_ondavia& session, std::size_t rang);

// A name chosen in the open dialog gets ".ond" when its file name has no ".".
std::string complete_nom_ouverture(const std::string& nom);

// True when the table holds analyses to save; otherwise shows message 177.
bool verifie_enregistrement(const session_ondavia& session);
// The name the save dialog proposes: the current file without its extension.
std::string nom_propose_enregistrement(const session_ondavia& session);
// A name chosen in the save dialog gets ".ond" when it does not contain ".OND" (any case).
std::string complete_nom_enregistrement(const std::string& nom);

// Writes the data file `chemin` (atomic: a failed save keeps the previous file); then it
// becomes the current file, goes to the reopen list, "rep_ond" is set to its folder and the
// modified state is cleared. Refuses the recovery copy's own path, which the program deletes
// at exit.
statut enregistre_tableau(session_ondavia& session, const std::string& chemin);

// The message for a file whose import is not built yet (`genre`: "texte", "tableur", "PRN").
std::string message_import_indisponible(const std::string& genre, const std::string& chemin);

} // namespace ondavia
