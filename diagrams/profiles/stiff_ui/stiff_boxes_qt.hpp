// The controls of the Stiff and Stabler option panels: colour swatches answering the left and
// right buttons, and typed boxes checked by their window's captions.
#pragma once

#include "groups/group_colours.hpp"
#include "io/ui/qt_text.hpp"

#include <QPushButton>

#include <functional>
#include <string>
#include <utility>
#include <vector>

class QCheckBox;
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

// The named check boxes and typed boxes of an option panel: created with their caption,
// found again by name (a name the panel never gave is a programming error: std::logic_error).
// A click on a case or Enter in a box calls the panel's change hook (its redraw).
class controles_options {
  public:
    void quand_change(std::function<void()> changement) { changement_ = std::move(changement); }
    QCheckBox* ajoute_case(QWidget* parent, const char* nom, int numero);
    QLineEdit* ajoute_boite(QWidget* parent, const char* legende);
    QLineEdit& boite(const char* legende) const;
    QCheckBox& case_(const char* nom) const;
    const std::vector<case_tapee>& boites() const { return boites_; }

  private:
    void change() const {
        if (changement_) changement_();
    }
    std::function<void()> changement_;
    std::vector<case_tapee> boites_;
    std::vector<std::pair<const char*, QCheckBox*>> cases_;
};

// The text a box shows for a value: an integer as digits, a real in its shortest decimal
// form with "." ("0.5", "3", "0.0375").
std::string texte_reglage(int valeur);
std::string texte_reglage(double valeur);


} // namespace ondavia
