// The BDH+ panel of the main window.
#include "external/bdh/ui/bdh_panel.hpp"

#include "io/ui/qt_text.hpp"
#include "app/session.hpp"
#include "core/questions.hpp"
#include "core/text_file.hpp"
#include "io/message_catalogue.hpp"
#include "io/ui/localised_texts.hpp"
#include "io/ui/window_placement.hpp"
#include "io/ui/wait_cursor.hpp"

#include <QApplication>
#include <QClipboard>
#include <QFileDialog>
#include <QFontDatabase>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include <algorithm>

namespace ondavia {

namespace fs = std::filesystem;

namespace {

// A count with its digits in groups of three separated by spaces ("190 435").
std::string en_milliers(long n) {
    // Inserts a space every three digits, counting from the right. "190435" gets one at index 3
    // and becomes "190 435". "1234567" gets one at 4, then at 1, and becomes "1 234 567". The sign
    // is added back after grouping.
    std::string chiffres = std::to_string(n < 0 ? -n : n);
    for (int k = static_cast<int>(chiffres.size()) - 3; k > 0; k -= 3)
        chiffres.insert(static_cast<std::size_t>(k), " ");
    return n < 0 ? "-" + chiffres : chiffres;
}

QString filtre_classeurs() {
    // Two filter entries separated by ";;": workbooks, then all files, with captions from the
    // catalogue.
    return message_qt(1922) + QStringLiteral(" (*.xlsx *.ods *.xls);;") + message_qt(682) +
           QStringLiteral(" (*)");
}

} // namespace

panneau_bdh::panneau_bdh(session_ondavia& session, QWidget* parent)
    : QDialog(parent), session_(session) {
    // The widgets exist before the callbacks below are set. The callbacks read the fields only
    // when they are called.
    construit();
    const auto depart = [this] {
        // The starting folder of both workbook dialogs: the folder of the workbook in the field,
        // or the program's directory for a bare name.
        const fs::path c = chemin_classeur_bdh(reglage(), session_.repertoire);
        return texte_qt(texte_chemin(c.has_parent_path() ? c.parent_path() : session_.repertoire));
    };
    dialogues.choisit_classeur = [this, depart] {
        const QString nom =
            QFileDialog::getOpenFileName(this, message_qt(1921), depart(), filtre_classeurs());
        // A cancelled dialog returns an empty string, turned into the empty path that
        // prepare_formatage_bdh and the buttons take as "cancelled".
        return nom.isEmpty() ? fs::path() : fs::u8path(texte_std(nom));
    };
    dialogues.choisit_copie_modele = [this, depart] {
        const QString nom =
            QFileDialog::getSaveFileName(this, message_qt(1923), depart(), filtre_classeurs());
        return nom.isEmpty() ? fs::path() : fs::u8path(texte_std(nom));
    };
    choix_repertoire = [this] {
        const QString nom =
            QFileDialog::getExistingDirectory(this, message_qt(1920), champs_[2]->text());
        return nom.isEmpty() ? fs::path() : fs::u8path(texte_std(nom));
    };
    presse_papier = [](const std::string& texte) {
        // Passed to the export through services_bdh, along with ouvre_editeur.
        QGuiApplication::clipboard()->setText(texte_qt(texte));
    };
}

void panneau_bdh::construit() {
    legende(this, 1900);
    // Non-modal, so the main window stays usable while the panel is open.
    setModal(false);
    setStyleSheet(QStringLiteral("QPushButton { padding: 4px 12px; }"));
    // The panel scrolls on a screen too low for it.
    auto* contenu = new QWidget(this);
    contenu_ = contenu;
    auto* dehors = new QVBoxLayout(this);
    dehors->setContentsMargins(0, 0, 0, 0);
    defilement_ = new zone_defilante(contenu, this);
    dehors->addWidget(defilement_);
    auto* principal = new QVBoxLayout(contenu);
    principal->setContentsMargins(12, 10, 12, 10);
    principal->setSpacing(8);

    // The six fields of oreHplus.ini, with the workbook's and the folder's buttons.
    auto* boite = new QGroupBox(QStringLiteral("oreHplus.ini"), contenu);
    auto* grille = new QGridLayout(boite);
    grille->setHorizontalSpacing(8);
    // Catalogue numbers of the six captions. Index k matches the field order of reglage() and
    // remplit(): 0 workbook, 1 prefix, 2 folder, 3 and 4 e-mails, 5 site.
    const int etiquettes[6] = {1902, 1905, 1906, 1907, 1908, 1909};
    for (int k = 0; k < 6; ++k) {
        auto* e = new QLabel(boite);
        legende(e, etiquettes[k]);
        champs_[k] = new QLineEdit(boite);
        champs_[k]->setMinimumWidth(360);
        grille->addWidget(e, k, 0);
        grille->addWidget(champs_[k], k, 1);
        // Fires for user edits and for setText alike. champ_modifie tells the two apart through
        // remplissage_.
        connect(champs_[k], &QLineEdit::textChanged, this, [this] { champ_modifie(); });
    }
    // The placeholder is set again whenever the language changes.
    texte_localise(champs_[2], [this] { champs_[2]->setPlaceholderText(message_qt(1930)); });
    auto* boutons_classeur = new QHBoxLayout;
    autre_ = new QPushButton(boite);
    legende(autre_, 1903);
    editer_ = new QPushButton(boite);
    legende(editer_, 1904);
    boutons_classeur->addWidget(autre_);
    boutons_classeur->addWidget(editer_);
    grille->addLayout(boutons_classeur, 0, 2);
    repertoire_ = new QPushButton(QStringLiteral("..."), boite);
    repertoire_->setFixedWidth(40);
    grille->addWidget(repertoire_, 2, 2, Qt::AlignLeft);
    auto* boutons_ini = new QHBoxLayout;
    enregistrer_ = new QPushButton(boite);
    legende(enregistrer_, 1910);
    reenregistrer_ = new QPushButton(boite);
    legende(reenregistrer_, 1911);
    reenregistrer_->setStyleSheet(QStringLiteral("QPushButton { font-weight: bold; }"));
    // Hidden until the user edits a field. champ_modifie shows it and remplit hides it again.
    reenregistrer_->hide();
    boutons_ini->addWidget(enregistrer_);
    boutons_ini->addWidget(reenregistrer_);
    boutons_ini->addStretch();
    grille->addLayout(boutons_ini, 6, 0, 1, 3);
    grille->setColumnStretch(1, 1);
    principal->addWidget(boite);

    source_ = new QLabel(contenu);
    source_->setTextInteractionFlags(Qt::TextSelectableByMouse);
    principal->addWidget(source_);
    noms_ = new QLabel(contenu);
    noms_->setTextInteractionFlags(Qt::TextSelectableByMouse);
    principal->addWidget(noms_);

    // The two steps, the progress and the count of lines written.
    auto* etapes = new QHBoxLayout;
    utiliser_ = new QPushButton(contenu);
    legende(utiliser_, 1913);
    traiter_ = new QPushButton(contenu);
    legende(traiter_, 1914);
    progression_ = new QLabel(contenu);
    lignes_ = new QLabel(contenu);
    etapes->addWidget(utiliser_);
    etapes->addWidget(traiter_);
    etapes->addSpacing(12);
    etapes->addWidget(progression_);
    etapes->addWidget(lignes_);
    etapes->addStretch();
    principal->addLayout(etapes);

    // The correspondence read from the workbook, its headings and altitudes.
    auto* titre_liste = new QLabel(contenu);
    legende(titre_liste, 1929);
    principal->addWidget(titre_liste);
    resume_ = new QLabel(contenu);
    resume_->setWordWrap(true);
    resume_->setTextInteractionFlags(Qt::TextSelectableByMouse);
    principal->addWidget(resume_);
    liste_ = new QPlainTextEdit(contenu);
    liste_->setReadOnly(true);
    liste_->setFont(QFontDatabase::systemFont(QFontDatabase::FixedFont));
    liste_->setLineWrapMode(QPlainTextEdit::NoWrap);
    liste_->setMinimumHeight(240);
    // Stretch factor 1 gives the list all the extra height.
    principal->addWidget(liste_, 1);

    connect(autre_, &QPushButton::clicked, this, [this] {
        if (!dialogues.choisit_classeur) return;
        const fs::path choisi = dialogues.choisit_classeur();
        if (choisi.empty()) return;
        // Only changes the field. The workbook is read later by utiliser_ or traiter_, since
        // classeur_lu_ no longer matches the field.
        champs_[0]->setText(texte_qt(nom_classeur_a_garder(choisi, session_.repertoire)));
    });
    connect(editer_, &QPushButton::clicked, this, [this] {
        // Nothing happens when no spreadsheet opener is set.
        if (ouvre_tableur) ouvre_tableur(chemin_classeur_bdh(reglage(), session_.repertoire));
    });
    connect(repertoire_, &QPushButton::clicked, this, [this] {
        if (!choix_repertoire) return;
        const fs::path choisi = choix_repertoire();
        if (!choisi.empty()) champs_[2]->setText(texte_qt(texte_chemin(choisi)));
    });
    connect(enregistrer_, &QPushButton::clicked, this, [this] { enregistre(); });
    connect(reenregistrer_, &QPushButton::clicked, this, [this] { enregistre(); });
    connect(utiliser_, &QPushButton::clicked, this, [this] { utilise_formatage(); });
    connect(traiter_, &QPushButton::clicked, this, [this] { traite_donnees(); });
    // The composed texts follow the language.
    texte_localise(this, [this] {
        // The three texts are rebuilt on a language change from the current state.
        montre_source();
        montre_noms();
        montre_formatage();
    });
}

void panneau_bdh::montre_source() {
    // Only the data file's name is shown, not its folder.
    source_->setText(message_qt(1915).arg(texte_qt(texte_chemin(fichier_donnees().filename()))));
}

fs::path panneau_bdh::fichier_donnees() const {
    // chemin_affiche is preferred whenever it is non-empty.
    return fs::u8path(session_.chemin_affiche.empty() ? session_.fichier_courant
                                                      : session_.chemin_affiche);
}

reglage_bdh panneau_bdh::reglage() const {
    reglage_bdh r;
    std::string* champs[6] = {&r.classeur,           &r.prefixe,          &r.repertoire,
                              &r.mail_contributeurs, &r.mail_validateurs, &r.site};
    for (int k = 0; k < 6; ++k)
        *champs[k] = texte_std(champs_[k]->text());
    return r;
}

void panneau_bdh::remplit(const reglage_bdh& r) {
    // remplissage_ keeps the textChanged signals from these setText calls from marking the fields
    // as modified. modifie_ is then cleared.
    remplissage_ = true;
    const std::string* champs[6] = {&r.classeur,           &r.prefixe,          &r.repertoire,
                                    &r.mail_contributeurs, &r.mail_validateurs, &r.site};
    for (int k = 0; k < 6; ++k)
        champs_[k]->setText(texte_qt(*champs[k]));
    remplissage_ = false;
    modifie_ = false;
    reenregistrer_->hide();
    // The names are refreshed explicitly, whatever signals setText emitted.
    montre_noms();
}

void panneau_bdh::champ_modifie() {
    // The file names follow the prefix even while the fields are being filled.
    montre_noms();
    if (remplissage_) return;
    modifie_ = true;
    reenregistrer_->show();
}

void panneau_bdh::montre_noms() {
    const noms_bdh n = noms_fichiers_bdh(texte_std(champs_[1]->text()));
    noms_->setText(message_qt(1916) + QStringLiteral("\n   ") + texte_qt(n.mesures) +
                   QStringLiteral("\n   ") + texte_qt(n.echantillons) + QStringLiteral("\n   ") +
                   texte_qt(n.debits));
}

void panneau_bdh::bascule() {
    // A second call hides the panel. Each opening reads oreHplus.ini again, so unsaved edits from
    // an earlier opening are dropped.
    if (isVisible()) {
        hide();
        return;
    }
    const fs::path ini = session_.repertoire / fichier_ini_bdh;
    std::error_code ec;
    auto lu = fs::is_regular_file(ini, ec)
                  ? lit_reglage_bdh(ini)
                  : resultat<reglage_bdh>::echec(
                        texte_message_ou(1875, "fichier oreHplus.ini impossible à trouver dans %1",
                                         {texte_chemin(session_.repertoire)}));
    // A missing or unreadable file is shown, and the panel stays hidden.
    if (!lu) {
        questions_courantes().information(lu.message());
        return;
    }
    remplit(*lu);
    // The read workbook is dropped, so the next export reads it again.
    formatage_.reset();
    classeur_lu_.clear();
    progression_->clear();
    lignes_->clear();
    montre_source();
    montre_formatage();
    show();
    if (parentWidget()) {
        // The size of the captions in force (the language may have changed while the panel was
        // hidden), once shown; centred on the main window, 50 pixels higher, within the screen.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::LayoutRequest);
        defilement_->updateGeometry();
        layout()->activate();
        place_dans_l_ecran(*this, sizeHint(), false);
        const QRect cadre = parentWidget()->window()->frameGeometry();
        move(cadre.center() - rect().center() - QPoint(0, 50));
        place_dans_l_ecran(*this, size(), false);
    }
    raise();
}

bool panneau_bdh::enregistre() {
    const fs::path ini = session_.repertoire / fichier_ini_bdh;
    // Any answer other than 'O' writes nothing and returns false.
    if (questions_courantes().boite_message(
            "", "ON",
            texte_std(message_qt(1912).arg(texte_qt(texte_chemin(session_.repertoire))))) != 'O')
        return false;
    if (auto s = ecrit_reglage_bdh(ini, reglage()); !s) {
        questions_courantes().information(s.message());
        return false;
    }
    // The fields as the file now holds them.
    if (auto relu = lit_reglage_bdh(ini)) remplit(*relu);
    return true;
}

bool panneau_bdh::utilise_formatage() {
    reglage_bdh r = reglage();
    // Taken before the call, because setting field 0 at 892 goes through champ_modifie and sets
    // modifie_ too. A workbook changed by the checks therefore also counts as an edit.
    const bool etait_modifie = modifie_;
    montre_source();
    formatage_prepare p;
    {
        // The wait cursor lasts only for the checks and the reading.
        const curseur_attente s;
        p = prepare_formatage_bdh(session_.document.table, r, session_.repertoire, dialogues);
    }
    // After a copy of the template, prepare_formatage_bdh has already saved the setup file.
    if (p.issue == issue_formatage::panneau_ferme) {
        hide();
        return false;
    }
    // The field follows the workbook that prepare_formatage_bdh chose, even when that workbook
    // could not be read afterwards.
    if (r.classeur != texte_std(champs_[0]->text())) champs_[0]->setText(texte_qt(r.classeur));
    if (p.issue != issue_formatage::lu) return false;
    // The fields the user changed are kept without asking once the workbook has been read.
    if (etait_modifie || modifie_) {
        if (auto s = ecrit_reglage_bdh(session_.repertoire / fichier_ini_bdh, reglage()); !s)
            questions_courantes().information(s.message());
        else
            remplit(reglage());
    }
    formatage_ = std::move(p.formatage);
    // Records the field's text, which traite_donnees compares to decide whether to read the
    // workbook again.
    classeur_lu_ = r.classeur;
    montre_formatage();
    return true;
}

void panneau_bdh::montre_formatage() {
    if (!formatage_) {
        resume_->clear();
        liste_->clear();
        return;
    }
    const formatage_bdh& f = *formatage_;
    // The correspondence in columns: each cell padded to the widest of its column.
    std::vector<int> largeurs;
    for (const auto& ligne : f.correspondance)
        for (std::size_t c = 0; c < ligne.size(); ++c) {
            if (largeurs.size() <= c) largeurs.push_back(0);
            largeurs[c] = std::max(largeurs[c], static_cast<int>(texte_qt(ligne[c]).size()));
        }
    // The width of the largest row number: 12 rows gives 2. The heading row (k = 0) gets a blank
    // number of that width.
    const int chiffres = static_cast<int>(QString::number(f.correspondance.size()).size());
    QStringList l;
    for (std::size_t k = 0; k < f.correspondance.size(); ++k) {
        QStringList cellules;
        const auto& ligne = f.correspondance[k];
        for (std::size_t c = 0; c < ligne.size(); ++c)
            cellules << (c + 1 < ligne.size() ? texte_qt(ligne[c]).leftJustified(largeurs[c])
                                              : texte_qt(ligne[c]));
        const QString numero = k == 0 ? QString() : QString::number(k);
        l << numero.rightJustified(chiffres) + QStringLiteral("  <") +
                 cellules.join(QStringLiteral("  ")) + QLatin1Char('>');
    }
    l << QString();
    l << message_qt(1926).arg(texte_qt(f.entete_mesures));
    l << message_qt(1927).arg(texte_qt(f.entete_echantillons));
    l << message_qt(1928).arg(texte_qt(f.entete_debits));
    liste_->setPlainText(l.join(QLatin1Char('\n')));

    const long analyses = session_.document.table.nb_analyses();
    // Rows exclude the heading row. Example: 150 analyses with 40 rows shows "6 000" as their
    // product.
    const long rangs =
        f.correspondance.empty() ? 0 : static_cast<long>(f.correspondance.size()) - 1;
    // Fields of the measurement heading: "a;b;c" has 2 semicolons, giving 3. An empty heading
    // gives 0.
    const long colonnes =
        f.entete_mesures.empty()
            ? 0
            : static_cast<long>(std::count(f.entete_mesures.begin(), f.entete_mesures.end(), ';')) +
                  1;
    // The four values fill %1 to %4 of message 1917, in order.
    resume_->setText(message_qt(1917)
                         .arg(QString::number(analyses))
                         .arg(QString::number(rangs))
                         .arg(texte_qt(en_milliers(analyses * rangs)))
                         .arg(QString::number(colonnes)) +
                     QStringLiteral("   |   ") + message_qt(1918).arg(texte_qt(f.methode_debit)) +
                     QStringLiteral("   |   ") + message_qt(1919).arg(f.altitudes.size()));
}

bilan_bdh panneau_bdh::traite_donnees() {
    // The workbook of the field, read first when it has not been (or was changed since).
    if ((!formatage_ || classeur_lu_ != texte_std(champs_[0]->text())) && !utilise_formatage())
        return {};
    montre_source();
    // An empty or relative output folder is taken from the data file's folder; without a data
    // file the user picks one. A folder found for an empty field is shown in it (and may be
    // saved with the six fields); a relative one stays as typed.
    fs::path dossier = repertoire_sortie_bdh(texte_std(champs_[2]->text()), fichier_donnees());
    if (dossier.empty()) {
        // Without a data-file folder the user picks one, and cancelling ends the export.
        if (choix_repertoire) dossier = choix_repertoire();
        if (dossier.empty()) return {};
        champs_[2]->setText(texte_qt(texte_chemin(dossier)));
    } else if (champs_[2]->text().trimmed().isEmpty()) {
        champs_[2]->setText(texte_qt(texte_chemin(dossier)));
    }

    demande_bdh demande;
    demande.reglage = reglage();
    // The export receives the resolved folder, whatever the field shows.
    demande.reglage.repertoire = texte_chemin(dossier);
    demande.fichier_donnees = texte_chemin(fichier_donnees());
    services_bdh services;
    services.presse_papier = presse_papier;
    services.edite = ouvre_editeur;
    services.progression = [this](int pourcent) {
        progression_->setText(QString::number(pourcent) + QStringLiteral("%   "));
        // repaint draws at once, since exporte_bdh runs synchronously on this thread and no events
        // are processed before it returns.
        progression_->repaint();
    };
    progression_->setText(message_qt(1925));
    lignes_->clear();
    bilan_bdh b;
    {
        const curseur_attente s;
        b = exporte_bdh(session_.document.table, *formatage_, demande, services);
    }
    if (!b.ecrits) {
        progression_->clear();
        // An empty error message shows nothing.
        if (!b.erreur.empty()) questions_courantes().information(b.erreur);
        return b;
    }
    lignes_->setText(message_qt(1924).arg(texte_qt(en_milliers(b.lignes))));
    // Each written file is opened in the editor, when an editor callback is set.
    if (ouvre_editeur)
        for (const fs::path& f : b.fichiers)
            ouvre_editeur(f);
    return b;
}

} // namespace ondavia
