// `ondavia-cli draw Schoeller|Stiff|Stadler`: the profile diagrams written as images, and
// Stiff's one polygon per image for maps (--each).
#pragma once

#include "cli/cli_options.hpp"
#include "io/document.hpp"

#include <ostream>
#include <string>

namespace ondavia {

// Checks the settings of the profile diagram `cle` (its --mode and --set captions) before the
// input is read: an empty text when usable, otherwise the usage message (exit 2).
std::string verifie_dessin_profil(const std::string& cle, const options_cli& o);

// Draws the diagram `cle` of the computed document into o.sortie at the export size of
// o.taille percent (or, with --each, one image per analysis into the folder o.sortie). The
// pass's notices go to `erreurs`, one line each; the image is written all the same. Returns 0,
// 1 with a line naming the file when an image could not be written, or 2 for a setting
// refused. Needs the graphic application the caller made.
int lance_dessin_profil(const std::string& cle, document_ondavia& doc, const options_cli& o, std::ostream& erreurs);

} // namespace ondavia
