// The drawing-size window: preview, clipboard and image files of a diagram.
#include "draw/ui/export_window.hpp"
#include "io/ui/qt_text.hpp"

#include "core/questions.hpp"
#include "core/text_file.hpp"
#include "draw/export_size.hpp"
#include "draw/gradient.hpp"
#include "draw/qt/image_files.hpp"
#include "draw/qt/qt_canvas.hpp"
#include "draw/qt/vector_blend.hpp"
#include "io/message_catalogue.hpp"
#include "io/ui/localised_texts.hpp"
#include "io/ui/wait_cursor.hpp"

#include <QApplication>
#include <QBuffer>
#include <QClipboard>
#include <QComboBox>
#include <QFileDialog>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QMimeData>
#include <QPainter>
#include <QPushButton>
#include <QScreen>
#include <QSpinBox>
#include <QSvgGenerator>
#include <QVBoxLayout>

#include <algorithm>

namespace ondavia {

namespace {

// The extension items: the four of the original program first, then the formats for
// publications.
constexpr const char* extensions[] = {"*.emf", "*.wmf", "*.jpg", "*.bmp", "*.png", "*.svg", "*.pdf"};

// Widest side of the preview on screen, in pixels.
constexpr int cote_apercu = 300;

// The default file chooser: the platform save dialog, which returns an empty string when
// cancelled, and vers_fichier treats that as nothing output.
QString choix_par_dialogue(QWidget* parent, const QString& titre, const QString& dossier,
                           const QString& filtre) {
    return QFileDialog::getSaveFileName(parent, titre, dossier, filtre);
}

} // namespace

fenetre_export::fenetre_export(dossier_images dossier, QWidget* parent)
    : QDialog(parent), dossier_(std::move(dossier)), choix_fichier_(choix_par_dialogue) {
    // Its caption says what the window does: copy to the clipboard or save a file.
    legende_composee(this, [this] { return message_qt(mode_ == mode_passe::fichier ? 643 : 642); });
    // Modal, so the diagram window cannot be used while an export is set up.
    setModal(true);
    // The window's own colour shows in the status area; the gradient fills the rest.
    QPalette p = palette();
    p.setColor(QPalette::Window, QColor(rouge(couleur_fenetre_export), vert(couleur_fenetre_export),
                                        bleu(couleur_fenetre_export)));
    setPalette(p);

    auto* grille = new QGridLayout(this);
    grille->setContentsMargins(14, 12, 14, 12);
    grille->setHorizontalSpacing(12);
    grille->setVerticalSpacing(8);

    extension_titre_ = new QLabel(QStringLiteral("Extension du fichier"), this);
    legende(extension_titre_, 1038);
    extensions_ = new QComboBox(this);
    for (const char* e : extensions) extensions_->addItem(QString::fromLatin1(e));
    grille->addWidget(extension_titre_, 0, 0);
    grille->addWidget(extensions_, 0, 1);

    auto* taille_titre = new QLabel(QStringLiteral("taille en  %"), this);
    legende(taille_titre, 1039);
    pourcentage_ = new QSpinBox(this);
    pourcentage_->setRange(pourcentage_minimum, pourcentage_maximum);
    // Steps of 30 percent between the bounds pourcentage_minimum and pourcentage_maximum.
    pourcentage_->setSingleStep(30);
    pourcentage_->setValue(pourcentage_par_defaut);
    grille->addWidget(taille_titre, 1, 0);
    grille->addWidget(pourcentage_, 1, 1);

    apercu_ = new QLabel(this);
    apercu_->setAlignment(Qt::AlignCenter);
    apercu_->setMinimumSize(cote_apercu, cote_apercu);
    apercu_->setFrameShape(QFrame::Box);
    // The preview spans rows 0 to 3 of the third column, beside the controls and the status lines.
    grille->addWidget(apercu_, 0, 2, 4, 1);

    etat_1_ = new QLabel(this);
    etat_2_ = new QLabel(this);
    for (QLabel* l : {etat_1_, etat_2_}) {
        l->setAutoFillBackground(true);
        // Selectable so that the saved file's path can be copied from the status line.
        l->setTextInteractionFlags(Qt::TextSelectableByMouse);
        l->setWordWrap(true);
        l->setMinimumWidth(220);
    }
    grille->addWidget(etat_1_, 2, 0, 1, 2);
    grille->addWidget(etat_2_, 3, 0, 1, 2, Qt::AlignTop);

    auto* boutons = new QHBoxLayout;
    ok_ = new QPushButton(QStringLiteral("OK"), this);
    legende(ok_, 394);
    retour_ = new QPushButton(QStringLiteral("Retour"), this);
    legende(retour_, 1040);
    ok_->setDefault(true);
    boutons->addStretch(1);
    boutons->addWidget(ok_);
    boutons->addWidget(retour_);
    grille->addLayout(boutons, 4, 0, 1, 3);
    // Row 3 takes the spare height, so the second status line grows downward and the buttons stay
    // at the bottom.
    grille->setRowStretch(3, 1);

    // The button ignores valide's result; on success valide closes the window itself through
    // accept.
    connect(ok_, &QPushButton::clicked, this, [this] { valide(); });
    connect(retour_, &QPushButton::clicked, this, &QDialog::reject);
    // While the window is hidden a change draws nothing; prepare draws the preview when ouvre sets
    // the window up.
    connect(pourcentage_, &QSpinBox::valueChanged, this, [this] {
        if (isVisible()) montre_apercu();
    });
}

void fenetre_export::ouvre(const std::string& cle, mode_passe mode, taille_dessin& taille,
                           operation_diagramme dessin,
                           std::optional<taille_dessin> derniere_stiff_stabler) {
    // An unknown key stops here, before any field is changed, with the window left as it was.
    const auto connue = cle_export(cle);
    if (!connue) {
        questions_courantes().information(connue.message());
        return;
    }
    cle_ = *connue;
    mode_ = mode;
    taille_ = &taille;
    // The copy is the value at opening; restaure_taille writes it back into the caller's size
    // after every drawing and when the window ends.
    taille_gardee_ = taille;
    dessin_ = std::move(dessin);
    derniere_stiff_stabler_ = derniere_stiff_stabler;
    prepare();
    // Centred on the window that opened it.
    adjustSize();
    if (const QWidget* p = parentWidget()) {
        const QRect cadre = p->window()->frameGeometry();
        // Example: a parent frame centred at (800, 500) and a window 600 × 400 give the top-left
        // corner (500, 300).
        move(cadre.center().x() - width() / 2, cadre.center().y() - height() / 2);
    }
    show();
    raise();
    activateWindow();
}

void fenetre_export::prepare() {
    // Only file mode shows the extension chooser; clipboard output needs no format.
    const bool fichier = mode_ == mode_passe::fichier;
    extension_titre_->setVisible(fichier);
    extensions_->setVisible(fichier);
    setWindowTitle(message_qt(fichier ? 643 : 642));
    etat_1_->clear();
    etat_2_->clear();
    montre_apercu();
}

taille_dessin fenetre_export::taille_sortie() const {
    // The size follows the key, the percentage in the box and, for Stiff and Stabler keys, the
    // size of their latest pass.
    return taille_export(cle_, pourcentage_->value(), derniere_stiff_stabler_);
}

std::string fenetre_export::extension_choisie() const {
    // currentIndex is -1 when nothing is selected, and the clamp turns that into item 0; substr(1)
    // drops the star, so "*.png" gives ".png".
    const int i = std::clamp(extensions_->currentIndex(), 0, static_cast<int>(std::size(extensions)) - 1);
    return std::string(extensions[i]).substr(1);
}

void fenetre_export::montre_apercu() {
    if (!dessin_) return;
    // The preview is the drawing of the export's proportions, drawn at the preview's size:
    // drawing units make it the same picture as the full-size one.
    const taille_dessin t = taille_sortie();
    if (t.largeur <= 0 || t.hauteur <= 0) return;
    const double echelle =
        static_cast<double>(cote_apercu) / static_cast<double>(std::max(t.largeur, t.hauteur));
    const int w = std::max(1, static_cast<int>(t.largeur * echelle));
    const int h = std::max(1, static_cast<int>(t.hauteur * echelle));
    // Drawn at twice the size and reduced smoothly: at 300 pixels the dotted grid lines
    // of a diagram would otherwise shimmer.
    const QImage image =
        dessine_image(2 * w, 2 * h, [this](canevas& c) { dessin_(c, mode_passe::ecran); });
    // The drawing operation may change the shared size, so it is restored right after drawing.
    restaure_taille();
    apercu_->setPixmap(QPixmap::fromImage(image.scaled(w, h, Qt::IgnoreAspectRatio, Qt::SmoothTransformation)));
}

bool fenetre_export::valide() {
    // Nothing can be output before ouvre has supplied a drawing.
    if (!dessin_) return false;
    bool fait = false;
    {
        // The wait cursor's scope ends before the size is restored and the window closes.
        curseur_attente attente;
        fait = mode_ == mode_passe::presse_papier ? vers_presse_papier() : vers_fichier();
    }
    restaure_taille();
    // On failure the window stays open with its status lines, so the user can try again.
    if (fait) accept();
    return fait;
}

bool fenetre_export::vers_presse_papier() {
    const taille_dessin t = taille_sortie();
    // A raster image at the full export size, in clipboard mode.
    const QImage image =
        dessine_image(t.largeur, t.hauteur, [this](canevas& c) { dessin_(c, mode_passe::presse_papier); });
    // A null image stops the export before any clipboard data is made.
    if (image.isNull()) {
        questions_courantes().information(texte_message(1246));
        return false;
    }
    // The image for every program, and the same drawing as SVG for those that take vectors.
    auto* donnees = new QMimeData;
    donnees->setImageData(image);
    QByteArray octets;
    {
        QBuffer tampon(&octets);
        tampon.open(QIODevice::WriteOnly);
        QSvgGenerator svg;
        svg.setOutputDevice(&tampon);
        svg.setSize(QSize(t.largeur, t.hauteur));
        // With a view box equal to the size, one SVG user unit is one pixel of the export size.
        svg.setViewBox(QRect(0, 0, t.largeur, t.hauteur));
        svg.setResolution(96);
        svg.setTitle(QStringLiteral("Ondavia"));
        QPainter peintre(&svg);
        // A white rectangle under the drawing, so the SVG is not transparent where the diagram
        // leaves space.
        peintre.fillRect(QRect(0, 0, t.largeur, t.hauteur), Qt::white);
        canevas_qt c(peintre, t.largeur, t.hauteur);
        dessin_(c, mode_passe::presse_papier);
    }
    std::string svg = octets.toStdString();
    // The SVG text is processed in place before it goes to the clipboard.
    applique_multiplication_svg(svg);
    donnees->setData(QStringLiteral("image/svg+xml"),
                     QByteArray(svg.data(), static_cast<qsizetype>(svg.size())));
    QGuiApplication::clipboard()->setMimeData(donnees);
    etat_1_->setText(message_qt(638));
    return true;
}

bool fenetre_export::vers_fichier() {
    const std::string extension = extension_choisie();
    // The dialog title carries the chosen item, such as "*.png".
    const QString titre = message_qt(639) + QLatin1Char(' ') + extensions_->currentText();
    const QString filtre = message_qt(640) +
                           QStringLiteral(" (*.emf *.wmf *.bmp *.jpg *.png *.svg *.pdf);;") +
                           message_qt(682) + QStringLiteral(" (*)");
    // Without a folder reader the dialog opens with an empty starting folder.
    const QString dossier = dossier_.lit ? texte_qt(texte_chemin(dossier_.lit())) : QString();
    const QString choisi = choix_fichier_(this, titre, dossier, filtre);
    // A cancelled dialog outputs nothing and keeps the window open.
    if (choisi.isEmpty()) return false;
    // The chosen name is read as UTF-8 and given the extension of the chosen item.
    const std::filesystem::path chemin = avec_extension(std::filesystem::u8path(texte_std(choisi)), extension);
    const taille_dessin t = taille_sortie();
    // ecrit_dessin writes the drawing to the path in file mode.
    const statut ecrit = ecrit_dessin(chemin, t.largeur, t.hauteur,
                                      [this](canevas& c) { dessin_(c, mode_passe::fichier); });
    if (!ecrit) {
        etat_1_->setText(texte_qt(ecrit.message()));
        etat_2_->clear();
        questions_courantes().information(ecrit.message());
        return false;
    }
    // The chosen extension keeps its dot, so metafiles get a status message of their own.
    const bool metafichier = extension == ".emf" || extension == ".wmf";
    etat_1_->setText(message_qt(metafichier ? 641 : 717));
    etat_2_->setText(texte_qt(texte_chemin(chemin)));
    // The folder of the written file is remembered for the next save dialog.
    if (dossier_.ecrit) dossier_.ecrit(chemin.parent_path());
    return true;
}

void fenetre_export::restaure_taille() {
    // Does nothing before the first ouvre, while taille_ is still null.
    if (taille_) *taille_ = taille_gardee_;
}

// OK, Retour, Escape and closing the window all end through done, so the size is restored
// whichever way the dialog ends.
void fenetre_export::done(int resultat) {
    restaure_taille();
    QDialog::done(resultat);
}

void fenetre_export::paintEvent(QPaintEvent*) {
    QPainter peintre(this);
    // The gradient is cut into horizontal bands over the window's height, and each band is filled
    // across the full width.
    for (const bande_degrade& b : bandes_degrade(degrade_export_haut, degrade_export_bas, height()))
        peintre.fillRect(QRect(0, b.haut, width(), b.bas - b.haut),
                         QColor(rouge(b.teinte), vert(b.teinte), bleu(b.teinte)));
}

} // namespace ondavia
