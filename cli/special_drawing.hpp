// `ondavia-cli draw pH`: the titration simulation written as an image; it reads no input file.
#pragma once

#include "cli/cli_options.hpp"
#include "io/document.hpp"

#include <ostream>
#include <string>

namespace ondavia {

// True for the diagrams drawn without an input file (the titration simulation).
bool dessin_sans_entree(const options_cli& o);

// Checks the titration settings (--set captions) before drawing: an empty text when usable,
// otherwise the usage message (exit 2).
std::string verifie_dessin_titration(const options_cli& o);

// Draws the titration at the export size of o.taille percent into o.sortie, the window's
// defaults changed by --set. The first-point and turning-point labels go to `sortie`, the
// notices to `erreurs`. Returns 0; 1 when the image could not be written; 2 for a setting
// refused or inputs the pass would refuse (nothing written then). Needs the graphic
// application.
int lance_dessin_titration(const options_cli& o, std::ostream& sortie, std::ostream& erreurs);

// Checks the irrigation settings (--mode and the --set captions): an empty text when usable,
// otherwise the usage message (exit 2).
std::string verifie_dessin_irrigation(const options_cli& o);

// Draws the Riverside / Wilcox diagram of the computed document into o.sortie. An analysis
// whose conductivity cannot be placed stops the command before any file is written: exit 1,
// each such row and its column named on `erreurs`. Returns 0, 1 or 2 (a setting refused).
int lance_dessin_irrigation(document_ondavia& doc, const options_cli& o, std::ostream& erreurs);

// Checks the Korjinski settings (--set captions): an empty text when usable, otherwise the
// usage message (exit 2).
std::string verifie_dessin_korjinski(const options_cli& o);

// Draws the Korjinski diagram of the computed document into o.sortie with the built-in mineral
// table, or the one of --minerals. Returns 0, 1 (mineral file unreadable, image not written)
// or 2 (a setting refused).
int lance_dessin_korjinski(document_ondavia& doc, const options_cli& o, std::ostream& erreurs);

} // namespace ondavia
