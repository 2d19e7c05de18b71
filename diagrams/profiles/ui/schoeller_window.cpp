// The Schoeller-Berkaloff window.
#include "diagrams/profiles/ui/schoeller_window.hpp"
#include "io/ui/qt_text.hpp"

#include "core/questions.hpp"
#include "diagrams/profiles/schoeller_picking.hpp"
#include "diagrams/profiles/ui/schoeller_options_qt.hpp"
#include "diagrams/profiles/ui/schoeller_style_table_qt.hpp"
#include "draw/qt/image_files.hpp"
#include "draw/qt/qt_canvas.hpp"
#include "draw/ui/drawing_view_qt.hpp"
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
#include <QLabel>
#include <QMouseEvent>
#include <QPainter>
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

// The drawing view takes the stretch on the left. The right column holds the buttons, the option
// panel in a scroll zone and the style table, and both of them edit the document's Schoeller
// settings.
fenetre_schoeller::fenetre_schoeller(liens_schoeller liens, fenetre_export* exportation, QWidget* parent)
    : QWidget(parent), liens_(std::move(liens)), export_(exportation) {
    texte_localise(this, [this] { setWindowTitle(QLatin1Char(' ') + message_qt(1500) + QLatin1Char(' ')); });
    taille_partagee_prete();

    auto* disposition = new QHBoxLayout(this);
    disposition->setContentsMargins(4, 4, 4, 4);
    disposition->setSpacing(6);
    vue_ = new vue_dessin(this);
    infobulle(&vue_->image(), 1519);
    disposition->addWidget(vue_, 1);

    auto* droite = new QWidget(this);
    auto* colonne = new QVBoxLayout(droite);
    colonne->setContentsMargins(0, 0, 0, 0);
    colonne->setSpacing(4);
    auto* grille = new QGridLayout;
    grille->setHorizontalSpacing(4);
    grille->setVerticalSpacing(4);
    construit_boutons(grille);
    colonne->addLayout(grille);

    // The options at the height they need (scrolling only on a screen too low for them);
    // the style table below takes the rest, as many slots in view as there is room for.
    options_ = new options_schoeller(liens_.document.schoeller);
    auto* defile = new zone_defilante(options_, droite, true);
    defile->setObjectName(QStringLiteral("defilement_options"));
    colonne->addWidget(defile, 0);
    styles_ = new tableau_styles_schoeller(liens_.document.schoeller.style, droite);
    styles_->setMinimumHeight(120);
    colonne->addWidget(styles_, 1);
    // The right column is 24 pixels wider than the options, with a floor of 420 and up to 60
    // pixels more: a hint of 380 gives 420..480, and a hint of 450 gives 474..534.
    droite->setMinimumWidth(std::max(options_->sizeHint().width() + 24, 420));
    droite->setMaximumWidth(std::max(options_->sizeHint().width() + 24, 420) + 60);
    disposition->addWidget(droite, 0);

    connect(options_, &options_schoeller::redessin_demande, this, [this] { redessine(); });
    connect(options_, &options_schoeller::titre_modifie, this, [this] {
        if (liens_.modifie) liens_.modifie();
    });
    // A style change marks the document modified before the redraw.
    connect(styles_, &tableau_styles_schoeller::styles_modifies, this, [this] {
        if (liens_.modifie) liens_.modifie();
        redessine();
    });
    connect(&vue_->image(), &image_dessin::souris_enfoncee, this, [this](QMouseEvent* e) { souris_enfoncee(e); });
    connect(&vue_->image(), &image_dessin::souris_deplacee, this, [this](QMouseEvent* e) { souris_deplacee(e); });
    connect(&vue_->image(), &image_dessin::souris_lachee, this, [this](QMouseEvent* e) { souris_lachee(e); });
    connect(vue_, &vue_dessin::molette, this, [this](QWheelEvent* e) { molette(e); });

    // The keys of every diagram window.
    installe_raccourcis_dessin(*this, *vue_, actions_clavier());

    place_dans_l_ecran(*this, QSize(1920, 1080));
}

fenetre_schoeller::~fenetre_schoeller() = default;

