// Classifying the analyses into the zones of a ternary set-up.
#include "diagrams/piper/ternary_classification.hpp"

#include "core/cell_numbers.hpp"
#include "core/cell_text.hpp"
#include "core/computation/concentrations.hpp"
#include "io/message_catalogue.hpp"

#include <cmath>
#include <unordered_map>

namespace ondavia {

// Each unit is read through its own column accessor, so this path looks up the column and the
// species again on every call; classe_analyses uses the resolved form below instead, with the same
// arithmetic.
long double valeur_grandeur(const table_analyses& table, const table_especes& especes,
                            const grandeur_ternaire& g, int ligne) {
    long double v = 0;
    switch (g.unite()) {
    case unite_grandeur::meq:
        v = meq_colonne(table, especes, g.colonne, ligne);
        break;
    case unite_grandeur::mmol:
        v = mmol_colonne(table, especes, g.colonne, ligne);
        break;
    case unite_grandeur::mg:
        v = mg_colonne(table, especes, g.colonne, ligne);
        break;
    }
    v *= g.facteur;
    // A divisor of 0 means no division, so a quantity never becomes infinite at this step.
    if (g.diviseur != 0) v /= g.diviseur;
    return v;
}

namespace {

// A quantity with its column found and its conversion worked out once for the whole
// table: value = cell number × multiplicateur. The conversions are those of meq_colonne and
// mmol_colonne (a column that is no species keeps its value).
struct grandeur_resolue {
    int colonne = -1;
    long double multiplicateur = 1;
};

// Works out the column index and the unit conversion once, so the loop over the rows only reads a
// number and multiplies. For example, a species of mass 40 and charge 2 in meq, with factor 1 and
// divisor 0, gives multiplicateur = 2 / 40 = 0.05, so a cell of 80 reads as 4.
grandeur_resolue resout(const table_analyses& table, const table_especes& especes,
                        const grandeur_ternaire& g) {
    grandeur_resolue r;
    r.colonne = table.cherche_colonne(g.colonne);
    // The species is looked up by the column name with its spaces removed; when no species
    // matches, e is null and the conversion stays 1.
    const espece* e = especes.espece_d_indice(especes.indice_espece(vue_sans_espaces(g.colonne)));
    long double conversion = 1;
    // A mass of 0 keeps the conversion at 1 instead of dividing by zero. A charge of 0 skips the
    // charge factor, so such a species in meq reads as it does in mmol.
    if (e && e->masse != 0 && g.unite() != unite_grandeur::mg) {
        conversion = 1 / e->masse;
        if (g.unite() == unite_grandeur::meq && e->charge != 0) conversion *= std::abs(e->charge);
    }
    r.multiplicateur = conversion * g.facteur;
    if (g.diviseur != 0) r.multiplicateur /= g.diviseur;
    return r;
}

// A column that was not found reads 0 on every row.
long double valeur_resolue(const table_analyses& table, const grandeur_resolue& g, int ligne) {
    if (g.colonne < 0) return 0;
    return lire_nombre(table.cellule(g.colonne, ligne)) * g.multiplicateur;
}

// The test !(somme > 0) also rejects NaN, and isfinite rejects infinite sums, so point_ternaire
// only ever receives a positive, finite sum.
std::optional<point_entier> point_de(long double bas, long double droite, long double gauche,
                                     const ternaire& t, int largeur) {
    const long double somme = bas + droite + gauche;
    if (!(somme > 0) || !std::isfinite(somme)) return std::nullopt;
    return point_ternaire(bas, droite, gauche, t.inverse, largeur);
}

} // namespace

std::optional<point_entier> point_analyse(const table_analyses& table, const table_especes& especes,
                                          const ternaire& t, int ligne, int largeur) {
    // The three quantities go to the corners in order: [0] lower left, [1] lower right, [2] top.
    return point_de(valeur_grandeur(table, especes, t.grandeurs[0], ligne),
                    valeur_grandeur(table, especes, t.grandeurs[1], ligne),
                    valeur_grandeur(table, especes, t.grandeurs[2], ligne), t, largeur);
}

// This is a linear search where the first matching row wins, which is the same rule the map built
// in classe_analyses keeps.
int groupe_de_signature(const ternaire& t, const std::string& signature) {
    for (const auto& z : t.zones)
        if (z.signature == signature) return z.groupe;
    return groupe_hors_zones;
}

resultat<bilan_classement> classe_analyses(table_analyses& table, const table_especes& especes,
                                           const ternaire& t, int largeur) {
    // The set-up is checked before anything else, so a refused set-up fails without any Groupe
    // cell being touched.
    if (auto s = verifie_classement(t, table); !s) return s;
    const int groupe = table.cherche_colonne("Groupe");
    if (groupe < 0)
        return resultat<bilan_classement>::echec(
            texte_message_ou(1321, "le tableau n'a pas de colonne Groupe"));

    // The first row of each signature wins, as a search of the table from its top does.
    std::unordered_map<std::string, int> groupes;
    // emplace does nothing for a key that is already present, so a later row with the same
    // signature never replaces the first one.
    for (const auto& z : t.zones)
        groupes.emplace(z.signature, z.groupe);
    // The line equations and the three resolved quantities are computed once for the whole table.
    const auto droites = equations(t);
    grandeur_resolue g[3];
    for (std::size_t k = 0; k < 3; ++k)
        g[k] = resout(table, especes, t.grandeurs[k]);

    bilan_classement bilan;
    // The signature string is reused from row to row, so signature_dans can refill it without
    // allocating.
    std::string sig;
    for (int ligne = 1; ligne <= table.nb_analyses(); ++ligne) {
        const auto point =
            point_de(valeur_resolue(table, g[0], ligne), valeur_resolue(table, g[1], ligne),
                     valeur_resolue(table, g[2], ligne), t, largeur);
        // An analysis with no point keeps its Groupe cell as it was and is not counted in
        // par_groupe.
        if (!point) {
            ++bilan.sans_point;
            continue;
        }
        // An incomplete analysis is still classified; it is only counted.
        for (const auto& q : g)
            if (est_vide(table.cellule(q.colonne, ligne))) {
                ++bilan.incompletes;
                break;
            }
        // point_de returns unmirrored drawing units, which is the frame the line equations are in.
        signature_dans(droites, point->x, point->y, sig);
        const auto trouve = groupes.find(sig);
        int groupe_zone = groupe_hors_zones;
        if (trouve != groupes.end()) {
            groupe_zone = trouve->second;
            ++bilan.classees;
        } else {
            ++bilan.hors_zones;
        }
        // Analyses outside every zone are counted here too, under group 30.
        ++bilan.par_groupe[groupe_zone];
        std::string texte = std::to_string(groupe_zone);
        // The cell is only written when its text changes, so modifiees counts real changes only.
        if (table.cellule(groupe, ligne) != texte) {
            ++bilan.modifiees;
            table.ecrit(groupe, ligne, std::move(texte));
        }
    }
    return bilan;
}

} // namespace ondavia
