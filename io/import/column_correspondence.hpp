// Headings of imported tables: the user's column correspondence file and the built-in
// synonyms that tell which catalogue column a heading stands for.
#pragma once

#include "core/result.hpp"

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace ondavia {

inline constexpr const char* fichier_correspondance = "Ondavia_correspondance.txt";

// The rules of Ondavia_correspondance.txt: field 1 a catalogue column name, the others
// headings that stand for it.
class table_correspondance {
  public:
    table_correspondance() = default;
    // Reads the file; a missing file gives an empty table (no rule), an unreadable one a
    // message naming it.
    static resultat<table_correspondance> lit(const std::filesystem::path& chemin);
    // Rules from lines of text (empty lines and lines starting with "'" are ignored; fields
    // are comma-separated, trimmed, consecutive commas counting as one).
    static table_correspondance depuis_lignes(const std::vector<std::string>& lignes);

    // Text files: the field 1 of the first rule holding `entete` (upper-cased comparison,
    // field 1 included).
    std::optional<std::string> nom_pour_entete(std::string_view entete) const;
    // Spreadsheets: whether `entete` (cleaned) is one of fields 2.. of the first rule whose
    // field 1 is `nom` exactly.
    bool entete_designe(std::string_view nom, std::string_view entete) const;

  private:
    std::vector<std::vector<std::string>> regles_;
};

// The built-in synonym of an upper-cased heading for text files ("CALCIUM" gives "CA",
// "MAGNESIUM" gives "Mg"; "FE" gives "Fer" and "LI" gives "Li+" as in workbooks; "HS" and
// "S2" give "HS-" and "S2-", whose signs a text heading has lost), if any.
std::optional<std::string> synonyme_texte(std::string_view entete_majuscules);

// The column a coordinate heading is kept in: "X", "Y", "Longitude" (for Longitude, Long,
// Lon, Lng) or "Latitude" (for Latitude, Lat), the heading cleaned as entete_nettoyee does
// and without a final "."; empty for any other heading.
std::string colonne_coordonnee(std::string_view entete);

// Whether a heading stands for sodium and potassium counted together: "Na+K", "K+Na",
// "KNa", "Na + K (mg/L)".
bool entete_sodium_potassium(std::string_view entete);

// The notice naming the headings of an import that no column took: message `numero` (1144
// for a table's headings, 1145 for a PRN file's element blocks) and the headings joined by
// ", ".
std::string avis_non_utilises(int numero, const std::vector<std::string>& entetes);

// The cleaned heading H of a spreadsheet cell: trimmed, upper-cased, cut at the first "("
// and at the first "[", "+" and "-" turned into spaces, trimmed again.
std::string entete_nettoyee(std::string_view cellule);

} // namespace ondavia
