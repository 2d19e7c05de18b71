// The controls of the Stiff and Stabler option panels.
#include "diagrams/profiles/stiff_ui/stiff_boxes_qt.hpp"
#include "io/ui/localised_texts.hpp"
#include <stdexcept>
#include <cstring>
#include <QLineEdit>
#include <QCheckBox>

#include <QMouseEvent>

#include <cmath>
#include <cstdio>
#include <cstdlib>

namespace ondavia {

// Without focus the swatch never takes the keyboard focus from the boxes. Its click signal carries
// left clicks and keyboard presses as clic_gauche.
pastille_couleur::pastille_couleur(QWidget* parent) : QPushButton(parent) {
    setFocusPolicy(Qt::NoFocus);
    setMinimumWidth(36);
    connect(this, &QPushButton::clicked, this, &pastille_couleur::clic_gauche);
}

void pastille_couleur::peint(couleur fond, couleur texte) {
    setStyleSheet(QStringLiteral("QPushButton { background-color: rgb(%1,%2,%3); color: rgb(%4,%5,%6); "
                                 "border: 1px solid gray; padding: 3px 6px; }")
                      .arg(rouge(fond))
                      .arg(vert(fond))
                      .arg(bleu(fond))
                      .arg(rouge(texte))
                      .arg(vert(texte))
                      .arg(bleu(texte)));
}

void pastille_couleur::mousePressEvent(QMouseEvent* e) {
    // The right button is the swatch's own (a push button ignores it).
    if (e->button() == Qt::RightButton) {
        e->accept();
        return;
    }
    QPushButton::mousePressEvent(e);
}

void pastille_couleur::mouseReleaseEvent(QMouseEvent* e) {
    // Like a push button's click, a right click counts only when released inside the swatch.
    const bool dedans = rect().contains(e->position().toPoint());
    if (e->button() == Qt::RightButton) {
        if (dedans) emit clic_droit();
        return;
    }
    QPushButton::mouseReleaseEvent(e);
}

std::string texte_reglage(int valeur) { return std::to_string(valeur); }

// This overload is for real values.
std::string texte_reglage(double valeur) {
    // The shortest text that reads back as the same value.
    char t[40];
    // Precision grows from 1 digit until the text reads back as the same double; 17 significant
    // digits always do, so the loop ends by then. For example, 0.75 gives "0.8" at 1 digit, which
    // reads back differently, and "0.75" at 2.
    for (int chiffres = 1; chiffres <= 17; ++chiffres) {
        std::snprintf(t, sizeof t, "%.*g", chiffres, valeur);
        if (std::strtod(t, nullptr) == valeur) break;
    }
    return t;
}

QCheckBox* controles_options::ajoute_case(QWidget* parent, const char* nom, int numero) {
    auto* c = new QCheckBox(parent);
    legende(c, numero);
    // The name is kept as a pointer and looked up later by content, so it must outlive the panel,
    // as string literals do.
    cases_.emplace_back(nom, c);
    // clicked comes only from the user, so setChecked in ecrit does not call the change hook.
    QObject::connect(c, &QCheckBox::clicked, c, [this] { change(); });
    return c;
}

QLineEdit* controles_options::ajoute_boite(QWidget* parent, const char* legende_reglage) {
    auto* e = new QLineEdit(parent);
    e->setMaximumWidth(80);
    e->setMinimumWidth(50);
    // The caption is kept as a pointer, like a check box name; valeur_de and the settings logic
    // look boxes up by it.
    boites_.push_back({legende_reglage, e});
    // Enter in a box redraws with the typed value.
    QObject::connect(e, &QLineEdit::returnPressed, e, [this] { change(); });
    return e;
}

QLineEdit& controles_options::boite(const char* legende_reglage) const {
    for (const case_tapee& b : boites_)
        if (std::strcmp(b.legende, legende_reglage) == 0) return *b.boite;
    throw std::logic_error(std::string("boîte inconnue : ") + legende_reglage);
}

QCheckBox& controles_options::case_(const char* nom) const {
    for (const auto& [n, c] : cases_)
        if (std::strcmp(n, nom) == 0) return *c;
    throw std::logic_error(std::string("case inconnue : ") + nom);
}

} // namespace ondavia
