// The Stabler window.
#include "diagrams/profiles/stiff_ui/stabler_window.hpp"

#include "diagrams/profiles/stiff_ui/stabler_options_qt.hpp"
#include "io/message_catalogue.hpp"
#include "io/ui/localised_texts.hpp"

namespace ondavia {

fenetre_stabler::fenetre_stabler(liens_stabler liens, fenetre_export* exportation, QWidget* parent)
    : fenetre_dessin_stiff("Stadler", exportation, liens.zoom_molette, parent), liens_(std::move(liens)) {
    texte_localise(this, [this] { setWindowTitle(QStringLiteral(" ") + message_qt(1551)); });
    options_ = new options_stabler;
    // The list is filled before ecrit, so the chosen column is already in the combo when ecrit
    // looks for it.
    options_->remplit_colonnes(liens_.document.table);
    options_->ecrit(reglages_);
    definit_panneau(options_);
    // The alkalinity text follows the language while it is the catalogue's (message 926); a
    // text the user typed stays.
    texte_localise(options_, [this] {
        const std::string nouveau = texte_message(926);
        // A missing or "-" catalogue text leaves the alkalinity text alone.
        if (nouveau.empty() || nouveau == "-") return;
        (void)lit_options();
        if (reglages_.texte_alcalinite == alcalinite_du_catalogue_) {
            // The text is replaced only while it still equals the previous catalogue text; a text
            // the user typed differs and stays.
            reglages_.texte_alcalinite = nouveau;
            options_->ecrit(reglages_);
        }
        alcalinite_du_catalogue_ = nouveau;
    });
    connect(options_, &options_stabler::redessin_demande, this, [this] { redessine(); });
    connect(options_, &options_stabler::format_choisi, this, [this] { applique_format(); });
}

fenetre_stabler::~fenetre_stabler() = default;

void fenetre_stabler::relit_document() {
    options_->remplit_colonnes(liens_.document.table);
}

std::string fenetre_stabler::lit_options() { return options_->lit(reglages_); }

std::vector<std::string> fenetre_stabler::dessine(canevas& c, mode_passe mode, bool ecran) {
    document_ondavia& doc = liens_.document;
    const donnees_profils d{doc.table, liens_.especes, doc.legendes, doc.couleurs};
    if (!ecran) {
        // Off screen, the pass works on a copy, so whatever it does to the Stiff settings stays
        // out of the document.
        reglages_stiff copie = doc.stiff;
        return traite_canvas(mode, c, d, copie, reglages_).messages;
    }
    return traite_canvas(mode, c, d, doc.stiff, reglages_).messages;
}

} // namespace ondavia
