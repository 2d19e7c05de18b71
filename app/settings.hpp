// The settings file of the program's directory: the keys, their defaults, the reading at
// start and the writing at exit.
#pragma once

#include "app/key_value_file.hpp"
#include "core/result.hpp"

#include <filesystem>
#include <string>
#include <string_view>

namespace ondavia {

inline constexpr const char* fichier_reglages = "~ondavia.~prm";

// The options kept from one run to the next. Edit-field values are kept as typed (text);
// check marks are booleans, written "true" / "false".
struct reglages_programme {
    std::string langage = "Ondavia_lng.fr.txt";
    bool options_minimum = false;
    std::string tableur = "OpenLibreOffice";
    std::string coef_085_TDS_EC = "0.85";
    std::string limite_correction_TDS = "20";
    std::string balance_limite_correction = "5";
    std::string floutage_gaussien = "20";
    std::string floutage_balance = "5";
    std::string co = "8.1";             // initial tritium content C0 (key "CO"), read only
    std::string d3h = "1/12/1960";      // key "d3H", read only
    std::string demi_vie = "12.32";     // tritium half-life (key "T1/2"), read only
    std::string n_col_lointaine = "50"; // read only
    bool feuille1_only = false;         // key "Feuille1-Only"
    bool quit_direct = false;
    bool aide_flottante = false;
    bool ne_pas_vider_groupe = false;
    bool calcul_facteur_concentration = false; // read only
    bool tds_sans_sio2 = false;                // key "TDS_sans_SiO2"
    std::string librairie = "librairie OpenLibreOffice";
    std::string repertoire_presse_papier; // default: the program's directory
    std::string f_mul = "1";
    std::string f_div = "1";

    bool operator==(const reglages_programme&) const = default;
};

// Spreadsheet choices.
inline constexpr const char* tableur_openlibreoffice = "OpenLibreOffice";
inline constexpr const char* tableur_excel = "Excel";
// Text-only mode: neither spreadsheet application, only text files are imported.
bool mode_texte_seul(const reglages_programme& reglages);
// The spreadsheet library in force: true for Excel, false for OpenOffice/LibreOffice.
bool librairie_excel(const reglages_programme& reglages);

// The defaults, with the clipboard folder set to the program's directory.
reglages_programme reglages_par_defaut(const std::filesystem::path& repertoire);

// Reads every key of the start in its order (a fresh file lists them in that order),
// appending the missing ones with their defaults. `librairie` is not read in text-only
// mode. A clipboard folder that does not exist becomes the program's directory; a language
// file missing from the program's directory becomes the French one.
reglages_programme lit_reglages(fichier_cles& fichier, const std::filesystem::path& repertoire);
// The same on the settings file `chemin`; the file is written once when keys were appended.
reglages_programme lit_reglages(const std::filesystem::path& chemin,
                                const std::filesystem::path& repertoire);

// Writes the keys of the exit in their order: the spreadsheet as "OpenLibreOffice",
// "Excel" or "Texte", the library as "librairie Excel", "librairie OpenLibreOffice" or
// "librairie texte". The keys read only at start are never written.
void ecrit_reglages_sortie(fichier_cles& fichier, const reglages_programme& reglages);
statut ecrit_reglages_sortie(const std::filesystem::path& chemin,
                             const reglages_programme& reglages);

// The folder keys, written each time they change.
inline constexpr const char* cle_rep_ond = "rep_ond";
inline constexpr const char* cle_rep_xls = "rep_xls";
inline constexpr const char* cle_rep_image = "rep_image";
inline constexpr const char* cle_repertoire_presse_papier = "repertoire_presse_papier";

// Folder of a folder key (default: the program's directory with a final separator).
std::string lit_repertoire(const std::filesystem::path& chemin, std::string_view cle,
                           const std::filesystem::path& repertoire);
// Writes a folder key: the folder with a final separator.
statut ecrit_repertoire(const std::filesystem::path& chemin, std::string_view cle,
                        const std::filesystem::path& dossier);

} // namespace ondavia
