// The Piper window.
#include "diagrams/piper/ui/piper_window.hpp"
#include "io/ui/qt_text.hpp"

#include "core/cell_text.hpp"
#include "core/questions.hpp"
#include "draw/ui/drawing_view_qt.hpp"
#include "diagrams/piper/ui/piper_mouse.hpp"
#include "diagrams/piper/ui/piper_options_qt.hpp"
#include "draw/qt/image_files.hpp"
#include "draw/qt/qt_canvas.hpp"
#include "draw/ui/export_window.hpp"
#include "draw/ui/group_style_table.hpp"
#include "draw/ui/shared_size.hpp"
#include "groups/group_tables.hpp"
#include "groups/style_editing.hpp"
#include "groups/ui/group_choice_window.hpp"
#include "io/message_catalogue.hpp"
#include "io/ui/localised_texts.hpp"
#include "io/ui/window_placement.hpp"
#include "io/ui/wait_cursor.hpp"

#include <QApplication>
#include <QButtonGroup>
#include <QCloseEvent>
#include <QGroupBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QMouseEvent>
#include <QPainter>
#include <QPushButton>
#include <QScreen>
#include <QScrollArea>
#include <QScrollBar>
#include <QShortcut>
#include <QSpinBox>
#include <QSplitter>
#include <QVBoxLayout>
#include <QWheelEvent>

#include <algorithm>
#include <cstring>
#include <stdexcept>

