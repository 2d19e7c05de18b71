// Pieces of the diagram windows' option panels.
#include "draw/ui/option_panels.hpp"

#include "io/ui/localised_texts.hpp"

#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>

namespace ondavia {

// The group's grid is made with the group as its parent, which installs it as the group's layout;
// grille_options reads it back from there. Message 0 or less leaves the frame untitled.
QGroupBox* groupe_options(QWidget* parent, int n, int marge_x, int marge_y, int espace_x, int espace_y) {
    auto* g = new QGroupBox(parent);
    if (n > 0) legende(g, n);
    auto* grille = new QGridLayout(g);
    grille->setContentsMargins(marge_x, marge_y, marge_x, marge_y);
    grille->setHorizontalSpacing(espace_x);
    grille->setVerticalSpacing(espace_y);
    return g;
}

// The cast assumes the layout is a QGridLayout, which holds only for groups made by
// groupe_options.
QGridLayout* grille_options(QGroupBox* groupe) { return static_cast<QGridLayout*>(groupe->layout()); }

QLabel* etiquette_options(QWidget* parent, int n) {
    auto* l = new QLabel(parent);
    legende(l, n);
    return l;
}

} // namespace ondavia
