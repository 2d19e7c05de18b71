// The ternary panel put into the Piper window: what each asks of the other.
#pragma once

#include <functional>

namespace ondavia {

class fenetre_piper;
class panneau_ternaire;

// Shows `panneau` in `fenetre` for the view "Ternaire" and connects them: the set-up and its
// settings before each pass, the clicks, the scans painted on the screen image, the mirrored
// label and legend settings both ways, the group style table and the legend position read
// from a zone file. `document_modifie` is called when the panel changed the data.
void relie_panneau_ternaire(fenetre_piper& fenetre, panneau_ternaire& panneau,
                            std::function<void()> document_modifie);

} // namespace ondavia
