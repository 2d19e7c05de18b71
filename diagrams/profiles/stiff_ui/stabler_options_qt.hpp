// The option panel of the Stabler window: titles, page format, element height, labels, the
// title and label colour, the ten segment swatches (left click: fill colour, right click: text
// colour), the names outside or inside the bars, and the alkalinity text and column.
#pragma once

#include "diagrams/profiles/stabler_drawing.hpp"
#include "diagrams/profiles/stiff_ui/stiff_boxes_qt.hpp"

#include <QWidget>

#include <array>
#include <functional>
#include <string>
#include <vector>

class QButtonGroup;
class QCheckBox;
class QComboBox;
class QLineEdit;

namespace ondavia {

class table_analyses;

class options_stabler : public QWidget {
    Q_OBJECT
  public:
    explicit options_stabler(QWidget* parent = nullptr);

    // Reads the boxes into r. The typed boxes whose text changed are checked one after the
    // other; at the first refusal r keeps the values in force, the boxes show them again and
    // the refusal's message is returned (empty when all was taken).
    std::string lit(reglages_fenetre_stabler& r);
    // Sets every box from r without asking for a redraw.
    void ecrit(const reglages_fenetre_stabler& r);
    // The alkalinity column list: "n", "TDS", "Libellé", "Groupe", then every column of the
    // table from "T°C" to the last; the chosen column stays chosen.
    void remplit_colonnes(const table_analyses& table);

    void definit_choix_couleur(std::function<QColor(QColor)> choix) { choix_couleur_ = std::move(choix); }

    // For the window and tests.
    QLineEdit& boite(const char* legende) const;
    QCheckBox& case_(const char* nom) const;
    QButtonGroup& formats() { return *formats_; }
    QButtonGroup& etiquettes() { return *etiquettes_; }
    QButtonGroup& alignements() { return *alignements_; }
    QComboBox& colonne_alcalinite() { return *colonne_; }
    // Segment swatches in the order of segment_stabler; the title and label colour.
    pastille_couleur& pastille(int segment) { return *pastilles_[static_cast<std::size_t>(segment)]; }
    pastille_couleur& pastille_textes() { return *textes_; }

  signals:
    void redessin_demande();
    void format_choisi();

  private:
    void peint_pastilles();
    void choisit(couleur& teinte);

    std::function<QColor(QColor)> choix_couleur_;
    controles_options controles_;
    QButtonGroup* formats_ = nullptr;
    QButtonGroup* etiquettes_ = nullptr;
    QButtonGroup* alignements_ = nullptr;
    QComboBox* colonne_ = nullptr;
    QPushButton* fonte_ = nullptr;
    std::array<pastille_couleur*, nb_segments_stabler> pastilles_{};
    pastille_couleur* textes_ = nullptr;
    // The colours and the font as the swatches and the font button hold them.
    std::array<couleurs_segment, nb_segments_stabler> segments_ = couleurs_stabler_par_defaut();
    couleur couleur_textes_ = rgb(0, 0, 128);
    std::string police_ = "Arial";
    std::string colonne_choisie_ = "HCO3";
};

} // namespace ondavia
