// The statistics windows in English: no French caption, hint or heading.
#include "stats/ui/clustering_window.hpp"
#include "stats/ui/correlation_window.hpp"
#include "stats/ui/extraction_panel.hpp"

#include "io/language_files.hpp"
#include "io/message_catalogue.hpp"
#include "io/ui/localised_texts.hpp"
#include "tests/support/french_words.hpp"
#include "tests/support/qt_application.hpp"
#include "tests/support/widget_texts.hpp"

#include <gtest/gtest.h>

namespace ondavia {
namespace {

namespace fs = std::filesystem;

// Widgets that show data: column names, the matrix, the history and the log.
bool donnees(const QWidget* w) {
    // These are the object names of the widgets whose text is data rather than a caption. The
    // predicate is handed to textes_montres along with the window.
    static const char* const noms[] = {"matrice",    "paire",      "coches",
                                       "colonne",    "parametres", "ligne_parametres",
                                       "historique", "journal"};
    for (const char* n : noms)
        if (w->objectName() == QLatin1String(n)) return true;
    return false;
}

// Builds one report line for each shown text in which francais_dans finds a mark: where it is, the
// text and the mark. Comparing the result with "" then prints every finding at once.
std::string textes_francais(QWidget* fenetre) {
    std::string trouves;
    for (const auto& t : test::textes_montres(fenetre, donnees))
        if (const std::string f = test::francais_dans(t.texte); !f.empty())
            trouves += t.ou + ": \"" + t.texte + "\" (" + f + ")\n";
    return trouves;
}

// The English catalogue is loaded from the source tree's data directory. If it cannot be read the
// test stops, because checking would be pointless.
TEST(fenetres_statistiques, en_anglais_sans_francais) {
    test::application_qt();
    std::vector<std::string> anglais;
    ASSERT_TRUE(
        charge_langue(fs::path(ONDAVIA_SOURCE_DIR) / "data", langue_anglais, false, anglais));
    definit_catalogue(std::move(anglais));
    // Floating help is turned on, so the hints are among the texts checked.
    definit_aide_flottante(true);
    document_ondavia doc;
    const table_especes especes;
    fenetre_correlation correlation({doc, especes, {}, {}, {}});
    panneau_extraction extraction({doc, {}, {}, {}});
    fenetre_chd chd({doc, {}, {}, {}, {}, {}});
    applique_textes();
    correlation.calcule();
    // The document is empty, so random mode gives the clustering window data to compute and show.
    chd.definit_aleatoire(true);
    chd.calcule();
    // The check sees the captions (not an empty window).
    EXPECT_GT(test::textes_montres(&chd, donnees).size(), 15u);
    EXPECT_GT(test::textes_montres(&extraction, donnees).size(), 15u);
    EXPECT_EQ(textes_francais(&correlation), "");
    EXPECT_EQ(textes_francais(&extraction), "");
    EXPECT_EQ(textes_francais(&chd), "");
    EXPECT_EQ(correlation.windowTitle(), QStringLiteral("Linear correlation coefficients"));
    // This puts the global settings back (help off, empty catalogue, texts re-applied), so later
    // tests in the same process do not run in English.
    definit_aide_flottante(false);
    definit_catalogue({});
    applique_textes();
}

} // namespace
} // namespace ondavia