// The grid has two rows: "Valider", "Tableau", "+" and "-" in row 0, then clipboard and image each
// spanning two columns in row 1. Buttons never take focus. Numero 0 means no caption, so "+" and
// "-" get their text directly.
void fenetre_schoeller::construit_boutons(QGridLayout* grille) {
    const auto ajoute = [this, grille](const char* nom, int numero, int ligne, int col, int largeur = 1) {
        auto* b = new QPushButton(this);
        if (numero > 0) legende(b, numero);
        b->setFocusPolicy(Qt::NoFocus);
        boutons_.emplace_back(nom, b);
        grille->addWidget(b, ligne, col, 1, largeur);
        return b;
    };
    connect(ajoute("valider", 1041, 0, 0), &QPushButton::clicked, this, [this] { valide(); });
    connect(ajoute("tableau", 1042, 0, 1), &QPushButton::clicked, this, [this] { close(); });
    QPushButton* plus = ajoute("plus", 0, 0, 2);
    plus->setText(QStringLiteral("+"));
    connect(plus, &QPushButton::clicked, this, [this] { zoom(true); });
    QPushButton* moins = ajoute("moins", 0, 0, 3);
    moins->setText(QStringLiteral("-"));
    connect(moins, &QPushButton::clicked, this, [this] { zoom(false); });
    connect(ajoute("presse_papier", 1043, 1, 0, 2), &QPushButton::clicked, this, [this] { presse_papier(); });
    connect(ajoute("image", 1044, 1, 2, 2), &QPushButton::clicked, this, [this] { enregistre_image(); });
}

// Looks the name up in order; an unknown name throws logic_error.
QPushButton& fenetre_schoeller::bouton(const char* nom) {
    for (auto& [n, b] : boutons_)
        if (std::strcmp(n, nom) == 0) return *b;
    throw std::logic_error(std::string("bouton inconnu : ") + nom);
}

image_dessin& fenetre_schoeller::image() { return vue_->image(); }

const reglages_fenetre_schoeller& fenetre_schoeller::reglages() const { return options_->reglages(); }

void fenetre_schoeller::redessine() {
    // en_dessin_ drops any redraw asked for while the pass, the table refresh or the "Max."/"Min."
    // update runs. It is cleared before the notices are shown.
    if (en_dessin_) return;
    en_dessin_ = true;
    const taille_dessin t = taille_partagee();
    document_ondavia& doc = liens_.document;
    const donnees_profils d{doc.table, liens_.especes, doc.legendes, doc.couleurs};
    {
        curseur_attente attente;
        QImage image = dessine_image(t.largeur, t.hauteur, [&](canevas& c) {
            // passe_ is replaced by this pass, which also gets the document's own settings.
            passe_ = traite_canvas(mode_passe::ecran, c, d, doc.schoeller, options_->reglages());
        });
        // The new image has no highlight, so the analysis panel and surbrillance_ are cleared
        // along with it.
        vue_->panneau_analyse().hide();
        surbrillance_ = 0;
        vue_->montre(std::move(image));
    }
    ++nombre_de_dessins_;
    // The pass wrote the slots' rows into the style table.
    styles_->rafraichit();
    options_->montre_valeurs_lues(passe_);
    en_dessin_ = false;
    montre_avis(passe_.messages);
}

void fenetre_schoeller::valide() {
    // The result is not used: the diagram is redrawn either way, with whatever scale is then in
    // force.
    options_->valide_echelle();
    redessine();
}

void fenetre_schoeller::montre_avis(const std::vector<std::string>& avis) {
    montre_avis_nouveaux(avis, avis_montres_);
}

// Zooming changes the shared size in place. A refusal beeps twice and does not redraw.
bool fenetre_schoeller::zoom(bool avant) {
    taille_dessin& t = taille_partagee();
    const bool change = avant ? zoom_avant(t) : zoom_arriere(t);
    if (!change) {
        QApplication::beep();
        QApplication::beep();
        return false;
    }
    redessine();
    return true;
}

void fenetre_schoeller::relit_document() {
    options_->relit_titre();
    styles_->rafraichit();
    // Clearing the notices already shown lets the new document's notices appear even when they
    // match the old ones.
    avis_montres_.clear();
    redessine();
}

