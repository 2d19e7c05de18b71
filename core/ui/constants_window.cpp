// The constants window: widgets over the species and constants tables; every change goes
// through the logic of core/constants_editing and core/constants_commands.
#include "core/ui/constants_window.hpp"
#include "io/ui/qt_text.hpp"

#include "core/constants_commands.hpp"
#include "core/constants_editing.hpp"
#include "core/number_patterns.hpp"
#include "core/questions.hpp"
#include "core/text_file.hpp"
#include "core/ui/element_table_window.hpp"
#include "core/ui/text_grid_model.hpp"
#include "io/message_catalogue.hpp"
#include "io/ui/localised_texts.hpp"
#include "io/ui/window_placement.hpp"

#include <QCheckBox>
#include <QClipboard>
#include <QGroupBox>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QItemSelectionModel>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSplitter>
#include <QTableView>
#include <QVBoxLayout>

#include <system_error>
#include <utility>

namespace ondavia {

namespace fs = std::filesystem;

namespace {

// Rows are one font line plus 6 pixels high. Stretching of the last column is turned off so the
// widths set by ajuste_colonnes stay as set.
QTableView* vue_de_table(QAbstractItemModel* modele, QWidget* parent) {
    auto* vue = new QTableView(parent);
    vue->setModel(modele);
    vue->setAlternatingRowColors(true);
    vue->verticalHeader()->setDefaultSectionSize(vue->fontMetrics().height() + 6);
    vue->horizontalHeader()->setStretchLastSection(false);
    return vue;
}

} // namespace

fenetre_constantes::fenetre_constantes(table_especes& especes, constantes_chargees& constantes,
                                       fs::path repertoire_programme, QWidget* parent)
    : QWidget(parent, Qt::Window), especes_(especes), constantes_(constantes),
      repertoire_(std::move(repertoire_programme)) {
    // Window, group, button and label texts are given by message catalogue numbers.
    legende(this, 184);

    // Species: always editable; the records are rebuilt as soon as a cell takes its text.
    modele_especes_ = new modele_grille(
        [this]() -> const grille_texte& { return especes_.grille(); },
        [this](int c, int l, std::string t) { return modifie_cellule_espece(especes_, c, l, std::move(t)); },
        {}, this);
    // Constants: editable while "Modifiable" is checked, except the two computed columns.
    modele_constantes_ = new modele_grille(
        [this]() -> const grille_texte& { return constantes_.table.grille(); },
        [this](int c, int l, std::string t) {
            // The getters and the edit callbacks go through this on every call. The model
            // therefore always reads the current tables, and an edited row's K(T) uses the
            // temperature in force at the time of the edit.
            return modifie_cellule_constante(constantes_.table, c, l, std::move(t), t_celsius_);
        },
        [this](int c) { return modifiable_->isChecked() && colonne_constante_modifiable(c); }, this);

    auto* groupe_especes = new QGroupBox(this);
    legende(groupe_especes, 185);
    vue_especes_ = vue_de_table(modele_especes_, groupe_especes);
    infobulle(vue_especes_, 212);
    auto* conductivite = new QLabel(groupe_especes);
    legende(conductivite, 186);
    auto* colonne_especes = new QVBoxLayout(groupe_especes);
    colonne_especes->addWidget(vue_especes_, 1);
    colonne_especes->addWidget(conductivite);

    auto* groupe_constantes = new QGroupBox(this);
    legende(groupe_constantes, 225);
    auto* etiquette_t = new QLabel(groupe_constantes);
    legende(etiquette_t, 188);
    // The starting text matches the default value of t_celsius_, 25.
    champ_temperature_ = new QLineEdit(QStringLiteral("25"), groupe_constantes);
    champ_temperature_->setMaximumWidth(80);
    infobulle(champ_temperature_, 216);
    auto* calcul = new QPushButton(groupe_constantes);
    legende(calcul, 189);
    infobulle(calcul, 228);
    modifiable_ = new QCheckBox(groupe_constantes);
    legende(modifiable_, 190);
    infobulle(modifiable_, 211);
    auto* etiquette_recherche = new QLabel(groupe_constantes);
    legende(etiquette_recherche, 229);
    champ_recherche_ = new QLineEdit(QStringLiteral("ca"), groupe_constantes);
    champ_recherche_->setMaximumWidth(120);
    infobulle(champ_recherche_, 210);
    auto* precedent = new QPushButton(groupe_constantes);
    legende(precedent, 192);
    auto* suivant = new QPushButton(groupe_constantes);
    legende(suivant, 191);
    auto* formule = new QLabel(groupe_constantes);
    legende(formule, 187);
    vue_constantes_ = vue_de_table(modele_constantes_, groupe_constantes);
    vue_constantes_->verticalHeader()->setVisible(false); // the "n°" column numbers the rows
    // A custom context-menu policy turns the right click into the customContextMenuRequested
    // signal, which is connected to copie_selection below. No menu is shown.
    vue_constantes_->setContextMenuPolicy(Qt::CustomContextMenu);

    auto* commandes = new QHBoxLayout;
    commandes->addWidget(etiquette_t);
    commandes->addWidget(champ_temperature_);
    commandes->addWidget(calcul);
    commandes->addSpacing(16);
    commandes->addWidget(modifiable_);
    commandes->addStretch(1);
    commandes->addWidget(etiquette_recherche);
    commandes->addWidget(champ_recherche_);
    commandes->addWidget(precedent);
    commandes->addWidget(suivant);
    auto* colonne_constantes = new QVBoxLayout(groupe_constantes);
    colonne_constantes->addLayout(commandes);
    colonne_constantes->addWidget(formule);
    colonne_constantes->addWidget(vue_constantes_, 1);

    auto* separation = new QSplitter(Qt::Horizontal, this);
    separation->addWidget(groupe_especes);
    separation->addWidget(groupe_constantes);
    // Only the constants side takes extra width when the window grows. Neither pane can be
    // collapsed to nothing.
    separation->setStretchFactor(0, 0);
    separation->setStretchFactor(1, 1);
    separation->setChildrenCollapsible(false);

    source_ = new QLabel(this);
    // The file name can be selected with the mouse and copied.
    source_->setTextInteractionFlags(Qt::TextSelectableByMouse);
    nombre_lignes_ = new QLabel(this);
    auto* entete = new QHBoxLayout;
    entete->addWidget(source_, 1);
    entete->addWidget(nombre_lignes_);

    etat_ = new QLabel(this);
    etat_->setWordWrap(true);
    lire_ = new QPushButton(this);
    legende(lire_, 199);
    infobulle(lire_, 214);
    enregistrer_ = new QPushButton(this);
    legende(enregistrer_, 193);
    infobulle(enregistrer_, 213);
    elements_ = new QPushButton(this);
    legende(elements_, 194);
    infobulle(elements_, 215);
    auto* pied = new QHBoxLayout;
    pied->addWidget(etat_, 1);
    pied->addWidget(lire_);
    pied->addWidget(enregistrer_);
    pied->addWidget(elements_);

    auto* mise_en_page = new QVBoxLayout(this);
    mise_en_page->addLayout(entete);
    mise_en_page->addWidget(separation, 1);
    mise_en_page->addLayout(pied);

    // Every accepted species cell counts as a change for the computations, so tables_modifiees is
    // always emitted here.
    connect(modele_especes_, &modele_grille::cellule_modifiee, this, [this] {
        etat_->setText(message_qt(195));
        emit tables_modifiees();
    });
    connect(modele_especes_, &modele_grille::cellule_refusee, this, [this] { etat_->setText(message_qt(208)); });
    // Any constants edit re-evaluates the K(T) column. The main window is told only when the
    // edited column is one the computations read.
    connect(modele_constantes_, &modele_grille::cellule_modifiee, this, [this](int colonne) {
        recalcule();
        if (colonne_constante_lue_par_les_calculs(colonne)) emit tables_modifiees();
    });
    connect(modele_constantes_, &modele_grille::cellule_refusee, this, [this] { etat_->setText(message_qt(208)); });
    // The button applies the temperature silently, while Enter also emits temperature_validee so
    // the main window takes the value.
    connect(calcul, &QPushButton::clicked, this, [this] { applique_temperature(false); });
    connect(champ_temperature_, &QLineEdit::returnPressed, this, [this] { applique_temperature(true); });
    connect(suivant, &QPushButton::clicked, this, [this] { cherche(true); });
    connect(precedent, &QPushButton::clicked, this, [this] { cherche(false); });
    connect(champ_recherche_, &QLineEdit::returnPressed, this, [this] { cherche(true); });
    connect(vue_constantes_, &QWidget::customContextMenuRequested, this, [this] { copie_selection(); });
    connect(lire_, &QPushButton::clicked, this, [this] { lit_base(); });
    connect(enregistrer_, &QPushButton::clicked, this, [this] { enregistre(); });
    connect(elements_, &QPushButton::clicked, this, [this] { ouvre_tableau_elements(); });
    // Both filters feed eventFilter: PageUp/PageDown in the search field, and Alt + key in the
    // constants table.
    champ_recherche_->installEventFilter(this);
    vue_constantes_->installEventFilter(this);

    texte_localise(this, [this] { met_a_jour_etiquettes(); });
    // K(T) is computed before the columns are sized, so the widths fit the computed numbers.
    recalcule();
    vue_especes_->resizeColumnsToContents();
    ajuste_colonnes();
    // The species pane width is its row header, plus its columns, plus both frames, plus a
    // 24-pixel margin. The splitter shares the 1250-pixel window width: a species width of 400
    // gives sizes of 424 and 850.
    const int largeur_especes = vue_especes_->verticalHeader()->width() +
                                vue_especes_->horizontalHeader()->length() + 2 * vue_especes_->frameWidth() + 24;
    separation->setSizes({largeur_especes + 24, 1250 - largeur_especes});
    place_dans_l_ecran(*this, QSize(1250, 720));
}

// The constants model asks the "Modifiable" box, which may go before the views while the
// base class deletes the children: the views stop asking first.
fenetre_constantes::~fenetre_constantes() {
    vue_especes_->setModel(nullptr);
    vue_constantes_->setModel(nullptr);
}

void fenetre_constantes::definit_temperature(long double t_celsius) {
    // Only the field text is formatted. t_celsius_ keeps the exact value passed in.
    champ_temperature_->setText(texte_qt(formate_motif(t_celsius, 4)));
    t_celsius_ = t_celsius;
    etat_->clear(); // a refusal of an earlier typed temperature no longer applies
    recalcule();
}

// A text that is not a number, or one below absolute zero, only shows a message: t_celsius_ and
// the table keep their previous values.
void fenetre_constantes::applique_temperature(bool depuis_entree) {
    const temperature_lue lu = lit_temperature(texte_std(champ_temperature_->text()));
    if (lu.etat == etat_temperature::pas_un_nombre) {
        etat_->setText(message_qt(206));
        return;
    }
    if (lu.etat == etat_temperature::sous_zero_absolu) {
        etat_->setText(message_qt(207));
        return;
    }
    t_celsius_ = lu.t_celsius;
    etat_->clear();
    recalcule();
    if (depuis_entree) emit temperature_validee(t_celsius_);
}

void fenetre_constantes::recalcule() {
    // Each row number returned becomes one notice, joined with three spaces. With no rows the
    // status text is left untouched, so an earlier message stays. The model is refreshed in both
    // cases.
    const std::vector<int> au_dela = constantes_.table.calcule_tous_KT(t_celsius_);
    QStringList avis;
    for (int ligne : au_dela) avis << message_qt(514) + QString::number(ligne) + message_qt(515);
    if (!avis.isEmpty()) etat_->setText(avis.join(QStringLiteral("   ")));
    modele_constantes_->rafraichit();
}

void fenetre_constantes::ajuste_colonnes() {
    // Sizing to contents first means the caps below only shorten columns and never widen them.
    vue_constantes_->resizeColumnsToContents();
    // A database's names and reactions can be long: keep them readable without pushing the
    // numbers out of sight (the whole text shows in the cell's editor).
    if (vue_constantes_->columnWidth(col_mineral) > 140) vue_constantes_->setColumnWidth(col_mineral, 140);
    if (vue_constantes_->columnWidth(col_equilibre) > 280) vue_constantes_->setColumnWidth(col_equilibre, 280);
}

void fenetre_constantes::met_a_jour_etiquettes() {
    if (constantes_.fichier.empty()) {
        source_->setText(message_qt(197));
        source_->setToolTip({});
    } else {
        source_->setText(message_qt(196) + " " + texte_qt(texte_chemin(constantes_.fichier.filename())));
        source_->setToolTip(texte_qt(texte_chemin(constantes_.fichier)));
    }
    // Row 0 of the grid is the header row, so it is not counted. The model shows grid row r + 1 as
    // its row r, as in cherche and copie_selection.
    nombre_lignes_->setText(QString::number(constantes_.table.nb_lignes() - 1) + " " + message_qt(198));
}

std::vector<fs::path> fenetre_constantes::dossiers_recherche() const {
    std::error_code ec;
    // The error code stops a failing current_path from throwing. The working directory is searched
    // first, then the program directory, and the program directory is left out when it is empty or
    // the same.
    std::vector<fs::path> dossiers = {fs::current_path(ec)};
    if (!repertoire_.empty() && repertoire_ != dossiers.front()) dossiers.push_back(repertoire_);
    return dossiers;
}

void fenetre_constantes::lit_base() {
    const auto dossiers = dossiers_recherche();
    const bilan_commande bilan =
        relit_base_apres_question(constantes_, dossiers, {texte_message(200), texte_message(201)}, t_celsius_);
    // After a successful read the model is reloaded first, because the table's size may have
    // changed. Then the labels, K(T) and widths are redone and the change is signalled. A refused
    // question does nothing.
    switch (bilan.issue) {
    case issue_commande::fait:
        modele_constantes_->recharge();
        met_a_jour_etiquettes();
        recalcule();
        ajuste_colonnes();
        emit tables_modifiees();
        break;
    case issue_commande::introuvable: {
        std::string texte = texte_message(202);
        // The message lists every directory that was searched, one per line.
        for (const auto& d : dossiers) texte += "\n" + texte_chemin(d);
        questions_courantes().information(texte);
        break;
    }
    case issue_commande::echec:
        questions_courantes().information(texte_message(203) + "\n\n" + bilan.message);
        break;
    case issue_commande::refuse:
        break;
    }
}

void fenetre_constantes::enregistre() {
    const textes_question question{texte_message(524), texte_message(525) + "\n\n" + texte_message(526) +
                                                           "\n\n" + texte_message(527)};
    const bilan_commande bilan = enregistre_constantes_apres_question(constantes_, repertoire_, question);
    // The labels are refreshed because the saved file becomes the table's source. A refusal shows
    // nothing.
    if (bilan.issue == issue_commande::fait) {
        met_a_jour_etiquettes();
        etat_->setText(message_qt(204) + " " + texte_qt(texte_chemin(bilan.fichier)));
    } else if (bilan.issue == issue_commande::echec) {
        questions_courantes().information(texte_message(205) + "\n\n" + bilan.message);
    }
}

void fenetre_constantes::cherche(bool vers_le_bas) {
    const QModelIndex courant = vue_constantes_->currentIndex();
    // Model row r is grid row r + 1, so this is the current row's grid index. With no current cell
    // the search starts from grid row 0.
    const int depuis = courant.isValid() ? courant.row() + 1 : 0;
    const std::string motif = texte_std(champ_recherche_->text());
    const int ligne = cherche_ligne_constante(constantes_.table.grille(), motif, depuis, vers_le_bas);
    // The header row 0 is never a match, so 0 means nothing was found.
    if (ligne == 0) {
        etat_->setText(message_qt(209) + " \"" + champ_recherche_->text() + "\"");
        return;
    }
    // A found grid row maps back to model row ligne - 1; for example, grid row 7 selects model row
    // 6. The current column is kept, or col_mineral when there is no current cell.
    const QModelIndex cible = modele_constantes_->index(ligne - 1, courant.isValid() ? courant.column() : col_mineral);
    vue_constantes_->setCurrentIndex(cible);
    vue_constantes_->scrollTo(cible);
}

void fenetre_constantes::copie_selection() {
    const QModelIndexList choisies = vue_constantes_->selectionModel()->selectedIndexes();
    if (choisies.isEmpty()) return;
    // Only the 'O' answer goes on; any other answer leaves the clipboard unchanged.
    if (questions_courantes().boite_message(texte_message(184), "ON", texte_message(513)) != 'O') return;
    std::vector<int> lignes, colonnes;
    for (const QModelIndex& i : choisies) {
        // The two parallel vectors hold one entry per selected cell, in grid coordinates; the
        // header offset is the same as in cherche.
        lignes.push_back(i.row() + 1);
        colonnes.push_back(i.column());
    }
    QGuiApplication::clipboard()->setText(texte_qt(texte_cellules_copiees(constantes_.table.grille(), lignes, colonnes)));
    etat_->setText(message_qt(226));
}

fenetre_elements& fenetre_constantes::ouvre_tableau_elements() {
    // Only one element window is made. Later calls reload and bring forward the same window.
    if (!fenetre_elements_) fenetre_elements_ = new fenetre_elements(dossiers_recherche(), this);
    else fenetre_elements_->recharge();
    fenetre_elements_->show();
    fenetre_elements_->raise();
    fenetre_elements_->activateWindow();
    return *fenetre_elements_;
}

bool fenetre_constantes::eventFilter(QObject* objet, QEvent* evenement) {
    if (evenement->type() == QEvent::KeyPress) {
        auto* touche = static_cast<QKeyEvent*>(evenement);
        // Consuming the key, by returning true, keeps the field from also handling PageUp or
        // PageDown. PageDown searches downward.
        if (objet == champ_recherche_ && (touche->key() == Qt::Key_PageDown || touche->key() == Qt::Key_PageUp)) {
            cherche(touche->key() == Qt::Key_PageDown);
            return true;
        }
        // Alt pressed alone is ignored, so the copy question appears only once another key comes
        // with Alt.
        if (objet == vue_constantes_ && (touche->modifiers() & Qt::AltModifier) && touche->key() != Qt::Key_Alt) {
            copie_selection();
            return true;
        }
    }
    return QWidget::eventFilter(objet, evenement);
}

} // namespace ondavia
