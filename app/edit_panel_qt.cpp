// The table editing controls of the main window.
#include "app/edit_panel_qt.hpp"

#include "core/cell_numbers.hpp"
#include "io/message_catalogue.hpp"
#include "io/ui/localised_texts.hpp"

#include <QButtonGroup>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QResizeEvent>
#include <QSignalBlocker>
#include <QVBoxLayout>

namespace ondavia {

namespace {

QPushButton* bouton(QWidget* parent, int n) {
    // Auto-default is turned off so that Enter in the value or search field is left to those
    // fields' returnPressed handlers.
    auto* b = new QPushButton(parent);
    legende(b, n);
    b->setAutoDefault(false);
    return b;
}

QLabel* etiquette(QWidget* parent, int n) {
    auto* l = new QLabel(parent);
    legende(l, n);
    return l;
}

} // namespace

// The seven frames are pushed into cadres_ in the order mode, values, search, navigation, sort,
// analyses, display. dispose places them by these indices, so the order must not change. The panel
// starts in two rows and resizeEvent switches it to one row when the width allows.
panneau_edition::panneau_edition(QWidget* parent) : QWidget(parent) {
    grille_ = new QGridLayout(this);
    grille_->setContentsMargins(0, 0, 0, 0);
    grille_->setHorizontalSpacing(6);
    grille_->setVerticalSpacing(4);

    // Edit mode.
    auto* cadre_mode = new QGroupBox(this);
    legende(cadre_mode, 582);
    auto* mode = new QVBoxLayout(cadre_mode);
    mode->setContentsMargins(8, 4, 8, 4);
    mode->setSpacing(2);
    par_cellule_ = new QRadioButton(cadre_mode);
    legende(par_cellule_, 550);
    global_ = new QRadioButton(cadre_mode);
    legende(global_, 551);
    par_cellule_->setChecked(true);
    auto* groupe_mode = new QButtonGroup(this);
    groupe_mode->addButton(par_cellule_);
    groupe_mode->addButton(global_);
    mode->addWidget(par_cellule_);
    mode->addWidget(global_);
    // Only global_ is watched. Because the two buttons are exclusive, each mode change toggles
    // global_ exactly once, so mode_change fires once with the new mode.
    connect(global_, &QRadioButton::toggled, this, [this](bool coche) { emit mode_change(coche); });
    cadres_.push_back(cadre_mode);

    // Current value, result, new value.
    auto* cadre_valeur = new QGroupBox(this);
    auto* valeurs = new QGridLayout(cadre_valeur);
    valeurs->setContentsMargins(8, 4, 8, 4);
    valeurs->setHorizontalSpacing(6);
    valeurs->setVerticalSpacing(2);
    courante_ = new QLineEdit(cadre_valeur);
    courante_->setReadOnly(true);
    resultat_ = new QLineEdit(cadre_valeur);
    resultat_->setReadOnly(true);
    nouvelle_ = new QLineEdit(cadre_valeur);
    infobulle(nouvelle_, 591);
    valeurs->addWidget(etiquette(cadre_valeur, 552), 0, 0);
    valeurs->addWidget(courante_, 0, 1);
    valeurs->addWidget(etiquette(cadre_valeur, 587), 0, 2);
    valeurs->addWidget(resultat_, 0, 3);
    valeurs->addWidget(etiquette(cadre_valeur, 553), 1, 0);
    valeurs->addWidget(nouvelle_, 1, 1, 1, 3);
    valeurs->setColumnStretch(1, 2);
    valeurs->setColumnStretch(3, 1);
    // "." and "," typed become the table's decimal separator.
    connect(nouvelle_, &QLineEdit::textEdited, this, [this](const QString& texte) {
        // For example, with "," as separator, typing "3.5" becomes "3,5". The cursor is restored
        // because setText moves it to the end. textEdited fires only on user edits, so this
        // setText does not re-enter the handler.
        const QChar sep = QLatin1Char(separateur_decimal());
        QString t = texte;
        t.replace(QLatin1Char('.'), sep).replace(QLatin1Char(','), sep);
        if (t != texte) {
            const int curseur = nouvelle_->cursorPosition();
            nouvelle_->setText(t);
            nouvelle_->setCursorPosition(curseur);
        }
    });
    // The value is sent as typed; the window parses it.
    connect(nouvelle_, &QLineEdit::returnPressed, this, [this] { emit valeur_entree(nouvelle_->text()); });
    // Fields are sized by digit width: 14 zeros for the current and new value, and two thirds of
    // that for the result.
    const int largeur_champ = courante_->fontMetrics().horizontalAdvance(QStringLiteral("0")) * 14;
    courante_->setMinimumWidth(largeur_champ);
    resultat_->setMinimumWidth(largeur_champ * 2 / 3);
    nouvelle_->setMinimumWidth(largeur_champ);
    cadres_.push_back(cadre_valeur);

    // Search by Nom or Libellé.
    cadre_recherche_ = new QGroupBox(this);
    legende(cadre_recherche_, 583);
    auto* recherche = new QGridLayout(cadre_recherche_);
    recherche->setContentsMargins(8, 4, 8, 4);
    recherche->setSpacing(2);
    recherche_ = new QLineEdit(cadre_recherche_);
    suivant_ = bouton(cadre_recherche_, 554);
    precedent_ = bouton(cadre_recherche_, 555);
    recherche->addWidget(recherche_, 0, 0, 1, 2);
    recherche->addWidget(precedent_, 1, 0);
    recherche->addWidget(suivant_, 1, 1);
    // Enter and "Suivant" both search downward; "Précédent" searches upward.
    connect(recherche_, &QLineEdit::returnPressed, this, [this] { emit recherche_demandee(recherche_->text(), true); });
    connect(suivant_, &QPushButton::clicked, this, [this] { emit recherche_demandee(recherche_->text(), true); });
    connect(precedent_, &QPushButton::clicked, this, [this] { emit recherche_demandee(recherche_->text(), false); });
    cadres_.push_back(cadre_recherche_);

    // Column navigation.
    cadre_navigation_ = new QGroupBox(this);
    legende(cadre_navigation_, 585);
    auto* navigation = new QGridLayout(cadre_navigation_);
    navigation->setContentsMargins(8, 4, 8, 4);
    navigation->setSpacing(2);
    const int numeros_navigation[6] = {556, 557, 558, 559, 560, 561};
    for (int k = 0; k < 6; ++k) {
        navigation_[k] = bouton(cadre_navigation_, numeros_navigation[k]);
        // "<< Début", "<", ">" above "Fin >>", "Cations", "Anions".
        navigation->addWidget(navigation_[k], k / 3, k % 3);
        // k becomes the enum value, so the caption order 556 to 561 must follow debut, gauche,
        // droite, fin, cations, anions, and bouton_navigation relies on the same match.
        const auto n = static_cast<navigation_colonnes>(k);
        connect(navigation_[k], &QPushButton::clicked, this, [this, n] { emit navigation_demandee(n); });
    }
    cadres_.push_back(cadre_navigation_);

    // Sorting by the current column.
    cadre_tri_ = new QGroupBox(this);
    legende(cadre_tri_, 584);
    auto* tri = new QGridLayout(cadre_tri_);
    tri->setContentsMargins(8, 4, 8, 4);
    tri->setSpacing(2);
    // bouton_tri indexes tri_ by the numeric value of mode_tri, so this array's order must follow
    // the enum's order.
    const std::pair<mode_tri, int> tris[4] = {{mode_tri::texte_croissant, 562},
                                              {mode_tri::texte_decroissant, 563},
                                              {mode_tri::nombre_croissant, 564},
                                              {mode_tri::nombre_decroissant, 563}};
    for (int k = 0; k < 4; ++k) {
        tri_[k] = bouton(cadre_tri_, tris[k].second);
        // The buttons sit in two columns: k = 0 and 1 fill the first row, and k = 2 and 3 fill the
        // second.
        tri->addWidget(tri_[k], k / 2, k % 2);
        const mode_tri m = tris[k].first;
        connect(tri_[k], &QPushButton::clicked, this, [this, m] { emit tri_demande(m); });
    }
    cadres_.push_back(cadre_tri_);

    // Insert and delete analyses, the count, the display.
    auto* cadre_analyses = new QGroupBox(this);
    // The frame's title carries the number of analyses.
    legende_composee(cadre_analyses, [this] { return texte_nombre(); });
    auto* analyses = new QGridLayout(cadre_analyses);
    analyses->setContentsMargins(8, 4, 8, 4);
    analyses->setSpacing(2);
    inserer_ = bouton(cadre_analyses, 565);
    supprimer_bas_ = bouton(cadre_analyses, 566);
    supprimer_haut_ = bouton(cadre_analyses, 567);
    // The frame is kept so montre_nombre_analyses can retitle it.
    cadre_analyses_ = cadre_analyses;
    analyses->addWidget(inserer_, 0, 0, 1, 2);
    analyses->addWidget(supprimer_bas_, 1, 0);
    analyses->addWidget(supprimer_haut_, 1, 1);
    connect(inserer_, &QPushButton::clicked, this, [this] { emit insertion_demandee(); });
    // true means delete downward; the top-delete button sends false.
    connect(supprimer_bas_, &QPushButton::clicked, this, [this] { emit suppression_demandee(true); });
    connect(supprimer_haut_, &QPushButton::clicked, this, [this] { emit suppression_demandee(false); });
    cadres_.push_back(cadre_analyses);

    auto* cadre_affichage = new QGroupBox(this);
    legende(cadre_affichage, 568);
    auto* affichage = new QVBoxLayout(cadre_affichage);
    affichage->setContentsMargins(8, 4, 8, 4);
    affichage->setSpacing(2);
    affichage_ = new QComboBox(cadre_affichage);
    element_liste(affichage_, 0, 570);
    element_liste(affichage_, 1, 569);
    // activated fires only on a user choice, so definit_affichage_simplifie never triggers
    // affichage_change. Row 1 is the simplified display.
    connect(affichage_, &QComboBox::activated, this, [this](int rang) { emit affichage_change(rang == 1); });
    grand_ = bouton(cadre_affichage, 571);
    connect(grand_, &QPushButton::clicked, this, [this] { emit grand_tableau_demande(); });
    affichage->addWidget(affichage_);
    affichage->addWidget(grand_);
    cadres_.push_back(cadre_affichage);
    dispose(false);
}

void panneau_edition::dispose(bool un_rang) {
    // All frames are removed and the stretch of columns 0 to 7 is reset first, so stretches from
    // the other arrangement do not linger.
    un_rang_ = un_rang;
    for (QWidget* c : cadres_)
        grille_->removeWidget(c);
    for (int k = 0; k < 8; ++k)
        grille_->setColumnStretch(k, 0);
    if (un_rang) {
        // In one row, frame k goes to column k. The values frame (column 1) gets three times the
        // stretch of the search frame (column 2).
        for (int k = 0; k < static_cast<int>(cadres_.size()); ++k)
            grille_->addWidget(cadres_[static_cast<std::size_t>(k)], 0, k);
        grille_->setColumnStretch(1, 3);
        grille_->setColumnStretch(2, 1);
    } else {
        // Mode, values (wide) and search above; navigation, sort, analyses and display below.
        grille_->addWidget(cadres_[0], 0, 0);
        grille_->addWidget(cadres_[1], 0, 1, 1, 2);
        grille_->addWidget(cadres_[2], 0, 3);
        grille_->addWidget(cadres_[3], 1, 0);
        grille_->addWidget(cadres_[4], 1, 1);
        grille_->addWidget(cadres_[5], 1, 2);
        grille_->addWidget(cadres_[6], 1, 3);
        grille_->setColumnStretch(1, 1);
        grille_->setColumnStretch(2, 1);
    }
}

int panneau_edition::largeur_un_rang() const {
    // The width is the sum of each frame's size hint plus the spacing between frames. For example,
    // seven frames with spacing 6 add 36 pixels of gaps. The grid's margins are zero, so nothing
    // else counts.
    int largeur = grille_->horizontalSpacing() * (static_cast<int>(cadres_.size()) - 1);
    for (const QWidget* c : cadres_)
        largeur += c->sizeHint().width();
    return largeur;
}

void panneau_edition::resizeEvent(QResizeEvent* evenement) {
    QWidget::resizeEvent(evenement);
    // One row when the window is wide enough for it, two rows otherwise.
    const bool un_rang = width() >= largeur_un_rang();
    // The layout is rebuilt only when the arrangement actually changes, not on every resize.
    if (un_rang != un_rang_) dispose(un_rang);
}

bool panneau_edition::mode_global() const { return global_->isChecked(); }

void panneau_edition::definit_mode_global(bool global) {
    // The blocker stops global_ from emitting toggled, even when checking par_cellule_ unchecks
    // global_ through the group, so mode_change is not sent.
    const QSignalBlocker b(global_);
    (global ? global_ : par_cellule_)->setChecked(true);
}

void panneau_edition::montre_valeur_courante(const QString& texte) {
    courante_->setText(texte);
    // A new current value makes any earlier result stale, so it is cleared.
    resultat_->clear();
}

QString panneau_edition::valeur_courante() const { return courante_->text(); }

void panneau_edition::montre_resultat(const QString& texte) { resultat_->setText(texte); }

void panneau_edition::montre_nombre_analyses(int n) {
    // The count is stored because texte_nombre also serves the frame's composed caption when
    // captions are reapplied.
    nombre_analyses_ = n;
    cadre_analyses_->setTitle(texte_nombre());
}

QString panneau_edition::texte_nombre() const {
    // For example, 12 analyses give message 590 followed by " 12".
    return QString::fromStdString(texte_message(590)) + QStringLiteral(" %1").arg(nombre_analyses_);
}

bool panneau_edition::affichage_simplifie() const { return affichage_->currentIndex() == 1; }

void panneau_edition::definit_affichage_simplifie(bool simplifie) {
    // The blocker suppresses every signal of the combo box, such as currentIndexChanged, while the
    // index is set.
    const QSignalBlocker b(affichage_);
    affichage_->setCurrentIndex(simplifie ? 1 : 0);
}

QList<QWidget*> panneau_edition::controles_avances() const {
    // The window hides or shows these two frames for the simplified display.
    return {cadre_tri_, cadre_navigation_};
}

// There is no range check: the enum value is used directly as the array index.
QPushButton& panneau_edition::bouton_tri(mode_tri mode) { return *tri_[static_cast<int>(mode)]; }

QPushButton& panneau_edition::bouton_navigation(navigation_colonnes n) { return *navigation_[static_cast<int>(n)]; }

} // namespace ondavia
