// The "Phreeq" panel of the batch run.
#include "external/phreeqc/ui/phreeqc_panel.hpp"

#include "io/ui/localised_texts.hpp"

#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

namespace ondavia {

panneau_phreeqc::panneau_phreeqc(QWidget* parent) : QDialog(parent) {
    // Every visible text is set through legende with a catalogue number, never as a literal
    // string.
    legende(this, 1810);
    auto* disposition = new QVBoxLayout(this);
    disposition->setContentsMargins(14, 12, 14, 12);
    auto* cadre = new QGroupBox(this);
    legende(cadre, 1811);
    auto* fichiers = new QVBoxLayout(cadre);
    // Three labels, 1812 to 1814, are stacked one per line inside the group box.
    for (int n : {1812, 1813, 1814}) {
        auto* l = new QLabel(cadre);
        legende(l, n);
        fichiers->addWidget(l);
    }
    disposition->addWidget(cadre);
    auto* note = new QLabel(this);
    note->setWordWrap(true);
    legende(note, 1815);
    disposition->addWidget(note);
    presse_papier_ = new QRadioButton(this);
    legende(presse_papier_, 1816);
    trois_fichiers_ = new QRadioButton(this);
    legende(trois_fichiers_, 1817);
    // The two radio buttons share this dialog as their parent, so Qt keeps them mutually
    // exclusive. "Three files" is selected at start.
    trois_fichiers_->setChecked(true);
    disposition->addWidget(presse_papier_);
    disposition->addWidget(trois_fichiers_);
    auto* boutons = new QHBoxLayout;
    traiter_ = new QPushButton(this);
    legende(traiter_, 1818);
    // As the default button, Traiter is triggered by Enter.
    traiter_->setDefault(true);
    auto* fermer = new QPushButton(this);
    legende(fermer, 1819);
    boutons->addStretch(1);
    boutons->addWidget(traiter_);
    boutons->addWidget(fermer);
    disposition->addLayout(boutons);
    connect(traiter_, &QPushButton::clicked, this, [this] {
        // The choice is read at click time and sent with the signal, so receivers need not query
        // the panel.
        const bool choix = presse_papier();
        emit traitement_demande(choix);
        // With the three files opened the panel has done its work; with the clipboard it stays.
        if (!choix) hide();
    });
    // Fermer only hides the dialog, so the radio choice survives until it is shown again.
    connect(fermer, &QPushButton::clicked, this, &QDialog::hide);
}

bool panneau_phreeqc::presse_papier() const {
    // The "three files" case is simply the opposite of this button, since exactly one of the two
    // is checked.
    return presse_papier_->isChecked();
}

} // namespace ondavia
