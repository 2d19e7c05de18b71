// The programs of this system behind the logic's interface, started by program_start.
#include "app/platform/program_run.hpp"

namespace ondavia {

namespace fs = std::filesystem;

std::optional<fs::path> lanceur_du_systeme::trouve(const std::string& nom) {
    return cherche_programme(nom);
}

fin_programme lanceur_du_systeme::execute(const fs::path& programme,
                                          const std::vector<std::string>& arguments,
                                          const fs::path& dossier) {
    fin_programme fin;
    const auto sortie = execute_programme({programme.string(), arguments, dossier, {}});
    if (!sortie) {
        fin.erreur = sortie.message();
        return fin;
    }
    fin.lance = true;
    // A program ended by a signal has no exit status of its own.
    fin.statut = sortie->code >= 128 ? -1 : sortie->code;
    return fin;
}

bool lanceur_du_systeme::demarre(const fs::path& programme,
                                 const std::vector<std::string>& arguments,
                                 const fs::path& dossier) {
    return static_cast<bool>(lance_programme_detache({programme.string(), arguments, dossier, {}}));
}

} // namespace ondavia
