// The setup file of the BDH+ export, oreHplus.ini, and the names of the three files.
#pragma once

#include "core/result.hpp"

#include <filesystem>
#include <string>
#include <string_view>

namespace ondavia {

inline constexpr const char* fichier_ini_bdh = "oreHplus.ini";
// The name of the blank formatting workbook that the program ships, to be copied and renamed.
inline constexpr const char* classeur_modele_bdh = "oreHplus_NEW_à_renommer.xlsx";

// The six fields of the BDH+ panel.
struct reglage_bdh {
    std::string classeur;           // "fichier de description": the formatting workbook
    std::string prefixe;            // "nom du fichier de sortie CSV": prefix of the three files
    std::string repertoire;         // "repertoire de sortie"
    std::string mail_contributeurs; // "mail contributeur(s)"
    std::string mail_validateurs;   // "mail validateur(s)", separated by a space
    std::string site;               // "site NAME": first field of every data line
    bool operator==(const reglage_bdh&) const = default;
};

// Reads "key = value" lines (the text after the first "=", trimmed; lines beginning with "'"
// are comments). A key the file lacks gives an empty field. Fails when the file is missing or
// cannot be read.
resultat<reglage_bdh> lit_reglage_bdh(const std::filesystem::path& chemin);

// Writes the six lines, key + " = " + value, in the order of the panel (Windows-1252, CR LF,
// atomic replacement: a failure keeps the previous file).
statut ecrit_reglage_bdh(const std::filesystem::path& chemin, const reglage_bdh& reglage);

// The names of the three output files: the prefix without its extension, followed by
// "_chemical_analysis(13col).CSV", "_sampling(15col).CSV" and "_debits(6col).CSV".
struct noms_bdh {
    std::string mesures, echantillons, debits;
};
noms_bdh noms_fichiers_bdh(std::string_view prefixe);

// The output folder of the field "repertoire de sortie". An empty field means the folder of
// the data file (the files describe that data); a relative one is taken from that folder too.
// Returns an empty path when the field is empty or relative and the table comes from no file
// (the panel then asks for a folder).
std::filesystem::path repertoire_sortie_bdh(std::string_view champ,
                                            const std::filesystem::path& fichier_donnees);

// The report of repeated sample indexes: prefix (without extension) + "_ERREURS_index_Libellé.txt".
std::string nom_rapport_doublons(std::string_view prefixe);

} // namespace ondavia
