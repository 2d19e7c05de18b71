// The Riverside / Wilcox window.
#include "diagrams/special/ui/irrigation_window.hpp"

#include "core/cell_text.hpp"
#include "diagrams/piper/ui/piper_mouse.hpp"
#include "diagrams/special/ui/irrigation_options_qt.hpp"
#include "draw/qt/image_files.hpp"
#include "draw/ui/export_window.hpp"
#include "draw/ui/group_style_table.hpp"
#include "draw/ui/shared_size.hpp"
#include "groups/group_tables.hpp"
#include "groups/style_editing.hpp"
#include "groups/ui/group_choice_window.hpp"
#include "io/ui/localised_texts.hpp"
#include "io/ui/qt_text.hpp"
#include "io/ui/wait_cursor.hpp"
#include "io/ui/window_placement.hpp"

#include <QApplication>
#include <QButtonGroup>
#include <QCloseEvent>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QMouseEvent>
#include <QPushButton>
#include <QScrollArea>
#include <QSplitter>
#include <QVBoxLayout>

#include <algorithm>
#include <cstring>
#include <stdexcept>

namespace ondavia {

namespace {

// Rounds the event's floating-point position to the nearest whole pixel, since the picking and
// painting helpers take integer pixel coordinates.
point_pixel point_de(const QMouseEvent* e) {
    const QPoint p = e->position().toPoint();
    return {p.x(), p.y()};
}

// Squared distance in drawing units within which a right click picks a point.
constexpr long long limite_point_irrigation = 500000;

} // namespace

// The settings start from the localised defaults and the boxes are written from them only after
// every signal is connected. The drawing view takes all spare width (stretch 1), and the right
// column holds the buttons, the status line and a splitter with the option panel above the style
// table.
fenetre_irrigation::fenetre_irrigation(liens_irrigation liens, fenetre_export* exportation, fenetre_choix_groupe* choix,
                                       QWidget* parent)
    : QWidget(parent), liens_(std::move(liens)), export_(exportation), choix_(choix) {
    legende(this, 2051);
    reglages_ = reglages_irrigation_localises();
    // Called before the shared size is first read.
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
    statut_ = new QLabel(droite);
    statut_->setWordWrap(true);
    colonne->addWidget(statut_);

    auto* partage = new QSplitter(Qt::Vertical, droite);
    partage->setChildrenCollapsible(false);
    auto* defile = new QScrollArea(partage);
    defile->setWidgetResizable(true);
    // Created without a parent; setWidget hands it to the scroll area, which then owns and deletes
    // it.
    options_ = new options_irrigation_qt;
    defile->setWidget(options_);
    // The scroll area and the right column are both kept 24 pixels wider than the panel's
    // preferred width.
    defile->setMinimumWidth(options_->sizeHint().width() + 24);
    droite->setMinimumWidth(options_->sizeHint().width() + 24);
    partage->addWidget(defile);
    // Bound to the XY window's style and the document's colours, so an edit here changes the same
    // data the XY window draws with.
    styles_ = new tableau_styles(liens_.document.xy.style, liens_.document.couleurs, partage);
    styles_->setMinimumHeight(120);
    partage->addWidget(styles_);
    // With stretch 4 and 1, the option panel gets four fifths of any extra height and the style
    // table one fifth.
    partage->setStretchFactor(0, 4);
    partage->setStretchFactor(1, 1);
    colonne->addWidget(partage, 1);
    disposition->addWidget(droite, 0);

    // An option changed while the window is hidden is not drawn now; the next redessine reads it
    // from the boxes.
    connect(options_, &options_irrigation_qt::redessin_demande, this, [this] {
        if (isVisible()) redessine();
    });
    // A style edit marks the document as modified and redraws even when the window is hidden.
    connect(styles_, &tableau_styles::styles_modifies, this, [this] {
        if (liens_.modifie) liens_.modifie();
        redessine();
    });
    connect(styles_, &tableau_styles::quitte, this, [this] { styles_quittes(); });
    connect(&vue_->image(), &image_dessin::souris_enfoncee, this, [this](QMouseEvent* e) { souris_enfoncee(e); });
    connect(&vue_->image(), &image_dessin::souris_deplacee, this, [this](QMouseEvent* e) { souris_deplacee(e); });
    connect(&vue_->image(), &image_dessin::souris_lachee, this, [this](QMouseEvent* e) { souris_lachee(e); });
    // zoom_de_molette returns an empty optional for a wheel turn that should not zoom. Otherwise
    // its value is passed to zoom as the direction.
    connect(vue_, &vue_dessin::molette, this, [this](QWheelEvent* e) {
        if (const auto plus_petit = zoom_de_molette(*e, liens_.zoom_molette && liens_.zoom_molette())) zoom(*plus_petit);
    });
    if (choix_) {
        connect(choix_, &fenetre_choix_groupe::a_redessiner, this, [this] {
            if (isVisible()) redessine();
        });
        // When the choice window ends a batch, the next right click picks the nearest point again
        // instead of reading painted pixels.
        connect(choix_, &fenetre_choix_groupe::lot_termine, this, [this] { lot_utilise_ = false; });
    }
    // Shares actions_clavier with keyPressEvent, so the shortcuts and the keys run the same close,
    // zoom and redraw actions.
    installe_raccourcis_dessin(*this, *vue_, actions_clavier());
    // The boxes are filled before the language callback is registered, so its first lit reads real
    // settings and not empty boxes.
    options_->ecrit(reglages_);
    // The default texts follow the language while they are the catalogue's.
    texte_localise(this, [this] {
        // Reads the boxes first, so texts the user has typed survive the ecrit at the end of this
        // callback.
        options_->lit(reglages_);
        // This static is initialised once with the catalogue texts and is shared by every window
        // of this class. A text still equal to the previous language's default takes the new
        // default. A text the user changed stays. For example, a title left as the old default is
        // translated, while a title the user typed is kept.
        static reglages_irrigation precedent = reglages_irrigation_localises();
        const reglages_irrigation defaut = reglages_irrigation_localises();
        const auto suit = [](std::string& t, const std::string& avant, const std::string& apres) {
            if (t == avant) t = apres;
        };
        suit(reglages_.texte_titre, precedent.texte_titre, defaut.texte_titre);
        suit(reglages_.titre_x, precedent.titre_x, defaut.titre_x);
        suit(reglages_.titre_y_sar, precedent.titre_y_sar, defaut.titre_y_sar);
        suit(reglages_.titre_y_na, precedent.titre_y_na, defaut.titre_y_na);
        suit(reglages_.titre_y_esp, precedent.titre_y_esp, defaut.titre_y_esp);
        // Stops at the shorter of the two quality tables.
        for (std::size_t k = 0; k < reglages_.qualites.size() && k < defaut.qualites.size(); ++k)
            suit(reglages_.qualites[k].qualificatif, precedent.qualites[k].qualificatif, defaut.qualites[k].qualificatif);
        // The next language change then compares against this language's texts.
        precedent = defaut;
        options_->ecrit(reglages_);
    });
    place_dans_l_ecran(*this, QSize(1920, 1080));
}

fenetre_irrigation::~fenetre_irrigation() = default;

// ajoute creates a button that never takes the keyboard focus, so the keys keep reaching the
// window's handler. It records the button's name for bouton() and places it at (ligne, col) across
// largeur columns. A number of 0 gives no caption, and the caller sets the text. Row 0 holds
// Valider, Tableau, + and -, and row 1 holds the clipboard and image buttons, two columns each.
void fenetre_irrigation::construit_boutons(QVBoxLayout* colonne) {
    auto* grille = new QGridLayout;
    grille->setHorizontalSpacing(4);
    grille->setVerticalSpacing(4);
    const auto ajoute = [this, grille](const char* nom, int numero, int ligne, int col, int largeur = 1) {
        auto* b = new QPushButton(this);
        if (numero > 0) legende(b, numero);
        b->setFocusPolicy(Qt::NoFocus);
        boutons_.emplace_back(nom, b);
        grille->addWidget(b, ligne, col, 1, largeur);
        return b;
    };
    connect(ajoute("valider", 1041, 0, 0), &QPushButton::clicked, this, [this] { redessine(); });
    // Closing runs closeEvent, which emits retour_tableau.
    connect(ajoute("tableau", 1042, 0, 1), &QPushButton::clicked, this, [this] { close(); });
    QPushButton* plus = ajoute("plus", 0, 0, 2);
    plus->setText(QStringLiteral("+"));
    connect(plus, &QPushButton::clicked, this, [this] { zoom(true); });
    QPushButton* moins = ajoute("moins", 0, 0, 3);
    moins->setText(QStringLiteral("-"));
    connect(moins, &QPushButton::clicked, this, [this] { zoom(false); });
    connect(ajoute("presse_papier", 1043, 1, 0, 2), &QPushButton::clicked, this, [this] { presse_papier(); });
    connect(ajoute("image", 1044, 1, 2, 2), &QPushButton::clicked, this, [this] { enregistre_image(); });
    outils_ = new QButtonGroup(this);
    outils_->setExclusive(true);
    const std::pair<const char*, int> outils[] = {{"outil_dessin", 1049}, {"outil_legende", 1050}, {"outil_lot", 549}};
    // Tool k goes to row 2. k=0 takes column 0 across two columns, k=1 takes column 2 and k=2
    // takes column 3, so the three tools fill the same four columns as the rows above.
    for (int k = 0; k < 3; ++k) {
        QPushButton* b = ajoute(outils[k].first, outils[k].second, 2, k == 0 ? 0 : k + 1, k == 0 ? 2 : 1);
        b->setCheckable(true);
        // The ids 0, 1 and 2 equal the outil_irrigation values, which lets idClicked's id be cast
        // straight to the tool.
        outils_->addButton(b, k);
    }
    // Matches the initial outil_ value.
    outils_->button(0)->setChecked(true);
    connect(outils_, &QButtonGroup::idClicked, this, [this](int id) { choisit_outil(static_cast<outil_irrigation>(id)); });
    colonne->addLayout(grille);
}

// Compares the names' contents with strcmp, so equal strings held at different addresses still
// match. An unknown name throws std::logic_error.
QPushButton& fenetre_irrigation::bouton(const char* nom) {
    for (auto& [n, b] : boutons_)
        if (std::strcmp(n, nom) == 0) return *b;
    throw std::logic_error(std::string("bouton inconnu : ") + nom);
}

void fenetre_irrigation::choisit_outil(outil_irrigation outil) {
    outil_ = outil;
    // Checks the button itself, so a tool chosen from code (tests, the main window) also shows in
    // the button group.
    outils_->button(static_cast<int>(outil))->setChecked(true);
    vue_->image().setCursor(outil == outil_irrigation::lot ? Qt::CrossCursor : Qt::ArrowCursor);
}

void fenetre_irrigation::redessine() {
    // en_dessin_ makes a call made while a drawing is in progress return at once.
    if (en_dessin_) return;
    en_dessin_ = true;
    options_->lit(reglages_);
    document_ondavia& doc = liens_.document;
    const taille_dessin t = taille_partagee();
    const donnees_irrigation d{doc.table, liens_.especes, doc.legendes, doc.couleurs, doc.xy.style};
    avis_irrigation avis;
    {
        // The wait cursor lives only inside this block, so it is gone before the status text and
        // notices are updated.
        curseur_attente attente;
        QImage image = dessine_image(t.largeur, t.hauteur, [&](canevas& c) {
            avis = traite_canvas(mode_passe::ecran, c, d, reglages_);
        });
        // The analysis panel is hidden because the point it described may have moved in the new
        // drawing.
        vue_->panneau_analyse().hide();
        vue_->montre(std::move(image));
    }
    ++nombre_de_dessins_;
    // Right clicks and batch selection use these new point positions from now on.
    points_ = std::move(avis.points);
    derniers_avis_ = avis.messages;
    QStringList lignes;
    for (const auto& l : avis.messages) lignes << texte_qt(l);
    statut_->setText(lignes.join(QLatin1Char('\n')));
    // The flag is cleared before the notices are shown, so a redraw asked for from there is not
    // skipped.
    en_dessin_ = false;
    montre_avis_nouveaux(derniers_avis_, avis_montres_);
}

// The shared size is changed in place. When zoom_avant or zoom_arriere refuses the change, the
// program beeps, nothing is redrawn and the result is false.
bool fenetre_irrigation::zoom(bool avant) {
    taille_dessin& t = taille_partagee();
    if (!(avant ? zoom_avant(t) : zoom_arriere(t))) {
        QApplication::beep();
        return false;
    }
    redessine();
    return true;
}

void fenetre_irrigation::relit_document() {
    complete_legendes_du_style(liens_.document.legendes, liens_.document.xy.style);
    styles_->rafraichit();
    // Forgetting the notices already shown lets them appear again for the new document.
    avis_montres_.clear();
}

void fenetre_irrigation::montre() {
    // The styles are reloaded and the window is shown before the drawing is made.
    relit_document();
    show();
    raise();
    activateWindow();
    redessine();
}

void fenetre_irrigation::presse_papier() { exporte(mode_passe::presse_papier); }
void fenetre_irrigation::enregistre_image() { exporte(mode_passe::fichier); }

// With no export window nothing happens. The boxes are read once here, and the callback draws with
// reglages_ and the document as they stand when the export window calls it.
void fenetre_irrigation::exporte(mode_passe mode) {
    if (!export_) return;
    options_->lit(reglages_);
    export_->ouvre("Riverside", mode, taille_partagee(), [this](canevas& c, mode_passe m) {
        document_ondavia& doc = liens_.document;
        const donnees_irrigation d{doc.table, liens_.especes, doc.legendes, doc.couleurs, doc.xy.style};
        // The export keeps the screen's point table.
        traite_canvas(m, c, d, reglages_);
    });
}

// The legends receive the XY style after it has been copied to the Piper window's style.
void fenetre_irrigation::recopie_styles() {
    document_ondavia& doc = liens_.document;
    recopie_style(doc.xy.style, doc.piper.style);
    copie_style_vers_legendes(doc.xy.style, doc.legendes);
}

void fenetre_irrigation::styles_quittes() {
    recopie_styles();
    if (liens_.modifie) liens_.modifie();
}

// A left press with the batch tool paints. A right press always runs clic_droit, whatever the
// tool. Any other left press starts a drag, and other buttons are ignored.
void fenetre_irrigation::souris_enfoncee(QMouseEvent* e) {
    const point_pixel p = point_de(e);
    if (outil_ == outil_irrigation::lot && e->button() == Qt::LeftButton) {
        peint_lot(p);
        return;
    }
    if (e->button() == Qt::RightButton) {
        clic_droit(p);
        return;
    }
    if (e->button() == Qt::LeftButton) glissement_.commence(*e);
}

void fenetre_irrigation::souris_deplacee(QMouseEvent* e) {
    // While the left button is held with the batch tool, each move paints. Otherwise the move goes
    // to the drag.
    if (outil_ == outil_irrigation::lot && (e->buttons() & Qt::LeftButton)) {
        peint_lot(point_de(e));
        return;
    }
    glissement_.deplace(*e, *vue_, taille_partagee().largeur);
}

// The drag is stopped on every release. The legend moves only when a left release ends an active
// drag and the legend tool is chosen or Alt is held. Boxes are read before the new position is
// set, so other unsaved edits go back into the boxes with it.
void fenetre_irrigation::souris_lachee(QMouseEvent* e) {
    const bool gauche = e->button() == Qt::LeftButton && glissement_.actif();
    glissement_.arrete();
    if (!gauche || !(outil_ == outil_irrigation::legende || (e->modifiers() & Qt::AltModifier))) return;
    if (const auto u = position_legende(point_de(e), taille_partagee().largeur)) {
        options_->lit(reglages_);
        reglages_.legende_x = u->x;
        reglages_.legende_y = u->y;
        options_->ecrit(reglages_);
        redessine();
    }
}

// Nothing happens before an image exists. The marker colour is replaced only when peint_marque_lot
// returns one, but the batch mode is switched on whenever painting was tried.
void fenetre_irrigation::peint_lot(point_pixel p) {
    if (vue_->image().image().isNull()) return;
    if (const auto lu = peint_marque_lot(vue_->image(), p.x, p.y, taille_partagee().largeur)) marqueur_ = *lu;
    lot_utilise_ = true;
}

// In batch mode, the rows whose points lie under pixels of the marker colour go to the choice
// window as a selection. Otherwise the nearest point within limite_point_irrigation is chosen,
// with the click converted to drawing units at width W. No point in reach means no action.
void fenetre_irrigation::clic_droit(point_pixel p) {
    document_ondavia& doc = liens_.document;
    const int W = taille_partagee().largeur;
    if (lot_utilise_) {
        // The analyses whose point lies under the painted marker.
        const QImage& image = vue_->image().image();
        const std::vector<int> lignes =
            lignes_peintes(points_, W, [&image](int x, int y) { return couleur_du_pixel(image, x, y); }, marqueur_);
        if (choix_) choix_->ouvre_pour_selection(lignes, QStringLiteral("Riverside"));
        return;
    }
    const auto k = point_le_plus_proche(points_, vers_unites(p.x, W), vers_unites(p.y, W), limite_point_irrigation);
    if (!k) return;
    const int ligne = points_[*k].ligne;
    if (liens_.analyse_courante) liens_.analyse_courante(ligne);
    // A column the table lacks gives an empty text. With no "Balance" column, for example, the
    // panel shows "n : Nom " with a trailing space.
    const auto cellule = [&](const char* nom) {
        const int c = doc.table.cherche_colonne(nom);
        return c < 0 ? std::string() : coupe_espaces(doc.table.cellule(c, ligne));
    };
    vue_->montre_panneau_analyse(texte_qt(cellule("n") + " : " + cellule("Nom") + " " + cellule("Balance")));
    if (choix_) choix_->ouvre_pour_analyse(ligne, QChar(), QStringLiteral("Riverside"));
}

actions_clavier_dessin fenetre_irrigation::actions_clavier() {
    return {[this] { close(); }, [this](bool plus_petit) { zoom(plus_petit); }, [this] { redessine(); }};
}

void fenetre_irrigation::keyPressEvent(QKeyEvent* e) {
    // Keys that traite_touche_dessin does not handle go on to QWidget.
    if (traite_touche_dessin(*e, *vue_, actions_clavier())) return;
    QWidget::keyPressEvent(e);
}

// The boxes are read so that reglages() keeps the last choices after closing. The styles are
// copied out, and retour_tableau is emitted on every accepted close.
void fenetre_irrigation::closeEvent(QCloseEvent* e) {
    options_->lit(reglages_);
    recopie_styles();
    e->accept();
    emit retour_tableau();
}

void fenetre_irrigation::resizeEvent(QResizeEvent* e) {
    QWidget::resizeEvent(e);
    // A hidden window does not redraw. A visible one redraws only when ajuste_a_la_fenetre reports
    // that it changed the shared size.
    if (!isVisible()) return;
    if (ajuste_a_la_fenetre(taille_partagee(), height())) redessine();
}

} // namespace ondavia
