// The option panel of the XY window.
#include "diagrams/xy/ui/xy_options_qt.hpp"
#include "io/ui/qt_text.hpp"

#include "diagrams/xy/ui/xy_grid_table_qt.hpp"
#include "diagrams/xy/xy_axes.hpp"
#include "diagrams/xy/xy_values.hpp"
#include "draw/ui/option_panels.hpp"
#include "io/ui/localised_texts.hpp"

#include <QButtonGroup>
#include <QCheckBox>
#include <QColorDialog>
#include <QComboBox>
#include <QFontDialog>
#include <QGridLayout>
#include <QGroupBox>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSignalBlocker>
#include <QSpinBox>
#include <QVBoxLayout>

#include <memory>
#include <stdexcept>

namespace ondavia {

namespace {

// For a pure red colour, for example, this gives "background-color: rgb(255,0,0)", which paints
// the button face in the chosen colour.
QString style_couleur(couleur c) {
    return QStringLiteral("background-color: rgb(%1,%2,%3)").arg(rouge(c)).arg(vert(c)).arg(bleu(c));
}

// The buttons get ids 0..n-1 in the order of `messages`. They are laid out row by row from ligne0
// with `colonnes` per row, so with 4 buttons and 3 columns the fourth goes to row ligne0+1, column
// 0. At least one message is needed, because button 0 is checked at the end.
QButtonGroup* radios(QGroupBox* g, const std::vector<int>& messages, int colonnes, int ligne0 = 0) {
    auto* boutons = new QButtonGroup(g);
    for (int k = 0; k < static_cast<int>(messages.size()); ++k) {
        auto* b = new QRadioButton(g);
        // 0: a name that no language changes (the presets' "18O / 2H"), written by the caller.
        if (messages[static_cast<std::size_t>(k)] > 0) legende(b, messages[static_cast<std::size_t>(k)]);
        boutons->addButton(b, k);
        grille_options(g)->addWidget(b, ligne0 + k / colonnes, k % colonnes);
    }
    boutons->button(0)->setChecked(true);
    return boutons;
}

// Gives a reference to the widget stored under `nom`. A name that was never registered throws
// std::logic_error with the name in its text.
template <class M> auto& cherche(const M& m, const std::string& nom) {
    const auto it = m.find(nom);
    if (it == m.end()) throw std::logic_error("élément inconnu : " + nom);
    return *it->second;
}

} // namespace

// choix_couleur_ is the only path to the colour dialog used by choisit_couleur. The groups are
// built top to bottom. construit_frequences reads the "histogramme" box, so construit_affichage
// must run before it.
options_xy_qt::options_xy_qt(reglages_xy& xy, QWidget* parent) : QWidget(parent), xy_(xy) {
    choix_couleur_ = [this](QColor initiale) { return QColorDialog::getColor(initiale, this); };
    auto* colonne = new QVBoxLayout(this);
    colonne->setContentsMargins(4, 4, 4, 4);
    colonne->setSpacing(6);
    colonne->addWidget(construit_axes());
    colonne->addWidget(construit_affichage());
    colonne->addWidget(construit_prereglages());
    colonne->addWidget(construit_droites());
    colonne->addWidget(construit_reference());
    colonne->addWidget(construit_regression());
    colonne->addWidget(construit_frequences());
    colonne->addStretch(1);
}

// The box is stored under `nom` in cases_; the same name again replaces the earlier entry. With
// redessine set, every toggle emits redessin_demande, including toggles made from code unless the
// box's signals are blocked, as ecrit does.
QCheckBox* options_xy_qt::nouvelle_case(const std::string& nom, int message, bool redessine) {
    auto* c = new QCheckBox(this);
    if (message > 0) legende(c, message);
    cases_[nom] = c;
    if (redessine) connect(c, &QCheckBox::toggled, this, [this] { emit redessin_demande(); });
    return c;
}

// With keyboard tracking off, the value changes only when typing ends, not at each digit. The
// redraw itself is wired to editingFinished by the callers.
QSpinBox* options_xy_qt::nouveau_nombre(const std::string& nom, int bas, int haut) {
    auto* n = new QSpinBox(this);
    n->setRange(bas, haut);
    n->setKeyboardTracking(false);
    nombres_[nom] = n;
    return n;
}

QLineEdit* options_xy_qt::nouveau_texte(const std::string& nom) {
    auto* t = new QLineEdit(this);
    textes_[nom] = t;
    return t;
}

QPushButton* options_xy_qt::nouveau_bouton(const std::string& nom, int message) {
    auto* b = new QPushButton(this);
    if (message > 0) legende(b, message);
    b->setFocusPolicy(Qt::NoFocus);
    boutons_[nom] = b;
    return b;
}

// The dialog opens on the current colour. A cancelled dialog returns an invalid colour and changes
// nothing. Otherwise the colour is stored, the button repainted and a redraw asked for.
void options_xy_qt::choisit_couleur(couleur& c, QPushButton* bouton) {
    const QColor choisie = choix_couleur_(QColor(rouge(c), vert(c), bleu(c)));
    if (!choisie.isValid()) return;
    c = rgb(choisie.red(), choisie.green(), choisie.blue());
    bouton->setStyleSheet(style_couleur(c));
    emit redessin_demande();
}

// Row 0 holds the unit choice across six columns. Rows 1 (x) and 2 (y) each hold a list opener,
// the column list, log and abs boxes, a title and a unit list. The axis table below is read-only
// in columns 0, axe_min_lu and axe_max_lu and is at least three rows high.
QWidget* options_xy_qt::construit_axes() {
    auto* g = groupe_options(this, 1667);
    auto* grille = grille_options(g);
    auto* unite = groupe_options(this, 1611);
    unites_ = radios(unite, {1612, 1613, 1614}, 3);
    connect(unites_, &QButtonGroup::idClicked, this, [this](int id) { emit unite_choisie(id); });
    grille->addWidget(unite, 0, 0, 1, 6);
    for (const bool x : {true, false}) {
        const int ligne = x ? 1 : 2;
        const std::string a = x ? "x" : "y";
        QPushButton* b = nouveau_bouton(a, x ? 1669 : 1670);
        b->setMaximumWidth(32);
        auto* liste = new QComboBox(this);
        liste->setMaxVisibleItems(30);
        (x ? choix_x_ : choix_y_) = liste;
        connect(b, &QPushButton::clicked, liste, [liste] { liste->showPopup(); });
        // activated comes only from a user choice, so filling the list in remplit_colonnes does
        // not emit colonne_choisie.
        connect(liste, &QComboBox::activated, this, [this, x](int position) { emit colonne_choisie(x, position); });
        auto* log = nouvelle_case("log_" + a, 1621, true);
        auto* abs = nouvelle_case("abs_" + a, 1622, true);
        infobulle(abs, 1623);
        auto* titre = nouveau_texte("titre_" + a);
        connect(titre, &QLineEdit::returnPressed, this, [this] { emit redessin_demande(); });
        auto* u = new QComboBox(this);
        for (const auto& l : libelles_unites()) u->addItem(texte_qt(l));
        element_liste(u, 3, 1683);
        connect(u, &QComboBox::activated, this, [this] { emit redessin_demande(); });
        (x ? unite_x_ : unite_y_) = u;
        grille->addWidget(b, ligne, 0);
        grille->addWidget(liste, ligne, 1);
        grille->addWidget(log, ligne, 2);
        grille->addWidget(abs, ligne, 3);
        grille->addWidget(titre, ligne, 4);
        grille->addWidget(u, ligne, 5);
    }
    // Column 0 keeps the grid's own heading, and columns 1 to 8 take their headings from the
    // listed messages.
    axes_ = new tableau_grille_xy(xy_.axes, {0, axe_min_lu, axe_max_lu},
                                  {0, 1685, 1686, 1687, 1688, 1689, 1690, 1691, 1692}, this);
    axes_->setMinimumHeight(axes_->verticalHeader()->defaultSectionSize() * 3 + 8);
    connect(axes_, &tableau_grille_xy::cellule_tapee, this, [this](int c, int l) { emit axe_tape(c, l); });
    grille->addWidget(axes_, 3, 0, 1, 6);
    QPushButton* zoom = nouveau_bouton("zoom", 1563);
    infobulle(zoom, 1624);
    connect(zoom, &QPushButton::clicked, this, [this] { emit commande(QStringLiteral("zoom")); });
    grille->addWidget(zoom, 4, 0, 1, 2);
    return g;
}

QWidget* options_xy_qt::construit_affichage() {
    auto* g = groupe_options(this, 1668);
    auto* grille = grille_options(g);
    grille->addWidget(nouvelle_case("titre", 1206, true), 0, 0);
    QLineEdit* titre = nouveau_texte("titre");
    connect(titre, &QLineEdit::returnPressed, this, [this] { emit redessin_demande(); });
    grille->addWidget(titre, 0, 1, 1, 3);
    grille->addWidget(etiquette_options(this, 1207), 0, 4);
    grille->addWidget(nouveau_nombre("taille_titre", 1, 1000), 0, 5);
    grille->addWidget(nouvelle_case("gras", 1046, true), 0, 6);

    grille->addWidget(etiquette_options(this, 1675), 1, 0);
    sigle_ = new QComboBox(this);
    // Four empty items are made first, because element_liste gives text to an existing position.
    for (int k = 0; k < 4; ++k) sigle_->addItem(QString());
    element_liste(sigle_, 0, 1213);
    element_liste(sigle_, 1, 1214);
    element_liste(sigle_, 2, 1215);
    element_liste(sigle_, 3, 1216);
    connect(sigle_, &QComboBox::activated, this, [this](int k) { emit sigle_choisi(k); });
    grille->addWidget(sigle_, 1, 1);
    grille->addWidget(etiquette_options(this, 1207), 1, 2);
    grille->addWidget(nouveau_nombre("taille_etiquette", 1, 1000), 1, 3);
    grille->addWidget(etiquette_options(this, 1219), 1, 4);
    grille->addWidget(nouveau_nombre("angle", -360, 360), 1, 5);
    grille->addWidget(nouvelle_case("couleur_fixe", 1674, true), 2, 0, 1, 3);
    QPushButton* teinte = nouveau_bouton("couleur_etiquette", 1665);
    connect(teinte, &QPushButton::clicked, this, [this, teinte] { choisit_couleur(couleur_etiquette_, teinte); });
    grille->addWidget(teinte, 2, 3);

    grille->addWidget(nouvelle_case("legende", 1625, true), 3, 0);
    grille->addWidget(nouveau_nombre("legende_x", 0, 1000), 3, 1);
    grille->addWidget(nouveau_nombre("legende_y", 0, 1000), 3, 2);
    grille->addWidget(nouveau_nombre("taille_legende", 1, 1000), 3, 3);
    grille->addWidget(nouvelle_case("couleur_groupe", 1626, true), 3, 4, 1, 3);

    grille->addWidget(nouvelle_case("unites", 1627, true), 4, 0);
    grille->addWidget(nouvelle_case("eviter", 1628, true), 4, 1, 1, 3);
    grille->addWidget(nouvelle_case("histogramme", 1629, true), 4, 4, 1, 2);
    grille->addWidget(nouvelle_case("lignes", 1630, true), 5, 0);
    grille->addWidget(nouveau_nombre("epaisseur_lignes", 0, 100), 5, 1);
    grille->addWidget(nouvelle_case("ronds", 1631, true), 5, 2);
    grille->addWidget(nouvelle_case("bissectrice", 1632, true), 5, 3, 1, 2);
    grille->addWidget(etiquette_options(this, 1633), 6, 0);
    grille->addWidget(nouveau_nombre("epaisseur", 0, 100), 6, 1);
    // The positions map to the colour mode in lit and ecrit: 1 is black and white, 2 grey, 3
    // transparent, and 0 colour.
    mode_ = new QComboBox(this);
    for (int k = 0; k < 4; ++k) mode_->addItem(QString());
    element_liste(mode_, 0, 1208);
    element_liste(mode_, 1, 1634);
    element_liste(mode_, 2, 1210);
    element_liste(mode_, 3, 1211);
    connect(mode_, &QComboBox::activated, this, [this] { emit redessin_demande(); });
    grille->addWidget(mode_, 6, 2, 1, 2);
    QPushButton* fonte = nouveau_bouton("fonte", 1045);
    // The dialog starts from the current family. When it is cancelled, the font and the button
    // text stay as they were.
    connect(fonte, &QPushButton::clicked, this, [this, fonte] {
        bool ok = false;
        const QFont f = QFontDialog::getFont(&ok, QFont(texte_qt(police_)), this);
        if (!ok) return;
        police_ = texte_std(f.family());
        fonte->setText(f.family());
        emit redessin_demande();
    });
    grille->addWidget(fonte, 6, 4, 1, 2);
    // These spin boxes redraw when editing finishes. Each name here must already exist in
    // nombres_, since operator[] would otherwise insert a null entry.
    for (const char* nom : {"taille_titre", "taille_etiquette", "angle", "legende_x", "legende_y", "taille_legende",
                            "epaisseur_lignes", "epaisseur"})
        connect(nombres_[nom], &QSpinBox::editingFinished, this, [this] { emit redessin_demande(); });
    return g;
}

QWidget* options_xy_qt::construit_prereglages() {
    auto* g = groupe_options(this, 1651);
    // Button 0 takes a message caption, and buttons 1 to 4 get the fixed names set just below.
    isotopes_ = radios(g, {1652, 0, 0, 0, 0}, 5);
    const char* noms[] = {nullptr, "18O / 2H", "18O / Cl", "Cl / 18O", "SO4 / 18O"};
    for (int k = 1; k < 5; ++k) isotopes_->button(k)->setText(QString::fromUtf8(noms[k]));
    connect(isotopes_, &QButtonGroup::idClicked, this, [this](int id) { emit preset_choisi(id); });
    auto* grille = grille_options(g);
    grille->addWidget(etiquette_options(this, 1682), 1, 0);
    int c = 1;
    // Each button emits its own name as the command, in columns 1, 2 and 3 of row 1.
    for (const auto& [nom, message] : {std::pair{"y_n", 1671}, std::pair{"x_n", 1672}, std::pair{"y_x", 1673}}) {
        QPushButton* b = nouveau_bouton(nom, message);
        const QString n = QString::fromLatin1(nom);
        connect(b, &QPushButton::clicked, this, [this, n] { emit commande(n); });
        grille->addWidget(b, 1, c++);
    }
    return g;
}

// The panel starts unchecked, and checking or unchecking it redraws. In the line table, columns 0,
// 1, 3 and 5 are read-only; columns 1 and 3 keep the grid's headings. The table is at least seven
// rows high.
QWidget* options_xy_qt::construit_droites() {
    auto* g = groupe_options(this, 1637);
    g->setCheckable(true);
    g->setChecked(false);
    panneaux_["droites"] = g;
    connect(g, &QGroupBox::toggled, this, [this] { emit redessin_demande(); });
    auto* grille = grille_options(g);
    droites_ = new tableau_grille_xy(xy_.droites, {0, 1, 3, 5}, {1216, 0, 1693, 0, 1694, 1695}, this);
    droites_->setMinimumHeight(droites_->verticalHeader()->defaultSectionSize() * 7 + 8);
    grille->addWidget(droites_, 0, 0, 1, 4);
    QCheckBox* segment = nouvelle_case("segment", 1638, true);
    // These two boxes do not redraw by themselves when toggled.
    QCheckBox* ligne = nouvelle_case("position_ligne", 1639, false);
    QCheckBox* textes = nouvelle_case("position_textes", 1640, false);
    // The free segment and the placing of the table's lines exclude each other.
    connect(segment, &QCheckBox::toggled, this, [ligne, textes](bool on) {
        if (!on) return;
        ligne->setChecked(false);
        textes->setChecked(false);
    });
    // Only checking acts: unchecking one of these boxes leaves the segment box as it is.
    for (QCheckBox* c : {ligne, textes})
        connect(c, &QCheckBox::toggled, this, [segment](bool on) {
            if (on) segment->setChecked(false);
        });
    grille->addWidget(segment, 1, 0, 1, 4);
    grille->addWidget(ligne, 2, 0, 1, 2);
    grille->addWidget(textes, 2, 2, 1, 2);
    grille->addWidget(nouveau_texte("segment_texte"), 3, 0, 1, 2);
    QPushButton* teinte = nouveau_bouton("couleur_segment", 1665);
    connect(teinte, &QPushButton::clicked, this, [this, teinte] { choisit_couleur(couleur_segment_, teinte); });
    grille->addWidget(teinte, 3, 2);
    grille->addWidget(nouveau_nombre("segment_epaisseur", 0, 100), 3, 3);
    // Empty here; it is filled through etiquette("equation").
    auto* equation = new QLabel(this);
    etiquettes_["equation"] = equation;
    grille->addWidget(equation, 4, 0, 1, 4);
    auto* aide = etiquette_options(this, 1684);
    grille->addWidget(aide, 5, 0, 1, 4);
    connect(textes_["segment_texte"], &QLineEdit::returnPressed, this, [this] { emit redessin_demande(); });
    return g;
}

QWidget* options_xy_qt::construit_reference() {
    auto* g = groupe_options(this, 1646);
    g->setCheckable(true);
    g->setChecked(false);
    panneaux_["reference"] = g;
    connect(g, &QGroupBox::toggled, this, [this] { emit redessin_demande(); });
    auto* grille = grille_options(g);
    grille->addWidget(etiquette_options(this, 1678), 0, 0);
    grille->addWidget(nouveau_texte("ref_a"), 0, 1);
    grille->addWidget(etiquette_options(this, 1679), 0, 2);
    grille->addWidget(nouveau_texte("ref_b"), 0, 3);
    grille->addWidget(etiquette_options(this, 1664), 0, 4);
    grille->addWidget(nouveau_texte("ref_bande"), 0, 5);
    grille->addWidget(nouveau_texte("ref_texte"), 1, 0, 1, 4);
    // Message 0 leaves the caption to legende_composee.
    QCheckBox* afficher = nouvelle_case("ref_afficher", 0, true);
    // "afficher la droite" in the mode "y = a.x + b", the meteoric line's name otherwise.
    legende_composee(afficher, [this] { return message_qt(mode_a_x_b_ ? 1647 : 1646); });
    grille->addWidget(afficher, 2, 0, 1, 3);
    grille->addWidget(nouvelle_case("ref_texte", 1648, true), 2, 3);
    QPushButton* teinte = nouveau_bouton("couleur_reference", 1665);
    connect(teinte, &QPushButton::clicked, this, [this, teinte] { choisit_couleur(couleur_reference_, teinte); });
    grille->addWidget(teinte, 3, 0);
    grille->addWidget(etiquette_options(this, 1633), 3, 1);
    grille->addWidget(nouveau_texte("ref_epaisseur"), 3, 2);
    grille->addWidget(etiquette_options(this, 1681), 3, 3);
    auto* angle = new QLabel(this);
    etiquettes_["angle_reference"] = angle;
    grille->addWidget(angle, 3, 4);
    QCheckBox* mode = nouvelle_case("a_x_b", 1649, false);
    infobulle(mode, 1650);
    // Emitted on clicked, which is user-only, so the mode written by ecrit is not sent back.
    connect(mode, &QCheckBox::clicked, this, [this](bool on) { emit a_x_b_bascule(on); });
    grille->addWidget(mode, 4, 0, 1, 2);
    grille->addWidget(nouveau_texte("a_x_b_texte"), 4, 2, 1, 4);
    for (const char* nom : {"ref_a", "ref_b", "ref_bande", "ref_texte", "ref_epaisseur"})
        connect(textes_[nom], &QLineEdit::returnPressed, this, [this] { emit redessin_demande(); });
    return g;
}

QWidget* options_xy_qt::construit_regression() {
    auto* g = groupe_options(this, 1641);
    g->setCheckable(true);
    g->setChecked(false);
    panneaux_["regression"] = g;
    connect(g, &QGroupBox::toggled, this, [this] { emit redessin_demande(); });
    auto* grille = grille_options(g);
    QCheckBox* groupe = nouvelle_case("reg_groupe", 1642, false);
    QCheckBox* tous = nouvelle_case("reg_tous", 1643, false);
    // Each of the two switches the other off, then the regression runs again.
    connect(groupe, &QCheckBox::clicked, this, [this, tous](bool on) {
        tous->setChecked(!on);
        emit commande(QStringLiteral("regression"));
    });
    connect(tous, &QCheckBox::clicked, this, [this, groupe](bool on) {
        groupe->setChecked(!on);
        emit commande(QStringLiteral("regression"));
    });
    grille->addWidget(groupe, 0, 0);
    grille->addWidget(nouveau_texte("reg_groupe"), 0, 1);
    grille->addWidget(tous, 0, 2, 1, 2);
    grille->addWidget(nouvelle_case("reg_titre", 1206, true), 1, 0);
    grille->addWidget(nouveau_texte("reg_titre"), 1, 1, 1, 3);
    grille->addWidget(nouvelle_case("reg_afficher", 1644, true), 2, 0, 1, 2);
    grille->addWidget(etiquette_options(this, 1680), 3, 0);
    QLineEdit* ligne = nouveau_texte("reg_ligne");
    // Enter here sends "texte_regression" rather than a redraw.
    connect(ligne, &QLineEdit::returnPressed, this, [this] { emit commande(QStringLiteral("texte_regression")); });
    grille->addWidget(ligne, 3, 1, 1, 3);
    QPushButton* valider = nouveau_bouton("regression", 1645);
    connect(valider, &QPushButton::clicked, this, [this] { emit commande(QStringLiteral("regression")); });
    grille->addWidget(valider, 2, 2, 1, 2);
    int l = 4;
    // The result labels take rows 4 to 7, and their text can be selected with the mouse to copy
    // it.
    for (const char* nom : {"reg_n", "reg_noms", "reg_modele", "reg_r2"}) {
        auto* e = new QLabel(this);
        e->setTextInteractionFlags(Qt::TextSelectableByMouse);
        etiquettes_[nom] = e;
        grille->addWidget(e, l++, 0, 1, 4);
    }
    return g;
}

QWidget* options_xy_qt::construit_frequences() {
    auto* g = groupe_options(this, 1653);
    g->setCheckable(true);
    g->setChecked(false);
    panneaux_["frequences"] = g;
    connect(g, &QGroupBox::toggled, this, [this] { emit redessin_demande(); });
    auto* grille = grille_options(g);
    grille->addWidget(etiquette_options(this, 1655), 0, 0);
    // The box accepts up to 100000 while typing.
    QSpinBox* classes = nouveau_nombre("classes", 1, 100000);
    // A number above 255 becomes 255 as the box is left.
    connect(classes, &QSpinBox::editingFinished, this, [classes] {
        if (classes->value() > classes_maximum) classes->setValue(classes_maximum);
    });
    grille->addWidget(classes, 0, 1);
    auto* sorte = groupe_options(this, 1658);
    cumul_ = radios(sorte, {1656, 1657}, 2);
    grille->addWidget(sorte, 0, 2, 1, 3);
    grille->addWidget(etiquette_options(this, 1666), 1, 0);
    grille->addWidget(nouveau_nombre("polygone", 0, 49), 1, 1);
    grille->addWidget(etiquette_options(this, 1207), 1, 2);
    grille->addWidget(nouveau_nombre("taille_classes", 0, 1000), 1, 3);
    QCheckBox* histogramme = nouvelle_case("freq_histogramme", 1629, false);
    // The panel's box mirrors the window's "Histogramme".
    connect(histogramme, &QCheckBox::toggled, this, [this](bool on) { cases_["histogramme"]->setChecked(on); });
    connect(cases_["histogramme"], &QCheckBox::toggled, histogramme, [histogramme](bool on) {
        // Blocking stops the panel's box from sending the change back to the window's box.
        const QSignalBlocker b(histogramme);
        histogramme->setChecked(on);
    });
    grille->addWidget(histogramme, 2, 0, 1, 2);
    QCheckBox* groupe = nouvelle_case("freq_groupe", 1642, false);
    QCheckBox* tous = nouvelle_case("freq_tous", 1643, false);
    // The same exclusion as the regression boxes, without running any command.
    connect(groupe, &QCheckBox::clicked, tous, [tous](bool on) { tous->setChecked(!on); });
    connect(tous, &QCheckBox::clicked, groupe, [groupe](bool on) { groupe->setChecked(!on); });
    grille->addWidget(groupe, 3, 0);
    grille->addWidget(nouveau_texte("freq_groupe"), 3, 1);
    grille->addWidget(tous, 3, 2, 1, 2);
    QPushButton* calcul = nouveau_bouton("calcul", 1654);
    connect(calcul, &QPushButton::clicked, this, [this] { emit commande(QStringLiteral("calcul")); });
    grille->addWidget(calcul, 4, 0);
    auto* resultat = new QLabel(this);
    etiquettes_["freq_resultat"] = resultat;
    grille->addWidget(resultat, 4, 1, 1, 4);
    // The help lines, shown as the panel's floating help.
    texte_localise(g, [g] {
        g->setToolTip(message_qt(1659) + QLatin1Char('\n') + message_qt(1660) + QLatin1Char('\n') + message_qt(1661));
    });
    return g;
}

// Both lists are rebuilt from the table's columns with their signals blocked. The current
// positions are then set from xy_.choix_x and xy_.choix_y, again without signals.
void options_xy_qt::remplit_colonnes(const table_analyses& table) {
    const auto liste = liste_colonnes_xy(table);
    for (QComboBox* c : {choix_x_, choix_y_}) {
        const QSignalBlocker b(c);
        c->clear();
        for (const auto& nom : liste) c->addItem(texte_qt(nom));
    }
    const QSignalBlocker bx(choix_x_), by(choix_y_);
    choix_x_->setCurrentIndex(xy_.choix_x);
    choix_y_->setCurrentIndex(xy_.choix_y);
}

QCheckBox& options_xy_qt::case_(const std::string& nom) const { return cherche(cases_, nom); }
QSpinBox& options_xy_qt::nombre(const std::string& nom) const { return cherche(nombres_, nom); }
QLineEdit& options_xy_qt::texte(const std::string& nom) const { return cherche(textes_, nom); }
QPushButton& options_xy_qt::bouton(const std::string& nom) const { return cherche(boutons_, nom); }
QLabel& options_xy_qt::etiquette(const std::string& nom) const { return cherche(etiquettes_, nom); }
QGroupBox& options_xy_qt::panneau(const std::string& nom) const { return cherche(panneaux_, nom); }

// Fills every field of r from the boxes, except the axis titles, which go into the shared xy_. A
// button group with nothing checked (-1), or a list with no current item, reads as 0. A name
// missing from a map makes at() throw std::out_of_range.
void options_xy_qt::lit(reglages_fenetre_xy& r) const {
    const auto coche = [this](const char* nom) { return cases_.at(nom)->isChecked(); };
    const auto n = [this](const char* nom) { return nombres_.at(nom)->value(); };
    const auto t = [this](const char* nom) { return texte_std(textes_.at(nom)->text()); };
    r.unite = static_cast<unite_xy>(std::max(0, unites_->checkedId()));
    r.log_x = coche("log_x");
    r.log_y = coche("log_y");
    r.abs_x = coche("abs_x");
    r.abs_y = coche("abs_y");
    r.unite_x = std::max(0, unite_x_->currentIndex());
    r.unite_y = std::max(0, unite_y_->currentIndex());
    xy_.titre_x = t("titre_x");
    xy_.titre_y = t("titre_y");
    r.titre = coche("titre");
    r.texte_titre = t("titre");
    r.taille_titre = n("taille_titre");
    r.gras = coche("gras");
    r.sigle = static_cast<sigle_xy>(std::max(0, sigle_->currentIndex()));
    r.taille_etiquette = n("taille_etiquette");
    r.angle_etiquette = n("angle");
    r.etiquette_couleur_fixe = coche("couleur_fixe");
    r.couleur_etiquette = couleur_etiquette_;
    r.legende = coche("legende");
    r.legende_x = n("legende_x");
    r.legende_y = n("legende_y");
    r.taille_legende = n("taille_legende");
    r.legende_couleur_groupe = coche("couleur_groupe");
    r.unites = coche("unites");
    r.eviter_manquantes = coche("eviter");
    r.histogramme = coche("histogramme");
    r.lignes = coche("lignes");
    r.epaisseur_lignes = n("epaisseur_lignes");
    r.ronds = coche("ronds");
    r.bissectrice = coche("bissectrice");
    r.epaisseur = n("epaisseur");
    // Position 3 gives mode couleur with transparent set, and positions 1 and 2 give black and
    // white and grey.
    const int mode = std::max(0, mode_->currentIndex());
    r.mode = mode == 1 ? mode_couleur::noir_et_blanc : mode == 2 ? mode_couleur::gris : mode_couleur::couleur;
    r.transparent = mode == 3;
    r.police = police_;
    r.panneau_droites = panneaux_.at("droites")->isChecked();
    r.segment_actif = coche("segment");
    r.segment.texte = t("segment_texte");
    r.segment.teinte = couleur_segment_;
    r.segment.epaisseur = n("segment_epaisseur");
    auto& ref = r.reference;
    ref.panneau = panneaux_.at("reference")->isChecked();
    ref.a = t("ref_a");
    ref.b = t("ref_b");
    ref.bande = t("ref_bande");
    ref.texte = t("ref_texte");
    ref.afficher = coche("ref_afficher");
    ref.texte_visible = coche("ref_texte");
    ref.teinte = couleur_reference_;
    ref.epaisseur = t("ref_epaisseur");
    r.mode_a_x_b = coche("a_x_b");
    r.texte_a_x_b = t("a_x_b_texte");
    auto& reg = r.regression;
    reg.panneau = panneaux_.at("regression")->isChecked();
    reg.groupes = {coche("reg_tous"), coche("reg_groupe"), t("reg_groupe")};
    reg.titre = coche("reg_titre");
    reg.texte_titre = t("reg_titre");
    reg.afficher = coche("reg_afficher");
    reg.texte_ligne = t("reg_ligne");
    r.preset = static_cast<preset_isotopes>(std::max(0, isotopes_->checkedId()));
    auto& f = r.frequences;
    f.panneau = panneaux_.at("frequences")->isChecked();
    // The typed number passes through nombre_classes_permis before it is stored.
    f.classes = nombre_classes_permis(n("classes"));
    // The cumulative choice is true unless button 1 is checked, so a group with nothing checked
    // also counts as cumulative.
    f.cumulee = cumul_->checkedId() != 1;
    f.polygone = n("polygone");
    f.taille = n("taille_classes");
    // The group settings are stored in the order tous, groupe, group text, in both the regression
    // and the frequencies.
    f.groupes = {coche("freq_tous"), coche("freq_groupe"), t("freq_groupe")};
}

// Every check box, spin box and group box in the maps stays blocked until the function returns.
// Writing them therefore emits no redraw and runs neither the exclusion handlers nor the histogram
// mirroring. The values land exactly as given in r.
void options_xy_qt::ecrit(const reglages_fenetre_xy& r) {
    std::vector<std::unique_ptr<QSignalBlocker>> bloque;
    for (auto& [nom, c] : cases_) bloque.push_back(std::make_unique<QSignalBlocker>(c));
    for (auto& [nom, c] : nombres_) bloque.push_back(std::make_unique<QSignalBlocker>(c));
    for (auto& [nom, c] : panneaux_) bloque.push_back(std::make_unique<QSignalBlocker>(c));
    const auto coche = [this](const char* nom, bool v) { cases_.at(nom)->setChecked(v); };
    const auto n = [this](const char* nom, int v) { nombres_.at(nom)->setValue(v); };
    const auto t = [this](const char* nom, const std::string& v) { textes_.at(nom)->setText(texte_qt(v)); };
    // r.unite must be 0, 1 or 2, since only those ids have a button.
    unites_->button(static_cast<int>(r.unite))->setChecked(true);
    coche("log_x", r.log_x);
    coche("log_y", r.log_y);
    coche("abs_x", r.abs_x);
    coche("abs_y", r.abs_y);
    unite_x_->setCurrentIndex(r.unite_x);
    unite_y_->setCurrentIndex(r.unite_y);
    t("titre_x", xy_.titre_x);
    t("titre_y", xy_.titre_y);
    coche("titre", r.titre);
    t("titre", r.texte_titre);
    n("taille_titre", r.taille_titre);
    coche("gras", r.gras);
    sigle_->setCurrentIndex(static_cast<int>(r.sigle));
    n("taille_etiquette", r.taille_etiquette);
    n("angle", r.angle_etiquette);
    coche("couleur_fixe", r.etiquette_couleur_fixe);
    couleur_etiquette_ = r.couleur_etiquette;
    boutons_.at("couleur_etiquette")->setStyleSheet(style_couleur(couleur_etiquette_));
    coche("legende", r.legende);
    n("legende_x", r.legende_x);
    n("legende_y", r.legende_y);
    n("taille_legende", r.taille_legende);
    coche("couleur_groupe", r.legende_couleur_groupe);
    coche("unites", r.unites);
    coche("eviter", r.eviter_manquantes);
    coche("histogramme", r.histogramme);
    // Both histogram boxes are written, because the mirroring handlers are blocked here.
    coche("freq_histogramme", r.histogramme);
    coche("lignes", r.lignes);
    n("epaisseur_lignes", r.epaisseur_lignes);
    coche("ronds", r.ronds);
    coche("bissectrice", r.bissectrice);
    n("epaisseur", r.epaisseur);
    // A transparent setting selects position 3, whatever r.mode holds.
    mode_->setCurrentIndex(r.transparent ? 3 : static_cast<int>(r.mode));
    police_ = r.police;
    boutons_.at("fonte")->setText(texte_qt(r.police));
    panneaux_.at("droites")->setChecked(r.panneau_droites);
    coche("segment", r.segment_actif);
    t("segment_texte", r.segment.texte);
    couleur_segment_ = r.segment.teinte;
    boutons_.at("couleur_segment")->setStyleSheet(style_couleur(couleur_segment_));
    n("segment_epaisseur", r.segment.epaisseur);
    const auto& ref = r.reference;
    panneaux_.at("reference")->setChecked(ref.panneau);
    t("ref_a", ref.a);
    t("ref_b", ref.b);
    t("ref_bande", ref.bande);
    t("ref_texte", ref.texte);
    coche("ref_afficher", ref.afficher);
    mode_a_x_b_ = r.mode_a_x_b;
    // The caption is set directly, since mode_a_x_b_ has just changed.
    cases_.at("ref_afficher")->setText(message_qt(mode_a_x_b_ ? 1647 : 1646));
    coche("ref_texte", ref.texte_visible);
    couleur_reference_ = ref.teinte;
    boutons_.at("couleur_reference")->setStyleSheet(style_couleur(couleur_reference_));
    t("ref_epaisseur", ref.epaisseur);
    coche("a_x_b", r.mode_a_x_b);
    t("a_x_b_texte", r.texte_a_x_b);
    const auto& reg = r.regression;
    panneaux_.at("regression")->setChecked(reg.panneau);
    coche("reg_tous", reg.groupes.tous);
    coche("reg_groupe", reg.groupes.groupe);
    t("reg_groupe", reg.groupes.texte_groupe);
    coche("reg_titre", reg.titre);
    t("reg_titre", reg.texte_titre);
    coche("reg_afficher", reg.afficher);
    t("reg_ligne", reg.texte_ligne);
    {
        // The preset group is not in the blocked maps, so its own blocker covers the checking of
        // its button.
        const QSignalBlocker b(isotopes_);
        isotopes_->button(static_cast<int>(r.preset))->setChecked(true);
    }
    const auto& f = r.frequences;
    panneaux_.at("frequences")->setChecked(f.panneau);
    n("classes", f.classes);
    // A cumulative setting checks button 0, the other checks button 1, which matches the reading
    // in lit.
    cumul_->button(f.cumulee ? 0 : 1)->setChecked(true);
    n("polygone", f.polygone);
    n("taille_classes", f.taille);
    coche("freq_tous", f.groupes.tous);
    coche("freq_groupe", f.groupes.groupe);
    t("freq_groupe", f.groupes.texte_groupe);
    // The result text is only written here; lit does not read it back.
    etiquettes_.at("freq_resultat")->setText(texte_qt(f.resultat));
}

// Both tables are reloaded from their grids after the program has written into them.
void options_xy_qt::rafraichit_tables() {
    axes_->rafraichit();
    droites_->rafraichit();
}

} // namespace ondavia
