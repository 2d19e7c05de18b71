// The style table of the Schoeller-Berkaloff window: one row per slot (1..25) with its colour
// (the cell painted in it; a click opens a colour dialog), "n" (the slot's analysis row, filled
// by the drawing pass), "style tirets" (a click shows the 14 styles with their pictures) and
// "épaisseur" (typed). F9 on one selected cell copies it into every row below after a
// confirmation. The cells are the document's style table, rows 1..25.
#pragma once

#include "core/text_grid.hpp"

#include <QIcon>
#include <QTableWidget>

#include <functional>

namespace ondavia {

class tableau_styles_schoeller : public QTableWidget {
    Q_OBJECT
  public:
    // `style` must outlive the table.
    explicit tableau_styles_schoeller(grille_texte& style, QWidget* parent = nullptr);

    // Shows the cells of the style table again (after a pass filled "n", or a file was read).
    void rafraichit();
    // F9 on the selected cell.
    void recopie_vers_le_bas();

    // The colour dialog (initial colour, title): an invalid colour when cancelled; and the
    // list of styles (current style, where to show it): the style chosen, or 0. Both are
    // replaced in tests.
    void definit_choix_couleur(std::function<QColor(QColor, const QString&)> choix) { choix_couleur_ = std::move(choix); }
    void definit_choix_style(std::function<int(int, QPoint)> choix) { choix_style_ = std::move(choix); }

    // The picture of line style `numero` (1..14) as the list shows it.
    static QIcon image_style(int numero);

  signals:
    // A cell of the style table changed: the data is modified and the drawing redrawn.
    void styles_modifies();

  protected:
    void keyPressEvent(QKeyEvent* evenement) override;

  private:
    void ecrit_entetes();
    void cellule_modifiee(QTableWidgetItem* cellule);
    void cellule_cliquee(int ligne, int colonne);

    grille_texte& style_;
    std::function<QColor(QColor, const QString&)> choix_couleur_;
    std::function<int(int, QPoint)> choix_style_;
    bool chargement_ = false;
};

} // namespace ondavia
