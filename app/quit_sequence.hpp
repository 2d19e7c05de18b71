// The questions and actions of quitting the program, without its windows.
#pragma once

#include <functional>

namespace ondavia {

struct session_ondavia;

enum class issue_sortie {
    reste_ouvert,      // the program keeps running
    fin,               // settings written, recovery copy deleted: end the program
    fin_sans_reglages, // the user refused to save: recovery copy deleted, settings not written
};

// Quitting: when the table is modified, holds analyses and quit_direct is off, asks whether
// to save (Yes runs `enregistre`, the save command, which returns true when the file was
// written: a cancelled or failed save keeps the program running; No deletes the recovery
// copy and ends without writing the settings; Cancel goes on). Then writes the settings;
// with quit_direct on, deletes the recovery copy and ends; otherwise asks the final
// confirmation, Yes deleting the recovery copy and ending. Questions go through
// questions_courantes(); a settings file that cannot be written is reported there.
issue_sortie sequence_sortie(session_ondavia& session, const std::function<bool()>& enregistre);

} // namespace ondavia
