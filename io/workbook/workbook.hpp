// Workbooks read directly, without a spreadsheet program: the sheets of an .xlsx, .ods or
// .xls file as text cells, each cell as the sheet shows it. The user's file is only read.
#pragma once

#include "core/result.hpp"

#include <cstddef>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

namespace ondavia {

// A sheet read into memory: rows of cell texts (row 1 first), each row as long as its last
// non-empty cell.
struct feuille_lue {
    std::vector<std::vector<std::string>> lignes;
    int colonnes = 0; // the widest row
};

// Bounds that keep a hostile or huge workbook from filling the memory: a sheet may hold at
// most this many non-empty cells, and an archive entry may inflate to at most this size.
inline constexpr std::size_t cellules_max_feuille = 2'000'000;
inline constexpr std::size_t octets_max_entree = 256u * 1024u * 1024u;

class classeur {
  public:
    virtual ~classeur() = default;

    const std::filesystem::path& chemin() const { return chemin_; }
    // The names of the sheets, in order.
    const std::vector<std::string>& noms_feuilles() const { return noms_; }
    // Makes sheet `numero` (1-based) the one read; a failure names the file and the sheet.
    statut choisit_feuille(int numero);
    int feuille_choisie() const { return choisie_; }
    // The text of the cell at (ligne, colonne) of the chosen sheet, both 1-based, as the sheet
    // shows it: "" for an empty cell or beyond the used area, "???" without a chosen sheet or
    // for an address below 1.
    std::string texte_cellule(int ligne, int colonne) const;
    // The used area of the chosen sheet.
    int nb_lignes() const { return static_cast<int>(feuille_.lignes.size()); }
    int nb_colonnes() const { return feuille_.colonnes; }

  protected:
    explicit classeur(std::filesystem::path chemin) : chemin_(std::move(chemin)) {}
    // Reads sheet `index` (0-based) whole.
    virtual resultat<feuille_lue> lit_feuille(int index) = 0;
    std::vector<std::string> noms_;

  private:
    std::filesystem::path chemin_;
    feuille_lue feuille_;
    int choisie_ = 0;
};

// Opens a workbook by its content (a zip archive holding an .xlsx or an .ods, or a BIFF
// .xls), whatever its extension. Fails with a message naming the file: not found, not a
// workbook, damaged, protected by a password.
resultat<std::unique_ptr<classeur>> ouvre_classeur(const std::filesystem::path& chemin);

} // namespace ondavia
