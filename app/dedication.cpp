// The optional dedication file "ondavia.~ded" shown on the main window.
#include "app/dedication.hpp"

#include "core/text_file.hpp"
#include "core/utf8_text.hpp"

namespace ondavia {

std::optional<std::vector<std::string>> lit_dedicace(const std::filesystem::path& repertoire) {
    std::error_code ec;
    const auto chemin = repertoire / fichier_dedicace;
    // A missing file, or a folder with that name, gives nothing. The error_code keeps
    // is_regular_file from throwing.
    if (!std::filesystem::is_regular_file(chemin, ec)) return std::nullopt;
    auto lu = lit_lignes_texte(chemin);
    if (!lu || lu->lignes.empty()) return std::nullopt;
    auto& lignes = lu->lignes;
    const auto di = lignes[0].find("di");
    // The first line is rejected unless it contains "di" and nombre_caracteres counts exactly 2
    // before it.
    if (di == std::string::npos ||
        nombre_caracteres(std::string_view(lignes[0]).substr(0, di)) != 2)
        return std::nullopt;
    // Longer files are cut to three lines.
    if (lignes.size() > 3) lignes.resize(3);
    return std::move(lignes);
}

} // namespace ondavia
