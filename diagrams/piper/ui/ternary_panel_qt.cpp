// The ternary panel of the Piper window: controls, tables and the buttons' actions.
#include "diagrams/piper/ui/ternary_panel_qt.hpp"

#include "io/ui/qt_text.hpp"
#include "app/session.hpp"
#include "core/cell_text.hpp"
#include "core/questions.hpp"
#include "core/text_file.hpp"
#include "diagrams/piper/ternary_classification.hpp"
#include "diagrams/piper/ternary_editing.hpp"
#include "diagrams/piper/ternary_last_file.hpp"
#include "groups/group_tables.hpp"
#include "groups/ui/group_colour_cells.hpp"
#include "io/message_catalogue.hpp"
#include "io/ui/localised_texts.hpp"

#include <QApplication>
#include <QCheckBox>
#include <QColorDialog>
#include <QComboBox>
#include <QDesktopServices>
#include <QFileDialog>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScrollArea>
#include <QTableWidget>
#include <QToolButton>
#include <QUrl>
#include <QVBoxLayout>

#include <cmath>
#include <optional>

namespace fs = std::filesystem;

namespace ondavia {

namespace {

// The filter of the zone file dialogs, in the language in force.
QString filtre_ternaire() {
    // Two filters separated by ";;", as Qt's file dialogs expect; the first, zone files ending in
    // ".ternaire.txt", is the one chosen by default.
    return texte_qt(texte_message_ou(1301, "Fichiers")) + QStringLiteral(" (*.ternaire.txt);; ") +
           texte_qt(texte_message_ou(682, "Tous les fichiers")) + QStringLiteral(" (*.*)");
}

// The names of the three corners (bas, droite, gauche) and of the quantity boxes.
QString nom_coin(int k) {
    // k must be 0..2: k = 1 reads message 1277, or "droite" without a catalogue.
    static const char* const francais[3] = {"bas", "droite", "gauche"};
    return texte_qt(texte_message_ou(1276 + k, francais[k]));
}

// A text of the panel: message n, or its French text while no catalogue is loaded.
QString texte_panneau(int n, std::string_view francais) { return texte_qt(texte_message_ou(n, francais)); }

QLabel* etiquette(int n) {
    auto* l = new QLabel;
    legende(l, n);
    return l;
}

// A typed number: "." or "," as decimal separator, spaces trimmed. Empty gives `vide`.
std::optional<long double> nombre_tape(const QString& texte, std::optional<long double> vide) {
    // Example: " 12,5 " is trimmed to "12,5", becomes "12.5" and reads 12.5. The C locale makes
    // "." the only separator the parser accepts, whatever the system language. Infinite or NaN
    // results are refused.
    QString t = texte.trimmed();
    if (t.isEmpty()) return vide;
    t.replace(QLatin1Char(','), QLatin1Char('.'));
    bool ok = false;
    const double v = QLocale::c().toDouble(t, &ok);
    if (!ok || !std::isfinite(v)) return std::nullopt;
    return static_cast<long double>(v);
}

// A typed whole number within [minimum, maximum], rounded (halves to even); empty reads 0.
std::optional<int> entier_tape(const QString& texte, int minimum, int maximum) {
    // Empty text reads 0 because `vide` is 0. std::nearbyint under the default rounding mode sends
    // 2.5 to 2 and 3.5 to 4, and "12,4" gives 12. Both bounds are inclusive, so an angle of 360
    // passes and 361 is refused.
    const auto v = nombre_tape(texte, 0.0L);
    if (!v) return std::nullopt;
    const long double r = std::nearbyint(*v);
    if (r < minimum || r > maximum) return std::nullopt;
    return static_cast<int>(r);
}

// Up to 12 significant digits, without trailing zeros: 2 shows as "2", 0.1 as "0.1".
QString texte_nombre(long double v) { return QString::number(static_cast<double>(v), 'g', 12); }

// Gives an empty string when `vide` is true, so unset values appear as blank cells rather than 0.
QString texte_entier_ou_vide(int v, bool vide) { return vide ? QString() : QString::number(v); }

QTableWidgetItem* cellule(const QString& texte, bool modifiable = true) {
    auto* c = new QTableWidgetItem(texte);
    // Only the editable flag is cleared; the cell can still be selected and clicked.
    if (!modifiable) c->setFlags(c->flags() & ~Qt::ItemIsEditable);
    return c;
}

// "<what> : « <typed> » <why>".
QString message_refus(const QString& quoi, const QString& texte, const QString& pourquoi) {
    // The three parts fill %1, %2 and %3 of message 1322 in that order.
    return texte_qt(texte_message_ou(1322, "%1 : « %2 » %3",
                                     {texte_std(quoi), texte_std(texte), texte_std(pourquoi)}));
}

void montre_couleur(QToolButton* bouton, couleur c) {
    bouton->setStyleSheet(QStringLiteral("QToolButton { background-color: %1; border: 1px solid gray; }")
                              .arg(couleur_qt(c).name()));
}

QLineEdit* petite_saisie(int largeur) {
    auto* s = new QLineEdit;
    s->setFixedWidth(largeur);
    return s;
}

} // namespace

// The file choosers and the editor opener are std::function members, set first to the real
// dialogs. t_ is sized before any widget exists. construit builds every widget before
// relit_colonnes fills the quantity lists, and montre_ternaire then looks up those lists.
panneau_ternaire::panneau_ternaire(session_ondavia& session, QWidget* parent)
    : QWidget(parent), session_(session) {
    choix_fichier_a_lire = [this](const QString& titre, const QString& dossier, const QString& nom) {
        // The dialog starts at the folder alone, or at folder/name when a previous file name is
        // known.
        const QString depart = nom.isEmpty() ? dossier : dossier + QLatin1Char('/') + nom;
        const QString choisi = QFileDialog::getOpenFileName(this, titre, depart, filtre_ternaire());
        // Cancelling gives an empty path, which every caller treats as "nothing chosen". u8path
        // reads the UTF-8 text of the chosen name.
        return choisi.isEmpty() ? fs::path() : fs::u8path(texte_std(choisi));
    };
    choix_fichier_a_ecrire = [this](const QString& titre, const QString& dossier) {
        // The question about an existing file is the panel's own, asked on the final name.
        const QString choisi = QFileDialog::getSaveFileName(
            this, titre, dossier, filtre_ternaire(), nullptr, QFileDialog::DontConfirmOverwrite);
        return choisi.isEmpty() ? fs::path() : fs::u8path(texte_std(choisi));
    };
    ouvre_editeur = [](const fs::path& f) {
        QDesktopServices::openUrl(QUrl::fromLocalFile(texte_qt(texte_chemin(f))));
    };
    // One empty zones row, as after "Nouveau", so that the counts and the tables agree.
    redimensionne_ternaire(t_, 0);
    // The memory files exist from the window's creation on, and forget a zone file that is gone.
    if (!session_.repertoire.empty() && !prepare_memoire_ternaire(session_.repertoire))
        QApplication::beep();
    construit();
    relit_colonnes();
    montre_ternaire();
}

// ---------------------------------------------------------------- building the controls

void panneau_ternaire::construit() {
    auto* contenu = new QWidget;
    auto* colonne = new QVBoxLayout(contenu);
    colonne->setContentsMargins(4, 4, 4, 4);
    colonne->addWidget(construit_fichier());

    edition_ = new QWidget;
    auto* edition = new QVBoxLayout(edition_);
    edition->setContentsMargins(0, 0, 0, 0);
    edition->addWidget(construit_grandeurs());
    edition->addWidget(construit_tables());
    edition->addWidget(construit_aspect());
    // The editing controls stay hidden until "Nouveau" or "modifier"; edition_ouverte depends on
    // this.
    edition_->hide();
    colonne->addWidget(edition_);
    colonne->addWidget(construit_miroir());

    erreur_ = new QLabel;
    erreur_->setWordWrap(true);
    erreur_->setStyleSheet(QStringLiteral("color: #b00000;"));
    colonne->addWidget(erreur_);
    colonne->addStretch(1);

    auto* defilement = new QScrollArea;
    defilement->setWidget(contenu);
    defilement->setWidgetResizable(true);
    defilement->setFrameShape(QFrame::NoFrame);
    defilement->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    auto* principal = new QVBoxLayout(this);
    principal->setContentsMargins(0, 0, 0, 0);
    principal->addWidget(defilement);
    setMinimumWidth(440);
}

QWidget* panneau_ternaire::construit_fichier() {
    auto* boite = new QGroupBox;
    legende(boite, 1204);
    auto* grille = new QGridLayout(boite);
    nom_fichier_ = new QLabel;
    nom_fichier_->setObjectName(QStringLiteral("nom_fichier"));
    nom_fichier_->setTextInteractionFlags(Qt::TextSelectableByMouse);
    grille->addWidget(nom_fichier_, 0, 0, 1, 4);
    // The object names are the French captions, whatever the language shown.
    const struct {
        const char* texte;
        int numero;
        void (panneau_ternaire::*action)();
        int ligne, colonne;
    } boutons[] = {
        {"Ouvrir", 1261, &panneau_ternaire::ouvrir, 1, 0},
        {"Sauver", 1262, &panneau_ternaire::sauver, 1, 1},
        {"Nouveau", 1263, &panneau_ternaire::nouveau, 1, 2},
        {"Editer TXT", 1264, &panneau_ternaire::editer_texte, 1, 3},
        {"modifier", 1265, &panneau_ternaire::modifier, 2, 0},
        {"Utiliser", 1266, &panneau_ternaire::utiliser, 2, 1},
        {"affectation", 1267, &panneau_ternaire::affecter, 2, 2},
    };
    // Each entry's member-function pointer is connected straight to its button's clicked signal.
    for (const auto& b : boutons) {
        auto* bouton = new QPushButton;
        legende(bouton, b.numero);
        bouton->setObjectName(QString::fromUtf8(b.texte));
        connect(bouton, &QPushButton::clicked, this, b.action);
        grille->addWidget(bouton, b.ligne, b.colonne);
    }
    return boite;
}

QWidget* panneau_ternaire::construit_grandeurs() {
    auto* boite = new QWidget;
    auto* colonne = new QVBoxLayout(boite);
    colonne->setContentsMargins(0, 0, 0, 0);

    auto* textes = new QGridLayout;
    titre_ = new QLineEdit;
    auteurs_ = new QLineEdit;
    publication_ = new QPlainTextEdit;
    publication_->setFixedHeight(52);
    textes->addWidget(etiquette(1268), 0, 0);
    textes->addWidget(titre_, 0, 1);
    textes->addWidget(etiquette(1269), 1, 0);
    textes->addWidget(auteurs_, 1, 1);
    textes->addWidget(etiquette(1270), 2, 0, Qt::AlignTop);
    textes->addWidget(publication_, 2, 1);
    colonne->addLayout(textes);
    // textEdited fires only on typing, never on setText, so this handler needs no remplissage_
    // guard. A title change redraws; author and publication changes only mark the set-up present.
    connect(titre_, &QLineEdit::textEdited, this, [this](const QString& s) {
        t_.titre = texte_std(s);
        ternaire_change();
    });
    connect(auteurs_, &QLineEdit::textEdited, this, [this](const QString& s) {
        t_.auteurs = texte_std(s);
        ternaire_change(false);
    });
    connect(publication_, &QPlainTextEdit::textChanged, this, [this] {
        // setPlainText in montre_ternaire also emits textChanged; the guard keeps that filling
        // from being read as typing.
        if (remplissage_) return;
        t_.publication.clear();
        const QString texte = publication_->toPlainText();
        // An empty box gives no publication line at all, whereas splitting an empty string would
        // give one empty line.
        if (!texte.isEmpty())
            for (const QString& l : texte.split(QLatin1Char('\n')))
                t_.publication.push_back(texte_std(l));
        ternaire_change(false);
    });

    auto* grille = new QGridLayout;
    grille->setHorizontalSpacing(8);
    // Headings: grandeur, nom, indice, facteur, DIVISEUR.
    for (int c = 1; c < 6; ++c) grille->addWidget(etiquette(1270 + c), 0, c);
    for (int k = 0; k < 3; ++k) {
        grille->addWidget(etiquette(1276 + k), k + 1, 0);
        colonnes_[k] = new QComboBox;
        colonnes_[k]->setObjectName(QStringLiteral("grandeur"));
        colonnes_[k]->setMinimumContentsLength(8);
        colonnes_[k]->setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
        colonnes_[k]->setMaxVisibleItems(25);
        noms_[k] = new QLineEdit;
        indices_[k] = petite_saisie(36);
        facteurs_[k] = petite_saisie(52);
        diviseurs_[k] = petite_saisie(52);
        grille->addWidget(colonnes_[k], k + 1, 1);
        grille->addWidget(noms_[k], k + 1, 2);
        grille->addWidget(indices_[k], k + 1, 3);
        grille->addWidget(facteurs_[k], k + 1, 4);
        grille->addWidget(diviseurs_[k], k + 1, 5);
        // activated fires only on a user's choice, not on setCurrentText, so filling the list
        // never rebuilds the name.
        connect(colonnes_[k], &QComboBox::activated, this, [this, k] { grandeur_choisie(k); });
        for (QLineEdit* s : {noms_[k], indices_[k], facteurs_[k], diviseurs_[k]})
            connect(s, &QLineEdit::editingFinished, this, [this, k] { grandeur_saisie(k); });
    }
    grille->setColumnStretch(2, 1);
    colonne->addLayout(grille);
    symetrie_ = new QCheckBox;
    legende(symetrie_, 1279);
    symetrie_->setObjectName(QStringLiteral("symetrie"));
    // toggled also fires on setChecked, hence the guard while the set-up is being shown.
    connect(symetrie_, &QCheckBox::toggled, this, [this](bool coche) {
        if (remplissage_) return;
        t_.inverse = coche;
        ternaire_change();
    });
    colonne->addWidget(symetrie_);
    return boite;
}

QWidget* panneau_ternaire::construit_tables() {
    auto* boite = new QWidget;
    auto* colonne = new QVBoxLayout(boite);
    colonne->setContentsMargins(0, 0, 0, 0);

    auto* nombres = new QHBoxLayout;
    // "& nombre": droites, zones, surfaces.
    nombres->addWidget(etiquette(1280));
    for (int k = 0; k < 3; ++k) {
        nombres_[k] = petite_saisie(40);
        nombres->addWidget(etiquette(1281 + k));
        nombres->addWidget(nombres_[k]);
        connect(nombres_[k], &QLineEdit::editingFinished, this, [this, k] { nombre_saisi(k); });
    }
    nombres->addStretch(1);
    colonne->addLayout(nombres);

    // Columns with width 0 keep the default width; column 1 is then stretched. The event filter
    // lets Enter in a table ask for a redraw.
    const auto prepare = [this](QTableWidget* table, const QStringList& entetes,
                                const std::vector<int>& largeurs) {
        table->setColumnCount(static_cast<int>(entetes.size()));
        table->setHorizontalHeaderLabels(entetes);
        table->verticalHeader()->hide();
        table->verticalHeader()->setDefaultSectionSize(20);
        table->setSelectionMode(QAbstractItemView::NoSelection);
        // No selection is kept; a cell opens for editing on a click on the selected cell, on the
        // edit key or on any typed key.
        table->setEditTriggers(QAbstractItemView::SelectedClicked | QAbstractItemView::EditKeyPressed |
                               QAbstractItemView::AnyKeyPressed);
        for (std::size_t c = 0; c < largeurs.size(); ++c)
            if (largeurs[c] > 0) table->setColumnWidth(static_cast<int>(c), largeurs[c]);
        // The text columns ("d.", the signature) take the width left.
        table->horizontalHeader()->setSectionResizeMode(1, QHeaderView::Stretch);
        table->installEventFilter(this);
    };
    droites_ = new QTableWidget;
    prepare(droites_,
            {QStringLiteral("n"), QString(), QStringLiteral("X1"), QStringLiteral("Y1"),
             QStringLiteral("X2"), QStringLiteral("Y2")},
            {28, 0, 52, 52, 52, 52});
    // A 24-pixel header, five rows of 20 pixels and 4 pixels of margin make 128 pixels, about five
    // lines visible.
    droites_->setFixedHeight(24 + 20 * 5 + 4);
    zones_table_ = new QTableWidget;
    prepare(zones_table_,
            {QStringLiteral("n"), QString(), QString(), QString(), QStringLiteral("X"),
             QStringLiteral("Y")},
            {28, 0, 50, 60, 48, 48});
    // The headings in the language in force: "d." of the lines, "- en dessous/ + au dessus",
    // "Groupe" and "Texte" of the zones.
    texte_localise(this, [this] {
        droites_->horizontalHeaderItem(1)->setText(message_qt(1284));
        for (int c = 1; c <= 3; ++c) zones_table_->horizontalHeaderItem(c)->setText(message_qt(1284 + c));
    });
    // 24 + 8 × 20 + 4 = 188 pixels, about eight zone rows visible.
    zones_table_->setFixedHeight(24 + 20 * 8 + 4);
    colonne->addWidget(droites_);
    colonne->addWidget(zones_table_);

    // cellChanged also fires when the program writes a cell, which is why both handlers check
    // remplissage_ and writes from them use signal blockers.
    connect(droites_, &QTableWidget::cellChanged, this, &panneau_ternaire::droite_saisie);
    connect(zones_table_, &QTableWidget::cellChanged, this, &panneau_ternaire::zone_saisie);
    connect(droites_, &QTableWidget::cellClicked, this, [this](int ligne, int) {
        droite_courante_ = ligne;
        peint_lignes_courantes();
        emit redessin_demande();
    });
    connect(zones_table_, &QTableWidget::cellClicked, this, [this](int ligne, int) {
        zone_courante_ = ligne;
        peint_lignes_courantes();
        emit redessin_demande();
    });
    // The arrow keys move the current row as a click does.
    connect(droites_, &QTableWidget::currentCellChanged, this, [this](int ligne, int, int avant, int) {
        // Ignored while filling, for no row, for a move within the same row, and when a click
        // already made this row current.
        if (remplissage_ || ligne < 0 || ligne == avant || ligne == droite_courante_) return;
        droite_courante_ = ligne;
        peint_lignes_courantes();
        emit redessin_demande();
    });
    connect(zones_table_, &QTableWidget::currentCellChanged, this,
            [this](int ligne, int, int avant, int) {
                if (remplissage_ || ligne < 0 || ligne == avant || ligne == zone_courante_) return;
                zone_courante_ = ligne;
                peint_lignes_courantes();
                emit redessin_demande();
            });
    // A double click on any cell offers to sort the zones by that column.
    connect(zones_table_, &QTableWidget::cellDoubleClicked, this,
            [this](int, int colonne) { trie_par_colonne(colonne); });

    auto* boutons = new QHBoxLayout;
    auto* detecter = new QPushButton;
    legende(detecter, 1288);
    auto* colorer_bouton = new QPushButton;
    legende(colorer_bouton, 1289);
    auto* sauver_bouton = new QPushButton;
    legende(sauver_bouton, 1262);
    connect(detecter, &QPushButton::clicked, this, &panneau_ternaire::detecter_surfaces);
    connect(colorer_bouton, &QPushButton::clicked, this, &panneau_ternaire::colorer);
    connect(sauver_bouton, &QPushButton::clicked, this, &panneau_ternaire::sauver);
    boutons->addWidget(detecter);
    boutons->addWidget(colorer_bouton);
    boutons->addWidget(sauver_bouton);
    colonne->addLayout(boutons);
    return boite;
}

QWidget* panneau_ternaire::construit_aspect() {
    auto* boite = new QGroupBox;
    legende(boite, 1281);
    auto* grille = new QGridLayout(boite);
    epaisseur_ = petite_saisie(40);
    couleur_ = new QToolButton;
    couleur_->setFixedSize(28, 20);
    trait_ = new QComboBox;
    trait_->addItem(QStringLiteral("_______"));
    trait_->addItem(QStringLiteral("_ _ _ _ _"));
    sans_echelle_ = new QCheckBox;
    legende(sans_echelle_, 1292);
    taille_sigles_ = petite_saisie(40);
    encadrer_ = new QCheckBox;
    legende(encadrer_, 1294);
    entourer_ = new QCheckBox;
    legende(entourer_, 1295);
    direction_ = new QCheckBox;
    legende(direction_, 1296);
    infobulle(couleur_, 1290);
    infobulle(trait_, 1298);

    grille->addWidget(etiquette(1291), 0, 0);
    grille->addWidget(epaisseur_, 0, 1);
    grille->addWidget(couleur_, 0, 2);
    grille->addWidget(trait_, 0, 3);
    grille->addWidget(sans_echelle_, 0, 4);
    grille->addWidget(etiquette(1293), 1, 0);
    grille->addWidget(taille_sigles_, 1, 1);
    grille->addWidget(encadrer_, 1, 3);
    grille->addWidget(entourer_, 1, 4);
    grille->addWidget(direction_, 2, 3, 1, 2);
    grille->setColumnStretch(5, 1);

    // Each of these controls calls aspect_saisi, which reads every aspect box at once.
    connect(epaisseur_, &QLineEdit::editingFinished, this, &panneau_ternaire::aspect_saisi);
    connect(taille_sigles_, &QLineEdit::editingFinished, this, &panneau_ternaire::aspect_saisi);
    connect(trait_, &QComboBox::activated, this, &panneau_ternaire::aspect_saisi);
    // Guarded because montre_ternaire checks sans_echelle_ with setChecked, which emits toggled.
    for (QCheckBox* c : {sans_echelle_, encadrer_, entourer_, direction_})
        connect(c, &QCheckBox::toggled, this, [this] {
            if (!remplissage_) aspect_saisi();
        });
    connect(couleur_, &QToolButton::clicked, this, &panneau_ternaire::choisit_couleur_droites);
    return boite;
}

QWidget* panneau_ternaire::construit_miroir() {
    auto* boite = new QGroupBox;
    legende(boite, 1297);
    auto* grille = new QGridLayout(boite);
    sigle_ = new QComboBox;
    // The label kinds of the window's list but its last ("date").
    for (int k = 0; k < 4; ++k) element_liste(sigle_, k, 1213 + k);
    taille_etiquette_ = petite_saisie(40);
    taille_etiquette_->setObjectName(QStringLiteral("taille_etiquette"));
    angle_ = petite_saisie(40);
    legende_ = new QCheckBox;
    legende(legende_, 305);
    taille_legende_ = petite_saisie(40);
    texte_fixe_ = new QCheckBox;
    legende(texte_fixe_, 1300);
    couleur_texte_bouton_ = new QToolButton;
    couleur_texte_bouton_->setFixedSize(28, 20);

    grille->addWidget(sigle_, 0, 0);
    grille->addWidget(etiquette(1207), 0, 1);
    grille->addWidget(taille_etiquette_, 0, 2);
    grille->addWidget(etiquette(1219), 0, 3);
    grille->addWidget(angle_, 0, 4);
    grille->addWidget(legende_, 1, 0);
    grille->addWidget(etiquette(1207), 1, 1);
    grille->addWidget(taille_legende_, 1, 2);
    grille->addWidget(texte_fixe_, 1, 3);
    grille->addWidget(couleur_texte_bouton_, 1, 4);
    grille->setColumnStretch(5, 1);

    // Emits only for user changes; filling the boxes never asks the window to mirror them.
    const auto change = [this] {
        if (!remplissage_) emit reglages_miroir_changes();
    };
    connect(sigle_, &QComboBox::activated, this, change);
    for (QLineEdit* s : {taille_etiquette_, angle_, taille_legende_})
        connect(s, &QLineEdit::editingFinished, this, [this, s, change] {
            const bool angle = s == angle_;
            const auto v = entier_tape(s->text(), angle ? -360 : 1, angle ? 360 : 1000);
            if (!v) {
                signale(message_refus(angle ? texte_panneau(1219, "Angle") : texte_panneau(1207, "Taille"),
                                      s->text(), texte_panneau(1326, "n'est pas un nombre admis")));
                s->setText(QString::number(s->property("valeur_admise").toInt()));
                return;
            }
            s->setProperty("valeur_admise", *v);
            signale({});
            change();
        });
    connect(legende_, &QCheckBox::toggled, this, change);
    connect(texte_fixe_, &QCheckBox::toggled, this, change);
    connect(couleur_texte_bouton_, &QToolButton::clicked, this, &panneau_ternaire::choisit_couleur_texte);

    // Showing default settings gives each size box a "valeur_admise" from the start, so a first
    // refusal has a value to restore.
    reglages_fenetre_piper defauts;
    montre_reglages(defauts);
    return boite;
}

// ---------------------------------------------------------------- showing the set-up

void panneau_ternaire::montre_ternaire() {
    // The flag covers only the direct box writes; it is cleared before the helpers below, which
    // set and clear it themselves.
    remplissage_ = true;
    titre_->setText(texte_qt(t_.titre));
    auteurs_->setText(texte_qt(t_.auteurs));
    QStringList publication;
    for (const auto& l : t_.publication) publication << texte_qt(l);
    publication_->setPlainText(publication.join(QLatin1Char('\n')));
    for (int k = 0; k < 3; ++k) {
        const grandeur_ternaire& g = t_.grandeurs[static_cast<std::size_t>(k)];
        const int i = colonnes_[k]->findText(texte_qt(g.colonne));
        // A column read from a file but absent from the list is added, so the box can still show
        // it.
        if (i < 0) colonnes_[k]->addItem(texte_qt(g.colonne));
        colonnes_[k]->setCurrentText(texte_qt(g.colonne));
        noms_[k]->setText(texte_qt(g.nom));
        indices_[k]->setText(QString::number(g.indice));
        facteurs_[k]->setText(texte_nombre(g.facteur));
        diviseurs_[k]->setText(texte_nombre(g.diviseur));
    }
    symetrie_->setChecked(t_.inverse);
    epaisseur_->setText(QString::number(t_.epaisseur));
    trait_->setCurrentIndex(t_.tirets ? 1 : 0);
    sans_echelle_->setChecked(t_.sans_echelle);
    taille_sigles_->setText(QString::number(t_.taille_sigles));
    // The line colour is kept in couleur_droites_, not in t_.
    montre_couleur(couleur_, couleur_droites_);
    remplissage_ = false;
    montre_nombres();
    remplit_droites();
    remplit_zones();
    montre_nom_fichier();
}

void panneau_ternaire::montre_nombres() {
    remplissage_ = true;
    nombres_[0]->setText(QString::number(t_.droites.size()));
    nombres_[1]->setText(QString::number(t_.nb_zones));
    nombres_[2]->setText(QString::number(t_.zones.size()));
    // Clearing the modified flags makes nombre_saisi ignore an editingFinished caused only by
    // focus leaving an unchanged box.
    for (QLineEdit* s : nombres_) s->setModified(false);
    remplissage_ = false;
}

void panneau_ternaire::remplit_droites() {
    remplissage_ = true;
    droites_->setRowCount(static_cast<int>(t_.droites.size()));
    for (int i = 0; i < droites_->rowCount(); ++i) {
        const droite_ternaire& d = t_.droites[static_cast<std::size_t>(i)];
        // A line whose four coordinates are all 0 counts as unplaced, and its coordinate cells are
        // left blank.
        const bool vide = d.x1 == 0 && d.y1 == 0 && d.x2 == 0 && d.y2 == 0;
        droites_->setItem(i, 0, cellule(QString::number(i + 1), false));
        droites_->setItem(i, 1, cellule(texte_qt(d.texte)));
        droites_->setItem(i, 2, cellule(texte_entier_ou_vide(d.x1, vide)));
        droites_->setItem(i, 3, cellule(texte_entier_ou_vide(d.y1, vide)));
        droites_->setItem(i, 4, cellule(texte_entier_ou_vide(d.x2, vide)));
        droites_->setItem(i, 5, cellule(texte_entier_ou_vide(d.y2, vide)));
    }
    // Keeps the current row valid: after shrinking to 3 rows a current row of 5 becomes 2; with no
    // rows it becomes -1; -1 with rows becomes 0.
    if (droite_courante_ >= droites_->rowCount()) droite_courante_ = droites_->rowCount() - 1;
    if (droite_courante_ < 0 && droites_->rowCount() > 0) droite_courante_ = 0;
    remplissage_ = false;
    peint_lignes_courantes();
}

void panneau_ternaire::remplit_zones() {
    remplissage_ = true;
    zones_table_->setRowCount(static_cast<int>(t_.zones.size()));
    for (int i = 0; i < zones_table_->rowCount(); ++i) {
        const zone_ternaire& z = t_.zones[static_cast<std::size_t>(i)];
        // A zone whose label position is (0, 0) shows blank X and Y cells, and a group of 0 shows
        // a blank group cell.
        const bool sans_sigle = z.x == 0 && z.y == 0;
        zones_table_->setItem(i, 0, cellule(QString::number(z.n), false));
        zones_table_->setItem(i, 1, cellule(texte_qt(z.signature)));
        zones_table_->setItem(i, 2, cellule(texte_entier_ou_vide(z.groupe, z.groupe == 0)));
        zones_table_->setItem(i, 3, cellule(texte_qt(z.texte)));
        zones_table_->setItem(i, 4, cellule(texte_entier_ou_vide(z.x, sans_sigle)));
        zones_table_->setItem(i, 5, cellule(texte_entier_ou_vide(z.y, sans_sigle)));
    }
    if (zone_courante_ >= zones_table_->rowCount()) zone_courante_ = zones_table_->rowCount() - 1;
    if (zone_courante_ < 0 && zones_table_->rowCount() > 0) zone_courante_ = 0;
    remplissage_ = false;
    peint_lignes_courantes();
}

// The group cells in their group's fill colour; the first two cells of the current rows red.
void panneau_ternaire::peint_lignes_courantes() {
    // setBackground and setForeground change the items' data, which makes QTableWidget emit
    // cellChanged. The flag, saved and restored because this runs inside fills and from clicks,
    // keeps droite_saisie and zone_saisie from taking that as typing.
    const bool avant = remplissage_;
    remplissage_ = true;
    const QBrush rouge_vif(QColor(255, 0, 0));
    for (QTableWidget* table : {droites_, zones_table_}) {
        const int courante = table == droites_ ? droite_courante_ : zone_courante_;
        for (int i = 0; i < table->rowCount(); ++i)
            for (int c = 0; c < 2; ++c)
                if (QTableWidgetItem* item = table->item(i, c)) {
                    item->setBackground(i == courante ? rouge_vif : QBrush());
                    item->setForeground(i == courante ? QBrush(Qt::white) : QBrush());
                }
    }
    for (int i = 0; i < zones_table_->rowCount(); ++i) {
        QTableWidgetItem* item = zones_table_->item(i, 2);
        if (!item) continue;
        const int g = t_.zones[static_cast<std::size_t>(i)].groupe;
        // A group outside 1..nb_groupes, for example 0 or 999, takes the fill colour of entry 0.
        peint_cellule(*item, session_.document.couleurs[static_cast<std::size_t>(
                                 g >= 1 && g <= nb_groupes ? g : 0)].fond);
    }
    remplissage_ = avant;
}

void panneau_ternaire::montre_nom_fichier() {
    // The label shows only the file name; the tooltip gives the full path.
    nom_fichier_->setText(fichier_.empty() ? QString()
                                           : texte_qt(texte_chemin(fichier_.filename())));
    nom_fichier_->setToolTip(texte_qt(texte_chemin(fichier_)));
}

void panneau_ternaire::signale(const QString& erreur) {
    erreur_->setText(erreur);
    // An empty text clears the message without a beep.
    if (!erreur.isEmpty()) QApplication::beep();
}

QString panneau_ternaire::erreur_saisie() const { return erreur_->text(); }

// Any edit sets present_, so zones() hands the set-up to the window from then on.
void panneau_ternaire::ternaire_change(bool redessine) {
    if (remplissage_) return;
    present_ = true;
    if (redessine) emit redessin_demande();
}

void panneau_ternaire::marque_document_modifie() {
    session_.modifie = true;
    emit document_modifie();
}

// ---------------------------------------------------------------- state shared with the window

const ternaire* panneau_ternaire::zones() const { return present_ ? &t_ : nullptr; }

// isHidden, unlike isVisible, stays false while the whole panel is hidden with another view, so an
// open editing panel still counts as open.
bool panneau_ternaire::edition_ouverte() const { return !edition_->isHidden(); }

// Called through avant_dessin before each pass in the view "Ternaire"; it sets what the panel
// owns, and applique_miroir sets the mirrored settings.
void panneau_ternaire::applique(reglages_fenetre_piper& r) const {
    r.zones = zones();
    r.couleur_droites = couleur_droites_;
    r.encadrer_sigles = encadrer_->isChecked();
    r.entourer_sigles = entourer_->isChecked();
    r.direction_lecture = direction_->isChecked();
    // The line and the zone being edited are drawn in red while the editing panel is open.
    r.droite_editee = edition_ouverte() ? droite_courante_ : -1;
    r.zone_editee = edition_ouverte() ? zone_courante_ : -1;
}

void panneau_ternaire::applique_miroir(reglages_fenetre_piper& r) const {
    // The panel lists four label kinds; the window's fifth ("date") shows as none and stays.
    if (sigle_->currentIndex() >= 0) r.sigle = static_cast<sigle_piper>(sigle_->currentIndex());
    // A box whose text does not parse leaves the window's value unchanged.
    if (const auto v = entier_tape(taille_etiquette_->text(), 1, 1000)) r.taille_etiquette = *v;
    if (const auto v = entier_tape(angle_->text(), -360, 360)) r.angle_etiquette = *v;
    r.legende = legende_->isChecked();
    if (const auto v = entier_tape(taille_legende_->text(), 1, 1000)) r.taille_legende = *v;
    r.texte_couleur_fixe = texte_fixe_->isChecked();
    r.couleur_texte = couleur_texte_;
}

void panneau_ternaire::montre_reglages(const reglages_fenetre_piper& r) {
    const bool avant = remplissage_;
    remplissage_ = true;
    // Blocking the combo and the two check boxes keeps this showing from emitting
    // reglages_miroir_changes; the size boxes emit editingFinished only on user action.
    const QSignalBlocker b1(sigle_), b2(legende_), b3(texte_fixe_);
    const int sigle = static_cast<int>(r.sigle);
    // With four kinds listed, kind 4 ("date") gives index -1 and a blank box.
    sigle_->setCurrentIndex(sigle < sigle_->count() ? sigle : -1);
    // Each size box keeps its last accepted value, shown again when a typed one is refused.
    const auto montre = [](QLineEdit* s, int v) {
        s->setText(QString::number(v));
        s->setProperty("valeur_admise", v);
    };
    montre(taille_etiquette_, r.taille_etiquette);
    montre(angle_, r.angle_etiquette);
    legende_->setChecked(r.legende);
    montre(taille_legende_, r.taille_legende);
    texte_fixe_->setChecked(r.texte_couleur_fixe);
    couleur_texte_ = r.couleur_texte;
    montre_couleur(couleur_texte_bouton_, couleur_texte_);
    // The legend position is only kept here, to be written into the zone file by sauve_fichier.
    legende_x_ = r.legende_x;
    legende_y_ = r.legende_y;
    remplissage_ = avant;
}

void panneau_ternaire::vue_quittee() {
    // Leaving the ternary view switches "sans échelle" off. The blocker stops toggled, so neither
    // aspect_saisi nor a redraw follows.
    if (!t_.sans_echelle) return;
    t_.sans_echelle = false;
    const QSignalBlocker bloque(sans_echelle_);
    sans_echelle_->setChecked(false);
}

// The list is "TDS" first, then each column from "T°C" on (all columns if there is none), without
// empty names or a second "TDS". Columns n, Nom, T°C, Ca give TDS, T°C, Ca.
void panneau_ternaire::relit_colonnes() {
    const table_analyses& table = session_.document.table;
    QStringList noms{QStringLiteral("TDS")};
    const int debut = table.cherche_colonne("T°C");
    for (int c = debut < 0 ? 0 : debut; c < table.nb_colonnes(); ++c) {
        const std::string& nom = table.nom_colonne(c);
        if (!nom.empty() && nom != "TDS") noms << texte_qt(nom);
    }
    remplissage_ = true;
    for (int k = 0; k < 3; ++k) {
        const QSignalBlocker bloque(colonnes_[k]);
        colonnes_[k]->clear();
        colonnes_[k]->addItems(noms);
        const QString actuelle = texte_qt(t_.grandeurs[static_cast<std::size_t>(k)].colonne);
        // The quantity's current column stays shown even when the table no longer has it.
        if (colonnes_[k]->findText(actuelle) < 0) colonnes_[k]->addItem(actuelle);
        colonnes_[k]->setCurrentText(actuelle);
    }
    remplissage_ = false;
}

// Entering the view fills empty "Groupe" cells with "1". When no row has a "Piper" flag, every row
// gets "CA". Then the last zone file is reopened, but only if no file is loaded, the data was
// unmodified on entry, and a session folder exists.
void panneau_ternaire::vue_choisie() {
    // Read before the defaults below can mark the session modified, so those defaults alone do not
    // stop the last file from reopening.
    const bool donnees_modifiees = session_.modifie;
    table_analyses& table = session_.document.table;
    const int groupe = table.cherche_colonne("Groupe");
    const int piper = table.cherche_colonne("Piper");
    bool change = false;
    if (groupe >= 0)
        for (int i = 1; i <= table.nb_analyses(); ++i)
            if (coupe_espaces(table.cellule(groupe, i)).empty()) {
                table.ecrit(groupe, i, "1");
                change = true;
            }
    if (piper >= 0 && table.nb_analyses() > 0) {
        bool un_drapeau = false;
        // The search stops at the first non-empty flag; a single flagged row keeps every other row
        // as it is.
        for (int i = 1; i <= table.nb_analyses() && !un_drapeau; ++i)
            un_drapeau = !coupe_espaces(table.cellule(piper, i)).empty();
        if (!un_drapeau) {
            for (int i = 1; i <= table.nb_analyses(); ++i) table.ecrit(piper, i, "CA");
            change = true;
        }
    }
    if (change) marque_document_modifie();
    relit_colonnes();

    if (fichier_.empty() && !donnees_modifiees && !session_.repertoire.empty()) {
        const auto dernier = lit_memoire_ternaire(session_.repertoire / fichier_dernier_ternaire);
        if (dernier) {
            const fs::path chemin = fs::u8path(*dernier);
            std::error_code erreur;
            // The error_code overload never throws: a remembered file that is gone is skipped
            // silently.
            if (fs::is_regular_file(chemin, erreur)) lit_fichier(chemin);
        }
    }
}

// ---------------------------------------------------------------- typed values

void panneau_ternaire::grandeur_choisie(int k) {
    if (remplissage_) return;
    grandeur_ternaire& g = t_.grandeurs[static_cast<std::size_t>(k)];
    g.colonne = texte_std(colonnes_[k]->currentText());
    // A factor above 1 prefixes the name: factor 2 and column "Ca" give "2 * Ca", factor 1 gives
    // just "Ca".
    g.nom = g.facteur > 1 ? texte_std(texte_nombre(g.facteur)) + " * " + g.colonne : g.colonne;
    noms_[k]->setText(texte_qt(g.nom));
    ternaire_change();
}

// All four boxes are read on every call. Each refused box shows its previous value again, and a
// later refusal replaces an earlier message, so only the last one is shown. The accepted fields
// are kept, and the set-up is marked changed even after a refusal.
void panneau_ternaire::grandeur_saisie(int k) {
    if (remplissage_) return;
    grandeur_ternaire& g = t_.grandeurs[static_cast<std::size_t>(k)];
    const QString coin = nom_coin(k);
    g.nom = texte_std(noms_[k]->text());
    QString erreur;
    // Any index other than 1, 2 or 3 counts as 1, as in the zone file.
    if (const auto v = entier_tape(indices_[k]->text(), -1000000, 1000000))
        g.indice = *v;
    else {
        erreur = message_refus(texte_panneau(1273, "indice") + QLatin1Char(' ') + coin, indices_[k]->text(),
                               texte_panneau(1323, "n'est pas un nombre"));
        indices_[k]->setText(QString::number(g.indice));
    }
    // An empty factor or divisor is refused, because `vide` is nullopt here. The factor must be
    // above 0; the divisor may be 0.
    const auto facteur = nombre_tape(facteurs_[k]->text(), std::nullopt);
    if (facteur && *facteur > 0)
        g.facteur = *facteur;
    else {
        erreur = message_refus(texte_panneau(1274, "facteur") + QLatin1Char(' ') + coin, facteurs_[k]->text(),
                               texte_panneau(1329, "doit être un nombre positif"));
        facteurs_[k]->setText(texte_nombre(g.facteur));
    }
    const auto diviseur = nombre_tape(diviseurs_[k]->text(), std::nullopt);
    if (diviseur && *diviseur >= 0)
        g.diviseur = *diviseur;
    else {
        erreur = message_refus(texte_panneau(1275, "DIVISEUR") + QLatin1Char(' ') + coin, diviseurs_[k]->text(),
                               texte_panneau(1330, "doit être un nombre positif ou nul"));
        diviseurs_[k]->setText(texte_nombre(g.diviseur));
    }
    signale(erreur);
    ternaire_change();
}

void panneau_ternaire::droite_saisie(int ligne, int colonne) {
    if (remplissage_ || ligne < 0 || ligne >= static_cast<int>(t_.droites.size())) return;
    droite_ternaire& d = t_.droites[static_cast<std::size_t>(ligne)];
    QTableWidgetItem* item = droites_->item(ligne, colonne);
    if (!item) return;
    const QString texte = item->text();
    if (colonne == 1) {
        d.texte = texte_std(texte);
        signale({});
    } else if (colonne >= 2) {
        // Columns 2..5 map to x1, y1, x2, y2: column 4 edits x2.
        int* champs[] = {&d.x1, &d.y1, &d.x2, &d.y2};
        int& champ = *champs[colonne - 2];
        // Empty text reads 0, and the cell stays blank.
        if (const auto v = entier_tape(texte, -coordonnee_max, coordonnee_max)) {
            champ = *v;
            signale({});
            // The cell shows the whole number that is kept ("12,4" is 12).
            const QSignalBlocker bloque(droites_);
            // "12,4" is kept as 12 and the cell is rewritten to "12", with signals blocked so this
            // write is not read as new input.
            if (!texte.trimmed().isEmpty()) item->setText(QString::number(champ));
        } else {
            signale(message_refus(
                texte_qt(texte_message_ou(1331, "%1 de la droite %2",
                                          {texte_std(droites_->horizontalHeaderItem(colonne)->text()),
                                           std::to_string(ligne + 1)})),
                texte, texte_panneau(1328, "n'est pas une coordonnée")));
            const QSignalBlocker bloque(droites_);
            // The refused cell shows the kept value again, and the row does not become current.
            item->setText(QString::number(champ));
            return;
        }
    }
    // The edited row becomes current and the set-up is marked changed, which asks for a redraw.
    droite_courante_ = ligne;
    peint_lignes_courantes();
    ternaire_change();
}

void panneau_ternaire::zone_saisie(int ligne, int colonne) {
    if (remplissage_ || ligne < 0 || ligne >= static_cast<int>(t_.zones.size())) return;
    zone_ternaire& z = t_.zones[static_cast<std::size_t>(ligne)];
    QTableWidgetItem* item = zones_table_->item(ligne, colonne);
    if (!item) return;
    const QString texte = item->text();
    const auto refuse = [&](int ancien, const QString& pourquoi) {
        signale(message_refus(
            texte_qt(texte_message_ou(1332, "%1 de la surface %2",
                                      {texte_std(zones_table_->horizontalHeaderItem(colonne)->text()),
                                       std::to_string(ligne + 1)})),
            texte, pourquoi));
        const QSignalBlocker bloque(zones_table_);
        // A previous value of 0 is shown as a blank cell, as when the table was filled.
        item->setText(ancien == 0 ? QString() : QString::number(ancien));
    };
    switch (colonne) {
    // The signature is kept trimmed of spaces.
    case 1: z.signature = coupe_espaces(texte_std(texte)); break;
    case 3: z.texte = texte_std(texte); break;
    case 2:
    case 4:
    case 5: {
        int& champ = colonne == 2 ? z.groupe : colonne == 4 ? z.x : z.y;
        // The group must be 0..999; X and Y must lie within ±coordonnee_max.
        const auto v = colonne == 2 ? entier_tape(texte, 0, 999)
                                    : entier_tape(texte, -coordonnee_max, coordonnee_max);
        if (!v)
            return refuse(champ, colonne == 2 ? texte_panneau(1327, "n'est pas un groupe (0 à 999)")
                                              : texte_panneau(1328, "n'est pas une coordonnée"));
        champ = *v;
        // The cell shows the whole number that is kept ("12,4" is 12).
        const QSignalBlocker bloque(zones_table_);
        if (!texte.trimmed().isEmpty()) item->setText(QString::number(champ));
        break;
    }
    // Column 0 is not editable; any other column is ignored.
    default: return;
    }
    signale({});
    zone_courante_ = ligne;
    peint_lignes_courantes();
    ternaire_change();
}

// k = 0 is the number of lines, 1 the number of zones, 2 the number of surfaces. An unchanged box
// is ignored, and its modified flag is cleared before any work so the next editingFinished is
// ignored too.
void panneau_ternaire::nombre_saisi(int k) {
    QLineEdit* saisie = nombres_[k];
    if (remplissage_ || !saisie->isModified()) return;
    saisie->setModified(false);
    const QString texte = saisie->text();
    if (k == 0) {
        // Parsed against 0..1000000 first, so that a number above nb_droites_max gets its own
        // message instead of "not a number".
        const auto n = entier_tape(texte, 0, 1000000);
        if (!n) {
            signale(message_refus(texte_panneau(1333, "nombre de droites"), texte,
                                  texte_panneau(1323, "n'est pas un nombre")));
        } else if (*n > nb_droites_max) {
            signale(texte_qt(message_trop_de_droites(*n)));
        } else {
            signale({});
            // Resizing the lines may change the zones too, so both tables are refilled after the
            // counts.
            redimensionne_ternaire(t_, *n);
            montre_nombres();
            remplit_droites();
            remplit_zones();
            ternaire_change();
            return;
        }
        // On a refusal the boxes show the current counts again.
        montre_nombres();
        return;
    }
    const auto n = entier_tape(texte, 0, nb_surfaces_max);
    if (!n) {
        signale(message_refus(k == 1 ? texte_panneau(1334, "nombre de zones")
                                     : texte_panneau(1335, "nombre de surfaces"),
                              texte, texte_panneau(1324, "doit être un nombre de 0 à 1024")));
        montre_nombres();
        return;
    }
    signale({});
    if (k == 1) {
        // Only the zone count is stored; no table row changes.
        t_.nb_zones = *n;
    } else {
        const std::size_t avant = t_.zones.size();
        // New rows are numbered from their position: growing from 3 to 5 rows gives n = 4 and 5.
        // Shrinking drops the last rows.
        t_.zones.resize(static_cast<std::size_t>(*n));
        for (std::size_t i = avant; i < t_.zones.size(); ++i) t_.zones[i].n = static_cast<int>(i) + 1;
        remplit_zones();
    }
    ternaire_change();
}

void panneau_ternaire::aspect_saisi() {
    if (remplissage_) return;
    // A width that is not a number draws 3 units wide.
    const auto epaisseur = entier_tape(epaisseur_->text(), 0, 1000);
    t_.epaisseur = epaisseur ? *epaisseur : 3;
    // A refused label size is reported, and the box shows the kept size again under a signal
    // blocker.
    if (const auto taille = entier_tape(taille_sigles_->text(), 0, 1000)) {
        t_.taille_sigles = *taille;
        signale({});
    } else {
        signale(message_refus(texte_panneau(1293, "taille sigles"), taille_sigles_->text(),
                              texte_panneau(1325, "doit être un nombre de 0 à 1000")));
        const QSignalBlocker bloque(taille_sigles_);
        taille_sigles_->setText(QString::number(t_.taille_sigles));
    }
    t_.tirets = trait_->currentIndex() == 1;
    t_.sans_echelle = sans_echelle_->isChecked();
    ternaire_change();
}

void panneau_ternaire::choisit_couleur_droites() {
    // Cancelling the dialog gives an invalid colour and leaves everything unchanged.
    const QColor c = QColorDialog::getColor(couleur_qt(couleur_droites_), this);
    if (!c.isValid()) return;
    couleur_droites_ = rgb(c.red(), c.green(), c.blue());
    montre_couleur(couleur_, couleur_droites_);
    ternaire_change();
}

void panneau_ternaire::choisit_couleur_texte() {
    const QColor c = QColorDialog::getColor(couleur_qt(couleur_texte_), this);
    if (!c.isValid()) return;
    couleur_texte_ = rgb(c.red(), c.green(), c.blue());
    montre_couleur(couleur_texte_bouton_, couleur_texte_);
    // The text colour is a mirrored setting: the window takes it through applique_miroir instead
    // of reading it from t_.
    emit reglages_miroir_changes();
}

void panneau_ternaire::trie_par_colonne(int colonne) {
    // The answer 'E' cancels. Otherwise 'O' passes true and any other answer false to trie_zones.
    // The question shows the column counted from 1, while the cast uses the 0-based index.
    const char reponse = boite().boite_message(
        "", "ONE",
        texte_message_ou(1306, "Voulez-vous trier de façon croissante le tableau selon la colonne %1  ?",
                         {std::to_string(colonne + 1)}));
    if (reponse == 'E') return;
    trie_zones(t_, static_cast<colonne_zones>(colonne), reponse == 'O');
    remplit_zones();
    ternaire_change();
}

// Enter in either table asks for a redraw; the event is not consumed, so the table still handles
// the key.
bool panneau_ternaire::eventFilter(QObject* objet, QEvent* evenement) {
    if ((objet == droites_ || objet == zones_table_) && evenement->type() == QEvent::KeyPress) {
        const int touche = static_cast<QKeyEvent*>(evenement)->key();
        if (touche == Qt::Key_Return || touche == Qt::Key_Enter) emit redessin_demande();
    }
    return QWidget::eventFilter(objet, evenement);
}

// ---------------------------------------------------------------- mouse

bool panneau_ternaire::clic(int x, int y, Qt::MouseButton bouton, Qt::KeyboardModifiers touches) {
    // Returns false unless the editing panel is open and a set-up is present, so the window's own
    // tools get the click.
    if (!edition_ouverte() || !present_) return false;
    const bool ctrl = touches.testFlag(Qt::ControlModifier);
    const bool alt = touches.testFlag(Qt::AltModifier);
    // Ctrl with the left button places one end of the current line, and Ctrl with the right button
    // the other (the bool passed is true for the left). The click counts as used even when no line
    // is current.
    if (ctrl && (bouton == Qt::LeftButton || bouton == Qt::RightButton)) {
        if (droite_courante_ >= 0) {
            place_point_de_droite(t_, droite_courante_, bouton == Qt::LeftButton, x, y);
            remplit_droites();
            ternaire_change();
        }
        return true;
    }
    // Alt with the right button moves the current zone's labels to the clicked point.
    if (alt && bouton == Qt::RightButton) {
        if (zone_courante_ >= 0) {
            deplace_sigles(t_, zone_courante_, x, y);
            remplit_zones();
            ternaire_change();
        }
        return true;
    }
    if (alt && bouton == Qt::LeftButton) {
        // A negative rank means no zone there; the redraw is still asked for.
        const int rang = zone_au_point(t_, x, y);
        if (rang >= 0) {
            zone_courante_ = rang;
            peint_lignes_courantes();
            zones_table_->scrollToItem(zones_table_->item(rang, 0));
        }
        emit redessin_demande();
        return true;
    }
    return false;
}

// ---------------------------------------------------------------- files

boite_questions& panneau_ternaire::boite() const {
    // The `questions` member answers when set; otherwise the program's current question box does.
    return questions ? *questions : questions_courantes();
}

// The remembered folder comes first, then the folder of the last file, then the session folder.
// Without a session folder the result is empty.
fs::path panneau_ternaire::dossier_dernier_fichier() const {
    if (session_.repertoire.empty()) return {};
    if (const auto d = lit_memoire_ternaire(session_.repertoire / fichier_dossier_ternaire))
        return fs::u8path(*d);
    if (const auto f = lit_memoire_ternaire(session_.repertoire / fichier_dernier_ternaire))
        return fs::u8path(*f).parent_path();
    return session_.repertoire;
}

void panneau_ternaire::memorise_fichier(const fs::path& chemin) {
    if (session_.repertoire.empty()) return;
    // Made absolute so the remembered paths still work whatever the current directory is later.
    const fs::path complet = fs::absolute(chemin);
    const statut dossier = ecrit_memoire_ternaire(session_.repertoire / fichier_dossier_ternaire,
                                                  texte_chemin(complet.parent_path()));
    const statut nom =
        ecrit_memoire_ternaire(session_.repertoire / fichier_dernier_ternaire, texte_chemin(complet));
    // Both writes are attempted; a failure of either only beeps.
    if (!dossier || !nom) QApplication::beep();
}

// On a read failure the message is shown and nothing changes. On success the file's set-up
// replaces t_ and is remembered. Its group legends, legend size and legend position are pushed
// out, and the whole panel is shown again.
bool panneau_ternaire::lit_fichier(const fs::path& chemin) {
    auto lu = lire_ternaire(chemin);
    if (!lu) {
        boite().information(lu.message());
        return false;
    }
    ternaire& t = *lu;
    // A quantity that names no column of the table is reported and that choice left as it was.
    const auto absentes = grandeurs_absentes(t, session_.document.table);
    for (const auto& m : absentes) boite().information(m);
    // Each quantity whose column is not in the table keeps the column chosen before, and this
    // happens before t_ is replaced.
    for (std::size_t k = 0; k < 3; ++k)
        if (session_.document.table.cherche_colonne(t.grandeurs[k].colonne) < 0)
            t.grandeurs[k].colonne = t_.grandeurs[k].colonne;

    t_ = std::move(t);
    present_ = true;
    fichier_ = chemin;
    // No current rows: the fills that follow then make row 0 current in any table with rows.
    droite_courante_ = zone_courante_ = -1;
    memorise_fichier(chemin);

    if (!t_.legendes.empty()) {
        grille_texte& style = session_.document.piper.style;
        // At most nb_groupes legends are copied into the style; extra ones in the file are
        // ignored.
        for (std::size_t i = 0; i < t_.legendes.size() && i < static_cast<std::size_t>(nb_groupes); ++i)
            style.ecrit(sty_legende, static_cast<int>(i) + 1, t_.legendes[i]);
        emit style_groupes_change();
    }
    bool miroir = false;
    // A size of 1..1000 from the file is shown and stored as the box's accepted value, and is
    // mirrored to the window at the end.
    if (const auto taille = entier_tape(texte_qt(t_.taille_legende), 1, 1000);
        taille && !t_.taille_legende.empty()) {
        taille_legende_->setText(QString::number(*taille));
        taille_legende_->setProperty("valeur_admise", *taille);
        miroir = true;
    }
    if (!t_.legende_x.empty() && !t_.legende_y.empty()) {
        const auto x = entier_tape(texte_qt(t_.legende_x), -coordonnee_max, coordonnee_max);
        const auto y = entier_tape(texte_qt(t_.legende_y), -coordonnee_max, coordonnee_max);
        if (x && y) {
            legende_x_ = *x;
            legende_y_ = *y;
            // The window writes this position into its settings through change_reglages and
            // redraws.
            emit position_legende_lue(*x, *y);
        }
    }
    relit_colonnes();
    montre_ternaire();
    signale({});
    // Emitted last, so applique_miroir reads the size box already updated above.
    if (miroir) emit reglages_miroir_changes();
    return true;
}

bool panneau_ternaire::sauve_fichier(const fs::path& chemin) {
    // The legends of the zones come from the group legend table.
    const grille_texte& legendes = session_.document.legendes;
    t_.legendes.clear();
    // Legends are taken from rows 1..nb_groupes of the legend table, stopping at its last row.
    for (int g = 1; g <= nb_groupes && g < legendes.nb_lignes(); ++g)
        t_.legendes.push_back(legendes.cellule(leg_legende, g));
    // The legend position saved is the one last shown by the window, or the one last read from a
    // file.
    t_.legende_x = std::to_string(legende_x_);
    t_.legende_y = std::to_string(legende_y_);
    // A size box that does not parse keeps the size already in t_.
    if (const auto v = entier_tape(taille_legende_->text(), 1, 1000))
        t_.taille_legende = std::to_string(*v);
    const statut s = sauve_ternaire(chemin, t_);
    if (!s) {
        boite().information(s.message());
        return false;
    }
    // Only a successful write changes the current file and the remembered paths.
    fichier_ = chemin;
    present_ = true;
    memorise_fichier(chemin);
    montre_nom_fichier();
    return true;
}

void panneau_ternaire::ouvrir() {
    // The dialog starts in the remembered folder, with the current file's name already filled in.
    const fs::path dossier = dossier_dernier_fichier();
    const fs::path chemin =
        choix_fichier_a_lire(texte_panneau(1302, "Choix du ondavia ternaire"),
                             texte_qt(texte_chemin(dossier)),
                             texte_qt(texte_chemin(fichier_.filename())));
    if (chemin.empty()) return;
    // Only a successful read asks for a redraw.
    if (lit_fichier(chemin)) emit redessin_demande();
}

void panneau_ternaire::sauver() {
    // The dialog starts in the remembered folder only, or with no folder when none is remembered.
    fs::path dossier;
    if (!session_.repertoire.empty())
        if (const auto d = lit_memoire_ternaire(session_.repertoire / fichier_dossier_ternaire))
            dossier = fs::u8path(*d);
    const fs::path choisi = choix_fichier_a_ecrire(texte_panneau(1303, "Nom du ondavia ternaire"),
                                                   texte_qt(texte_chemin(dossier)));
    if (choisi.empty()) return;
    // The question is asked on the name actually written, extension included, so that a name
    // typed without ".ternaire.txt" never replaces an existing zone file unasked.
    const fs::path cible = nom_fichier_ternaire(choisi);
    std::error_code erreur;
    // The error_code overload never throws; when existence cannot be checked, the file is written
    // without asking.
    if (fs::exists(cible, erreur) &&
        boite().boite_message("", "ON",
                              texte_message_ou(1304, "Le fichier existe déjà, voulez-vous le remplacer ?")) != 'O')
        return;
    sauve_fichier(cible);
}

void panneau_ternaire::nouveau() {
    // The editing panel opens even if the user then declines to clear the set-up.
    edition_->show();
    // Asked whenever a set-up is shown, lines or not: its title and quantities would go too.
    if (present_ &&
        boite().boite_message("", "ON",
                              texte_message_ou(1305, "Voulez-vous effacer les données de construction du ondavia ternaire ?")) !=
            'O')
        return;
    fichier_.clear();
    // After clearing, lines are drawn black and the legend box is unchecked without emitting
    // toggled. The window then receives the mirror settings and a redraw, and the document is
    // marked modified.
    vide_ternaire(t_);
    couleur_droites_ = rgb(0, 0, 0);
    present_ = true;
    droite_courante_ = zone_courante_ = -1;
    montre_ternaire();
    {
        const QSignalBlocker bloque(legende_);
        legende_->setChecked(false);
    }
    emit reglages_miroir_changes();
    emit redessin_demande();
    marque_document_modifie();
}

void panneau_ternaire::modifier() {
    edition_->show();
    // Makes the current set-up drawable even if none was ever loaded, and refreshes the column
    // lists in case the table changed.
    present_ = true;
    relit_colonnes();
    emit redessin_demande();
}

void panneau_ternaire::utiliser() {
    // Hiding the editing panel ends the red marking, since applique then passes -1, and stops clic
    // from taking clicks.
    edition_->hide();
    emit redessin_demande();
}

void panneau_ternaire::editer_texte() {
    // The remembered last file wins over fichier_; with neither, the panel only beeps.
    fs::path chemin = fichier_;
    if (!session_.repertoire.empty())
        if (const auto f = lit_memoire_ternaire(session_.repertoire / fichier_dernier_ternaire))
            chemin = fs::u8path(*f);
    if (chemin.empty()) {
        QApplication::beep();
        return;
    }
    ouvre_editeur(chemin);
}

// The steps run in order: refusal check, confirmation, a message giving the number of lines, the
// counting dots, the detection itself, the refilled zone table, the coloured dots and the closing
// message. peint_points may be empty, and then no dots are painted.
void panneau_ternaire::detecter_surfaces() {
    if (const auto refus = refus_une_seule_zone(t_)) {
        boite().information(*refus);
        return;
    }
    if (boite().boite_message(titre_confirmation_detection(), "ON", texte_confirmation_zones()) != 'O')
        return;
    boite().information(message_decompte(static_cast<int>(t_.droites.size())));
    if (peint_points) peint_points(balayage_decompte());
    const int nombre = detecte_surfaces(t_);
    zone_courante_ = -1;
    montre_nombres();
    remplit_zones();
    boite().information(message_decompte_termine(nombre));
    if (peint_points) peint_points(balayage_couleurs(t_, session_.document.couleurs));
    boite().information(message_fin_detection(nombre));
    ternaire_change();
}

void panneau_ternaire::colorer() {
    // Paints the zones' colour dots on the current image without changing the set-up; the next
    // redraw erases them.
    if (peint_points) peint_points(balayage_couleurs(t_, session_.document.couleurs));
    boite().information(message_colorer());
}

void panneau_ternaire::affecter() {
    if (const auto refus = refus_une_seule_zone(t_)) {
        boite().information(*refus);
        return;
    }
    if (boite().boite_message(titre_confirmation_affectation(), "ON", texte_confirmation_zones()) !=
        'O')
        return;
    // When classification fails, its message is shown and the diagram is not redrawn. The document
    // is marked modified only when at least one analysis changed.
    const auto bilan = classe_analyses(session_.document.table, session_.especes, t_);
    if (!bilan) {
        boite().information(bilan.message());
        return;
    }
    if (bilan->modifiees > 0) marque_document_modifie();
    emit redessin_demande();
}

} // namespace ondavia
