// Colour modes.
#include "draw/colour_mode.hpp"

#include <cctype>

namespace ondavia {

couleur applique_mode(couleur c, mode_couleur mode) {
    // Only the low 24 bits count in the black-and-white test, so a colour whose top byte is set
    // but whose channels are 255, 255, 255 still stays white.
    const couleur sans_reste = c & 0xFFFFFF;
    switch (mode) {
    case mode_couleur::noir_et_blanc:
        return sans_reste == rgb(255, 255, 255) ? rgb(255, 255, 255) : rgb(0, 0, 0);
    case mode_couleur::gris: {
        // Integer mean of the three channels: (255 + 128 + 0) div 3 gives the grey 127.
        const int m = (rouge(c) + vert(c) + bleu(c)) / 3;
        return rgb(m, m, m);
    }
    case mode_couleur::couleur:
        break;
    }
    return c;
}

mode_couleur mode_depuis_libelle(std::string_view libelle) {
    if (libelle.empty()) return mode_couleur::couleur;
    // The cast to unsigned char keeps tolower defined for bytes above 127, such as the first byte
    // of a UTF-8 letter.
    const int premiere = std::tolower(static_cast<unsigned char>(libelle.front()));
    if (premiere == 'n') return mode_couleur::noir_et_blanc;
    if (premiere == 'g') return mode_couleur::gris;
    return mode_couleur::couleur;
}

mode_couleur mode_depuis_position(int item) {
    if (item == 1) return mode_couleur::noir_et_blanc;
    if (item == 2) return mode_couleur::gris;
    return mode_couleur::couleur;
}

std::optional<mode_couleur> lit_mode_couleur(std::string_view nom) {
    if (nom == "couleur") return mode_couleur::couleur;
    if (nom == "nb") return mode_couleur::noir_et_blanc;
    if (nom == "gris") return mode_couleur::gris;
    return std::nullopt;
}

} // namespace ondavia
