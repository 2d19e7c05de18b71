// The parameter list of the clustering window.
#include "app/clustering_list.hpp"

#include "app/column_lists.hpp"
#include "app/table_export.hpp"
#include "core/text_file.hpp"
#include "io/message_catalogue.hpp"

#include <algorithm>

namespace ondavia {

namespace fs = std::filesystem;

resultat<std::vector<std::string>> lit_parametres_chd(const fs::path& repertoire) {
    using R = resultat<std::vector<std::string>>;
    // The list's name holds a non-ASCII character, so it is turned into a path with u8path, which
    // reads it as UTF-8.
    const fs::path chemin = repertoire / fs::u8path(fichier_liste_chd);
    std::error_code e;
    // The error_code overload does not throw; a failed check counts as a missing file.
    if (!fs::exists(chemin, e)) {
        fs::path modele = chemin;
        // The template is the full file name with "0" appended after the extension, e.g.
        // liste-cochée-CHD.dls0.
        modele += "0";
        if (!fs::exists(modele, e))
            return R::echec(texte_chemin(chemin) + "0" + texte_message_ou(1789, " n'existe pas"));
        fs::copy_file(modele, chemin, e);
        // A failed copy gives the path followed by the system's error text.
        if (e) return R::echec(texte_chemin(chemin) + " : " + e.message());
    }
    auto liste = lit_liste_colonnes(chemin);
    if (!liste) return R::echec(liste.message());
    std::vector<std::string> noms;
    // The loop stops at the shorter of the two vectors, so a name without a tick entry is never
    // read as ticked.
    for (std::size_t k = 0; k < liste->noms.size() && k < liste->coches.size(); ++k)
        if (est_coche(liste->coches[k])) noms.push_back(liste->noms[k]);
    return noms;
}

statut ecrit_parametres_chd(const fs::path& repertoire, const std::vector<std::string>& cochees) {
    const fs::path chemin = repertoire / fs::u8path(fichier_liste_chd);
    auto liste = lit_liste_colonnes(chemin);
    if (!liste) return statut::echec(liste.message());
    // The list must already exist here: unlike the read, no template is copied. Names in cochees
    // that the list lacks are ignored.
    for (std::size_t k = 0; k < liste->noms.size() && k < liste->coches.size(); ++k)
        liste->coches[k] =
            std::find(cochees.begin(), cochees.end(), liste->noms[k]) != cochees.end() ? "x" : "";
    return ecrit_liste_colonnes(chemin, *liste);
}

} // namespace ondavia
