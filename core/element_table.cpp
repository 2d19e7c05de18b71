// The element table: atomes.txt or the built-in elements.
#include "core/element_table.hpp"

#include "core/text_file.hpp"

#include <system_error>

namespace ondavia {

const std::vector<element_chimique>& elements_chimiques() {
    // IUPAC standard atomic weights, abridged; bracketed values are mass numbers.
    static const std::vector<element_chimique> elements = {
        {1, "H", "1.008"},        {2, "He", "4.0026"},     {3, "Li", "6.94"},       {4, "Be", "9.0122"},
        {5, "B", "10.81"},        {6, "C", "12.011"},      {7, "N", "14.007"},      {8, "O", "15.999"},
        {9, "F", "18.998"},       {10, "Ne", "20.180"},    {11, "Na", "22.990"},    {12, "Mg", "24.305"},
        {13, "Al", "26.982"},     {14, "Si", "28.085"},    {15, "P", "30.974"},     {16, "S", "32.06"},
        {17, "Cl", "35.45"},      {18, "Ar", "39.95"},     {19, "K", "39.098"},     {20, "Ca", "40.078"},
        {21, "Sc", "44.956"},     {22, "Ti", "47.867"},    {23, "V", "50.942"},     {24, "Cr", "51.996"},
        {25, "Mn", "54.938"},     {26, "Fe", "55.845"},    {27, "Co", "58.933"},    {28, "Ni", "58.693"},
        {29, "Cu", "63.546"},     {30, "Zn", "65.38"},     {31, "Ga", "69.723"},    {32, "Ge", "72.630"},
        {33, "As", "74.922"},     {34, "Se", "78.971"},    {35, "Br", "79.904"},    {36, "Kr", "83.798"},
        {37, "Rb", "85.468"},     {38, "Sr", "87.62"},     {39, "Y", "88.906"},     {40, "Zr", "91.224"},
        {41, "Nb", "92.906"},     {42, "Mo", "95.95"},     {43, "Tc", "[98]"},      {44, "Ru", "101.07"},
        {45, "Rh", "102.91"},     {46, "Pd", "106.42"},    {47, "Ag", "107.87"},    {48, "Cd", "112.41"},
        {49, "In", "114.82"},     {50, "Sn", "118.71"},    {51, "Sb", "121.76"},    {52, "Te", "127.60"},
        {53, "I", "126.90"},      {54, "Xe", "131.29"},    {55, "Cs", "132.91"},    {56, "Ba", "137.33"},
        {57, "La", "138.91"},     {58, "Ce", "140.12"},    {59, "Pr", "140.91"},    {60, "Nd", "144.24"},
        {61, "Pm", "[145]"},      {62, "Sm", "150.36"},    {63, "Eu", "151.96"},    {64, "Gd", "157.25"},
        {65, "Tb", "158.93"},     {66, "Dy", "162.50"},    {67, "Ho", "164.93"},    {68, "Er", "167.26"},
        {69, "Tm", "168.93"},     {70, "Yb", "173.05"},    {71, "Lu", "174.97"},    {72, "Hf", "178.49"},
        {73, "Ta", "180.95"},     {74, "W", "183.84"},     {75, "Re", "186.21"},    {76, "Os", "190.23"},
        {77, "Ir", "192.22"},     {78, "Pt", "195.08"},    {79, "Au", "196.97"},    {80, "Hg", "200.59"},
        {81, "Tl", "204.38"},     {82, "Pb", "207.2"},     {83, "Bi", "208.98"},    {84, "Po", "[209]"},
        {85, "At", "[210]"},      {86, "Rn", "[222]"},     {87, "Fr", "[223]"},     {88, "Ra", "[226]"},
        {89, "Ac", "[227]"},      {90, "Th", "232.04"},    {91, "Pa", "231.04"},    {92, "U", "238.03"},
        {93, "Np", "[237]"},      {94, "Pu", "[244]"},     {95, "Am", "[243]"},     {96, "Cm", "[247]"},
        {97, "Bk", "[247]"},      {98, "Cf", "[251]"},     {99, "Es", "[252]"},     {100, "Fm", "[257]"},
        {101, "Md", "[258]"},     {102, "No", "[259]"},    {103, "Lr", "[266]"},    {104, "Rf", "[267]"},
        {105, "Db", "[268]"},     {106, "Sg", "[269]"},    {107, "Bh", "[270]"},    {108, "Hs", "[269]"},
        {109, "Mt", "[278]"},     {110, "Ds", "[281]"},    {111, "Rg", "[282]"},    {112, "Cn", "[285]"},
        {113, "Nh", "[286]"},     {114, "Fl", "[289]"},    {115, "Mc", "[290]"},    {116, "Lv", "[293]"},
        {117, "Ts", "[294]"},     {118, "Og", "[294]"},
    };
    return elements;
}

int periode_element(int z) {
    static constexpr int derniers[] = {2, 10, 18, 36, 54, 86, 118};
    for (int p = 0; p < 7; ++p)
        if (z >= 1 && z <= derniers[p]) return p + 1;
    return 0;
}

int groupe_element(int z) {
    const int p = periode_element(z);
    if (p == 0) return 0;
    if (p == 1) return z == 1 ? 1 : 18;
    static constexpr int premiers[] = {0, 1, 3, 11, 19, 37, 55, 87};
    const int rang = z - premiers[p]; // 0 for the alkali metal of the period
    if (p <= 3) return rang < 2 ? rang + 1 : rang + 11; // s block, then p block (13..18)
    if (p <= 5) return rang + 1;                         // 18 elements in a row
    // Periods 6 and 7: s block, La/Ac in group 3, 14 f-block elements, then groups 4..18.
    if (rang < 3) return rang + 1;
    if (rang < 17) return 0;
    return rang - 13;
}

grille_texte grille_elements_integree(const std::array<std::string, 5>& entete) {
    std::vector<std::vector<std::string>> lignes;
    lignes.push_back({entete.begin(), entete.end()});
    for (const auto& e : elements_chimiques()) {
        const int g = groupe_element(e.numero);
        lignes.push_back({std::to_string(e.numero), std::string(e.symbole), std::string(e.masse),
                          std::to_string(periode_element(e.numero)), g ? std::to_string(g) : std::string()});
    }
    return grille_texte::depuis_lignes(std::move(lignes));
}

resultat<grille_texte> lit_table_atomes(const std::filesystem::path& chemin) {
    const auto fichier = lit_lignes_texte(chemin);
    if (!fichier) return resultat<grille_texte>::echec(fichier.message());
    std::vector<std::vector<std::string>> lignes;
    for (const auto& ligne : fichier->lignes) {
        if (ligne.find_first_not_of(" \t") == std::string::npos) continue;
        std::vector<std::string> cellules;
        std::size_t debut = 0;
        for (;;) {
            const std::size_t tab = ligne.find('\t', debut);
            cellules.emplace_back(ligne.substr(debut, tab == std::string::npos ? std::string::npos : tab - debut));
            if (tab == std::string::npos) break;
            debut = tab + 1;
        }
        lignes.push_back(std::move(cellules));
    }
    if (lignes.empty())
        return resultat<grille_texte>::echec("Le fichier <" + texte_chemin(chemin) + "> est vide");
    return grille_texte::depuis_lignes(std::move(lignes));
}

std::filesystem::path cherche_table_atomes(const std::vector<std::filesystem::path>& dossiers) {
    for (const auto& d : dossiers) {
        if (d.empty()) continue;
        const auto p = d / std::string(nom_fichier_atomes);
        std::error_code ec;
        if (std::filesystem::is_regular_file(p, ec)) return p;
    }
    return {};
}

} // namespace ondavia
