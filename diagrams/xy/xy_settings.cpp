// Settings of the XY window that the data file keeps, and the X/Y column list.
#include "diagrams/xy/xy_settings.hpp"

#include "core/cell_text.hpp"
#include "groups/group_colours.hpp"

namespace ondavia {

grille_texte table_axes_xy_par_defaut() {
    // Nine columns by three rows: a heading row, then one row per axis, each filled with exactly
    // nine cells.
    grille_texte t(9, 3);
    t.remplace_ligne(0, {"", "mini", "maxi", "pas", "déb pas", "minLU", "maxLU", "taille", "modulo"});
    t.remplace_ligne(1, {"X", "1", "1070", "100", "0", "", "", "22", "1"});
    t.remplace_ligne(2, {"Y", "-7", "108", "10", "0", "", "", "22", "1"});
    return t;
}

grille_texte table_droites_xy_par_defaut() {
    struct defaut {
        int r, g, b;
        const char *x1, *y1, *x2, *y2;
    };
    static constexpr defaut lignes[6] = {
        {15, 100, 153, "2", "-7", "1070", "108"}, {5, 88, 30, "1", "-7", "535.27", "108"},
        {120, 125, 13, "1", "-7", "1070", "58"},  {5, 61, 190, "1", "7.52", "1070", "68"},
        {136, 6, 151, "1", "57", "1070", "108"},  {39, 12, 194, "1", "108", "1070", "98"}};
    // Twelve columns by seven rows: the heading row, then one row for each of the six default
    // lines.
    grille_texte t(12, 7);
    t.remplace_ligne(0, {"n°", "", "ep", "?", "texte", "at", "x1", "y1", "x2", "y2", "xt", "yt"});
    for (int i = 0; i < 6; ++i) {
        const auto& d = lignes[i];
        // The colour column holds the packed rgb value written as decimal text. Each line is
        // titled "droite n° k" with k from 1 to 6, and its text position xt, yt starts at 0, 0.
        t.remplace_ligne(i + 1, {std::to_string(i + 1), std::to_string(rgb(d.r, d.g, d.b)), "2", "",
                                 "droite n° " + std::to_string(i + 1), "", d.x1, d.y1, d.x2, d.y2,
                                 "0", "0"});
    }
    return t;
}

std::vector<std::string> liste_colonnes_xy(const table_analyses& table) {
    std::vector<std::string> liste{"n", "TDS", "Libellé", "Groupe"};
    const int debut = table.cherche_colonne("T°C");
    // Without a "T°C" column, only the four fixed entries are offered.
    if (debut < 0) return liste;
    int fin = table.nb_colonnes() - 1;
    while (fin >= debut && est_vide(table.nom_colonne(fin))) --fin;
    for (int c = debut; c <= fin; ++c) liste.push_back(table.nom_colonne(c));
    return liste;
}

std::string texte_choix_xy(const table_analyses& table, int position) {
    const auto liste = liste_colonnes_xy(table);
    // Any position outside the list gives empty text, including −1 for "nothing chosen". The list
    // is rebuilt on each call.
    if (position < 0 || position >= static_cast<int>(liste.size())) return {};
    return liste[static_cast<std::size_t>(position)];
}

} // namespace ondavia
