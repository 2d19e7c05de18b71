// What the Stiff and Stabler windows share.
#include "diagrams/profiles/stiff_ui/stiff_window_frame.hpp"

#include "core/questions.hpp"
#include "draw/ui/drawing_view_qt.hpp"
#include "draw/units.hpp"
#include "draw/qt/image_files.hpp"
#include "draw/ui/export_window.hpp"
#include "draw/ui/shared_size.hpp"
#include "io/ui/localised_texts.hpp"
#include "io/ui/window_placement.hpp"
#include "io/ui/wait_cursor.hpp"

#include <QApplication>
#include <QCloseEvent>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPushButton>
#include <QScreen>
#include <QScrollArea>
#include <QShortcut>
#include <QVBoxLayout>
#include <QWheelEvent>

#include <algorithm>
#include <cstring>
#include <stdexcept>

namespace ondavia {

// This is a function-local static shared by the Stiff and Stabler windows. It is built empty on
// the first call and lives until the program ends.
std::optional<taille_dessin>& derniere_taille_stiff_stabler() {
    static std::optional<taille_dessin> taille;
    return taille;
}

fenetre_dessin_stiff::fenetre_dessin_stiff(std::string cle_export, fenetre_export* exportation,
                                           std::function<bool()> zoom_molette, QWidget* parent)
    : QWidget(parent), cle_(std::move(cle_export)), export_(exportation), zoom_molette_(std::move(zoom_molette)) {
    depart_ = taille_initiale_ecran();
    taille_dessin& t = taille_partagee();
    // The shared size is replaced only while it is not a usable size, such as a width of 0. A size
    // set earlier by another window is kept.
    if (t.largeur <= 0 || t.hauteur <= 0) t = depart_;

    auto* disposition = new QHBoxLayout(this);
    disposition->setContentsMargins(4, 4, 4, 4);
    disposition->setSpacing(6);
    vue_ = new vue_dessin(this);
    disposition->addWidget(vue_, 1);

    auto* droite = new QWidget(this);
    auto* colonne = new QVBoxLayout(droite);
    colonne->setContentsMargins(0, 0, 0, 0);
    colonne->setSpacing(4);
    auto* grille = new QGridLayout;
    grille->setSpacing(4);
    const auto ajoute = [this, grille](const char* nom, const QString& texte, int numero, int ligne, int col,
                                       int largeur, auto action) {
        auto* b = new QPushButton(texte, this);
        if (numero > 0) legende(b, numero);
        b->setFocusPolicy(Qt::NoFocus);
        // The name is recorded so that bouton() can find the button again.
        boutons_.emplace_back(nom, b);
        grille->addWidget(b, ligne, col, 1, largeur);
        connect(b, &QPushButton::clicked, this, action);
    };
    ajoute("valider", QStringLiteral("Valider"), 1041, 0, 0, 1, [this] { redessine(); });
    ajoute("tableau", QStringLiteral("Tableau"), 1042, 0, 1, 1, [this] { close(); });
    ajoute("plus", QStringLiteral("+"), 0, 0, 2, 1, [this] { zoom(true); });
    ajoute("moins", QStringLiteral("-"), 0, 0, 3, 1, [this] { zoom(false); });
    ajoute("presse_papier", QStringLiteral("Presse papier"), 1043, 1, 0, 2, [this] { presse_papier(); });
    ajoute("image", QStringLiteral("Enregistrer l'image"), 1044, 1, 2, 2, [this] { enregistre_image(); });
    colonne->addLayout(grille);
    defile_options_ = new QScrollArea(droite);
    defile_options_->setWidgetResizable(true);
    // With horizontal scrolling off, the panel must fit the width set in definit_panneau.
    defile_options_->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    defile_options_->setFrameShape(QFrame::NoFrame);
    colonne->addWidget(defile_options_, 1);
    disposition->addWidget(droite, 0);

    connect(&vue_->image(), &image_dessin::souris_enfoncee, this, [this](QMouseEvent* e) { souris_enfoncee(e); });
    connect(&vue_->image(), &image_dessin::souris_deplacee, this, [this](QMouseEvent* e) { souris_deplacee(e); });
    connect(&vue_->image(), &image_dessin::souris_lachee, this, [this](QMouseEvent*) { glissement_.arrete(); });
    connect(vue_, &vue_dessin::molette, this, [this](QWheelEvent* e) { molette(e); });

    // The keys of every diagram window.
    installe_raccourcis_dessin(*this, *vue_, actions_clavier());
}

fenetre_dessin_stiff::~fenetre_dessin_stiff() = default;

void fenetre_dessin_stiff::definit_panneau(QWidget* panneau) {
    defile_options_->setWidget(panneau);
    // Room for the vertical scroll bar, so that the panel never lies under it.
    const int largeur = panneau->sizeHint().width() + 24;
    defile_options_->setMinimumWidth(largeur);
    // The screen's work area (at most 1920 × 1080), so that the page fits beside the options.
    place_dans_l_ecran(*this, QSize(1920, 1080));
}

QPushButton& fenetre_dessin_stiff::bouton(const char* nom) {
    // Buttons are looked up by name with strcmp. An unknown name throws std::logic_error.
    for (auto& [n, b] : boutons_)
        if (std::strcmp(n, nom) == 0) return *b;
    throw std::logic_error(std::string("bouton inconnu : ") + nom);
}

void fenetre_dessin_stiff::redessine() {
    // A call made while a pass is running returns at once. en_dessin_ is cleared before
    // apres_dessin and the messages, so redraws made from those still run.
    if (en_dessin_) return;
    en_dessin_ = true;
    const std::string refus = lit_options();
    // The size is copied once, so the pass and the recorded last size are the same value.
    const taille_dessin t = taille_partagee();
    std::vector<std::string> avis;
    {
        // The wait cursor lasts only while the image is drawn and shown, and is gone before any
        // message box appears.
        curseur_attente attente;
        QImage image = dessine_image(t.largeur, t.hauteur,
                                     [&](canevas& c) { avis = dessine(c, mode_passe::ecran, true); });
        vue_->montre(std::move(image));
    }
    // Exports read this size to keep the proportions of the screen pass.
    derniere_taille_stiff_stabler() = t;
    ++nombre_de_dessins_;
    derniers_avis_ = avis;
    en_dessin_ = false;
    apres_dessin();
    // Messages wait until the painting is over: a refused value first, then the notices.
    if (!refus.empty()) questions_courantes().information(refus);
    montre_avis(derniers_avis_);
}

void fenetre_dessin_stiff::montre_avis(const std::vector<std::string>& avis) {
    // avis_montres_ carries over from pass to pass; only montre() empties it.
    montre_avis_nouveaux(avis, avis_montres_);
}

bool fenetre_dessin_stiff::zoom(bool avant) {
    taille_dessin& t = taille_partagee();
    // zoom_avant and zoom_arriere change t in place and return false when they refuse. A refusal
    // beeps twice and leaves the drawing as it is.
    if (!(avant ? zoom_avant(t) : zoom_arriere(t))) {
        QApplication::beep();
        QApplication::beep();
        return false;
    }
    redessine();
    return true;
}

void fenetre_dessin_stiff::applique_format() {
    (void)lit_options();
    // The size comes from the page format and the initial size, not from the current zoom, so
    // choosing a format undoes any zoom.
    taille_partagee() = taille_selon_format(format(), depart_);
    redessine();
}

void fenetre_dessin_stiff::montre() {
    // Emptying the list lets the notices appear again each time the window is opened.
    avis_montres_.clear();
    show();
    raise();
    activateWindow();
    applique_format();
}

void fenetre_dessin_stiff::presse_papier() { exporte(mode_passe::presse_papier); }
void fenetre_dessin_stiff::enregistre_image() { exporte(mode_passe::fichier); }

void fenetre_dessin_stiff::exporte(mode_passe mode) {
    if (!export_) return;
    // The pass is drawn with ecran false, so the export works on copies and leaves the screen
    // settings alone.
    export_->ouvre(
        cle_, mode, taille_partagee(), [this](canevas& c, mode_passe m) { (void)dessine(c, m, false); },
        derniere_taille_stiff_stabler());
}

void fenetre_dessin_stiff::souris_enfoncee(QMouseEvent* e) { glissement_.commence(*e); }

void fenetre_dessin_stiff::souris_deplacee(QMouseEvent* e) {
    glissement_.deplace(*e, *vue_, taille_partagee().largeur);
}

void fenetre_dessin_stiff::molette(QWheelEvent* e) {
    // An empty zoom_molette_ counts as false. When zoom_de_molette returns nothing, the wheel
    // event does not zoom.
    if (const auto plus_petit = zoom_de_molette(*e, zoom_molette_ && zoom_molette_())) zoom(*plus_petit);
}

actions_clavier_dessin fenetre_dessin_stiff::actions_clavier() {
    // The actions are passed in this order: close, zoom with its direction, then redraw.
    return {[this] { close(); }, [this](bool plus_petit) { zoom(plus_petit); }, [this] { redessine(); }};
}

void fenetre_dessin_stiff::keyPressEvent(QKeyEvent* e) {
    // A key the diagram handler takes stops here; any other key goes on to QWidget.
    if (traite_touche_dessin(*e, *vue_, actions_clavier()))
        return;
    QWidget::keyPressEvent(e);
}

void fenetre_dessin_stiff::closeEvent(QCloseEvent* e) {
    e->accept();
    // Back to the table: the drawing size of the other diagrams again.
    taille_partagee() = depart_;
    emit retour_tableau();
}

} // namespace ondavia
