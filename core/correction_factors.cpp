// The correction factor row: one factor per column from Ca to SiO2, "1.0" at start.
#include "core/correction_factors.hpp"

namespace ondavia {

grille_texte construit_facteurs_correctifs(const table_analyses& table) {
    const int debut = table.cherche_colonne("Ca");
    const int fin = table.cherche_colonne("SiO2");
    if (debut < 0 || fin < debut) return {};
    grille_texte facteurs(fin - debut + 1, 2);
    for (int c = debut; c <= fin; ++c) {
        facteurs.ecrit(c - debut, 0, table.nom_colonne(c));
        facteurs.ecrit(c - debut, 1, "1.0");
    }
    return facteurs;
}

} // namespace ondavia
