// ondavia-cli's commands, callable in-process (the executable's main and the tests).
#include "cli/cli_commands.hpp"

#include "cli/cli_options.hpp"
#include "cli/table_text_output.hpp"
#include "core/cell_numbers.hpp"
#include "core/column_catalogue.hpp"
#include "core/questions.hpp"
#include "core/utf8_text.hpp"
#include "io/data_file.hpp"

#include <filesystem>

namespace ondavia {

namespace fs = std::filesystem;

namespace {

// Messages of the program may hold line breaks; the batch command prints one line.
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

enum class forme_sortie { donnees, tableau };

bool forme_de(const std::string& chemin, forme_sortie& forme) {
    const auto point = chemin.find_last_of('.');
    const auto barre = chemin.find_last_of("/\\");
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

} // namespace

int lance_ondavia_cli(const std::vector<std::string>& arguments, std::ostream& sortie,
                      std::ostream& erreurs, const fs::path& repertoire_programme) {
    if (!arguments.empty() && (arguments[0] == "--help" || arguments[0] == "-h" || arguments[0] == "help")) {
        sortie << texte_usage();
        return 0;
    }
    auto options = analyse_ligne_commande(arguments);
    if (!options) {
        erreurs << "ondavia-cli : " << options.message() << "\n" << texte_usage();
        return 2;
    }
    forme_sortie forme = forme_sortie::tableau;
    if (options->sortie && !forme_de(*options->sortie, forme)) {
        erreurs << "ondavia-cli : extension de sortie inconnue (.ond, .txt ou .tsv) : " << *options->sortie
                << "\n" << texte_usage();
        return 2;
    }

    definit_separateur_decimal(options->decimale.value_or(separateur_decimal_du_systeme()));
    reponses_par_defaut boite([&erreurs](std::string_view texte) { erreurs << sur_une_ligne(texte) << "\n"; });
    definit_questions_courantes(&boite);
    struct retablit {
        ~retablit() { definit_questions_courantes(nullptr); }
    } retablit_questions;

    std::vector<std::string> supplementaires;
    if (!repertoire_programme.empty())
        supplementaires = lit_colonnes_supplementaires(repertoire_programme / fichier_colonnes_supplementaires);

    document_ondavia doc;
    doc.table = table_analyses(supplementaires);
    doc.table.definit_ajout_automatique(true);

    const std::string& entree = options->entree;
    if (est_chemin_texte(entree)) {
        erreurs << "ondavia-cli : " << entree
                << " : l'import des fichiers texte n'est pas encore disponible dans cette version\n";
        return 1;
    }
    auto lecture = lit_fichier_donnees(entree, true, doc);
    if (!lecture) {
        erreurs << "ondavia-cli : " << sur_une_ligne(lecture.message()) << "\n";
        return 1;
    }
    for (const auto& a : lecture->avertissements) erreurs << "ondavia-cli : " << sur_une_ligne(a) << "\n";

    if (!options->sortie) {
        ecrit_tableau_tabule(sortie, doc.table);
        return 0;
    }
    const fs::path chemin = fs::u8path(*options->sortie);
    const statut ecrit = forme == forme_sortie::donnees ? sauve_fichier_donnees(chemin, doc)
                                                        : sauve_tableau_tabule(chemin, doc.table);
    if (!ecrit) {
        erreurs << "ondavia-cli : " << sur_une_ligne(ecrit.message()) << "\n";
        return 1;
    }
    return 0;
}

} // namespace ondavia
