// The computation panel of the main window: the options of the pass, its five settings,
// "Calculer", and the correction factor row shown under the table.
#include "app/computation_panel_qt.hpp"
#include "io/ui/qt_text.hpp"

#include "app/computation_panel.hpp"
#include "app/session.hpp"
#include "io/ui/localised_texts.hpp"

#include <QCheckBox>
#include <QAbstractItemView>
#include <QComboBox>
#include <QFrame>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScrollBar>
#include <QSignalBlocker>
#include <QTableWidget>

namespace ondavia {

namespace {

// Items are added in vector order, so a box's index is the same item index that panneau_calcul
// stores.
QComboBox* liste(const std::vector<std::string>& items, QWidget* parent) {
    auto* choix = new QComboBox(parent);
    for (const auto& item : items)
        choix->addItem(texte_qt(item));
    choix->setSizeAdjustPolicy(QComboBox::AdjustToContents);
    choix->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    return choix;
}

// A control that keeps its place when hidden, so the panel does not jump.
// A list whose closed box shows the first `caracteres` characters of its item (the open list
// shows them whole): long items do not widen the panel past a laptop screen.
void limite_largeur(QComboBox* choix, int caracteres) {
    // The closed box sizes itself to `caracteres` characters instead of its longest item.
    choix->setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
    choix->setMinimumContentsLength(caracteres);
    // Items are written in the language in force after this binding's own ones.
    texte_localise(choix, [choix] { choix->view()->setMinimumWidth(choix->view()->sizeHintForColumn(0) + 24); });
}

// With this policy the grid keeps the hidden widget's cell, so the layout does not shift when the
// widget is hidden.
void garde_place(QWidget* w) {
    QSizePolicy p = w->sizePolicy();
    p.setRetainSizeWhenHidden(true);
    w->setSizePolicy(p);
}

QFrame* separation(QWidget* parent) {
    auto* trait = new QFrame(parent);
    trait->setFrameShape(QFrame::VLine);
    trait->setFrameShadow(QFrame::Sunken);
    return trait;
}

} // namespace

panneau_calcul_qt::panneau_calcul_qt(session_ondavia& session, QWidget* parent)
    : QGroupBox(parent), session_(session) {
    // Captions, labels and tooltips are set by message number, so they follow the language in
    // force.
    legende(this, 410);
    auto* grille = new QGridLayout(this);
    grille->setContentsMargins(10, 6, 10, 8);
    grille->setHorizontalSpacing(10);
    grille->setVerticalSpacing(6);

    // Row 0: H+ mode, activity model, table temperature, "Calculer".
    avec_h_ = new QCheckBox(this);
    legende(avec_h_, 411);
    sans_h_ = new QCheckBox(this);
    legende(sans_h_, 412);
    auto* mode_h = new QHBoxLayout;
    mode_h->setSpacing(12);
    mode_h->addWidget(avec_h_);
    mode_h->addWidget(sans_h_);
    mode_h->addStretch();
    // The panel is a 9-column grid (0..8); the H+ boxes take columns 0 and 1 of row 0.
    grille->addLayout(mode_h, 0, 0, 1, 2);
    // The vertical line spans rows 0 and 1 in column 2.
    grille->addWidget(separation(this), 0, 2, 2, 1);
    auto* legende_approximation = new QLabel(this);
    legende(legende_approximation, 413);
    grille->addWidget(legende_approximation, 0, 3);
    approximation_ = liste(items_approximation(), this);
    infobulle(approximation_, 241);
    grille->addWidget(approximation_, 0, 4);
    auto* temperature = new QHBoxLayout;
    temperature->setSpacing(6);
    temperature->addWidget(new QLabel(QStringLiteral("cCALC=f(Tc)  Tc ="), this));
    temperature_ = new QLineEdit(this);
    // The field is as wide as seven "0" digits in its own font.
    temperature_->setFixedWidth(temperature_->fontMetrics().horizontalAdvance(QStringLiteral("0")) *
                                7);
    temperature->addWidget(temperature_);
    temperature->addWidget(new QLabel(QStringLiteral("°C"), this));
    temperature->addStretch();
    grille->addLayout(temperature, 0, 5, 1, 2);
    calculer_ = new QPushButton(this);
    legende(calculer_, 414);
    calculer_->setText(message_qt(414));
    calculer_->setDefault(false);
    // Twenty pixels are added to the size hint, which is taken after the text is set and the font
    // is still normal, before the bold font is applied.
    calculer_->setMinimumWidth(calculer_->sizeHint().width() + 20);
    QFont gras = calculer_->font();
    gras.setBold(true);
    calculer_->setFont(gras);
    // "Calculer" spans rows 0 and 1 in the last column, at the right edge.
    grille->addWidget(calculer_, 0, 8, 2, 1, Qt::AlignRight | Qt::AlignVCenter);

    // Row 1: HCO3 and Al computations, correction factors.
    hco3_ = new QCheckBox(this);
    legende(hco3_, 415);
    choix_hco3_ = liste(items_hco3(), this);
    // Item 2 of both the HCO3 and the Al lists is "ne pas modifier", so both use message 430 for
    // it.
    element_liste(choix_hco3_, 2, 430);
    // Only the HCO3 list is cut to a width (18 characters); the Al list keeps its full width.
    limite_largeur(choix_hco3_, 18);
    // The list is hidden while its box is unchecked, and garde_place keeps its cell in the grid.
    garde_place(choix_hco3_);
    grille->addWidget(hco3_, 1, 0);
    grille->addWidget(choix_hco3_, 1, 1);
    al_ = new QCheckBox(this);
    legende(al_, 416);
    choix_al_ = liste(items_al(), this);
    element_liste(choix_al_, 2, 430);
    garde_place(choix_al_);
    grille->addWidget(al_, 1, 3);
    grille->addWidget(choix_al_, 1, 4);
    facteurs_correctifs_ = new QCheckBox(this);
    legende(facteurs_correctifs_, 417);
    grille->addWidget(facteurs_correctifs_, 1, 5, 1, 2);

    // Row 2: calcium-bicarbonate correction, its group limit and its five settings.
    auto* ligne_bca = new QHBoxLayout;
    ligne_bca->setSpacing(10);
    bca_ = new QCheckBox(this);
    legende(bca_, 418);
    reaffecter_ = new QCheckBox(this);
    legende(reaffecter_, 419);
    ligne_bca->addWidget(bca_);
    ligne_bca->addWidget(reaffecter_);
    ligne_bca->addSpacing(6);
    auto* legende_limite = new QLabel(this);
    legende(legende_limite, 420);
    ligne_bca->addWidget(legende_limite);
    limite_ = liste(items_limite_groupes(), this);
    element_liste(limite_, 0, 441);
    element_liste(limite_, 1, 442);
    limite_largeur(limite_, 24);
    ligne_bca->addWidget(limite_);
    ligne_bca->addStretch();
    // Its five settings on a line of their own, under it.
    auto* ligne_reglages = new QHBoxLayout;
    ligne_reglages->setSpacing(16);
    ligne_reglages->addSpacing(22);
    // The labels' messages and their tooltips, in the same order as the five settings wired below.
    const int legendes[5] = {431, 432, 433, 434, 435};
    const int bulles[5] = {436, 437, 438, 439, 440};
    for (int k = 0; k < 5; ++k) {
        auto* nom = new QLabel(this);
        legende(nom, legendes[k]);
        infobulle(nom, bulles[k]);
        nom->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Preferred);
        reglages_bca_[k] = new QLineEdit(this);
        // The field shares its label's tooltip.
        infobulle(reglages_bca_[k], bulles[k]);
        reglages_bca_[k]->setFixedWidth(
            reglages_bca_[k]->fontMetrics().horizontalAdvance(QStringLiteral("0")) * 6);
        auto* champ = new QHBoxLayout;
        champ->setSpacing(4);
        champ->addWidget(nom);
        champ->addWidget(reglages_bca_[k]);
        ligne_reglages->addLayout(champ);
    }
    ligne_reglages->addStretch();
    auto* trait = new QFrame(this);
    trait->setFrameShape(QFrame::HLine);
    trait->setFrameShadow(QFrame::Sunken);
    // Row 2 is a horizontal line across all nine columns; rows 3 and 4 hold the correction line
    // and its settings.
    grille->addWidget(trait, 2, 0, 1, 9);
    grille->addLayout(ligne_bca, 3, 0, 1, 9);
    grille->addLayout(ligne_reglages, 4, 0, 1, 9);
    // Column 7 takes the spare width, which pushes "Calculer" to the right edge.
    grille->setColumnStretch(7, 1);

