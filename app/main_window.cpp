// The main window: the analysis table, the computation panel and its summary, the file
// menu with the reopen list, options, languages, and quitting with its questions.
#include "app/main_window.hpp"
#include "io/ui/qt_text.hpp"

#include "app/analysis_table_model.hpp"
#include "app/computation_panel_qt.hpp"
#include "app/computation_run.hpp"
#include "app/dedication.hpp"
#include "app/frozen_columns_qt.hpp"
#include "app/row_records.hpp"
#include "app/table_editing.hpp"
#include "app/table_keys_qt.hpp"
#include "app/table_search.hpp"
#include "core/cell_text.hpp"
#include "core/marker_columns.hpp"
#include "app/export_panel_qt.hpp"
#include "external/bdh/ui/bdh_panel.hpp"
#include "app/file_commands.hpp"
#include "app/import_windows_qt.hpp"
#include "app/platform/processes.hpp"
#include "app/spreadsheet_processes.hpp"
#include "app/desktop_open_qt.hpp"
#include "app/text_editor_qt.hpp"
#include "core/utf8_text.hpp"
#include "io/data_file.hpp"
#include "io/import/column_correspondence.hpp"
#include "core/cell_numbers.hpp"
#include "core/ui/constants_window.hpp"
#include "groups/group_assignment.hpp"
#include "groups/group_tables.hpp"
#include "groups/ui/group_choice_window.hpp"
#include "groups/ui/groups_panel.hpp"
#include "groups/ui/legend_table_widget.hpp"
#include "app/recovery_copy.hpp"
#include "diagrams/piper/piper_axes.hpp"
#include "diagrams/piper/ui/piper_window.hpp"
#include "diagrams/piper/ui/piper_ternary_link.hpp"
#include "diagrams/piper/ui/ternary_panel_qt.hpp"
#include "diagrams/profiles/ui/schoeller_window.hpp"
#include "diagrams/profiles/stiff_ui/stabler_window.hpp"
#include "diagrams/xy/ui/xy_window.hpp"
#include "diagrams/special/ui/irrigation_window.hpp"
#include "diagrams/profiles/stiff_ui/stiff_window.hpp"
#include "draw/ui/export_window.hpp"
#include "app/language_choice.hpp"
#include "app/platform/text_editor.hpp"
#include "app/progress_panel.hpp"
#include "app/quit_sequence.hpp"
#include "app/recent_files.hpp"
#include "app/session.hpp"
#include "app/start_sequence.hpp"
#include "core/computation/computation_summary.hpp"
#include "core/questions.hpp"
#include "core/column_catalogue.hpp"
#include "core/text_file.hpp"
#include "io/message_catalogue.hpp"
#include "io/ui/localised_texts.hpp"
#include "io/ui/window_placement.hpp"
#include "io/ui/wait_cursor.hpp"

#include <QActionGroup>
#include <QApplication>
#include <QClipboard>
#include <QGuiApplication>
#include <QItemSelectionModel>
#include <QScrollArea>
#include <QScrollBar>
#include <QCheckBox>
#include <QSignalBlocker>
#include <QCloseEvent>
#include <QCursor>
#include <QElapsedTimer>
#include <QFrame>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QFontMetrics>
#include <QFileDialog>
#include <QHeaderView>
#include <QLabel>
#include <QMenuBar>
#include <QProcess>
#include <QScreen>
#include <QSplitter>
#include <QStatusBar>
#include <QStyle>
#include <QTableView>
#include <QTableWidget>
#include <QVBoxLayout>

#include <algorithm>

