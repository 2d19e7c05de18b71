// Saving the constants table and reading the WATEQ4F database again, after a question.
#include "core/constants_commands.hpp"

#include "core/constants_database.hpp"
#include "core/questions.hpp"
#include "core/text_file.hpp"

#include <system_error>
#include <utility>

namespace ondavia {

namespace fs = std::filesystem;

fs::path fichier_enregistrement_constantes(const constantes_chargees& constantes,
                                           const fs::path& repertoire_programme) {
    // Only a table read from a constants file whose path is known is saved back to that same file;
    // a table built from the WATEQ4F database, or one with no path, is written to the program's
    // directory.
    if (constantes.source == source_constantes::fichier_constantes && !constantes.fichier.empty())
        return constantes.fichier;
    return repertoire_programme / std::string(nom_fichier_constantes);
}

bilan_commande enregistre_constantes_apres_question(constantes_chargees& constantes,
                                                    const fs::path& repertoire_programme,
                                                    const textes_question& question) {
    bilan_commande bilan;
    bilan.fichier = fichier_enregistrement_constantes(constantes, repertoire_programme);
    // Any answer other than 'O' (No or Cancel) returns with the default issue `refuse`, leaving
    // the table, its source and its file untouched.
    if (questions_courantes().boite_message(question.titre, "ONE", question.texte) != 'O') return bilan;
    if (const statut s = sauve_constantes(bilan.fichier, constantes.table); !s) {
        bilan.issue = issue_commande::echec;
        bilan.message = s.message();
        return bilan;
    }
    // The source and path change only after the write succeeded, so the next save targets the file
    // just written.
    constantes.source = source_constantes::fichier_constantes;
    constantes.fichier = bilan.fichier;
    bilan.issue = issue_commande::fait;
    return bilan;
}

fs::path cherche_base_wateq4f(const std::vector<fs::path>& dossiers) {
    for (const auto& d : dossiers) {
        // Empty entries are skipped, since `d / name` would otherwise give a relative path
        // searched in the current directory.
        if (d.empty()) continue;
        const fs::path p = d / std::string(nom_base_wateq4f);
        // The error_code overload makes an unreadable or missing folder count as holding no
        // database instead of throwing.
        std::error_code ec;
        if (fs::is_regular_file(p, ec)) return p;
    }
    return {};
}

bilan_commande relit_base_apres_question(constantes_chargees& constantes,
                                         const std::vector<fs::path>& dossiers,
                                         const textes_question& question, long double t_celsius) {
    bilan_commande bilan;
    bilan.fichier = cherche_base_wateq4f(dossiers);
    if (bilan.fichier.empty()) {
        bilan.issue = issue_commande::introuvable;
        return bilan;
    }
    const std::string texte = question.texte + "\n" + texte_chemin(bilan.fichier);
    // Only Yes and No are offered here; the question shows the database's path on its own line.
    if (questions_courantes().boite_message(question.titre, "ON", texte) != 'O') return bilan;
    // Read into a new table: the one in use changes only once the whole file has been read.
    table_constantes table;
    if (const statut s = ajoute_base_wateq4f(bilan.fichier, table); !s) {
        bilan.issue = issue_commande::echec;
        bilan.message = s.message();
        return bilan;
    }
    // Evaluated before the swap so that the K(T) columns already match the window's temperature
    // when the new table is installed.
    table.calcule_tous_KT(t_celsius);
    // The whole loaded state is replaced, source included, so a later save no longer goes back to
    // a constants file but to the program's directory.
    constantes = constantes_chargees{std::move(table), source_constantes::base_wateq4f, bilan.fichier};
    bilan.issue = issue_commande::fait;
    return bilan;
}

} // namespace ondavia
