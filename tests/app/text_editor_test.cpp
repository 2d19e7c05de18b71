// Which program opens a text file: the user's editor variables, a terminal for a terminal
// editor, the desktop's opener, and the file that blocnote names.
#include "app/platform/text_editor.hpp"

#include <gtest/gtest.h>

#include <map>
#include <set>

namespace ondavia {
namespace {

environnement_editeur environnement(std::map<std::string, std::string> variables,
                                    std::set<std::string> programmes) {
    return {[variables](const char* nom) -> std::optional<std::string> {
                const auto it = variables.find(nom);
                if (it == variables.end()) return std::nullopt;
                return it->second;
            },
            [programmes](const std::string& p) { return programmes.count(p) > 0; }};
}

std::string ligne(const std::optional<commande_editeur>& c) {
    if (!c) return "(rien)";
    std::string l = c->programme;
    for (const auto& a : c->arguments)
        l += " " + a;
    return l;
}

TEST(editeur_texte, choix_du_programme) {
    const struct {
        std::map<std::string, std::string> variables;
        std::set<std::string> programmes;
        const char* attendu;
    } cas[] = {
        {{{"VISUAL", "code -w"}, {"EDITOR", "vim"}}, {"code", "vim", "xterm", "xdg-open"}, "code -w f.txt"},
        // An editor that is not installed is passed over.
        {{{"VISUAL", "absent"}, {"EDITOR", "nano"}}, {"nano", "x-terminal-emulator", "xdg-open"},
         "x-terminal-emulator -e nano f.txt"},
        // A terminal editor without any terminal: the desktop's opener.
        {{{"EDITOR", "vim"}}, {"vim", "xdg-open"}, "xdg-open f.txt"},
        {{}, {"xdg-open"}, "xdg-open f.txt"},
        {{}, {}, "(rien)"},
    };
    for (const auto& c : cas) {
        SCOPED_TRACE(c.attendu);
        EXPECT_EQ(ligne(commande_ouverture("f.txt", environnement(c.variables, c.programmes))), c.attendu);
    }
}

TEST(editeur_texte, fichier_de_blocnote) {
    EXPECT_EQ(fichier_blocnote("/prog/", "Ondavia_lng.fr.txt"), "/prog/Ondavia_lng.fr.txt");
    EXPECT_EQ(fichier_blocnote("/prog", "liste.dls"), "/prog/liste.dls");
    EXPECT_EQ(fichier_blocnote("/prog", "/ailleurs/a.txt"), "/ailleurs/a.txt");
    EXPECT_EQ(fichier_blocnote("/prog", "C:\\eaux\\a.txt"), "C:\\eaux\\a.txt");
    EXPECT_EQ(fichier_blocnote("/prog/a.txt", ""), "/prog/a.txt");
}

} // namespace
} // namespace ondavia
