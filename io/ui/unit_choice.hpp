// The unit of the concentrations of an imported table: three radio buttons in a frame,
// shared by the sheet chooser and the text-file panel.
#pragma once

#include "io/import/import_numbers.hpp"

#include <QGroupBox>

class QRadioButton;

namespace ondavia {

class choix_unite : public QGroupBox {
    Q_OBJECT
  public:
    // `legende_mg`: the caption of the mg/L button ("mg/L", or "mg/L, ppm" for text files).
    explicit choix_unite(const QString& legende_mg, QWidget* parent = nullptr);
    unite_source unite() const;
    QRadioButton& bouton(unite_source u);

  private:
    QRadioButton* mg_ = nullptr;
    QRadioButton* meq_ = nullptr;
    QRadioButton* mmol_ = nullptr;
};

} // namespace ondavia
