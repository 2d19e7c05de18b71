// Language files: loading the numbered interface texts of a language into the catalogue.
#include "io/language_files.hpp"

#include "core/cell_numbers.hpp"
#include "core/cell_text.hpp"
#include "core/questions.hpp"
#include "core/text_file.hpp"
#include "io/message_catalogue.hpp"

namespace ondavia {

namespace fs = std::filesystem;

bool est_langue_standard(std::string_view nom) {
    return nom == langue_francais || nom == langue_anglais || nom == langue_allemand || nom == langue_espagnol;
}

bool charge_langue(const fs::path& repertoire, const std::string& nom, bool avec_numeros,
                   std::vector<std::string>& catalogue) {
    // Only the bare name counts: every language file lives in the program's directory.
    const fs::path chemin = repertoire / fs::u8path(nom).filename();
    std::error_code ec;
    auto fichier = fs::is_regular_file(chemin, ec) ? lit_lignes_texte(chemin)
                                                   : resultat<fichier_texte>::echec("");
    if (!fichier) {
        const std::string texte = texte_chemin(chemin);
        questions_courantes().boite_message("fichier langage <" + texte + "> introuvable", "ONE", texte);
        return false;
    }
    const bool standard = est_langue_standard(nom);
    if (standard) catalogue.assign(1, " ");
    for (const auto& brute : fichier->lignes) {
        const std::string ligne = coupe_espaces(brute);
        if (ligne.empty() || ligne.front() == '\'') continue;
        const auto espace = ligne.find(' ');
        std::string texte = avec_numeros ? ligne : (espace == std::string::npos ? std::string() : ligne.substr(espace + 1));
        if (standard) {
            catalogue.push_back(std::move(texte));
            continue;
        }
        const int k = lire_entier(ligne.substr(0, espace));
        if (k >= 0 && static_cast<std::size_t>(k) < catalogue.size()) catalogue[static_cast<std::size_t>(k)] = std::move(texte);
    }
    return true;
}

namespace {

std::string chemin_langue(const fs::path& repertoire, const std::string& nom) {
    return texte_chemin(repertoire / fs::u8path(nom).filename());
}

// The catalogue of the installed language files: the base file, then the current file when
// it is a standard one; empty when the folder lacks them. Nothing is asked or told.
std::vector<std::string> catalogue_installe(const fs::path& donnees, const std::string& fichier_courant,
                                            bool avec_numeros) {
    std::vector<std::string> catalogue;
    std::error_code ec;
    const std::string base = fichier_courant == langue_francais ? langue_francais : langue_anglais;
    if (!fs::is_regular_file(donnees / base, ec) || !charge_langue(donnees, base, avec_numeros, catalogue)) return {};
    if (fichier_courant != base && est_langue_standard(fichier_courant)) {
        if (!fs::is_regular_file(donnees / fichier_courant, ec)) return {};
        std::vector<std::string> langue = catalogue;
        if (charge_langue(donnees, fichier_courant, avec_numeros, langue)) catalogue = std::move(langue);
    }
    return catalogue;
}

} // namespace

void construit_catalogue(const fs::path& repertoire, const std::string& fichier_courant, bool avec_numeros,
                         const fs::path& donnees_installees) {
    construit_catalogue(repertoire, fichier_courant, avec_numeros);
    if (donnees_installees.empty()) return;
    std::error_code ec;
    if (fs::equivalent(repertoire, donnees_installees, ec)) return;
    // Language files copied into the program's directory by an earlier version lack the
    // messages added since: those are taken from the installed files; the texts of the
    // user's files, edited or not, stay as they are.
    const std::vector<std::string> installe = catalogue_installe(donnees_installees, fichier_courant, avec_numeros);
    std::vector<std::string> catalogue = catalogue_messages();
    if (installe.size() <= catalogue.size() || catalogue.size() <= 1) return;
    catalogue.insert(catalogue.end(), installe.begin() + static_cast<std::ptrdiff_t>(catalogue.size()), installe.end());
    definit_catalogue(std::move(catalogue));
}

void construit_catalogue(const fs::path& repertoire, const std::string& fichier_courant, bool avec_numeros) {
    const std::vector<std::string> precedent = catalogue_messages();
    std::vector<std::string> catalogue = precedent;
    const bool francais = fichier_courant == langue_francais;
    const std::string base = francais ? langue_francais : langue_anglais;
    // A standard file without a single message would leave every text as its number: it
    // is reported and the texts in force stay.
    if (charge_langue(repertoire, base, avec_numeros, catalogue) && catalogue.size() <= 1) {
        questions_courantes().information("Le fichier langage <" + chemin_langue(repertoire, base) +
                                          "> ne contient aucun message : les textes en cours sont gardés.");
        catalogue = precedent;
    }
    if (!francais && fichier_courant != langue_anglais) {
        std::vector<std::string> langue = catalogue;
        if (charge_langue(repertoire, fichier_courant, avec_numeros, langue)) {
            const std::string chemin = chemin_langue(repertoire, fichier_courant);
            if (langue.size() <= 1) {
                questions_courantes().information("Le fichier langage <" + chemin +
                                                  "> ne contient aucun message : les textes anglais sont gardés.");
            } else {
                // A standard file shorter than the English base shows the missing texts by
                // their numbers: the user is told which file lacks them.
                if (est_langue_standard(fichier_courant) && langue.size() < catalogue.size())
                    questions_courantes().information(
                        "Le fichier langage <" + chemin + "> contient " + std::to_string(langue.size() - 1) +
                        " messages sur " + std::to_string(catalogue.size() - 1) +
                        " : les textes manquants s'affichent par leur numéro.");
                catalogue = std::move(langue);
            }
        }
    }
    definit_catalogue(std::move(catalogue));
}

} // namespace ondavia
