// A PHREEQC run started from the windows.
#include "external/phreeqc/ui/phreeqc_run_qt.hpp"

#include "io/ui/qt_text.hpp"
#include "core/questions.hpp"
#include "core/text_file.hpp"
#include "external/phreeqc/phreeqc_indices.hpp"
#include "external/phreeqc/phreeqc_input.hpp"
#include "external/phreeqc/phreeqc_interactive.hpp"
#include "external/phreeqc/phreeqc_lists.hpp"
#include "external/phreeqc/phreeqc_run.hpp"
#include "io/message_catalogue.hpp"
#include "io/ui/wait_cursor.hpp"

#include <QApplication>
#include <QClipboard>
#include <QFileDialog>

namespace ondavia {

namespace fs = std::filesystem;

namespace {

// Joins the lines with "\n" between them and none at the end; an empty vector gives "".
std::string joint(const std::vector<std::string>& lignes) {
    std::string t;
    for (const auto& l : lignes)
        t += (t.empty() ? "" : "\n") + l;
    return t;
}

void ouvre_interactif(const contexte_phreeqc& c, const fs::path& entree) {
    auto& q = questions_courantes();
    // Three outcomes get a message. Any other state, or a launch whose command did not come from
    // the file, shows nothing.
    const ouverture_interactive o = ouvre_phreeqc_interactif(c.repertoire, entree, *c.lanceur);
    if (o.etat == ouverture_interactive::issue::lance && o.du_fichier) {
        q.information(
            texte_message_ou(1828, "Du fichier <%1> est extrait la ligne de commande ==> %2",
                             {texte_chemin(c.repertoire / fichier_rep_winphreeqc), o.commande}));
    } else if (o.etat == ouverture_interactive::issue::fichier_errone) {
        // The reply is compared with 'O'. The file is opened for editing only when the user says
        // yes and an editor callback exists.
        const char r =
            q.boite_message(texte_message(1829), "ON",
                            texte_message_ou(1830,
                                             "Le fichier <%1> contient des renseignements erronés. "
                                             "Voulez-vous éditer ce fichier ?",
                                             {fichier_rep_winphreeqc}));
        if (r == 'O' && c.ouvre_texte) c.ouvre_texte(c.repertoire / fichier_rep_winphreeqc);
    } else if (o.etat == ouverture_interactive::issue::introuvable) {
        q.information(texte_message_ou(
            1831,
            "Aucun programme PHREEQC interactif n'a été trouvé (phreeqci, phreeqci2, phreeqci1) et "
            "le fichier %1 "
            "n'existe pas : écrivez-y le dossier du programme à la 1re ligne et son nom à la 2e.",
            {texte_chemin(c.repertoire / fichier_rep_winphreeqc)}));
    }
}

} // namespace

std::optional<fs::path> dialogue_base_phreeqc(QWidget* parent, const fs::path& propose) {
    // QFileDialog returns an empty string on cancel, which becomes nullopt. The filter text comes
    // from message 1822.
    const QString choix = QFileDialog::getOpenFileName(parent, texte_qt(texte_message(1821)),
                                                       texte_qt(texte_chemin(propose)),
                                                       texte_qt(texte_message(1822)));
    if (choix.isEmpty()) return std::nullopt;
    // u8path reads the converted text as UTF-8.
    return fs::u8path(texte_std(choix));
}

bool traite_phreeqc(const contexte_phreeqc& c, char mode, int premiere, int derniere,
                    bool presse_papier) {
    auto& q = questions_courantes();
    options_entree_phreeqc options;
    options.premiere = premiere;
    options.derniere = derniere;
    options.temperature_table = c.temperature_table;
    // The element list is read again from the program's directory on every run.
    options.elements = lit_elements_phreeqc(c.repertoire);
    const entree_phreeqc entree = prepare_entree_phreeqc(*c.table, options);
    // When nothing can be sent, an empty table (messages 119/120) is told apart from analyses that
    // yielded no solution (116 to 118).
    if (entree.solutions.empty()) {
        if (c.table->nb_analyses() == 0)
            q.boite_message(texte_message(119), "K", texte_message(120));
        else
            q.boite_message(texte_message(116), "K",
                            texte_message(117) + "\n\n" + texte_message(118));
        return false;
    }
    // Mode 'O' writes in.pqi, shows the input warnings, then opens the interactive program. It
    // returns false because the table receives nothing. Every other mode goes on to the batch run.
    if (mode == 'O') {
        const fs::path pqi = c.repertoire / fichier_entree_phreeqc;
        if (const statut s = ecrit_entree_phreeqc(pqi, entree.texte()); !s) {
            q.information(s.message());
            return false;
        }
        if (!entree.avis.empty()) q.boite_message(texte_message(1832), "K", joint(entree.avis));
        ouvre_interactif(c, pqi);
        return false;
    }
    demande_lot_phreeqc demande;
    demande.dossier = c.repertoire;
    demande.programme = c.programme;
    demande.base = c.repertoire / base_phreeqc_par_defaut;
    // The database dialog is offered only when the clipboard is not chosen and a chooser exists.
    // Cancelling keeps the default database in the program directory.
    if (!presse_papier && c.choisit_base)
        if (auto choix = c.choisit_base(demande.base)) demande.base = *choix;
    const liste_mineraux mineraux = lit_mineraux_phreeqc(c.repertoire);
    demande.mineraux = mineraux.noms;
    demande.mineraux_du_fichier = mineraux.du_fichier;
    // The lambda is called at once, so the wait cursor is released before any message box appears.
    auto bilan = [&] {
        // PHREEQC takes seconds on thousands of waters.
        const curseur_attente attente;
        return lance_lot_phreeqc(entree, demande, *c.lanceur);
    }();
    // On failure the table is left untouched.
    if (!bilan) {
        q.boite_message(texte_message(1832), "K", bilan.message());
        return false;
    }
    // The indices go into the table and onto the clipboard in both choices; presse_papier changes
    // only the report and the opened files.
    ecrit_indices_table(*c.table, bilan->indices);
    QApplication::clipboard()->setText(texte_qt(texte_presse_papier_indices(bilan->indices)));
    std::vector<std::string> compte_rendu = bilan->compte_rendu();
    compte_rendu.push_back(texte_message(1833));
    if (presse_papier) compte_rendu.push_back(texte_message(1820));
    // The report lists the run's summary first, then message 1833, then 1820 for the clipboard
    // choice, and finally the input warnings.
    compte_rendu.insert(compte_rendu.end(), entree.avis.begin(), entree.avis.end());
    q.boite_message(texte_message(1832), "K", joint(compte_rendu));
    // The three output files are opened only for the "three files" choice, and only when an editor
    // callback is set.
    if (!presse_papier && c.ouvre_texte)
        for (const char* f :
             {fichier_sortie_phreeqc, fichier_resume_phreeqc, fichier_indices_texte})
            c.ouvre_texte(c.repertoire / f);
    return true;
}

} // namespace ondavia
