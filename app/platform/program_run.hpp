// The programs of this system behind the interface the logic starts programs through; the
// starting itself is program_start's.
#pragma once

#include "app/platform/program_start.hpp"
#include "core/external_programs.hpp"

#include <filesystem>
#include <optional>
#include <string>

namespace ondavia {

// The programs of this system (fork and exec; on other systems every start fails with a message).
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
