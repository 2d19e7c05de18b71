// What the profile diagrams (Schoeller-Berkaloff, Stiff, Stabler) share: the data their
// drawing passes read, the label kinds, the title alignment, the notices a pass returns, and
// the slot tables rebuilt from a marker column.
#pragma once

#include "core/analysis_table.hpp"
#include "core/species_table.hpp"
#include "core/text_grid.hpp"
#include "diagrams/profiles/schoeller_settings.hpp"
#include "groups/group_colours.hpp"

#include <array>
#include <string>
#include <string_view>
#include <vector>

namespace ondavia {

// The label written beside each analysis ("afficher").
enum class etiquette_profil { rien, libelle, nom, numero, date };

// Alignment of the title line in its rectangle.
enum class alignement_titre { droite, centre, gauche };

// What a profile pass draws from: the analyses, the species (molar masses, charges) and the
// group tables ("couleur groupe").
struct donnees_profils {
    const table_analyses& table;
    const table_especes& especes;
    const grille_texte& legendes;
    const table_couleurs_groupes& couleurs;
};

// The texts a pass returns instead of showing them (the window shows them after painting,
// ondavia-cli prints them on standard error).
struct avis_profil {
    std::vector<std::string> messages;
};

// The label of analysis `ligne` by its kind: the Libellé, Nom, n or Date cell, trimmed; empty
// for "rien" or a missing column.
std::string texte_etiquette(const table_analyses& table, int ligne, etiquette_profil kind);

// Rebuilds a slot table from the marker column `colonne` ("Schoeller" or "Stiff") of every
// analysis: a cell holding an integer from 1 to N gives that slot its text and row, a later
// row replacing an earlier one with the same number; other cells select nothing. Returns the
// number of filled slots.
template <std::size_t N>
int reconstruit_places(const table_analyses& table, std::string_view colonne, std::array<place_diagramme, N>& places);

// The slot number a marker cell holds (1..maximum), or 0 when it holds none: only digits once
// trimmed, so "26", "x" and "1a" select nothing.
int numero_de_place(std::string_view cellule, int maximum);

template <std::size_t N>
int reconstruit_places(const table_analyses& table, std::string_view colonne, std::array<place_diagramme, N>& places) {
    places.fill({});
    const int c = table.cherche_colonne(colonne);
    if (c < 0) return 0;
    for (int ligne = 1; ligne <= table.nb_analyses(); ++ligne) {
        const int p = numero_de_place(table.cellule(c, ligne), static_cast<int>(N));
        if (p > 0) places[static_cast<std::size_t>(p - 1)] = {std::to_string(p), ligne};
    }
    int remplies = 0;
    for (const auto& p : places) remplies += p.ligne > 0 ? 1 : 0;
    return remplies;
}

} // namespace ondavia
