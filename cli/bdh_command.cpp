// `ondavia-cli bdh`: the three BDH+ files.
#include "cli/bdh_command.hpp"

#include "cli/cli_messages.hpp"
#include "core/text_file.hpp"
#include "external/bdh/bdh_export.hpp"
#include "io/message_catalogue.hpp"

namespace ondavia {

namespace fs = std::filesystem;

// Runs in a fixed order: check the workbook file, read its formatting, take settings from the ini
// file, then export. Only a missing workbook, an unreadable formatting or a failed export return
// 1. A template name, a workbook without its table or a missing ini file each give a warning line,
// and the run goes on.
int lance_bdh(const document_ondavia& doc, const options_cli& o,
              const fs::path& repertoire_programme, std::ostream& erreurs) {
    const fs::path classeur = fs::u8path(*o.classeur_bdh);
    std::error_code ec;
    // The error_code overload makes a missing path or a directory simply fail the test instead of
    // throwing.
    if (!fs::is_regular_file(classeur, ec)) {
        const fs::path dossier =
            classeur.has_parent_path() ? classeur.parent_path() : fs::current_path(ec);
        erreurs << "ondavia-cli : "
                << sur_une_ligne(texte_message_ou(
                       1877, "fichier %1 impossible à trouver dans %2 => Choisir un autre fichier",
                       {texte_chemin(classeur.filename()), texte_chemin(dossier)}))
                << "\n";
        return 1;
    }
    // The blank template works, but its invented codes are meant to be replaced.
    if (texte_chemin(classeur.filename()) == classeur_modele_bdh)
        erreurs
            << "ondavia-cli : "
            << sur_une_ligne(texte_message_ou(
                   1878,
                   "le nom du fichier de Formatage %1 devrait être modifié et adapté à la version "
                   "de ce formatage. Renommer le classeur et modifier ce champ de saisie ?",
                   {classeur_modele_bdh}))
            << "\n";
    auto formatage = lit_formatage_bdh(classeur);
    if (!formatage) {
        erreurs << "ondavia-cli : " << sur_une_ligne(formatage.message()) << "\n";
        return 1;
    }
    if (!formatage->tableau_trouve)
        erreurs << "ondavia-cli : " << sur_une_ligne(message_sans_tableau(classeur)) << "\n";
    demande_bdh demande;
    // The ini file is read only when the program directory is given and the file is found there.
    // If reading it fails, the default settings stay and no message is written. The else branch
    // also runs when the directory is empty.
    if (!repertoire_programme.empty() && fs::exists(repertoire_programme / fichier_ini_bdh, ec)) {
        if (auto ini = lit_reglage_bdh(repertoire_programme / fichier_ini_bdh))
            demande.reglage = *ini;
    } else {
        // Without it the site and the e-mail addresses stay empty.
        erreurs << "ondavia-cli : "
                << sur_une_ligne(
                       texte_message_ou(1875, "fichier oreHplus.ini impossible à trouver dans %1",
                                        {texte_chemin(repertoire_programme)}))
                << "\n";
    }
    // These three are set after the ini file is read, so the command-line workbook name, prefix
    // and folder override whatever the ini file held.
    demande.reglage.classeur = texte_chemin(classeur.filename());
    demande.reglage.prefixe = *o.prefixe_bdh;
    demande.reglage.repertoire = *o.repertoire_bdh;
    demande.fichier_donnees = o.entree;
    demande.ecraser = o.forcer;
    const bilan_bdh bilan = exporte_bdh(doc.table, *formatage, demande);
    if (bilan.ecrits) {
        erreurs << "ondavia-cli : " << bilan.lignes << " lignes écrites\n";
        return 0;
    }
    // An export error is reported in preference to duplicates. If there is neither, the run still
    // returns 1, with no further line.
    if (!bilan.erreur.empty())
        erreurs << "ondavia-cli : " << sur_une_ligne(bilan.erreur) << "\n";
    else if (!bilan.doublons.empty())
        erreurs << "ondavia-cli : " << bilan.doublons.size() << " Libellé en double : voir "
                << texte_chemin(bilan.rapport) << " ; aucun fichier BDH+ n'a été écrit\n";
    return 1;
}

} // namespace ondavia
