// ondavia-cli's messages on standard error: the numbered texts read in the language of the
// settings file or of --lang, a missing input is told for the command line, and nothing but
// the command's own messages is printed.
#include "cli/cli_commands.hpp"

#include "tests/support/temp_dir.hpp"

#include <gtest/gtest.h>

#include <cstdlib>
#include <sstream>

namespace ondavia {
namespace {

namespace fs = std::filesystem;

const fs::path donnees = ONDAVIA_DONNEES;
const fs::path classeurs = fs::path(ONDAVIA_FIXTURES) / "workbooks";

struct execution {
    int code;
    std::string erreurs;
};

execution lance(const std::vector<std::string>& arguments, const fs::path& programme) {
    std::ostringstream sortie, erreurs;
    const int code = lance_ondavia_cli(arguments, sortie, erreurs, programme, donnees);
    return {code, erreurs.str()};
}

TEST(cli_messages, textes_numerotes_dans_la_langue_demandee) {
    test::dossier_temporaire programme, d;
    const std::string sans_entete = d.ecrit("sans_entete.txt", "1\t2\r\n3\t4\r\n").string();
    const std::string classeur = (classeurs / "laboratoire.xlsx").string();
    const std::string sortie = (d / "sortie.ond").string();
    const struct {
        std::vector<std::string> arguments;
        int code;
        const char* attendu;
    } cas[] = {
        // A failing import (no heading line) and a compute whose sheet empties a group.
        {{"import", sans_entete, "-o", sortie}, 1, "Pas de ligne d'intitulés dans le fichier"},
        {{"compute", classeur, "-o", sortie}, 0, "Groupe vidé, ligne 10 : Ca = (cellule vide)"},
        {{"compute", sans_entete, "--lang", "en"}, 1, "No heading line in the file"},
        {{"import", classeur, "-o", sortie, "--lang", "es"}, 0, "Grupo vaciado, fila 10 : Ca = (celda vacía)"},
        {{"compute", (d / "absente.ond").string(), "--lang", "en"}, 1, "absente.ond : file not found"},
#ifdef ONDAVIA_AVEC_DESSIN
        // A drawing's settings are checked in the language asked for.
        {{"draw", "Schoeller", sortie, "-o", (d / "s.png").string(), "--set", "scale top=5", "--lang", "en"},
         2,
         "unknown setting of the Schoeller-Berkaloff diagram"},
#endif
    };
    for (const auto& c : cas) {
        const execution r = lance(c.arguments, programme.chemin());
        EXPECT_EQ(r.code, c.code) << r.erreurs;
        EXPECT_NE(r.erreurs.find(c.attendu), std::string::npos) << r.erreurs;
        EXPECT_EQ(r.erreurs.find("ww("), std::string::npos) << r.erreurs;
        EXPECT_EQ(r.erreurs.find("Tentez"), std::string::npos) << r.erreurs;
    }
}

TEST(cli_messages, langue_du_fichier_de_reglages) {
    // A program directory holding the language files, whose settings choose German.
    test::dossier_temporaire programme, d;
    for (const char* l : {"fr", "en", "de", "es"}) {
        const std::string nom = std::string("Ondavia_lng.") + l + ".txt";
        fs::copy_file(donnees / nom, programme / nom);
    }
    programme.ecrit("~ondavia.~prm", "langage = Ondavia_lng.de.txt\r\n");
    const std::string sans_entete = d.ecrit("sans_entete.txt", "1\t2\r\n").string();
    execution r = lance({"compute", sans_entete}, programme.chemin());
    EXPECT_NE(r.erreurs.find("Keine Überschriftenzeile in der Datei"), std::string::npos) << r.erreurs;
    // --lang wins over the settings file.
    r = lance({"compute", sans_entete, "--lang", "fr"}, programme.chemin());
    EXPECT_NE(r.erreurs.find("Pas de ligne d'intitulés"), std::string::npos) << r.erreurs;
    EXPECT_EQ(lance({"compute", sans_entete, "--lang", "pt"}, programme.chemin()).code, 2);
}

#ifdef ONDAVIA_AVEC_DESSIN
// The executable draws without a display and without XDG_RUNTIME_DIR: standard error holds
// the command's own lines only, Qt's notes none.
TEST(cli_messages, dessin_sans_messages_de_qt) {
    test::dossier_temporaire programme, d;
    const fs::path erreurs = d / "erreurs.txt";
    const std::string commande = "env -u XDG_RUNTIME_DIR ONDAVIA_HOME='" + programme.chemin().string() + "' " +
                                 ONDAVIA_CLI + " draw Piper '" + (donnees / "examples" / "exemple.ond").string() +
                                 "' -o '" + (d / "piper.png").string() + "' 2>'" + erreurs.string() + "'";
    ASSERT_EQ(std::system(commande.c_str()), 0) << test::lit_octets(erreurs);
    EXPECT_TRUE(fs::exists(d / "piper.png"));
    const std::string texte = test::lit_octets(erreurs);
    std::istringstream lignes(texte);
    for (std::string ligne; std::getline(lignes, ligne);)
        EXPECT_EQ(ligne.rfind("ondavia-cli : ", 0), 0u) << ligne;
    EXPECT_EQ(texte.find("XDG_RUNTIME_DIR"), std::string::npos) << texte;
}
#endif

} // namespace
} // namespace ondavia
