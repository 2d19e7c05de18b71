// `ondavia-cli draw XY`: the XY diagram of the document written as an image, its columns
// chosen by --x and --y, its window settings by --set.
#pragma once

#include "cli/cli_options.hpp"
#include "io/document.hpp"

#include <ostream>
#include <string>

namespace ondavia {

// Checks the XY settings (--mode and the --set captions) before the input is read: an empty
// text when usable, otherwise the usage message (exit 2).
std::string verifie_dessin_xy(const options_cli& o);

// Draws the XY diagram of the computed document into o.sortie at the export size of o.taille
// percent, from the XY sections of the data file with --x, --y and --set applied. The pass's
// notices go to `erreurs`, one line each; the image is written all the same. Returns 0, 1 with
// a line naming the file when the image could not be written, or 2 for a setting refused or a
// column the table lacks. Needs the graphic application the caller made.
int lance_dessin_xy(document_ondavia& doc, const options_cli& o, std::ostream& erreurs);

} // namespace ondavia