namespace ondavia {

namespace fs = std::filesystem;

fenetre_principale::fenetre_principale(session_ondavia& session, QWidget* parent)
    : QMainWindow(parent), session_(session) {
    // The central widget is built from top to bottom: dedication, file label, computation panel
    // with its summary, edition panel, table and groups, factor line, progress panel. The whole
    // column is then wrapped in a scrolling area.
    auto* centre = new QWidget(this);
    auto* disposition = new QVBoxLayout(centre);
    disposition->setContentsMargins(6, 4, 6, 6);
    disposition->setSpacing(4);

    dedicace_ = new QLabel(centre);
    dedicace_->setAlignment(Qt::AlignCenter);
    // The dedication lines come from the program directory. When there are none, the label is
    // hidden and takes no room.
    if (auto lignes = lit_dedicace(session_.repertoire)) {
        QStringList texte;
        for (const auto& l : *lignes)
            texte << texte_qt(l);
        dedicace_->setText(texte.join('\n'));
    } else {
        dedicace_->hide();
    }
    disposition->addWidget(dedicace_);

    etiquette_fichier_ = new QLabel(centre);
    etiquette_fichier_->setTextInteractionFlags(Qt::TextSelectableByMouse);
    disposition->addWidget(etiquette_fichier_);

    // The computation panel with the summary of the last pass at its right.
    auto* haut = new QHBoxLayout;
    haut->setSpacing(8);
    calcul_ = new panneau_calcul_qt(session_, centre);
    haut->addWidget(calcul_);
    auto* cadre_bilan = new QGroupBox(centre);
    cadre_bilan_ = cadre_bilan;
    legende(cadre_bilan, 409);
    auto* grille_bilan = new QGridLayout(cadre_bilan);
    grille_bilan->setContentsMargins(8, 6, 8, 8);
    grille_bilan->setHorizontalSpacing(8);
    grille_bilan->setVerticalSpacing(6);
    // Label k shows the k-th text of montre_bilan: 0 to 3 are the balance and conductivity with
    // their ranges, 4 the count, 5 the times and 6 the total. That is why index 6 is placed above
    // index 5.
    for (int k = 0; k < 7; ++k) {
        auto* etiquette = new QLabel(cadre_bilan);
        etiquette->setTextInteractionFlags(Qt::TextSelectableByMouse);
        bilan_.push_back(etiquette);
    }
    // Bal% and its range, cC% and its range, then the count, the total time and the times,
    // each of those on a line of its own: the summary stays narrow enough to sit beside the
    // computation panel on a 1280-pixel screen.
    grille_bilan->addWidget(bilan_[0], 0, 0);
    grille_bilan->addWidget(bilan_[1], 0, 1);
    grille_bilan->addWidget(bilan_[2], 1, 0);
    grille_bilan->addWidget(bilan_[3], 1, 1);
    grille_bilan->addWidget(bilan_[4], 2, 0, 1, 2);
    grille_bilan->addWidget(bilan_[6], 3, 0, 1, 2);
    grille_bilan->addWidget(bilan_[5], 4, 0, 1, 2);
    // The times after a read are a long line: wrapped rather than cut.
    bilan_[5]->setWordWrap(true);
    // The floating help, kept in step with its menu entry.
    case_aide_ = new QCheckBox(cadre_bilan);
    legende(case_aide_, 422);
    // Both this box and the Options menu entry call montre_aide, which blocks the signals of both
    // while checking them, so neither toggle sets off the other again.
    connect(case_aide_, &QCheckBox::toggled, this, [this](bool coche) { montre_aide(coche); });
    grille_bilan->addWidget(case_aide_, 5, 0, 1, 2);
    // The empty row 6 and column 2 absorb any extra space, so the labels stay packed at the top
    // left of the frame.
    grille_bilan->setRowStretch(6, 1);
    grille_bilan->setColumnStretch(2, 1);
    haut->addWidget(cadre_bilan, 1);
    disposition->addLayout(haut);
    edition_ = new panneau_edition(centre);
    disposition->addWidget(edition_);

    modele_ = new modele_table_analyses(session_.document, this);
    // Any edit made through the model marks the session as changed, so the quit sequence will ask
    // about saving.
    connect(modele_, &modele_table_analyses::cellule_modifiee, this,
            [this] { session_.modifie = true; });
    table_ = new QTableView(centre);
    table_->setModel(modele_);
    table_->setWordWrap(false);
    table_->setAlternatingRowColors(true);
    // A double click steps the cell (groups, diagram markers): editing starts from the keyboard.
    table_->setEditTriggers(QAbstractItemView::EditKeyPressed |
                            QAbstractItemView::AnyKeyPressed);
    // Fixed row heights keep scrolling through ten thousand analyses cheap.
    const int hauteur = table_->fontMetrics().height() + 6;
    table_->verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    table_->verticalHeader()->setDefaultSectionSize(hauteur);
    table_->horizontalHeader()->setHighlightSections(false);
    connect(table_, &QTableView::doubleClicked, this,
            [this](const QModelIndex& i) { double_clic_cellule(i.row() + 1, i.column()); });
    table_->setContextMenuPolicy(Qt::CustomContextMenu);
    connect(table_, &QTableView::customContextMenuRequested, this, [this](const QPoint& p) {
        const QModelIndex i = table_->indexAt(p);
        // Only a click on a cell opens the menu. A right click in the empty part of the view does
        // nothing.
        if (i.isValid()) clic_droit_cellule(i.row() + 1, i.column());
    });
    connect(table_->horizontalHeader(), &QHeaderView::sectionDoubleClicked, this,
            [this](int c) { double_clic_entete(c); });

    // The table and the groups area (legends, group commands) side by side.
    auto* milieu = new QSplitter(Qt::Horizontal, centre);
    milieu->setChildrenCollapsible(false);
    milieu->addWidget(table_);
    groupes_ = new panneau_groupes(session_.document);
    groupes_->definit_ligne_analyse([this] {
        // The analysis for group commands is the current row numbered from 1, or analysis 1 when
        // no cell is current.
        const QModelIndex i = table_->currentIndex();
        return i.isValid() ? i.row() + 1 : 1;
    });
    // The group commands scroll when the window is too low for all of them (a laptop screen,
    // the grouping panel open), instead of making the whole window taller than the screen.
    auto* defile_groupes = new zone_defilante(groupes_, milieu, true);
    defile_groupes->setObjectName(QStringLiteral("defilement_groupes"));
    cadre_groupes_ = defile_groupes;
    milieu->addWidget(defile_groupes);
    // The table takes all extra width; the groups area keeps its own width.
    milieu->setStretchFactor(0, 1);
    milieu->setStretchFactor(1, 0);
    disposition->addWidget(milieu, 1);
    connect(groupes_, &panneau_groupes::groupes_modifies, this, [this] { groupes_changes(); });
    connect(groupes_, &panneau_groupes::legendes_modifiees, this, [this] {
        document_ondavia& d = session_.document;
        // Legends edited in the groups panel are copied into the Piper and XY styles so those
        // diagrams draw the same legends.
        copie_legendes_vers_style(d.legendes, d.piper.style);
        copie_legendes_vers_style(d.legendes, d.xy.style);
        session_.modifie = true;
    });

    // The windows that live as long as the main window, shown on demand.
    constantes_ = new fenetre_constantes(session_.especes, session_.constantes, session_.repertoire, this);
    // A separate top-level window that is still owned by the main window, so it is destroyed with
    // it.
    constantes_->setWindowFlag(Qt::Window);
    choix_groupe_ = new fenetre_choix_groupe(session_.document, this);
    // remplace_table is a template, so the import commands receive it wrapped in a lambda taking a
    // std::function.
    imports_ = new commandes_import_qt(session_, this, [this](std::function<statut()> commande) {
        remplace_table(std::move(commande));
    });
    export_ = new panneau_export(
        session_,
        [this] {
            // The selected cells of the table, or the current cell: rows 1..N, table columns.
            selection_tableau s;
            // The selection becomes its bounding rectangle. For example, cells (row 2, column 3)
            // and (row 5, column 1) give rows 3 to 6 and columns 1 to 3. With neither a selection
            // nor a current cell, a default selection_tableau is returned.
            const QModelIndexList choisies = table_->selectionModel()->selectedIndexes();
            QModelIndexList cellules = choisies;
            if (cellules.isEmpty() && table_->currentIndex().isValid()) cellules << table_->currentIndex();
            if (cellules.isEmpty()) return s;
            s.premiere_ligne = s.derniere_ligne = cellules.front().row() + 1;
            s.premiere_colonne = s.derniere_colonne = cellules.front().column();
            for (const QModelIndex& i : cellules) {
                s.premiere_ligne = std::min(s.premiere_ligne, i.row() + 1);
                s.derniere_ligne = std::max(s.derniere_ligne, i.row() + 1);
                s.premiere_colonne = std::min(s.premiere_colonne, i.column());
                s.derniere_colonne = std::max(s.derniere_colonne, i.column());
            }
            return s;
        },
        this);
    export_->groupe_courant = [this] { return groupes_->groupe_courant(); };
    // Groups changed by the export panel refresh the legend table, then the cells, and mark the
    // session as changed.
    connect(export_, &panneau_export::groupes_modifies, this, [this] {
        groupes_->legendes().rafraichit();
        groupes_changes();
    });
    bdh_ = new panneau_bdh(session_, this);
    bdh_->ouvre_editeur = [](const fs::path& f) { ouvre_dans_editeur(f); };
    bdh_->ouvre_tableur = [](const fs::path& f) { ouvre_avec_programme_associe(f); };
    connect(choix_groupe_, &fenetre_choix_groupe::groupes_modifies, this, [this] { groupes_changes(); });
    // The export window shared by the diagrams, and the Piper window.
    export_dessin_ = new fenetre_export(
        {[this] { return fs::u8path(lit_repertoire(session_.chemin_reglages(), cle_rep_image, session_.repertoire)); },
         [this](const fs::path& dossier) { (void)ecrit_repertoire(session_.chemin_reglages(), cle_rep_image, dossier); }},
        this);
    piper_ = new fenetre_piper(
        liens_piper{session_.document, session_.especes, [this] { session_.modifie = true; },
                    [this] { return zoom_molette_ && zoom_molette_->isChecked(); },
                    [this](int ligne) { rend_courante(ligne, std::max(table_->currentIndex().column(), 0)); },
                    [] {
                        std::vector<std::string> textes;
                        // Water-type names: each message number from premier_message_type_eau to
                        // dernier_message_type_eau, in order.
                        for (int m = premier_message_type_eau; m <= dernier_message_type_eau; ++m)
                            textes.push_back(texte_message(m));
                        return textes;
                    }},
        export_dessin_, choix_groupe_, this);
    piper_->setWindowFlag(Qt::Window);
    // The ternary panel is created with piper_ as its parent, which owns it. Its changes mark the
    // session as changed and refresh the window.
    relie_panneau_ternaire(*piper_, *new panneau_ternaire(session_, piper_), [this] {
        session_.modifie = true;
        actualise();
    });
    connect(piper_, &fenetre_piper::retour_tableau, this, [this] { retour_au_tableau(); });
    schoeller_ = new fenetre_schoeller(
        liens_schoeller{session_.document, session_.especes, [this] { session_.modifie = true; },
                        [this] { return zoom_molette_ && zoom_molette_->isChecked(); },
                        [this](int ligne) { rend_courante(ligne, std::max(table_->currentIndex().column(), 0)); }},
        export_dessin_, this);
    schoeller_->setWindowFlag(Qt::Window);
    connect(schoeller_, &fenetre_schoeller::retour_tableau, this, [this] { retour_au_tableau(); });
    // The Stiff window starts from the multiplier and divisor in the settings and writes the
    // user's new values back into them.
    liens_stiff stiff{session_.document, session_.especes, [this] { session_.modifie = true; },
                      [this] { return zoom_molette_ && zoom_molette_->isChecked(); }, session_.reglages.f_mul,
                      session_.reglages.f_div, [this](const std::string& multiple, const std::string& diviseur) {
                          session_.reglages.f_mul = multiple;
                          session_.reglages.f_div = diviseur;
                      }};
    stiff_ = new fenetre_stiff(std::move(stiff), export_dessin_, this);
    stiff_->setWindowFlag(Qt::Window);
    connect(stiff_, &fenetre_stiff::retour_tableau, this, [this] { retour_au_tableau(); });
    stabler_ = new fenetre_stabler(liens_stabler{session_.document, session_.especes,
                                                 [this] { return zoom_molette_ && zoom_molette_->isChecked(); }},
                                   export_dessin_, this);
    stabler_->setWindowFlag(Qt::Window);
    connect(stabler_, &fenetre_stabler::retour_tableau, this, [this] { retour_au_tableau(); });
    // Besides the usual callbacks, the XY window can sort the table on a column, reads the TDS/EC
    // coefficient parsed from its settings text, and learns whether the full display is in use.
    xy_ = new fenetre_xy(
        liens_xy{session_.document, session_.especes, [this] { session_.modifie = true; },
                 [this] { return zoom_molette_ && zoom_molette_->isChecked(); },
                 [this](int ligne) { rend_courante(ligne, std::max(table_->currentIndex().column(), 0)); },
                 [this](int colonne) { trie_pour_xy(colonne); },
                 [this] { return lire_nombre(session_.reglages.coef_085_TDS_EC); },
                 [this] { return !edition_->affichage_simplifie(); }},
        export_dessin_, choix_groupe_, this);
    xy_->setWindowFlag(Qt::Window);
    connect(xy_, &fenetre_xy::retour_tableau, this, [this] { retour_au_tableau(); });
    irrigation_ = new fenetre_irrigation(
        liens_irrigation{session_.document, session_.especes, [this] { session_.modifie = true; },
                         [this] { return zoom_molette_ && zoom_molette_->isChecked(); },
                         [this](int ligne) { rend_courante(ligne, std::max(table_->currentIndex().column(), 0)); }},
        export_dessin_, choix_groupe_, this);
    irrigation_->setWindowFlag(Qt::Window);
    connect(irrigation_, &fenetre_irrigation::retour_tableau, this, [this] { retour_au_tableau(); });
    // The factor line belongs to the computation panel but is placed in the main column, below the
    // table.
    calcul_->ligne_facteurs().setParent(centre);
    disposition->addWidget(&calcul_->ligne_facteurs());
    progression_ = new panneau_progression(centre);
    disposition->addWidget(progression_);
    // The session reports progress to this panel. The destructor clears the pointer only if it
    // still points here.
    session_.suivi = progression_;
    calcul_->relit();
    // Below its minimum size (a small screen) the window scrolls rather than being cut off.
    auto* defilement = new zone_defilante(centre, this);
    defilement->setObjectName(QStringLiteral("defilement_fenetre"));
    setCentralWidget(defilement);
    statusBar()->setSizeGripEnabled(false);
    // A calculation request first applies the panel's settings (commande_calculer); a
    // recalculation request runs the pass directly.
    connect(calcul_, &panneau_calcul_qt::calcul_demande, this, [this] { commande_calculer(); });
    connect(calcul_, &panneau_calcul_qt::recalcul_demande, this, [this] { calcule(); });

    hors_tableau_ = {dedicace_, etiquette_fichier_, calcul_, cadre_bilan_, cadre_groupes_};
    // construit_menus ends with montre_aide, which checks case_aide_, so that box must exist
    // before this call.
    construit_menus();
    construit_edition();
    ajuste_largeurs();
    // Sets the title, the file label and the reopen list for the initial state.
    actualise();
}

fenetre_principale::~fenetre_principale() {
    if (session_.suivi == progression_) session_.suivi = nullptr;
}

void fenetre_principale::construit_menus() {
    // Captions start empty and are filled from message numbers. Entries whose text depends on a
    // setting, such as the spreadsheet program, get a function instead of a fixed number.
    menu_fichier_ = menuBar()->addMenu(QString());
    legende_composee(menu_fichier_, [] { return QStringLiteral("&") + message_qt(2); });
    auto* lire = menu_fichier_->addAction(QString());
    legende(lire, 395);
    lire->setShortcut(QKeySequence::Open);
    // true reads a complete table, false reads data only; the two differ in the file types offered
    // and in what ouvre_fichier is asked for.
    connect(lire, &QAction::triggered, this, [this] { commande_lire(true); });
    auto* lire_donnees = menu_fichier_->addAction(QString());
    legende(lire_donnees, 396);
    connect(lire_donnees, &QAction::triggered, this, [this] { commande_lire(false); });
    auto* classeur = menu_fichier_->addAction(QString());
    legende_composee(classeur, [this] {
        return QStringLiteral("&") + message_qt(session_.reglages.tableur == tableur_excel ? 17 : 777);
    });
    connect(classeur, &QAction::triggered, this, [this] { imports_->ouvre_classeurs(); });
    auto* nettoyage = menu_fichier_->addAction(QString());
    legende(nettoyage, 1016);
    connect(nettoyage, &QAction::triggered, this, [this] { imports_->nettoie_classeur_dionex(); });
    auto* normalise = menu_fichier_->addAction(QString());
    legende(normalise, 1017);
    connect(normalise, &QAction::triggered, this, [this] { imports_->cree_classeur_normalise(); });
    auto* prn = menu_fichier_->addAction(QString());
    legende(prn, 998);
    connect(prn, &QAction::triggered, this, [this] { imports_->ouvre_prn(); });
    auto* copier = menu_fichier_->addAction(QString());
    legende(copier, 994);
    copier->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_C));
    // Ctrl+C toggles the export panel while any part of the main window has focus, not only the
    // table.
    copier->setShortcutContext(Qt::WindowShortcut);
    connect(copier, &QAction::triggered, this, [this] { export_->bascule(); });
    auto* bdh = menu_fichier_->addAction(QString());
    legende(bdh, 1901);
    connect(bdh, &QAction::triggered, this, [this] { bdh_->bascule(); });
    auto* enregistrer = menu_fichier_->addAction(QString());
    legende(enregistrer, 397);
    enregistrer->setShortcut(QKeySequence::Save);
    connect(enregistrer, &QAction::triggered, this, [this] { commande_enregistrer(); });
    // The two separators frame the reopen entries: reconstruit_recents inserts each entry before
    // apres_recents_.
    avant_recents_ = menu_fichier_->addSeparator();
    apres_recents_ = menu_fichier_->addSeparator();
    quitter_ = menu_fichier_->addAction(QString());
    legende(quitter_, 9);
    quitter_->setShortcut(QKeySequence::Quit);
    // Quitting goes through close(), so closeEvent runs the quit questions.
    connect(quitter_, &QAction::triggered, this, &QWidget::close);

    auto* options = menuBar()->addMenu(QString());
    legende(options, 398);
    zoom_molette_ = options->addAction(QString());
    legende(zoom_molette_, 1052);
    zoom_molette_->setCheckable(true);
    auto* quit_direct = options->addAction(QString());
    legende(quit_direct, 399);
    quit_direct->setCheckable(true);
    // The state comes from the settings, and each toggle writes straight back into them.
    quit_direct->setChecked(session_.reglages.quit_direct);
    connect(quit_direct, &QAction::toggled, this,
            [this](bool coche) { session_.reglages.quit_direct = coche; });
    auto* tds = options->addAction(QString());
    legende(tds, 400);
    tds->setCheckable(true);
    tds->setChecked(session_.reglages.tds_sans_sio2);
    connect(tds, &QAction::toggled, this,
            [this](bool coche) { session_.reglages.tds_sans_sio2 = coche; });
    aide_ = options->addAction(QString());
    legende(aide_, 422);
    aide_->setCheckable(true);
    connect(aide_, &QAction::toggled, this, [this](bool coche) { montre_aide(coche); });
    options->addSeparator();
    auto* constantes = options->addAction(QString());
    legende(constantes, 184);
    connect(constantes, &QAction::triggered, this, [this] { montre_constantes(); });
    auto* reglages = options->addAction(QString());
    legende(reglages, 443);
    connect(reglages, &QAction::triggered, this,
            [this] { ouvre_dans_editeur(session_.chemin_reglages()); });
    auto* colonnes = options->addAction(QString());
    legende(colonnes, 444);
    connect(colonnes, &QAction::triggered, this, [this] {
        ouvre_dans_editeur(session_.repertoire / fichier_colonnes_supplementaires);
    });
    auto* correspondance = options->addAction(QString());
    legende(correspondance, 995);
    connect(correspondance, &QAction::triggered, this,
            [this] { ouvre_dans_editeur(session_.repertoire / fichier_correspondance); });
    options->addSeparator();
    auto* processus = options->addAction(QString());
    legende_composee(processus, [this] {
        return message_qt(session_.reglages.tableur == tableur_excel ? 996 : 997);
    });
    connect(processus, &QAction::triggered, this, [this] {
        // Ends the spreadsheet program's processes, chosen according to session_.reglages.
        processus_du_systeme systeme;
        termine_processus_tableur(session_.reglages, systeme);
    });

    construit_menu_edition();
    construit_statistiques();
    // The Piper entry keeps a fixed caption in every language.
    auto* piper = menuBar()->addAction(QStringLiteral("Piper"));
    connect(piper, &QAction::triggered, this, [this] { montre_piper(); });
    auto* schoeller = menuBar()->addAction(QString());
    legende(schoeller, 1500);
    connect(schoeller, &QAction::triggered, this, [this] { montre_schoeller(); });
    auto* stiff = menuBar()->addAction(QString());
    legende(stiff, 1550);
    connect(stiff, &QAction::triggered, this, [this] { montre_stiff(); });
    auto* stabler = menuBar()->addAction(QString());
    legende(stabler, 1551);
    connect(stabler, &QAction::triggered, this, [this] { montre_stabler(); });
    auto* phreeqc = menuBar()->addAction(QString());
    legende(phreeqc, 1810);
    connect(phreeqc, &QAction::triggered, this, [this] { commande_phreeqc(0); });
    auto* xy = menuBar()->addAction(QString());
    legende(xy, 1610);
    connect(xy, &QAction::triggered, this, [this] { montre_xy(); });
    auto* durov = menuBar()->addAction(QString());
    legende(durov, 1676);
    // Durov and Chadha are drawn by the XY window, after the same preparation as the other
    // diagrams.
    connect(durov, &QAction::triggered, this, [this] {
        avant_diagramme();
        xy_->montre_durov();
    });
    auto* chadha = menuBar()->addAction(QString());
    legende(chadha, 1677);
    connect(chadha, &QAction::triggered, this, [this] {
        avant_diagramme();
        xy_->montre_chadha();
    });
    auto* irrigation = menuBar()->addAction(QString());
    legende(irrigation, 2051);
    connect(irrigation, &QAction::triggered, this, [this] { montre_irrigation(); });
    construit_menu_langue();
    // The stored help setting is applied once the menu entry exists.
    montre_aide(session_.reglages.aide_flottante);
}

