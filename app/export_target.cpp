// Where the table export goes, and the writing of presse_papier.txt.
#include "app/export_target.hpp"

#include "core/text_file.hpp"
#include "io/message_catalogue.hpp"

namespace ondavia {

namespace fs = std::filesystem;

namespace {

// Number of characters (code points) of a UTF-8 text, and the byte offset of character i.
std::size_t nb_caracteres(std::string_view t) {
    // Counts every byte that is not a UTF-8 continuation byte (10xxxxxx), so "é", two bytes,
    // counts as one character.
    std::size_t n = 0;
    for (const char c : t)
        if ((static_cast<unsigned char>(c) & 0xC0) != 0x80) ++n;
    return n;
}

// Walks only the lead bytes, counting characters until the i-th; when i is at or past the
// character count it returns the text size, so a substr from there is empty.
std::size_t octet_du_caractere(std::string_view t, std::size_t i) {
    std::size_t n = 0;
    for (std::size_t o = 0; o < t.size(); ++o) {
        if ((static_cast<unsigned char>(t[o]) & 0xC0) == 0x80) continue;
        if (n == i) return o;
        ++n;
    }
    return t.size();
}

} // namespace

fs::path repertoire_export(std::string_view reglage, const fs::path& repertoire_programme) {
    fs::path p = reglage.empty() ? repertoire_programme : fs::u8path(reglage);
    std::error_code ec;
    const fs::path absolu = fs::absolute(p, ec);
    // When absolute() fails, the path is kept as given and only normalised.
    if (!ec) p = absolu;
    p = p.lexically_normal();
    std::string t = texte_chemin(p);
    // Trailing separators are dropped only while the text is longer than 4 bytes, so "/data/"
    // becomes "/data" but a root such as "/" or "C:\" keeps its separator.
    while (t.size() > 4 && (t.back() == '/' || t.back() == '\\'))
        t.pop_back();
    return fs::u8path(t);
}

std::string texte_cible(const fs::path& repertoire) {
    const std::string dossier = texte_chemin(repertoire);
    std::string texte = texte_chemin(repertoire / fichier_presse_papier);
    // The length test is on the folder, but the cut is on the full text. A 60-character folder
    // gives 60 + 1 + 17 = 78 characters, shown as the first 3, "..." and characters 37 to 77.
    // Since the text then has at least 69 characters, n - 41 cannot underflow.
    if (nb_caracteres(dossier) < 51) return texte;
    const std::size_t n = nb_caracteres(texte);
    return texte.substr(0, octet_du_caractere(texte, 3)) + "..." +
           texte.substr(octet_du_caractere(texte, n - 41));
}

ecriture_presse_papier ecrit_presse_papier(const fs::path& repertoire,
                                           const fs::path& repertoire_programme,
                                           const std::vector<std::string>& lignes) {
    ecriture_presse_papier e;
    const fs::path secours = repertoire_export({}, repertoire_programme);
    // The chosen folder is tried first and the program's directory second. The first success
    // returns with `echecs` holding the earlier failure, if any.
    for (const fs::path& dossier : {repertoire, secours}) {
        const fs::path chemin = dossier / fichier_presse_papier;
        const statut s = ecrit_lignes_texte(chemin, lignes);
        if (s) {
            e.ok = true;
            e.chemin = chemin;
            return e;
        }
        e.echecs.push_back({chemin, s.message()});
        if (dossier == secours) break; // same folder: no second try
    }
    // Reached only when every attempt failed: ok stays false and echecs holds one entry, or two
    // when the folders differ.
    return e;
}

std::vector<std::string> messages_echecs(const ecriture_presse_papier& ecriture) {
    std::vector<std::string> messages;
    for (std::size_t i = 0; i < ecriture.echecs.size(); ++i) {
        const auto& e = ecriture.echecs[i];
        messages.push_back(texte_message(498) + texte_chemin(e.chemin) + ">\nerr=" + e.raison);
        // After a failure, a "try" line names the next path: the next failed file, or the file
        // finally written. For example, a failed folder and a successful fallback give the failure
        // and then the fallback path. Two failures give failure, fallback path, failure.
        if (i + 1 < ecriture.echecs.size() || (ecriture.ok && i + 1 == ecriture.echecs.size()))
            messages.push_back(texte_message(499) + " " +
                               texte_chemin(ecriture.echecs.size() > i + 1
                                                ? ecriture.echecs[i + 1].chemin
                                                : ecriture.chemin));
    }
    return messages;
}

} // namespace ondavia
