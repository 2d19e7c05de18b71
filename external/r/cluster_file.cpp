// Reading the cluster file of the R script of format a.
#include "external/r/cluster_file.hpp"

#include "core/cell_text.hpp"
#include "core/text_file.hpp"
#include "io/message_catalogue.hpp"

#include <charconv>

namespace ondavia {

namespace {

// A whole number from 1, written with digits only (R writes "3", never "3.0" or "+3").
bool lit_numero(std::string_view texte, int& valeur) {
    // Rejecting every non-digit first means signs, spaces and decimal points never reach
    // from_chars.
    if (texte.empty() || texte.find_first_not_of("0123456789") != std::string_view::npos)
        return false;
    const auto r = std::from_chars(texte.data(), texte.data() + texte.size(), valeur);
    // An out-of-range value sets ec and fails, and "0" fails the >= 1 test.
    return r.ec == std::errc() && valeur >= 1;
}

} // namespace

resultat<std::vector<ligne_cluster>> lit_lignes_clusters(const std::vector<std::string>& lignes,
                                                         std::string_view nom) {
    using R = resultat<std::vector<ligne_cluster>>;
    std::vector<ligne_cluster> clusters;
    // The first line that is neither blank nor a comment is skipped as the heading.
    bool intitule = true;
    for (std::size_t k = 0; k < lignes.size(); ++k) {
        const std::string_view ligne = lignes[k];
        // Blankness is tested on the trimmed line but the comment mark on the untrimmed first
        // character, so "  'x" is not a comment.
        if (vue_sans_espaces(ligne).empty() || ligne.front() == '\'') continue;
        if (intitule) {
            intitule = false;
            continue;
        }
        // k + 1 counts every physical line, blanks and comments included, so the numbers in
        // messages match the file.
        const std::string numero_ligne = std::to_string(k + 1);
        const auto tab = ligne.find('\t');
        if (tab == std::string_view::npos)
            return R::echec(texte_message_ou(1872,
                                             "%1, ligne %2 : pas de n° de cluster après une "
                                             "tabulation ; aucun groupe n'a été modifié",
                                             {nom, numero_ligne}));
        const auto tab2 = ligne.find('\t', tab + 1);
        // The second field ends at the next tab or at the end of the line, and later fields are
        // ignored. For example, "A12\t 3 \tx" gives "3".
        const std::string champ2 = coupe_espaces(ligne.substr(
            tab + 1, tab2 == std::string_view::npos ? std::string_view::npos : tab2 - tab - 1));
        ligne_cluster c;
        c.ligne = static_cast<int>(k + 1);
        // The index is everything before the first tab, trimmed.
        c.index = coupe_espaces(ligne.substr(0, tab));
        // The first bad line aborts the read, and no partial list is returned.
        if (!lit_numero(champ2, c.cluster))
            return R::echec(
                texte_message_ou(1868,
                                 "%1, ligne %2, champ 2 : <%3> n'est pas un n° de cluster (nombre "
                                 "entier à partir de 1) ; aucun groupe n'a été modifié",
                                 {nom, numero_ligne, champ2}));
        clusters.push_back(std::move(c));
    }
    return clusters;
}

resultat<std::vector<ligne_cluster>> lit_fichier_clusters(const std::filesystem::path& chemin) {
    using R = resultat<std::vector<ligne_cluster>>;
    std::error_code ec;
    // With an error_code this check does not throw. A missing path and a directory both give
    // message 1867.
    if (!std::filesystem::is_regular_file(chemin, ec))
        return R::echec(
            texte_message_ou(1867, "le fichier %1 est introuvable : aucun groupe n'a été modifié",
                             {texte_chemin(chemin)}));
    auto f = lit_lignes_texte(chemin);
    if (!f) return R::echec(f.message());
    // The file is read whole before parsing. Its path text names it in every message.
    return lit_lignes_clusters(f->lignes, texte_chemin(chemin));
}

} // namespace ondavia
