// The option panel of the Riverside / Wilcox window.
#include "diagrams/special/ui/irrigation_options_qt.hpp"

#include "core/cell_numbers.hpp"
#include "core/computation/typed_cells.hpp"
#include "draw/ui/option_panels.hpp"
#include "io/ui/localised_texts.hpp"
#include "io/ui/qt_text.hpp"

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
#include <QSpinBox>
#include <QTableWidget>
#include <QVBoxLayout>

#include <algorithm>

namespace ondavia {

namespace {

// With keyboard tracking off, valueChanged fires only once an edit is committed, not on each typed
// digit, so each redraw connected below happens once per value.
QSpinBox* boite_entier(QWidget* parent, int mini, int maxi) {
    auto* b = new QSpinBox(parent);
    b->setRange(mini, maxi);
    b->setKeyboardTracking(false);
    return b;
}

// A radio group of the messages `numeros`, one per row of `grille` from `ligne`, ids 0, 1, …
QButtonGroup* groupe_radio(QWidget* parent, QGridLayout* grille, std::initializer_list<int> numeros, int colonnes = 1) {
    // The group and its buttons belong to `parent`. Ids follow the order of `numeros`, and the
    // buttons fill `colonnes` columns row by row. With three messages and colonnes 3 they form one
    // row; with the default of 1 they form one column.
    auto* g = new QButtonGroup(parent);
    int k = 0;
    for (const int n : numeros) {
        auto* r = new QRadioButton(parent);
        legende(r, n);
        g->addButton(r, k);
        grille->addWidget(r, k / colonnes, k % colonnes);
        ++k;
    }
    return g;
}

} // namespace

// Every control ends in redessin_demande. Controls that shape other controls first adjust them,
// while plain edits redraw directly.
options_irrigation_qt::options_irrigation_qt(QWidget* parent) : QWidget(parent) {
    auto* colonne = new QVBoxLayout(this);
    colonne->setContentsMargins(0, 0, 0, 0);
    colonne->setSpacing(4);
    // Shared slot for every control whose change needs nothing but a redraw.
    const auto redessin = [this] { emit redessin_demande(); };

    // Diagram, index, conductivity.
    auto* haut = new QHBoxLayout;
    QGroupBox* boite_diagramme = groupe_options(this, 2052);
    // Button ids 0, 1, 2 follow the message order and are read back as diagramme_irrigation values
    // in lit.
    diagrammes_ = groupe_radio(boite_diagramme, grille_options(boite_diagramme), {2053, 2054, 2055});
    haut->addWidget(boite_diagramme);
    QGroupBox* boite_conductivite = groupe_options(this, 2060);
    conductivites_ = groupe_radio(boite_conductivite, grille_options(boite_conductivite), {2061, 2062});
    haut->addWidget(boite_conductivite);
    colonne->addLayout(haut);
    QGroupBox* boite_indice = groupe_options(this, 2056);
    indices_ = groupe_radio(boite_indice, grille_options(boite_indice), {2057, 2058, 2059});
    colonne->addWidget(boite_indice);
    // The index and the quality table are updated before the redraw is requested, so the redraw
    // sees a consistent panel.
    connect(diagrammes_, &QButtonGroup::idClicked, this, [this](int d) {
        diagramme_choisi(d);
        emit redessin_demande();
    });
    connect(indices_, &QButtonGroup::idClicked, this, [this](int i) {
        // Wilcox takes Na% or ESP: SAR there becomes Na%.
        if (diagrammes_->checkedId() == 2 && i == 0) indices_->button(1)->setChecked(true);
        emit redessin_demande();
    });
    connect(conductivites_, &QButtonGroup::idClicked, this, redessin);

    // Titles.
    QGroupBox* boite_titres = groupe_options(this, 2072);
    QGridLayout* g = grille_options(boite_titres);
    titre_ = new QCheckBox(boite_titres);
    legende(titre_, 475);
    texte_titre_ = new QLineEdit(boite_titres);
    titre_2_ = new QCheckBox(boite_titres);
    legende_composee(titre_2_, [] { return message_qt(475) + QStringLiteral(" 2"); });
    gras_ = new QCheckBox(boite_titres);
    legende(gras_, 1046);
    hauteur_titre_ = boite_entier(boite_titres, 0, 1000);
    auto* couleur_titre = new QPushButton(boite_titres);
    legende(couleur_titre, 2068);
    g->addWidget(titre_, 0, 0);
    g->addWidget(texte_titre_, 0, 1, 1, 3);
    g->addWidget(titre_2_, 1, 0);
    g->addWidget(gras_, 1, 1);
    g->addWidget(etiquette_options(boite_titres, 2067), 1, 2);
    g->addWidget(hauteur_titre_, 1, 3);
    g->addWidget(etiquette_options(boite_titres, 2063), 2, 0);
    titre_x_ = new QLineEdit(boite_titres);
    g->addWidget(titre_x_, 2, 1, 1, 3);
    // One y-axis title row per index, in the order of both the index ids and titre_y_: SAR, Na%,
    // ESP.
    const char* indices_textes[] = {" (SAR)", " (Na%)", " (ESP)"};
    for (int k = 0; k < 3; ++k) {
        auto* e = new QLabel(boite_titres);
        const QString suite = QString::fromLatin1(indices_textes[k]);
        legende_composee(e, [suite] { return message_qt(2064) + suite; });
        titre_y_[k] = new QLineEdit(boite_titres);
        g->addWidget(e, 3 + k, 0);
        g->addWidget(titre_y_[k], 3 + k, 1, 1, 3);
    }
    g->addWidget(couleur_titre, 6, 0, 1, 2);
    colonne->addWidget(boite_titres);
    // The colour is kept in a member and reaches the settings only when lit copies it.
    connect(couleur_titre, &QPushButton::clicked, this, [this] { choisit_couleur(couleur_titre_); });

    // Class lines and the quality table.
    QGroupBox* boite_lignes = groupe_options(this, 2073);
    g = grille_options(boite_lignes);
    auto* couleur_lignes = new QPushButton(boite_lignes);
    legende(couleur_lignes, 2069);
    trait_ = boite_entier(boite_lignes, 0, 100);
    quadrillage_ = new QCheckBox(boite_lignes);
    legende(quadrillage_, 2071);
    afficher_qualites_ = new QCheckBox(boite_lignes);
    legende(afficher_qualites_, 2065);
    g->addWidget(couleur_lignes, 0, 0);
    g->addWidget(etiquette_options(boite_lignes, 2070), 0, 1);
    g->addWidget(trait_, 0, 2);
    g->addWidget(quadrillage_, 0, 3);
    g->addWidget(afficher_qualites_, 1, 0);
    // Five rows of four columns: number, word, X, Y. ecrit and lit both walk exactly these five
    // rows.
    qualites_ = new QTableWidget(5, 4, boite_lignes);
    qualites_->verticalHeader()->hide();
    qualites_->horizontalHeader()->setStretchLastSection(true);
    // Room for six row heights plus 4 pixels: the header and all five rows, without scrolling.
    qualites_->setMinimumHeight(qualites_->verticalHeader()->defaultSectionSize() * 6 + 4);
    texte_localise(qualites_, [this] {
        qualites_->setHorizontalHeaderLabels({QStringLiteral("n"), message_qt(2066), QStringLiteral("X"), QStringLiteral("Y")});
    });
    g->addWidget(qualites_, 2, 0, 1, 4);
    colonne->addWidget(boite_lignes);
    connect(couleur_lignes, &QPushButton::clicked, this, [this] { choisit_couleur(couleur_lignes_); });
    connect(afficher_qualites_, &QCheckBox::toggled, this, redessin);
    connect(quadrillage_, &QCheckBox::toggled, this, redessin);
    // ecrit refills the table under a QSignalBlocker. The extra test skips a redraw whenever the
    // table's signals are blocked.
    connect(qualites_, &QTableWidget::cellChanged, this, [this] {
        if (!qualites_->signalsBlocked()) emit redessin_demande();
    });

    // Points, labels and legend.
    QGroupBox* boite_points = groupe_options(this, 2074);
    g = grille_options(boite_points);
    legende_ = new QCheckBox(boite_points);
    legende(legende_, 1625);
    legende_x_ = boite_entier(boite_points, 0, 1000);
    legende_y_ = boite_entier(boite_points, 0, 1000);
    taille_ = boite_entier(boite_points, 0, 1000);
    etiquette_ = new QComboBox(boite_points);
    // Items are added once and then retitled in place on a language change, so the selected index
    // survives.
    for (int n : {1213, 1214, 1215, 1216}) etiquette_->addItem(message_qt(n));
    texte_localise(etiquette_, [this] {
        const int numeros[] = {1213, 1214, 1215, 1216};
        for (int k = 0; k < 4; ++k) etiquette_->setItemText(k, message_qt(numeros[k]));
    });
    angle_ = boite_entier(boite_points, -360, 360);
    g->addWidget(legende_, 0, 0);
    g->addWidget(new QLabel(QStringLiteral("X"), boite_points), 0, 1);
    g->addWidget(legende_x_, 0, 2);
    g->addWidget(new QLabel(QStringLiteral("Y"), boite_points), 0, 3);
    g->addWidget(legende_y_, 0, 4);
    g->addWidget(etiquette_options(boite_points, 1691), 1, 0);
    g->addWidget(taille_, 1, 1, 1, 2);
    g->addWidget(etiquette_options(boite_points, 1675), 1, 3);
    g->addWidget(etiquette_, 1, 4);
    g->addWidget(etiquette_options(boite_points, 1219), 2, 0);
    g->addWidget(angle_, 2, 1, 1, 2);
    police_ = new QPushButton(boite_points);
    legende(police_, 1045);
    g->addWidget(police_, 2, 3, 1, 2);
    colonne->addWidget(boite_points);
    connect(legende_, &QCheckBox::toggled, this, redessin);
    connect(etiquette_, &QComboBox::activated, this, redessin);
    // The dialog opens on the current family. Cancel leaves everything unchanged, and only the
    // family of the chosen font is kept.
    connect(police_, &QPushButton::clicked, this, [this] {
        bool ok = false;
        const QFont f = QFontDialog::getFont(&ok, QFont(texte_qt(nom_police_)), this);
        if (!ok) return;
        nom_police_ = texte_std(f.family());
        emit redessin_demande();
    });

    QGroupBox* boite_modes = groupe_options(this, 2075);
    // The three modes sit side by side in one row.
    modes_ = groupe_radio(boite_modes, grille_options(boite_modes), {1208, 1209, 1210}, 3);
    colonne->addWidget(boite_modes);
    connect(modes_, &QButtonGroup::idClicked, this, redessin);

    // Because keyboard tracking is off, these redraw once a value is committed.
    for (QSpinBox* b : {hauteur_titre_, trait_, legende_x_, legende_y_, taille_, angle_})
        connect(b, &QSpinBox::valueChanged, this, redessin);
    for (QCheckBox* c : {titre_, titre_2_, gras_}) connect(c, &QCheckBox::toggled, this, redessin);
    // Text fields redraw only on Return. An edit left without Return is still picked up by lit and
    // shown at the next redraw.
    for (QLineEdit* e : {texte_titre_, titre_x_, titre_y_[0], titre_y_[1], titre_y_[2]})
        connect(e, &QLineEdit::returnPressed, this, redessin);
    colonne->addStretch(1);
}

// Choosing Wilcox preselects index 1 and shows the quality controls; any other diagram preselects
// index 0 and hides them. No redraw is emitted here; the caller does that.
void options_irrigation_qt::diagramme_choisi(int d) {
    const bool wilcox = d == static_cast<int>(diagramme_irrigation::wilcox);
    indices_->button(wilcox ? 1 : 0)->setChecked(true);
    afficher_qualites_->setVisible(wilcox);
    qualites_->setVisible(wilcox);
}

// The dialog opens on the current colour. A cancelled dialog returns an invalid colour, so `c`
// stays and no redraw is emitted.
void options_irrigation_qt::choisit_couleur(couleur& c) {
    const QColor choisie = QColorDialog::getColor(QColor(rouge(c), vert(c), bleu(c)), this);
    if (!choisie.isValid()) return;
    c = rgb(choisie.red(), choisie.green(), choisie.blue());
    emit redessin_demande();
}

// Blocking the panel keeps redessin_demande silent while the settings are loaded. The table and
// spin boxes are also blocked at their source below, so their own slots never run.
void options_irrigation_qt::ecrit(const reglages_irrigation& r) {
    const QSignalBlocker b1(this);
    diagrammes_->button(static_cast<int>(r.diagramme))->setChecked(true);
    // indice_admis replaces an index the diagram does not take before its button is checked.
    indices_->button(static_cast<int>(indice_admis(r.diagramme, r.indice)))->setChecked(true);
    const bool wilcox = r.diagramme == diagramme_irrigation::wilcox;
    afficher_qualites_->setVisible(wilcox);
    qualites_->setVisible(wilcox);
    conductivites_->button(r.conductivite_calculee ? 1 : 0)->setChecked(true);
    titre_x_->setText(texte_qt(r.titre_x));
    titre_y_[0]->setText(texte_qt(r.titre_y_sar));
    titre_y_[1]->setText(texte_qt(r.titre_y_na));
    titre_y_[2]->setText(texte_qt(r.titre_y_esp));
    afficher_qualites_->setChecked(r.afficher_qualites);
    {
        const QSignalBlocker b2(qualites_);
        // All five rows are always rewritten. A row without a stored entry gets a default word and
        // blank X and Y, so stale values from a previous load disappear.
        for (int k = 0; k < 5; ++k) {
            const bool present = static_cast<std::size_t>(k) < r.qualites.size();
            const mot_qualite m = present ? r.qualites[static_cast<std::size_t>(k)] : mot_qualite{};
            const QString cellules[] = {QString::number(k + 1), texte_qt(m.qualificatif),
                                        present ? texte_qt(formate_general(m.x)) : QString(),
                                        present ? texte_qt(formate_general(m.y)) : QString()};
            for (int c = 0; c < 4; ++c) {
                auto* item = new QTableWidgetItem(cellules[c]);
                // The row number column is made read-only. lit never reads column 0.
                if (c == 0) item->setFlags(item->flags() & ~Qt::ItemIsEditable);
                qualites_->setItem(k, c, item);
            }
        }
    }
    // These blockers last until the end of ecrit, covering every setValue below.
    const QSignalBlocker b3(hauteur_titre_), b4(trait_), b5(legende_x_), b6(legende_y_), b7(taille_), b8(angle_);
    titre_->setChecked(r.titre);
    texte_titre_->setText(texte_qt(r.texte_titre));
    titre_2_->setChecked(r.titre_2);
    hauteur_titre_->setValue(r.hauteur_titre);
    gras_->setChecked(r.gras);
    couleur_titre_ = r.couleur_titre;
    couleur_lignes_ = r.couleur_lignes;
    trait_->setValue(r.trait);
    quadrillage_->setChecked(r.quadrillage);
    legende_->setChecked(r.legende);
    legende_x_->setValue(r.legende_x);
    legende_y_->setValue(r.legende_y);
    taille_->setValue(r.taille);
    etiquette_->setCurrentIndex(static_cast<int>(r.etiquette));
    angle_->setValue(r.angle);
    modes_->button(static_cast<int>(r.mode))->setChecked(true);
    nom_police_ = r.police;
}

// A group with nothing checked reports -1. std::max turns that into the first choice, and the same
// guard applies to the combo index.
void options_irrigation_qt::lit(reglages_irrigation& r) const {
    r.diagramme = static_cast<diagramme_irrigation>(std::max(0, diagrammes_->checkedId()));
    // The index is checked again against the diagram, matching what ecrit does on the way in.
    r.indice = indice_admis(r.diagramme, static_cast<indice_sodium>(std::max(0, indices_->checkedId())));
    r.conductivite_calculee = conductivites_->checkedId() == 1;
    r.titre_x = texte_std(titre_x_->text());
    r.titre_y_sar = texte_std(titre_y_[0]->text());
    r.titre_y_na = texte_std(titre_y_[1]->text());
    r.titre_y_esp = texte_std(titre_y_[2]->text());
    r.afficher_qualites = afficher_qualites_->isChecked();
    // Only rows whose X and Y are both numbers are kept, in table order. For example, if row 2 is
    // blank, r.qualites holds rows 1, 3, 4 and 5, and the next ecrit shows them as rows 1 to 4.
    r.qualites.clear();
    for (int k = 0; k < 5; ++k) {
        const auto cellule = [&](int c) {
            const QTableWidgetItem* item = qualites_->item(k, c);
            // A missing cell reads as empty text. Surrounding blanks are trimmed before the number
            // test.
            return item ? texte_std(item->text().trimmed()) : std::string();
        };
        const std::string x = cellule(2), y = cellule(3);
        // A row whose position is no number is not written.
        if (!est_nombre(x) || !est_nombre(y)) continue;
        r.qualites.push_back({cellule(1), lire_nombre(x), lire_nombre(y)});
    }
    r.titre = titre_->isChecked();
    r.texte_titre = texte_std(texte_titre_->text());
    r.titre_2 = titre_2_->isChecked();
    r.hauteur_titre = hauteur_titre_->value();
    r.gras = gras_->isChecked();
    r.couleur_titre = couleur_titre_;
    r.couleur_lignes = couleur_lignes_;
    r.trait = trait_->value();
    r.quadrillage = quadrillage_->isChecked();
    r.legende = legende_->isChecked();
    r.legende_x = legende_x_->value();
    r.legende_y = legende_y_->value();
    r.taille = taille_->value();
    r.etiquette = static_cast<etiquette_irrigation>(std::max(0, etiquette_->currentIndex()));
    r.angle = angle_->value();
    r.mode = static_cast<mode_couleur>(std::max(0, modes_->checkedId()));
    r.police = nom_police_;
}

} // namespace ondavia
