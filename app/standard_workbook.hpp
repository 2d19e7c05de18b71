// The empty standard workbook: a copy of the program's template, made beside it as an
// .xlsx for the user to fill in with the spreadsheet program and import afterwards.
#pragma once

#include "app/session.hpp"
#include "core/result.hpp"

#include <filesystem>
#include <optional>

namespace ondavia {

// The template's name in the program's directory (and in the data folder it was seeded from).
inline constexpr const char* nom_modele_classeur = "__Fichier exemple1.xl0";

// The copy beside the template: the same name with ".xlsx".
std::filesystem::path chemin_classeur_normalise(const std::filesystem::path& repertoire);

// Makes the copy and returns the file to open: the template is copied (with its date) when
// the copy is missing or has the template's date; a copy whose date differs (the user has
// filled it in) is replaced only when the user says so (messages 852 to 855): Yes replaces,
// No keeps and opens it, Cancel returns nothing. The template is taken from the program's
// directory, else from the data folder; a missing template is an error naming where it was
// looked for.
resultat<std::optional<std::filesystem::path>> prepare_classeur_normalise(const session_ondavia& session);

} // namespace ondavia
