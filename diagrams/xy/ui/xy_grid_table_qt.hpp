// A table of the XY window bound to a grid of text: the axis table and the line table. Row 0
// of the grid gives the headings; a typed cell is written into the grid at once.
#pragma once

#include "core/text_grid.hpp"

#include <QTableWidget>

#include <functional>
#include <set>
#include <vector>

namespace ondavia {

class tableau_grille_xy : public QTableWidget {
    Q_OBJECT
  public:
    // `grille` must outlive the table; the columns of `lecture_seule` cannot be typed in.
    // `entetes`: the message number of each column's heading, in the language in force
    // (0 keeps the grid's heading, for names such as "x1" that no language changes).
    tableau_grille_xy(grille_texte& grille, std::set<int> lecture_seule, std::vector<int> entetes,
                      QWidget* parent = nullptr);

    // Reloads every cell from the grid (after the program wrote into it).
    void rafraichit();
    // The grid row of the current row (1..), 0 when none.
    int ligne_courante() const;

  signals:
    // A cell was typed: (grid column, grid row).
    void cellule_tapee(int colonne, int ligne);

  private:
    grille_texte& grille_;
    std::set<int> lecture_seule_;
    std::vector<int> entetes_;
    bool chargement_ = false;
};

} // namespace ondavia
