// The Stabler window: the cation and anion percentage bars of the analyses numbered in the
// Stiff column, on the page of its format, with its option panel. Export key "Stadler".
#pragma once

#include "diagrams/profiles/stabler_drawing.hpp"
#include "diagrams/profiles/stiff_ui/stiff_window_frame.hpp"
#include "io/document.hpp"

#include <functional>

namespace ondavia {

class options_stabler;

// What the window needs from the program; the references must outlive the window.
struct liens_stabler {
    document_ondavia& document;
    const table_especes& especes;
    std::function<bool()> zoom_molette;
};

class fenetre_stabler : public fenetre_dessin_stiff {
    Q_OBJECT
  public:
    // `exportation` may be null (no clipboard or file then).
    fenetre_stabler(liens_stabler liens, fenetre_export* exportation, QWidget* parent = nullptr);
    ~fenetre_stabler() override;

    // The table's columns changed (a file read): the alkalinity column list again.
    void relit_document();

    const reglages_fenetre_stabler& reglages() const { return reglages_; }
    options_stabler& options() { return *options_; }

  protected:
    std::string lit_options() override;
    format_profil format() const override { return reglages_.format; }
    std::vector<std::string> dessine(canevas& c, mode_passe mode, bool ecran) override;

  private:
    liens_stabler liens_;
    reglages_fenetre_stabler reglages_;
    options_stabler* options_ = nullptr;
    // The alkalinity text of the catalogue in force, while the box holds it.
    std::string alcalinite_du_catalogue_ = reglages_fenetre_stabler{}.texte_alcalinite;
};

} // namespace ondavia
