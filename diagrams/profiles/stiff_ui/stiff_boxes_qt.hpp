// The controls of the Stiff and Stabler option panels: colour swatches answering the left and
// right buttons, and typed boxes checked by their window's captions.
#pragma once

#include "groups/group_colours.hpp"

#include <QPushButton>

#include <string>

class QLineEdit;

namespace ondavia {

// A button painted in a fill colour, its caption in a text colour. A left click (or the
// keyboard) emits clic_gauche, a right click clic_droit.
class pastille_couleur : public QPushButton {
    Q_OBJECT
  public:
    explicit pastille_couleur(QWidget* parent = nullptr);
    void peint(couleur fond, couleur texte);

  signals:
    void clic_gauche();
    void clic_droit();

  protected:
    void mousePressEvent(QMouseEvent* evenement) override;
    void mouseReleaseEvent(QMouseEvent* evenement) override;
};

// A typed setting: the caption the logic knows it by (French, as in the settings captions),
// and its box.
struct case_tapee {
    const char* legende;
    QLineEdit* boite;
};

// The text a box shows for a value: an integer as digits, a real in its shortest decimal
// form with "." ("0.5", "3", "0.0375").
std::string texte_reglage(int valeur);
std::string texte_reglage(double valeur);

QString vers_qt(const std::string& t);
std::string depuis_qt(const QString& t);

} // namespace ondavia
