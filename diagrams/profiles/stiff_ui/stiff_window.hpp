// The Stiff window: the polygons of the analyses numbered in the Stiff column, on the page of
// its format, with its option panel.
#pragma once

#include "diagrams/profiles/stiff_drawing.hpp"
#include "diagrams/profiles/stiff_ui/stiff_window_frame.hpp"
#include "io/document.hpp"

#include <functional>

namespace ondavia {

class options_stiff;

// What the window needs from the program; the references must outlive the window.
struct liens_stiff {
    document_ondavia& document;
    const table_especes& especes;
    // The document's Stiff title or colours changed.
    std::function<void()> modifie;
    // The main window's "Zoom par molette".
    std::function<bool()> zoom_molette;
    // The calibration of the squared paper from the settings file (keys "f_mul", "f_div"),
    // read when the window is created, and written back when the user changes it.
    std::string multiple = "1";
    std::string diviseur = "1";
    std::function<void(const std::string& multiple, const std::string& diviseur)> calibration_changee;
};

class fenetre_stiff : public fenetre_dessin_stiff {
    Q_OBJECT
  public:
    // `exportation` may be null (no clipboard or file then).
    fenetre_stiff(liens_stiff liens, fenetre_export* exportation, QWidget* parent = nullptr);
    ~fenetre_stiff() override;

    // The document was replaced (a file read): title and colours from it.
    void relit_document();
    // "Zoom tout": the scale from "valeurs lues", then a redraw; nothing when it is 0.
    void zoom_tout();

    // For the main window and tests.
    const reglages_fenetre_stiff& reglages() const { return reglages_; }
    options_stiff& options() { return *options_; }
    double valeurs_lues() const { return valeurs_lues_; }

  protected:
    std::string lit_options() override;
    format_profil format() const override { return reglages_.format; }
    std::vector<std::string> dessine(canevas& c, mode_passe mode, bool ecran) override;
    void apres_dessin() override;

  private:
    liens_stiff liens_;
    reglages_fenetre_stiff reglages_;
    options_stiff* options_ = nullptr;
    double valeurs_lues_ = 0;
};

} // namespace ondavia
