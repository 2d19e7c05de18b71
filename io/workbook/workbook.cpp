// Workbooks read directly: choosing a sheet and reading its cells, and opening a file by
// its content.
#include "io/workbook/workbook.hpp"

#include "core/text_file.hpp"
#include "io/workbook/workbook_formats.hpp"

#include <fstream>
#include <system_error>

namespace ondavia {

statut classeur::choisit_feuille(int numero) {
    // With three sheets, numero 4 fails with a message ending "(3 feuilles)."; the earlier choice
    // stays in place.
    if (numero < 1 || numero > static_cast<int>(noms_.size()))
        return statut::echec("Le classeur <" + texte_chemin(chemin_) + "> n'a pas de feuille n° " +
                             std::to_string(numero) + " (" + std::to_string(noms_.size()) + " feuilles).");
    auto lue = lit_feuille(numero - 1);
    // A failed read also leaves feuille_ and choisie_ as they were, so the previous sheet remains
    // readable.
    if (!lue) return statut::echec(lue.message());
    feuille_ = std::move(*lue);
    choisie_ = numero;
    return statut::succes();
}

std::string classeur::texte_cellule(int ligne, int colonne) const {
    if (choisie_ == 0 || ligne < 1 || colonne < 1) return "???";
    if (ligne > nb_lignes()) return {};
    const auto& l = feuille_.lignes[static_cast<std::size_t>(ligne - 1)];
    // Rows end at their last non-empty cell, so a column past the end of this row is empty.
    if (colonne > static_cast<int>(l.size())) return {};
    return l[static_cast<std::size_t>(colonne - 1)];
}

resultat<std::unique_ptr<classeur>> ouvre_classeur(const std::filesystem::path& chemin) {
    const std::string nom = texte_chemin(chemin);
    std::error_code ec;
    // The error_code form does not throw: a path that cannot be examined is reported as not found.
    if (!std::filesystem::is_regular_file(chemin, ec))
        return resultat<std::unique_ptr<classeur>>::echec("Le classeur <" + nom + "> est introuvable.");
    // The header is zero-filled, so a file of 4 to 7 bytes leaves zeros at the end and cannot
    // match the eight-byte signature in cfb.
    char entete[8] = {};
    {
        std::ifstream f(chemin, std::ios::binary);
        f.read(entete, sizeof entete);
        // Files shorter than four bytes are rejected before any signature is tested.
        if (f.gcount() < 4)
            return resultat<std::unique_ptr<classeur>>::echec("Le fichier <" + nom + "> n'est pas un classeur (trop court).");
    }
    // A zip archive (xlsx, ods), or the compound document of a BIFF workbook (xls).
    if (entete[0] == 'P' && entete[1] == 'K') return ouvre_classeur_zip(chemin);
    const unsigned char cfb[8] = {0xD0, 0xCF, 0x11, 0xE0, 0xA1, 0xB1, 0x1A, 0xE1};
    if (std::equal(cfb, cfb + 8, reinterpret_cast<const unsigned char*>(entete))) return ouvre_classeur_xls(chemin);
    return resultat<std::unique_ptr<classeur>>::echec("Le fichier <" + nom +
                                                       "> n'est ni un classeur .xlsx ou .ods, ni un classeur .xls.");
}

} // namespace ondavia
