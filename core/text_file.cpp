// Reading and writing the program's text files: Windows-1252 (or UTF-8) on disk, UTF-8 in
// memory, CR LF line ends, atomic replacement of the target.
#include "core/text_file.hpp"

#include "core/utf8_text.hpp"

#include <algorithm>
#include <atomic>
#include <fstream>
#include <system_error>

namespace ondavia {

namespace fs = std::filesystem;

std::string texte_chemin(const fs::path& chemin) {
    const auto u8 = chemin.u8string();
    return std::string(u8.begin(), u8.end());
}

std::string decode_octets(std::string_view octets, bool* etait_utf8) {
    bool utf8 = false;
    if (octets.size() >= 3 && octets.substr(0, 3) == "\xEF\xBB\xBF") {
        octets.remove_prefix(3);
        // After the mark, bytes that are not valid UTF-8 (a damaged file) are read as
        // Windows-1252, so that every line is valid UTF-8 text.
        utf8 = est_utf8_non_ascii(octets) ||
               std::all_of(octets.begin(), octets.end(),
                           [](char c) { return static_cast<unsigned char>(c) < 0x80; });
    } else {
        utf8 = est_utf8_non_ascii(octets);
    }
    if (etait_utf8) *etait_utf8 = utf8;
    return utf8 ? std::string(octets) : cp1252_vers_utf8(octets);
}

std::vector<std::string_view> vues_lignes(std::string_view texte) {
    std::vector<std::string_view> lignes;
    std::size_t debut = 0;
    for (std::size_t i = 0; i < texte.size(); ++i) {
        const char c = texte[i];
        if (c != '\n' && c != '\r') continue;
        lignes.push_back(texte.substr(debut, i - debut));
        if (c == '\r' && i + 1 < texte.size() && texte[i + 1] == '\n') ++i;
        debut = i + 1;
    }
    if (debut < texte.size()) lignes.push_back(texte.substr(debut));
    return lignes;
}

std::vector<std::string> decoupe_lignes(std::string_view texte) {
    const auto vues = vues_lignes(texte);
    return std::vector<std::string>(vues.begin(), vues.end());
}

resultat<std::string> lit_texte_decode(const fs::path& chemin, bool* etait_utf8) {
    std::error_code ec;
    if (fs::is_directory(chemin, ec))
        return resultat<std::string>::echec("<" + texte_chemin(chemin) + "> est un dossier, pas un fichier");
    std::ifstream in(chemin, std::ios::binary | std::ios::ate);
    if (!in) return resultat<std::string>::echec("Le fichier <" + texte_chemin(chemin) + "> ne peut pas être lu");
    const auto taille = in.tellg();
    if (taille < 0)
        return resultat<std::string>::echec("Le fichier <" + texte_chemin(chemin) + "> ne peut pas être lu");
    std::string octets(taille > 0 ? static_cast<std::size_t>(taille) : 0, '\0');
    in.seekg(0);
    in.read(octets.data(), static_cast<std::streamsize>(octets.size()));
    if (in.bad() || in.gcount() != static_cast<std::streamsize>(octets.size()))
        return resultat<std::string>::echec("Erreur de lecture du fichier <" + texte_chemin(chemin) + ">");
    return decode_octets(octets, etait_utf8);
}

resultat<fichier_texte> lit_lignes_texte(const fs::path& chemin) {
    fichier_texte f;
    auto texte = lit_texte_decode(chemin, &f.etait_utf8);
    if (!texte) return resultat<fichier_texte>::echec(texte.message());
    f.lignes = decoupe_lignes(*texte);
    return f;
}

statut ecrit_octets_atomique(const fs::path& chemin, std::string_view octets) {
    static std::atomic<unsigned> compteur{0};
    const fs::path dossier = chemin.has_parent_path() ? chemin.parent_path() : fs::path(".");
    const fs::path temporaire =
        dossier / ("." + texte_chemin(chemin.filename()) + ".~" +
                   std::to_string(compteur++) + "~tmp");
    {
        std::ofstream out(temporaire, std::ios::binary | std::ios::trunc);
        if (!out)
            return statut::echec("Le fichier <" + texte_chemin(chemin) +
                                 "> ne peut pas être écrit (dossier protégé ou absent)");
        out.write(octets.data(), static_cast<std::streamsize>(octets.size()));
        out.flush();
        if (!out) {
            out.close();
            std::error_code ignore;
            fs::remove(temporaire, ignore);
            return statut::echec("Écriture incomplète du fichier <" + texte_chemin(chemin) +
                                 "> (disque plein ?) ; le fichier précédent est conservé");
        }
    }
    std::error_code ec;
    fs::rename(temporaire, chemin, ec);
    if (ec) {
        std::error_code ignore;
        fs::remove(temporaire, ignore);
        return statut::echec("Le fichier <" + texte_chemin(chemin) +
                             "> ne peut pas être remplacé : " + ec.message());
    }
    return statut::succes();
}

statut ecrit_lignes_texte(const fs::path& chemin, const std::vector<std::string>& lignes) {
    std::size_t taille = 0;
    for (const auto& l : lignes) taille += l.size() + 2;
    std::string octets;
    octets.reserve(taille);
    bool cp1252 = true;
    for (const auto& l : lignes) {
        if (!ajoute_cp1252(octets, l)) {
            cp1252 = false;
            break;
        }
        octets += "\r\n";
    }
    if (!cp1252) {
        // A character that Windows-1252 cannot hold: the whole file is written in UTF-8.
        octets.clear();
        for (const auto& l : lignes) {
            octets += l;
            octets += "\r\n";
        }
    }
    return ecrit_octets_atomique(chemin, octets);
}

} // namespace ondavia
