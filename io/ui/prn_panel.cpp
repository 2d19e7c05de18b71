// The PRN panel.
#include "io/ui/prn_panel.hpp"

#include "core/questions.hpp"
#include "io/ui/localised_texts.hpp"

#include <QCheckBox>
#include <QComboBox>
#include <QFileInfo>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace ondavia {

panneau_prn::panneau_prn(QWidget* parent) : QDialog(parent) {
    // Each legende() call writes its message now and writes it again on every applique_textes(),
    // so the panel follows a language change.
    legende(this, 998);
    auto* disposition = new QVBoxLayout(this);
    disposition->setContentsMargins(14, 12, 14, 12);
    disposition->setSpacing(8);
    auto* entete = new QLabel(this);
    legende(entete, 999);
    disposition->addWidget(entete);

    auto* fichier = new QHBoxLayout;
    auto* choisir = new QPushButton(this);
    legende(choisir, 1000);
    nom_ = new QLabel(this);
    nom_->setTextFormat(Qt::PlainText);
    fichier->addWidget(choisir);
    fichier->addWidget(nom_, 1);
    disposition->addLayout(fichier);

    auto* formulaire = new QFormLayout;
    // Initial separator and global dilution; reglages() returns both as raw text, unchecked.
    separateur_ = new QLineEdit(QStringLiteral(" x"), this);
    dilution_ = new QLineEdit(QStringLiteral("1"), this);
    for (QLineEdit* e : {separateur_, dilution_})
        e->setMaximumWidth(90);
    lecture_ = new QComboBox(this);
    // Items are bound by rank, and reglages() reads rank 1 of this list as "with standards".
    element_liste(lecture_, 0, 1003);
    element_liste(lecture_, 1, 1004);
    calcul_ = new QComboBox(this);
    element_liste(calcul_, 0, 1006);
    element_liste(calcul_, 1, 1007);
    element_liste(calcul_, 2, 1008);
    auto* l_separateur = new QLabel(this);
    legende(l_separateur, 1001);
    auto* l_dilution = new QLabel(this);
    legende(l_dilution, 1002);
    auto* l_lecture = new QLabel(this);
    legende(l_lecture, 1005);
    auto* l_calcul = new QLabel(this);
    legende(l_calcul, 1009);
    formulaire->addRow(l_separateur, separateur_);
    formulaire->addRow(l_dilution, dilution_);
    formulaire->addRow(l_lecture, lecture_);
    formulaire->addRow(l_calcul, calcul_);
    disposition->addLayout(formulaire);

    en_fin_ = new QCheckBox(this);
    legende(en_fin_, 1010);
    // The hint shows only while the floating help is on.
    infobulle(en_fin_, 1011);
    absorbance_ = new QCheckBox(this);
    legende(absorbance_, 1012);
    presse_papier_ = new QCheckBox(this);
    legende(presse_papier_, 1013);
    // The clipboard option alone starts checked.
    presse_papier_->setChecked(true);
    blocnote_ = new QCheckBox(this);
    legende(blocnote_, 1014);
    for (QCheckBox* c : {en_fin_, absorbance_, presse_papier_, blocnote_})
        disposition->addWidget(c);

    auto* bas = new QHBoxLayout;
    // No binding here: montre_element() alone sets this text, so a language change leaves it as it
    // is.
    metal_ = new QLabel(this);
    bas->addWidget(metal_, 1);
    traiter_ = new QPushButton(this);
    legende(traiter_, 991);
    traiter_->setDefault(true);
    bas->addWidget(traiter_);
    disposition->addLayout(bas);

    connect(choisir, &QPushButton::clicked, this, &panneau_prn::choix_fichier_demande);
    connect(traiter_, &QPushButton::clicked, this, [this] {
        // Without a file, no signal is sent. The reminder is a literal string, not a catalogue
        // message, so it does not follow the language.
        if (fichier_.isEmpty()) {
            questions_courantes().information("choisir un fichier PRN...");
            return;
        }
        emit traitement_demande();
    });
    for (QComboBox* c : {lecture_, calcul_})
        c->setSizeAdjustPolicy(QComboBox::AdjustToContents);
    setMinimumWidth(640);
}

reglages_prn panneau_prn::reglages() const {
    reglages_prn r;
    r.separateur_dilution = separateur_->text().toStdString();
    r.dilution_globale = dilution_->text().toStdString();
    // Any index other than 1, including -1 for an empty list, means without standards.
    r.avec_etalons = lecture_->currentIndex() == 1;
    // Clamps -1 (no current item) to 0.
    r.calcul = std::max(0, calcul_->currentIndex());
    r.dilutions_en_fin = en_fin_->isChecked();
    r.absorbance = absorbance_->isChecked();
    return r;
}

bool panneau_prn::presse_papier() const {
    return presse_papier_->isChecked();
}

bool panneau_prn::ouvrir_fichier() const {
    return blocnote_->isChecked();
}

void panneau_prn::definit_fichier(const QString& chemin) {
    fichier_ = chemin;
    // The label shows only the file name and its tooltip the full path. This tooltip is set
    // directly, not through infobulle(), so it shows even while the floating help is off.
    nom_->setText(QFileInfo(chemin).fileName());
    nom_->setToolTip(chemin);
}

void panneau_prn::montre_element(const QString& element) {
    metal_->setText(element);
}

} // namespace ondavia