void fenetre_principale::montre_aide(bool active) {
    session_.reglages.aide_flottante = active;
    // Without these blockers, setting one check would emit toggled and call montre_aide again.
    const QSignalBlocker b1(aide_), b2(case_aide_);
    aide_->setChecked(active);
    case_aide_->setChecked(active);
    definit_aide_flottante(active);
    // The texts are applied again after the help setting changes.
    applique_textes();
}

void fenetre_principale::construit_menu_langue() {
    auto* menu = menuBar()->addMenu(QString());
    legende(menu, 401);
    langues_ = new QActionGroup(this);
    // Exclusive group: checking one language unchecks the others. Each action's data holds its
    // entree_langue as an int, which coche_langue compares.
    langues_->setExclusive(true);
    const std::pair<entree_langue, int> entrees[] = {{entree_langue::francais, 402},
                                                     {entree_langue::anglais, 403},
                                                     {entree_langue::allemand, 404},
                                                     {entree_langue::espagnol, 405},
                                                     {entree_langue::autre, 406}};
    for (const auto& [entree, numero] : entrees) {
        auto* a = menu->addAction(QString());
        legende(a, numero);
        a->setCheckable(true);
        a->setData(static_cast<int>(entree));
        langues_->addAction(a);
        if (entree == entree_langue::autre) {
            connect(a, &QAction::triggered, this, [this] { commande_autre_langue(); });
        } else {
            // The standard file name is captured by value, since the loop variable ends with the
            // loop.
            const std::string fichier = fichier_de_entree(entree);
            connect(a, &QAction::triggered, this, [this, fichier] { change_langue(fichier); });
        }
    }
    menu->addSeparator();
    numeros_ = menu->addAction(QString());
    legende(numeros_, 407);
    numeros_->setCheckable(true);
    connect(numeros_, &QAction::toggled, this, [this](bool coche) {
        definit_numeros_affiches(session_, coche);
        applique_textes();
    });
    auto* editer = menu->addAction(QString());
    legende(editer, 408);
    connect(editer, &QAction::triggered, this,
            [this] { ouvre_dans_editeur(session_.repertoire / fs::u8path(session_.reglages.langage)); });
    coche_langue();
}

