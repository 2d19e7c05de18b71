// The main window's commands on the table: edit modes, typed values, keys, double and right
// clicks, frozen columns, insert, delete, sort, search, column navigation and the display.
// Each command asks the logic of app/table_*.hpp and refreshes the views.
#include "app/main_window.hpp"
#include "io/ui/qt_text.hpp"

#include "app/analysis_table_model.hpp"
#include "app/computation_panel_qt.hpp"
#include "app/frozen_columns_qt.hpp"
#include "app/row_records.hpp"
#include "app/session.hpp"
#include "app/table_editing.hpp"
#include "app/table_keys_qt.hpp"
#include "app/table_search.hpp"
#include "app/text_editor_qt.hpp"
#include "core/cell_numbers.hpp"
#include "core/cell_text.hpp"
#include "core/marker_columns.hpp"
#include "core/questions.hpp"
#include "external/r/ui/r_link_bar.hpp"
#include "groups/group_assignment.hpp"
#include "groups/ui/groups_panel.hpp"
#include "io/message_catalogue.hpp"
#include "io/ui/localised_texts.hpp"
#include "io/ui/wait_cursor.hpp"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QClipboard>
#include <QComboBox>
#include <QGuiApplication>
#include <QHeaderView>
#include <QItemSelectionModel>
#include <QLabel>
#include <QStatusBar>
#include <QLineEdit>
#include <QMenuBar>
#include <QScrollBar>
#include <QTableView>

#include <algorithm>

