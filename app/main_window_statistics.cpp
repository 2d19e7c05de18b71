// The main window's "Statistique" menu: the correlation window, the extraction panel and the
// clustering window.
#include "app/clustering_list.hpp"
#include "app/export_panel_qt.hpp"
#include "app/main_window.hpp"
#include "app/settings.hpp"
#include "app/text_editor_qt.hpp"
#include "core/text_file.hpp"
#include "groups/group_tables.hpp"
#include "groups/ui/groups_panel.hpp"
#include "groups/ui/legend_table_widget.hpp"
#include "app/analysis_table_model.hpp"
#include "app/session.hpp"
#include "diagrams/xy/ui/xy_window.hpp"
#include "io/ui/localised_texts.hpp"
#include "stats/ui/clustering_window.hpp"
#include "stats/ui/correlation_window.hpp"
#include "stats/ui/extraction_panel.hpp"

#include <QMenu>
#include <QMenuBar>

namespace ondavia {

namespace fs = std::filesystem;

// Builds the correlation, extraction and clustering windows and the Statistique menu. `xy_` and
// `export_` are used here, so they must exist before this call.
void fenetre_principale::construit_statistiques() {
    const auto editeur = [](const fs::path& f) { ouvre_dans_editeur(f); };
    // Choosing a cell of the matrix hides the matrix and opens the XY diagram on those two
    // columns. The XY window's statistics callback shows the matrix again.
    correlation_ = new fenetre_correlation(
        liens_correlation{session_.document, session_.especes, session_.repertoire, editeur,
                          [this](const std::string& x, const std::string& y) {
                              // The matrix gives way to the XY diagram of the two columns;
                              // its "-> Statistiques" button brings the matrix back.
                              correlation_->hide();
                              xy_->montre_colonnes(x, y);
                          }},
        this);
    xy_->quand_statistiques([this] { correlation_->montre(); });
    connect(correlation_, &fenetre_correlation::retour_tableau, this,
            [this] { retour_au_tableau(); });
    // Quitting from the matrix hides it, goes back to the table, then closes the main window.
    connect(correlation_, &fenetre_correlation::quitter_demande, this, [this] {
        correlation_->hide();
        retour_au_tableau();
        close();
    });
    extraction_ = new panneau_extraction(
        liens_extraction{session_.document,
                         [this] {
                             // The folder is read from the settings file each time, falling back
                             // to the session directory.
                             return fs::u8path(lit_repertoire(session_.chemin_reglages(),
                                                              cle_rep_ond, session_.repertoire));
                         },
                         [this] { return session_.chemin_affiche; }, editeur},
        this);
    chd_ = new fenetre_chd(liens_chd{session_.document,
                                     [this] { return lit_parametres_chd(session_.repertoire); },
                                     [this](const std::vector<std::string>& cochees) {
                                         return ecrit_parametres_chd(session_.repertoire, cochees);
                                     },
                                     [this] { export_->bascule(); },
                                     [this] {
                                         // Copies the legends into the Piper and XY styles before
                                         // regrouping and refreshing the legend table.
                                         document_ondavia& d = session_.document;
                                         copie_legendes_vers_style(d.legendes, d.piper.style);
                                         copie_legendes_vers_style(d.legendes, d.xy.style);
                                         groupes_changes();
                                         groupes_->legendes().rafraichit();
                                     },
                                     [this] { return session_.chemin_affiche; }},
                           this);
    // Each list saved by the export panel makes the clustering window reread its table.
    connect(export_, &panneau_export::liste_chd_enregistree, chd_,
            [this] { chd_->relit_tableau(); });

    auto* menu = menuBar()->addMenu(QString());
    legende(menu, 1722);
    auto* correlation = menu->addAction(QString());
    legende(correlation, 1723);
    connect(correlation, &QAction::triggered, this, [this] { montre_correlation(); });
    auto* extraction = menu->addAction(QString());
    legende(extraction, 1758);
    connect(extraction, &QAction::triggered, this, [this] { extraction_->montre(); });
    auto* chd = menu->addAction(QString());
    legende(chd, 1761);
    // The tooltip is set through `texte_localise`. The menu must show tooltips for it to appear.
    texte_localise(chd, [chd] { chd->setToolTip(message_qt(1762)); });
    menu->setToolTipsVisible(true);
    connect(chd, &QAction::triggered, this, [this] { chd_->montre(); });
}

void fenetre_principale::montre_correlation() {
    // `avant_diagramme` runs before the matrix is shown.
    avant_diagramme();
    correlation_->montre();
}

} // namespace ondavia