    // The correction factor row: one editable row headed by Ca..SiO2.
    facteurs_ = new QTableWidget(1, 0);
    facteurs_->verticalHeader()->hide();
    facteurs_->setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    facteurs_->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    facteurs_->horizontalHeader()->setHighlightSections(false);
    infobulle(facteurs_, 417);
    facteurs_->hide();

    // The H+ boxes only record their state; the mode itself changes when applique_cases_h runs on
    // "Calculer".
    connect(avec_h_, &QCheckBox::toggled, this,
            [this](bool c) { session_.panneau.case_avec_h = c; });
    connect(sans_h_, &QCheckBox::toggled, this,
            [this](bool c) { session_.panneau.case_sans_h = c; });
    connect(approximation_, &QComboBox::currentIndexChanged, this,
            [this](int i) { session_.panneau.approximation = i; });
    // Each exclusive box updates the session through coche_case, then relit pushes the result back
    // to the other boxes with their signals blocked, so the update does not loop.
    const auto exclusive = [this](QCheckBox* boite, case_exclusive quelle) {
        connect(boite, &QCheckBox::toggled, this, [this, quelle](bool c) {
            coche_case(session_.panneau, quelle, c);
            relit();
        });
    };
    exclusive(bca_, case_exclusive::correction_bca);
    exclusive(facteurs_correctifs_, case_exclusive::facteurs_correctifs);
    exclusive(hco3_, case_exclusive::calcul_hco3);
    exclusive(al_, case_exclusive::calcul_al);
    // activated fires only on a user choice, not on setCurrentIndex. Only the HCO3 choice asks for
    // a new pass; the Al and limit choices just update the panel.
    connect(choix_hco3_, &QComboBox::activated, this, [this](int i) {
        choisit_hco3(session_.panneau, i);
        relit();
        emit recalcul_demande();
    });
    connect(choix_al_, &QComboBox::activated, this, [this](int i) {
        choisit_al(session_.panneau, i);
        relit();
    });
    connect(limite_, &QComboBox::activated, this, [this](int i) {
        choisit_limite_groupes(session_.panneau, i);
        relit();
    });
    connect(reaffecter_, &QCheckBox::toggled, this,
            [this](bool c) { session_.panneau.reaffecter_groupes = c; });
    // textEdited fires only on typing, not on setText, so relit writing the field does not come
    // back here.
    connect(temperature_, &QLineEdit::textEdited, this,
            [this](const QString& t) { session_.panneau.temperature_table = texte_std(t); });
    // Enter in the temperature field asks for a new pass rather than the full "Calculer".
    connect(temperature_, &QLineEdit::returnPressed, this, [this] { emit recalcul_demande(); });
    // The lambdas keep pointers into session_.reglages, in the same order as the labels, so typing
    // writes straight into the settings.
    std::string* valeurs[5] = {
        &session_.reglages.coef_085_TDS_EC, &session_.reglages.limite_correction_TDS,
        &session_.reglages.balance_limite_correction, &session_.reglages.floutage_gaussien,
        &session_.reglages.floutage_balance};
    for (int k = 0; k < 5; ++k)
        connect(reglages_bca_[k], &QLineEdit::textEdited, this,
                [valeur = valeurs[k]](const QString& t) { *valeur = texte_std(t); });
    connect(calculer_, &QPushButton::clicked, this, [this] { emit calcul_demande(); });
    // itemChanged also fires when cells are created, but relit_facteurs blocks the table's signals
    // then, so only user edits reach row 1 of the grid.
    connect(facteurs_, &QTableWidget::itemChanged, this, [this](QTableWidgetItem* item) {
        session_.panneau.facteurs.ecrit(item->column(), 1, texte_std(item->text()));
    });
    // The widgets start from the session's current values.
    relit();
}

