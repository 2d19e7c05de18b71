// The Stiff window.
#include "diagrams/profiles/stiff_ui/stiff_window.hpp"

#include "core/cell_numbers.hpp"
#include "diagrams/profiles/stiff_ui/stiff_options_qt.hpp"
#include "io/ui/localised_texts.hpp"

namespace ondavia {

namespace {

// A calibration value of the settings file: its integer, 1 when it has none or is below 1.
int calibration(const std::string& texte) {
    // The number read from the text is truncated toward zero by the cast. A text read as 0.5
    // therefore gives 0, which is then raised to 1.
    const int v = static_cast<int>(lire_nombre(texte));
    return v < 1 ? 1 : v;
}

} // namespace

fenetre_stiff::fenetre_stiff(liens_stiff liens, fenetre_export* exportation, QWidget* parent)
    : fenetre_dessin_stiff("Stiff", exportation, liens.zoom_molette, parent), liens_(std::move(liens)) {
    texte_localise(this, [this] { setWindowTitle(QStringLiteral(" ") + message_qt(1550)); });
    // Both calibration values are in reglages_ before the panel is built, so the call to ecrit
    // below shows them.
    reglages_.multiple = calibration(liens_.multiple);
    reglages_.diviseur = calibration(liens_.diviseur);
    // The panel has no parent here; definit_panneau puts it into the frame's scroll area, and that
    // scroll area then owns it.
    options_ = new options_stiff(liens_.document.stiff);
    options_->ecrit(reglages_);
    definit_panneau(options_);
    connect(options_, &options_stiff::redessin_demande, this, [this] { redessine(); });
    connect(options_, &options_stiff::format_choisi, this, [this] { applique_format(); });
    connect(options_, &options_stiff::zoom_tout_demande, this, [this] { zoom_tout(); });
    connect(options_, &options_stiff::document_modifie, this, [this] {
        if (liens_.modifie) liens_.modifie();
    });
}

fenetre_stiff::~fenetre_stiff() = default;

void fenetre_stiff::relit_document() { options_->relit_document(); }

std::string fenetre_stiff::lit_options() {
    // The old calibration is kept so that the settings file is told only when lit_options actually
    // changed one of the two values.
    const int multiple = reglages_.multiple, diviseur = reglages_.diviseur;
    std::string refus = options_->lit(reglages_);
    if ((reglages_.multiple != multiple || reglages_.diviseur != diviseur) && liens_.calibration_changee)
        liens_.calibration_changee(std::to_string(reglages_.multiple), std::to_string(reglages_.diviseur));
    return refus;
}

std::vector<std::string> fenetre_stiff::dessine(canevas& c, mode_passe mode, bool ecran) {
    document_ondavia& doc = liens_.document;
    const donnees_profils d{doc.table, liens_.especes, doc.legendes, doc.couleurs};
    if (!ecran) {
        // An export leaves the document's slot table as the screen pass left it.
        reglages_stiff copie = doc.stiff;
        return traite_canvas(mode, c, d, copie, reglages_).messages;
    }
    // A screen pass writes into the document's own settings and keeps "valeurs lues" for
    // apres_dessin and for zoom_tout.
    const avis_stiff avis = traite_canvas(mode, c, d, doc.stiff, reglages_);
    valeurs_lues_ = avis.valeurs_lues;
    return avis.messages;
}

void fenetre_stiff::apres_dessin() { options_->montre_valeurs_lues(valeurs_lues_); }

void fenetre_stiff::zoom_tout() {
    (void)lit_options();
    if (!ondavia::zoom_tout(valeurs_lues_, reglages_)) return;
    // The boxes must show the new scale before redessine reads them back through lit_options.
    options_->ecrit(reglages_);
    redessine();
}

} // namespace ondavia
