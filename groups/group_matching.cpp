// The grouping panel: analyses matched to the group legends.
#include "groups/group_matching.hpp"

#include "core/cell_text.hpp"
#include "groups/group_assignment.hpp"
#include "groups/group_colours.hpp"
#include "groups/group_tables.hpp"
#include "io/message_catalogue.hpp"

#include <algorithm>

namespace ondavia {

namespace {

// The accented letters folded by "majuscule = minuscule", as UTF-8.
struct pliage {
    // The UTF-8 bytes of one accented letter, matched byte for byte against the text. A letter
    // written in another byte form is not folded.
    std::string_view accent;
    char lettre;
};
// At each position the entries are tried in order, and the first whose bytes match wins. Both the
// small letters and the capitals fold to the same upper-case plain letter.
constexpr pliage pliages[] = {
    {"è", 'e'}, {"é", 'e'}, {"ê", 'e'}, {"ë", 'e'}, {"à", 'a'}, {"â", 'a'}, {"ä", 'a'},
    {"ù", 'u'}, {"ü", 'u'}, {"È", 'E'}, {"É", 'E'}, {"Ê", 'E'}, {"Ë", 'E'}, {"À", 'A'},
    {"Â", 'A'}, {"Ä", 'A'}, {"Ù", 'U'}, {"Ü", 'U'},
};

// Builds a failed result that holds only the error text. It serves both for a missing column and
// for "nothing saved", since reussi() only tests erreur.
bilan_regroupement sans_colonne(std::string texte) {
    bilan_regroupement b;
    b.erreur = std::move(texte);
    return b;
}

} // namespace

// Walks the text by position. An accented sequence from pliages becomes the plain capital, a-z are
// upper-cased, and every other byte, including other UTF-8 bytes, is copied as it is. For example
// "élan" gives "ELAN" and "Été" gives "ETE".
std::string normalise_cle(std::string_view texte) {
    std::string sortie;
    sortie.reserve(texte.size());
    for (std::size_t i = 0; i < texte.size();) {
        bool plie = false;
        for (const auto& p : pliages) {
            if (texte.substr(i, p.accent.size()) == p.accent) {
                // Clearing bit 0x20 turns an ASCII small letter into its capital, so 'e' (0x65)
                // gives 'E' (0x45). An entry that is already a capital is unchanged.
                sortie += static_cast<char>(p.lettre & ~0x20); // the capital of the plain letter
                i += p.accent.size();
                plie = true;
                break;
            }
        }
        // The folded sequence has already advanced i, so the single-byte step below must be
        // skipped.
        if (plie) continue;
        const char ch = texte[i++];
        sortie += (ch >= 'a' && ch <= 'z') ? static_cast<char>(ch - 'a' + 'A') : ch;
    }
    return sortie;
}

// Splits at every comma, and empty parts are dropped after trimming. "a, ,b," yields "a" and "b",
// and an empty legend yields no part.
std::vector<std::string> parties_legende(std::string_view legende) {
    std::vector<std::string> parties;
    std::size_t debut = 0;
    // The <= lets the text after the last comma form a part. After the last part, debut becomes
    // size + 1 and the loop ends.
    while (debut <= legende.size()) {
        std::size_t fin = legende.find(',', debut);
        if (fin == std::string_view::npos) fin = legende.size();
        std::string partie = coupe_espaces(legende.substr(debut, fin - debut));
        if (!partie.empty()) parties.push_back(std::move(partie));
        debut = fin + 1;
    }
    return parties;
}

// Both sides are folded only when sans_casse is set; otherwise the bytes are compared as they are.
// With debut, key "ROCHE-12" matches part "roche" under sans_casse but not without it.
bool correspond(std::string_view cle, std::string_view partie, const reglage_regroupement& reglage) {
    std::string k(cle), p(partie);
    if (reglage.sans_casse) {
        k = normalise_cle(k);
        p = normalise_cle(p);
    }
    switch (reglage.comparaison) {
    case mode_comparaison::egalite_complete: return k == p;
    // An empty part would match every key here and with inclus, but traite_regroupement takes its
    // parts from parties_legende, which never yields one.
    case mode_comparaison::debut: return k.starts_with(p);
    case mode_comparaison::inclus: return k.find(p) != std::string::npos;
    }
    return false;
}

// Leaves memoire untouched when there is no Groupe column, so an earlier saved list survives. Rows
// 1..N are stored at indices 0..N-1.
void memorise_groupes(const table_analyses& table, memoire_groupes& memoire) {
    const int c = colonne_groupe(table);
    if (c < 0) return;
    std::vector<std::string> cellules;
    for (int r = 1; r <= table.nb_analyses(); ++r) cellules.push_back(table.cellule(c, r));
    memoire.groupes = std::move(cellules);
}

// Stores the legend of group g at index g-1, the layout annule_derniere_modification reads back.
void memorise_legendes(const grille_texte& legendes, memoire_groupes& memoire) {
    std::vector<std::string> textes;
    for (int g = 1; g <= nb_groupes; ++g) textes.push_back(legendes.cellule(leg_legende, g));
    memoire.legendes = std::move(textes);
}

bilan_regroupement traite_regroupement(table_analyses& table, const grille_texte& legendes,
                                       const reglage_regroupement& reglage, bool vider_d_abord,
                                       memoire_groupes& memoire) {
    // Both columns are checked before anything is saved or written, so a failed call leaves the
    // table and memoire as they were.
    const int c_groupe = colonne_groupe(table);
    if (c_groupe < 0) return sans_colonne(texte_message(347));
    const char* nom_cle = nom_colonne_cle(reglage.cle);
    const int c_cle = table.cherche_colonne(nom_cle);
    if (c_cle < 0) return sans_colonne(texte_message(355) + " " + nom_cle);

    // The save comes before the optional emptying. avant then holds the original cells, both for
    // the undo and for counting modifiees.
    memorise_groupes(table, memoire);
    const std::vector<std::string>& avant = *memoire.groupes;
    const int n = table.nb_analyses();
    if (vider_d_abord)
        for (int r = 1; r <= n; ++r) table.ecrit(c_groupe, r, {});

    // The target is fixed before any assignment, so that the result does not depend on the
    // order of the legends.
    std::vector<char> cible(static_cast<std::size_t>(n + 1), 1);
    // Only sans_groupe narrows the target: a row stays a target when resout_groupe finds no legend
    // row naming its cell. This is read after the optional emptying, so with vider_d_abord every
    // row resolves to no group and is a target.
    if (reglage.cible == cible_regroupement::sans_groupe)
        for (int r = 1; r <= n; ++r)
            cible[static_cast<std::size_t>(r)] = !resout_groupe(table.cellule(c_groupe, r), legendes);

    // Keys are trimmed once, indexed from 1 like the rows, instead of once per legend part.
    std::vector<std::string> cles(static_cast<std::size_t>(n + 1));
    for (int r = 1; r <= n; ++r) cles[static_cast<std::size_t>(r)] = coupe_espaces(table.cellule(c_cle, r));

    bilan_regroupement bilan;
    for (int g = 1; g <= nb_groupes; ++g) {
        // An empty number cell falls back to the row number, so group 5 with no number writes "5".
        const std::string numero = legendes.cellule(leg_groupe, g).empty()
                                       ? std::to_string(g)
                                       : coupe_espaces(legendes.cellule(leg_groupe, g));
        // Groups and their parts run in order, so a row matched by groups 2 and 7 ends with group
        // 7's number.
        for (const auto& partie : parties_legende(legendes.cellule(leg_legende, g))) {
            for (int r = 1; r <= n; ++r) {
                if (!cible[static_cast<std::size_t>(r)]) continue;
                if (!correspond(cles[static_cast<std::size_t>(r)], partie, reglage)) continue;
                table.ecrit(c_groupe, r, numero);
                // Counts every write, so a row matched by three parts adds three.
                ++bilan.correspondances;
            }
        }
    }
    // Compares the final cell with the saved one. A row emptied and then refilled with the same
    // number is not counted.
    for (int r = 1; r <= n; ++r)
        if (table.cellule(c_groupe, r) != avant[static_cast<std::size_t>(r - 1)]) ++bilan.modifiees;
    bilan.message = std::to_string(bilan.correspondances) + " " + texte_message(343) + " " +
                    std::to_string(bilan.modifiees) + " " + texte_message(344);
    return bilan;
}

// Saves nothing itself, so a second call restores the same saved state again.
bilan_regroupement annule_derniere_modification(table_analyses& table, grille_texte& legendes,
                                                const memoire_groupes& memoire) {
    if (!memoire.groupes && !memoire.legendes) return sans_colonne(texte_message(357));
    bilan_regroupement bilan;
    const int c = colonne_groupe(table);
    if (memoire.groupes && c >= 0) {
        // Restores only rows present in both the table and the saved list; rows beyond keep their
        // cells.
        const int fin = std::min<int>(table.nb_analyses(), static_cast<int>(memoire.groupes->size()));
        for (int r = 1; r <= fin; ++r) {
            const std::string& ancien = (*memoire.groupes)[static_cast<std::size_t>(r - 1)];
            if (table.cellule(c, r) == ancien) continue;
            table.ecrit(c, r, ancien);
            ++bilan.modifiees;
        }
    }
    // Legends are rewritten without being counted, and slots missing from the saved list become
    // empty legends.
    if (memoire.legendes)
        for (int g = 1; g <= nb_groupes; ++g) {
            const std::size_t k = static_cast<std::size_t>(g - 1);
            legendes.ecrit(leg_legende, g, k < memoire.legendes->size() ? (*memoire.legendes)[k] : std::string());
        }
    return bilan;
}

// The column is saved before it is emptied, so annule_derniere_modification can bring it back. The
// count is the one vide_tous_les_groupes reports.
bilan_regroupement desaffecte_tout(table_analyses& table, memoire_groupes& memoire) {
    if (colonne_groupe(table) < 0) return sans_colonne(texte_message(347));
    memorise_groupes(table, memoire);
    bilan_regroupement bilan;
    bilan.modifiees = vide_tous_les_groupes(table).modifiees;
    return bilan;
}

} // namespace ondavia
