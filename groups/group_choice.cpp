// The group choice window's logic.
#include "groups/group_choice.hpp"

#include "core/cell_text.hpp"
#include "core/utf8_text.hpp"
#include "groups/group_assignment.hpp"
#include "groups/group_tables.hpp"
#include "io/message_catalogue.hpp"

#include <algorithm>
#include <set>

namespace ondavia {

namespace {

// Failure result: both counts zero, message empty, erreur set from the catalogue.
bilan_choix echec(int message) {
    bilan_choix b;
    b.erreur = texte_message(message);
    return b;
}

// The rows of the choice that are analyses of the table, in increasing order, once each.
std::vector<int> lignes_valides(const table_analyses& table, const choix_groupe& choix) {
    // The set sorts the rows and removes duplicates: with 6 analyses, {5, 2, 5, 0, 9} gives {2,
    // 5}.
    std::set<int> lignes;
    for (int r : choix.lignes)
        if (r >= 1 && r <= table.nb_analyses()) lignes.insert(r);
    return {lignes.begin(), lignes.end()};
}

// Matches the upper-case letter or its lower-case form. The offset only yields lower case for an
// upper-case l, which is what lettres_piper passes.
bool contient(std::string_view lettres, char l) {
    return lettres.find(l) != std::string_view::npos ||
           lettres.find(static_cast<char>(l - 'A' + 'a')) != std::string_view::npos;
}

} // namespace

diagramme_appelant diagramme_depuis_nom(std::string_view nom_forme) {
    const std::string nom = majuscules(vue_sans_espaces(nom_forme));
    // These are prefix tests on the upper-cased name, so anything not recognised as Piper or
    // Riverside/Wilcox falls back to xy.
    if (nom.starts_with("PIPER")) return diagramme_appelant::piper;
    if (nom.starts_with("RIVERSIDE") || nom.starts_with("WILCOX")) return diagramme_appelant::riverside;
    return diagramme_appelant::xy;
}

choix_groupe choix_pour_analyse(int ligne, char lettre_figure, std::string_view nom_forme) {
    choix_groupe c;
    c.diagramme = diagramme_depuis_nom(nom_forme);
    c.lignes = {ligne};
    const std::string lettre = majuscules(std::string(1, lettre_figure));
    // Any other letter leaves lettres empty, which makes the Piper label buttons do nothing (see
    // affiche_sigles).
    if (lettre == "C" || lettre == "A" || lettre == "L") c.lettres = lettre;
    return c;
}

choix_groupe choix_pour_selection(std::vector<int> lignes, std::string_view nom_forme,
                                  std::string_view lettres) {
    choix_groupe c;
    c.diagramme = diagramme_depuis_nom(nom_forme);
    c.par_lot = true;
    c.lignes = std::move(lignes);
    // Normalises the caller's letters: "lc" gives "CL". Letters other than C, A and L are dropped,
    // and an empty result becomes "CAL".
    c.lettres = lettres_piper(lettres, {}, {});
    if (c.lettres.empty()) c.lettres = "CAL";
    return c;
}

int groupe_propose(const table_analyses& table, const choix_groupe& choix, const grille_texte& style) {
    const int c = colonne_groupe(table);
    const auto lignes = lignes_valides(table, choix);
    // With no Groupe column or no valid row, row 1 is proposed.
    if (c < 0 || lignes.empty()) return 1;
    // Batch mode uses the smallest valid row, not the first one painted.
    const int premiere = choix.par_lot ? lignes.front() : choix.lignes.front();
    return resout_groupe(table.cellule(c, premiere), style).value_or(1);
}

bilan_choix applique_groupe(table_analyses& table, const choix_groupe& choix,
                            const grille_texte& style, int groupe) {
    const int c = colonne_groupe(table);
    if (c < 0) return echec(347);
    // The group must be a style row between 1 and nb_lignes() - 1. Otherwise message 390 is
    // returned before any cell is written.
    if (groupe < 1 || groupe >= style.nb_lignes()) return echec(390);
    // What is written is the trimmed number text in that style row, not the row index itself.
    const std::string numero = coupe_espaces(style.cellule(sty_groupe, groupe));
    const auto lignes = lignes_valides(table, choix);
    if (lignes.empty()) return echec(379);
    bilan_choix bilan;
    for (int r : lignes) {
        if (choix.par_lot) {
            // Only what the diagram drew was painted: analyses of hidden groups and without
            // a group keep their cell.
            const auto g = resout_groupe(table.cellule(c, r), style);
            // An unresolved Groupe cell, or an empty Affiche cell for its group, counts as left
            // alone.
            if (!g || est_vide(style.cellule(sty_affiche, *g))) {
                ++bilan.laissees;
                continue;
            }
        }
        if (table.cellule(c, r) == numero) continue;
        table.ecrit(c, r, numero);
        ++bilan.modifiees;
    }
    // Reported only when some analyses were left, as the count followed by message 389.
    if (bilan.laissees > 0) bilan.message = std::to_string(bilan.laissees) + " " + texte_message(389);
    return bilan;
}

std::string lettres_piper(std::string_view cellule, std::string_view ajout, std::string_view retrait) {
    std::string sortie;
    for (char l : {'C', 'A', 'L'}) {
        // retrait wins over both cellule and ajout: cell "la", ajout "C" and retrait "a" give
        // "CL". Output is always in C, A, L order.
        const bool present = (contient(cellule, l) || contient(ajout, l)) && !contient(retrait, l);
        if (present) sortie += l;
    }
    return sortie;
}

bilan_choix affiche_sigles(table_analyses& table, const choix_groupe& choix, bool afficher) {
    // Riverside/Wilcox: an empty success, and nothing changes.
    if (choix.diagramme == diagramme_appelant::riverside) return {};
    const bool piper = choix.diagramme == diagramme_appelant::piper;
    const int c = table.cherche_colonne(piper ? "Piper" : "XY");
    if (c < 0) return echec(piper ? 391 : 380);
    // Piper with no letters is a success with no change.
    if (piper && choix.lettres.empty()) return {};
    const auto lignes = lignes_valides(table, choix);
    if (lignes.empty()) return echec(379);
    bilan_choix bilan;
    for (int r : lignes) {
        // Showing merges the choice's letters into the cell and erasing removes them. Both rewrite
        // the cell in C, A, L order.
        std::string valeur;
        if (piper)
            valeur = afficher ? lettres_piper(table.cellule(c, r), choix.lettres, {})
                              : lettres_piper(table.cellule(c, r), {}, choix.lettres);
        else
            valeur = afficher ? "oui" : "";
        if (table.cellule(c, r) == valeur) continue;
        table.ecrit(c, r, std::move(valeur));
        ++bilan.modifiees;
    }
    return bilan;
}

bilan_choix tous_les_sigles(table_analyses& table, diagramme_appelant diagramme, bool afficher) {
    if (diagramme == diagramme_appelant::riverside) return {};
    const bool piper = diagramme == diagramme_appelant::piper;
    const int c = table.cherche_colonne(piper ? "Piper" : "XY");
    if (c < 0) return echec(piper ? 391 : 380);
    const std::string valeur = afficher ? (piper ? "CAL" : "oui") : "";
    bilan_choix bilan;
    // Every analysis 1..N is covered, whatever the selection; unchanged cells are not counted.
    for (int r = 1; r <= table.nb_analyses(); ++r) {
        if (table.cellule(c, r) == valeur) continue;
        table.ecrit(c, r, valeur);
        ++bilan.modifiees;
    }
    return bilan;
}

} // namespace ondavia
