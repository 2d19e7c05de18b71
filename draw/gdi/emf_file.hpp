// Enhanced metafiles (EMF) from GDI records.
#pragma once

#include "core/result.hpp"
#include "draw/gdi/gdi_records.hpp"

#include <filesystem>
#include <string>

namespace ondavia {

// The drawing as an EMF file: a header whose bounds are the surface in pixels and whose frame
// is its size in hundredths of a millimetre at 96 dpi (reference device of 96 dpi), with the
// creator "Ondavia" and a description; then the records; text in UTF-16.
std::string en_emf(const metafichier_gdi& m);

// Writes en_emf(m) beside the target and renames it over it; an error names the file.
statut ecrit_emf(const std::filesystem::path& chemin, const metafichier_gdi& m);

} // namespace ondavia
