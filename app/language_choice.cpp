// The "Langue" menu: choosing the language file and the numbered display.
#include "app/language_choice.hpp"

#include "app/session.hpp"
#include "app/start_sequence.hpp"
#include "io/language_files.hpp"

#include <filesystem>

namespace ondavia {

// Exact, case-sensitive comparison with the four standard names. A full path never matches, which
// is why choisit_langue stores only the bare name.
entree_langue entree_de_fichier(std::string_view fichier) {
    if (fichier == langue_francais) return entree_langue::francais;
    if (fichier == langue_anglais) return entree_langue::anglais;
    if (fichier == langue_allemand) return entree_langue::allemand;
    if (fichier == langue_espagnol) return entree_langue::espagnol;
    return entree_langue::autre;
}

std::string fichier_de_entree(entree_langue entree) {
    switch (entree) {
    case entree_langue::francais:
        return langue_francais;
    case entree_langue::anglais:
        return langue_anglais;
    case entree_langue::allemand:
        return langue_allemand;
    case entree_langue::espagnol:
        return langue_espagnol;
    case entree_langue::autre:
        break;
    }
    // Reached for "autre" and for any value outside the enumeration: both give an empty name.
    return {};
}

std::string nom_fichier_langue(std::string_view chemin) {
    // Both separators: a name typed or kept by another system may use either.
    const auto fin = chemin.find_last_of("/\\");
    // "dir/sub\x.txt" gives "x.txt", and a name without a separator is returned unchanged. A path
    // ending in a separator gives an empty name.
    return std::string(fin == std::string_view::npos ? chemin : chemin.substr(fin + 1));
}

void choisit_langue(session_ondavia& session, const std::string& fichier) {
    // The bare name is stored in the settings before the catalogue is rebuilt from the session.
    session.reglages.langage = nom_fichier_langue(fichier);
    charge_catalogue_session(session, session.donnees);
}

void definit_numeros_affiches(session_ondavia& session, bool avec_numeros) {
    session.numeros_affiches = avec_numeros;
    charge_catalogue_session(session, session.donnees);
}

} // namespace ondavia
