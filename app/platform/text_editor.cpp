// Opening text files in the user's text editor: the choice of the program.
#include "app/platform/text_editor.hpp"

#include "app/platform/program_run.hpp"

#include <cstdlib>
#include <filesystem>
#include <sstream>
#include <system_error>

namespace ondavia {

namespace {

// Splits a command line on spaces ("code -w" is a program and an argument).
std::vector<std::string> mots(const std::string& ligne) {
    std::vector<std::string> resultat;
    std::istringstream flux(ligne);
    // The text is split on any whitespace, and quotes are not honoured: "\"my editor\" -w" gives
    // three words.
    for (std::string mot; flux >> mot;)
        resultat.push_back(mot);
    return resultat;
}

// Presence is judged by the same PATH search that starting a program uses.
bool sur_le_chemin(const std::string& programme) { return cherche_programme(programme).has_value(); }

} // namespace

std::string fichier_blocnote(const std::string& repertoire, const std::string& nom) {
    if (nom.empty()) return repertoire;
    // ":\\" anywhere in the name, or a leading '/', marks a full path, so "C:\notes.txt" is
    // returned as it stands.
    if (nom.find(":\\") != std::string::npos || nom.front() == '/') return nom;
    if (repertoire.empty()) return nom;
    const char fin = repertoire.back();
    // "/home/u" with "a.txt" gives "/home/u/a.txt", and "C:\dir\" with "a.txt" gives
    // "C:\dir\a.txt".
    return fin == '/' || fin == '\\' ? repertoire + nom : repertoire + "/" + nom;
}

environnement_editeur environnement_du_systeme() {
    // A variable that is set but empty comes back as an empty string, not nullopt. Splitting it
    // gives no words, so the callers skip it.
    return {[](const char* nom) -> std::optional<std::string> {
                const char* v = std::getenv(nom);
                if (!v) return std::nullopt;
                return std::string(v);
            },
            sur_le_chemin};
}

std::optional<commande_editeur> commande_ouverture(const std::string& fichier,
                                                   const environnement_editeur& env) {
    if (auto visual = env.variable("VISUAL")) {
        auto m = mots(*visual);
        // A VISUAL whose program is not found falls through to EDITOR rather than failing.
        if (!m.empty() && env.programme_present(m.front())) {
            commande_editeur c{m.front(), {m.begin() + 1, m.end()}};
            c.arguments.push_back(fichier);
            return c;
        }
    }
    if (auto editeur = env.variable("EDITOR")) {
        auto m = mots(*editeur);
        // A terminal editor needs a terminal window of its own: the program has none.
        if (!m.empty() && env.programme_present(m.front()))
            for (const char* terminal : {"x-terminal-emulator", "xterm"})
                if (env.programme_present(terminal)) {
                    // With EDITOR="vim -n" and file f, the result is "x-terminal-emulator -e vim
                    // -n f". The first of the two terminals that is installed is used, in that
                    // order.
                    commande_editeur c{terminal, {"-e"}};
                    c.arguments.insert(c.arguments.end(), m.begin(), m.end());
                    c.arguments.push_back(fichier);
                    return c;
                }
    }
#if defined(_WIN32)
    return commande_editeur{"notepad.exe", {fichier}};
#elif defined(__APPLE__)
    return commande_editeur{"open", {"-t", fichier}};
#else
    // Only this branch checks that its opener exists. The Windows and macOS branches always return
    // a command.
    if (env.programme_present("xdg-open")) return commande_editeur{"xdg-open", {fichier}};
    return std::nullopt;
#endif
}

} // namespace ondavia
