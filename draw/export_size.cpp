// Export keys, sizes and formats.
#include "draw/export_size.hpp"

#include <algorithm>
#include <array>
#include <cctype>

namespace ondavia {

namespace {
// Lowercases byte by byte; the cast keeps tolower defined for bytes above 127.
std::string minuscules(std::string_view s) {
    std::string r(s);
    for (char& c : r)
        c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return r;
}
constexpr std::array<std::string_view, 8> cles = {"Piper", "Schoeller", "XY",   "pH",
                                                  "Stiff", "Stadler",   "Korj", "Riverside"};
constexpr int largeur_reference = 39720;
constexpr int diviseur_reference = 2643;
constexpr int hauteur_a_100 = 1502;
} // namespace

// Compares the lowercased text with each key in turn, so "STIFF" or "stiff" both give "Stiff".
resultat<std::string> cle_export(std::string_view cle) {
    const std::string m = minuscules(cle);
    for (std::string_view k : cles)
        if (minuscules(k) == m) return std::string(k);
    return resultat<std::string>::echec("La fiche <" + std::string(cle) + "> n'existe pas !");
}

int pourcentage_export(int pourcentage) {
    // Zero and negative percentages fall to the minimum of 10, not to 1.
    if (pourcentage < 1) return pourcentage_minimum;
    return std::min(pourcentage, pourcentage_maximum);
}

taille_dessin taille_export(std::string_view cle, int pourcentage,
                            std::optional<taille_dessin> derniere) {
    const int p = pourcentage_export(pourcentage);
    long long a = largeur_reference;
    const std::string m = minuscules(cle);
    if ((m == "stiff" || m == "stadler") && derniere && derniere->hauteur > 0 &&
        derniere->largeur > 0)
        a = static_cast<long long>(largeur_reference / derniere->hauteur) * derniere->largeur;
    const long long largeur = (a * 100 / diviseur_reference) * p / 100;
    // Only the width is clamped to 32767; the height is at most 1502 × 200 div 100 = 3004.
    return {static_cast<int>(std::min<long long>(largeur, largeur_export_maximum)),
            hauteur_a_100 * p / 100};
}

std::optional<format_image> format_depuis_nom(const std::filesystem::path& chemin) {
    // Only the last part of the path is read and its extension lowercased, so "PLAN.JPG" gives
    // JPEG; a name with no extension gives none.
    const std::string ext = minuscules(chemin.filename().extension().string());
    if (ext == ".emf") return format_image::emf;
    if (ext == ".wmf") return format_image::wmf;
    if (ext == ".bmp") return format_image::bmp;
    if (ext == ".jpg" || ext == ".jpeg") return format_image::jpeg;
    if (ext == ".png") return format_image::png;
    if (ext == ".svg") return format_image::svg;
    if (ext == ".pdf") return format_image::pdf;
    return std::nullopt;
}

std::filesystem::path avec_extension(const std::filesystem::path& chemin,
                                     std::string_view extension) {
    std::filesystem::path r = chemin;
    r.replace_extension(std::filesystem::path(std::string(extension)));
    return r;
}

} // namespace ondavia
