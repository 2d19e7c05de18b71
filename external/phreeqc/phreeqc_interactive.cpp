// Opening in.pqi in an interactive PHREEQC.
#include "external/phreeqc/phreeqc_interactive.hpp"

#include "core/column_catalogue.hpp"
#include "core/text_file.hpp"
#include "io/message_catalogue.hpp"

#include <system_error>

namespace ondavia {

namespace fs = std::filesystem;

// Only the first two usable lines count and any further lines are ignored; the first becomes a
// path through u8path, and the second is kept as text so the caller can tell a bare name from a
// path.
std::optional<programme_interactif> lit_rep_winphreeqc(const fs::path& repertoire_programme) {
    // Read as the other list files: trimmed lines, comments and empty lines skipped.
    const auto lignes = lit_colonnes_supplementaires(repertoire_programme / fichier_rep_winphreeqc);
    // With fewer than two usable lines there is nothing to return, and ouvre_phreeqc_interactif
    // then reports fichier_errone.
    if (lignes.size() < 2) return std::nullopt;
    return programme_interactif{fs::u8path(lignes[0]), lignes[1]};
}

std::string aide_rep_winphreeqc(const fs::path& repertoire_programme) {
    return texte_message_ou(
        1827,
        "Le fichier %1 du dossier %2 nomme le programme PHREEQC interactif : sa 1re ligne donne "
        "le dossier du programme, sa 2e ligne le nom du programme (les lignes vides et celles "
        "qui commencent par une apostrophe sont ignorées).",
        {fichier_rep_winphreeqc, texte_chemin(repertoire_programme)});
}

ouverture_interactive ouvre_phreeqc_interactif(const fs::path& repertoire_programme,
                                               const fs::path& entree,
                                               lanceur_programmes& lanceur) {
    ouverture_interactive o;
    std::error_code ec;
    // The setup file's existence alone picks the branch: once it exists, the PATH is never
    // searched, even when the file is unusable or its program does not start.
    if (fs::exists(repertoire_programme / fichier_rep_winphreeqc, ec)) {
        o.du_fichier = true;
        const auto p = lit_rep_winphreeqc(repertoire_programme);
        if (p) {
            // A relative name is joined to the folder from the first line (folder "C:\P" and name
            // "phreeqci.exe" give "C:\P\phreeqci.exe"); an absolute path is used as it stands.
            const fs::path executable = fs::u8path(p->executable).is_absolute()
                                            ? fs::u8path(p->executable)
                                            : p->dossier / fs::u8path(p->executable);
            // The command is filled before the start is tried, so the user sees what was attempted
            // even on failure.
            o.commande = texte_chemin(executable) + " \"" + texte_chemin(entree) + "\"";
            const auto trouve = lanceur.trouve(executable.string());
            if (trouve && lanceur.demarre(*trouve, {entree.string()}, p->dossier)) {
                o.etat = ouverture_interactive::issue::lance;
                return o;
            }
        }
        o.etat = ouverture_interactive::issue::fichier_errone;
        return o;
    }
    // The names are tried in this order; a name that is found but fails to start passes on to the
    // next one, and `commande` keeps the last one tried.
    for (const char* nom : {"phreeqci", "phreeqci2", "phreeqci1"}) {
        const auto trouve = lanceur.trouve(nom);
        if (!trouve) continue;
        o.commande = texte_chemin(*trouve) + " \"" + texte_chemin(entree) + "\"";
        // Unlike the setup file's program, this one starts in the input file's folder.
        if (lanceur.demarre(*trouve, {entree.string()}, entree.parent_path())) {
            o.etat = ouverture_interactive::issue::lance;
            return o;
        }
    }
    // This is also reached when names were found but none started.
    o.etat = ouverture_interactive::issue::introuvable;
    return o;
}

} // namespace ondavia
