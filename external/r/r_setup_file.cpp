// The setup file of the R link.
#include "external/r/r_setup_file.hpp"

#include "core/cell_text.hpp"
#include "core/text_file.hpp"

namespace ondavia {

namespace {

// Line k, or the last line when the file is shorter.
std::string ligne_ou_derniere(const std::vector<std::string>& lignes, std::size_t k) {
    // With no line at all, lignes.size() - 1 would wrap round to the largest size_t, so the early
    // return gives an empty text instead.
    if (lignes.empty()) return {};
    return coupe_espaces(lignes[std::min(k, lignes.size() - 1)]);
}

} // namespace

reglage_r reglage_r_depuis_lignes(const std::vector<std::string>& lignes) {
    reglage_r r;
    r.repertoire = ligne_ou_derniere(lignes, 7);
    r.executable = ligne_ou_derniere(lignes, 8);
    for (std::size_t f = 0; f < r.scripts.size(); ++f)
        r.scripts[f] = ligne_ou_derniere(lignes, 9 + f);
    return r;
}

resultat<reglage_r> lit_reglage_r(const std::filesystem::path& chemin) {
    std::error_code ec;
    // The error_code overload makes a path that cannot be examined count as missing rather than
    // throw.
    if (!std::filesystem::is_regular_file(chemin, ec))
        return resultat<reglage_r>::echec("le fichier <" + texte_chemin(chemin) +
                                          "> est introuvable");
    auto f = lit_lignes_texte(chemin);
    if (!f) return resultat<reglage_r>::echec(f.message());
    return reglage_r_depuis_lignes(f->lignes);
}

} // namespace ondavia
