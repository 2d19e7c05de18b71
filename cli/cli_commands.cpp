// ondavia-cli's commands, callable in-process (the executable's main and the tests).
#include "cli/cli_commands.hpp"

#include "app/computation_run.hpp"
#include "cli/classify_command.hpp"
#include "cli/cli_messages.hpp"
#include "cli/cli_options.hpp"
#include "cli/export_command.hpp"
#include "cli/groups_command.hpp"
#include "cli/bdh_command.hpp"
#ifdef ONDAVIA_AVEC_DESSIN
#include "cli/draw_command.hpp"
#include "cli/special_drawing.hpp"
#endif
#include "cli/input_reading.hpp"
#include "cli/message_language.hpp"
#include "cli/stats_command.hpp"
#include "cli/phreeqc_command.hpp"
#include "app/platform/program_run.hpp"
#include "cli/table_text_output.hpp"
#include "app/settings.hpp"
#include "core/cell_numbers.hpp"
#include "core/column_catalogue.hpp"
#include "core/computation/computation_pass.hpp"
#include "core/constants_files.hpp"
#include "core/questions.hpp"
#include "core/text_file.hpp"
#include "core/species_table.hpp"
#include "core/utf8_text.hpp"
#include "io/data_file.hpp"
#include "io/message_catalogue.hpp"

#include <filesystem>

