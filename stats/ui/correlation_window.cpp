// The correlation window.
#include "stats/ui/correlation_window.hpp"

#include "io/ui/qt_text.hpp"
#include "core/questions.hpp"
#include "core/text_file.hpp"
#include "io/message_catalogue.hpp"
#include "io/ui/localised_texts.hpp"
#include "stats/cell_values.hpp"
#include "stats/table_fingerprint.hpp"

#include <QApplication>
#include <QCheckBox>
#include <QClipboard>
#include <QComboBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTableWidget>
#include <QVBoxLayout>

namespace ondavia {

namespace fs = std::filesystem;

namespace {

// Joined to liens_.repertoire by exporte.
constexpr const char* fichier_presse_papier_correlation = "presse_papier.txt";
// Shown in row 1 in place of the value for a ticked column.
constexpr const char* coche = "  x";

// An unreadable text falls back to the default: an empty coefficient gives 0 and an empty balance
// gives 100.
long double lit_champ(const QLineEdit* champ, long double defaut) {
    const auto v = valeur_statistique(texte_std(champ->text()));
    return v ? *v : defaut;
}

} // namespace

// Builds the settings row, the button row, the hidden help and the matrix grid; the matrix is
// filled only by montre or calcule.
fenetre_correlation::fenetre_correlation(liens_correlation liens, QWidget* parent)
    : QWidget(parent), liens_(std::move(liens)) {
    setWindowFlag(Qt::Window);
    legende(this, 1700);
    auto* disposition = new QVBoxLayout(this);
    auto* reglages = new QHBoxLayout;
    const auto champ = [&](int n, const QString& defaut) {
        auto* etiquette = new QLabel(this);
        legende(etiquette, n);
        auto* c = new QLineEdit(defaut, this);
        c->setMaximumWidth(70);
        reglages->addWidget(etiquette);
        reglages->addWidget(c);
        connect(c, &QLineEdit::returnPressed, this, [this] { calcule(); });
        return c;
    };
    coef_ = champ(1701, QStringLiteral("0.0"));
    balance_ = champ(1702, QStringLiteral("100"));
    groupe_ = champ(1703, QString());
    auto* etiquette_type = new QLabel(this);
    legende(etiquette_type, 1704);
    type_ = new QComboBox(this);
    // Two empty items are added, then their texts are set from the catalogue; reglages reads index
    // 1 as R² and any other index as r.
    type_->addItem(QString());
    type_->addItem(QString());
    element_liste(type_, 0, 1705);
    element_liste(type_, 1, 1706);
    triangulaire_ = new QCheckBox(this);
    legende(triangulaire_, 1707);
    reglages->addWidget(etiquette_type);
    reglages->addWidget(type_);
    reglages->addWidget(triangulaire_);
    reglages->addStretch(1);
    disposition->addLayout(reglages);

    auto* boutons = new QHBoxLayout;
    const auto bouton = [&](int n, auto action) {
        auto* b = new QPushButton(this);
        legende(b, n);
        connect(b, &QPushButton::clicked, this, action);
        boutons->addWidget(b);
        return b;
    };
    bouton(1708, [this] { calcule(); });
    bouton(1709, [this] { diagonale_a_1(); });
    infobulle(bouton(1710, [this] { exporte(); }), 1711);
    bouton(1712, [this] { ouvre_paire(); });
    bouton(1713, [this] { aide_->setVisible(!aide_->isVisible()); });
    compteurs_ = new QLabel(this);
    paire_ = new QLabel(this);
    paire_->setObjectName(QStringLiteral("paire"));
    boutons->addWidget(compteurs_);
    boutons->addWidget(paire_);
    boutons->addStretch(1);
    bouton(1714, [this] { close(); });
    bouton(101, [this] { emit quitter_demande(); });
    disposition->addLayout(boutons);

    aide_ = new QLabel(this);
    // The help text joins messages 1717 through 1721, one per line.
    legende_composee(aide_, [] {
        QStringList lignes;
        for (int n = 1717; n <= 1721; ++n)
            lignes << message_qt(n);
        return lignes.join(QLatin1Char('\n'));
    });
    aide_->setVisible(false);
    disposition->addWidget(aide_);

    grille_ = new QTableWidget(this);
    grille_->setObjectName(QStringLiteral("matrice"));
    grille_->setEditTriggers(QAbstractItemView::NoEditTriggers);
    grille_->horizontalHeader()->setDefaultSectionSize(52);
    disposition->addWidget(grille_, 1);
    // Grid indices start at 0, but row 0 and column 0 of matrice_.cellules hold the names, hence
    // the +1.
    connect(grille_, &QTableWidget::cellClicked, this,
            [this](int l, int c) { clic_cellule(l + 1, c + 1); });
    // A double click records the cell and opens the pair directly.
    connect(grille_, &QTableWidget::cellDoubleClicked, this, [this](int l, int c) {
        colonne_ = c + 1;
        ligne_ = l + 1;
        ouvre_paire();
    });
    resize(1000, 700);
}

reglages_correlation fenetre_correlation::reglages() const {
    reglages_correlation r;
    r.coef_minimum = lit_champ(coef_, 0);
    r.balance_maxi = lit_champ(balance_, 100);
    r.groupe = texte_std(groupe_->text());
    r.type = type_->currentIndex() == 1 ? type_correlation::r2 : type_correlation::coefficient;
    r.triangulaire = triangulaire_->isChecked();
    return r;
}

// empreinte_ starts at 0, so the first show normally builds an empty matrix from the table's
// columns.
void fenetre_correlation::montre() {
    // Values computed on another table (a file read, an import, edits) would mislead: the
    // matrix is emptied, its names following the table's columns.
    if (empreinte_table(liens_.document.table) != empreinte_) {
        matrice_ = matrice_vide(liens_.document.table);
        // One tick per matrix column, indexed by column number; column 0 (the names) is never
        // ticked.
        coches_.assign(static_cast<std::size_t>(matrice_.cellules.nb_colonnes()), false);
        empreinte_ = empreinte_table(liens_.document.table);
    }
    affiche();
    show();
    raise();
    activateWindow();
}

void fenetre_correlation::calcule() {
    const reglages_correlation r = reglages();
    // Nothing runs without a column named TDS.
    if (liens_.document.table.cherche_colonne("TDS") < 0) {
        questions_courantes().information(texte_message(1726));
        return;
    }
    // A threshold of 2 or more masks the matrix already shown rather than recomputing it, so its
    // fingerprint and ticks are kept; 0.8 recomputes, while 2 masks.
    if (r.coef_minimum >= 2) {
        masque_coefficients(matrice_, r.coef_minimum, r.triangulaire);
    } else {
        QApplication::setOverrideCursor(Qt::WaitCursor);
        matrice_ = calcule_matrice(liens_.document.table, liens_.especes, r);
        empreinte_ = empreinte_table(liens_.document.table);
        QApplication::restoreOverrideCursor();
        // A new computation clears every tick, because the columns may have changed.
        coches_.assign(static_cast<std::size_t>(matrice_.cellules.nb_colonnes()), false);
    }
    affiche();
}

void fenetre_correlation::diagonale_a_1() {
    diagonale_a_un(matrice_);
    affiche();
}

void fenetre_correlation::affiche() {
    const grille_texte& m = matrice_.cellules;
    // v is the column count minus the name column; for example, 5 matrix columns give a 4×4 grid,
    // and std::max keeps v at 0 for a matrix with no columns.
    const int v = std::max(0, m.nb_colonnes() - 1);
    grille_->clear();
    grille_->setRowCount(v);
    grille_->setColumnCount(v);
    QStringList noms;
    for (int i = 1; i <= v; ++i)
        noms << texte_qt(m.cellule(i, 0));
    grille_->setHorizontalHeaderLabels(noms);
    grille_->setVerticalHeaderLabels(noms);
    for (int l = 1; l <= v; ++l) {
        for (int c = 1; c <= v; ++c) {
            std::string texte = m.cellule(c, l);
            // In row 1, ticked columns show the tick; the bound check keeps c within coches_.
            if (l == 1 && c < static_cast<int>(coches_.size()) &&
                coches_[static_cast<std::size_t>(c)])
                texte = coche;
            // Empty cells get no item.
            if (texte.empty()) continue;
            auto* element = new QTableWidgetItem(texte_qt(texte));
            element->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
            grille_->setItem(l - 1, c - 1, element);
        }
    }
    compteurs_->setText(texte_qt(texte_compteurs(matrice_)));
}

void fenetre_correlation::clic_cellule(int ligne, int colonne) {
    ligne_ = ligne;
    colonne_ = colonne;
    const grille_texte& m = matrice_.cellules;
    paire_->setText(message_qt(1724) + texte_qt(m.cellule(colonne, 0)) + QStringLiteral("   ") +
                    message_qt(1725) + texte_qt(m.cellule(0, ligne)));
    // Any click records the pair, but only a row-1 click on a column inside coches_ toggles a
    // tick.
    if (ligne != 1 || colonne < 1 || colonne >= static_cast<int>(coches_.size())) return;
    // Row 1 holds the ticks: its value is given up for the tick.
    const std::size_t c = static_cast<std::size_t>(colonne);
    coches_[c] = !coches_[c];
    // The row-1 value is erased from the matrix itself, so unticking leaves the cell empty until
    // the next computation.
    matrice_.cellules.ecrit(colonne, 1, std::string());
    auto* element = new QTableWidgetItem(coches_[c] ? QString::fromLatin1(coche) : QString());
    grille_->setItem(0, colonne - 1, element);
}

void fenetre_correlation::ouvre_paire() {
    const grille_texte& m = matrice_.cellules;
    // This needs a clicked cell whose column lies within the matrix.
    if (colonne_ < 1 || ligne_ < 1 || colonne_ >= m.nb_colonnes()) return;
    if (!liens_.ouvre_xy) {
        questions_courantes().information(texte_message(1727));
        return;
    }
    liens_.ouvre_xy(m.cellule(colonne_, 0), m.cellule(0, ligne_));
}

// Only an 'O' answer writes the file. A failed write is reported and returns nothing, leaving the
// clipboard as it was; on success, each line is copied with a newline, and the editor opens only
// if its link is set.
std::optional<fs::path> fenetre_correlation::exporte() {
    const fs::path chemin = liens_.repertoire / fichier_presse_papier_correlation;
    const std::string question =
        texte_message(655) + "\n" + texte_message(656) + " " + texte_chemin(chemin);
    if (questions_courantes().boite_message(texte_message(1700), "ON", question) != 'O')
        return std::nullopt;
    const std::vector<std::string> lignes = lignes_export_correlation(matrice_, coches_);
    if (const statut s = ecrit_lignes_texte(chemin, lignes); !s) {
        questions_courantes().information(s.message());
        return std::nullopt;
    }
    QString texte;
    for (const auto& l : lignes)
        texte += texte_qt(l) + QLatin1Char('\n');
    QGuiApplication::clipboard()->setText(texte);
    if (liens_.ouvre_editeur) liens_.ouvre_editeur(chemin);
    return chemin;
}

void fenetre_correlation::keyPressEvent(QKeyEvent* evenement) {
    // Unlike the clustering window, Escape closes without asking.
    if (evenement->key() == Qt::Key_Escape) {
        close();
        return;
    }
    QWidget::keyPressEvent(evenement);
}

// retour_tableau is emitted on every close event that reaches here, including Escape and the close
// button.
void fenetre_correlation::closeEvent(QCloseEvent* evenement) {
    QWidget::closeEvent(evenement);
    emit retour_tableau();
}

} // namespace ondavia
