// "1- utiliser ce Formatage" of the BDH+ panel without its window.
#include "external/bdh/bdh_workbook_choice.hpp"

#include "core/questions.hpp"
#include "core/text_file.hpp"
#include "io/message_catalogue.hpp"

namespace ondavia {

namespace fs = std::filesystem;

std::string nom_classeur_a_garder(const fs::path& chemin, const fs::path& repertoire_programme) {
    std::error_code ec;
    // equivalent goes through the filesystem, so two spellings of the same folder match. On an
    // error, such as a missing folder, it returns false and the full path is kept.
    if (fs::equivalent(chemin.parent_path(), repertoire_programme, ec))
        return texte_chemin(chemin.filename());
    return texte_chemin(chemin);
}

fs::path chemin_classeur_bdh(const reglage_bdh& reglage, const fs::path& repertoire_programme) {
    const fs::path nom = fs::u8path(reglage.classeur);
    // A bare name is looked up in the program's directory. Anything with a folder part is used as
    // given, so a relative one depends on the process's current directory.
    return nom.has_parent_path() || nom.is_absolute() ? nom : repertoire_programme / nom;
}

formatage_prepare prepare_formatage_bdh(const table_analyses& table, reglage_bdh& reglage,
                                        const fs::path& repertoire_programme,
                                        const dialogues_formatage& dialogues) {
    boite_questions& boite = questions_courantes();
    formatage_prepare p;
    // Asked only when a column is missing. An answer of 'O' stops with panneau_ferme; any other
    // answer goes on to the workbook.
    if ((table.cherche_colonne("Heure") < 0 || table.cherche_colonne("Minute") < 0) &&
        boite.boite_message(
            "", "ON",
            texte_message_ou(
                1876, "les deux colonnes <Heure> ou <Minute> n'existent pas dans le tableau. (Oui) "
                      "créer ces colonnes supplémentaires ; (Non) continuer")) == 'O') {
        p.issue = issue_formatage::panneau_ferme;
        return p;
    }
    fs::path chemin = chemin_classeur_bdh(reglage, repertoire_programme);
    std::error_code ec;
    // A folder or a missing file both lead to the chooser.
    if (!fs::is_regular_file(chemin, ec)) {
        boite.information(texte_message_ou(
            1877, "fichier %1 impossible à trouver dans %2 => Choisir un autre fichier",
            {texte_chemin(chemin.filename()), texte_chemin(chemin.parent_path())}));
        // Without a chooser, or when it is cancelled, the result keeps its default issue, annule.
        chemin = dialogues.choisit_classeur ? dialogues.choisit_classeur() : fs::path();
        if (chemin.empty()) return p;
        // Only the reglage in memory changes here. The setup file is not rewritten on this path.
        reglage.classeur = nom_classeur_a_garder(chemin, repertoire_programme);
    }
    // Triggered only by the template's exact file name. Any other answer reads the template
    // itself.
    if (texte_chemin(chemin.filename()) == classeur_modele_bdh &&
        boite.boite_message(
            "", "ON",
            texte_message_ou(
                1878,
                "le nom du fichier de Formatage %1 devrait être modifié et adapté à la version de "
                "ce formatage. Renommer le classeur et modifier ce champ de saisie ?",
                {classeur_modele_bdh})) == 'O') {
        const fs::path copie =
            dialogues.choisit_copie_modele ? dialogues.choisit_copie_modele() : fs::path();
        if (copie.empty()) return p;
        // overwrite_existing lets the copy replace a file already at the chosen name. A failure is
        // shown and leaves annule.
        fs::copy_file(chemin, copie, fs::copy_options::overwrite_existing, ec);
        if (ec) {
            boite.information("<" + texte_chemin(copie) + "> : " + ec.message());
            return p;
        }
        reglage.classeur = nom_classeur_a_garder(copie, repertoire_programme);
        // A failed save of the setup file is only shown. The panel still closes, with reglage
        // already naming the copy.
        if (auto s = ecrit_reglage_bdh(repertoire_programme / fichier_ini_bdh, reglage); !s)
            boite.information(s.message());
        p.issue = issue_formatage::panneau_ferme;
        return p;
    }
    auto f = lit_formatage_bdh(chemin);
    if (!f) {
        boite.information(f.message());
        return p;
    }
    // A missing "#TABLEAU" is only a warning; the workbook is still returned as lu, with an empty
    // correspondence.
    if (!f->tableau_trouve) boite.information(message_sans_tableau(chemin));
    p.issue = issue_formatage::lu;
    p.formatage = std::move(*f);
    p.classeur = chemin;
    return p;
}

} // namespace ondavia
