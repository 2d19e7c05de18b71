// Shared set-up of the tests of the diagram windows' shared parts: one application, a fresh
// program directory, scripted answers and a numbered catalogue ("#n" for message n).
#pragma once

#include "tests/support/offscreen_windows.hpp"

namespace ondavia::test {

class fenetres_dessin : public fenetres_hors_ecran {};

} // namespace ondavia::test