void panneau_calcul_qt::relit() {
    const auto& p = session_.panneau;
    const auto& r = session_.reglages;
    // Blocking keeps these setters from reaching the handlers above, which would write back into
    // the session or request passes. The line edits need no blocker, because setText does not emit
    // textEdited.
    const QSignalBlocker b1(avec_h_), b2(sans_h_), b3(approximation_), b4(hco3_), b5(choix_hco3_),
        b6(al_), b7(choix_al_), b8(facteurs_correctifs_), b9(bca_), b10(reaffecter_), b11(limite_);
    avec_h_->setChecked(p.case_avec_h);
    sans_h_->setChecked(p.case_sans_h);
    approximation_->setCurrentIndex(p.approximation);
    hco3_->setChecked(p.calcul_hco3);
    choix_hco3_->setCurrentIndex(p.choix_hco3);
    al_->setChecked(p.calcul_al);
    choix_al_->setCurrentIndex(p.choix_al);
    facteurs_correctifs_->setChecked(p.facteurs_correctifs);
    bca_->setChecked(p.correction_bca);
    reaffecter_->setChecked(p.reaffecter_groupes);
    limite_->setCurrentIndex(p.limite_groupes);
    // The field is set only when its text differs, so a field already holding the session's text
    // is left as it is while the user types.
    if (temperature_->text() != texte_qt(p.temperature_table))
        temperature_->setText(texte_qt(p.temperature_table));
    const std::string* valeurs[5] = {&r.coef_085_TDS_EC, &r.limite_correction_TDS,
                                     &r.balance_limite_correction, &r.floutage_gaussien,
                                     &r.floutage_balance};
    for (int k = 0; k < 5; ++k)
        if (reglages_bca_[k]->text() != texte_qt(*valeurs[k]))
            reglages_bca_[k]->setText(texte_qt(*valeurs[k]));
    relit_facteurs();
    montre_dependances();
}

