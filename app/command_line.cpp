// The file named on the command line and what the start does with it.
#include "app/command_line.hpp"

#include "core/cell_text.hpp"
#include "core/utf8_text.hpp"
#include "io/data_file.hpp"

namespace ondavia {

std::string nom_fichier_ligne_commande(const std::vector<std::string>& arguments) {
    std::string nom;
    for (std::size_t i = 0; i < arguments.size(); ++i) {
        // Arguments are joined with single spaces, so a path split across several arguments is
        // rebuilt whole.
        if (i > 0) nom += ' ';
        nom += arguments[i];
    }
    // octet_du_caractere gives the byte offset of the 250th character, so the cut never splits a
    // UTF-8 sequence; trimming comes after the cut.
    nom.resize(octet_du_caractere(nom, longueur_nom_ligne_commande));
    nom = coupe_espaces(nom);
    // The marker name may appear anywhere in the text, e.g. with a directory before it.
    if (nom.find(nom_sans_fichier) != std::string::npos) return nom_sans_fichier;
    return nom;
}

action_demarrage classe_nom_demarrage(const std::string& nom) {
    if (nom == nom_sans_fichier) return action_demarrage::aucune;
    if (nom.empty()) return action_demarrage::copie_secours;
    // These are substring tests: "a.ond.bak" is still read as data, a mixed-case ".Ond" falls
    // through to ignorer, and only an upper-case ".XLS" starts the import.
    if (nom.find(".ond") != std::string::npos || nom.find(".OND") != std::string::npos)
        return action_demarrage::lire_donnees;
    if (nom.find(".XLS") != std::string::npos) return action_demarrage::import_tableur;
    return action_demarrage::ignorer;
}

} // namespace ondavia
