// The extraction panel of the main window.
#include "stats/ui/extraction_panel.hpp"

#include "io/ui/qt_text.hpp"
#include "core/cell_numbers.hpp"
#include "core/questions.hpp"
#include "core/text_file.hpp"
#include "io/ui/localised_texts.hpp"

#include <QApplication>
#include <QButtonGroup>
#include <QCheckBox>
#include <QClipboard>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QIntValidator>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTableWidget>
#include <QVBoxLayout>

namespace ondavia {

namespace fs = std::filesystem;

// The document is reached through liens_ for the whole life of the panel. Layout: the tick row on
// top, then two columns side by side, the statistics controls on the left and the single-column
// extraction controls on the right.
panneau_extraction::panneau_extraction(liens_extraction liens, QWidget* parent)
    : QDialog(parent), liens_(std::move(liens)) {
    legende(this, 1730);
    auto* disposition = new QVBoxLayout(this);
    auto* titre_coches = new QLabel(this);
    legende(titre_coches, 1731);
    disposition->addWidget(titre_coches);
    // Starts with one row and no columns. montre() creates the columns, so until then coches_etat_
    // is empty and bascule_coche() ignores every click.
    coches_ = new QTableWidget(1, 0, this);
    coches_->setObjectName(QStringLiteral("coches"));
    // With editing off, a click reaches cellClicked as a plain toggle instead of opening a cell
    // editor. Only the column index is forwarded because the table has a single row.
    coches_->setEditTriggers(QAbstractItemView::NoEditTriggers);
    coches_->setMaximumHeight(70);
    coches_->horizontalHeader()->setDefaultSectionSize(60);
    disposition->addWidget(coches_);
    connect(coches_, &QTableWidget::cellClicked, this, [this](int, int c) { bascule_coche(c); });
    auto* decocher = new QPushButton(this);
    legende(decocher, 1732);
    connect(decocher, &QPushButton::clicked, this, [this] { tout_decocher(); });

    auto* milieu = new QHBoxLayout;
    disposition->addLayout(milieu);
    auto* stats = new QVBoxLayout;
    milieu->addLayout(stats);
    stats->addWidget(decocher);
    // Each button is created on the dialog and then added to a layout owned by a group box, which
    // makes the box its parent. Radio buttons are mutually exclusive among siblings, so each group
    // box holds its own exclusive pair.
    const auto radio = [&](QLayout* ou, int n) {
        auto* b = new QRadioButton(this);
        legende(b, n);
        ou->addWidget(b);
        return b;
    };
    auto* sorte = new QGroupBox(this);
    auto* sorte_l = new QVBoxLayout(sorte);
    mini_maxi_ = radio(sorte_l, 1733);
    moyenne_ = radio(sorte_l, 1734);
    // The defaults, mean and per-group, are what reglages() reports until the user changes them.
    moyenne_->setChecked(true);
    stats->addWidget(sorte);
    auto* portee = new QGroupBox(this);
    auto* portee_l = new QVBoxLayout(portee);
    toutes_ = radio(portee_l, 1735);
    par_groupe_ = radio(portee_l, 1736);
    par_groupe_->setChecked(true);
    stats->addWidget(portee);
    auto* precision = new QHBoxLayout;
    precision_ = new QCheckBox(this);
    legende(precision_, 1737);
    infobulle(precision_, 1738);
    precision_->setChecked(true);
    chiffres_ = new QLineEdit(QStringLiteral("5"), this);
    decimales_ = new QLineEdit(QStringLiteral("2"), this);
    // Both fields accept 0 to 30 while typing. reglages() still raises a digit count of 0 to 1.
    for (QLineEdit* c : {chiffres_, decimales_}) {
        c->setValidator(new QIntValidator(0, 30, c));
        c->setMaximumWidth(40);
    }
    auto* etiquette_decimales = new QLabel(this);
    legende(etiquette_decimales, 1739);
    precision->addWidget(precision_);
    precision->addWidget(chiffres_);
    precision->addWidget(decimales_);
    precision->addWidget(etiquette_decimales);
    stats->addLayout(precision);
    auto* calcul = new QPushButton(this);
    legende(calcul, 1748);
    connect(calcul, &QPushButton::clicked, this, [this] { calcule(); });
    stats->addWidget(calcul);

    auto* extraction = new QVBoxLayout;
    milieu->addLayout(extraction);
    auto* caractere = new QGroupBox(this);
    legende(caractere, 1740);
    auto* caractere_l = new QVBoxLayout(caractere);
    auto* groupe_caracteres = new QButtonGroup(this);
    // Button ids 0..6 in the button group; reglages() turns the checked index i into caractere i +
    // 1, so the default caracteres_[0] gives 1.
    for (int i = 0; i < 7; ++i) {
        caracteres_[i] = radio(caractere_l, 1741 + i);
        groupe_caracteres->addButton(caracteres_[i], i);
    }
    caracteres_[0]->setChecked(true);
    extraction->addWidget(caractere);
    auto* etiquette_colonne = new QLabel(this);
    legende(etiquette_colonne, 1759);
    colonne_ = new QComboBox(this);
    colonne_->setObjectName(QStringLiteral("colonne"));
    extraction->addWidget(etiquette_colonne);
    extraction->addWidget(colonne_);
    auto* extraire = new QPushButton(this);
    legende(extraire, 1749);
    connect(extraire, &QPushButton::clicked, this, [this] { extrait(); });
    extraction->addWidget(extraire);
}

// Rebuilds the headings from the current table, keeping ticks by name. For example, old {Nom, Ca,
// Mg} with Ca ticked, then a new table {Nom, Mg, Ca}: Ca, now at index 2, stays ticked. Names not
// shown before start unticked.
void panneau_extraction::montre() {
    const table_analyses& table = liens_.document.table;
    // Copies are taken before clearing because the lookups below search the previous names and
    // states.
    std::vector<std::string> anciens = noms_;
    std::vector<bool> anciennes = coches_etat_;
    noms_.clear();
    coches_etat_.clear();
    // Saved before clear(), which would drop the current choice.
    const QString choisie = colonne_->currentText();
    colonne_->clear();
    QStringList entetes;
    for (int c = 0; c < table.nb_colonnes(); ++c) {
        noms_.push_back(table.nom_colonne(c));
        // With duplicate headings, find returns the first match, so every duplicate takes the
        // state of the first old one.
        const auto k = std::find(anciens.begin(), anciens.end(), noms_.back());
        coches_etat_.push_back(k != anciens.end() &&
                               anciennes[static_cast<std::size_t>(k - anciens.begin())]);
        entetes << texte_qt(noms_.back());
        colonne_->addItem(texte_qt(noms_.back()));
    }
    coches_->setColumnCount(static_cast<int>(noms_.size()));
    coches_->setHorizontalHeaderLabels(entetes);
    // Every cell gets a fresh item. The "  x" text is only a display of coches_etat_, which holds
    // the real state.
    for (int c = 0; c < static_cast<int>(noms_.size()); ++c)
        coches_->setItem(0, c,
                         new QTableWidgetItem(coches_etat_[static_cast<std::size_t>(c)]
                                                  ? QStringLiteral("  x")
                                                  : QString()));
    // The fourth column is offered when the first one or none was chosen.
    const int rang = colonne_->findText(choisie);
    // Fallback example: with only two columns, index min(3, 1) = 1 is chosen. With an empty table,
    // count - 1 is -1 and nothing is selected.
    colonne_->setCurrentIndex(rang > 0 ? rang : std::min(3, colonne_->count() - 1));
    const int tds = table.cherche_colonne("TDS");
    // Centres the row on TDS when the table has that column, since ticks are only accepted from
    // TDS onwards.
    if (tds >= 0) coches_->scrollToItem(coches_->item(0, tds), QAbstractItemView::PositionAtCenter);
    // raise() and activateWindow() bring a panel that is already open to the front, not only a new
    // one.
    show();
    raise();
    activateWindow();
}

// Rejects clicks outside the shown columns, every click when the table has no TDS column, and any
// column before TDS. TDS is looked up in the current table, while the states follow the names from
// the last montre().
void panneau_extraction::bascule_coche(int colonne) {
    const int tds = liens_.document.table.cherche_colonne("TDS");
    if (colonne < 0 || colonne >= static_cast<int>(coches_etat_.size()) || tds < 0 || colonne < tds)
        return;
    const std::size_t c = static_cast<std::size_t>(colonne);
    coches_etat_[c] = !coches_etat_[c];
    coches_->setItem(0, colonne,
                     new QTableWidgetItem(coches_etat_[c] ? QStringLiteral("  x") : QString()));
}

// Also clears columns before TDS, which bascule_coche() can never tick.
void panneau_extraction::tout_decocher() {
    for (std::size_t c = 0; c < coches_etat_.size(); ++c) {
        coches_etat_[c] = false;
        coches_->setItem(0, static_cast<int>(c), new QTableWidgetItem(QString()));
    }
}

// Only reads widget state, so it can be called at any time after construction.
reglages_extraction panneau_extraction::reglages() const {
    reglages_extraction r;
    r.sorte = mini_maxi_->isChecked() ? sorte_statistique::mini_maxi
                                      : sorte_statistique::moyenne_ecart_type;
    r.par_groupe = par_groupe_->isChecked();
    r.precision = precision_->isChecked();
    // An empty or 0 field still yields at least 1 digit.
    r.chiffres = std::max(1, lire_entier(texte_std(chiffres_->text())));
    r.decimales = lire_entier(texte_std(decimales_->text()));
    // The last checked button wins. The button group keeps exactly one checked, so this sets one
    // value.
    for (int i = 0; i < 7; ++i)
        if (caracteres_[i]->isChecked()) r.caractere = i + 1;
    return r;
}

// Maps the ticked names back to the table's current indices. A ticked name that has since
// disappeared is dropped, and a new column counts as unticked. Example: ticks on {Ca} over shown
// names {Nom, Ca}, and a table that is now {Ca, Nom}: the result is {0}.
std::vector<int> panneau_extraction::colonnes_cochees() const {
    // Ticks follow the names shown; the table may have changed since.
    const table_analyses& table = liens_.document.table;
    std::vector<int> colonnes;
    for (int c = 0; c < table.nb_colonnes(); ++c) {
        const auto k = std::find(noms_.begin(), noms_.end(), table.nom_colonne(c));
        if (k != noms_.end() && coches_etat_[static_cast<std::size_t>(k - noms_.begin())])
            colonnes.push_back(c);
    }
    return colonnes;
}

std::optional<fs::path> panneau_extraction::ecrit(const char* nom,
                                                  const std::vector<std::string>& lignes) {
    // Without a dossier callback the path is just nom, relative to the working directory.
    const fs::path chemin = (liens_.dossier ? liens_.dossier() : fs::path()) / nom;
    // On a failed write the user sees the status message, and the clipboard and editor are left
    // untouched.
    if (const statut s = ecrit_lignes_texte(chemin, lignes); !s) {
        questions_courantes().information(s.message());
        return std::nullopt;
    }
    QString texte;
    // Each line, including the last, ends with '\n' in the clipboard text.
    for (const auto& l : lignes)
        texte += texte_qt(l) + QLatin1Char('\n');
    QGuiApplication::clipboard()->setText(texte);
    questions_courantes().information(message_resultat_extrait(texte_chemin(chemin)));
    // The editor opens only after the information message has been shown, and only when the
    // callback is set.
    if (liens_.ouvre_editeur) liens_.ouvre_editeur(chemin);
    return chemin;
}

std::optional<fs::path> panneau_extraction::calcule() {
    // An empty label is passed when the main window gives no label callback.
    const std::string libelle = liens_.libelle_fichier ? liens_.libelle_fichier() : std::string();
    return ecrit(fichier_extrait,
                 lignes_statistiques(liens_.document.table, liens_.document.legendes,
                                     colonnes_cochees(), reglages(), libelle));
}

std::optional<fs::path> panneau_extraction::extrait() {
    // The combo holds names, so the index is looked up again in case the table changed. A missing
    // column, or an empty combo, returns nothing and shows no message.
    const int colonne = liens_.document.table.cherche_colonne(texte_std(colonne_->currentText()));
    if (colonne < 0) return std::nullopt;
    auto lignes =
        lignes_extraction(liens_.document.table, liens_.document.legendes, colonne, reglages());
    // Errors from building the lines are shown as messages, and no file is written.
    if (!lignes) {
        questions_courantes().information(lignes.message());
        return std::nullopt;
    }
    return ecrit(fichier_extrait2, *lignes);
}

} // namespace ondavia
