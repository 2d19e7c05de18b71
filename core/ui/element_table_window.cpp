// The element table window.
#include "core/ui/element_table_window.hpp"

#include "core/element_table.hpp"
#include "core/text_file.hpp"
#include "core/ui/text_grid_model.hpp"
#include "io/message_catalogue.hpp"
#include "io/ui/localised_texts.hpp"
#include "io/ui/window_placement.hpp"

#include <QHeaderView>
#include <QLabel>
#include <QTableView>
#include <QVBoxLayout>

#include <utility>

namespace ondavia {

// Builds the widgets but reads no table itself: grille_ stays empty until recharge runs, and
// recharge is the callback handed to texte_localise.
fenetre_elements::fenetre_elements(std::vector<std::filesystem::path> dossiers, QWidget* parent)
    : QWidget(parent, Qt::Window), dossiers_(std::move(dossiers)) {
    legende(this, 217);
    // The model gets only a reader over grille_, with no write function and no column test, so
    // flags never add ItemIsEditable. grille_ can be replaced as a whole as long as
    // modele_->recharge() follows, as recharge does.
    modele_ = new modele_grille([this]() -> const grille_texte& { return grille_; }, {}, {}, this);
    vue_ = new QTableView(this);
    vue_->setModel(modele_);
    vue_->setAlternatingRowColors(true);
    vue_->setEditTriggers(QAbstractItemView::NoEditTriggers);
    vue_->verticalHeader()->setVisible(false);
    vue_->horizontalHeader()->setStretchLastSection(true);
    // Row height is the font's line height plus 6 pixels of padding, e.g. 14 + 6 = 20 px for a 14
    // px font.
    vue_->verticalHeader()->setDefaultSectionSize(vue_->fontMetrics().height() + 6);
    source_ = new QLabel(this);
    source_->setWordWrap(true);
    source_->setTextInteractionFlags(Qt::TextSelectableByMouse);

    auto* mise_en_page = new QVBoxLayout(this);
    mise_en_page->addWidget(source_);
    // Stretch factor 1 gives all spare height to the table, while the label keeps its wrapped
    // height.
    mise_en_page->addWidget(vue_, 1);
    place_dans_l_ecran(*this, QSize(520, 640));
    // The built-in header and the source line follow the language.
    texte_localise(this, [this] { recharge(); });
}

// The model reads grille_, which is gone before the base class closes the window: the view
// must stop asking before then.
fenetre_elements::~fenetre_elements() { vue_->setModel(nullptr); }

// Three outcomes set `source`: a file found and read (a label, then the path), a file found but
// unreadable (a label, then the reader's message), or no file (a label alone). The last two fall
// back to the built-in grid and add a second line.
void fenetre_elements::recharge() {
    const auto fichier = cherche_table_atomes(dossiers_);
    QString source;
    bool lu = false;
    if (!fichier.empty()) {
        // `g` holds either a grid or an error message. On failure grille_ keeps its old content
        // until the fallback below replaces it.
        if (auto g = lit_table_atomes(fichier)) {
            grille_ = std::move(*g);
            lu = true;
            source = message_qt(196) + " " + QString::fromStdString(texte_chemin(fichier));
        } else {
            source = message_qt(224) + " " + QString::fromStdString(g.message());
        }
    } else {
        source = message_qt(223);
    }
    // The fallback grid is rebuilt from five catalogue texts on each call, not cached.
    if (!lu) {
        grille_ = grille_elements_integree({texte_message(218), texte_message(219), texte_message(220),
                                            texte_message(221), texte_message(222)});
        source += "\n" + message_qt(227);
    }
    source_->setText(source);
    // A reset is used, not a refresh, because the new grid may have other row or column counts.
    // Column widths are fitted only after the reset, so they match the new texts.
    modele_->recharge();
    vue_->resizeColumnsToContents();
}

} // namespace ondavia
