// The two small files that remember the last zone file.
#include "diagrams/piper/ternary_last_file.hpp"

#include "core/cell_text.hpp"
#include "core/text_file.hpp"

namespace ondavia {

namespace fs = std::filesystem;

statut ecrit_memoire_ternaire(const fs::path& fichier, const std::string& valeur) {
    // The test matches "a:" or "A:" anywhere in the value, and returns success without writing
    // anything.
    if (valeur.find("a:") != std::string::npos || valeur.find("A:") != std::string::npos)
        return statut::succes();
    return ecrit_lignes_texte(fichier, {valeur});
}

std::optional<std::string> lit_memoire_ternaire(const fs::path& fichier) {
    std::error_code ec;
    // The error_code overload does not throw. A missing path or a directory gives no value.
    if (!fs::is_regular_file(fichier, ec)) return std::nullopt;
    auto lu = lit_lignes_texte(fichier);
    if (!lu || lu->lignes.empty() || est_vide(lu->lignes.front())) return std::nullopt;
    // The returned value has its surrounding blanks trimmed.
    return coupe_espaces(lu->lignes.front());
}

statut prepare_memoire_ternaire(const fs::path& repertoire) {
    std::error_code ec;
    // Files that already exist are left untouched; only missing ones are created empty.
    for (const char* nom : {fichier_dernier_ternaire, fichier_dossier_ternaire}) {
        const fs::path p = repertoire / nom;
        if (fs::exists(p, ec)) continue;
        if (auto s = ecrit_octets_atomique(p, ""); !s) return s;
    }
    const fs::path dernier = repertoire / fichier_dernier_ternaire;
    const auto nom = lit_memoire_ternaire(dernier);
    // The remembered name is read as UTF-8. When the file it names is gone, the memory file is
    // emptied.
    if (nom && !fs::exists(fs::u8path(*nom), ec)) return ecrit_octets_atomique(dernier, "");
    return statut::succes();
}

} // namespace ondavia