QList<QAction*> fenetre_principale::actions_langue() const {
    return langues_->actions();
}

void fenetre_principale::coche_langue() {
    // Exactly one entry ends up checked: the language in force, or "Autres..." for a file that is
    // not standard.
    const int entree = static_cast<int>(entree_de_fichier(session_.reglages.langage));
    for (QAction* a : langues_->actions())
        a->setChecked(a->data().toInt() == entree);
}

void fenetre_principale::change_langue(const std::string& fichier) {
    choisit_langue(session_, fichier);
    coche_langue();
    applique_textes();
}

void fenetre_principale::commande_autre_langue() {
    const QString choix = QFileDialog::getOpenFileName(
        this, message_qt(684), texte_qt(texte_chemin(session_.repertoire)),
        QStringLiteral("Ondavia_lng*.??.txt (Ondavia_lng*.??.txt);;") + message_qt(682) +
            QStringLiteral(" (*)"));
    if (choix.isEmpty()) {
        // Triggering "Autres..." has already checked it; a cancelled dialog restores the check to
        // the language actually in force.
        coche_langue();
        return;
    }
    change_langue(nom_fichier_langue(texte_std(choix)));
}

void fenetre_principale::reconstruit_recents() {
    for (QAction* a : recents_) {
        menu_fichier_->removeAction(a);
        // deleteLater rather than delete: this rebuild can run from the triggered signal of one of
        // these very actions (reopen, then actualise).
        a->deleteLater();
    }
    recents_.clear();
    avant_recents_->setVisible(!session_.recents.empty());
    for (std::size_t k = 0; k < session_.recents.size(); ++k) {
        // The entry shows the short name, with the full path as its tooltip; the index is captured
        // to reopen the right file.
        auto* a = new QAction(texte_qt(nom_court(session_.recents[k])), menu_fichier_);
        a->setToolTip(texte_qt(session_.recents[k]));
        const int rang = static_cast<int>(k);
        connect(a, &QAction::triggered, this, [this, rang] { commande_rouvrir(rang); });
        menu_fichier_->insertAction(apres_recents_, a);
        recents_.push_back(a);
    }
}