void fenetre_schoeller::presse_papier() { exporte(mode_passe::presse_papier); }

void fenetre_schoeller::enregistre_image() { exporte(mode_passe::fichier); }

void fenetre_schoeller::exporte(mode_passe mode) {
    if (!export_) return;
    export_->ouvre("Schoeller", mode, taille_partagee(), [this](canevas& c, mode_passe m) {
        document_ondavia& doc = liens_.document;
        const donnees_profils d{doc.table, liens_.especes, doc.legendes, doc.couleurs};
        // The export draws on a copy of the settings: the screen's profiles stay for the mouse.
        reglages_schoeller copie = doc.schoeller;
        traite_canvas(m, c, d, copie, options_->reglages());
    });
}

void fenetre_schoeller::bascule_surbrillance(int place) {
    QImage& image = vue_->image().image();
    // A null image or a slot of 0 or less draws nothing. The painter's scope ends before update(),
    // so painting is finished first.
    if (image.isNull() || place <= 0) return;
    {
        QPainter peintre(&image);
        canevas_qt c(peintre, image.width(), image.height(), &image);
        dessine_surbrillance_schoeller(c, passe_, place);
    }
    vue_->image().update();
}

int fenetre_schoeller::choisit(int x, int y) {
    const int place = place_schoeller_pointee(passe_, x, y);
    // The XOR highlight drawn again disappears.
    if (surbrillance_ > 0) bascule_surbrillance(surbrillance_);
    surbrillance_ = 0;
    if (place <= 0) {
        vue_->panneau_analyse().hide();
        return 0;
    }
    // Slots are 1-based indices into passe_.profils, and each profile carries its analysis row.
    const int ligne = passe_.profils[static_cast<std::size_t>(place - 1)].ligne;
    bascule_surbrillance(place);
    surbrillance_ = place;
    vue_->montre_panneau_analyse(texte_qt(texte_place_schoeller(liens_.document.table, ligne)));
    if (liens_.analyse_courante) liens_.analyse_courante(ligne);
    return place;
}

void fenetre_schoeller::souris_enfoncee(QMouseEvent* e) {
    // A press starts the drag and picks at the same point.
    const QPoint p = e->position().toPoint();
    glissement_.commence(*e);
    choisit(p.x(), p.y());
}

void fenetre_schoeller::souris_deplacee(QMouseEvent* e) {
    glissement_.deplace(*e, *vue_, taille_partagee().largeur);
}

void fenetre_schoeller::souris_lachee(QMouseEvent*) { glissement_.arrete(); }

void fenetre_schoeller::molette(QWheelEvent* e) {
    // Zooms only when zoom_de_molette gives a direction; the main window's option counts as off
    // when no hook is set.
    if (const auto plus_petit = zoom_de_molette(*e, liens_.zoom_molette && liens_.zoom_molette()))
        zoom(*plus_petit);
}

actions_clavier_dessin fenetre_schoeller::actions_clavier() {
    return {[this] { close(); }, [this](bool plus_petit) { zoom(plus_petit); }, [this] { valide(); }};
}

void fenetre_schoeller::keyPressEvent(QKeyEvent* e) {
    if (traite_touche_dessin(*e, *vue_, actions_clavier()))
        return;
    QWidget::keyPressEvent(e);
}

void fenetre_schoeller::closeEvent(QCloseEvent* e) {
    // The drag is stopped and the shared size reset before retour_tableau is emitted.
    e->accept();
    glissement_.arrete();
    // Back to the table, the drawing size returns to its starting value.
    taille_partagee() = taille_initiale_ecran();
    emit retour_tableau();
}

void fenetre_schoeller::resizeEvent(QResizeEvent* e) {
    QWidget::resizeEvent(e);
    // Hidden windows are skipped, and the diagram is redrawn only when ajuste_a_la_fenetre changed
    // the shared size.
    if (!isVisible()) return;
    if (ajuste_a_la_fenetre(taille_partagee(), height())) redessine();
}

} // namespace ondavia
