// The language of ondavia-cli's messages.
#include "cli/message_language.hpp"

#include "app/settings.hpp"
#include "io/language_files.hpp"

namespace ondavia {

namespace fs = std::filesystem;

std::string fichier_langue_cli(const std::optional<std::string>& langue, const fs::path& repertoire_programme) {
    if (langue) {
        if (*langue == "en") return langue_anglais;
        if (*langue == "de") return langue_allemand;
        if (*langue == "es") return langue_espagnol;
        return langue_francais;
    }
    std::error_code ec;
    if (repertoire_programme.empty() || !fs::is_regular_file(repertoire_programme / fichier_reglages, ec))
        return langue_francais;
    // The settings file is only read: the batch command never writes it.
    auto fichier = fichier_cles::charge(repertoire_programme / fichier_reglages);
    if (!fichier) return langue_francais;
    return lit_reglages(*fichier, repertoire_programme).langage;
}

void charge_catalogue_cli(const std::optional<std::string>& langue, const fs::path& repertoire_programme,
                          const fs::path& donnees_installees) {
    std::error_code ec;
    fs::path dossier;
    if (!repertoire_programme.empty() && fs::is_regular_file(repertoire_programme / langue_francais, ec))
        dossier = repertoire_programme;
    else if (!donnees_installees.empty() && fs::is_regular_file(donnees_installees / langue_francais, ec))
        dossier = donnees_installees;
    if (dossier.empty()) return;
    // An overlay file named in the settings lies in the program's directory; when the files
    // come from the data folder, only the four standard languages are there.
    std::string fichier = fichier_langue_cli(langue, repertoire_programme);
    if (!fs::is_regular_file(dossier / fs::u8path(fichier), ec)) fichier = langue_francais;
    construit_catalogue(dossier, fichier, false, donnees_installees);
}

} // namespace ondavia
