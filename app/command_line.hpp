// The file named on the command line and what the start does with it.
#pragma once

#include <string>
#include <vector>

namespace ondavia {

// Longest command-line file name, in characters.
inline constexpr std::size_t longueur_nom_ligne_commande = 250;

// The file name: every argument after the program's own path joined by spaces (a path
// with spaces is taken whole), cut to 250 characters and trimmed. Any name containing
// "z_exe.ond" becomes exactly "z_exe.ond". No argument gives an empty name.
std::string nom_fichier_ligne_commande(const std::vector<std::string>& arguments);

enum class action_demarrage {
    aucune,         // "z_exe.ond": nothing is opened and no recovery copy is offered
    copie_secours,  // no name: the recovery copy is offered
    lire_donnees,   // ".ond" / ".OND": complete read of the data file
    import_tableur, // ".XLS": the spreadsheet import
    ignorer,        // any other name
};

// What the start does with the command-line file name.
action_demarrage classe_nom_demarrage(const std::string& nom);

} // namespace ondavia
