// The group choice window: thin over the group choice logic.
#include "groups/ui/group_choice_window.hpp"

#include "core/questions.hpp"
#include "groups/group_assignment.hpp"
#include "groups/group_tables.hpp"
#include "groups/ui/group_colour_cells.hpp"
#include "io/message_catalogue.hpp"
#include "io/ui/localised_texts.hpp"
#include "io/ui/window_placement.hpp"

#include <QEvent>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QTableWidget>
#include <QVBoxLayout>

namespace ondavia {

namespace {

// Converts with QString::fromStdString, which reads the bytes as UTF-8.
QString q(const std::string& texte) { return QString::fromStdString(texte); }

// The message numbers of the style table's headings, column by column.
constexpr int entetes_style[] = {381, 307, 305, 382, 383, 384, 385, 386, 387, 388};
// The help on each heading: what the column means (the table is read-only here, so the
// second lines, which tell how to edit, are left out).
constexpr int aides_style[] = {661, 661, 670, 657, 659, 664, 666, 667, 668, 669};

} // namespace

// Builds the window from top to bottom: the bold analysis line, the read-only style table, the
// Ok/Cancel row and the label panel. choix_ gets a placeholder (row 0, no figure letter, Piper) so
// that style() and parties_courantes() have a diagram before the first ouvre_pour_analyse or
// ouvre_pour_selection.
fenetre_choix_groupe::fenetre_choix_groupe(document_ondavia& document, QWidget* parent)
    : QDialog(parent), document_(document) {
    legende(this, 359);
    auto* disposition = new QVBoxLayout(this);
    disposition->setContentsMargins(14, 12, 14, 12);
    disposition->setSpacing(10);

    analyse_ = new QLabel(this);
    analyse_->setTextFormat(Qt::PlainText);
    QFont gras = analyse_->font();
    gras.setBold(true);
    analyse_->setFont(gras);
    disposition->addWidget(analyse_);

    // One row per group, so group g sits in row g-1. The column count comes from the length of
    // entetes_style, and the tooltip loop below indexes aides_style with the same column numbers,
    // so both arrays must have as many entries as there are columns.
    styles_ = new QTableWidget(nb_groupes, static_cast<int>(std::size(entetes_style)), this);
    styles_->setEditTriggers(QAbstractItemView::NoEditTriggers);
    styles_->setSelectionBehavior(QAbstractItemView::SelectRows);
    styles_->setSelectionMode(QAbstractItemView::SingleSelection);
    styles_->verticalHeader()->setVisible(false);
    // Rows are six pixels taller than the font's line height.
    styles_->verticalHeader()->setDefaultSectionSize(styles_->fontMetrics().height() + 6);
    styles_->horizontalHeader()->setSectionResizeMode(QHeaderView::ResizeToContents);
    // Every column fits its content except the legend column, which takes the width that is left.
    styles_->horizontalHeader()->setSectionResizeMode(sty_legende, QHeaderView::Stretch);
    styles_->setMinimumSize(560, 300);
    infobulle(styles_, 356);
    // Column c gets heading message entetes_style[c] and tooltip message aides_style[c]. For
    // example, column 0 has heading 381 and help 661, and column 1 shares help 661.
    texte_localise(styles_, [this] {
        QStringList entetes;
        for (int n : entetes_style) entetes << message_qt(n);
        styles_->setHorizontalHeaderLabels(entetes);
        for (int c = 0; c < styles_->columnCount(); ++c)
            styles_->horizontalHeaderItem(c)->setToolTip(message_qt(aides_style[c]));
    });
    // A double click on any cell validates with the table's current row, as Ok does, so the table
    // needs no edit triggers of its own.
    connect(styles_, &QTableWidget::cellDoubleClicked, this, [this] { valide(); });
    disposition->addWidget(styles_, 1);

    auto* rangee = new QHBoxLayout;
    rangee->addStretch(1);
    ok_ = new QPushButton(this);
    legende(ok_, 363);
    infobulle(ok_, 364);
    // Ok is the default button, so Enter validates. The label panel's buttons turn autoDefault off
    // so that they never take Enter over Ok.
    ok_->setDefault(true);
    annuler_ = new QPushButton(this);
    legende(annuler_, 134);
    infobulle(annuler_, 376);
    for (auto* b : {ok_, annuler_}) {
        b->setMinimumWidth(96);
        rangee->addWidget(b);
    }
    connect(ok_, &QPushButton::clicked, this, [this] { valide(); });
    connect(annuler_, &QPushButton::clicked, this, &QDialog::reject);
    disposition->addLayout(rangee);

    panneau_sigles_ = new QGroupBox(this);
    legende(panneau_sigles_, 365);
    auto* disposition_sigles = new QVBoxLayout(panneau_sigles_);
    reperes_ = new QLabel(panneau_sigles_);
    reperes_->setTextFormat(Qt::PlainText);
    // The composed text reads the current diagram's parts through parties_courantes(). prepare()
    // also sets this text directly because choix_ changes each time the window is opened.
    legende_composee(reperes_, [this] { return message_qt(366) + " " + parties_courantes(); });
    disposition_sigles->addWidget(reperes_);
    auto* boutons_sigles = new QHBoxLayout;
    afficher_ = new QPushButton(panneau_sigles_);
    legende(afficher_, 367);
    effacer_ = new QPushButton(panneau_sigles_);
    legende(effacer_, 368);
    tous_effacer_ = new QPushButton(panneau_sigles_);
    legende(tous_effacer_, 369);
    tous_afficher_ = new QPushButton(panneau_sigles_);
    legende(tous_afficher_, 370);
    for (auto* b : {afficher_, effacer_, tous_effacer_, tous_afficher_}) {
        b->setAutoDefault(false);
        b->setMinimumWidth(110);
        boutons_sigles->addWidget(b);
    }
    boutons_sigles->addStretch(1);
    disposition_sigles->addLayout(boutons_sigles);
    connect(afficher_, &QPushButton::clicked, this, [this] { sigles(true); });
    connect(effacer_, &QPushButton::clicked, this, [this] { sigles(false); });
    connect(tous_effacer_, &QPushButton::clicked, this, [this] { tous_les(false); });
    connect(tous_afficher_, &QPushButton::clicked, this, [this] { tous_les(true); });
    disposition->addWidget(panneau_sigles_);

    choix_ = choix_pour_analyse(0, ' ', "Piper");
    // Places the window on the screen with a size of 720 by 640.
    place_dans_l_ecran(*this, QSize(720, 640));
}

// The figure letter goes through toLatin1(), so only a Latin-1 letter reaches the group choice
// logic unchanged.
void fenetre_choix_groupe::ouvre_pour_analyse(int ligne, QChar lettre_figure, const QString& nom_forme) {
    choix_ = choix_pour_analyse(ligne, lettre_figure.toLatin1(), nom_forme.toStdString());
    prepare();
}

void fenetre_choix_groupe::ouvre_pour_selection(const std::vector<int>& lignes, const QString& nom_forme,
                                                const QString& lettres) {
    choix_ = choix_pour_selection(lignes, nom_forme.toStdString(), lettres.toStdString());
    prepare();
}

// Only the Piper diagram uses its own style table. XY and Riverside both read the XY style table.
const grille_texte& fenetre_choix_groupe::style() const {
    return choix_.diagramme == diagramme_appelant::piper ? document_.piper.style : document_.xy.style;
}

QString fenetre_choix_groupe::parties_courantes() const {
    switch (choix_.diagramme) {
    case diagramme_appelant::riverside: return message_qt(375);
    case diagramme_appelant::xy: return QStringLiteral("XY");
    case diagramme_appelant::piper: break;
    }
    QStringList parties;
    for (char l : choix_.lettres)
        parties << (l == 'C' ? message_qt(372) : l == 'A' ? message_qt(373) : message_qt(374));
    return parties.join(QStringLiteral(", "));
}

// A batch shows message 549 and the number of selected rows. A single analysis shows its n, Nom
// and Groupe cells, read from lignes.front(), so lignes must not be empty when par_lot is false.
// The label buttons are turned off for Riverside. The style table is rebuilt from the document on
// every opening.
void fenetre_choix_groupe::prepare() {
    const auto& table = document_.table;
    if (choix_.par_lot) {
        analyse_->setText(message_qt(549) + QStringLiteral("  —  ") + QString::number(choix_.lignes.size()) +
                          " " + message_qt(371));
    } else {
        const int r = choix_.lignes.front();
        // Looks the column up by name on each call and reads the analysis row r.
        const auto cellule = [&](const char* nom) { return q(table.cellule(table.cherche_colonne(nom), r)); };
        analyse_->setText(message_qt(360) + " " + cellule("n").trimmed() + "     " + message_qt(361) + " " +
                          cellule("Nom").trimmed() + "     " + message_qt(362) + " " + cellule("Groupe").trimmed());
    }
    const bool avec_sigles = choix_.diagramme != diagramme_appelant::riverside;
    for (auto* b : {afficher_, effacer_, tous_effacer_, tous_afficher_}) b->setEnabled(avec_sigles);
    reperes_->setText(message_qt(366) + " " + parties_courantes());
    remplit_styles();
    show();
    raise();
    activateWindow();
    // Chosen once shown, so that the row is scrolled into the view's real height.
    choisit_groupe(groupe_propose(table, choix_, style()));
}

// Creates a new item for every cell of rows 1..nb_groupes from the current style table. The Gr.
// column is centred and painted with the group's fill colour. Bord is painted with the border
// colour and keeps the default alignment. The legend column keeps the default alignment and every
// other column is centred. The colours are indexed by group number, so entry 0 is not read here.
void fenetre_choix_groupe::remplit_styles() {
    const auto& s = style();
    for (int g = 1; g <= nb_groupes; ++g) {
        const auto& c = document_.couleurs[static_cast<std::size_t>(g)];
        for (int colonne = 0; colonne < styles_->columnCount(); ++colonne) {
            auto* cellule = new QTableWidgetItem(q(s.cellule(colonne, g)));
            if (colonne == sty_groupe) {
                cellule->setTextAlignment(Qt::AlignCenter);
                peint_cellule(*cellule, c.fond);
            } else if (colonne == sty_bord) {
                peint_cellule(*cellule, c.bord);
            } else if (colonne != sty_legende) {
                cellule->setTextAlignment(Qt::AlignCenter);
            }
            styles_->setItem(g - 1, colonne, cellule);
        }
    }
}

// currentRow() is -1 when no row is current; std::max turns that into row 0, that is, group 1.
int fenetre_choix_groupe::groupe_choisi() const { return std::max(styles_->currentRow(), 0) + 1; }

// Out-of-range groups are clamped before use. For example, 0 selects row 0 and 45 selects row
// nb_groupes-1. The legend cell becomes current and is scrolled to the centre of the view.
void fenetre_choix_groupe::choisit_groupe(int groupe) {
    const int ligne = std::clamp(groupe, 1, nb_groupes) - 1;
    styles_->setCurrentCell(ligne, sty_legende);
    styles_->scrollToItem(styles_->item(ligne, sty_legende), QAbstractItemView::PositionAtCenter);
}

// On failure the error is shown and the window stays open for another choice. On success,
// groupes_modifies is sent only if some rows changed, lot_termine is sent for every validated
// batch even if nothing changed, and accept() hides the window, which sends a_redessiner through
// hideEvent.
void fenetre_choix_groupe::valide() {
    const auto bilan = applique_groupe(document_.table, choix_, style(), groupe_choisi());
    if (!bilan.reussi()) {
        questions_courantes().information(bilan.erreur);
        return;
    }
    if (!bilan.message.empty()) questions_courantes().information(bilan.message);
    if (bilan.modifiees > 0) emit groupes_modifies();
    if (choix_.par_lot) emit lot_termine();
    accept();
}

// The window stays open. An error is shown, and sigles_modifies is still sent if some rows changed
// before the failure.
void fenetre_choix_groupe::sigles(bool afficher) {
    const auto bilan = affiche_sigles(document_.table, choix_, afficher);
    if (!bilan.reussi()) questions_courantes().information(bilan.erreur);
    if (bilan.modifiees > 0) emit sigles_modifies();
}

// Asks for confirmation with the choices "ON"; only the answer 'O' goes on. Message 1127 is asked
// when showing and 1126 when clearing. The change covers the whole calling diagram, not the
// selected rows.
void fenetre_choix_groupe::tous_les(bool afficher) {
    const char r = questions_courantes().boite_message(texte_message(365), "ON",
                                                       texte_message(afficher ? 1127 : 1126));
    if (r != 'O') return;
    const auto bilan = tous_les_sigles(document_.table, choix_.diagramme, afficher);
    if (!bilan.reussi()) questions_courantes().information(bilan.erreur);
    if (bilan.modifiees > 0) emit sigles_modifies();
}

// Losing activation while still visible counts as leaving the window. Together with hideEvent,
// this makes the calling diagram redraw whenever the user moves away, hidden or not.
void fenetre_choix_groupe::changeEvent(QEvent* evenement) {
    if (evenement->type() == QEvent::ActivationChange && !isActiveWindow() && isVisible()) emit a_redessiner();
    QDialog::changeEvent(evenement);
}

void fenetre_choix_groupe::hideEvent(QHideEvent* evenement) {
    emit a_redessiner();
    QDialog::hideEvent(evenement);
}

} // namespace ondavia
