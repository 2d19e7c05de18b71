// The program's directory: where the settings, the reopen list, the recovery copy and the
// language files live, resolved once at start.
#include "app/program_directory.hpp"

#include "core/text_file.hpp"

#include <cstdlib>
#include <fstream>
#include <system_error>

namespace ondavia {

namespace fs = std::filesystem;

namespace {

// A variable that is set but empty counts as unset, so ONDAVIA_HOME="" falls through to the next
// source.
std::optional<std::string> variable(const char* nom) {
    const char* valeur = std::getenv(nom);
    if (valeur == nullptr || *valeur == '\0') return std::nullopt;
    return std::string(valeur);
}

resultat<fs::path> cree_dossier(const fs::path& dossier) {
    std::error_code ec;
    fs::create_directories(dossier, ec);
    if (ec || !fs::is_directory(dossier, ec))
        return resultat<fs::path>::echec("Le dossier <" + texte_chemin(dossier) +
                                         "> ne peut pas être créé : " + ec.message());
    // The folder is returned absolute and normalised: "a/../b" with current folder "/x" gives
    // "/x/b".
    return fs::absolute(dossier, ec).lexically_normal();
}

} // namespace

sources_repertoire sources_depuis_environnement(fs::path repertoire_executable,
                                                fs::path donnees_installees) {
    sources_repertoire s;
    s.ondavia_home = variable("ONDAVIA_HOME");
    s.xdg_config_home = variable("XDG_CONFIG_HOME");
    s.home = variable("HOME");
    s.repertoire_executable = std::move(repertoire_executable);
    s.donnees_installees = std::move(donnees_installees);
    return s;
}

// Writability is tested by creating a file, so that every reason a write could be refused is
// covered, not just permission bits.
bool repertoire_inscriptible(const fs::path& dossier) {
    std::error_code ec;
    if (!fs::is_directory(dossier, ec)) return false;
    const fs::path essai = dossier / ".ondavia-essai-ecriture";
    bool ok = false;
    {
        std::ofstream f(essai, std::ios::binary | std::ios::trunc);
        ok = static_cast<bool>(f);
    }
    // The test file is removed, and an error while removing it is ignored.
    fs::remove(essai, ec);
    return ok;
}

statut amorce_repertoire(const fs::path& cible, const fs::path& donnees) {
    std::error_code ec;
    // With no data folder there is nothing to copy, and that counts as success.
    if (donnees.empty() || !fs::is_directory(donnees, ec)) return statut::succes();
    for (const auto& entree : fs::directory_iterator(donnees, ec)) {
        // Only regular files at the top level are copied; subfolders are left behind.
        if (!entree.is_regular_file(ec)) continue;
        const fs::path destination = cible / entree.path().filename();
        // Files that already exist are kept, so copies the user has changed survive later starts.
        if (fs::exists(destination, ec)) continue;
        fs::copy_file(entree.path(), destination, fs::copy_options::skip_existing, ec);
        if (ec)
            return statut::echec("Le fichier <" + texte_chemin(entree.path()) +
                                 "> ne peut pas être copié dans <" + texte_chemin(cible) +
                                 "> : " + ec.message());
    }
    if (ec)
        return statut::echec("Le dossier <" + texte_chemin(donnees) +
                             "> ne peut pas être lu : " + ec.message());
    return statut::succes();
}

resultat<fs::path> resout_repertoire_programme(const sources_repertoire& sources, std::string* avis) {
    std::error_code ec;
    fs::path refuse; // a folder given or found that cannot be written to
    // ONDAVIA_HOME wins when set. Otherwise the executable's folder is used when it holds the
    // French language file and can be written to. A folder that cannot be written to is
    // remembered, and the search falls through to the configuration folder.
    if (sources.ondavia_home) {
        auto dossier = cree_dossier(fs::u8path(*sources.ondavia_home));
        // Failure to create ONDAVIA_HOME is returned as it is, with no fallback. Only a folder
        // that exists but cannot be written to falls through.
        if (!dossier || repertoire_inscriptible(*dossier)) return dossier;
        refuse = *dossier;
    } else {
        const fs::path& exe = sources.repertoire_executable;
        if (!exe.empty() && fs::is_regular_file(exe / fichier_langue_francais, ec)) {
            if (repertoire_inscriptible(exe)) return fs::absolute(exe, ec).lexically_normal();
            refuse = fs::absolute(exe, ec).lexically_normal();
        }
    }

    // A relative XDG_CONFIG_HOME is not valid and is ignored, as for every XDG variable.
    fs::path configuration;
    // XDG_CONFIG_HOME="cfg" is ignored, so HOME=/home/u gives "/home/u/.config/ondavia".
    if (sources.xdg_config_home && fs::u8path(*sources.xdg_config_home).is_absolute())
        configuration = fs::u8path(*sources.xdg_config_home);
    else if (sources.home)
        configuration = fs::u8path(*sources.home) / ".config";
    else
        return resultat<fs::path>::echec(
            "Aucun dossier pour les réglages d'Ondavia : définissez ONDAVIA_HOME ou HOME");
    auto dossier = cree_dossier(configuration / "ondavia");
    if (!dossier) return dossier;
    // The language files and the other files of the program come from the folder that
    // could not be written to when it holds them, else from the installed data.
    const fs::path source =
        !refuse.empty() && fs::is_regular_file(refuse / fichier_langue_francais, ec)
            ? refuse
            : sources.donnees_installees;
    // Failure to copy the starting files fails the whole resolution.
    if (auto s = amorce_repertoire(*dossier, source); !s) return resultat<fs::path>::echec(s.message());
    // The notice is written only when a folder was refused and the caller passed somewhere to put
    // it.
    if (!refuse.empty() && avis)
        *avis = "Le dossier <" + texte_chemin(refuse) +
                "> n'accepte pas l'écriture : les réglages et la copie de secours sont enregistrés dans <" +
                texte_chemin(*dossier) + ">.";
    return dossier;
}

std::string texte_repertoire(const fs::path& dossier, bool separateur_final) {
    std::string texte = texte_chemin(dossier);
    const char separateur = static_cast<char>(fs::path::preferred_separator);
    // Trailing separators are trimmed but a lone root is kept: "/a/b//" gives "/a/b", and "/"
    // stays "/".
    while (texte.size() > 1 && texte.back() == separateur)
        texte.pop_back();
    // With a final separator requested, "/a/b" gives "/a/b/" and an empty path gives "/".
    if (separateur_final && (texte.empty() || texte.back() != separateur)) texte += separateur;
    return texte;
}

fs::path donnees_installees(const fs::path& repertoire_executable, const fs::path& source) {
    // The installed layout, a share/ondavia folder beside the executable's parent folder, is tried
    // first, then `source`. When neither exists, the empty path makes amorce_repertoire copy
    // nothing.
    const fs::path candidats[] = {repertoire_executable / ".." / "share" / "ondavia", source};
    std::error_code ec;
    for (const auto& c : candidats)
        if (!c.empty() && fs::is_directory(c, ec)) return c.lexically_normal();
    return {};
}

} // namespace ondavia
