// The one interface through which logic starts external programs (PHREEQC, an interactive
// PHREEQC): the platform implements it, tests pass a stand-in.
#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

namespace ondavia {

// How a program run that was waited for ended.
struct fin_programme {
    bool lance = false; // the process could be started
    int statut = -1;    // its exit status (-1 when it did not start or was killed)
    std::string erreur; // why it could not be started, for the user
};

// Starting programs, always with an argument list and never through a shell, so that no
// argument is split or interpreted.
class lanceur_programmes {
  public:
    virtual ~lanceur_programmes() = default;
    // The executable that `nom` names: a path (holding a directory separator) when it is an
    // executable file, otherwise the first executable of that name on the PATH; nullopt when
    // there is none.
    virtual std::optional<std::filesystem::path> trouve(const std::string& nom) = 0;
    // Runs `programme` with `arguments` in the folder `dossier` and waits for its end, without
    // time limit. Its standard input is empty and its standard output and error are dropped.
    virtual fin_programme execute(const std::filesystem::path& programme,
                                  const std::vector<std::string>& arguments,
                                  const std::filesystem::path& dossier) = 0;
    // Starts `programme` with `arguments` in `dossier` and does not wait for it. False when it
    // could not be started.
    virtual bool demarre(const std::filesystem::path& programme,
                         const std::vector<std::string>& arguments,
                         const std::filesystem::path& dossier) = 0;
};

} // namespace ondavia