void fenetre_principale::actualise() {
    setWindowTitle(texte_qt(titre_fenetre_principale(session_)));
    etiquette_fichier_->setText(texte_qt(session_.chemin_affiche));
    // The label is hidden when there is no path to show, so it takes no room.
    etiquette_fichier_->setVisible(!session_.chemin_affiche.empty());
    reconstruit_recents();
    calcul_->relit();
    // A read replaces the legends and the colours with the file's.
    groupes_->legendes().rafraichit();
}

QStringList fenetre_principale::textes_bilan() const {
    QStringList textes;
    // The seven summary texts in label order, 0 to 6.
    for (const QLabel* l : bilan_)
        textes << l->text();
    return textes;
}

void fenetre_principale::montre_constantes() {
    // The table temperature is parsed from the panel's text each time the window is shown.
    constantes_->definit_temperature(lire_nombre(session_.panneau.temperature_table));
    constantes_->show();
    constantes_->raise();
    constantes_->activateWindow();
}

void fenetre_principale::avant_diagramme() {
    // The recovery copy is written before a diagram is opened.
    (void)copie_secours(session_, "sauvegarde");
    // The table and menus stay disabled until the diagram sends retour_tableau.
    centralWidget()->setEnabled(false);
    menuBar()->setEnabled(false);
}

