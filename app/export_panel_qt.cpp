// The export panel of the main window: controls bound to numbered captions, forwarding to
// the table export of app/table_export.hpp.
#include "app/export_panel_qt.hpp"
#include "app/text_editor_qt.hpp"

#include "app/column_lists.hpp"
#include "app/export_target.hpp"
#include "io/ui/qt_text.hpp"
#include "app/session.hpp"
#include "app/settings.hpp"
#include "core/cell_numbers.hpp"
#include "core/questions.hpp"
#include "core/text_file.hpp"
#include "external/r/ui/r_link_bar.hpp"
#include "io/message_catalogue.hpp"
#include "io/ui/localised_texts.hpp"
#include "io/ui/window_placement.hpp"
#include "io/ui/wait_cursor.hpp"

#include <QApplication>
#include <QButtonGroup>
#include <QCheckBox>
#include <QClipboard>
#include <QComboBox>
#include <QFileDialog>
#include <QGridLayout>
#include <QGroupBox>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>
#include <QStyle>
#include <QTableWidget>
#include <QVBoxLayout>

namespace ondavia {

namespace fs = std::filesystem;

namespace {

QString filtre_listes() {
    // Entries are separated by ";;": list files (*.dls) first, then all files.
    return message_qt(488) + QStringLiteral("  (*.dls);;") + message_qt(682) +
           QStringLiteral(" (*.*)");
}

} // namespace

// The three choosers and ouvre_editeur are replaceable function members. An empty path from a
// chooser means the user cancelled, and each caller then returns without acting.
panneau_export::panneau_export(session_ondavia& session, fonction_selection selection,
                               QWidget* parent)
    : QDialog(parent), session_(session), selection_(std::move(selection)) {
    construit();
    choix_liste_a_enregistrer = [this] {
        const QString nom = QFileDialog::getSaveFileName(
            this, message_qt(486), texte_qt(texte_chemin(session_.repertoire)), filtre_listes());
        return nom.isEmpty() ? fs::path() : fs::u8path(texte_std(nom));
    };
    choix_liste_a_lire = [this] {
        const QString nom = QFileDialog::getOpenFileName(
            this, message_qt(487), texte_qt(texte_chemin(session_.repertoire)), filtre_listes());
        return nom.isEmpty() ? fs::path() : fs::u8path(texte_std(nom));
    };
    choix_repertoire = [this] {
        // The folder dialog opens on the export folder currently in effect, worked out from the
        // saved setting and the session folder.
        const fs::path actuel =
            repertoire_export(session_.reglages.repertoire_presse_papier, session_.repertoire);
        const QString nom = QFileDialog::getExistingDirectory(this, message_qt(485),
                                                              texte_qt(texte_chemin(actuel)));
        return nom.isEmpty() ? fs::path() : fs::u8path(texte_std(nom));
    };
    ouvre_editeur = [](const fs::path& f) { ouvre_dans_editeur(f); };
    relit_colonnes();
    montre_cible();
}

void panneau_export::construit() {
    legende(this, 446);
    // The panel is modeless so the main window stays usable while it is open.
    setModal(false);
    setStyleSheet(QStringLiteral("QPushButton { padding: 4px 12px; }"));
    // The panel scrolls on a screen too low for it.
    auto* contenu = new QWidget(this);
    auto* dehors = new QVBoxLayout(this);
    dehors->setContentsMargins(0, 0, 0, 0);
    // Content is placed inside zone_defilante instead of directly in the dialog.
    dehors->addWidget(new zone_defilante(contenu, this));
    auto* principal = new QVBoxLayout(contenu);
    principal->setContentsMargins(12, 10, 12, 10);
    principal->setSpacing(8);

    // What to export and the value kind, side by side.
    auto* haut = new QHBoxLayout;
    haut->setSpacing(12);
    auto* boite_quoi = new QGroupBox(this);
    legende(boite_quoi, 447);
    auto* l_quoi = new QVBoxLayout(boite_quoi);
    groupe_quoi_ = new QButtonGroup(this);
    const int textes_quoi[] = {448, 449, 450, 451, 452, 453, 454};
    for (int i = 0; i < 7; ++i) {
        quoi_[i] = new QRadioButton(boite_quoi);
        legende(quoi_[i], textes_quoi[i]);
        // Button ids 0 to 6 are cast to quoi_exporter in reglages, so the button order must follow
        // that enum.
        groupe_quoi_->addButton(quoi_[i], i);
        l_quoi->addWidget(quoi_[i]);
    }
    quoi_[0]->setChecked(true);
    haut->addWidget(boite_quoi, 3);

    auto* boite_valeurs = new QGroupBox(this);
    legende(boite_valeurs, 503);
    auto* l_valeurs = new QVBoxLayout(boite_valeurs);
    groupe_valeurs_ = new QButtonGroup(this);
    for (int i = 0; i < 7; ++i) {
        valeurs_[i] = new QRadioButton(boite_valeurs);
        legende(valeurs_[i], 455 + i);
        // Captions 455 to 461 are consecutive. The ids are cast to sorte_valeur, and lit_liste
        // selects a button by the list's stored value index.
        groupe_valeurs_->addButton(valeurs_[i], i);
        l_valeurs->addWidget(valeurs_[i]);
    }
    valeurs_[0]->setChecked(true);
    haut->addWidget(boite_valeurs, 2);
    principal->addLayout(haut);

    // The column ticks.
    auto* explication = new QLabel(this);
    legende(explication, 462);
    principal->addWidget(explication);
    // The table has one row and no columns until relit_colonnes sets them from the document.
    coches_ = new QTableWidget(1, 0, this);
    coches_->verticalHeader()->hide();
    coches_->setEditTriggers(QAbstractItemView::NoEditTriggers);
    coches_->setSelectionMode(QAbstractItemView::NoSelection);
    coches_->horizontalHeader()->setDefaultSectionSize(64);
    coches_->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    coches_->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    // One heading row and one tick row, always whole above the scroll bar.
    const int ligne = coches_->fontMetrics().height() + 12;
    coches_->horizontalHeader()->setFixedHeight(ligne);
    coches_->verticalHeader()->setDefaultSectionSize(ligne);
    // The fixed height is the header, one row, the scroll bar, the frame on both sides, and 2
    // spare pixels. For example, a font height of 14 gives rows of 26, and with a scroll bar of 16
    // and a frame of 1 the height is 52 + 16 + 2 + 2 = 72.
    coches_->setFixedHeight(2 * ligne + coches_->style()->pixelMetric(QStyle::PM_ScrollBarExtent) +
                            2 * coches_->frameWidth() + 2);
    infobulle(coches_, 462);
    connect(coches_, &QTableWidget::cellClicked, this,
            [this](int, int colonne) { bascule_coche(colonne); });
    principal->addWidget(coches_);

    auto* sous_coches = new QHBoxLayout;
    tout_decocher_ = new QPushButton(this);
    legende(tout_decocher_, 463);
    // An empty list leaves every column unticked.
    connect(tout_decocher_, &QPushButton::clicked, this, [this] { montre_coches({}); });
    sous_coches->addWidget(tout_decocher_);
    sans_intitule_ = new QCheckBox(this);
    legende(sans_intitule_, 464);
    sous_coches->addSpacing(16);
    sous_coches->addWidget(sans_intitule_);
    sous_coches->addStretch();
    principal->addLayout(sous_coches);

    // The column lists.
    auto* boite_listes = new QGroupBox(this);
    legende(boite_listes, 505);
    auto* l_listes = new QHBoxLayout(boite_listes);
    enregistrer_sous_ = new QPushButton(boite_listes);
    legende(enregistrer_sous_, 482);
    enregistrer_ = new QPushButton(boite_listes);
    legende(enregistrer_, 483);
    lire_ = new QPushButton(boite_listes);
    legende(lire_, 484);
    l_listes->addWidget(enregistrer_sous_);
    l_listes->addWidget(enregistrer_);
    l_listes->addWidget(lire_);
    l_listes->addStretch();
    connect(enregistrer_sous_, &QPushButton::clicked, this, &panneau_export::enregistre_sous);
    connect(enregistrer_, &QPushButton::clicked, this, &panneau_export::enregistre_chd);
    connect(lire_, &QPushButton::clicked, this, &panneau_export::lit_liste);
    principal->addWidget(boite_listes);

    // The R file.
    auto* boite_r = new QGroupBox(this);
    legende(boite_r, 465);
    auto* l_r = new QGridLayout(boite_r);
    l_r->setHorizontalSpacing(10);
    groupe_format_ = new QButtonGroup(this);
    for (int i = 0; i < 3; ++i) {
        format_[i] = new QRadioButton(boite_r);
        legende(format_[i], 466 + i);
        groupe_format_->addButton(format_[i], i);
        l_r->addWidget(format_[i], i, 0, 1, 4);
    }
    // Format ids 0 to 2 are cast to format_r; the second format is the default.
    format_[1]->setChecked(true);
    auto* etiquette_index = new QLabel(boite_r);
    legende(etiquette_index, 469);
    index_ = new QComboBox(boite_r);
    const int textes_index[] = {470, 471, 472, 473, 474, 476, 477};
    for (int i = 0; i < 7; ++i) {
        index_->addItem(QString());
        // Each empty item is added first so that element_liste has a row to caption. The combo row
        // is later cast to index_unique.
        element_liste(index_, i, textes_index[i]);
    }
    index_->setSizeAdjustPolicy(QComboBox::AdjustToContents);
    auto* etiquette_liaison = new QLabel(boite_r);
    legende(etiquette_liaison, 478);
    liaison_ = new QLineEdit(QStringLiteral("_"), boite_r);
    liaison_->setMaximumWidth(48);
    auto* ligne_index = new QHBoxLayout;
    ligne_index->setSpacing(8);
    ligne_index->addWidget(etiquette_index);
    ligne_index->addWidget(index_);
    ligne_index->addSpacing(16);
    ligne_index->addWidget(etiquette_liaison);
    ligne_index->addWidget(liaison_);
    ligne_index->addStretch();
    l_r->addLayout(ligne_index, 3, 0, 1, 4);
    legendes_ = new QCheckBox(boite_r);
    legende(legendes_, 479);
    auto* etiquette_manquant = new QLabel(boite_r);
    legende(etiquette_manquant, 502);
    manquant_ = new QLineEdit(QStringLiteral("NA"), boite_r);
    manquant_->setMaximumWidth(64);
    auto* ligne_options = new QHBoxLayout;
    ligne_options->setSpacing(8);
    ligne_options->addWidget(legendes_);
    ligne_options->addSpacing(16);
    ligne_options->addWidget(etiquette_manquant);
    ligne_options->addWidget(manquant_);
    ligne_options->addStretch();
    l_r->addLayout(ligne_options, 4, 0, 1, 4);
    connect(groupe_format_, &QButtonGroup::idClicked, this, [this](int) { montre_format(); });
    principal->addWidget(boite_r);
    // Called here before lien_r_ exists, which montre_format guards against, and again at the end
    // so the R bar also receives the format.
    montre_format();

    // The folder and the two export buttons.
    auto* ligne_cible = new QHBoxLayout;
    auto* etiquette_cible = new QLabel(this);
    legende(etiquette_cible, 504);
    cible_ = new QLabel(this);
    cible_->setTextInteractionFlags(Qt::TextSelectableByMouse);
    repertoire_ = new QPushButton(QStringLiteral("..."), this);
    repertoire_->setFixedWidth(40);
    connect(repertoire_, &QPushButton::clicked, this, &panneau_export::choisit_repertoire);
    ligne_cible->addWidget(etiquette_cible);
    ligne_cible->addWidget(cible_, 1);
    ligne_cible->addWidget(repertoire_);
    principal->addLayout(ligne_cible);

    auto* boutons = new QHBoxLayout;
    tableurs_ = new QPushButton(this);
    legende(tableurs_, 480);
    pour_r_ = new QPushButton(this);
    legende(pour_r_, 481);
    for (QPushButton* b : {tableurs_, pour_r_}) {
        b->setMinimumHeight(34);
    }
    boutons->addStretch();
    boutons->addWidget(tableurs_);
    boutons->addWidget(pour_r_);
    connect(tableurs_, &QPushButton::clicked, this, [this] { exporte(false); });
    connect(pour_r_, &QPushButton::clicked, this, [this] { exporte(true); });
    principal->addLayout(boutons);

    // The R link: the scripts, R started on the script of the format, the clusters read back.
    lien_r_ = new barre_lien_r(
        session_, [this] { return reglages(); }, [this] { return groupe_courant ? groupe_courant() : 1; }, this);
    lien_r_->ouvre_editeur = [this](const fs::path& f) {
        // ouvre_editeur is looked up at call time, so a later replacement still reaches the bar.
        if (ouvre_editeur) ouvre_editeur(f);
    };
    connect(lien_r_, &barre_lien_r::groupes_modifies, this, &panneau_export::groupes_modifies);
    principal->addWidget(lien_r_);
    montre_format();
}

void panneau_export::montre_format() {
    const int f = groupe_format_->checkedId();
    const bool a = f == static_cast<int>(format_r::a);
    // Only format a enables the index choice and the link text. Each format click sets the legends
    // box to checked for format c and unchecked otherwise, overriding the user's last tick.
    index_->setEnabled(a);
    liaison_->setEnabled(a);
    legendes_->setChecked(f == static_cast<int>(format_r::c));
    if (lien_r_) lien_r_->montre_format(static_cast<format_r>(f));
}

void panneau_export::bascule() {
    // The panel toggles: a visible panel is hidden. Before showing, the columns and the target
    // folder are refreshed.
    if (isVisible()) {
        hide();
        return;
    }
    relit_colonnes();
    montre_cible();
    if (parentWidget()) {
        // Centred on the main window, within the screen.
        place_dans_l_ecran(*this, sizeHint(), false);
        const QRect cadre = parentWidget()->window()->frameGeometry();
        move(cadre.center() - rect().center());
        place_dans_l_ecran(*this, size(), false);
    }
    show();
    raise();
}

std::vector<std::string> panneau_export::coches_affichees() const {
    std::vector<std::string> coches;
    for (int c = 0; c < coches_->columnCount(); ++c) {
        const QTableWidgetItem* item = coches_->item(0, c);
        // A column without an item gives an empty string, so the result always has one entry per
        // column.
        coches.push_back(item ? texte_std(item->text()) : std::string());
    }
    return coches;
}

void panneau_export::montre_coches(const std::vector<std::string>& coches) {
    for (int c = 0; c < coches_->columnCount(); ++c) {
        // Columns beyond the given list are unticked. Items are created on demand, and est_coche
        // decides whether a column shows "x".
        const std::string t = c < static_cast<int>(coches.size())
                                  ? coches[static_cast<std::size_t>(c)]
                                  : std::string();
        auto* item = coches_->item(0, c);
        if (!item) {
            item = new QTableWidgetItem;
            item->setTextAlignment(Qt::AlignCenter);
            coches_->setItem(0, c, item);
        }
        item->setText(est_coche(t) ? QStringLiteral("x") : QString());
    }
}

void panneau_export::relit_colonnes() {
    const table_analyses& table = session_.document.table;
    // Ticks follow their column's name when the table's columns changed.
    std::vector<std::string> noms_avant;
    for (int c = 0; c < coches_->columnCount(); ++c) {
        const QTableWidgetItem* h = coches_->horizontalHeaderItem(c);
        noms_avant.push_back(h ? texte_std(h->text()) : std::string());
    }
    const std::vector<std::string> avant = coches_affichees();
    // The new list is sized to the new column count, all unticked.
    std::vector<std::string> coches(static_cast<std::size_t>(table.nb_colonnes()));
    for (std::size_t i = 0; i < noms_avant.size(); ++i) {
        if (!est_coche(avant[i])) continue;
        const int c = table.cherche_colonne(noms_avant[i]);
        if (c >= 0) coches[static_cast<std::size_t>(c)] = texte_coche;
    }
    coches_->setColumnCount(table.nb_colonnes());
    QStringList intitules;
    for (int c = 0; c < table.nb_colonnes(); ++c)
        intitules << texte_qt(table.nom_colonne(c));
    coches_->setHorizontalHeaderLabels(intitules);
    montre_coches(coches);
}

void panneau_export::bascule_coche(int colonne) {
    auto coches = coches_affichees();
    // A column out of range is ignored. Ticking also switches the export choice to ticked columns.
    if (colonne < 0 || colonne >= static_cast<int>(coches.size())) return;
    auto& t = coches[static_cast<std::size_t>(colonne)];
    t = est_coche(t) ? std::string() : std::string(texte_coche);
    montre_coches(coches);
    quoi_[static_cast<int>(quoi_exporter::colonnes_cochees)]->setChecked(true);
}

reglages_export panneau_export::reglages() const {
    reglages_export r;
    r.quoi = static_cast<quoi_exporter>(groupe_quoi_->checkedId());
    r.valeurs = static_cast<sorte_valeur>(groupe_valeurs_->checkedId());
    r.coches = coches_affichees();
    r.sans_intitule = sans_intitule_->isChecked();
    r.texte_manquant = texte_std(manquant_->text());
    r.format = static_cast<format_r>(groupe_format_->checkedId());
    // With no row selected, currentIndex is -1, which is taken as the first index.
    r.index = static_cast<index_unique>(index_->currentIndex() < 0 ? 0 : index_->currentIndex());
    r.liaison = texte_std(liaison_->text());
    r.legendes_groupes = legendes_->isChecked();
    return r;
}

void panneau_export::montre_cible() {
    const fs::path dossier =
        repertoire_export(session_.reglages.repertoire_presse_papier, session_.repertoire);
    cible_->setText(texte_qt(texte_cible(dossier)));
    cible_->setToolTip(texte_qt(texte_chemin(dossier / fichier_presse_papier)));
}

std::optional<fs::path> panneau_export::exporte(bool pour_r) {
    // Columns are reread first so the ticks match the table at the moment of export.
    relit_colonnes();
    reglages_export r = reglages();
    const bool acp = pour_r && r.format == format_r::a;
    // The wait cursor lasts until the function returns.
    curseur_attente attente;
    const donnees_export d{session_.document.table, session_.document.legendes, session_.especes,
                           separateur_decimal_du_systeme()};
    // Without a selection function, an empty selection is used.
    const selection_tableau sel = selection_ ? selection_() : selection_tableau{};
    const lignes_exportees e = construit_export(d, r, sel, pour_r);
    // The ticks are redrawn from r after the export is built.
    montre_coches(r.coches);
    if (e.coches_acp_corrigees)
        questions_courantes().information(texte_message(496) + " \n " + texte_message(497) + " ");

    const fs::path dossier =
        repertoire_export(session_.reglages.repertoire_presse_papier, session_.repertoire);
    // The lines are written to the clipboard file in the export folder. Each failure message is
    // shown, and when writing fails the clipboard is left untouched and nothing is returned.
    const ecriture_presse_papier ecriture =
        ecrit_presse_papier(dossier, session_.repertoire, e.lignes);
    for (const auto& m : messages_echecs(ecriture))
        questions_courantes().information(m);
    if (!ecriture.ok) return std::nullopt;

    QString texte;
    // Each line, including the last, ends with a newline.
    for (const auto& l : e.lignes) {
        texte += texte_qt(l);
        texte += QLatin1Char('\n');
    }
    QGuiApplication::clipboard()->setText(texte);
    // The duplicate count is reported only for the R export in format a.
    if (acp && e.doublons > 0)
        questions_courantes().information(" " + texte_message(500) + " " +
                                          std::to_string(e.doublons) + " " + texte_message(501));
    if (ouvre_editeur) ouvre_editeur(ecriture.chemin);
    // The beep marks a finished export. The written path is returned to the caller.
    QApplication::beep();
    return ecriture.chemin;
}

void panneau_export::choisit_repertoire() {
    const fs::path choisi = choix_repertoire ? choix_repertoire() : fs::path();
    if (choisi.empty()) return;
    // The chosen folder goes through repertoire_export with the session folder before being
    // stored. If saving the key fails, the message is shown but the new folder is still used in
    // memory and displayed.
    const fs::path dossier = repertoire_export(texte_chemin(choisi), session_.repertoire);
    session_.reglages.repertoire_presse_papier = texte_chemin(dossier);
    const statut s = ecrit_cle(session_.chemin_reglages(), cle_repertoire_presse_papier,
                               session_.reglages.repertoire_presse_papier);
    if (!s) questions_courantes().information(s.message());
    montre_cible();
}

void panneau_export::enregistre_sous() {
    const fs::path choisi = choix_liste_a_enregistrer ? choix_liste_a_enregistrer() : fs::path();
    if (choisi.empty()) return;
    // The list is built from the current ticks and the selected value kind. If writing fails, the
    // folder is not remembered and no summary is shown.
    const fs::path chemin = avec_extension_liste(choisi);
    const liste_colonnes liste =
        liste_du_tableau(session_.document.table, coches_affichees(), groupe_valeurs_->checkedId());
    const statut s = ecrit_liste_colonnes(chemin, liste);
    if (!s) {
        questions_courantes().information(s.message());
        return;
    }
    // The list's folder is saved under cle_rep_ond; a failure is only reported.
    const statut rep =
        ecrit_repertoire(session_.chemin_reglages(), cle_rep_ond, chemin.parent_path());
    if (!rep) questions_courantes().information(rep.message());
    questions_courantes().information(texte_chemin(chemin) + " " + texte_message(489) + " " +
                                      std::to_string(liste.noms.size()) + " " + texte_message(490) +
                                      " 2 " + texte_message(491));
}

void panneau_export::enregistre_chd() {
    // The file name is fixed and the file lives in the session folder. liste_chd_enregistree is
    // emitted only after a successful write.
    const fs::path chemin = session_.repertoire / fs::u8path(fichier_liste_chd);
    const auto coches = coches_affichees();
    const liste_colonnes liste =
        liste_du_tableau(session_.document.table, coches, groupe_valeurs_->checkedId());
    const statut s = ecrit_liste_colonnes(chemin, liste);
    if (!s) {
        questions_courantes().information(s.message());
        return;
    }
    questions_courantes().information(texte_chemin(chemin) + " " + texte_message(492) + " \n\n" +
                                      std::to_string(nb_coches(coches)) + " " + texte_message(493) +
                                      "\n\n" + std::to_string(liste.noms.size()) + " " +
                                      texte_message(490) + " 2 " + texte_message(491));
    emit liste_chd_enregistree();
}

void panneau_export::lit_liste() {
    const fs::path choisi = choix_liste_a_lire ? choix_liste_a_lire() : fs::path();
    if (choisi.empty()) return;
    // The extension is checked before the file is read at all.
    if (!extension_liste(choisi)) {
        questions_courantes().information(texte_message(487) + "  " + texte_message(494));
        return;
    }
    auto liste = lit_liste_colonnes(choisi);
    if (!liste) {
        // An unreadable list leaves the ticks as they were.
        questions_courantes().information(liste.message());
        return;
    }
    // Columns are reread before the list is applied, so ticks land on the table's current columns.
    // applique_liste fills the ticks and returns how many it set.
    relit_colonnes();
    std::vector<std::string> coches;
    const int n = applique_liste(*liste, session_.document.table, coches);
    montre_coches(coches);
    questions_courantes().information(std::to_string(n) + " " + texte_message(495));
    // The list also selects its value kind, and the export choice switches to ticked columns.
    valeurs_[liste->valeurs]->setChecked(true);
    quoi_[static_cast<int>(quoi_exporter::colonnes_cochees)]->setChecked(true);
}

} // namespace ondavia
