// The frequency histogram of the XY window.
#include "diagrams/xy/xy_histogram.hpp"

#include "io/message_catalogue.hpp"

#include <algorithm>
#include <cmath>

namespace ondavia {

// Example: 0 gives 1 class and 300 gives 255.
int nombre_classes_permis(int n) { return std::clamp(n, 1, classes_maximum); }

histogramme_xy histogramme(const table_analyses& table, const lecteur_axe_xy& x, int nombre_classes,
                           long double largeur, bool cumulee, const choix_groupes_xy& choix) {
    histogramme_xy h;
    const int n = nombre_classes_permis(nombre_classes);
    // A zero, negative, NaN or infinite width becomes 1.
    h.largeur = largeur > 0 && std::isfinite(largeur) ? largeur : 1;
    const long double w = h.largeur;
    h.classes.resize(static_cast<std::size_t>(n));
    // Example: width 2 and 3 classes give centres 1, 3 and 5.
    for (int m = 1; m <= n; ++m) h.classes[static_cast<std::size_t>(m - 1)].centre = w * m - w * 0.5L;
    const int colonne_groupe = table.cherche_colonne("Groupe");
    for (int ligne = 1; ligne <= table.nb_analyses(); ++ligne) {
        if (!analyse_choisie(table, colonne_groupe, ligne, choix)) continue;
        const long double v = x.valeur_histogramme(ligne);
        // Example: v 4.9 and w 2 give q 2, the third class. Negative values go below first; q ≥ n
        // counts above.
        const long double q = std::trunc(v / w);
        ++h.total;
        if (v < 0) ++h.dessous;
        else if (q >= n) ++h.dessus;
        else ++h.classes[static_cast<std::size_t>(q)].effectif;
    }
    // With no analysis counted, frequencies stay 0 and no division by zero happens.
    if (h.total == 0) return h;
    if (cumulee)
        for (std::size_t k = 1; k < h.classes.size(); ++k) h.classes[k].effectif += h.classes[k - 1].effectif;
    for (auto& c : h.classes) c.frequence = c.effectif * 100.0L / h.total;
    return h;
}

std::string ligne_resultat(const histogramme_xy& h, const std::string& texte_pas) {
    std::string t = std::to_string(h.classes.size()) + " classes [" + texte_pas + "]  n=" + std::to_string(h.total);
    if (h.dessous > 0 || h.dessus > 0)
        t += "  " + texte_message_ou(1603, "(hors des classes : %1 en dessous, %2 au-dessus)",
                                     {std::to_string(h.dessous), std::to_string(h.dessus)});
    return t;
}

} // namespace ondavia