void fenetre_principale::retour_au_tableau() {
    centralWidget()->setEnabled(true);
    menuBar()->setEnabled(true);
    // A diagram can change groups and markers, so the legends and cells are refreshed on return.
    groupes_->legendes().rafraichit();
    modele_->cellules_recalculees();
    raise();
    activateWindow();
}

void fenetre_principale::montre_stiff() {
    avant_diagramme();
    stiff_->relit_document();
    stiff_->montre();
}

void fenetre_principale::montre_stabler() {
    avant_diagramme();
    stabler_->relit_document();
    stabler_->montre();
}

void fenetre_principale::montre_piper() {
    avant_diagramme();
    piper_->show();
    piper_->raise();
    piper_->activateWindow();
    piper_->relit_document();
}

void fenetre_principale::montre_irrigation() {
    avant_diagramme();
    irrigation_->montre();
}

void fenetre_principale::montre_xy() {
    avant_diagramme();
    xy_->montre();
}

void fenetre_principale::trie_pour_xy(int colonne) {
    // A negative column, or fewer than two analyses, leaves the order unchanged.
    if (colonne < 0 || session_.document.table.nb_analyses() < 2) return;
    // The model is reset around the sort because rows move. The session is marked changed only if
    // the sort actually moved a row.
    modele_->debut_remplacement();
    const bilan_tri bilan = trier(session_.document, mode_tri::nombre_croissant, colonne);
    modele_->fin_remplacement();
    figees_->ajuste();
    if (bilan.deplace) session_.modifie = true;
}

void fenetre_principale::montre_schoeller() {
    avant_diagramme();
    schoeller_->show();
    schoeller_->raise();
    schoeller_->activateWindow();
    schoeller_->relit_document();
}

