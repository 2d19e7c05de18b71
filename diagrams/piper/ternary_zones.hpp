// The ternary zone set-up (three corner quantities, up to ten lines, the zones of the
// elementary surfaces) and its ".ternaire.txt" file: lire_ternaire, sauve_ternaire.
#pragma once

#include "core/analysis_table.hpp"
#include "core/result.hpp"

#include <array>
#include <filesystem>
#include <string>
#include <vector>

namespace ondavia {

// Most lines a set-up holds (the lines table of the editing panel has ten rows).
inline constexpr int nb_droites_max = 10;
// Largest coordinate, in drawing units, that a line point or a mark may take: far enough
// outside the 1000-unit drawing for any line drawn by hand, small enough that no
// computation on it overflows.
inline constexpr int coordonnee_max = 100000;
// Most rows the zones table may declare (ten lines cut the triangle into at most 56
// surfaces; the bound only keeps a damaged file from taking all the memory).
inline constexpr int nb_surfaces_max = 1024;

// Unit of a corner quantity: the table value (mg/L), meq/L or mmol/L.
enum class unite_grandeur { mg = 1, meq = 2, mmol = 3 };

// One corner quantity: factor × value in the unit ÷ divisor (no division when it is 0).
struct grandeur_ternaire {
    std::string colonne;      // "TDS" or a column of the analysis table
    std::string nom;          // name written at the corner
    int indice = 1;           // 1 mg/L, 2 meq/L, 3 mmol/L; any other value counts as 1
    long double facteur = 1;  // > 0
    long double diviseur = 1; // >= 0; 0 means no division
    unite_grandeur unite() const;
    bool operator==(const grandeur_ternaire&) const = default;
};

// A line through two points, in drawing units of the unmirrored triangle (y downward).
struct droite_ternaire {
    int x1 = 0, y1 = 0, x2 = 0, y2 = 0;
    std::string texte; // the free "d." text kept with the line
    bool operator==(const droite_ternaire&) const = default;
};

// One row of the zones table: an elementary surface and the zone (group) it belongs to.
struct zone_ternaire {
    int n = 0;
    std::string signature; // "+A-B+C": the side of every line, in line order
    int groupe = 0;        // 0: not given yet (a row of a set-up still being built)
    std::string texte;     // the zone's mark, drawn at (x, y); x = 0 draws no mark
    int x = 0, y = 0;
    bool operator==(const zone_ternaire&) const = default;
};

// Where the items that callers report on were read from (1-based line numbers; 0 when
// the set-up was not read from a file).
struct origine_ternaire {
    std::string fichier;
    std::array<int, 3> ligne_grandeurs{}; // the line of each quantity's column name
    int ligne_nombre = 0;                 // the line of the number of zones
    std::vector<int> lignes_surfaces;     // the line of each zones row
};

struct ternaire {
    std::string titre;
    std::string auteurs;
    std::vector<std::string> publication; // the lines of the publication box
    // bas (lower left), droite (lower right), gauche (top).
    std::array<grandeur_ternaire, 3> grandeurs{grandeur_ternaire{"Ca", "Ca", 1, 1, 1},
                                               grandeur_ternaire{"Mg", "5 * Mg", 1, 5, 1},
                                               grandeur_ternaire{"SiO2", "10 * SiO2", 1, 10, 1}};
    int nb_zones = 1;
    int epaisseur = 3;         // line width, drawing units
    bool sans_echelle = false; // leave out the dotted grid lines
    int taille_sigles = 25;    // height of the zone marks, drawing units
    bool tirets = true;        // dashed lines
    std::vector<droite_ternaire> droites;
    std::vector<zone_ternaire> zones; // one row per elementary surface
    // Legends of groups 1, 2, ... (an empty text keeps the position of the next ones).
    std::vector<std::string> legendes;
    bool inverse = false; // the triangle mirrored left to right
    // Legend position and size; empty when the file gives none (the window keeps its own).
    std::string legende_x, legende_y, taille_legende;

    origine_ternaire origine; // not compared
    bool operator==(const ternaire& autre) const;
};

// Number of elementary surfaces (and zones) that typing n lines sets:
// (n div 2 + 1) × (n − n div 2 + 1); 1 for n = 0.
int nb_surfaces_pour(int nb_droites);

// Sets the number of lines to n (0..10): n line rows and nb_surfaces_pour(n) zones rows,
// numbered, with their coordinates, groups and texts cleared; the number of zones follows.
void redimensionne_ternaire(ternaire& t, int nb_droites);

// "Nouveau": title, authors, publication and the three display names cleared, factors 1,
// no line, one empty zones row (one zone, one surface), scale shown, dashed lines. The corner
// columns, units and divisors stay as they were.
void vide_ternaire(ternaire& t);

// Reads a zone file. Keywords ("& grandeurs", ...) are found wherever they stand; a
// value is the k-th line after its keyword. "& grandeurs", "& indice", "& facteur",
// "& diviseur", "& nombre", "& points" and "& surfaces" must be present; the others take
// their defaults when missing. Fails, with a message naming the file and the line, on a
// missing file or keyword, a number that is not one, a value out of range (more than 10
// lines, a negative count, a factor that is not positive, a negative divisor, a coordinate
// beyond ±100000) and a file that ends before its rows. An empty number field reads 0.
// Quantity names are not checked here: see grandeurs_absentes. The messages are numbered
// texts of the catalogue in force (the program's own French texts when none is loaded).
resultat<ternaire> lire_ternaire(const std::filesystem::path& chemin);

// The lines of the zone file (UTF-8, without line ends).
std::vector<std::string> lignes_ternaire(const ternaire& t);

// Writes the zone file atomically (Windows-1252, CR LF): a failed save keeps the previous
// file. The message names the file on failure.
statut sauve_ternaire(const std::filesystem::path& chemin, const ternaire& t);

// The name under which "Sauver" writes a chosen name: ".ternaire.txt" appended unless the
// name already holds it.
std::filesystem::path nom_fichier_ternaire(const std::filesystem::path& choisi);

// "12 droites : un diagramme ternaire en compte au plus 10", for `n` lines.
std::string message_trop_de_droites(int n);

// One message per quantity whose column the table lacks: file:line: grandeur k non
// trouvée <name>. Empty when all three name a column ("TDS" or any column of the table).
std::vector<std::string> grandeurs_absentes(const ternaire& t, const table_analyses& table);

// Whether the set-up can classify analyses: at least two zones, every zones row with a
// group, and all three quantities found in the table. The message names the file and line.
statut verifie_classement(const ternaire& t, const table_analyses& table);

} // namespace ondavia
