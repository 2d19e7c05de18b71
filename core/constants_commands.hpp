// The constants window's commands on files: saving the table to wateq4f_comma.dat and
// reading a WATEQ4F database again, each after a question to the user.
#pragma once

#include "core/constants_files.hpp"

#include <filesystem>
#include <string>
#include <vector>

namespace ondavia {

// The texts of a question, in the language in force (the window takes them from the
// message catalogue).
struct textes_question {
    std::string titre;
    std::string texte;
};

enum class issue_commande {
    fait,        // the file was written or read
    refuse,      // the user answered No or Cancel: nothing changed
    introuvable, // reading: no wateq4f.dat in the folders
    echec,       // the file could not be written or read; `message` says why
};

struct bilan_commande {
    issue_commande issue = issue_commande::refuse;
    std::filesystem::path fichier; // the file written or read (or that failed)
    std::string message;           // why it failed
};

// Where "Enregistrer" writes: the wateq4f_comma.dat the table was read from, so that the
// next start reads what was saved; otherwise wateq4f_comma.dat of the program's directory.
std::filesystem::path fichier_enregistrement_constantes(const constantes_chargees& constantes,
                                                        const std::filesystem::path& repertoire_programme);

// Asks `question` (buttons Yes/No/Cancel) and on Yes writes the whole table to
// fichier_enregistrement_constantes(); the constants then count as read from that file.
// The write goes through a temporary file: on failure the previous file stays intact and
// `constantes` is unchanged.
bilan_commande enregistre_constantes_apres_question(constantes_chargees& constantes,
                                                    const std::filesystem::path& repertoire_programme,
                                                    const textes_question& question);

// The first wateq4f.dat of the folders, in order; empty when none holds one.
std::filesystem::path cherche_base_wateq4f(const std::vector<std::filesystem::path>& dossiers);

// Finds wateq4f.dat in `dossiers`, asks `question` (its text followed by a line break and
// the file's path; Yes/No) and on Yes replaces the table by the three carbonate rows and the
// rows of the database, evaluated at `t_celsius`. On failure (not found, refused, unreadable
// file) `constantes` is unchanged.
bilan_commande relit_base_apres_question(constantes_chargees& constantes,
                                         const std::vector<std::filesystem::path>& dossiers,
                                         const textes_question& question, long double t_celsius);

} // namespace ondavia