void fenetre_principale::groupes_changes() {
    modele_->cellules_recalculees();
    session_.modifie = true;
}

void fenetre_principale::commande_calculer() {
    // The constants window shows its K at the table's temperature.
    constantes_->definit_temperature(lire_nombre(session_.panneau.temperature_table));
    // The H boxes of the panel are applied and the panel re-read before the pass, so the pass uses
    // what is on screen.
    applique_cases_h(session_.panneau);
    calcul_->relit();
    calcule();
}

void fenetre_principale::calcule() {
    // calcul_en_cours_ is shared with remplace_table, so a pass, a read or an import never run at
    // the same time.
    if (calcul_en_cours_) return;
    calcul_en_cours_ = true;
    // Events are processed during the pass (for Escape): nothing else may start meanwhile.
    // The progress panel stays enabled, so it does not look greyed out.
    const QList<QWidget*> bloques = {calcul_, table_, &calcul_->ligne_facteurs(), menuBar()};
    for (QWidget* w : bloques)
        w->setEnabled(false);
    progression_->commence(true);
    const int colonnes = session_.document.table.nb_colonnes();
    {
        // The wait cursor is restored when the block ends, before the widgets are enabled again.
        curseur_attente attente;
        calcule_session(session_);
    }
    progression_->termine();
    for (QWidget* w : bloques)
        w->setEnabled(true);
    calcul_en_cours_ = false;
    // A change in the column count needs a full model reset; otherwise refreshing the cell
    // contents is enough.
    if (session_.document.table.nb_colonnes() != colonnes) {
        // The pass created the columns a table read from a short data file lacked.
        modele_->debut_remplacement();
        modele_->fin_remplacement();
    } else {
        modele_->cellules_recalculees();
    }
    calcul_->relit();
    // No read time is passed here: the summary shows only the pass.
    montre_bilan(std::nullopt);
}

void fenetre_principale::montre_bilan(std::optional<double> lecture_s) {
    if (!session_.dernier_bilan) return;
    const bilan_calcul bilan = *session_.dernier_bilan;
    // The summary is taken from the session and cleared, so each pass is shown once.
    session_.dernier_bilan.reset();
    if (bilan.nb_analyses == 0) return;
    // A stopped pass or a negative force line leaves the labels empty, and the status bar shows
    // the reason: message 428 with "120 / 500" for 120 of 500 analyses, or message 429 with the
    // line number.
    if (bilan.arrete || bilan.ligne_force_negative) {
        for (QLabel* l : bilan_)
            l->clear();
        statusBar()->showMessage(
            bilan.arrete ? message_qt(428) + QStringLiteral(" %1 / %2")
                                                 .arg(bilan.nb_calculees)
                                                 .arg(bilan.nb_analyses)
                         : message_qt(429) + QStringLiteral(" %1").arg(bilan.ligne_force_negative));
        return;
    }
    const ondavia::textes_bilan t = textes_du_bilan(
        bilan, [](int n) { return texte_message(n); }, lecture_s);
    const std::string* textes[7] = {
        &t.balance, &t.etendue_balance, &t.conductivite, &t.etendue_conductivite,
        &t.nombre,  &t.temps,           &t.total};
    for (int k = 0; k < 7; ++k)
        bilan_[k]->setText(texte_qt(*textes[k]));
    QStringList statut;
    for (const auto& s : t.statut)
        statut << texte_qt(s);
    // The status parts are joined by three spaces. An alert also beeps and is shown as a message.
    statusBar()->showMessage(statut.join(QStringLiteral("   ")));
    if (!t.alerte.empty()) {
        QApplication::beep();
        questions_courantes().information(t.alerte);
    }
}

void fenetre_principale::affiche() {
    const QRect zone = screen()->availableGeometry();
    // The size is capped at 1920×1080. With 2560×1400 available, the window is 1920×1080 and shown
    // normally; with 1366×728 available, the size equals the screen area and the window is
    // maximised.
    const QSize taille(std::min(zone.width(), 1920), std::min(zone.height(), 1080));
    // The geometry is set even when maximising, for desktops without a window manager; the
    // frame and the title bar stay inside the screen.
    place_dans_l_ecran(*this, taille);
    if (taille == zone.size())
        showMaximized();
    else
        show();
}

void fenetre_principale::ajuste_largeurs() {
    // Widths from the heading and the first rows only: measuring every cell of a large
    // table would take seconds.
    const QFontMetrics mesure = table_->fontMetrics();
    const QFontMetrics mesure_entete = table_->horizontalHeader()->fontMetrics();
    const int minimum = mesure.horizontalAdvance(QStringLiteral("000000"));
    const int maximum = mesure.horizontalAdvance(QStringLiteral("0")) * 32;
    const int lignes = std::min(modele_->rowCount(), 60);
    for (int c = 0; c < modele_->columnCount(); ++c) {
        int largeur =
            mesure_entete.horizontalAdvance(modele_->headerData(c, Qt::Horizontal).toString());
        for (int r = 0; r < lignes; ++r)
            largeur = std::max(
                largeur, mesure.horizontalAdvance(modele_->data(modele_->index(r, c)).toString()));
        // Each width is the widest of the heading and the first 60 cells plus 14 pixels, clamped
        // between the width of "000000" and 32 zeros. With 7-pixel digits, a 300-pixel text gives
        // 224.
        table_->setColumnWidth(c, std::clamp(largeur + 14, minimum, maximum));
    }
}

