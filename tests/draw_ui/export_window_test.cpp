// The export window: the file written for the chosen extension and percentage, the drawing
// size given back after an output, an unwritable path refused, the clipboard, unknown keys.
#include "draw/ui/export_window.hpp"

#include "draw/gradient.hpp"

#include "tests/draw_ui/draw_ui_fixture.hpp"

#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QImage>
#include <QLabel>
#include <QMimeData>
#include <QPushButton>
#include <QSpinBox>
#include <QTest>

#include <fstream>
#include <iterator>

namespace ondavia {
namespace {

namespace fs = std::filesystem;
using test::fenetres_dessin;

// Reads the whole file as bytes, so its first bytes can be compared with a format's signature.
std::string octets(const fs::path& p) {
    std::ifstream f(p, std::ios::binary);
    return {std::istreambuf_iterator<char>(f), std::istreambuf_iterator<char>()};
}

class fenetre_export_test : public fenetres_dessin {
  protected:
    // A drawing that, like every pass, takes the canvas size as the shared size.
    operation_diagramme dessin() {
        // Every pass overwrites taille_ with the canvas size, so a later check that it is 800 by
        // 800 shows that the size was put back after an output at another size.
        return [this](canevas& c, mode_passe m) {
            taille_ = {c.largeur(), c.hauteur()};
            modes_.push_back(m);
            c.couleur_pinceau(rgb(200, 30, 30));
            c.remplit_rectangle({c.largeur() / 4, c.hauteur() / 4, c.largeur() / 2, c.hauteur() / 2});
        };
    }
    // The window with a save dialog that answers `nom` (in the test folder unless absolute).
    void ouvre(fenetre_export& f, mode_passe mode, const std::string& nom) {
        // Stands in for the save dialog: it records the title and the folder it is offered, and
        // resolves relative names against the test folder.
        f.definit_choix_fichier([this, nom](QWidget*, const QString& titre, const QString& dossier, const QString&) {
            titres_.push_back(titre);
            dossiers_.push_back(dossier);
            const fs::path p = fs::u8path(nom);
            return QString::fromStdString((p.is_absolute() ? p : dossier_.chemin() / p).string());
        });
        f.ouvre("piper", mode, taille_, dessin());
    }
    dossier_images dossier_images_test() {
        // The first function gives the folder the dialog starts in; the second records each folder
        // handed back, once per successful write.
        return {[this] { return dossier_.chemin(); }, [this](const fs::path& d) { ecrits_.push_back(d); }};
    }