namespace ondavia {

namespace {

// Rounds the event's floating position to whole pixels with QPointF::toPoint; every mouse tool of
// the window works on this pixel.
point_pixel point_de(const QMouseEvent* e) {
    const QPoint p = e->position().toPoint();
    return {p.x(), p.y()};
}

// A refused zoom: the beep and the exclamation sound of the original, as one system beep
// each (the desktop has no tone generator of its own).
void signale_refus() {
    QApplication::beep();
    QApplication::beep();
}

} // namespace

// Builds the drawing view on the left. On the right, the buttons sit above a vertical splitter
// holding the scrolled options, the hidden ternary pane and the style table. options_ must exist
// before the width limits are set and before lit fills reglages_ at the end.
fenetre_piper::fenetre_piper(liens_piper liens, fenetre_export* exportation, fenetre_choix_groupe* choix,
                             QWidget* parent)
    : QWidget(parent), liens_(std::move(liens)), export_(exportation), choix_(choix) {
    setWindowTitle(QStringLiteral(" P i p e r "));
    taille_partagee_prete();

    auto* disposition = new QHBoxLayout(this);
    disposition->setContentsMargins(4, 4, 4, 4);
    disposition->setSpacing(6);
    vue_ = new vue_dessin(this);
    disposition->addWidget(vue_, 1);

    auto* droite = new QWidget(this);
    auto* colonne = new QVBoxLayout(droite);
    colonne->setContentsMargins(0, 0, 0, 0);
    colonne->setSpacing(4);
    construit_boutons(colonne);

    auto* partage = new QSplitter(Qt::Vertical, droite);
    partage_ = partage;
    partage->setChildrenCollapsible(false);
    auto* defile = new QScrollArea(partage);
    defile->setWidgetResizable(true);
    defile->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    auto* dedans = new QWidget;
    auto* pile = new QVBoxLayout(dedans);
    pile->setContentsMargins(0, 0, 0, 0);
    options_ = new options_piper(liens_.document.piper, dedans);
    pile->addWidget(options_);
    defile->setWidget(dedans);
    // The options pane never scrolls sideways, so it is kept at least as wide as the options'
    // preferred width plus a 24-pixel margin.
    defile->setMinimumWidth(options_->sizeHint().width() + 24);
    // The right column takes the larger of that width and 520: options wanting 400 pixels give
    // max(424, 520) = 520, and 600 pixels give 624.
    droite->setMinimumWidth(std::max(options_->sizeHint().width() + 24, 520));
    partage->addWidget(defile);
    // The ternary panel has a pane of its own, shown in the view "Ternaire" only.
    auto* defile_ternaire = new QScrollArea(partage);
    defile_ternaire->setWidgetResizable(true);
    // hote_ternaire_ owns the vertical layout that definit_panneau_ternaire adds the panel to and
    // removes it from.
    hote_ternaire_ = new QWidget;
    auto* e = new QVBoxLayout(hote_ternaire_);
    e->setContentsMargins(0, 0, 0, 0);
    defile_ternaire->setWidget(hote_ternaire_);
    defile_ternaire->hide();
    emplacement_ternaire_ = defile_ternaire;
    partage->addWidget(defile_ternaire);
    styles_ = new tableau_styles(liens_.document.piper.style, liens_.document.couleurs, partage);
    styles_->setMinimumHeight(140);
    partage->addWidget(styles_);
    // The splitter's three panes grow in the ratio 3 : 4 : 2 (options, ternary pane, style table).
    partage->setStretchFactor(0, 3);
    partage->setStretchFactor(1, 4);
    partage->setStretchFactor(2, 2);
    colonne->addWidget(partage, 1);
    disposition->addWidget(droite, 0);

    connect(options_, &options_piper::redessin_demande, this, [this] { redessine(); });
    connect(options_, &options_piper::titres_modifies, this, [this] {
        if (liens_.modifie) liens_.modifie();
    });
    connect(options_, &options_piper::vue_choisie, this, [this](vue_piper v) { vue_choisie(v); });
    connect(styles_, &tableau_styles::styles_modifies, this, [this] {
        if (liens_.modifie) liens_.modifie();
        redessine();
    });
    connect(styles_, &tableau_styles::quitte, this, [this] { styles_quittes(); });
    connect(&vue_->image(), &image_dessin::souris_enfoncee, this, [this](QMouseEvent* e) { souris_enfoncee(e); });
    connect(&vue_->image(), &image_dessin::souris_deplacee, this, [this](QMouseEvent* e) { souris_deplacee(e); });
    connect(&vue_->image(), &image_dessin::souris_lachee, this, [this](QMouseEvent* e) { souris_lachee(e); });
    connect(vue_, &vue_dessin::molette, this, [this](QWheelEvent* e) { molette(e); });
    // choix_ may be null; its three signals are connected only when the group choice window
    // exists.
    if (choix_) {
        connect(choix_, &fenetre_choix_groupe::a_redessiner, this, [this] {
            // A change in the group choice window redraws the diagram only while this window is
            // shown.
            if (isVisible()) redessine();
        });
        connect(choix_, &fenetre_choix_groupe::sigles_modifies, this, [this] {
            if (liens_.modifie) liens_.modifie();
        });
        // Once a batch assignment ends, the next right click picks a single analysis again instead
        // of the painted selection.
        connect(choix_, &fenetre_choix_groupe::lot_termine, this, [this] { lot_utilise_ = false; });
    }

    // The keys of every diagram window.
    installe_raccourcis_dessin(*this, *vue_, actions_clavier());

    // Fills reglages_ from the option boxes, so that definit_panneau_ternaire, which reads
    // reglages_.vue, sees real settings before the first redraw.
    options_->lit(reglages_);
    // The screen's work area (at most 1920 × 1080, the frame and title bar inside it), so
    // that a drawing of the starting size fits without zooming out.
    place_dans_l_ecran(*this, QSize(1920, 1080));
}

fenetre_piper::~fenetre_piper() = default;

// Every button is kept by name in boutons_ for bouton(). A numero of 0 gives the button no caption
// from legende. The grid has row 0 with four buttons, row 1 with two double-width buttons, rows 2
// and 3 with the tools two per row, and row 4 with the reset button across all four columns.
void fenetre_piper::construit_boutons(QVBoxLayout* colonne) {
    auto* grille = new QGridLayout;
    grille->setHorizontalSpacing(4);
    grille->setVerticalSpacing(4);
    const auto ajoute = [this, grille](const char* nom, const QString& texte, int numero, int ligne, int col,
                                       int largeur = 1) {
        auto* b = new QPushButton(texte, this);
        if (numero > 0) legende(b, numero);
        b->setFocusPolicy(Qt::NoFocus);
        boutons_.emplace_back(nom, b);
        grille->addWidget(b, ligne, col, 1, largeur);
        return b;
    };
    connect(ajoute("valider", QStringLiteral("Valider"), 1041, 0, 0), &QPushButton::clicked, this,
            [this] { redessine(); });
    connect(ajoute("tableau", QStringLiteral("Tableau"), 1042, 0, 1), &QPushButton::clicked, this,
            [this] { close(); });
    connect(ajoute("plus", QStringLiteral("+"), 0, 0, 2), &QPushButton::clicked, this, [this] { zoom(true); });
    connect(ajoute("moins", QStringLiteral("-"), 0, 0, 3), &QPushButton::clicked, this, [this] { zoom(false); });
    connect(ajoute("presse_papier", QStringLiteral("Presse papier"), 1043, 1, 0, 2), &QPushButton::clicked, this,
            [this] { presse_papier(); });
    connect(ajoute("image", QStringLiteral("Enregistrer l'image"), 1044, 1, 2, 2), &QPushButton::clicked, this,
            [this] { enregistre_image(); });
    outils_ = new QButtonGroup(this);
    outils_->setExclusive(true);
    const std::pair<const char*, int> outils[] = {
        {"outil_dessin", 1049}, {"outil_legende", 1050}, {"outil_etiquette", 1051}, {"outil_lot", 549}};
    const QString textes[] = {QStringLiteral("Déplacer le dessin"), QStringLiteral("Déplacer la légende"),
                              QStringLiteral("Déplacer une étiquette"), QStringLiteral("Affectation par lot")};
    for (int k = 0; k < 4; ++k) {
        // For k = 0..3 the tool goes to row 2 + k / 2 and column (k % 2) * 2, two columns wide: k
        // = 0 gives (2, 0), k = 1 gives (2, 2), k = 2 gives (3, 0), k = 3 gives (3, 2).
        QPushButton* b = ajoute(outils[k].first, textes[k], outils[k].second, 2 + k / 2, (k % 2) * 2, 2);
        b->setCheckable(true);
        // The button id is the tool's number, equal to outil_piper's values 0..3, so idClicked can
        // cast it straight back.
        outils_->addButton(b, k);
    }
    outils_->button(0)->setChecked(true);
    connect(outils_, &QButtonGroup::idClicked, this, [this](int id) { choisit_outil(static_cast<outil_piper>(id)); });
    connect(ajoute("remet_etiquettes", QStringLiteral("Déplacement des étiquettes"), 1048, 4, 0, 4),
            &QPushButton::clicked, this, [this] { remet_etiquettes(); });
    colonne->addLayout(grille);
}

// Linear search comparing names with strcmp; an unknown name throws std::logic_error instead of
// returning a null button.
QPushButton& fenetre_piper::bouton(const char* nom) {
    for (auto& [n, b] : boutons_)
        if (std::strcmp(n, nom) == 0) return *b;
    throw std::logic_error(std::string("bouton inconnu : ") + nom);
}

image_dessin& fenetre_piper::image() { return vue_->image(); }

// setChecked keeps the button group in step when the tool is chosen from code. The cross cursor
// marks the batch painting tool.
void fenetre_piper::choisit_outil(outil_piper outil) {
    outil_ = outil;
    outils_->button(static_cast<int>(outil))->setChecked(true);
    vue_->image().setCursor(outil == outil_piper::lot ? Qt::CrossCursor : Qt::ArrowCursor);
}

// en_dessin_ blocks re-entry: a call made while a redraw is running returns at once and is not
// repeated afterwards.
void fenetre_piper::redessine() {
    if (en_dessin_) return;
    en_dessin_ = true;
    options_->lit(reglages_);
    // Without a types_eau callback the water type texts are an empty list.
    reglages_.types_eau = liens_.types_eau ? liens_.types_eau() : std::vector<std::string>{};
    // zones is cleared on every pass. Only the panel's avant_dessin sets it again, and only in the
    // view "Ternaire", so other views never draw a set-up left from an earlier pass.
    reglages_.zones = nullptr;
    if (reglages_.vue == vue_piper::ternaire && ternaire_.avant_dessin) ternaire_.avant_dessin(reglages_);
    const taille_dessin t = taille_partagee();
    document_ondavia& doc = liens_.document;
    const donnees_piper d{doc.table, liens_.especes, doc.legendes, doc.couleurs};
    avis_piper avis;
    {
        // The wait cursor lives only while the image is drawn and shown. It is gone before the
        // panel's callback and the notices.
        curseur_attente attente;
        QImage image = dessine_image(t.largeur, t.hauteur, [&](canevas& c) {
            avis = traite_canvas(mode_passe::ecran, c, d, doc.piper, reglages_);
        });
        vue_->panneau_analyse().hide();
        vue_->montre(std::move(image));
    }
    // Counted after a successful display; the count and the notices are read through the public
    // accessors.
    ++nombre_de_dessins_;
    derniers_avis_ = avis.messages;
    en_dessin_ = false;
    // The panel mirrors the settings actually used, after en_dessin_ is cleared, so a redraw it
    // asks for is not dropped.
    if (ternaire_.reglages_montres) ternaire_.reglages_montres(reglages_);
    montre_avis(derniers_avis_);
}

void fenetre_piper::montre_avis(const std::vector<std::string>& avis) {
    montre_avis_nouveaux(avis, avis_montres_);
}

// zoom_avant and zoom_arriere change the shared size in place and return false when they refuse. A
// refusal beeps twice and leaves the image as it was.
bool fenetre_piper::zoom(bool avant) {
    taille_dessin& t = taille_partagee();
    const bool change = avant ? zoom_avant(t) : zoom_arriere(t);
    if (!change) {
        signale_refus();
        return false;
    }
    redessine();
    return true;
}

void fenetre_piper::relit_document() {
    complete_legendes_du_style(liens_.document.legendes, liens_.document.piper.style);
    options_->relit_titres();
    styles_->rafraichit();
    // Clearing the notices already shown makes those of the new document appear even when they
    // equal the last ones.
    avis_montres_.clear();
    redessine();
}

void fenetre_piper::presse_papier() {
    exporte(mode_passe::presse_papier);
}

void fenetre_piper::enregistre_image() {
    exporte(mode_passe::fichier);
}

void fenetre_piper::exporte(mode_passe mode) {
    if (!export_) return;
    // With no export window nothing happens. The lambda runs later, inside the export window, with
    // that window's mode, and reads liens_.document at that time.
    export_->ouvre("Piper", mode, taille_partagee(), [this](canevas& c, mode_passe m) {
        document_ondavia& doc = liens_.document;
        const donnees_piper d{doc.table, liens_.especes, doc.legendes, doc.couleurs};
        // The export draws on a copy of the records: the screen's picking positions stay.
        reglages_piper copie = doc.piper;
        // The export uses reglages_ as left by the last redraw or change_reglages, not freshly
        // read from the boxes.
        traite_canvas(m, c, d, copie, reglages_);
    });
}

void fenetre_piper::remet_etiquettes() {
    // Only an 'O' answer goes on. The document is marked modified only when at least one label was
    // moved back, but the diagram is redrawn either way.
    if (questions_courantes().boite_message("Piper", "ON", texte_message(752)) != 'O') return;
    if (ondavia::remet_etiquettes(liens_.document.piper) > 0 && liens_.modifie) liens_.modifie();
    redessine();
}

// The previous panel is taken out of the host layout and hidden, not deleted. The new one is
// added, and the pane's visibility follows the view in reglages_.
void fenetre_piper::definit_panneau_ternaire(liens_ternaire liens) {
    if (ternaire_.panneau) {
        hote_ternaire_->layout()->removeWidget(ternaire_.panneau);
        ternaire_.panneau->hide();
    }
    ternaire_ = std::move(liens);
    if (ternaire_.panneau) hote_ternaire_->layout()->addWidget(ternaire_.panneau);
    emplacement_ternaire_->setVisible(reglages_.vue == vue_piper::ternaire);
}

void fenetre_piper::vue_choisie(vue_piper vue) {
    const bool ternaire = vue == vue_piper::ternaire;
    // Only when the pane is hidden now. With a splitter 600 pixels high the sizes become 180, 300
    // and 120; below 300 pixels the sizes are computed as if it were 300.
    if (ternaire && !emplacement_ternaire_->isVisible()) {
        // A pane shown again would come back with no height: the panel takes half the column.
        const int h = std::max(partage_->height(), 300);
        emplacement_ternaire_->show();
        partage_->setSizes({h * 3 / 10, h / 2, h / 5});
    }
    emplacement_ternaire_->setVisible(ternaire);
    // The cation and anion groups of the options are hidden while the ternary view is chosen.
    options_->groupe_cations().setVisible(!ternaire);
    options_->groupe_anions().setVisible(!ternaire);
    if (ternaire && ternaire_.vue_choisie) ternaire_.vue_choisie();
    // vue_quittee fires only when leaving the ternary view, tracked by vue_montree_, not on each
    // switch between two other views.
    if (!ternaire && vue_montree_ == vue_piper::ternaire && ternaire_.vue_quittee) ternaire_.vue_quittee();
    vue_montree_ = vue;
}

// The boxes are read first so values typed but not yet applied are kept. Then `change` writes over
// them, ecrit shows the result in the boxes, and the diagram is redrawn.
void fenetre_piper::change_reglages(const std::function<void(reglages_fenetre_piper&)>& change) {
    options_->lit(reglages_);
    change(reglages_);
    options_->ecrit(reglages_);
    redessine();
}

// Paints straight onto the screen image without a redraw, so the next redraw erases the dots.
// Positions are turned into pixels with the shared width W. If diametre_point_balayage were 6, r
// is 3 and a dot at x = 100 spans 97..103.
void fenetre_piper::peint_points(const points_balayage& points) {
    QImage& image = vue_->image().image();
    if (image.isNull()) return;
    const int W = taille_partagee().largeur;
    const int r = diametre_point_balayage / 2;
    {
        QPainter peintre(&image);
        canevas_qt c(peintre, image.width(), image.height(), &image);
        // The scan's masque blend draws the outlines in masque mode; any other blend copies the
        // colour.
        const mode_melange melange =
            points.melange == melange_points::masque ? mode_melange::masque : mode_melange::copie;
        for (const point_colore& p : points.points) {
            const int x = vers_pixels(p.position.x, W), y = vers_pixels(p.position.y, W);
            c.choisit_stylo({p.teinte, 1, style_trait::plein, melange});
            c.couleur_pinceau(p.teinte);
            c.ellipse({x - r, y - r, x - r + diametre_point_balayage, y - r + diametre_point_balayage});
        }
    }
    // update only schedules a repaint of the widget that shows the changed image.
    vue_->image().update();
}

// On leaving the style table, the Piper style is copied to the XY diagram's style and to the group
// legends, and the document is marked modified.
void fenetre_piper::styles_quittes() {
    document_ondavia& doc = liens_.document;
    recopie_style(doc.piper.style, doc.xy.style);
    copie_style_vers_legendes(doc.piper.style, doc.legendes);
    if (liens_.modifie) liens_.modifie();
}

// A press is offered in turn to the ternary panel (view "Ternaire" only), then to batch painting
// (Ctrl with any button, or the batch tool with the left button), then to right-click information.
// Only a left press starts the drag, and with the label tool it also picks the nearest label.
void fenetre_piper::souris_enfoncee(QMouseEvent* e) {
    const point_pixel p = point_de(e);
    const int W = taille_partagee().largeur;
    // Stored in drawing units before the panel sees the click, so derniere_position is current for
    // the ternary editor.
    derniere_position_ = {vers_unites(p.x, W), vers_unites(p.y, W)};
    if (reglages_.vue == vue_piper::ternaire && ternaire_.clic &&
        ternaire_.clic(derniere_position_.x, derniere_position_.y, e->button(), e->modifiers()))
        return;
    const bool ctrl = e->modifiers() & Qt::ControlModifier;
    if (ctrl || (outil_ == outil_piper::lot && e->button() == Qt::LeftButton)) {
        peint_lot(p);
        return;
    }
    if (e->button() == Qt::RightButton) {
        clic_droit(p);
        return;
    }
    if (e->button() != Qt::LeftButton) return;
    glissement_.commence(*e);
    bouge_ = false;
    etiquette_.reset();
    if (outil_ != outil_piper::etiquette) return;
    // With no label near the press, the drag of the view still goes on; only the label panel is
    // not shown.
    const auto f = etiquette_proche(liens_.document.piper, liens_.document.table.nb_analyses(), W, p);
    if (!f) return;
    etiquette_ = etiquette_prise{f->figure, f->ligne};
    const table_analyses& table = liens_.document.table;
    const auto cellule = [&](const char* nom) {
        const int c = table.cherche_colonne(nom);
        return c < 0 ? std::string() : coupe_espaces(table.cellule(c, f->ligne));
    };
    QLabel& panneau = vue_->panneau_etiquette();
    // Columns "n" and "Nom" are looked up by name; a missing column gives an empty text rather
    // than an error.
    panneau.setText(texte_qt(texte_fiche(f->figure, cellule("n"), cellule("Nom"))));
    panneau.adjustSize();
    const QPoint ici = vue_->viewport()->mapFromGlobal(e->globalPosition().toPoint());
    // The label panel appears 12 pixels right of and below the cursor, in viewport coordinates.
    panneau.move(ici + QPoint(12, 12));
    panneau.show();
    panneau.raise();
}

void fenetre_piper::souris_deplacee(QMouseEvent* e) {
    const point_pixel p = point_de(e);
    const int W = taille_partagee().largeur;
    derniere_position_ = {vers_unites(p.x, W), vers_unites(p.y, W)};
    const bool ctrl = e->modifiers() & Qt::ControlModifier;
    // Painting needs a button held: Ctrl paints with any button, the batch tool only with the left
    // one.
    if (e->buttons() != Qt::NoButton &&
        (ctrl || (outil_ == outil_piper::lot && (e->buttons() & Qt::LeftButton)))) {
        peint_lot(p);
        return;
    }
    // bouge_ records that the drag really moved, so a plain click on a label never moves it.
    if (glissement_.deplace(*e, *vue_, W)) bouge_ = true;
}

void fenetre_piper::souris_lachee(QMouseEvent* e) {
    const point_pixel p = point_de(e);
    const int W = taille_partagee().largeur;
    vue_->panneau_etiquette().hide();
    // Only the release of the left button ending an active drag counts; the drag is stopped in
    // every case.
    const bool gauche = e->button() == Qt::LeftButton && glissement_.actif();
    glissement_.arrete();
    if (!gauche) return;
    if (outil_ == outil_piper::legende) {
        // The new legend position is written into the option boxes, which redessine then reads
        // back into reglages_. A position that position_legende refuses changes nothing.
        if (const auto u = position_legende(p, W)) {
            options_->nombre("legende_x").setValue(u->x);
            options_->nombre("legende_y").setValue(u->y);
            redessine();
        }
        return;
    }
    if (outil_ == outil_piper::etiquette && etiquette_) {
        const fiche_choisie f{etiquette_->figure, etiquette_->ligne};
        etiquette_.reset();
        // The picked label is forgotten on every release; it moves only if the mouse moved between
        // press and release.
        if (!bouge_) return;
        if (deplace_etiquette(liens_.document.piper, f, p, W)) {
            if (liens_.modifie) liens_.modifie();
            redessine();
        }
    }
}

void fenetre_piper::molette(QWheelEvent* e) {
    // zoom_de_molette returns nothing when this wheel turn must not zoom; otherwise its value is
    // passed to zoom as the direction.
    if (const auto plus_petit = zoom_de_molette(*e, liens_.zoom_molette && liens_.zoom_molette()))
        zoom(*plus_petit);
}

// marqueur_ keeps the colour returned by peint_marque_lot. lot_utilise_ is set even when no colour
// comes back, so the next right click reads the painted selection.
void fenetre_piper::peint_lot(point_pixel p) {
    if (vue_->image().image().isNull()) return;
    if (const auto lu = peint_marque_lot(vue_->image(), p.x, p.y, taille_partagee().largeur)) marqueur_ = *lu;
    lot_utilise_ = true;
}

void fenetre_piper::clic_droit(point_pixel p) {
    // While reglages_.types_avant is set, a right click does nothing.
    if (reglages_.types_avant) return;
    // With no label kind chosen, message 354 is shown, but the click still goes on.
    if (reglages_.sigle == sigle_piper::rien) questions_courantes().information(texte_message(354));
    document_ondavia& doc = liens_.document;
    const int n = doc.table.nb_analyses();
    // After batch painting, the right click opens the group choice for the analyses whose points
    // lie on pixels of colour marqueur_, instead of for the nearest point.
    if (lot_utilise_) {
        const QImage& image = vue_->image().image();
        const auto pixel = [&image](int x, int y) { return couleur_du_pixel(image, x, y); };
        const selection_peinte s = analyses_peintes(doc.piper, n, pixel, marqueur_);
        if (choix_) choix_->ouvre_pour_selection(s.lignes, QStringLiteral("Piper"), texte_qt(s.lettres));
        return;
    }
    const auto f = point_proche(doc.piper, n, p);
    if (!f) return;
    if (liens_.analyse_courante) liens_.analyse_courante(f->ligne);
    const auto cellule = [&](const char* nom) {
        const int c = doc.table.cherche_colonne(nom);
        return c < 0 ? std::string() : coupe_espaces(doc.table.cellule(c, f->ligne));
    };
    vue_->montre_panneau_analyse(texte_qt(cellule("n") + " : " + cellule("Nom") + " " + cellule("Balance")));
    // Only in the global view. Figures with a negative coordinate are skipped, and fewer than two
    // points draw nothing. XOR means drawing the same triangle again erases it.
    if (reglages_.vue == vue_piper::globale) {
        // The analysis's three points joined by a cyan XOR triangle.
        QImage& image = vue_->image().image();
        std::vector<point_pixel> sommets;
        for (char figure : {'C', 'A', 'B'}) {
            const etiquette_point& e = fiche_de(doc.piper, fiche_choisie{figure, f->ligne});
            if (e.x >= 0 && e.y >= 0) sommets.push_back({e.x, e.y});
        }
        if (sommets.size() >= 2 && !image.isNull()) {
            QPainter peintre(&image);
            canevas_qt c(peintre, image.width(), image.height(), &image);
            c.choisit_stylo({rgb(0, 255, 255), 1, style_trait::plein, mode_melange::ou_exclusif});
            c.choisit_pinceau({rgb(255, 255, 255), true});
            c.polygone(sommets);
        }
        vue_->image().update();
    }
    // Figure 'B' is passed to the group choice as 'L'; 'C' and 'A' are passed unchanged.
    if (choix_) choix_->ouvre_pour_analyse(f->ligne, QChar(f->figure == 'B' ? 'L' : f->figure), QStringLiteral("Piper"));
}

actions_clavier_dessin fenetre_piper::actions_clavier() {
    return {[this] { close(); }, [this](bool plus_petit) { zoom(plus_petit); }, [this] { redessine(); }};
}

void fenetre_piper::keyPressEvent(QKeyEvent* e) {
    if (traite_touche_dessin(*e, *vue_, actions_clavier()))
        return;
    QWidget::keyPressEvent(e);
}

void fenetre_piper::closeEvent(QCloseEvent* e) {
    // Closing is always accepted; retour_tableau tells the main window to take over again.
    e->accept();
    emit retour_tableau();
}

void fenetre_piper::changeEvent(QEvent* e) {
    QWidget::changeEvent(e);
    // Only when the window becomes active, not when it loses focus.
    if (e->type() == QEvent::ActivationChange && isActiveWindow()) {
        // Coming back to the window ends a drag and a batch painting.
        glissement_.arrete();
        lot_utilise_ = false;
    }
}

void fenetre_piper::resizeEvent(QResizeEvent* e) {
    QWidget::resizeEvent(e);
    if (!isVisible()) return;
    // A hidden window never resizes the drawing. A redraw happens only when ajuste_a_la_fenetre
    // reports that the shared size changed.
    if (ajuste_a_la_fenetre(taille_partagee(), height())) redessine();
}

} // namespace ondavia
