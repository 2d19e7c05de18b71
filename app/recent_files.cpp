// The reopen list: up to five full paths of recently opened or saved files, most recent
// first, kept in "~ondavia.~rvr" of the program's directory.
#include "app/recent_files.hpp"

#include "core/text_file.hpp"
#include "core/utf8_text.hpp"

#include <algorithm>
#include <system_error>

namespace ondavia {

namespace fs = std::filesystem;

namespace {

bool fichier_existe(const std::string& chemin) {
    if (chemin.empty()) return false;
    std::error_code ec;
    // The entries are stored as UTF-8 text, hence u8path. Any filesystem error counts as a file
    // that does not exist.
    return fs::exists(fs::u8path(chemin), ec);
}

std::vector<std::string> lignes_du_fichier(const fs::path& fichier) {
    std::error_code ec;
    // A missing file, a non-regular file or a failed read all give no lines.
    if (!fs::is_regular_file(fichier, ec)) return {};
    auto lu = lit_lignes_texte(fichier);
    if (!lu) return {};
    return std::move(lu->lignes);
}

statut ecrit_liste(const fs::path& fichier, const std::vector<std::string>& chemins) {
    std::vector<std::string> lignes = chemins;
    // The list is padded with empty lines, or cut, to exactly nb_recents lines.
    lignes.resize(nb_recents);
    return ecrit_lignes_texte(fichier, lignes);
}

} // namespace

liste_recents charge_liste_recents(const fs::path& fichier) {
    liste_recents liste;
    for (const auto& ligne : lignes_du_fichier(fichier)) {
        if (liste.chemins.size() >= static_cast<std::size_t>(nb_recents)) break;
        // Only the first occurrence of a path is kept, which is the most recent one. Empty lines
        // fail fichier_existe and are dropped.
        if (std::find(liste.chemins.begin(), liste.chemins.end(), ligne) != liste.chemins.end())
            continue;
        if (fichier_existe(ligne)) liste.chemins.push_back(ligne);
    }
    // The file is rewritten even when nothing changed, which drops dead and repeated lines from
    // it.
    liste.ecriture = ecrit_liste(fichier, liste.chemins);
    return liste;
}

liste_recents liste_recents_ajoute(const fs::path& fichier, const std::string& chemin) {
    std::vector<std::string> lignes = lignes_du_fichier(fichier);
    liste_recents liste;
    // Nothing is written here, so ecriture keeps its default success.
    if (std::find(lignes.begin(), lignes.end(), chemin) != lignes.end()) {
        // Already listed: the file stays as it is; the list shown is its live entries.
        for (const auto& l : lignes)
            if (liste.chemins.size() < static_cast<std::size_t>(nb_recents) && fichier_existe(l))
                liste.chemins.push_back(l);
        return liste;
    }
    // The list is cut or padded to four entries, and the new path then makes five. Empty padding
    // lines are dropped by the existence test, as is the new path itself when its file does not
    // exist.
    lignes.resize(nb_recents - 1);
    lignes.insert(lignes.begin(), chemin);
    for (const auto& l : lignes)
        if (fichier_existe(l)) liste.chemins.push_back(l);
    liste.ecriture = ecrit_liste(fichier, liste.chemins);
    return liste;
}

std::string nom_court(std::string_view chemin) {
    // The length is counted in characters, not bytes, so multibyte paths are measured correctly.
    if (nombre_caracteres(chemin) <= longueur_affichage_max) return std::string(chemin);
    const char separateur = static_cast<char>(fs::path::preferred_separator);
    const auto p = chemin.find_last_of(separateur);
    const std::string_view nom = p == std::string_view::npos ? chemin : chemin.substr(p + 1);
    // The cut is made at the byte offset that octet_du_caractere gives, rather than a plain byte
    // count.
    return std::string(chemin.substr(0, octet_du_caractere(chemin, 3))) + "..." + separateur +
           std::string(nom);
}

} // namespace ondavia
