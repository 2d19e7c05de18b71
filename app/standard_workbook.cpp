// The empty standard workbook copied from the program's template.
#include "app/standard_workbook.hpp"

#include "app/program_directory.hpp"
#include "core/questions.hpp"
#include "core/text_file.hpp"
#include "io/message_catalogue.hpp"

#include <system_error>

namespace ondavia {

namespace fs = std::filesystem;

// For example, the template "__Fichier exemple1.xl0" gives "__Fichier exemple1.xlsx" in the same
// directory.
fs::path chemin_classeur_normalise(const fs::path& repertoire) {
    fs::path copie = repertoire / nom_modele_classeur;
    copie.replace_extension(".xlsx");
    return copie;
}

resultat<std::optional<fs::path>> prepare_classeur_normalise(const session_ondavia& session) {
    using R = resultat<std::optional<fs::path>>;
    std::error_code e;
    fs::path modele = session.repertoire / nom_modele_classeur;
    // The data folder is consulted only when the program's directory lacks the template and a data
    // folder is set.
    if (!fs::is_regular_file(modele, e) && !session.donnees.empty() &&
        fs::is_regular_file(session.donnees / nom_modele_classeur, e))
        modele = session.donnees / nom_modele_classeur;
    if (!fs::is_regular_file(modele, e))
        return R::echec("Le fichier < " + texte_repertoire(session.repertoire, true) + nom_modele_classeur +
                        " > n'a pas été trouvé");
    const fs::path copie = chemin_classeur_normalise(session.repertoire);
    // The template's date is used twice: to compare with the copy, and to stamp a new copy. A
    // fresh copy therefore compares equal next time and is silently refreshed.
    const auto date_modele = fs::last_write_time(modele, e);
    if (fs::exists(copie, e)) {
        const auto date_copie = fs::last_write_time(copie, e);
        if (date_copie != date_modele) {
            const char r = questions_courantes().boite_message(
                texte_message(852), "ONE",
                texte_message(852) + "\n" + texte_chemin(copie) + "\n" + texte_message(853) + "\n\n" +
                    texte_message(854) + "\n\n" + texte_message(855));
            // Cancel yields no path and No opens the existing copy unchanged. Yes falls through to
            // the copy below, as do equal dates and a missing copy.
            if (r == 'E') return std::optional<fs::path>();
            if (r == 'N') return std::optional<fs::path>(copie);
        }
    }
    // Written beside its name and renamed, so a failed copy never leaves half a workbook.
    fs::path provisoire = copie;
    provisoire += ".copie";
    fs::copy_file(modele, provisoire, fs::copy_options::overwrite_existing, e);
    if (!e) fs::last_write_time(provisoire, date_modele, e);
    if (!e) fs::rename(provisoire, copie, e);
    // Whichever step failed, the temporary file is removed (errors from that removal are ignored),
    // and the copy keeps its previous contents.
    if (e) {
        std::error_code ignore;
        fs::remove(provisoire, ignore);
        return R::echec("Impossible de copier le modèle vers <" + texte_chemin(copie) + "> : " + e.message());
    }
    return std::optional<fs::path>(copie);
}

} // namespace ondavia
