// The group style table of a diagram window: one row per group with its colours, legend,
// visibility and symbol. Cells are typed in place; a double click toggles Affiche, Penché,
// Plein and Croix; F9 copies a cell (or, on Gr. and Bord, the group's colour) to the groups
// below; a right click on Gr. or Bord opens the colour dialog.
#pragma once

#include "core/text_grid.hpp"
#include "groups/group_colours.hpp"

#include <QColor>
#include <QTableWidget>

#include <functional>

namespace ondavia {

class tableau_styles : public QTableWidget {
    Q_OBJECT
  public:
    // Edits `style` (rows 0..30, ten columns) and the shared colour table `couleurs`; both must
    // outlive the widget.
    tableau_styles(grille_texte& style, table_couleurs_groupes& couleurs, QWidget* parent = nullptr);

    // Reloads every cell from the tables.
    void rafraichit();

    // The colour dialog (replaced in tests): the chosen colour, or an invalid one.
    void definit_choix_couleur(std::function<QColor(QColor initiale)> choix) {
        choix_couleur_ = std::move(choix);
    }
    // Right click on Gr. (fill) or Bord (border) of table row `ligne` (0 = the heading row,
    // entry 0 of the colour table).
    void choisit_couleur(int ligne, bool bord);
    // F9 on the current cell.
    void recopie_vers_le_bas();

  signals:
    // A cell or a colour changed: the diagram redraws and the data is modified.
    void styles_modifies();
    // The user left the table: the other copies and the legends are brought in step.
    void quitte();

  protected:
    void keyPressEvent(QKeyEvent* evenement) override;
    void focusOutEvent(QFocusEvent* evenement) override;

  private:
    void cellule_modifiee(QTableWidgetItem* cellule);
    void ecrit_entetes();

    grille_texte& style_;
    table_couleurs_groupes& couleurs_;
    std::function<QColor(QColor)> choix_couleur_;
    bool chargement_ = false;
    bool change_depuis_entree_ = false;
};

} // namespace ondavia
