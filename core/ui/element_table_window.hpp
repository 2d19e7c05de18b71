// The element table window: atomes.txt of the first folder that holds one, or the elements
// built into the program, in a read-only grid whose header row stays in place.
#pragma once

#include "core/text_grid.hpp"

#include <QWidget>

#include <filesystem>
#include <vector>

class QLabel;
class QTableView;

namespace ondavia {

class modele_grille;

class fenetre_elements : public QWidget {
    Q_OBJECT
public:
    // `dossiers`: where atomes.txt is looked for, in order.
    explicit fenetre_elements(std::vector<std::filesystem::path> dossiers, QWidget* parent = nullptr);
    ~fenetre_elements() override;

    // Reads atomes.txt again (or takes the built-in elements) and shows it.
    void recharge();

    const grille_texte& grille() const { return grille_; }
    QTableView& vue() { return *vue_; }
    QLabel& etiquette_source() { return *source_; }

private:
    std::vector<std::filesystem::path> dossiers_;
    grille_texte grille_;
    modele_grille* modele_ = nullptr;
    QTableView* vue_ = nullptr;
    QLabel* source_ = nullptr;
};

} // namespace ondavia
