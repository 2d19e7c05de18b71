// The option panel of the Stiff window: titles, page format, scale, labels, colours, display
// options, "Stiff compact" and the graph paper panel ("Grilles"). The boxes hold the window's
// settings; the title text and the four colours are the document's and are written there as
// they change.
#pragma once

#include "diagrams/profiles/stiff_drawing.hpp"
#include "diagrams/profiles/stiff_settings.hpp"
#include "diagrams/profiles/stiff_ui/stiff_boxes_qt.hpp"

#include <QWidget>

#include <functional>
#include <string>
#include <vector>

class QButtonGroup;
class QCheckBox;
class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;

namespace ondavia {

class options_stiff : public QWidget {
    Q_OBJECT
  public:
    // `stiff` (the document's title and colours) must outlive the panel.
    explicit options_stiff(reglages_stiff& stiff, QWidget* parent = nullptr);

    // Reads the boxes into r. The typed boxes whose text changed go through the window's
    // checks all at once: on refusal r keeps its values, the boxes show them again and the
    // refusal's message is returned (empty when all was taken).
    std::string lit(reglages_fenetre_stiff& r);
    // Sets every box from r without asking for a redraw.
    void ecrit(const reglages_fenetre_stiff& r);
    // Reloads the title and the colours from the document (after a file was read).
    void relit_document();
    // "valeurs lues" after a pass (meq/L).
    void montre_valeurs_lues(double valeur);

    // The colour dialog (replaced in tests).
    void definit_choix_couleur(std::function<QColor(QColor)> choix) { choix_couleur_ = std::move(choix); }

    // For the window and tests. The typed box of a caption of reglages_stiff_connus().
    QLineEdit& boite(const char* legende) const;
    QCheckBox& case_(const char* nom) const;
    QButtonGroup& formats() { return *formats_; }
    QButtonGroup& modes() { return *modes_; }
    QButtonGroup& etiquettes() { return *etiquettes_; }
    QButtonGroup& alignements() { return *alignements_; }
    QComboBox& motif() { return *motif_; }
    QLineEdit& titre() { return *titre_; }
    QLabel& valeurs_lues() { return *valeurs_lues_; }
    QPushButton& bouton_zoom_tout() { return *zoom_tout_; }
    QGroupBox& panneau_grilles() { return *grilles_; }
    // Swatches 0..3: polygon outline, polygon fill, frames, names; 4, 5: grid, bold lines.
    pastille_couleur& pastille(int k) { return *pastilles_[static_cast<std::size_t>(k)]; }

  signals:
    // A check box, a choice, a colour or Enter in a typed box.
    void redessin_demande();
    // The page format was chosen: the drawing size follows.
    void format_choisi();
    // The title or a colour of the document changed.
    void document_modifie();
    void zoom_tout_demande();

  private:
    void peint_pastilles();
    void choisit_couleur(couleur& teinte, bool du_document);

    reglages_stiff& stiff_;
    std::function<QColor(QColor)> choix_couleur_;
    controles_options controles_;
    QButtonGroup* formats_ = nullptr;
    QButtonGroup* modes_ = nullptr;
    QButtonGroup* etiquettes_ = nullptr;
    QButtonGroup* alignements_ = nullptr;
    QComboBox* motif_ = nullptr;
    QLineEdit* titre_ = nullptr;
    QLabel* valeurs_lues_ = nullptr;
    QPushButton* zoom_tout_ = nullptr;
    QPushButton* fonte_ = nullptr;
    QGroupBox* grilles_ = nullptr;
    QGroupBox* compact_ = nullptr;
    std::vector<pastille_couleur*> pastilles_;
    couleur couleur_grille_ = rgb(128, 128, 128);
    couleur couleur_traits_gras_ = rgb(0, 0, 128);
    std::string police_ = "Arial";
};

} // namespace ondavia
