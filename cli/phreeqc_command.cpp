// `ondavia-cli phreeqc`.
#include "cli/phreeqc_command.hpp"

#include "app/key_value_file.hpp"
#include "app/settings.hpp"
#include "cli/cli_messages.hpp"
#include "cli/table_text_output.hpp"
#include "core/cell_text.hpp"
#include "core/text_file.hpp"
#include "external/phreeqc/phreeqc_input.hpp"
#include "external/phreeqc/phreeqc_lists.hpp"
#include "external/phreeqc/phreeqc_run.hpp"
#include "io/data_file.hpp"
#include "io/message_catalogue.hpp"

#include <system_error>

namespace ondavia {

namespace fs = std::filesystem;

namespace {

// The program the settings file names, read without writing the file.
std::string programme_des_reglages(const fs::path& repertoire_programme) {
    // Each step falls back to programme_phreeqc_par_defaut: no program directory, no settings
    // file, an unreadable file, or a key that is missing or blank after trimming.
    if (repertoire_programme.empty()) return programme_phreeqc_par_defaut;
    std::error_code ec;
    if (!fs::exists(repertoire_programme / fichier_reglages, ec))
        return programme_phreeqc_par_defaut;
    auto fichier = fichier_cles::charge(repertoire_programme / fichier_reglages);
    if (!fichier) return programme_phreeqc_par_defaut;
    const auto valeur = fichier->cherche(cle_programme_phreeqc);
    const std::string nom = valeur ? coupe_espaces(*valeur) : std::string();
    return nom.empty() ? programme_phreeqc_par_defaut : nom;
}

fs::path base_par_defaut(const fs::path& repertoire_programme, const fs::path& donnees_installees) {
    std::error_code ec;
    // The program directory's database is preferred; otherwise the installed data folder's path is
    // returned without checking that it exists.
    if (!repertoire_programme.empty() &&
        fs::exists(repertoire_programme / base_phreeqc_par_defaut, ec))
        return repertoire_programme / base_phreeqc_par_defaut;
    return donnees_installees / base_phreeqc_par_defaut;
}

} // namespace

// Prepares the input and stops with 1 when no solution is selected; without --run it writes only
// the input, otherwise it runs the batch, reports, optionally saves the table, and maps any
// failure or remark to 1.
int lance_phreeqc(document_ondavia& doc, const options_cli& o, long double temperature_table,
                  const fs::path& repertoire_programme, const fs::path& donnees_installees,
                  lanceur_programmes& lanceur, std::ostream& erreurs) {
    const auto dit = [&](const std::string& texte) {
        erreurs << "ondavia-cli : " << sur_une_ligne(texte) << "\n";
    };
    options_entree_phreeqc options;
    options.toutes = o.toutes;
    options.temperature_table = temperature_table;
    // Without a program directory the element list is left at the options' default.
    if (!repertoire_programme.empty())
        options.elements = lit_elements_phreeqc(repertoire_programme);
    const entree_phreeqc entree = prepare_entree_phreeqc(doc.table, options);
    for (const auto& avis : entree.avis)
        dit(o.entree + " : " + avis);
    if (entree.solutions.empty()) {
        // An empty table and a table with no analysis selected get different messages;
        // texte_message_ou falls back to the given French text.
        dit(doc.table.nb_analyses() == 0
                ? texte_message_ou(120, "Le tableau ne contient aucune analyse.")
                : texte_message_ou(117, "Aucune analyse n'a été retenue pour PHREEQC.") + " " +
                      texte_message_ou(
                          118, "Écrivez « oui » dans la colonne Phreeq des analyses à traiter."));
        return 1;
    }
    const fs::path entree_pqi = fs::u8path(*o.sortie);
    if (!o.lancer) {
        if (const statut s = ecrit_entree_phreeqc(entree_pqi, entree.texte()); !s) {
            dit(s.message());
            return 1;
        }
        return 0;
    }
    demande_lot_phreeqc demande;
    demande.entree = entree_pqi;
    // PHREEQC's outputs go beside the input: "runs/in.pqi" gives "runs", and a bare "in.pqi" gives
    // ".".
    demande.dossier = entree_pqi.has_parent_path() ? entree_pqi.parent_path() : fs::path(".");
    demande.programme = o.phreeqc ? *o.phreeqc : programme_des_reglages(repertoire_programme);
    demande.base =
        o.base ? fs::u8path(*o.base) : base_par_defaut(repertoire_programme, donnees_installees);
    const liste_mineraux mineraux = lit_mineraux_phreeqc(repertoire_programme);
    demande.mineraux = mineraux.noms;
    demande.mineraux_du_fichier = mineraux.du_fichier;
    auto bilan = lance_lot_phreeqc(entree, demande, lanceur);
    if (!bilan) {
        dit(bilan.message());
        return 1;
    }
    for (const auto& ligne : bilan->compte_rendu())
        dit(ligne);
    if (o.table) {
        // The indices are written into the document's table itself before saving.
        ecrit_indices_table(doc.table, bilan->indices);
        const fs::path chemin = fs::u8path(*o.table);
        const std::string ext = chemin.extension().string();
        // Only the extensions .ond and .OND save the whole document; any other, such as .txt or
        // .Ond, saves the table alone through sauve_tableau_tabule.
        const statut s = ext == ".ond" || ext == ".OND" ? sauve_fichier_donnees(chemin, doc)
                                                        : sauve_tableau_tabule(chemin, doc.table);
        if (!s) {
            dit(s.message());
            return 1;
        }
    }
    // Any failed solution or remark gives 1 even though the outputs were written.
    return bilan->echecs.empty() && bilan->remarques.empty() ? 0 : 1;
}

} // namespace ondavia
