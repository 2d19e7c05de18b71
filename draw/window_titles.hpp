// Captions of the diagram windows after a data file is opened or saved.
#pragma once

#include <string>
#include <string_view>

namespace ondavia {

struct titres_fenetres {
    std::string piper;
    std::string schoeller;
    std::string stiff;
    std::string xy;
};

// " P i p e r  (name)", " Schoeller-Berkaloff  (name)", " S t i f f   (name)" and
// " Ondavia X Y (name)", spaced letters and doubled blanks as written.
titres_fenetres titres_pour_fichier(std::string_view nom_fichier);

} // namespace ondavia
