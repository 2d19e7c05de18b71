// Placeable Windows metafiles (WMF) from GDI records.
#pragma once

#include "core/result.hpp"
#include "draw/gdi/gdi_records.hpp"

#include <filesystem>
#include <string>

namespace ondavia {

// The drawing as a placeable WMF file: the placeable header (key 0x9AC6CDD7, bounding box
// in pixels, 96 units per inch, checksum), the standard header, the window origin and extent,
// then the records; text in Windows-1252 (a character outside it is written "?"). Fails when
// the surface does not fit the format's 16-bit coordinates (above 32767 pixels).
resultat<std::string> en_wmf(const metafichier_gdi& m);

// Writes en_wmf(m) beside the target and renames it over it; an error names the file.
statut ecrit_wmf(const std::filesystem::path& chemin, const metafichier_gdi& m);

} // namespace ondavia
