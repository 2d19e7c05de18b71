// Exported drawings: the diagram keys, the size of an export for a percentage, and the image
// format chosen by a file name.
#pragma once

#include "core/result.hpp"
#include "draw/units.hpp"

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace ondavia {

// The diagram keys of an export, as written: "Piper", "Schoeller", "XY", "pH", "Stiff",
// "Stadler" (the Stabler diagram), "Korj" (Korjinski), "Riverside".
// The key as written for a key typed in any case; an error "La fiche <key> n'existe pas !"
// for a key that names no diagram.
resultat<std::string> cle_export(std::string_view cle);

// Percentages of the export size.
inline constexpr int pourcentage_minimum = 10;
inline constexpr int pourcentage_maximum = 200;
inline constexpr int pourcentage_par_defaut = 100;

// The percentage actually used: below 1 gives 10, above 200 gives 200, others as given.
int pourcentage_export(int pourcentage);

// Widest export in pixels (the raster painters' limit): a Stiff drawing of extreme
// proportions would otherwise ask for an image of gigabytes.
inline constexpr int largeur_export_maximum = 32767;

// The pixel size of an export at `pourcentage` percent (through pourcentage_export). Square
// diagrams: (39720 × 100 div 2643) × p div 100 = 1502 × 1502 at 100 %. The Stiff and Stabler
// diagrams (keys "Stiff", "Stadler") keep the proportions of their latest drawing pass: the
// reference width becomes (39720 div H) × W; without such a pass (or with a height of 0)
// they export square.
taille_dessin taille_export(std::string_view cle, int pourcentage,
                            std::optional<taille_dessin> derniere_taille_stiff_stabler = {});

enum class format_image { emf, wmf, bmp, jpeg, png, svg, pdf };

// The format named by the extension of the file name (case ignored): .emf, .wmf, .bmp,
// .jpg/.jpeg, .png, .svg, .pdf. Only the final extension of the file name counts, so
// "plan.emf.bmp" is a BMP file and a dotted folder name does not count.
std::optional<format_image> format_depuis_nom(const std::filesystem::path& chemin);

// The file name with its extension replaced by `extension` (".emf", ...), or with it
// appended when the file name has none. Dots in folder names are left alone.
std::filesystem::path avec_extension(const std::filesystem::path& chemin,
                                     std::string_view extension);

} // namespace ondavia
