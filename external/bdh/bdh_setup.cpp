// The setup file of the BDH+ export and the names of its files.
#include "external/bdh/bdh_setup.hpp"

#include "core/cell_text.hpp"
#include "core/text_file.hpp"

#include <array>
#include <utility>

namespace ondavia {

namespace {

using champ_bdh = std::string reglage_bdh::*;
// The six keys in panel order, each tied to the reglage_bdh member it fills. Reading matches a key
// by its exact trimmed text, and writing emits the keys in this same order, so an entry added here
// takes part in both.
const std::array<std::pair<const char*, champ_bdh>, 6> cles_bdh = {{
    {"fichier de description", &reglage_bdh::classeur},
    {"nom du fichier de sortie CSV", &reglage_bdh::prefixe},
    {"repertoire de sortie", &reglage_bdh::repertoire},
    {"mail contributeur(s)", &reglage_bdh::mail_contributeurs},
    {"mail validateur(s)", &reglage_bdh::mail_validateurs},
    {"site NAME", &reglage_bdh::site},
}};

// Trims the prefix, then cuts at the last "." only when that dot comes after the last slash or
// backslash. "out/run.v2/data.csv" gives "out/run.v2/data", while "out/run.v2/data" stays whole
// because its only dot lies in a folder name.
std::string sans_extension(std::string_view prefixe) {
    std::string p = coupe_espaces(prefixe);
    const auto point = p.find_last_of('.');
    const auto barre = p.find_last_of("/\\");
    if (point != std::string::npos && (barre == std::string::npos || point > barre)) p.erase(point);
    return p;
}

} // namespace

resultat<reglage_bdh> lit_reglage_bdh(const std::filesystem::path& chemin) {
    std::error_code ec;
    // Checked first, so that a missing file gets its own message rather than the text reader's.
    if (!std::filesystem::is_regular_file(chemin, ec))
        return resultat<reglage_bdh>::echec("le fichier <" + texte_chemin(chemin) +
                                            "> est introuvable");
    auto f = lit_lignes_texte(chemin);
    if (!f) return resultat<reglage_bdh>::echec(f.message());
    reglage_bdh r;
    std::array<bool, cles_bdh.size()> lus{};
    for (const auto& ligne : f->lignes) {
        // A line starting with an apostrophe is a comment. A line without "=" is skipped without
        // any message.
        if (!ligne.empty() && ligne.front() == '\'') continue;
        const auto egal = ligne.find('=');
        if (egal == std::string::npos) continue;
        // Only the first "=" splits the line, so a value may itself contain "=". An unknown key is
        // ignored.
        const std::string cle = coupe_espaces(std::string_view(ligne).substr(0, egal));
        for (std::size_t k = 0; k < cles_bdh.size(); ++k)
            if (!lus[k] && cle == cles_bdh[k].first) {
                r.*cles_bdh[k].second = coupe_espaces(std::string_view(ligne).substr(egal + 1));
                lus[k] = true;
            }
    }
    return r;
}

statut ecrit_reglage_bdh(const std::filesystem::path& chemin, const reglage_bdh& reglage) {
    std::vector<std::string> lignes;
    // A value with leading or trailing spaces comes back trimmed when the file is read again.
    for (const auto& [cle, champ] : cles_bdh)
        lignes.push_back(std::string(cle) + " = " + reglage.*champ);
    return ecrit_lignes_texte(chemin, lignes);
}

// Example: "Lyon.csv" gives "Lyon_chemical_analysis(13col).CSV", "Lyon_sampling(15col).CSV" and
// "Lyon_debits(6col).CSV".
noms_bdh noms_fichiers_bdh(std::string_view prefixe) {
    const std::string p = sans_extension(prefixe);
    return {p + "_chemical_analysis(13col).CSV", p + "_sampling(15col).CSV",
            p + "_debits(6col).CSV"};
}

std::string nom_rapport_doublons(std::string_view prefixe) {
    // Uses the same extension cutting as the three data files, so the report sits beside them
    // under the same prefix.
    return sans_extension(prefixe) + "_ERREURS_index_Libellé.txt";
}

std::filesystem::path repertoire_sortie_bdh(std::string_view champ,
                                            const std::filesystem::path& fichier_donnees) {
    namespace fs = std::filesystem;
    // The field's text is taken as UTF-8 through u8path.
    const std::string texte = coupe_espaces(champ);
    const fs::path dossier = fs::u8path(texte);
    // An absolute field is returned as typed, without normalisation.
    if (!texte.empty() && dossier.is_absolute()) return dossier;
    // A data path without a folder part gives an empty path, which the caller takes as "ask the
    // user".
    if (!fichier_donnees.has_parent_path()) return {};
    const fs::path base = fichier_donnees.parent_path();
    // Example: data "/d/x.csv" with field "out/../res" gives "/d/res". With an empty field it
    // gives "/d".
    return texte.empty() ? base : (base / dossier).lexically_normal();
}

} // namespace ondavia