    // Passed to ouvre as the diagram's size; 800 by 800 until a pass changes it.
    taille_dessin taille_{800, 800};
    std::vector<mode_passe> modes_;
    std::vector<QString> titres_, dossiers_;
    std::vector<fs::path> ecrits_;
};

// The typed extension is ignored, and the list item decides: "dessin.png" with item 0 writes
// dessin.emf. Raster sides scale 1502 by the percentage, truncated: 10 % gives 150 and 40 % gives
// 600.
TEST_F(fenetre_export_test, ecrit_le_format_de_l_extension_choisie_a_la_taille_du_pourcentage) {
    struct cas {
        int extension; // item of the list
        int pourcentage;
        const char* tape;
        const char* fichier;
        std::string debut; // first bytes of the format
        int cote;          // 0: not a raster image
    } const table[] = {
        {4, 10, "plan", "plan.png", "\x89PNG", 150},
        {0, 100, "dessin.png", "dessin.emf", std::string("\x01\0\0\0", 4), 0},
        {3, 40, "b.jpg", "b.bmp", "BM", 600},
        {2, 100, "photo", "photo.jpg", "\xFF\xD8", 1502},
        {5, 100, "vecteurs.wmf", "vecteurs.svg", "<?xml", 0},
        {6, 70, "page", "page.pdf", "%PDF", 0},
        {1, 100, "ancien", "ancien.wmf", "\xD7\xCD\xC6\x9A", 0},
    };
    // Each case uses a fresh window, so a choice made in one case cannot carry into the next.
    for (const cas& c : table) {
        SCOPED_TRACE(c.fichier);
        fenetre_export f(dossier_images_test());
        ouvre(f, mode_passe::fichier, c.tape);
        EXPECT_TRUE(f.liste_extensions().isVisibleTo(&f));
        EXPECT_EQ(f.windowTitle(), "#643");
        f.liste_extensions().setCurrentIndex(c.extension);
        f.case_taille().setValue(c.pourcentage);
        ASSERT_TRUE(f.valide());
        const fs::path ecrit = dossier_.chemin() / c.fichier;
        ASSERT_TRUE(fs::exists(ecrit));
        EXPECT_EQ(octets(ecrit).substr(0, c.debut.size()), c.debut);
        if (c.cote > 0) {
            const QImage image(QString::fromStdString(ecrit.string()));
            EXPECT_EQ(image.size(), QSize(c.cote, c.cote));
        }
        EXPECT_EQ(f.ligne_etat_2().text().toStdString(), ecrit.string());
        // Items 0 and 1, the two metafile formats, report message 641; every other format reports
        // 717.
        EXPECT_EQ(f.ligne_etat_1().text(), c.extension <= 1 ? "#641" : "#717");
        EXPECT_FALSE(f.isVisible());
        EXPECT_EQ(modes_.back(), mode_passe::fichier);
    }
    // The dialog starts in rep_image, titled 639 + the extension item, and the folder goes back.
    EXPECT_EQ(titres_.front(), "#639 *.png");
    EXPECT_EQ(dossiers_.front().toStdString(), dossier_.chemin().string());
    // Seven successful writes, so seven folders handed back to the image folder store.
    ASSERT_EQ(ecrits_.size(), std::size(table));
    EXPECT_EQ(ecrits_.front(), dossier_.chemin());
}

TEST_F(fenetre_export_test, la_taille_du_dessin_revient_apres_l_apercu_et_la_sortie) {
    fenetre_export f(dossier_images_test());
    ouvre(f, mode_passe::fichier, "retour.png");
    // The preview was drawn (screen mode), and the size given back.
    ASSERT_FALSE(modes_.empty());
    // Opening draws a preview in screen mode before any output is chosen.
    EXPECT_EQ(modes_.front(), mode_passe::ecran);
    EXPECT_FALSE(f.apercu().pixmap().isNull());
    EXPECT_EQ(taille_, (taille_dessin{800, 800}));
    f.liste_extensions().setCurrentIndex(4);
    ASSERT_TRUE(f.valide());
    // The output is drawn at 1502 pixels, yet the shared size afterwards is back at 800.
    EXPECT_EQ(QImage(QString::fromStdString((dossier_.chemin() / "retour.png").string())).width(), 1502);
    EXPECT_EQ(taille_, (taille_dessin{800, 800}));
}

TEST_F(fenetre_export_test, un_chemin_impossible_est_refuse_sans_fichier) {
    fenetre_export f(dossier_images_test());
    const fs::path impossible = dossier_.chemin() / "absent" / "dessin.png";
    ouvre(f, mode_passe::fichier, impossible.string());
    f.liste_extensions().setCurrentIndex(4);
    EXPECT_FALSE(f.valide());
    EXPECT_FALSE(fs::exists(impossible));
    // The missing folder is not created by the attempt.
    EXPECT_FALSE(fs::exists(impossible.parent_path()));
    ASSERT_EQ(reponses_.messages.size(), 1u);
    EXPECT_NE(reponses_.messages[0].find("dessin.png"), std::string::npos);
    // The window stays open for another try; nothing was given to rep_image.
    EXPECT_TRUE(f.isVisible());
    EXPECT_TRUE(ecrits_.empty());
    EXPECT_EQ(taille_, (taille_dessin{800, 800}));
    f.bouton_retour().click();
    EXPECT_FALSE(f.isVisible());
}

TEST_F(fenetre_export_test, un_dialogue_annule_n_ecrit_rien) {
    fenetre_export f(dossier_images_test());
    // A cancelled dialog returns an empty name: valide fails, nothing is written, and, unlike a
    // failed write, no message is shown.
    f.definit_choix_fichier([](QWidget*, const QString&, const QString&, const QString&) { return QString(); });
    f.ouvre("Piper", mode_passe::fichier, taille_, dessin());
    EXPECT_FALSE(f.valide());
    EXPECT_TRUE(fs::is_empty(dossier_.chemin()));
    EXPECT_TRUE(reponses_.messages.empty());
}

TEST_F(fenetre_export_test, presse_papier_image_et_svg) {
    fenetre_export f(dossier_images_test());
    // In clipboard mode the name is never asked for, so "inutile" is never used.
    ouvre(f, mode_passe::presse_papier, "inutile");
    EXPECT_FALSE(f.liste_extensions().isVisibleTo(&f));
    EXPECT_EQ(f.windowTitle(), "#642");
    f.case_taille().setValue(40);
    ASSERT_TRUE(f.valide());
    EXPECT_EQ(f.ligne_etat_1().text(), "#638");
    EXPECT_EQ(modes_.back(), mode_passe::presse_papier);
    const QMimeData* donnees = QGuiApplication::clipboard()->mimeData();
    ASSERT_NE(donnees, nullptr);
    const QImage image = qvariant_cast<QImage>(donnees->imageData());
    // 40 % of 1502 is 600.8, truncated to 600.
    EXPECT_EQ(image.size(), QSize(600, 600));
    EXPECT_TRUE(donnees->data("image/svg+xml").startsWith("<?xml"));
    EXPECT_TRUE(titres_.empty()); // no save dialog
    EXPECT_EQ(taille_, (taille_dessin{800, 800}));
}

TEST_F(fenetre_export_test, echap_et_retour_ferment_sans_sortie) {
    fenetre_export f(dossier_images_test());
    ouvre(f, mode_passe::fichier, "jamais.png");
    const auto passes = modes_.size();
    // Escape closes the window without another drawing pass and without opening the save dialog.
    QTest::keyClick(&f, Qt::Key_Escape);
    EXPECT_FALSE(f.isVisible());
    EXPECT_EQ(modes_.size(), passes);
    EXPECT_TRUE(titres_.empty());
}

TEST_F(fenetre_export_test, une_cle_inconnue_n_ouvre_rien) {
    fenetre_export f(dossier_images_test());
    f.ouvre("Durov", mode_passe::fichier, taille_, dessin());
    EXPECT_FALSE(f.isVisible());
    ASSERT_EQ(reponses_.messages.size(), 1u);
    // An unknown key gets this literal text, not a numbered catalogue message, and the window
    // stays hidden.
    EXPECT_EQ(reponses_.messages[0], "La fiche <Durov> n'existe pas !");
}

TEST_F(fenetre_export_test, la_boite_de_taille_va_de_10_a_200_par_30) {
    fenetre_export f(dossier_images_test());
    EXPECT_EQ(f.case_taille().minimum(), 10);
    EXPECT_EQ(f.case_taille().maximum(), 200);
    EXPECT_EQ(f.case_taille().singleStep(), 30);
    EXPECT_EQ(f.case_taille().value(), 100);
    QStringList items;
    for (int k = 0; k < f.liste_extensions().count(); ++k) items << f.liste_extensions().itemText(k);
    // Seven formats in this order, with *.emf selected first; the extension tests pick formats by
    // these positions.
    EXPECT_EQ(items, (QStringList{"*.emf", "*.wmf", "*.jpg", "*.bmp", "*.png", "*.svg", "*.pdf"}));
    EXPECT_EQ(f.liste_extensions().currentIndex(), 0);
}

} // namespace
} // namespace ondavia
