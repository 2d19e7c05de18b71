// The element table: atomes.txt when the user keeps one, otherwise the elements built into
// the program (atomic number, symbol, standard atomic weight, period and group).
#pragma once

#include "core/result.hpp"
#include "core/text_grid.hpp"

#include <array>
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

namespace ondavia {

inline constexpr std::string_view nom_fichier_atomes = "atomes.txt";

struct element_chimique {
    int numero = 0;            // atomic number Z
    std::string_view symbole;
    std::string_view masse;    // standard atomic weight in g/mol; "[n]" the mass number of
                               // the longest-lived isotope of an element without stable ones
};

// The 118 elements, in order of atomic number.
const std::vector<element_chimique>& elements_chimiques();

// Period (1..7) of an atomic number 1..118; 0 outside.
int periode_element(int numero);
// Group (1..18) of an atomic number; 0 for the lanthanides and actinides after La and Ac
// (the f block, which has no group number) and outside 1..118.
int groupe_element(int numero);

// The built-in table: the given header (Z, symbol, atomic weight, period, group) then one
// row per element; a group 0 is an empty cell.
grille_texte grille_elements_integree(const std::array<std::string, 5>& entete);

// atomes.txt read as a tab-separated text: each line a row, each field a cell, the first
// line the header; empty lines are skipped. Fails, naming the file, when it cannot be read
// or holds no line.
resultat<grille_texte> lit_table_atomes(const std::filesystem::path& chemin);

// The first atomes.txt of the folders, in order; empty when none holds one.
std::filesystem::path cherche_table_atomes(const std::vector<std::filesystem::path>& dossiers);

} // namespace ondavia
