// Writing several files as one.
#include "external/bdh/files_together.hpp"

#include "core/text_file.hpp"
#include "core/utf8_text.hpp"

#include <fstream>

namespace ondavia {

namespace fs = std::filesystem;

namespace {

fs::path a_cote(const fs::path& cible, const char* marque) {
    // Example: "/out/a.CSV" with ".~tmp" gives "/out/.a.CSV.~tmp". The file stays in the target's
    // own folder, and a bare name uses ".".
    const fs::path dossier = cible.has_parent_path() ? cible.parent_path() : fs::path(".");
    return dossier / ("." + texte_chemin(cible.filename()) + marque);
}

void supprime(const std::vector<fs::path>& fichiers) {
    for (const auto& f : fichiers) {
        std::error_code ignore;
        // Errors are ignored, since this only clears up after a success or failure already
        // decided.
        fs::remove(f, ignore);
    }
}

} // namespace

std::string octets_cp1252_ou_utf8(std::string_view texte) {
    // The whole text is converted or none of it: a single character outside Windows-1252 keeps the
    // original UTF-8 bytes.
    if (auto cp = utf8_vers_cp1252(texte)) return std::move(*cp);
    return std::string(texte);
}

statut ecrit_fichiers_ensemble(const std::vector<std::pair<fs::path, std::string>>& fichiers) {
    std::vector<fs::path> temporaires;
    for (const auto& [cible, octets] : fichiers) {
        const fs::path temporaire = a_cote(cible, ".~tmp");
        // The path is recorded before the file is opened, so a failure also removes the partly
        // written file.
        temporaires.push_back(temporaire);
        std::ofstream out(temporaire, std::ios::binary | std::ios::trunc);
        if (out) out.write(octets.data(), static_cast<std::streamsize>(octets.size()));
        // The flush makes a buffered write error show on the stream before the check below.
        if (out) out.flush();
        if (!out) {
            out.close();
            supprime(temporaires);
            return statut::echec("Le fichier <" + texte_chemin(cible) +
                                 "> ne peut pas être écrit (dossier protégé ou absent, disque "
                                 "plein ?) ; aucun fichier n'a été remplacé");
        }
    }
    // The previous targets step aside first, so that a failed rename can put them back.
    std::vector<std::pair<fs::path, fs::path>> mis_de_cote; // target, its previous content
    std::vector<fs::path> remplaces;
    // Removes the targets already replaced, then moves each set-aside previous content back over
    // its target, then deletes the temporaries. Removing first leaves the names free for the
    // renames back.
    const auto defait = [&] {
        supprime(remplaces);
        for (const auto& [cible, ancien] : mis_de_cote) {
            std::error_code ignore;
            fs::rename(ancien, cible, ignore);
        }
        supprime(temporaires);
    };
    for (std::size_t k = 0; k < fichiers.size(); ++k) {
        const fs::path& cible = fichiers[k].first;
        std::error_code ec;
        // An existing target is moved aside to ".~ancien" before the temporary takes its name. A
        // target that did not exist gets no entry, so an undo leaves no file there.
        if (fs::exists(cible, ec)) {
            const fs::path ancien = a_cote(cible, ".~ancien");
            fs::rename(cible, ancien, ec);
            if (ec) {
                defait();
                return statut::echec("Le fichier <" + texte_chemin(cible) +
                                     "> ne peut pas être remplacé : " + ec.message());
            }
            mis_de_cote.emplace_back(cible, ancien);
        }
        fs::rename(temporaires[k], cible, ec);
        if (ec) {
            defait();
            return statut::echec("Le fichier <" + texte_chemin(cible) +
                                 "> ne peut pas être remplacé : " + ec.message());
        }
        remplaces.push_back(cible);
    }
    // The previous contents are deleted only after every rename has succeeded. Errors while
    // deleting them are ignored.
    for (const auto& [cible, ancien] : mis_de_cote) {
        std::error_code ignore;
        fs::remove(ancien, ignore);
    }
    return statut::succes();
}

} // namespace ondavia
