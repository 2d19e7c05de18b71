// Captions of the diagram windows.
#include "draw/window_titles.hpp"

namespace ondavia {

titres_fenetres titres_pour_fichier(std::string_view nom_fichier) {
    const std::string nom = "(" + std::string(nom_fichier) + ")";
    return {" P i p e r  " + nom, " Schoeller-Berkaloff  " + nom, " S t i f f   " + nom,
            " Ondavia X Y " + nom};
}

} // namespace ondavia