void panneau_calcul_qt::relit_facteurs() {
    auto& p = session_.panneau;
    // The factor row is brought in line with the table's columns only while the box is checked.
    if (p.facteurs_correctifs) accorde_facteurs(p, session_.document.table);
    const grille_texte& f = p.facteurs;
    const QSignalBlocker bloque(facteurs_);
    // The widget is rebuilt only when the column count, a heading or a factor differs, so an
    // unchanged row keeps its items and column widths.
    bool pareil = facteurs_->columnCount() == f.nb_colonnes();
    for (int c = 0; pareil && c < f.nb_colonnes(); ++c) {
        const auto* entete = facteurs_->horizontalHeaderItem(c);
        const auto* item = facteurs_->item(0, c);
        pareil = entete && item && entete->text() == texte_qt(f.cellule(c, 0)) &&
                 item->text() == texte_qt(f.cellule(c, 1));
    }
    if (pareil) return;
    // Otherwise every heading and item is created again from the grid.
    facteurs_->setColumnCount(f.nb_colonnes());
    for (int c = 0; c < f.nb_colonnes(); ++c) {
        facteurs_->setHorizontalHeaderItem(c, new QTableWidgetItem(texte_qt(f.cellule(c, 0))));
        auto* item = new QTableWidgetItem(texte_qt(f.cellule(c, 1)));
        item->setTextAlignment(Qt::AlignCenter);
        facteurs_->setItem(0, c, item);
    }
    facteurs_->resizeColumnsToContents();
    // The fixed height is the heading, one row, both frames and a horizontal scroll bar, so the
    // single row is never cut off or scrolled vertically.
    facteurs_->setFixedHeight(facteurs_->horizontalHeader()->sizeHint().height() +
                              facteurs_->rowHeight(0) + 2 * facteurs_->frameWidth() +
                              facteurs_->horizontalScrollBar()->sizeHint().height());
}

void panneau_calcul_qt::montre_dependances() {
    const auto& p = session_.panneau;
    // The choice lists are shown only while their boxes are checked; garde_place keeps their place
    // when hidden.
    choix_hco3_->setVisible(p.calcul_hco3);
    choix_al_->setVisible(p.calcul_al);
    // The group options and the five settings can be edited only while the calcium-bicarbonate
    // correction is checked.
    reaffecter_->setEnabled(p.correction_bca);
    limite_->setEnabled(p.correction_bca);
    for (auto* champ : reglages_bca_)
        champ->setEnabled(p.correction_bca);
    // Parentless until the window places it: never shown as a window of its own.
    if (facteurs_->parentWidget()) facteurs_->setVisible(p.facteurs_correctifs);
}

} // namespace ondavia
