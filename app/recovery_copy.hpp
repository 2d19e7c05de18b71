// The recovery copy "~ondavia.ond": the table saved in the program's directory while the
// program runs, offered again at the next start when the program did not end normally.
#pragma once

#include "core/result.hpp"

#include <filesystem>
#include <string_view>

namespace ondavia {

struct session_ondavia;

inline constexpr const char* fichier_copie_secours = "~ondavia.ond";

// The recovery copy, by mode:
// - "sauvegarde": writes the document there when the table holds at least one analysis;
// - "entrée" (start without a file): when the copy exists, asks whether to read it back;
//   Yes reads it completely, shows its path in the titles and sets the modified state (the
//   save then asks for a new name: the copy itself is never the current file); No deletes
//   it; Escape keeps it. A copy that cannot be read is kept and the failure returned;
// - "sortie" (end of the program): deletes the copy; when it still exists afterwards,
//   shows message 866 with its path and the result of the deletion.
// Questions and messages go through questions_courantes(). An unknown mode fails.
statut copie_secours(session_ondavia& session, std::string_view mode);

// True when `chemin` names the recovery copy of the session's directory.
bool est_copie_secours(const session_ondavia& session, const std::filesystem::path& chemin);

} // namespace ondavia