namespace ondavia {

namespace {

// The species columns whose current value shows the number read from the cell.
bool colonne_numerique(const table_analyses& t, int colonne) {
    // True only when both the Ca and SiO2 columns exist, Ca does not come after SiO2, and
    // `colonne` lies between them inclusive. For example, with Ca at 12 and SiO2 at 20, columns 12
    // to 20 qualify. A missing SiO2 (-1) fails `sio2 >= ca`, so no column qualifies.
    const int ca = t.cherche_colonne("Ca");
    const int sio2 = t.cherche_colonne("SiO2");
    return ca >= 0 && sio2 >= ca && colonne >= ca && colonne <= sio2;
}

} // namespace

// Builds the frozen-column view over `table_`, the key filter, the input delegate and the panel
// signals. It ends in cell mode through `change_mode(false)`, so the panel, the edit triggers and
// the frozen count start consistent.
void fenetre_principale::construit_edition() {
    figees_ = new colonnes_figees_qt(*table_);
    QTableView& figee = figees_->vue_figee();
    // A double click on a frozen header changes how many columns are frozen, the same as on the
    // main header.
    connect(figee.horizontalHeader(), &QHeaderView::sectionDoubleClicked, this,
            [this](int c) { double_clic_entete(c); });
    // The frozen view reports 0-based model rows, while the handlers take 1-based table rows,
    // hence the +1.
    connect(&figee, &QTableView::doubleClicked, this,
            [this](const QModelIndex& i) { double_clic_cellule(i.row() + 1, i.column()); });
    figee.setContextMenuPolicy(Qt::CustomContextMenu);
    // Clicks on the empty area below the rows give an invalid index and are ignored.
    connect(&figee, &QTableView::customContextMenuRequested, this, [this, &figee](const QPoint& p) {
        const QModelIndex i = figee.indexAt(p);
        if (i.isValid()) clic_droit_cellule(i.row() + 1, i.column());
    });
    infobulle(table_->horizontalHeader(), 592);
    table_->setHorizontalScrollMode(QAbstractItemView::ScrollPerPixel);

    // Callbacks the key filter calls on its keys; the struct is moved into the filter, so it must
    // be complete before construction.
    actions_touches_table actions;
    actions.nom_colonne = [this](int c) { return coupe_espaces(session_.document.table.nom_colonne(c)); };
    actions.efface = [this] { commande_effacer_cellules(); };
    actions.recopie = [this] { commande_recopie(); };
    actions.copie_colonne = [this] { commande_copie_colonne(); };
    actions.annule = [this] { commande_annule(); };
    actions.lettre_piper = [this](char l) { commande_lettre_piper(l); };
    actions.groupe_relache = [this] { commande_touche_groupe(); };
    new filtre_touches_table(*table_, std::move(actions));
    table_->setItemDelegate(new delegue_saisie(table_));

    // Every move of the current cell refreshes the value field and the snapshot that
    // `commande_annule` restores.
    connect(table_->selectionModel(), &QItemSelectionModel::currentChanged, this,
            [this] { montre_cellule_courante(); });
    // In-cell edits reach `cellule_tapee`, which checks group digits and evaluates formulas.
    connect(modele_, &modele_table_analyses::cellule_modifiee, this,
            [this](int colonne, int ligne) { cellule_tapee(colonne, ligne); });
    connect(edition_, &panneau_edition::mode_change, this, [this](bool g) { change_mode(g); });
    connect(edition_, &panneau_edition::valeur_entree, this, [this](const QString& t) { entre_valeur(t); });
    connect(edition_, &panneau_edition::recherche_demandee, this,
            [this](const QString& t, bool bas) { commande_recherche(t, bas); });
    connect(edition_, &panneau_edition::navigation_demandee, this,
            [this](navigation_colonnes n) { commande_navigation(n); });
    connect(edition_, &panneau_edition::tri_demande, this, [this](mode_tri m) { commande_tri(m); });
    connect(edition_, &panneau_edition::insertion_demandee, this, [this] { commande_inserer(); });
    connect(edition_, &panneau_edition::suppression_demandee, this,
            [this](bool bas) { commande_supprimer(bas); });
    connect(edition_, &panneau_edition::affichage_change, this,
            [this](bool simplifie) { definit_affichage_simplifie(simplifie); });
    connect(edition_, &panneau_edition::grand_tableau_demande, this, [this] { bascule_grand_tableau(); });
    // Starts in cell mode: no typing into cells and one frozen column.
    change_mode(false);
    edition_->montre_nombre_analyses(session_.document.table.nb_analyses());
    if (session_.reglages.options_minimum) definit_affichage_simplifie(true);
}

void fenetre_principale::construit_menu_edition() {
    auto* menu = new QMenu(menuBar());
    legende(menu, 572);
    // Between the File and Options menus.
    const QList<QAction*> menus = menuBar()->actions();
    // Inserted before the second menu-bar action. With fewer than two actions the null `before`
    // appends the menu at the end.
    menuBar()->insertMenu(menus.size() > 1 ? menus[1] : nullptr, menu);
    auto* effacer = menu->addAction(QString());
    legende(effacer, 573);
    connect(effacer, &QAction::triggered, this, [this] { commande_effacer_cellules(); });
    auto* inserer = menu->addAction(QString());
    legende(inserer, 574);
    connect(inserer, &QAction::triggered, this, [this] { commande_inserer(); });
    auto* supprimer = menu->addAction(QString());
    legende(supprimer, 575);
    connect(supprimer, &QAction::triggered, this, [this] { commande_supprimer(true); });
    actions_edition_ = {effacer, inserer, supprimer};
    construit_entrees_phreeqc(menu);
    menu->addSeparator();
    auto* reglage_r = menu->addAction(QString());
    legende(reglage_r, 1850);
    connect(reglage_r, &QAction::triggered, this,
            [this] { montre_reglage_r(session_.repertoire, [](const std::filesystem::path& f) { ouvre_dans_editeur(f); }); });
}

// Returns the 1-based table row and the column. `{0, 0}` means no current cell, and callers treat
// row 0 as "nothing to do".
std::pair<int, int> fenetre_principale::cellule_courante() const {
    const QModelIndex i = table_->currentIndex();
    if (!i.isValid()) return {0, 0};
    return {modele_table_analyses::ligne_table(i.row()), i.column()};
}

void fenetre_principale::rend_courante(int ligne, int colonne) {
    // Clamps to row 1 and column 0 and converts to model row `ligne - 1`. For example,
    // `rend_courante(0, -3)` targets model index (0, 0). An index beyond the model is invalid and
    // leaves the selection unchanged.
    const QModelIndex i = modele_->index(std::max(ligne, 1) - 1, std::max(colonne, 0));
    if (!i.isValid()) return;
    table_->setCurrentIndex(i);
    table_->scrollTo(i);
}

void fenetre_principale::montre_cellule_courante() {
    const auto [ligne, colonne] = cellule_courante();
    // With no current cell only the field is cleared; the undo snapshot keeps the last cell.
    if (ligne == 0) {
        edition_->montre_valeur_courante(QString());
        return;
    }
    const table_analyses& t = session_.document.table;
    const std::string& cellule = t.cellule(colonne, ligne);
    // Snapshot of the cell as it is now, used by `commande_annule` to restore it.
    ligne_selection_ = ligne;
    colonne_selection_ = colonne;
    texte_selection_ = cellule;
    // A non-empty species cell shows the number read from it, reformatted. Every other cell, and
    // any empty cell, shows its raw text.
    if (colonne_numerique(t, colonne) && !est_vide(cellule))
        edition_->montre_valeur_courante(texte_qt(formate_general(lire_nombre(cellule))));
    else
        edition_->montre_valeur_courante(texte_qt(cellule));
}

// Writes the 1-based row to the document, tells the views about that single model cell (row `ligne
// - 1`) and marks the session modified.
void fenetre_principale::ecrit_cellule(int colonne, int ligne, const std::string& texte) {
    session_.document.table.ecrit(colonne, ligne, texte);
    const QModelIndex i = modele_->index(ligne - 1, colonne);
    emit modele_->dataChanged(i, i);
    session_.modifie = true;
}

// Either recomputes everything or only tells the model that computed cells changed. The frozen
// strip is readjusted in both cases because the row count may differ.
void fenetre_principale::table_changee(bool recalcul) {
    session_.modifie = true;
    edition_->montre_nombre_analyses(session_.document.table.nb_analyses());
    if (recalcul) calcule();
    else modele_->cellules_recalculees();
    figees_->ajuste();
}

// Global mode lets any key start editing a cell, unfreezes all columns and scrolls back to the
// first column.
void fenetre_principale::change_mode(bool global) {
    edition_->definit_mode_global(global);
    if (global) {
        table_->setEditTriggers(QAbstractItemView::EditKeyPressed | QAbstractItemView::AnyKeyPressed);
        figees_->definit_nombre(0);
        table_->horizontalScrollBar()->setValue(0);
        table_analyses& t = session_.document.table;
        // The blank row of an empty table counts as the first analysis.
        if (t.nb_analyses() == 0) {
            // The row count change is wrapped in a model reset so the views see the new row.
            modele_->debut_remplacement();
            t.definit_nb_analyses(1);
            modele_->fin_remplacement();
            edition_->montre_nombre_analyses(1);
        }
    } else {
        // Cell mode forbids in-place editing and freezes one column.
        table_->setEditTriggers(QAbstractItemView::NoEditTriggers);
        figees_->definit_nombre(1);
    }
}

// Applies a value typed in the panel to the current cell. An empty table first gets analysis 1,
// and the cursor moves to it.
void fenetre_principale::entre_valeur(const QString& texte) {
    auto [ligne, colonne] = cellule_courante();
    if (ligne == 0) return;
    table_analyses& t = session_.document.table;
    if (t.nb_analyses() == 0) {
        modele_->debut_remplacement();
        t.definit_nb_analyses(1);
        modele_->fin_remplacement();
        rend_courante(1, colonne);
        ligne = 1;
    }
    // Refreshes the snapshot before writing, so `commande_annule` brings back the text held before
    // this entry.
    montre_cellule_courante();
    const std::string saisi = texte_std(texte);
    // Columns before `premiere_colonne_evaluee` store the text as typed. Later columns store what
    // `traite_formule` returns and show its message, if any.
    if (colonne < premiere_colonne_evaluee) {
        ecrit_cellule(colonne, ligne, saisi);
        if (colonne == colonne_groupe(t)) groupes_changes();
    } else {
        const saisie_evaluee r = traite_formule(saisi, colonne, t, session_.especes);
        ecrit_cellule(colonne, ligne, r.texte);
        if (!r.message.empty()) questions_courantes().information(r.message);
    }
    // The result field shows the text actually stored, which may differ from what was typed.
    edition_->montre_resultat(texte_qt(t.cellule(colonne, ligne)));
    edition_->montre_nombre_analyses(t.nb_analyses());
}

// Runs after an in-place edit, with the new text already in the table. It may rewrite the cell
// itself.
void fenetre_principale::cellule_tapee(int colonne, int ligne) {
    session_.modifie = true;
    // `ecrit_cellule` below may report the cell again. The flag stops that nested call from
    // reprocessing, though the session is still marked modified.
    if (ecriture_en_cours_) return;
    table_analyses& t = session_.document.table;
    edition_->montre_nombre_analyses(t.nb_analyses());
    const std::string& cellule = t.cellule(colonne, ligne);
    ecriture_en_cours_ = true;
    if (colonne == colonne_groupe(t)) {
        const std::string chiffres = chiffres_seulement(cellule);
        // The group cell is rewritten only when `chiffres_seulement` changes its text. Groups are
        // recomputed in any case.
        if (chiffres != cellule) ecrit_cellule(colonne, ligne, chiffres);
        groupes_changes();
    } else if (colonne >= premiere_colonne_evaluee) {
        const saisie_evaluee r = traite_formule(cellule, colonne, t, session_.especes);
        if (r.texte != cellule) ecrit_cellule(colonne, ligne, r.texte);
        if (!r.message.empty()) questions_courantes().information(r.message);
    }
    ecriture_en_cours_ = false;
}

// Clears the bounding rectangle of the selection, in 1-based rows. For example, selected model
// cells (0,3) and (4,5) give columns 3 to 5 and rows 1 to 5, unselected cells inside included.
// With nothing selected it clears the current cell alone.
void fenetre_principale::commande_effacer_cellules() {
    const QModelIndexList choisies = table_->selectionModel()->selectedIndexes();
    plage_cellules plage;
    if (choisies.isEmpty()) {
        const auto [ligne, colonne] = cellule_courante();
        if (ligne == 0) return;
        plage = {colonne, colonne, ligne, ligne};
    } else {
        plage = {choisies[0].column(), choisies[0].column(), choisies[0].row() + 1, choisies[0].row() + 1};
        for (const QModelIndex& i : choisies) {
            plage.colonne_min = std::min(plage.colonne_min, i.column());
            plage.colonne_max = std::max(plage.colonne_max, i.column());
            plage.ligne_min = std::min(plage.ligne_min, i.row() + 1);
            plage.ligne_max = std::max(plage.ligne_max, i.row() + 1);
        }
    }
    table_analyses& t = session_.document.table;
    // Nothing is refreshed when `efface_cellules` reports no change.
    if (!efface_cellules(t, plage, edition_->mode_global())) return;
    const int groupe = colonne_groupe(t);
    // Groups are recomputed only when the group column lies inside the cleared range.
    if (groupe >= plage.colonne_min && groupe <= plage.colonne_max) groupes_changes();
    table_changee(false);
    montre_cellule_courante();
}

void fenetre_principale::commande_recopie() {
    const auto [ligne, colonne] = cellule_courante();
    // Works only with a current cell and at most one selected cell.
    if (ligne == 0 || table_->selectionModel()->selectedIndexes().size() > 1) return;
    if (!recopie_vers_le_bas(session_.document.table, colonne, ligne)) return;
    if (colonne == colonne_groupe(session_.document.table)) groupes_changes();
    table_changee(false);
}

void fenetre_principale::commande_copie_colonne() {
    const auto [ligne, colonne] = cellule_courante();
    if (ligne == 0 || table_->selectionModel()->selectedIndexes().size() > 1) return;
    // The clipboard is left untouched when `copie_colonne` returns no text.
    if (const auto texte = copie_colonne(session_.document.table, colonne))
        QGuiApplication::clipboard()->setText(texte_qt(*texte));
}

void fenetre_principale::commande_annule() {
    const auto [ligne, colonne] = cellule_courante();
    // Restores only while the current cell is the one whose text was snapshotted.
    if (ligne == 0 || ligne != ligne_selection_ || colonne != colonne_selection_) return;
    // The text the cell held when it was selected, bar fields included (the current value
    // field shows only the number of a species cell).
    if (session_.document.table.cellule(colonne, ligne) != texte_selection_) {
        ecrit_cellule(colonne, ligne, texte_selection_);
        if (colonne == colonne_groupe(session_.document.table)) groupes_changes();
    }
}

void fenetre_principale::commande_lettre_piper(char lettre) {
    const auto [ligne, colonne] = cellule_courante();
    table_analyses& t = session_.document.table;
    // Rows past the last analysis are ignored.
    if (ligne == 0 || ligne > t.nb_analyses()) return;
    // The cell is written only when `touche_piper` returns a new text. The field is refreshed
    // either way.
    if (const auto r = touche_piper(t.cellule(colonne, ligne), lettre)) ecrit_cellule(colonne, ligne, *r);
    montre_cellule_courante();
}

void fenetre_principale::commande_touche_groupe() {
    const auto [ligne, colonne] = cellule_courante();
    table_analyses& t = session_.document.table;
    // Rows past the last analysis are ignored.
    if (ligne == 0 || ligne > t.nb_analyses()) return;
    const std::string chiffres = chiffres_seulement(t.cellule(colonne, ligne));
    // Nothing is written or regrouped when the text already holds only what `chiffres_seulement`
    // keeps.
    if (chiffres == t.cellule(colonne, ligne)) return;
    ecrit_cellule(colonne, ligne, chiffres);
    groupes_changes();
}

void fenetre_principale::double_clic_entete(int colonne) {
    const int avant = figees_->nombre();
    // The new frozen count comes from `figees_apres_double_clic` and is applied only when it
    // changes.
    const int apres = figees_apres_double_clic(avant, colonne);
    if (apres != avant) figees_->definit_nombre(apres);
}

void fenetre_principale::double_clic_cellule(int ligne, int colonne) {
    table_analyses& t = session_.document.table;
    // Column 0 and rows past the last analysis are ignored.
    if (colonne <= 0 || ligne > t.nb_analyses()) return;
    if (colonne == colonne_groupe(t)) {
        // The group cell is toggled against the group chosen in the groups panel. Groups are
        // recomputed only if some row changed.
        const auto bilan = inverse_groupe(t, ligne, groupes_->groupe_courant());
        if (bilan.modifiees > 0) groupes_changes();
        return;
    }
    const std::string nom = coupe_espaces(t.nom_colonne(colonne));
    const bool place = nom == "Schoeller" || nom == "Stiff";
    const std::string avant = t.cellule(colonne, ligne);
    if (!etape_marqueur(t, colonne, ligne)) {
        // A slot column with every slot taken.
        if (place) QApplication::beep();
        return;
    }
    // After a marker step, the Schoeller or Stiff slot lists are rebuilt from that column.
    if (nom == "Schoeller")
        reconstruit_places(t, colonne, session_.document.schoeller.places, session_.document.schoeller.places_utilisees);
    else if (nom == "Stiff")
        reconstruit_places(t, colonne, session_.document.stiff.places, session_.document.stiff.places_utilisees);
    // Slot columns refresh even when the text is unchanged, because their slot lists were rebuilt.
    if (t.cellule(colonne, ligne) != avant || place) table_changee(false);
    montre_cellule_courante();
}

void fenetre_principale::clic_droit_cellule(int ligne, int colonne) {
    table_analyses& t = session_.document.table;
    rend_courante(ligne, colonne);
    // Selects the whole clicked row before any menu or command runs.
    table_->selectRow(ligne - 1);
    if (colonne == colonne_groupe(t)) {
        groupes_->menu_colonne_groupe();
        return;
    }
    // Columns without their own right-click action run PHREEQC on the clicked analysis, clamped to
    // the last one, and only when analyses exist.
    if (!clic_droit_propre(t, colonne)) {
        if (t.nb_analyses() > 0) commande_phreeqc(std::min(ligne, t.nb_analyses()));
        return;
    }
    // The row is clamped to the last analysis, so clicks on the blank trailing row act on the last
    // analysis.
    const effet_edition effet = clic_droit_colonne(session_.document, colonne, std::min(ligne, t.nb_analyses()));
    if (effet.modifie) table_changee(effet.recalcul);
}

void fenetre_principale::commande_tri(mode_tri mode) {
    const auto [ligne, colonne] = cellule_courante();
    table_analyses& t = session_.document.table;
    // Sorting needs a current cell, which gives the key column, and at least two analyses.
    if (ligne == 0 || t.nb_analyses() < 2) return;
    bilan_tri bilan;
    {
        // The wait cursor lives only in this block, so it is gone before any message shows.
        curseur_attente sablier;
        modele_->debut_remplacement();
        bilan = trier(session_.document, mode, colonne);
        modele_->fin_remplacement();
    }
    figees_->ajuste();
    // A row whose key cannot be sorted aborts with a beep and a message quoting the row number and
    // its trimmed text. The cursor then moves to that row.
    if (bilan.ligne_invalide > 0) {
        QApplication::beep();
        questions_courantes().information(texte_message(588) + " " + std::to_string(bilan.ligne_invalide) + " <" +
                                          coupe_espaces(t.cellule(colonne, bilan.ligne_invalide)) + "> " +
                                          texte_message(589));
        rend_courante(bilan.ligne_invalide, colonne);
        return;
    }
    // The session is marked modified only when rows actually moved.
    if (bilan.deplace) session_.modifie = true;
    // After a successful sort the cursor goes to row 1 of the key column.
    rend_courante(1, colonne);
}

void fenetre_principale::commande_recherche(const QString& texte, bool vers_le_bas) {
    const table_analyses& t = session_.document.table;
    const int courante = cellule_courante().first;
    // The search starts from the current row. With no current row, an upward search starts past
    // the last analysis, at `nb_analyses() + 1`.
    const auto trouvee = cherche_analyse(t, texte_std(texte), courante == 0 && !vers_le_bas ? t.nb_analyses() + 1 : courante,
                                         vers_le_bas);
    if (!trouvee) return;
    // A found analysis is shown in the Libellé column, or column 0 when that column is missing.
    rend_courante(*trouvee, std::max(t.cherche_colonne("Libellé"), 0));
}

void fenetre_principale::montre_colonne(int colonne) {
    const table_analyses& t = session_.document.table;
    colonne = std::clamp(colonne, 0, t.nb_colonnes() - 1);
    const int figees = figees_->nombre();
    // `fige` is the pixel width of the frozen columns. The scroll puts the target column just
    // right of them. For example, frozen widths 80 and 120 give 200, and a column at x = 1000
    // gives a scroll value of 800.
    const int fige = table_->horizontalHeader()->sectionPosition(std::max(figees, 0)) -
                     table_->horizontalHeader()->sectionPosition(0);
    table_->horizontalScrollBar()->setValue(table_->horizontalHeader()->sectionPosition(colonne) - fige);
    // The current cell moves to the target column on the same row, or on row 1 when there is none.
    const int ligne = std::max(cellule_courante().first, 1);
    const QModelIndex i = modele_->index(ligne - 1, colonne);
    if (i.isValid()) table_->setCurrentIndex(i);
}

void fenetre_principale::commande_navigation(navigation_colonnes n) {
    const table_analyses& t = session_.document.table;
    const int figees = figees_->nombre();
    int largeur_figee = 0;
    for (int c = 0; c < figees; ++c)
        largeur_figee += table_->columnWidth(c);
    // The first column visible past the frozen strip, never a frozen one.
    const int premiere_visible = std::max(table_->columnAt(largeur_figee + 1), figees);
    int cible = figees;
    switch (n) {
    case navigation_colonnes::debut: cible = figees; break;
    case navigation_colonnes::gauche: cible = std::max(premiere_visible - 10, figees); break;
    // For example, with 60 columns, 1 frozen and 55 first visible, `droite` gives `min(65, 51) =
    // 51`.
    case navigation_colonnes::droite: cible = std::min(premiere_visible + 10, t.nb_colonnes() - 9); break;
    case navigation_colonnes::fin: cible = t.nb_colonnes() - 26; break;
    case navigation_colonnes::cations: cible = t.cherche_colonne("Ca"); break;
    case navigation_colonnes::anions: cible = t.cherche_colonne("HCO3"); break;
    }
    // A missing Ca or HCO3 column (-1), or a negative end target, falls back to the first unfrozen
    // column.
    montre_colonne(std::max(cible, figees));
}

void fenetre_principale::commande_inserer() {
    const int ligne = std::max(cellule_courante().first, 1);
    const int colonne = std::max(cellule_courante().second, 0);
    // The insertion is wrapped in a model reset because the row count changes.
    modele_->debut_remplacement();
    const effet_edition effet = inserer_analyse(session_.document, ligne);
    modele_->fin_remplacement();
    if (!effet.modifie) return;
    // When the insertion asks for global mode, the mode switches before the views refresh.
    if (effet.mode_global) change_mode(true);
    table_changee(false);
    // The cursor moves to the row chosen by `inserer_analyse` and stays in the same column.
    rend_courante(effet.ligne_courante, colonne);
}

void fenetre_principale::commande_supprimer(bool vers_le_bas) {
    const int ligne = std::max(cellule_courante().first, 1);
    const int colonne = std::max(cellule_courante().second, 0);
    modele_->debut_remplacement();
    // The deletion is wrapped in a model reset because the row count changes.
    const effet_edition effet = effacer_analyse(session_.document, ligne, vers_le_bas);
    modele_->fin_remplacement();
    if (!effet.modifie) return;
    // Recomputes only when the deletion says computed values depend on it.
    table_changee(effet.recalcul);
    rend_courante(effet.ligne_courante, colonne);
}

void fenetre_principale::definit_affichage_simplifie(bool simplifie) {
    // The choice is saved in the settings, so `construit_edition` reapplies it at the next start.
    session_.reglages.options_minimum = simplifie;
    edition_->definit_affichage_simplifie(simplifie);
    ondavia::panneau_calcul& p = session_.panneau;
    QList<QWidget*> avances = edition_->controles_avances();
    avances << &calcul_->case_hco3() << &calcul_->choix_hco3() << &calcul_->case_al() << &calcul_->choix_al()
            << &calcul_->case_facteurs() << &calcul_->case_bca() << &calcul_->case_reaffecter()
            << &calcul_->choix_limite();
    for (QWidget* w : avances)
        w->setVisible(!simplifie);
    // The options are saved only once, so a second switch to simplified does not overwrite them
    // with the cleared values. Returning to advanced restores and forgets them.
    if (simplifie) {
        // The simplified display computes without the four advanced options; their boxes
        // are kept to be applied again by the advanced display.
        if (!options_gardees_)
            options_gardees_ = options_avancees{p.facteurs_correctifs, p.calcul_hco3, p.calcul_al, p.correction_bca};
        p.facteurs_correctifs = p.calcul_hco3 = p.calcul_al = p.correction_bca = false;
    } else if (options_gardees_) {
        p.facteurs_correctifs = options_gardees_->facteurs;
        p.calcul_hco3 = options_gardees_->hco3;
        p.calcul_al = options_gardees_->al;
        p.correction_bca = options_gardees_->bca;
        options_gardees_.reset();
    }
    // The computation panel rereads the changed options.
    calcul_->relit();
}

void fenetre_principale::bascule_grand_tableau() {
    // The editing controls stay: they hold the way back.
    grand_tableau_ = !grand_tableau_;
    for (QWidget* w : hors_tableau_)
        if (w) w->setVisible(!grand_tableau_ && (w != dedicace_ || !dedicace_->text().isEmpty()) &&
                             (w != etiquette_fichier_ || !session_.chemin_affiche.empty()));
    figees_->ajuste();
}

} // namespace ondavia
