// The XY window.
#include "diagrams/xy/ui/xy_window.hpp"
#include "io/ui/qt_text.hpp"

#include "core/cell_numbers.hpp"
#include "core/cell_text.hpp"
#include "core/questions.hpp"
#include "diagrams/piper/ui/piper_mouse.hpp"
#include "diagrams/xy/ui/xy_grid_table_qt.hpp"
#include "diagrams/xy/ui/xy_options_qt.hpp"
#include "diagrams/xy/xy_mouse.hpp"
#include "draw/qt/image_files.hpp"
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
#include <QCheckBox>
#include <QCloseEvent>
#include <QColorDialog>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPainter>
#include <QPushButton>
#include <QScreen>
#include <QScrollArea>
#include <QSplitter>
#include <QVBoxLayout>

#include <algorithm>
#include <cstring>
#include <stdexcept>

namespace ondavia {

namespace {

// Rounds the event's floating-point position to whole pixels, the form the lot painting and the
// unit conversions below take.
point_pixel point_de(const QMouseEvent* e) {
    const QPoint p = e->position().toPoint();
    return {p.x(), p.y()};
}

// Squared distances in drawing units within which a label and a point are picked.
constexpr long long limite_etiquette_xy = 1000;
// The label limit goes to etiquette_la_plus_proche in souris_enfoncee, and the point limit goes to
// point_le_plus_proche in clic_droit. Read as squared distances, they give radii of about 32 and
// 707 units, so a right click catches a point from much farther away.
constexpr long long limite_point_xy = 500000;
// Below this many analyses a change of column or of some boxes redraws at once.
constexpr int analyses_redessin_immediat = 50;

} // namespace

// Puts the drawing view on the left with all the spare width, and a right column on the right
// holding the buttons, the status text and a splitter of the scrolled option panel over the style
// table. It then wires the panel's, table's and mouse signals. The lists are filled from the table
// before ecrit(), so the X and Y choices have entries to select.
fenetre_xy::fenetre_xy(liens_xy liens, fenetre_export* exportation, fenetre_choix_groupe* choix, QWidget* parent)
    : QWidget(parent), liens_(std::move(liens)), export_(exportation), choix_(choix) {
    legende(this, 1610);
    // The window starts from the defaults; the language hook below compares the texts against
    // defaults to decide which ones it may replace.
    reglages_ = reglages_fenetre_xy_par_defaut();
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
    // The panel is made without a parent; setWidget makes the scroll area its owner, so it is
    // deleted with the window.
    options_ = new options_xy_qt(liens_.document.xy);
    defile->setWidget(options_);
    // The 24 pixels are added to the panel's own width hint. For a hint of 500, the scroll area
    // gets 524 and the right column max(524, 560) = 560.
    defile->setMinimumWidth(options_->sizeHint().width() + 24);
    droite->setMinimumWidth(std::max(options_->sizeHint().width() + 24, 560));
    partage->addWidget(defile);
    // The style table edits the document's XY style and colours in place; its signals below mark
    // the document changed and redraw.
    styles_ = new tableau_styles(liens_.document.xy.style, liens_.document.couleurs, partage);
    styles_->setMinimumHeight(140);
    partage->addWidget(styles_);
    // The spare height of the splitter is shared 4 to 1 between the option panel and the style
    // table.
    partage->setStretchFactor(0, 4);
    partage->setStretchFactor(1, 1);
    colonne->addWidget(partage, 1);
    disposition->addWidget(droite, 0);

    connect(options_, &options_xy_qt::redessin_demande, this, [this] { redessine(); });
    connect(options_, &options_xy_qt::colonne_choisie, this, [this](bool x, int p) { choisit_colonne(x, p); });
    connect(options_, &options_xy_qt::unite_choisie, this, [this](int m) { unite_choisie(m); });
    connect(options_, &options_xy_qt::preset_choisi, this, [this](int p) { preset_choisi(p); });
    connect(options_, &options_xy_qt::commande, this, [this](const QString& n) { commande(n); });
    connect(options_, &options_xy_qt::sigle_choisi, this, [this](int k) {
        // A label kind while no analysis has its XY flag: nothing would be written.
        if (k != static_cast<int>(sigle_xy::rien) && aucune_etiquette_xy(liens_.document.table))
            questions_courantes().information(texte_message(741));
        // The redraw happens for every label kind, after the message when one is shown.
        redessine();
    });
    connect(options_, &options_xy_qt::a_x_b_bascule, this, [this](bool on) { a_x_b(on); });
    connect(options_, &options_xy_qt::axe_tape, this, [this](int c, int l) { axe_tape(c, l); });
    connect(&options_->table_droites(), &QTableWidget::cellClicked, this, [this](int ligne, int colonne) {
        grille_texte& d = liens_.document.xy.droites;
        if (colonne == dro_visible) {
            montre_droite(d, ligne + 1, !droite_visible(d, ligne + 1));
        } else if (colonne == dro_couleur) {
            // The cell's text is read as a signed integer and masked to its low 24 bits, so only
            // the red, green and blue bytes remain; a stored -1 becomes 0xFFFFFF.
            const couleur c = static_cast<couleur>(lire_entier_signe(d.cellule(dro_couleur, ligne + 1))) & 0xFFFFFF;
            const QColor choisie = QColorDialog::getColor(QColor(rouge(c), vert(c), bleu(c)), this);
            // QColorDialog returns an invalid colour when cancelled; the cell then stays as it was
            // and nothing is redrawn.
            if (!choisie.isValid()) return;
            // The colour is stored back as the decimal text of the packed value, the form read
            // above.
            d.ecrit(dro_couleur, ligne + 1, std::to_string(rgb(choisie.red(), choisie.green(), choisie.blue())));
        } else {
            return;
        }
        donnees_modifiees();
        redessine();
    });
    connect(&options_->table_droites(), &tableau_grille_xy::cellule_tapee, this, [this] {
        donnees_modifiees();
        redessine();
    });
    connect(styles_, &tableau_styles::styles_modifies, this, [this] {
        donnees_modifiees();
        redessine();
    });
    // Leaving the style table copies the XY style to the Piper diagram and the legends (see
    // styles_quittes).
    connect(styles_, &tableau_styles::quitte, this, [this] { styles_quittes(); });
    connect(&vue_->image(), &image_dessin::souris_enfoncee, this, [this](QMouseEvent* e) { souris_enfoncee(e); });
    connect(&vue_->image(), &image_dessin::souris_deplacee, this, [this](QMouseEvent* e) { souris_deplacee(e); });
    connect(&vue_->image(), &image_dessin::souris_lachee, this, [this](QMouseEvent* e) { souris_lachee(e); });
    connect(vue_, &vue_dessin::molette, this, [this](QWheelEvent* e) {
        // The wheel zooms only when zoom_de_molette gives a direction. When the zoom_molette link
        // is absent, false is passed for it.
        if (const auto plus_petit = zoom_de_molette(*e, liens_.zoom_molette && liens_.zoom_molette())) zoom(*plus_petit);
    });
    // The group choice window is optional; without it, these links, the lot selection and the
    // analysis window of clic_droit are skipped.
    if (choix_) {
        connect(choix_, &fenetre_choix_groupe::a_redessiner, this, [this] {
            if (isVisible()) redessine();
        });
        // After a lot is used, a right click selects the painted analyses; ending the lot returns
        // right clicks to picking the nearest point.
        connect(choix_, &fenetre_choix_groupe::lot_termine, this, [this] { lot_utilise_ = false; });
    }
    installe_raccourcis_dessin(*this, *vue_, actions_clavier());
    options_->remplit_colonnes(liens_.document.table);
    options_->ecrit(reglages_);
    // The default texts follow the language while they are the catalogue's.
    texte_localise(this, [this] {
        lit();
        const reglages_fenetre_xy defaut = reglages_fenetre_xy_par_defaut();
        static reglages_fenetre_xy precedent;
        if (reglages_.texte_titre == precedent.texte_titre) reglages_.texte_titre = defaut.texte_titre;
        if (reglages_.regression.texte_titre == precedent.regression.texte_titre)
            reglages_.regression.texte_titre = defaut.regression.texte_titre;
        if (reglages_.reference.texte == precedent.reference.texte) reglages_.reference.texte = defaut.reference.texte;
        // The defaults just applied become the reference for the next language change.
        precedent = defaut;
        ecrit();
    });
    place_dans_l_ecran(*this, QSize(1920, 1080));
}

fenetre_xy::~fenetre_xy() = default;

void fenetre_xy::construit_boutons(QVBoxLayout* colonne) {
    auto* grille = new QGridLayout;
    grille->setHorizontalSpacing(4);
    grille->setVerticalSpacing(4);
    // `ligne` and `col` place the button in the grid and `largeur` is its column span. A number of
    // 0 leaves the caption to the caller. NoFocus keeps a click from taking the keyboard focus.
    // The name is kept in boutons_ for bouton().
    const auto ajoute = [this, grille](const char* nom, int numero, int ligne, int col, int largeur = 1) {
        auto* b = new QPushButton(this);
        if (numero > 0) legende(b, numero);
        b->setFocusPolicy(Qt::NoFocus);
        boutons_.emplace_back(nom, b);
        grille->addWidget(b, ligne, col, 1, largeur);
        return b;
    };
    connect(ajoute("valider", 1041, 0, 0), &QPushButton::clicked, this, [this] { redessine(); });
    connect(ajoute("tableau", 1042, 0, 1), &QPushButton::clicked, this, [this] { close(); });
    // The + and - buttons have no catalogue text and take a literal sign instead.
    QPushButton* plus = ajoute("plus", 0, 0, 2);
    plus->setText(QStringLiteral("+"));
    connect(plus, &QPushButton::clicked, this, [this] { zoom(true); });
    QPushButton* moins = ajoute("moins", 0, 0, 3);
    moins->setText(QStringLiteral("-"));
    connect(moins, &QPushButton::clicked, this, [this] { zoom(false); });
    // The clipboard and image buttons each span two of the four grid columns.
    connect(ajoute("presse_papier", 1043, 1, 0, 2), &QPushButton::clicked, this, [this] { presse_papier(); });
    connect(ajoute("image", 1044, 1, 2, 2), &QPushButton::clicked, this, [this] { enregistre_image(); });
    outils_ = new QButtonGroup(this);
    outils_->setExclusive(true);
    const std::pair<const char*, int> outils[] = {
        {"outil_dessin", 1049}, {"outil_legende", 1050}, {"outil_etiquette", 1051}, {"outil_lot", 549}};
    for (int k = 0; k < 4; ++k) {
        // The tools go two per row from row 2. k = 0 lands at row 2 col 0, k = 1 at row 2 col 2,
        // and k = 3 at row 3 col 2. The id is k, which choisit_outil treats as the outil_xy value,
        // so this order must follow that enum.
        QPushButton* b = ajoute(outils[k].first, outils[k].second, 2 + k / 2, (k % 2) * 2, 2);
        b->setCheckable(true);
        outils_->addButton(b, k);
    }
    // Checking a button from code emits no idClicked, so outil_ is not set by this line.
    outils_->button(0)->setChecked(true);
    connect(outils_, &QButtonGroup::idClicked, this, [this](int id) { choisit_outil(static_cast<outil_xy>(id)); });
    connect(ajoute("remet_etiquettes", 1048, 4, 0, 2), &QPushButton::clicked, this, [this] { remet_etiquettes(); });
    connect(ajoute("statistiques", 1635, 4, 2, 2), &QPushButton::clicked, this, [this] {
        // Without a statistics link, message 1636 is shown and the window stays. Otherwise it
        // hides before handing over.
        if (!vers_statistiques_) {
            questions_courantes().information(texte_message(1636));
            return;
        }
        hide();
        vers_statistiques_();
    });
    colonne->addLayout(grille);
}

// Finds the button by comparing the names given to ajoute; an unknown name throws std::logic_error
// rather than returning a null reference.
QPushButton& fenetre_xy::bouton(const char* nom) {
    for (auto& [n, b] : boutons_)
        if (std::strcmp(n, nom) == 0) return *b;
    throw std::logic_error(std::string("bouton inconnu : ") + nom);
}

void fenetre_xy::choisit_outil(outil_xy outil) {
    outil_ = outil;
    // Checking the button here keeps the group in step when the tool is chosen from code. Only the
    // lot tool shows a cross cursor.
    outils_->button(static_cast<int>(outil))->setChecked(true);
    vue_->image().setCursor(outil == outil_xy::lot ? Qt::CrossCursor : Qt::ArrowCursor);
}

void fenetre_xy::lit() { options_->lit(reglages_); }

// The tables are refreshed as well as the boxes, since passes and commands write into the
// document's axis and line grids.
void fenetre_xy::ecrit() {
    options_->ecrit(reglages_);
    options_->rafraichit_tables();
}

void fenetre_xy::donnees_modifiees() {
    // The modified link is optional; without it, changes are not reported.
    if (liens_.modifie) liens_.modifie();
}

// Returns 1 below 50 analyses and 0 from 50 on; for example, 49 gives 1.
int fenetre_xy::peu_d_analyses() const { return liens_.document.table.nb_analyses() < analyses_redessin_immediat; }

// en_dessin_ makes a nested call return at once. Such a call can come when ecrit() inside the draw
// makes the panel emit a redraw request. The flag is cleared before the notices are shown.
void fenetre_xy::redessine() {
    if (en_dessin_) return;
    en_dessin_ = true;
    lit();
    document_ondavia& doc = liens_.document;
    if (reglages_.mode_a_x_b) {
        // Typed A, B or band: the one-line text and the panel's text are built again.
        const std::string a_b = reglages_.reference.a + "|" + reglages_.reference.b + "|" + reglages_.reference.bande;
        if (a_b != derniers_a_b_) {
            reglages_.texte_a_x_b = texte_a_x_b(nom_colonne_y(doc.table, doc.xy), nom_colonne_x(doc.table, doc.xy),
                                                reglages_.reference.a, reglages_.reference.b, reglages_.reference.bande);
            reglages_.reference.texte = reglages_.texte_a_x_b;
            // The rebuilt text is shown in the panel so the next lit() reads it back rather than
            // the old one.
            options_->ecrit(reglages_);
        }
        derniers_a_b_ = a_b;
    }
    applique_panneaux(doc.xy, reglages_);
    // False when the link is absent.
    reglages_.affichage_avance = liens_.affichage_avance && liens_.affichage_avance();
    const taille_dessin t = taille_partagee();
    const donnees_xy d{doc.table, liens_.especes, doc.legendes, doc.couleurs};
    avis_xy avis;
    {
        // The wait cursor lasts for the drawing only. The old analysis bubble is hidden so it does
        // not stay over the new image.
        curseur_attente attente;
        QImage image = dessine_image(t.largeur, t.hauteur, [&](canevas& c) {
            avis = traite_canvas(mode_passe::ecran, c, d, doc.xy, reglages_);
        });
        vue_->panneau_analyse().hide();
        vue_->montre(std::move(image));
    }
    ++nombre_de_dessins_;
    // The pass's points are kept for label picking, right-click picking and the lot selection
    // until the next screen draw; exports leave them alone.
    points_ = std::move(avis.points);
    derniers_avis_ = avis.messages;
    QStringList lignes;
    for (const auto& l : avis.statut) lignes << texte_qt(l);
    statut_->setText(lignes.join(QLatin1Char('\n')));
    // The pass may have written into the axis and line grids, so the tables are shown again.
    options_->rafraichit_tables();
    const auto ax = lit_axe(doc.xy.axes, ligne_axe_x, reglages_.log_x);
    const auto ay = lit_axe(doc.xy.axes, ligne_axe_y, reglages_.log_y);
    // The segment's equation uses the axis bounds with their log flags; without an equation, the
    // label is cleared.
    const auto equation = equation_segment(reglages_.segment, ax, ay);
    options_->etiquette("equation").setText(equation ? texte_qt(*equation) : QString());
    options_->etiquette("angle_reference").setText(texte_qt(doc.xy.droites.cellule(dro_angle, droite_reference)));
    en_dessin_ = false;
    // Notices are matched against avis_montres_, which relit_document clears, so the notices of a
    // reloaded document can appear again.
    montre_avis_nouveaux(derniers_avis_, avis_montres_);
}

bool fenetre_xy::zoom(bool avant) {
    taille_dessin& t = taille_partagee();
    // When the shared size can go no further, the bell sounds, there is no redraw and false is
    // returned.
    if (!(avant ? zoom_avant(t) : zoom_arriere(t))) {
        QApplication::beep();
        return false;
    }
    redessine();
    return true;
}

void fenetre_xy::zoom_tout() {
    // The boxes are read first so the fitted bounds follow the current choices. The ondavia::
    // prefix calls the free function, not this member.
    lit();
    document_ondavia& doc = liens_.document;
    const donnees_xy d{doc.table, liens_.especes, doc.legendes, doc.couleurs};
    ondavia::zoom_tout(d, doc.xy, reglages_);
    options_->rafraichit_tables();
    redessine();
}

void fenetre_xy::relit_document() {
    document_ondavia& doc = liens_.document;
    complete_legendes_du_style(doc.legendes, doc.xy.style);
    // Labels read with the file hold until the X or Y list is next opened.
    reglages_.etiquettes_du_fichier = etiquettes_deplacees(doc.xy.etiquettes);
    options_->remplit_colonnes(doc.table);
    options_->ecrit(reglages_);
    options_->rafraichit_tables();
    styles_->rafraichit();
    // Every notice may be shown again for the document just read.
    avis_montres_.clear();
}

void fenetre_xy::montre() {
    relit_document();
    // A negative X choice means no column was picked yet. The window then opens on Ca against
    // HCO3, without labels.
    if (liens_.document.xy.choix_x < 0) {
        lit();
        reglages_.sigle = sigle_xy::rien;
        choisit_paire("Ca", "HCO3");
    }
    devant();
    zoom_tout();
}

void fenetre_xy::montre_colonnes(const std::string& x, const std::string& y) {
    relit_document();
    lit();
    // The labels read with the file are released, as a change of column would do.
    reglages_.etiquettes_du_fichier = false;
    choisit_paire(x, y);
    donnees_modifiees();
    devant();
    zoom_tout();
}

void fenetre_xy::choisit_paire(const std::string& x, const std::string& y) {
    document_ondavia& doc = liens_.document;
    // Each name is looked up alone; a name missing from the table leaves that axis as it was.
    if (const auto p = position_colonne_xy(doc.table, x)) choisit_colonne_xy(doc.table, doc.xy, reglages_, true, *p);
    if (const auto p = position_colonne_xy(doc.table, y)) choisit_colonne_xy(doc.table, doc.xy, reglages_, false, *p);
    options_->remplit_colonnes(doc.table);
    ecrit();
}

void fenetre_xy::devant() {
    show();
    raise();
    activateWindow();
}

void fenetre_xy::montre_durov() {
    relit_document();
    lit();
    // The document is marked changed only when the Durov layout was applied.
    if (applique_durov(liens_.document.table, liens_.document.xy, reglages_)) donnees_modifiees();
    options_->remplit_colonnes(liens_.document.table);
    ecrit();
    devant();
    redessine();
}

void fenetre_xy::montre_chadha() {
    relit_document();
    lit();
    // The document is marked changed only when the Chadha layout was applied.
    if (applique_chadha(liens_.document.table, liens_.document.xy, reglages_)) donnees_modifiees();
    options_->remplit_colonnes(liens_.document.table);
    ecrit();
    devant();
    redessine();
}

void fenetre_xy::choisit_colonne(bool axe_x, int position) {
    lit();
    document_ondavia& doc = liens_.document;
    // Opening the list releases the labels read with the file.
    reglages_.etiquettes_du_fichier = false;
    choisit_colonne_xy(doc.table, doc.xy, reglages_, axe_x, position);
    donnees_modifiees();
    ecrit();
    // The fit and redraw happen at once only below 50 analyses; otherwise the new column shows on
    // the next redraw, for instance from "valider".
    if (peu_d_analyses()) zoom_tout();
}

void fenetre_xy::unite_choisie(int mode) {
    lit();
    if (mode == static_cast<int>(unite_xy::facteur_concentration)) {
        QString texte;
        // Messages 1615 to 1620 are joined one per line, six lines in all.
        for (int m = 1615; m <= 1620; ++m) texte += (m > 1615 ? QStringLiteral("\n") : QString()) + message_qt(m);
        questions_courantes().information(texte.toStdString());
    }
    // Both axes take the same unit: 0 for mode 0, 1 for any other mode. For example, mode 2 gives
    // 1 to X and Y.
    reglages_.unite_x = reglages_.unite_y = mode == 0 ? 0 : 1;
    ecrit();
    zoom_tout();
}

void fenetre_xy::preset_choisi(int preset) {
    lit();
    document_ondavia& doc = liens_.document;
    applique_preset_isotopes(doc.table, doc.xy, reglages_, static_cast<preset_isotopes>(preset));
    donnees_modifiees();
    options_->remplit_colonnes(doc.table);
    ecrit();
    redessine();
}

void fenetre_xy::profil(profil_trie p) {
    lit();
    document_ondavia& doc = liens_.document;
    const auto colonne = applique_profil_trie(doc.table, doc.xy, reglages_, p);
    // No column comes back when the profile cannot be applied, and the window then stays as it
    // was.
    if (!colonne) return;
    // When the sort link is set, the document table is sorted on the profile's column, looked up
    // by name.
    if (liens_.trie) liens_.trie(doc.table.cherche_colonne(*colonne));
    options_->remplit_colonnes(doc.table);
    ecrit();
    zoom_tout();
}

void fenetre_xy::regression() {
    lit();
    document_ondavia& doc = liens_.document;
    const textes_regression t = valide_regression(doc.table, liens_.especes, doc.xy, reglages_);
    reglages_.regression.panneau = true;
    options_->etiquette("reg_n").setText(texte_qt(t.effectif));
    options_->etiquette("reg_noms").setText(texte_qt(t.noms));
    options_->etiquette("reg_modele").setText(texte_qt(t.modele));
    options_->etiquette("reg_r2").setText(texte_qt(t.r2));
    // The line's text is placed with Ctrl + click: line 5 becomes the current line.
    options_->case_("position_textes").setChecked(true);
    // droite_regression counts lines from 1, and the widget's rows from 0.
    options_->table_droites().setCurrentCell(droite_regression - 1, dro_texte);
    ecrit();
    donnees_modifiees();
    redessine();
    // The messages are shown after the redraw, so the new line is already drawn behind them.
    for (const auto& m : t.messages) questions_courantes().information(m);
}

void fenetre_xy::frequences() {
    lit();
    document_ondavia& doc = liens_.document;
    reglages_.frequences.panneau = true;
    calcule_frequences(doc.table, liens_.especes, doc.xy, reglages_);
    ecrit();
    redessine();
}

void fenetre_xy::a_x_b(bool actif) {
    lit();
    document_ondavia& doc = liens_.document;
    // Without a TDS coefficient link, 0.85 is used.
    bascule_a_x_b(doc.table, doc.xy, reglages_, actif, liens_.coefficient_tds ? liens_.coefficient_tds() : 0.85L);
    ecrit();
    redessine();
}

void fenetre_xy::commande(const QString& nom) {
    // Names not matched here are ignored.
    if (nom == QLatin1String("zoom")) zoom_tout();
    else if (nom == QLatin1String("y_n")) profil(profil_trie::y_n);
    else if (nom == QLatin1String("x_n")) profil(profil_trie::x_n);
    else if (nom == QLatin1String("y_x")) profil(profil_trie::y_x);
    else if (nom == QLatin1String("regression")) regression();
    else if (nom == QLatin1String("calcul")) frequences();
    else if (nom == QLatin1String("texte_regression")) {
        lit();
        // The regression's one-line text is written into its line's text cell.
        liens_.document.xy.droites.ecrit(dro_texte, droite_regression, reglages_.regression.texte_ligne);
        options_->rafraichit_tables();
        redessine();
    }
}

void fenetre_xy::axe_tape(int colonne, int ligne) {
    grille_texte& axes = liens_.document.xy.axes;
    // A negative step is taken as its absolute value; Enter in "maxi" checks the step.
    if (colonne == axe_pas) {
        // Only a leading '-' after trimming is removed, once. So " -5" becomes "5", and "--5"
        // becomes "-5".
        const std::string t = coupe_espaces(axes.cellule(axe_pas, ligne));
        if (!t.empty() && t[0] == '-') axes.ecrit(axe_pas, ligne, t.substr(1));
    }
    if (colonne == axe_maxi) controle_pas(axes, ligne);
    options_->rafraichit_tables();
    donnees_modifiees();
    redessine();
}

void fenetre_xy::presse_papier() { exporte(mode_passe::presse_papier); }
void fenetre_xy::enregistre_image() { exporte(mode_passe::fichier); }

// Nothing happens without an export window. The boxes are read before the dialog opens. Each call
// of the drawing function copies the document's XY settings and the window settings of that
// moment.
void fenetre_xy::exporte(mode_passe mode) {
    if (!export_) return;
    lit();
    export_->ouvre("XY", mode, taille_partagee(), [this](canevas& c, mode_passe m) {
        document_ondavia& doc = liens_.document;
        const donnees_xy d{doc.table, liens_.especes, doc.legendes, doc.couleurs};
        // The export draws on copies: the screen's point table stays.
        reglages_xy copie = doc.xy;
        reglages_fenetre_xy r = reglages_;
        traite_canvas(m, c, d, copie, r);
    });
}

void fenetre_xy::remet_etiquettes() {
    // Only the answer 'O' goes on; any other answer keeps the labels.
    if (questions_courantes().boite_message("XY", "ON", texte_message(752)) != 'O') return;
    efface_etiquettes(liens_.document.xy.etiquettes);
    reglages_.etiquettes_du_fichier = false;
    donnees_modifiees();
    redessine();
}

void fenetre_xy::styles_quittes() {
    document_ondavia& doc = liens_.document;
    // Leaving the style table copies the XY style into the Piper diagram's style and into the
    // legends.
    recopie_style(doc.xy.style, doc.piper.style);
    copie_style_vers_legendes(doc.xy.style, doc.legendes);
    donnees_modifiees();
}

bool fenetre_xy::clic_droites(point_pixel u, Qt::MouseButton bouton, Qt::KeyboardModifiers touches) {
    // Only Shift or Ctrl clicks can place lines or texts; other clicks go on to the tools.
    const bool maj = touches & Qt::ShiftModifier, ctrl = touches & Qt::ControlModifier;
    if (!maj && !ctrl) return false;
    lit();
    // The current line of the table is taken as at least 1, so with no current row the first line
    // is used.
    const placement_droites p{std::max(1, options_->table_droites().ligne_courante()),
                              options_->case_("position_ligne").isChecked(),
                              options_->case_("position_textes").isChecked()};
    // A true result tells souris_enfoncee the click was used up.
    if (!place_par_clic(liens_.document.xy, reglages_, p, u, bouton == Qt::LeftButton, maj, ctrl)) return false;
    donnees_modifiees();
    options_->rafraichit_tables();
    redessine();
    return true;
}

void fenetre_xy::souris_enfoncee(QMouseEvent* e) {
    const point_pixel p = point_de(e);
    const int W = taille_partagee().largeur;
    // Both coordinates are converted with the drawing width, so one scale serves X and Y.
    const point_pixel u{vers_unites(p.x, W), vers_unites(p.y, W)};
    // Shift and Ctrl placement comes first, then the lot brush, then the right click. Only then
    // come the drag and the label picking.
    if (clic_droites(u, e->button(), e->modifiers())) return;
    if (outil_ == outil_xy::lot && e->button() == Qt::LeftButton) {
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
    if (outil_ != outil_xy::etiquette) return;
    // The label nearest the click within the label limit is held until release. Its analysis
    // number and name appear 20 pixels below the cursor.
    const auto k = etiquette_la_plus_proche(points_, liens_.document.xy.etiquettes, u.x, u.y, limite_etiquette_xy);
    if (!k) return;
    etiquette_ = points_[*k];
    const table_analyses& table = liens_.document.table;
    const auto cellule = [&](const char* nom) {
        const int c = table.cherche_colonne(nom);
        return c < 0 ? std::string() : coupe_espaces(table.cellule(c, etiquette_->ligne));
    };
    QLabel& panneau = vue_->panneau_etiquette();
    panneau.setText(texte_qt(cellule("n") + " " + cellule("Nom")));
    panneau.adjustSize();
    panneau.move(vue_->viewport()->mapFromGlobal(e->globalPosition().toPoint()) + QPoint(0, 20));
    panneau.show();
    panneau.raise();
}

void fenetre_xy::souris_deplacee(QMouseEvent* e) {
    if (outil_ == outil_xy::lot && (e->buttons() & Qt::LeftButton)) {
        peint_lot(point_de(e));
        return;
    }
    // bouge_ records that the view really moved, so a click without a drag leaves the label in
    // place on release.
    if (glissement_.deplace(*e, *vue_, taille_partagee().largeur)) bouge_ = true;
}

void fenetre_xy::souris_lachee(QMouseEvent* e) {
    const point_pixel p = point_de(e);
    const int W = taille_partagee().largeur;
    vue_->panneau_etiquette().hide();
    // Only a left release that ends an active drag acts; the label bubble is hidden in every case.
    const bool gauche = e->button() == Qt::LeftButton && glissement_.actif();
    glissement_.arrete();
    if (!gauche) return;
    // The legend tool, or Alt with any tool, moves the legend to the release point when
    // position_legende accepts it.
    if (outil_ == outil_xy::legende || (e->modifiers() & Qt::AltModifier)) {
        if (const auto u = position_legende(p, W)) {
            lit();
            reglages_.legende_x = u->x;
            reglages_.legende_y = u->y;
            ecrit();
            redessine();
        }
        return;
    }
    if (outil_ == outil_xy::etiquette && etiquette_) {
        const point_xy point = *etiquette_;
        etiquette_.reset();
        if (!bouge_) return;
        // The label moves to the release point, raised 4 units.
        deplace_etiquette(liens_.document.xy.etiquettes, point, vers_unites(p.x, W), vers_unites(p.y, W) - 4);
        donnees_modifiees();
        redessine();
    }
}

void fenetre_xy::peint_lot(point_pixel p) {
    // No painting before a first image exists. The marker colour changes only when a mark was
    // painted, while the lot counts as used in any case.
    if (vue_->image().image().isNull()) return;
    if (const auto lu = peint_marque_lot(vue_->image(), p.x, p.y, taille_partagee().largeur)) marqueur_ = *lu;
    lot_utilise_ = true;
}

void fenetre_xy::clic_droit(point_pixel p) {
    document_ondavia& doc = liens_.document;
    const int W = taille_partagee().largeur;
    // With a lot painted, the right click sends the analyses whose points lie under the marker
    // colour to the group window. It does not pick a single point.
    if (lot_utilise_) {
        // The analyses whose point lies under the painted marker.
        const QImage& image = vue_->image().image();
        const std::vector<int> lignes =
            lignes_peintes(points_, W, [&image](int x, int y) { return couleur_du_pixel(image, x, y); }, marqueur_);
        if (choix_) choix_->ouvre_pour_selection(lignes, QStringLiteral("XY"));
        return;
    }
    // Otherwise the nearest point within the point limit becomes the current analysis. Its number,
    // name and balance are shown in the bubble.
    const auto k = point_le_plus_proche(points_, vers_unites(p.x, W), vers_unites(p.y, W), limite_point_xy);
    if (!k) return;
    const int ligne = points_[*k].ligne;
    if (liens_.analyse_courante) liens_.analyse_courante(ligne);
    const auto cellule = [&](const char* nom) {
        const int c = doc.table.cherche_colonne(nom);
        return c < 0 ? std::string() : coupe_espaces(doc.table.cellule(c, ligne));
    };
    vue_->montre_panneau_analyse(texte_qt(cellule("n") + " : " + cellule("Nom") + " " + cellule("Balance")));
    if (choix_) choix_->ouvre_pour_analyse(ligne, QChar(), QStringLiteral("XY"));
}

actions_clavier_dessin fenetre_xy::actions_clavier() {
    // The shortcuts close the window, zoom in or out, and redraw.
    return {[this] { close(); }, [this](bool plus_petit) { zoom(plus_petit); }, [this] { redessine(); }};
}

void fenetre_xy::keyPressEvent(QKeyEvent* e) {
    // Keys the drawing does not use go on to QWidget.
    if (traite_touche_dessin(*e, *vue_, actions_clavier())) return;
    QWidget::keyPressEvent(e);
}

void fenetre_xy::closeEvent(QCloseEvent* e) {
    // The boxes are read before closing so the settings hold the last typed values; the "tableau"
    // button closes through here too.
    lit();
    e->accept();
    emit retour_tableau();
}

void fenetre_xy::resizeEvent(QResizeEvent* e) {
    QWidget::resizeEvent(e);
    // A hidden window does not redraw; a visible one redraws only when the shared size was
    // adjusted to the new height.
    if (!isVisible()) return;
    if (ajuste_a_la_fenetre(taille_partagee(), height())) redessine();
}

} // namespace ondavia
