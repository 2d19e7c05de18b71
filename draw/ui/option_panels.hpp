// Pieces of the diagram windows' option panels: framed groups of options on a grid, and
// captions taken from the message catalogue.
#pragma once

class QGridLayout;
class QGroupBox;
class QLabel;
class QWidget;

namespace ondavia {

// A framed group of options titled by message n (no title for 0), its grid laid with the
// given margins and spacings in pixels (the tight panels of the profile windows use less).
QGroupBox* groupe_options(QWidget* parent, int n, int marge_x = 8, int marge_y = 6, int espace_x = 8,
                          int espace_y = 4);

// The grid of a group made by groupe_options.
QGridLayout* grille_options(QGroupBox* groupe);

// A caption showing message n, following the language in force.
QLabel* etiquette_options(QWidget* parent, int n);

} // namespace ondavia
