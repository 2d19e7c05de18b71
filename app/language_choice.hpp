// The "Langue" menu: the four standard language files, any other file laid over the English
// texts, and the numbered display.
#pragma once

#include <string>
#include <string_view>

namespace ondavia {

struct session_ondavia;

enum class entree_langue { francais, anglais, allemand, espagnol, autre };

// The menu entry that shows `fichier` as the language in force: a standard file's own
// entry, "Autres..." for any other name.
entree_langue entree_de_fichier(std::string_view fichier);

// The standard file of an entry (empty for "Autres...").
std::string fichier_de_entree(entree_langue entree);

// The name a chosen language file is kept under: its bare file name, since every language
// file is looked for in the program's directory.
std::string nom_fichier_langue(std::string_view chemin);

// Makes `fichier` the language in force and rebuilds the catalogue (French base for the
// French file, English base under any other, the file laid over it).
void choisit_langue(session_ondavia& session, const std::string& fichier);

// Switches the numbered display (each text shows its number) and rebuilds the catalogue.
void definit_numeros_affiches(session_ondavia& session, bool avec_numeros);

} // namespace ondavia
