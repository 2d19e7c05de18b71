// The ternary panel put into the Piper window.
#include "diagrams/piper/ui/piper_ternary_link.hpp"

#include "diagrams/piper/ui/piper_window.hpp"
#include "diagrams/piper/ui/ternary_panel_qt.hpp"
#include "draw/ui/group_style_table.hpp"

namespace ondavia {

// Wires the panel and the window both ways. The window gets a liens_ternaire whose lambdas call
// into the panel. The panel gets peint_points and Qt connections back to the window. Both objects
// are captured by raw pointer, so each must outlive the other's use of it. The Qt connections use
// `f` as context and are dropped when the window is destroyed.
void relie_panneau_ternaire(fenetre_piper& fenetre, panneau_ternaire& panneau,
                            std::function<void()> document_modifie) {
    panneau_ternaire* p = &panneau;
    fenetre_piper* f = &fenetre;
    liens_ternaire liens;
    liens.panneau = p;
    liens.avant_dessin = [p](reglages_fenetre_piper& r) { p->applique(r); };
    liens.clic = [p](int x, int y, Qt::MouseButton b, Qt::KeyboardModifiers m) { return p->clic(x, y, b, m); };
    liens.vue_choisie = [p] { p->vue_choisie(); };
    liens.vue_quittee = [p] { p->vue_quittee(); };
    liens.reglages_montres = [p](const reglages_fenetre_piper& r) { p->montre_reglages(r); };
    // The panel is moved into the window's ternary pane here, before the panel's own callbacks to
    // the window are set below.
    fenetre.definit_panneau_ternaire(std::move(liens));
    p->peint_points = [f](const points_balayage& points) { f->peint_points(points); };
    QObject::connect(p, &panneau_ternaire::redessin_demande, f, [f] { f->redessine(); });
    // Mirror settings go through change_reglages: the window first reads its option boxes, then
    // the panel's values are written over them, shown in the boxes and redrawn.
    QObject::connect(p, &panneau_ternaire::reglages_miroir_changes, f,
                     [f, p] { f->change_reglages([p](reglages_fenetre_piper& r) { p->applique_miroir(r); }); });
    QObject::connect(p, &panneau_ternaire::style_groupes_change, f, [f] { f->styles().rafraichit(); });
    QObject::connect(p, &panneau_ternaire::position_legende_lue, f, [f](int x, int y) {
        f->change_reglages([x, y](reglages_fenetre_piper& r) {
            r.legende_x = x;
            r.legende_y = y;
        });
    });
    // The callback is moved into the lambda. An empty std::function is skipped, since calling it
    // would throw std::bad_function_call.
    QObject::connect(p, &panneau_ternaire::document_modifie, f, [modifie = std::move(document_modifie)] {
        if (modifie) modifie();
    });
}

} // namespace ondavia