template <class F> void fenetre_principale::remplace_table(F&& commande) {
    // Events are processed during a read or an import (Escape stops it): no other command
    // may start meanwhile.
    if (calcul_en_cours_) return;
    // The model is reset around the command, and the last summary is cleared first, so only a pass
    // run by this command is shown afterwards.
    calcul_en_cours_ = true;
    modele_->debut_remplacement();
    statut s = statut::succes();
    session_.dernier_bilan.reset();
    QElapsedTimer chrono;
    chrono.start();
    {
        curseur_attente attente;
        // The model shows nothing while the table is replaced; the panel's filter keeps
        // every click and key but Escape from the windows until the end.
        progression_->commence(true);
        progression_->montre_operation(966);
        s = commande();
        progression_->termine();
    }
    // The elapsed time covers the whole command. The read time shown is that time minus the pass's
    // own duration, floored at 0: for example, 5.2 s in all with a 3.0 s pass gives 2.2 s.
    const double duree_s = static_cast<double>(chrono.elapsed()) / 1000.0;
    modele_->fin_remplacement();
    calcul_en_cours_ = false;
    ajuste_largeurs();
    figees_->ajuste();
    edition_->montre_nombre_analyses(session_.document.table.nb_analyses());
    actualise();
    // The failure message comes after actualise, so the window already reflects what was left in
    // place.
    if (!s) questions_courantes().information(s.message());
    if (session_.dernier_bilan)
        montre_bilan(std::max(0.0, duree_s - session_.dernier_bilan->duree_calcul_s));
}

void fenetre_principale::demarre(const std::string& nom_ligne_commande) {
    // Capturing by reference is enough: remplace_table runs the command before returning.
    remplace_table([&] { return traite_demarrage(session_, nom_ligne_commande); });
}

void fenetre_principale::commande_lire(bool complete) {
    const QString dossier =
        texte_qt(lit_repertoire(session_.chemin_reglages(), cle_rep_ond, session_.repertoire));
    const QString filtre =
        complete ? message_qt(176) + QStringLiteral(" (*.ond *.txt *.csv);;Texte Tab (*.txt);;") +
                       message_qt(682) + QStringLiteral(" (*)")
                 : message_qt(176) + QStringLiteral(" (*.ond);;Texte Tab (*.txt);;") + message_qt(682) +
                       QStringLiteral(" (*)");
    const QString choix =
        QFileDialog::getOpenFileName(this, message_qt(complete ? 178 : 179), dossier, filtre);
    if (choix.isEmpty()) return;
    const std::string chemin = complete_nom_ouverture(texte_std(choix));
    // A text table goes through its import, which may ask for the unit, and not through
    // ouvre_fichier.
    if (est_chemin_texte(chemin)) {
        imports_->importe_texte(texte_qt(chemin));
        return;
    }
    remplace_table([&] {
        auto lu = ouvre_fichier(session_, chemin, complete);
        return lu ? statut::succes() : statut::echec(lu.message());
    });
}

void fenetre_principale::commande_rouvrir(int rang) {
    // Text tables and workbooks of the reopen list go back through their import.
    if (rang >= 0 && static_cast<std::size_t>(rang) < session_.recents.size()) {
        const std::string chemin = session_.recents[static_cast<std::size_t>(rang)];
        const std::string haut = majuscules(chemin);
        if (est_chemin_texte(chemin)) {
            imports_->importe_texte(texte_qt(chemin));
            return;
        }
        // The path is upper-cased before searching for the extension, so ".xlsx" and ".Ods" also
        // match.
        if (haut.find(".XLS") != std::string::npos || haut.find(".ODS") != std::string::npos) {
            imports_->importe_classeurs({texte_qt(chemin)});
            return;
        }
    }
    // Other files, and any index outside the list, are passed to rouvre_recent with the index
    // unchanged.
    remplace_table([&] {
        auto lu = rouvre_recent(session_, static_cast<std::size_t>(rang));
        return lu ? statut::succes() : statut::echec(lu.message());
    });
}

bool fenetre_principale::commande_enregistrer() {
    // Returns true only when the table was actually saved; the quit sequence relies on this.
    if (!verifie_enregistrement(session_)) return false;
    const std::string dossier =
        lit_repertoire(session_.chemin_reglages(), cle_rep_ond, session_.repertoire);
    const QString propose = texte_qt(dossier + nom_propose_enregistrement(session_));
    const QString filtre =
        message_qt(176) + QStringLiteral(" (*.ond);;") + message_qt(682) + QStringLiteral(" (*)");
    const QString choix = QFileDialog::getSaveFileName(this, message_qt(175), propose, filtre);
    if (choix.isEmpty()) return false;
    statut s = statut::succes();
    {
        curseur_attente attente;
        s = enregistre_tableau(session_, complete_nom_enregistrement(texte_std(choix)));
    }
    actualise();
    if (!s) questions_courantes().information(s.message());
    return s.ok();
}

void fenetre_principale::closeEvent(QCloseEvent* evenement) {
    // Closing during a pass would end the program under it: the pass stops first, as with
    // Escape, and the window stays open.
    if (calcul_en_cours_) {
        progression_->demande_arret();
        evenement->ignore();
        return;
    }
    // Set just before QApplication::quit below, so any later close of this window is accepted
    // without asking the questions again.
    if (sortie_decidee_) {
        evenement->accept();
        return;
    }
    // The pointer moves away from the window's centre, where the questions appear.
    if (const QScreen* ecran = screen())
        QCursor::setPos(ecran->geometry().center() - QPoint(150, 0));
    // The quit sequence may call commande_enregistrer; if the user chooses to stay, the close is
    // refused.
    const issue_sortie issue = sequence_sortie(session_, [this] { return commande_enregistrer(); });
    if (issue == issue_sortie::reste_ouvert) {
        evenement->ignore();
        return;
    }
    sortie_decidee_ = true;
    evenement->accept();
    QApplication::quit();
}

} // namespace ondavia
