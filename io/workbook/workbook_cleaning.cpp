// Cleaning an instrument's workbook into a copy.
#include "io/workbook/workbook_cleaning.hpp"

#include "core/text_file.hpp"
#include "io/workbook/xlsx_writer.hpp"

#include <algorithm>

namespace ondavia {

namespace fs = std::filesystem;

// "essai.xls" in a folder gives "essai nettoyé.xlsx" in the same folder: the extension is always
// .xlsx.
fs::path chemin_copie_nettoyee(const fs::path& source) {
    fs::path copie = source.parent_path() / source.stem();
    // u8path reads the suffix as UTF-8, so the accented letter keeps its encoding in the path.
    copie += fs::u8path(" nettoyé.xlsx");
    return copie;
}

bilan_nettoyage nettoie_feuille(feuille_lue& feuille, char separateur_systeme) {
    bilan_nettoyage bilan;
    // A separator other than ',' is treated as '.', which makes ',' the foreign mark.
    const char autre = separateur_systeme == ',' ? '.' : ',';
    // Only rows 10 to 100 and their first 20 cells are cleaned; the scan stops at the first
    // missing row or at a row whose first cell is empty.
    for (int ligne = 10; ligne <= 100; ++ligne) {
        const auto l = static_cast<std::size_t>(ligne - 1);
        if (l >= feuille.lignes.size()) break;
        auto& cellules = feuille.lignes[l];
        if (cellules.empty() || cellules[0].empty()) break;
        for (std::size_t c = 0; c < std::min<std::size_t>(20, cellules.size()); ++c) {
            std::string& t = cellules[c];
            // Formulas, texts starting with '=', are never changed.
            if (t.empty() || t.front() == '=') continue;
            // Any text starting with "n.a" is emptied and counted as a replacement, before the
            // separators are looked at.
            if (t.compare(0, 3, "n.a") == 0) {
                t.clear();
                ++bilan.remplacements;
                continue;
            }
            if (t.find(autre) == std::string::npos) continue;
            std::string n = t;
            if (autre == ',') {
                // "1.234,5" on a "." system is not a number here: only the decimal comma is
                // turned, a text holding both marks stays as it is.
                if (n.find('.') != std::string::npos) continue;
                std::replace(n.begin(), n.end(), ',', '.');
            } else {
                // On a ',' system, a text with a '.' and no ',' keeps its characters, but it is
                // counted as numeric when nombre_de_cellule accepts it.
                if (n.find(',') != std::string::npos) continue;
            }
            // A text is changed only when nombre_de_cellule accepts the result: "12,5" on a '.'
            // system becomes "12.5".
            if (nombre_de_cellule(n)) {
                t = n;
                ++bilan.numerisations;
            }
        }
    }
    return bilan;
}

// The source file is only read; every sheet is copied into memory and written to copie, and only
// sheet numero is cleaned.
resultat<bilan_nettoyage> nettoie_classeur(const fs::path& source, int numero, char separateur_systeme,
                                           const fs::path& copie) {
    using R = resultat<bilan_nettoyage>;
    auto c = ouvre_classeur(source);
    if (!c) return R::echec(c.message());
    classeur& classeur = **c;
    std::vector<feuille_a_ecrire> feuilles;
    bilan_nettoyage bilan;
    for (int k = 1; k <= static_cast<int>(classeur.noms_feuilles().size()); ++k) {
        // If any sheet fails to read, the whole copy stops and nothing is written.
        if (auto s = classeur.choisit_feuille(k); !s) return R::echec(s.message());
        feuille_a_ecrire f;
        f.nom = classeur.noms_feuilles()[static_cast<std::size_t>(k - 1)];
        f.cellules.colonnes = classeur.nb_colonnes();
        // Rows are padded to the widest row with empty texts from texte_cellule, so every row of
        // the copy has nb_colonnes cells.
        f.cellules.lignes.resize(static_cast<std::size_t>(classeur.nb_lignes()));
        for (int l = 1; l <= classeur.nb_lignes(); ++l) {
            auto& ligne = f.cellules.lignes[static_cast<std::size_t>(l - 1)];
            ligne.resize(static_cast<std::size_t>(classeur.nb_colonnes()));
            for (int col = 1; col <= classeur.nb_colonnes(); ++col)
                ligne[static_cast<std::size_t>(col - 1)] = classeur.texte_cellule(l, col);
        }
        if (k == numero) bilan = nettoie_feuille(f.cellules, separateur_systeme);
        feuilles.push_back(std::move(f));
    }
    // numero is checked only after every sheet has been read, so a wrong number still costs a full
    // read but writes no copy.
    if (numero < 1 || numero > static_cast<int>(feuilles.size()))
        return R::echec("Le classeur <" + texte_chemin(source) + "> n'a pas de feuille " + std::to_string(numero));
    if (auto s = ecrit_xlsx(copie, feuilles); !s) return R::echec(s.message());
    // copie is filled in only after ecrit_xlsx succeeds.
    bilan.copie = copie;
    return bilan;
}

} // namespace ondavia
