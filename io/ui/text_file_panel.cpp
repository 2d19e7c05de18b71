// The text-file panel.
#include "io/ui/text_file_panel.hpp"

#include "io/ui/localised_texts.hpp"
#include "io/ui/unit_choice.hpp"

#include <QFileInfo>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

namespace ondavia {

// Everything the panel builds is owned by the dialog through its Qt parent, so the raw pointers in
// the fields live exactly as long as the panel does.
panneau_fichier_texte::panneau_fichier_texte(QWidget* parent) : QDialog(parent) {
    legende(this, 992);
    auto* disposition = new QVBoxLayout(this);
    disposition->setContentsMargins(14, 12, 14, 12);
    disposition->setSpacing(10);
    nom_ = new QLabel(this);
    nom_->setTextFormat(Qt::PlainText);
    nom_->setWordWrap(true);
    QFont gras = nom_->font();
    gras.setBold(true);
    nom_->setFont(gras);
    disposition->addWidget(nom_);
    auto* explication = new QLabel(this);
    explication->setWordWrap(true);
    legende(explication, 993);
    disposition->addWidget(explication);

    // The mg/L button is captioned "mg/L, ppm" here and starts checked, so unite() returns mg_l
    // until the user picks another unit.
    unite_ = new choix_unite(QStringLiteral("mg/L, ppm"), this);
    disposition->addWidget(unite_);

    auto* boutons = new QHBoxLayout;
    boutons->addStretch(1);
    traiter_ = new QPushButton(this);
    legende(traiter_, 991);
    // As the default button, Traiter is also triggered by Enter anywhere in the dialog.
    traiter_->setDefault(true);
    auto* annuler = new QPushButton(this);
    legende(annuler, 393);
    boutons->addWidget(traiter_);
    boutons->addWidget(annuler);
    disposition->addLayout(boutons);
    // traitement_demande is emitted before accept(), so its receivers run while the panel is still
    // open and can read fichier() and unite() from it.
    connect(traiter_, &QPushButton::clicked, this, [this] {
        emit traitement_demande();
        accept();
    });
    // Cancelling only rejects the dialog and emits no signal, so no import runs.
    connect(annuler, &QPushButton::clicked, this, &QDialog::reject);
    setMinimumWidth(440);
}

// The full path is kept for fichier(); the label shows only the file name, with the full path in
// its tooltip.
void panneau_fichier_texte::montre_fichier(const QString& chemin) {
    fichier_ = chemin;
    nom_->setText(QFileInfo(chemin).fileName());
    nom_->setToolTip(chemin);
}

unite_source panneau_fichier_texte::unite() const {
    return unite_->unite();
}

QRadioButton& panneau_fichier_texte::bouton_unite(unite_source u) {
    return unite_->bouton(u);
}

} // namespace ondavia
