// Language files: loading the numbered interface texts of a language into the message
// catalogue, standard files and overlay files.
#pragma once

#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

namespace ondavia {

inline constexpr const char* langue_francais = "Ondavia_lng.fr.txt";
inline constexpr const char* langue_anglais = "Ondavia_lng.en.txt";
inline constexpr const char* langue_allemand = "Ondavia_lng.de.txt";
inline constexpr const char* langue_espagnol = "Ondavia_lng.es.txt";

// True for the four standard files, whose messages are numbered by their position.
bool est_langue_standard(std::string_view nom);

// Loads the language file `nom` of `repertoire` into `catalogue`. A standard file replaces
// the catalogue: entry 0 a space, then one entry per kept line in order. Any other file is
// an overlay: each kept line replaces the entry whose number is the digits of its first word,
// when that entry exists. Kept lines are trimmed of spaces; empty lines and lines starting
// with an apostrophe are skipped; a message is the text after the first space (the whole
// line with `avec_numeros`). A missing file is told through the question box (title
// "fichier langage <path> introuvable") and leaves the catalogue as it was; returns false.
bool charge_langue(const std::filesystem::path& repertoire, const std::string& nom, bool avec_numeros,
                   std::vector<std::string>& catalogue);

// Builds the catalogue for the current language file: the French file as base when it is
// the current one, else the English file, then the current file laid over it (the German
// and Spanish files, being standard, replace the English base). The result becomes the
// catalogue in force (texte_message).
void construit_catalogue(const std::filesystem::path& repertoire, const std::string& fichier_courant,
                         bool avec_numeros);

// The same, then the messages that the files of `repertoire` lack at their end taken from the
// installed data folder's files of the same language (language files copied into the
// program's directory by an earlier version know only that version's messages). The texts the
// files of `repertoire` hold are kept as they are, edited or not.
void construit_catalogue(const std::filesystem::path& repertoire, const std::string& fichier_courant,
                         bool avec_numeros, const std::filesystem::path& donnees_installees);

} // namespace ondavia
