// `ondavia-cli draw`: a diagram of the (computed) document written as an image file.
#pragma once

#include "cli/cli_options.hpp"
#include "core/result.hpp"
#include "diagrams/piper/piper_drawing.hpp"
#include "io/document.hpp"

#include <filesystem>
#include <ostream>
#include <string>
#include <vector>

namespace ondavia {

// Fonts and image writers need a GUI application; the batch command makes one, without a
// display, the first time it draws, and keeps it for the rest of the process.
void application_graphique();

// The Piper window's settings from the command's options: --view, --mode, then each --set
// "CAPTION=VALUE" in order, the caption as the window names it (case and surrounding
// blanks ignored). Fails with a usage message naming the setting or the value.
resultat<reglages_fenetre_piper> reglages_piper_depuis_options(const options_cli& o);

// Checks what can be checked before the input is read: the key, the image's extension and
// the settings. An empty text when they are usable; otherwise the usage message (exit 2).
std::string verifie_dessin(const options_cli& o);

// Draws the document's diagram into o.sortie at the export size of o.taille percent, with
// the Piper settings the data file keeps and the texts of the water types from the French
// language file of `donnees`. The drawing's notices go to `erreurs`, one line each. Returns
// 0, or 1 with a line naming the file when it could not be written (nothing is left there).
int lance_dessin(document_ondavia& doc, const options_cli& o, const std::filesystem::path& donnees,
                 std::ostream& erreurs);

} // namespace ondavia
