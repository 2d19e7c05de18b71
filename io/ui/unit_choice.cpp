// The unit of the concentrations of an imported table.
#include "io/ui/unit_choice.hpp"

#include "io/ui/localised_texts.hpp"

#include <QButtonGroup>
#include <QHBoxLayout>
#include <QRadioButton>

namespace ondavia {

// The caption of the mg/L button comes from the caller; the other two captions are fixed.
choix_unite::choix_unite(const QString& legende_mg, QWidget* parent) : QGroupBox(parent) {
    legende(this, 990);
    auto* unites = new QHBoxLayout(this);
    mg_ = new QRadioButton(legende_mg, this);
    meq_ = new QRadioButton(QStringLiteral("meq/L"), this);
    mmol_ = new QRadioButton(QStringLiteral("mmol/L"), this);
    // The group makes the three buttons exclusive, so at most one is checked and unite() reads a
    // single choice.
    auto* groupe = new QButtonGroup(this);
    for (QRadioButton* b : {mg_, meq_, mmol_}) {
        groupe->addButton(b);
        unites->addWidget(b);
    }
    // Starting on mg/L means a unit is chosen even if the user touches nothing.
    mg_->setChecked(true);
}

// meq/L and mmol/L are tested first; any other state, including none checked, gives mg_l.
unite_source choix_unite::unite() const {
    if (meq_->isChecked()) return unite_source::meq_l;
    if (mmol_->isChecked()) return unite_source::mmol_l;
    return unite_source::mg_l;
}

// mg_l falls out of the switch to the mg/L button, as would any value outside the three named
// ones.
QRadioButton& choix_unite::bouton(unite_source u) {
    switch (u) {
    case unite_source::meq_l:
        return *meq_;
    case unite_source::mmol_l:
        return *mmol_;
    case unite_source::mg_l:
        break;
    }
    return *mg_;
}

} // namespace ondavia
