// The main window's PHREEQC commands: the "Phreeq" entry and the right click on an analysis,
// the batch panel, and the Edition menu's lists.
#include "app/main_window.hpp"

#include "app/analysis_table_model.hpp"
#include "app/computation_panel.hpp"
#include "app/frozen_columns_qt.hpp"
#include "app/key_value_file.hpp"
#include "app/platform/program_run.hpp"
#include "app/session.hpp"
#include "app/settings.hpp"
#include "app/text_editor_qt.hpp"
#include "core/cell_text.hpp"
#include "core/questions.hpp"
#include "core/text_file.hpp"
#include "external/phreeqc/phreeqc_interactive.hpp"
#include "external/phreeqc/phreeqc_lists.hpp"
#include "external/phreeqc/phreeqc_questions.hpp"
#include "external/phreeqc/phreeqc_run.hpp"
#include "external/phreeqc/ui/phreeqc_panel.hpp"
#include "external/phreeqc/ui/phreeqc_run_qt.hpp"
#include "io/message_catalogue.hpp"
#include "io/ui/localised_texts.hpp"

#include <QMenu>

#include <system_error>

namespace ondavia {

namespace fs = std::filesystem;

namespace {

// Opens a list file in the text editor, creating it first with `lignes` when it is missing
// (an editor cannot open a file that does not exist).
void ouvre_liste(const fs::path& fichier, const std::vector<std::string>& lignes) {
    // An existing file opens as it is, and `lignes` is written only when it is created. The
    // error-code overload of `exists` does not throw, and an error counts as a missing file.
    std::error_code ec;
    if (!fs::exists(fichier, ec)) {
        // When the file cannot be written, the message is shown and the editor is not opened.
        if (const statut s = ecrit_lignes_texte(fichier, lignes); !s) {
            questions_courantes().information(s.message());
            return;
        }
    }
    ouvre_dans_editeur(fichier);
}

} // namespace

// Creates the batch panel on first use and applies the current texts to it. Its request runs mode
// 'N' over all analyses, with its clipboard choice.
panneau_phreeqc& fenetre_principale::panneau_phreeqc_lot() {
    if (!phreeqc_) {
        phreeqc_ = new panneau_phreeqc(this);
        applique_textes();
        connect(phreeqc_, &panneau_phreeqc::traitement_demande, this, [this](bool presse_papier) {
            lance_phreeqc('N', 1, session_.document.table.nb_analyses(), presse_papier);
        });
    }
    return *phreeqc_;
}

void fenetre_principale::commande_phreeqc(int ligne) {
    const table_analyses& t = session_.document.table;
    const char reponse = question_phreeqc(t, ligne);
    // 'E' cancels.
    if (reponse == 'E') return;
    // A positive row runs that analysis alone in the answered mode. Otherwise 'O' runs every
    // analysis without the clipboard, and any other answer opens the batch panel centred on the
    // window.
    if (ligne > 0) {
        // The batch run of one analysis follows the panel's choice (clipboard or three files).
        lance_phreeqc(reponse, ligne, ligne, panneau_phreeqc_lot().presse_papier());
    } else if (reponse == 'O') {
        lance_phreeqc('O', 1, t.nb_analyses(), false);
    } else {
        panneau_phreeqc& p = panneau_phreeqc_lot();
        p.adjustSize();
        p.move(geometry().center() - p.rect().center());
        p.show();
        p.raise();
    }
}

void fenetre_principale::lance_phreeqc(char mode, int premiere, int derniere, bool presse_papier) {
    lanceur_du_systeme lanceur;
    contexte_phreeqc c;
    c.table = &session_.document.table;
    c.repertoire = session_.repertoire;
    // The program comes from the settings file key, trimmed. A blank value falls back to the
    // default program.
    c.programme = coupe_espaces(lit_cle(session_.repertoire / fichier_reglages,
                                        cle_programme_phreeqc, programme_phreeqc_par_defaut));
    if (c.programme.empty()) c.programme = programme_phreeqc_par_defaut;
    c.temperature_table = temperature_du_panneau(session_.panneau);
    // `lanceur` is local, so the context is valid only during `traite_phreeqc`.
    c.lanceur = &lanceur;
    c.ouvre_texte = [](const fs::path& f) { ouvre_dans_editeur(f); };
    c.choisit_base = [this](const fs::path& propose) {
        return dialogue_base_phreeqc(this, propose);
    };
    const int colonnes = session_.document.table.nb_colonnes();
    // Columns are only added, so the views can paint the table while the messages show.
    const bool indices = traite_phreeqc(c, mode, premiere, derniere, presse_papier);
    // A false result means nothing changed in the table.
    if (!indices) return;
    // An empty reset makes the views reread the table with any new result columns.
    modele_->debut_remplacement();
    modele_->fin_remplacement();
    // The frozen strip is readjusted only when columns were added.
    if (session_.document.table.nb_colonnes() != colonnes) figees_->ajuste();
    session_.modifie = true;
}

void fenetre_principale::construit_entrees_phreeqc(QMenu* menu) {
    menu->addSeparator();
    auto* elements = menu->addAction(QString());
    legende(elements, 1824);
    connect(elements, &QAction::triggered, this,
            [this] { ouvre_liste(session_.repertoire / fichier_elements_phreeqc, {}); });
    auto* indices = menu->addAction(QString());
    legende(indices, 1825);
    connect(indices, &QAction::triggered, this, [this] {
        // The index list is created with the default minerals when it is missing.
        ouvre_liste(session_.repertoire / fichier_indices_phreeqc, mineraux_par_defaut());
    });
    auto* winphreeqc = menu->addAction(QString());
    legende(winphreeqc, 1826);
    connect(winphreeqc, &QAction::triggered, this, [this] {
        // The help text is shown, then written as the first line of a new file, prefixed with an
        // apostrophe.
        const std::string aide = aide_rep_winphreeqc(session_.repertoire);
        questions_courantes().information(aide);
        ouvre_liste(session_.repertoire / fichier_rep_winphreeqc, {"'" + aide});
    });
}

} // namespace ondavia
