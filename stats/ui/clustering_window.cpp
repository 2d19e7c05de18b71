// The clustering window.
#include "stats/ui/clustering_window.hpp"

#include "io/ui/qt_text.hpp"
#include "core/cell_numbers.hpp"
#include "core/questions.hpp"
#include "core/text_file.hpp"
#include "draw/qt/image_files.hpp"
#include "io/message_catalogue.hpp"
#include "io/ui/localised_texts.hpp"
#include "stats/cluster_assignment.hpp"
#include "stats/dendrogram_drawing.hpp"

#include <QApplication>
#include <QCheckBox>
#include <QClipboard>
#include <QFileDialog>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPixmap>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QRegularExpressionValidator>
#include <QScrollArea>
#include <QVBoxLayout>

#include <cstdio>
#include <new>

namespace ondavia {

namespace fs = std::filesystem;

namespace {

// Formats with exactly three decimals through snprintf's "%.3f", so 12.34567 gives "12.346"; the
// 64-byte buffer bounds the output, and the decimal mark follows the C library's locale rather
// than Qt's.
QString trois_decimales(double v) {
    char tampon[64];
    std::snprintf(tampon, sizeof tampon, "%.3f", v);
    return QString::fromLatin1(tampon);
}

} // namespace

// Builds a left column (mode buttons, fields, buttons, parameter list) and a right column
// (parameter line, scrolled dendrogram image, history, hidden log); the window starts in table
// mode and computes nothing until montre, relit_tableau or calcule is called.
fenetre_chd::fenetre_chd(liens_chd liens, QWidget* parent)
    : QWidget(parent), liens_(std::move(liens)) {
    // The Window flag makes it a top-level window even when a parent is given.
    setWindowFlag(Qt::Window);
    legende(this, 1760);
    auto* disposition = new QHBoxLayout(this);
    auto* gauche = new QVBoxLayout;
    disposition->addLayout(gauche);

    mode_tableau_ = new QRadioButton(this);
    legende(mode_tableau_, 1792);
    mode_aleatoire_ = new QRadioButton(this);
    legende(mode_aleatoire_, 1771);
    mode_tableau_->setChecked(true);
    gauche->addWidget(mode_tableau_);
    gauche->addWidget(mode_aleatoire_);
    // Only the random button is connected: the two radio buttons share this parent, so they are
    // auto-exclusive, and ticking the table button also fires this with false.
    connect(mode_aleatoire_, &QRadioButton::toggled, this,
            [this](bool coche) { definit_aleatoire(coche); });

    auto* champs = new QGridLayout;
    gauche->addLayout(champs);
    // Makes a label and a line edit on grid row ligne; the validator only restricts typing, so an
    // empty field can still reach the readers; Enter runs calcule without first adding a history
    // header line.
    const auto champ = [&](int ligne, int n, const QString& defaut, const QString& motif) {
        auto* etiquette = new QLabel(this);
        legende(etiquette, n);
        auto* c = new QLineEdit(defaut, this);
        c->setValidator(new QRegularExpressionValidator(QRegularExpression(motif), c));
        c->setMaximumWidth(80);
        champs->addWidget(etiquette, ligne, 0);
        champs->addWidget(c, ligne, 1);
        connect(c, &QLineEdit::returnPressed, this, [this] { calcule(); });
        return std::pair{etiquette, c};
    };
    // Defaults are 5, 3 and 25; n and p are shown only in random mode (see seulement_aleatoire_).
    auto [etiquette_n, n] = champ(0, 1765, QStringLiteral("5"), QStringLiteral("[0-9]*"));
    auto [etiquette_p, p] = champ(1, 1766, QStringLiteral("3"), QStringLiteral("[0-9]*"));
    auto [etiquette_seuil, seuil] =
        champ(2, 1768, QStringLiteral("25"), QStringLiteral("[0-9.,]*"));
    n_ = n;
    p_ = p;
    seuil_ = seuil;
    // A "." typed in the threshold becomes ",", as the table writes decimals.
    connect(seuil_, &QLineEdit::textEdited, this, [this](const QString& t) {
        // Setting the text from code does not emit textEdited again, so this replacement cannot
        // loop.
        if (t.contains(QLatin1Char('.'))) {
            QString c = t;
            seuil_->setText(c.replace(QLatin1Char('.'), QLatin1Char(',')));
        }
    });
    // definit_aleatoire shows these widgets and hides seulement_tableau_ in random mode, and the
    // reverse in table mode.
    seulement_aleatoire_ = {etiquette_n, n_, etiquette_p, p_};
    normalisation_ = new QCheckBox(this);
    legende(normalisation_, 1767);
    normalisation_->setChecked(true);
    // clicked, unlike toggled, fires only on a user click, so setChecked from code never starts a
    // run; each click logs a header line and recomputes.
    connect(normalisation_, &QCheckBox::clicked, this, [this] {
        ligne_historique();
        calcule();
    });
    champs->addWidget(normalisation_, 3, 0, 1, 2);
    seuil_reel_ = new QLabel(this);
    classes_ = new QLabel(this);
    champs->addWidget(seuil_reel_, 4, 0, 1, 2);
    champs->addWidget(classes_, 5, 0, 1, 2);

    const auto bouton = [&](int numero, auto action) {
        auto* b = new QPushButton(this);
        legende(b, numero);
        connect(b, &QPushButton::clicked, this, action);
        gauche->addWidget(b);
        return b;
    };
    // The explicit run: unlike Enter in a field, it writes a numbered header line to the history
    // first.
    bouton(1787, [this] {
        ligne_historique();
        calcule();
    });
    seulement_tableau_.push_back(bouton(1788, [this] { relit_tableau(); }));
    seulement_tableau_.push_back(bouton(1775, [this] {
        // The column choice opens only on an 'O' answer and only when the link is set.
        if (questions_courantes().boite_message(texte_message(1760), "ON", texte_message(1776)) ==
                'O' &&
            liens_.choisit_parametres)
            liens_.choisit_parametres();
    }));
    seulement_tableau_.push_back(bouton(1786, [this] { affecte(); }));
    // Each call gives a drawing operation that draws the dendrogram with the default layout, and
    // only if a result still exists when the operation runs.
    const auto operation = [this] {
        return operation_dessin([this](canevas& c) {
            if (resultat_) dessine_dendrogramme(c, *resultat_, disposition_dendrogramme{});
        });
    };
    // Saving needs a result; the size comes from the same default layout as dessine, so the file
    // matches the image on screen.
    bouton(1780, [this, operation] {
        if (!resultat_) return;
        const QString nom = QFileDialog::getSaveFileName(
            this, message_qt(1781), QString(),
            QStringLiteral(
                "PNG (*.png);;BMP (*.bmp);;JPEG (*.jpg);;SVG (*.svg);;PDF (*.pdf);;EMF (*.emf)"));
        if (nom.isEmpty()) return;
        const disposition_dendrogramme d;
        const statut s = ecrit_dessin(fs::u8path(texte_std(nom)), largeur_dendrogramme(d),
                                      hauteur_dendrogramme(d, *resultat_), operation());
        if (!s) questions_courantes().information(s.message());
        // The on-screen image goes to the clipboard after the save, whether or not the write
        // succeeded.
        QGuiApplication::clipboard()->setImage(image_);
    });
    bouton(1782, [this] {
        QGuiApplication::clipboard()->setImage(image_);
        questions_courantes().information(texte_message(1783));
    });
    bouton(1784, [this] {
        QGuiApplication::clipboard()->setText(historique_->toPlainText());
        questions_courantes().information(texte_message(1796));
    });
    // Its toggled signal is connected to the log's visibility once journal_ exists, further down.
    auto* voir_journal = new QCheckBox(this);
    legende(voir_journal, 1798);
    gauche->addWidget(voir_journal);
    bouton(1763, [this] { close(); });

    auto* etiquette_parametres = new QLabel(this);
    legende(etiquette_parametres, 1772);
    parametres_ = new QListWidget(this);
    parametres_->setObjectName(QStringLiteral("parametres"));
    parametres_->setMaximumWidth(220);
    gauche->addWidget(etiquette_parametres);
    gauche->addWidget(parametres_, 1);
    seulement_tableau_.push_back(etiquette_parametres);
    seulement_tableau_.push_back(parametres_);
    // Any item change arrives here; montre_parametres and parametre_change set check states under
    // a QSignalBlocker, so their own changes do not come back through this path.
    connect(parametres_, &QListWidget::itemChanged, this, [this](QListWidgetItem* element) {
        parametre_change(parametres_->row(element), element->checkState() == Qt::Checked);
    });

    auto* droite = new QVBoxLayout;
    disposition->addLayout(droite, 1);
    ligne_parametres_ = new QLabel(this);
    ligne_parametres_->setObjectName(QStringLiteral("ligne_parametres"));
    ligne_parametres_->setWordWrap(true);
    droite->addWidget(ligne_parametres_);
    dessin_ = new QLabel(this);
    auto* defilement = new QScrollArea(this);
    defilement->setWidget(dessin_);
    droite->addWidget(defilement, 3);
    auto* etiquette_historique = new QLabel(this);
    legende(etiquette_historique, 1797);
    droite->addWidget(etiquette_historique);
    historique_ = new QPlainTextEdit(this);
    historique_->setObjectName(QStringLiteral("historique"));
    historique_->setReadOnly(true);
    droite->addWidget(historique_, 1);
    journal_ = new QPlainTextEdit(this);
    journal_->setObjectName(QStringLiteral("journal"));
    journal_->setReadOnly(true);
    journal_->setVisible(false);
    droite->addWidget(journal_, 1);
    connect(voir_journal, &QCheckBox::toggled, journal_, &QWidget::setVisible);

    // All widgets are created visible, so this hides the random-only fields n and p at start.
    definit_aleatoire(false);
    resize(1200, 760);
}

// Accepts ',' or '.', so "25,5" gives 25.5; an unreadable, empty or negative text gives 0.
double fenetre_chd::pourcentage() const {
    QString t = seuil_->text();
    t.replace(QLatin1Char(','), QLatin1Char('.'));
    bool ok = false;
    const double v = t.toDouble(&ok);
    return ok && v >= 0 ? v : 0;
}

// aleatoire_ decides which data source calcule uses.
void fenetre_chd::definit_aleatoire(bool aleatoire) {
    aleatoire_ = aleatoire;
    for (QWidget* w : seulement_tableau_)
        w->setVisible(!aleatoire);
    for (QWidget* w : seulement_aleatoire_)
        w->setVisible(aleatoire);
}

void fenetre_chd::montre() {
    show();
    raise();
    activateWindow();
    // empreinte_ starts at 0, so the first show in table mode reads the table unless the table
    // itself hashes to 0.
    if (!aleatoire_ && empreinte_table(liens_.document.table) != empreinte_) relit_tableau();
}

// The fingerprint is stored first, so the calcule at the end finds it equal and does not call back
// here; every kept name starts ticked, and a failed read leaves an empty list.
void fenetre_chd::relit_tableau() {
    const table_analyses& table = liens_.document.table;
    empreinte_ = empreinte_table(table);
    noms_.clear();
    actifs_.clear();
    if (liens_.fichier_affiche) historique_->appendPlainText(texte_qt(liens_.fichier_affiche()));
    if (liens_.lit_parametres) {
        auto lus = liens_.lit_parametres();
        if (!lus) {
            questions_courantes().information(lus.message());
        } else {
            // Ticked names that are not columns of the table are left out.
            for (const auto& nom : *lus)
                if (table.cherche_colonne(nom) >= 0 &&
                    std::find(noms_.begin(), noms_.end(), nom) == noms_.end())
                    noms_.push_back(nom);
        }
    }
    // actifs_ must stay the same size as noms_, because parametre_change and calcule index both in
    // parallel.
    actifs_.assign(noms_.size(), true);
    montre_parametres();
    ligne_historique();
    calcule();
}

void fenetre_chd::montre_parametres() {
    // Without the blocker, each setCheckState would emit itemChanged and run parametre_change,
    // which writes the ticks and recomputes once per item.
    const QSignalBlocker bloque(parametres_);
    parametres_->clear();
    for (std::size_t k = 0; k < noms_.size(); ++k) {
        auto* element = new QListWidgetItem(texte_qt(noms_[k]), parametres_);
        element->setFlags(element->flags() | Qt::ItemIsUserCheckable);
        element->setCheckState(actifs_[k] ? Qt::Checked : Qt::Unchecked);
    }
}

// An out-of-range rank is ignored. The tick is mirrored in the list under a blocker (for calls
// from code), and the ticked names are written back; a failed write is only reported and the tick
// stays.
void fenetre_chd::parametre_change(int rang, bool coche) {
    if (rang < 0 || rang >= static_cast<int>(actifs_.size())) return;
    actifs_[static_cast<std::size_t>(rang)] = coche;
    if (auto* element = parametres_->item(rang)) {
        const QSignalBlocker bloque(parametres_);
        element->setCheckState(coche ? Qt::Checked : Qt::Unchecked);
    }
    if (liens_.ecrit_parametres) {
        std::vector<std::string> cochees;
        for (std::size_t k = 0; k < noms_.size(); ++k)
            if (actifs_[k]) cochees.push_back(noms_[k]);
        if (const statut s = liens_.ecrit_parametres(cochees); !s)
            questions_courantes().information(s.message());
    }
    ligne_historique();
    calcule();
}

// Writes, for example, "3- ===Normé==== seuil = 25": the run number, the normalisation state and
// the raw threshold text.
void fenetre_chd::ligne_historique() {
    ++numero_historique_;
    historique_->appendPlainText(
        QString::number(numero_historique_) + QStringLiteral("- ===") +
        (normalisation_->isChecked() ? QStringLiteral("Normé") : QStringLiteral("=====")) +
        QStringLiteral("==== seuil = ") + seuil_->text());
}

// In random mode the fingerprint stays 0, so the result is tied to no table.
void fenetre_chd::calcule() {
    donnees_chd donnees;
    std::uint64_t empreinte = 0;
    if (aleatoire_) {
        // Only an exact "0" (spaces trimmed) swaps in the preset 25, 15 and 50; "00" does not.
        if (n_->text().trimmed() == QStringLiteral("0")) {
            n_->setText(QStringLiteral("25"));
            p_->setText(QStringLiteral("15"));
            seuil_->setText(QStringLiteral("50"));
        }
        // n below 1 is raised to 1 and p below 2 is raised to 2.
        const int n = std::max(1, lire_entier(texte_std(n_->text())));
        const int p = std::max(2, lire_entier(texte_std(p_->text())));
        donnees = donnees_aleatoires(n, p, generateur_);
        ligne_parametres_->setText(QString::number(p) + message_qt(1773));
    } else {
        // A table changed since it was read (edits, rows inserted, deleted or sorted) is read
        // again.
        if (empreinte_table(liens_.document.table) != empreinte_) {
            // relit_tableau ends with its own calcule, so returning here avoids running twice.
            relit_tableau();
            return;
        }
        std::vector<std::string> cochees;
        for (std::size_t k = 0; k < noms_.size(); ++k)
            if (actifs_[k]) cochees.push_back(noms_[k]);
        QStringList noms;
        for (const auto& nom : cochees)
            noms << texte_qt(nom);
        const QString ligne = QString::number(cochees.size()) + message_qt(1773) +
                              QLatin1Char(' ') + noms.join(QStringLiteral(" , "));
        ligne_parametres_->setText(ligne);
        // With fewer than two ticked names, the result, threshold, class labels and image are
        // cleared, and the log shows the count and a message.
        if (cochees.size() < 2) {
            resultat_.reset();
            journal_->setPlainText(QStringLiteral(" P = ") + QString::number(cochees.size()) +
                                   QStringLiteral("\n\n") + message_qt(1774) + QLatin1Char('\n'));
            seuil_reel_->clear();
            classes_->clear();
            dessine();
            return;
        }
        historique_->appendPlainText(ligne);
        donnees = donnees_du_tableau(liens_.document.table, cochees);
        // The fingerprint taken with the data ties the result to this very table.
        empreinte = empreinte_;
    }
    QApplication::setOverrideCursor(Qt::WaitCursor);
    // n is read before donnees is moved into traite_chd, for use in the memory message.
    const int n = donnees.n;
    // bad_alloc is caught inside so that the wait cursor is restored on that path too.
    try {
        resultat_ = traite_chd(std::move(donnees), normalisation_->isChecked(), pourcentage());
    } catch (const std::bad_alloc&) {
        resultat_.reset();
    }
    QApplication::restoreOverrideCursor();
    // A failed allocation, or an empty result, shows the memory message for n and clears the
    // image.
    if (!resultat_) {
        questions_courantes().information(message_memoire_chd(n));
        dessine();
        return;
    }
    resultat_->empreinte = empreinte;
    const int ng = resultat_->classes.nb_classes();
    seuil_reel_->setText(message_qt(1769) + QLatin1Char(' ') +
                         trois_decimales(resultat_->classes.seuil));
    // Message 1795 is used for more than one class and 1770 for one.
    classes_->setText(QString::number(ng) + QLatin1Char(' ') + message_qt(ng > 1 ? 1795 : 1770));
    QStringList journal;
    for (const auto& l : resultat_->journal)
        journal << texte_qt(l);
    journal_->setPlainText(journal.join(QLatin1Char('\n')));
    // Adds one history line per group with its size, numbered from 1, for example "Groupe 2  14"
    // when the catalogue has no text for 1791.
    for (int j = 0; j < ng; ++j)
        historique_->appendPlainText(
            texte_qt(texte_message_ou(1791, "Groupe %1", {std::to_string(j + 1)})) +
            QStringLiteral("  ") +
            QString::number(resultat_->classes.effectifs[static_cast<std::size_t>(j)]));
    dessine();
}

// With no result, the image is emptied and the label shrinks; otherwise the image size comes from
// the layout and the result.
void fenetre_chd::dessine() {
    if (!resultat_) {
        image_ = QImage();
        dessin_->clear();
        dessin_->adjustSize();
        return;
    }
    const disposition_dendrogramme d;
    image_ = dessine_image(largeur_dendrogramme(d), hauteur_dendrogramme(d, *resultat_),
                           [this, d](canevas& c) { dessine_dendrogramme(c, *resultat_, d); });
    dessin_->setPixmap(QPixmap::fromImage(image_));
    dessin_->adjustSize();
}

// Random data are never assigned. A missing result or a changed table triggers a reread, which
// runs calcule; if there is still no result (fewer than two ticks, or too little memory), the
// method stops.
void fenetre_chd::affecte() {
    if (aleatoire_) return;
    table_analyses& table = liens_.document.table;
    // Classes are written only onto the rows they were computed for.
    if (!resultat_ || empreinte_table(table) != empreinte_) relit_tableau();
    if (!resultat_) return;
    auto bilan =
        affecte_classes(table, liens_.document.legendes, *resultat_, questions_courantes());
    if (!bilan) {
        questions_courantes().information(bilan.message());
        return;
    }
    // Any outcome other than affectee, such as the user declining, stops here without touching the
    // fingerprint.
    if (*bilan != issue_affectation::affectee) return;
    // Only Groupe changed: the classes still describe these rows.
    empreinte_ = empreinte_table(table);
    resultat_->empreinte = empreinte_;
    if (liens_.groupes_affectes) liens_.groupes_affectes();
}

// Escape asks for confirmation and is consumed even when declined, so the base class never sees
// it.
void fenetre_chd::keyPressEvent(QKeyEvent* evenement) {
    if (evenement->key() == Qt::Key_Escape) {
        if (questions_courantes().boite_message(texte_message(1760), "ON", texte_message(1764)) ==
            'O')
            close();
        return;
    }
    QWidget::keyPressEvent(evenement);
}

// retour_tableau is emitted on every close event that reaches here, whether it comes from the
// close button, Escape or the window frame.
void fenetre_chd::closeEvent(QCloseEvent* evenement) {
    QWidget::closeEvent(evenement);
    emit retour_tableau();
}

} // namespace ondavia
