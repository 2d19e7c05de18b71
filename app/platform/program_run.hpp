// Starting external programs on this system: the PATH lookup, a run that is waited for and a
// detached start, each with an argument list (no shell).
#pragma once

#include "core/external_programs.hpp"

#include <filesystem>
#include <optional>
#include <string>

namespace ondavia {

// The executable file that `nom` names: a path when it holds a directory separator, otherwise
// the first match in the folders of $PATH. Nullopt when none is an executable file.
std::optional<std::filesystem::path> cherche_programme(const std::string& nom);

// The programs of this system (POSIX spawn; on other systems every start fails with a message).
class lanceur_du_systeme : public lanceur_programmes {
  public:
    std::optional<std::filesystem::path> trouve(const std::string& nom) override;
    fin_programme execute(const std::filesystem::path& programme,
                          const std::vector<std::string>& arguments,
                          const std::filesystem::path& dossier) override;
    bool demarre(const std::filesystem::path& programme, const std::vector<std::string>& arguments,
                 const std::filesystem::path& dossier) override;
};

} // namespace ondavia
