// Legends generated from the analyses.
#include "groups/legend_generation.hpp"

#include "core/cell_text.hpp"
#include "core/utf8_text.hpp"
#include "groups/group_assignment.hpp"
#include "groups/group_colours.hpp"
#include "groups/group_tables.hpp"
#include "io/message_catalogue.hpp"

#include <algorithm>
#include <limits>
#include <unordered_map>

namespace ondavia {

// Any value other than noms gives "Libellé".
const char* nom_colonne_cle(colonne_cle cle) {
    return cle == colonne_cle::noms ? "Nom" : "Libellé";
}

// Non-digit bytes, including a minus sign, are skipped, so "a1-2b" gives 12. The value saturates
// at INT_MAX, so a long run of digits never overflows the cast.
int entier_des_chiffres(std::string_view texte) {
    long long n = 0;
    for (char ch : texte) {
        if (ch < '0' || ch > '9') continue;
        n = std::min<long long>(n * 10 + (ch - '0'), std::numeric_limits<int>::max());
    }
    return static_cast<int>(n);
}

std::string cle_echantillon(std::string_view texte, int caracteres) {
    const std::string_view cle = vue_sans_espaces(texte);
    // A count of 0 or below keeps the whole trimmed key.
    if (caracteres <= 0) return std::string(cle);
    // The second argument of substr is the byte length that octet_du_caractere returns for the
    // first `caracteres` characters.
    return std::string(cle.substr(0, octet_du_caractere(cle, static_cast<std::size_t>(caracteres))));
}

namespace {

bilan_legendes colonne_manquante(const char* nom) {
    bilan_legendes b;
    b.erreur = texte_message(355) + " " + nom;
    return b;
}

} // namespace

bilan_legendes noms_vers_legendes(table_analyses& table, grille_texte& legendes, colonne_cle cle) {
    // The key column is checked before the Groupe column, so a table missing both reports the key
    // column.
    const int c_cle = table.cherche_colonne(nom_colonne_cle(cle));
    if (c_cle < 0) return colonne_manquante(nom_colonne_cle(cle));
    const int c_groupe = colonne_groupe(table);
    // The error text fills the fourth member, erreur, so reussi() is false.
    if (c_groupe < 0) return {0, 0, {}, texte_message(347)};
    bilan_legendes bilan;
    // Only the first nb_groupes analyses are used. With 12 analyses, groups 1..12 are set and the
    // later groups keep their legends.
    const int fin = std::min(table.nb_analyses(), nb_groupes);
    for (int r = 1; r <= fin; ++r) {
        legendes.ecrit(leg_legende, r, coupe_espaces(table.cellule(c_cle, r)));
        // Counts every write, even when the legend already held that text.
        ++bilan.legendes_ecrites;
        const std::string numero = std::to_string(r);
        // The cell is compared untrimmed, so " 3" is rewritten as "3" and counted.
        if (table.cellule(c_groupe, r) != numero) {
            table.ecrit(c_groupe, r, numero);
            ++bilan.analyses_modifiees;
        }
    }
    return bilan;
}

bilan_legendes echantillons_vers_legendes(const table_analyses& table, grille_texte& legendes,
                                          const reglage_echantillons& reglage) {
    const int c_cle = table.cherche_colonne(nom_colonne_cle(reglage.cle));
    if (c_cle < 0) return colonne_manquante(nom_colonne_cle(reglage.cle));
    const int premier = std::clamp(reglage.groupe_courant, 1, nb_groupes);

    // Distinct keys in order of first appearance, with their counts. Empty keys (analyses
    // without a name) never make a legend.
    std::vector<std::string> cles;
    // comptes counts each key, and cles keeps one copy per key in first-appearance order. The
    // legends therefore follow the table order, not the map's order.
    std::unordered_map<std::string, int> comptes;
    for (int r = 1; r <= table.nb_analyses(); ++r) {
        std::string cle = cle_echantillon(table.cellule(c_cle, r), reglage.caracteres);
        if (cle.empty()) continue;
        auto [it, nouveau] = comptes.try_emplace(cle, 0);
        if (nouveau) cles.push_back(it->first);
        ++it->second;
    }
    std::vector<std::string> retenues;
    // With minimum 2 and keys "A", "B", "A", "C", "A", only "A" (found 3 times) is kept. A minimum
    // of 0 or below keeps every non-empty key.
    for (const auto& cle : cles)
        if (comptes[cle] >= reglage.minimum) retenues.push_back(cle);

    // The whole range from premier is emptied even when fewer keys qualify, so older legends there
    // do not survive.
    for (int g = premier; g <= nb_groupes; ++g) legendes.ecrit(leg_legende, g, {});
    // With premier 28, place is 3. Ten kept keys would write the first three and add the second
    // paragraph to the message.
    const int place = nb_groupes - premier + 1;
    const int ecrites = std::min<int>(place, static_cast<int>(retenues.size()));
    for (int k = 0; k < ecrites; ++k) legendes.ecrit(leg_legende, premier + k, retenues[k]);

    bilan_legendes bilan;
    bilan.legendes_ecrites = ecrites;
    bilan.message = std::to_string(ecrites) + " " + texte_message(341) + " " +
                    std::to_string(reglage.minimum) + " " + texte_message(342);
    if (static_cast<int>(retenues.size()) > place)
        bilan.message += "\n\n" + std::to_string(retenues.size()) + " " + texte_message(345) + " " +
                         std::to_string(place) + " " + texte_message(346);
    return bilan;
}

} // namespace ondavia