namespace ondavia {

namespace fs = std::filesystem;

// Blanks at the start are dropped, because `blanc` is only set once `ligne` holds a character.
// Blanks at the end are dropped, because the space is only added before the next non-blank. Any
// run in between becomes one space. Example: "  a \n\t b\n" gives "a b".
std::string sur_une_ligne(std::string_view texte) {
    std::string ligne;
    bool blanc = false;
    for (const char c : texte) {
        const bool b = c == '\n' || c == '\r' || c == ' ' || c == '\t';
        if (b) {
            blanc = !ligne.empty();
            continue;
        }
        if (blanc) ligne.push_back(' ');
        blanc = false;
        ligne.push_back(c);
    }
    return ligne;
}

namespace {

enum class forme_sortie { donnees, tableau };

// Sets `forme` from the extension and returns true. The extension is the text from the last dot,
// taken in capitals, so ".Ond" counts as .OND. If the path has no extension or an unknown one, it
// returns false and leaves `forme` unchanged.
bool forme_de(const std::string& chemin, forme_sortie& forme) {
    const auto point = chemin.find_last_of('.');
    const auto barre = chemin.find_last_of("/\\");
    // A dot before the last separator belongs to a folder name. So "runs.v2/out" has no extension,
    // while "out.tsv" does.
    if (point == std::string::npos || (barre != std::string::npos && point < barre)) return false;
    const std::string ext = majuscules(chemin.substr(point));
    if (ext == ".OND")
        forme = forme_sortie::donnees;
    else if (ext == ".TXT" || ext == ".TSV")
        forme = forme_sortie::tableau;
    else
        return false;
    return true;
}

// The options of the pass: the settings file of the program's directory when there is one
// (read, never written), then the command's options.
options_calcul options_du_calcul(const options_cli& o, const fs::path& repertoire_programme) {
    options_calcul calcul;
    // Settings are read only when the program directory is given and holds the file. If loading
    // fails, the default options stay in force.
    if (!repertoire_programme.empty() && fs::exists(repertoire_programme / fichier_reglages)) {
        if (auto fichier = fichier_cles::charge(repertoire_programme / fichier_reglages))
            calcul = options_depuis_reglages(lit_reglages(*fichier, repertoire_programme));
    }
    // The command-line options are applied after the settings, so each one given overrides the
    // settings file. The approximation digit 0 to 4 is cast straight to the activity model.
    if (o.approximation) calcul.modele = static_cast<modele_activite>(*o.approximation);
    if (o.sans_h) calcul.avec_h = false;
    if (o.temperature_table) calcul.temperature_table = *o.temperature_table;
    if (o.tds_sans_sio2) calcul.tds_sans_sio2 = true;
    return calcul;
}

// The computation pass over the document's table, with the constants found in the working
// directory, then the program's directory, then the installed data folder; says which file
// it used. Notices go to `erreurs`, one line each with the row; false (with its message)
// when the pass could not run to its end.
bool lance_calcul(document_ondavia& doc, const options_cli& o, const fs::path& repertoire_programme,
                  const fs::path& donnees_installees, std::ostream& erreurs) {
    auto constantes = charge_constantes_programme(repertoire_programme, donnees_installees);
    if (!constantes) {
        erreurs << "ondavia-cli : " << sur_une_ligne(constantes.message()) << "\n";
        return false;
    }
    erreurs << "ondavia-cli : " << texte_source_constantes(*constantes) << "\n";
    const table_especes especes;
    const options_calcul options = options_du_calcul(o, repertoire_programme);
    const bilan_calcul bilan = calcule_tout(doc.table, especes, constantes->table, options);
    // Wrong pH values are reported one by one, and the pass still counts as done. A negative ionic
    // strength stops the command, and the row that gave it is named.
    for (const auto& avis : bilan.ph_errones)
        erreurs << "ondavia-cli : " << o.entree << " : la ligne n° " << avis.ligne << " contient un pH erroné de "
                << avis.valeur << "\n";
    if (bilan.ligne_force_negative) {
        erreurs << "ondavia-cli : " << o.entree << " : la ligne n° " << bilan.ligne_force_negative
                << " donne une force ionique négative ; calcul arrêté\n";
        return false;
    }
    return true;
}

} // namespace

int lance_ondavia_cli(const std::vector<std::string>& arguments, std::ostream& sortie,
                      std::ostream& erreurs, const fs::path& repertoire_programme,
                      const fs::path& donnees_installees) {
    // Help is checked before parsing, so it needs no input file. It goes to `sortie` with exit
    // status 0, while a parse error prints the usage to `erreurs` with status 2.
    if (!arguments.empty() && (arguments[0] == "--help" || arguments[0] == "-h" || arguments[0] == "help")) {
        sortie << texte_usage();
        return 0;
    }
    auto options = analyse_ligne_commande(arguments);
    if (!options) {
        erreurs << "ondavia-cli : " << options.message() << "\n" << texte_usage();
        return 2;
    }
    // The decimal separator is set before any input is read. Without --decimal, the system's
    // separator is used.
    definit_separateur_decimal(options->decimale.value_or(separateur_decimal_du_systeme()));
    // Questions raised during the run go to `boite`, which writes each text as one line on
    // `erreurs`.
    reponses_par_defaut boite([&erreurs](std::string_view texte) { erreurs << sur_une_ligne(texte) << "\n"; });
    definit_questions_courantes(&boite);
    // The messages in the language of the settings file (or --lang), before the settings of a
    // drawing are checked; the catalogue in force before is put back at the end, for callers
    // that run several commands in one process.
    struct retablit {
        std::vector<std::string> catalogue = catalogue_messages();
        ~retablit() {
            definit_questions_courantes(nullptr);
            definit_catalogue(std::move(catalogue));
        }
    } retablit_questions;
    charge_catalogue_cli(options->langue, repertoire_programme, donnees_installees);

    // Defaults to the tab-separated table for commands that reach the end without -o.
    forme_sortie forme = forme_sortie::tableau;
    if (options->commande == "draw") {
#ifdef ONDAVIA_AVEC_DESSIN
        if (const std::string refus = verifie_dessin(*options); !refus.empty()) {
            erreurs << "ondavia-cli : " << refus << "\n" << texte_usage();
            return 2;
        }
#else
        erreurs << "ondavia-cli : cette version est construite sans Qt et ne dessine pas\n" << texte_usage();
        return 2;
#endif
#ifdef ONDAVIA_AVEC_DESSIN
        // The titration simulation reads no input file.
        if (dessin_sans_entree(*options)) {
            application_graphique();
            return lance_dessin_titration(*options, sortie, erreurs);
        }
#endif
    } else if (options->commande != "export" && options->commande != "stats" && options->commande != "phreeqc" &&
               options->commande != "bdh" && options->sortie &&
               !forme_de(*options->sortie, forme)) {
        erreurs << "ondavia-cli : extension de sortie inconnue (.ond, .txt ou .tsv) : " << *options->sortie
                << "\n" << texte_usage();
        return 2;
    }

    std::vector<std::string> supplementaires;
    if (!repertoire_programme.empty())
        supplementaires = lit_colonnes_supplementaires(repertoire_programme / fichier_colonnes_supplementaires);

    document_ondavia doc;
    doc.table = table_analyses(supplementaires);
    // Auto-add is on, so a column that the input or a later command names is created rather than
    // refused.
    doc.table.definit_ajout_automatique(true);

    if (!lit_entree(*options, doc, repertoire_programme, erreurs)) return 1;
    // Convert is the only command missing from this list, so it reads and rewrites without the
    // computation pass.
    const bool calcul = options->commande == "compute" || options->commande == "export" ||
                        options->commande == "import" || options->commande == "classify" ||
                        options->commande == "draw" || options->commande == "stats" ||
                        options->commande == "cluster" || options->commande == "phreeqc" ||
                        options->commande == "groups" || options->commande == "bdh";
    if (calcul && !lance_calcul(doc, *options, repertoire_programme, donnees_installees, erreurs)) return 1;
    // Export, bdh, phreeqc, draw and stats return their own status from here. Classify, cluster
    // and groups change the document and then fall through to the write below.
    if (options->commande == "export") return lance_export(doc, *options, erreurs);
    if (options->commande == "bdh") return lance_bdh(doc, *options, repertoire_programme, erreurs);
    if (options->commande == "phreeqc") {
        lanceur_du_systeme lanceur;
        return lance_phreeqc(doc, *options, options_du_calcul(*options, repertoire_programme).temperature_table,
                             repertoire_programme, donnees_installees, lanceur, erreurs);
    }
#ifdef ONDAVIA_AVEC_DESSIN
    if (options->commande == "draw") return lance_dessin(doc, *options, donnees_installees, erreurs);
#endif
    if (options->commande == "classify" && lance_classement(doc, *options, erreurs) != 0) return 1;
    if (options->commande == "stats") return lance_statistiques(doc, *options, erreurs);
    if (options->commande == "cluster" && lance_classification(doc, *options, erreurs) != 0) return 1;
    if (options->commande == "groups" && lance_groupes_clusters(doc, *options, erreurs) != 0) return 1;

    // Parsing requires -o for convert, import, classify, cluster and groups, so only compute can
    // reach this point without it.
    if (!options->sortie) {
        ecrit_tableau_tabule(sortie, doc.table);
        return 0;
    }
    const fs::path chemin = fs::u8path(*options->sortie);
    // A .ond output saves the whole document, while .txt and .tsv save only the table.
    const statut ecrit = forme == forme_sortie::donnees ? sauve_fichier_donnees(chemin, doc)
                                                        : sauve_tableau_tabule(chemin, doc.table);
    if (!ecrit) {
        erreurs << "ondavia-cli : " << sur_une_ligne(ecrit.message()) << "\n";
        return 1;
    }
    return 0;
}

} // namespace ondavia
