// The two questions of the group commands that hold number fields.
#include "groups/ui/group_number_dialogs.hpp"

#include "groups/group_colours.hpp"
#include "io/ui/localised_texts.hpp"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QIntValidator>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace ondavia {

namespace {

// A plain-text label that wraps, at least 380 pixels wide, whose text is rebuilt from `compose` by
// legende_composee.
QLabel* texte_question(QWidget* parent, std::function<QString()> compose) {
    auto* etiquette = new QLabel(parent);
    etiquette->setTextFormat(Qt::PlainText);
    etiquette->setWordWrap(true);
    etiquette->setMinimumWidth(380);
    legende_composee(etiquette, std::move(compose));
    return etiquette;
}

// autoDefault is off so that only a button explicitly made default answers Enter.
QPushButton* bouton(QWidget* parent, int message) {
    auto* b = new QPushButton(parent);
    legende(b, message);
    b->setAutoDefault(false);
    b->setMinimumWidth(96);
    return b;
}

// Message 170, then nb_groupes, then message 171, separated by spaces.
QString titre_30() { return message_qt(170) + " " + QString::number(nb_groupes) + " " + message_qt(171); }

} // namespace

// The proposed number is captured by value in the question's text and also fills the field.
// Remplir is the default button and accepts; Annuler rejects.
dialogue_groupes_cycliques::dialogue_groupes_cycliques(int propose, QWidget* parent) : QDialog(parent) {
    legende(this, 170);
    auto* disposition = new QVBoxLayout(this);
    disposition->setContentsMargins(20, 16, 20, 14);
    disposition->setSpacing(12);
    disposition->addWidget(texte_question(this, [propose] {
        return message_qt(688) + "\n\n" + message_qt(689) + " " + QString::number(propose) + " ?";
    }));
    auto* rangee_champ = new QHBoxLayout;
    auto* etiquette = new QLabel(this);
    legende(etiquette, 721);
    nombre_ = new QLineEdit(QString::number(propose), this);
    // Typing is limited to integers from 0 to nb_groupes. Accepting does not check the text, and
    // nombre() reads its digits.
    nombre_->setValidator(new QIntValidator(0, nb_groupes, nombre_));
    nombre_->setMaximumWidth(70);
    // Setting the buddy lets the label's shortcut put the focus in the number field.
    etiquette->setBuddy(nombre_);
    rangee_champ->addWidget(etiquette);
    rangee_champ->addWidget(nombre_);
    rangee_champ->addStretch(1);
    disposition->addLayout(rangee_champ);
    auto* rangee = new QHBoxLayout;
    rangee->addStretch(1);
    remplir_ = bouton(this, 139);
    remplir_->setDefault(true);
    annuler_ = bouton(this, 134);
    rangee->addWidget(remplir_);
    rangee->addWidget(annuler_);
    disposition->addLayout(rangee);
    connect(remplir_, &QPushButton::clicked, this, &QDialog::accept);
    connect(annuler_, &QPushButton::clicked, this, &QDialog::reject);
}

// The field's text is converted by entier_des_chiffres.
int dialogue_groupes_cycliques::nombre() const { return entier_des_chiffres(nombre_->text().toStdString()); }

// The minimum starts at "2" and the characters field starts empty; both take 0 to 9999. Noms and
// Libellés both accept, each first recording its key. No button is made default.
dialogue_echantillons::dialogue_echantillons(QWidget* parent) : QDialog(parent) {
    legende_composee(this, titre_30);
    auto* disposition = new QVBoxLayout(this);
    disposition->setContentsMargins(20, 16, 20, 14);
    disposition->setSpacing(12);
    disposition->addWidget(
        texte_question(this, [] { return message_qt(172) + "\n\n" + message_qt(867); }));

    auto* grille = new QGridLayout;
    auto* etiquette_minimum = new QLabel(this);
    legende(etiquette_minimum, 937);
    minimum_ = new QLineEdit(QStringLiteral("2"), this);
    caracteres_ = new QLineEdit(this);
    for (auto* champ : {minimum_, caracteres_}) {
        champ->setValidator(new QIntValidator(0, 9999, champ));
        champ->setMaximumWidth(70);
    }
    // Messages 1109 and 1110 sit before and after the characters field on row 1. Column 3
    // stretches, which keeps the grid packed to the left.
    auto* avant = new QLabel(this);
    legende(avant, 1109);
    auto* apres = new QLabel(this);
    legende(apres, 1110);
    grille->addWidget(etiquette_minimum, 0, 0);
    grille->addWidget(minimum_, 0, 1);
    grille->addWidget(avant, 1, 0);
    grille->addWidget(caracteres_, 1, 1);
    grille->addWidget(apres, 1, 2);
    grille->setColumnStretch(3, 1);
    disposition->addLayout(grille);

    auto* rangee = new QHBoxLayout;
    rangee->addStretch(1);
    noms_ = bouton(this, 315);
    libelles_ = bouton(this, 316);
    annuler_ = bouton(this, 134);
    for (auto* b : {noms_, libelles_, annuler_}) rangee->addWidget(b);
    disposition->addLayout(rangee);
    // cle_ is set before accept(), so reglage() read after exec() sees the button that was
    // pressed. Cancel leaves cle_ at its initial value, noms.
    connect(noms_, &QPushButton::clicked, this, [this] {
        cle_ = colonne_cle::noms;
        accept();
    });
    connect(libelles_, &QPushButton::clicked, this, [this] {
        cle_ = colonne_cle::libelles;
        accept();
    });
    connect(annuler_, &QPushButton::clicked, this, &QDialog::reject);
}

// The key comes from the button pressed. Both numbers are the digits of their fields. The current
// group is the one the caller passes in.
reglage_echantillons dialogue_echantillons::reglage(int groupe_courant) const {
    reglage_echantillons r;
    r.cle = cle_;
    r.minimum = entier_des_chiffres(minimum_->text().toStdString());
    r.caracteres = entier_des_chiffres(caracteres_->text().toStdString());
    r.groupe_courant = groupe_courant;
    return r;
}

// True only when the characters field reads as more than zero, so "0" counts as not given.
bool dialogue_echantillons::caracteres_donnes() const {
    return entier_des_chiffres(caracteres_->text().toStdString()) > 0;
}

} // namespace ondavia
