// The scans of "détecter toutes les surfaces" and "colorer", and their messages.
#include "diagrams/piper/ternary_surfaces.hpp"

#include "diagrams/piper/ternary_classification.hpp"
#include "io/message_catalogue.hpp"

namespace ondavia {

namespace {

// Calls f(x, y) for every grid point inside the triangle, row by row.
template <class F> void pour_chaque_point_interieur(F&& f) {
    // This is the same grid and triangle test that signatures_detectees uses, so counting and
    // colouring cover the same points.
    for (int y = 124; y <= 900; y += 2)
        for (int x = 53; x <= 949; x += 2)
            if (dans_triangle_de_balayage(x, y)) f(x, y);
}

} // namespace

// Every interior point gets one colour and is blended as a mask; no signature is computed.
points_balayage balayage_decompte() {
    points_balayage b;
    b.melange = melange_points::masque;
    pour_chaque_point_interieur(
        [&](int x, int y) { b.points.push_back({{x, y}, couleur_decompte}); });
    return b;
}

points_balayage balayage_couleurs(const ternaire& t, const table_couleurs_groupes& couleurs) {
    points_balayage b;
    // In copy mode, the group colours replace what is already drawn.
    b.melange = melange_points::copie;
    const auto droites = equations(t);
    std::string s;
    // The same few signatures come back over and over: remember the last one's colour.
    std::string derniere;
    couleur teinte = 0;
    bool connue = false;
    pour_chaque_point_interieur([&](int x, int y) {
        // The point is kept in view coordinates for drawing, but its signature is computed at the
        // unmirrored x, because the lines are stored unmirrored.
        signature_dans(droites, t.inverse ? 1000 - x : x, y, s);
        // Neighbouring points along a row mostly share a signature, so the linear search in
        // groupe_de_signature runs only when the signature changes. The connue flag forces a
        // lookup on the first point.
        if (!connue || s != derniere) {
            const int g = groupe_de_signature(t, s);
            // A group outside 1..nb_groupes takes colour entry 0.
            teinte = couleurs[static_cast<std::size_t>(g >= 1 && g <= nb_groupes ? g : 0)].fond;
            derniere = s;
            connue = true;
        }
        b.points.push_back({{x, y}, teinte});
    });
    return b;
}

std::optional<std::string> refus_une_seule_zone(const ternaire& t) {
    // The stored count nb_zones decides here, not the number of rows in t.zones.
    if (t.nb_zones > 1) return std::nullopt;
    return message_une_seule_zone();
}

std::string message_une_seule_zone() {
    return texte_message_ou(1307, "Il n'y a qu'une seule zone définie, l'affectation est inutile...");
}

std::string titre_confirmation_detection() {
    return texte_message_ou(1308, " Détection automatique des surfaces élémentaires");
}

std::string titre_confirmation_affectation() {
    return texte_message_ou(1309, " Affectation automatique des points aux différentes zones");
}

std::string texte_confirmation_zones() {
    // The two catalogue texts are joined with a blank line between them.
    return texte_message_ou(1310, "les affectations actuelles de groupe seront perdues") + "\n\n" +
           texte_message_ou(1311, " voulez-vous continuer ?");
}

std::string message_decompte(int nb_droites) {
    return texte_message_ou(1312, " décompte du nombre de surfaces élémentaires dans le triangle") +
           " \n" +
           texte_message_ou(1313, " avec les %1 droites proposées ...", {std::to_string(nb_droites)});
}

std::string message_decompte_termine(int nb_surfaces) {
    return texte_message_ou(1314, "test de remplissage terminé") + " \n" +
           texte_message_ou(1315, " nombre de surfaces élémentaires détectées = %1",
                            {std::to_string(nb_surfaces)}) +
           "\n" + texte_message_ou(1316, " puis affectation de couleur de groupe à chaque surface ...") +
           " ";
}

std::string message_fin_detection(int nb_surfaces) {
    return texte_message_ou(1317, " fin du test  :") + "\n" +
           texte_message_ou(1318, " nombre maximum de groupes ou zones = %1", {std::to_string(nb_surfaces)}) +
           "\n" +
           texte_message_ou(1319,
                            " ( si certaines surfaces élémentaires ne sont pas regroupées dans la même zone )");
}

std::string message_colorer() { return texte_message_ou(1320, "repérer les couleurs à réunir en zone..."); }

} // namespace ondavia
