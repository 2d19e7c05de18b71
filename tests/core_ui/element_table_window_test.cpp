// The element table window: atomes.txt when a folder holds one, else the built-in elements.
#include "core/ui/element_table_window.hpp"

#include "io/message_catalogue.hpp"

#include "tests/core_ui/window_fixtures.hpp"
#include "tests/support/temp_dir.hpp"

#include <QAbstractItemModel>
#include <QLabel>
#include <QTableView>

#include <gtest/gtest.h>

namespace ondavia {
namespace {

QString msg(int n) { return QString::fromStdString(texte_message(n)); }

TEST(fenetre_elements, fichier_atomes_du_premier_dossier) {
    test::application();
    test::dossier_temporaire vide, programme;
    programme.ecrit("atomes.txt", "Z\tSymbole\tNom\r\n8\tO\tOxyg\xE8ne\r\n26\tFe\tFer\r\n");
    fenetre_elements f({vide.chemin(), programme.chemin()});
    const auto* m = f.vue().model();
    ASSERT_EQ(m->rowCount(), 2);
    EXPECT_EQ(m->columnCount(), 3);
    EXPECT_EQ(m->headerData(2, Qt::Horizontal).toString(), "Nom");
    EXPECT_EQ(m->index(0, 2).data().toString(), QString::fromUtf8("Oxygène"));
    EXPECT_FALSE(m->flags(m->index(0, 2)) & Qt::ItemIsEditable);
    EXPECT_TRUE(f.etiquette_source().text().startsWith(msg(196) + " "));

    // The file changed: the window shows it again when asked.
    programme.ecrit("atomes.txt", "Z\tSymbole\r\n1\tH\r\n");
    f.recharge();
    EXPECT_EQ(m->rowCount(), 1);
}

TEST(fenetre_elements, elements_integres_sans_fichier) {
    test::application();
    test::dossier_temporaire vide;
    fenetre_elements f({vide.chemin()});
    const auto* m = f.vue().model();
    ASSERT_EQ(m->rowCount(), 118);
    EXPECT_EQ(m->headerData(1, Qt::Horizontal).toString(), msg(219));
    EXPECT_EQ(m->index(19, 1).data().toString(), "Ca");
    EXPECT_EQ(m->index(19, 2).data().toString(), "40.078");
    EXPECT_TRUE(f.etiquette_source().text().startsWith(msg(223)));

    // An empty atomes.txt is told, and the built-in elements shown.
    vide.ecrit("atomes.txt", "\r\n");
    f.recharge();
    EXPECT_EQ(m->rowCount(), 118);
    EXPECT_TRUE(f.etiquette_source().text().startsWith(msg(224)));
}

} // namespace
} // namespace ondavia
