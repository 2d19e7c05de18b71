// The import commands of the main window.
#include "app/import_windows_qt.hpp"

#include "app/import_commands.hpp"
#include "io/ui/qt_text.hpp"
#include "app/session.hpp"
#include "app/settings.hpp"
#include "app/desktop_open_qt.hpp"
#include "app/standard_workbook.hpp"
#include "app/text_editor_qt.hpp"
#include "core/questions.hpp"
#include "core/text_file.hpp"
#include "io/message_catalogue.hpp"
#include "io/ui/localised_texts.hpp"
#include "io/ui/prn_panel.hpp"
#include "io/ui/sheet_chooser.hpp"
#include "io/ui/text_file_panel.hpp"

#include <QClipboard>
#include <QFileDialog>
#include <QGuiApplication>
#include <QFileInfo>
#include <QInputDialog>

namespace ondavia {

namespace fs = std::filesystem;

// Each import that changes the table is handed to `remplace` as a function returning a statut. The
// three panels are created once, parented to the window, and reused across commands.
commandes_import_qt::commandes_import_qt(session_ondavia& session, QWidget* fenetre,
                                         std::function<void(std::function<statut()>)> remplace)
    : QObject(fenetre), session_(session), fenetre_(fenetre), remplace_(std::move(remplace)) {
    choix_ = new fenetre_choix_feuille(fenetre);
    texte_ = new panneau_fichier_texte(fenetre);
    connect(choix_, &fenetre_choix_feuille::traitement_demande, this, [this] { traite_feuille(); });
    // Leaving the sheet chooser also closes the main window.
    connect(choix_, &fenetre_choix_feuille::sortie_demandee, this, [this] {
        choix_->hide();
        if (fenetre_) fenetre_->close();
    });
    connect(choix_, &fenetre_choix_feuille::vue_demandee, this, [this] {
        // Does nothing until a workbook has been opened through the chooser.
        if (classeur_) ouvre_avec_programme_associe(classeur_->chemin());
    });
    prn_ = new panneau_prn(fenetre);
    connect(prn_, &panneau_prn::choix_fichier_demande, this, [this] {
        const QString dossier = texte_qt(lit_repertoire(session_.chemin_reglages(), cle_rep_ond, session_.repertoire));
        const QString filtre = message_qt(176) + QStringLiteral(" (*.prn *.PRN);;") + message_qt(682) +
                               QStringLiteral(" (*)");
        const QString choix =
            QFileDialog::getOpenFileName(fenetre_, QStringLiteral("Lire les cations du fichier PRN  "), dossier, filtre);
        if (!choix.isEmpty()) prn_->definit_fichier(choix);
    });
    connect(prn_, &panneau_prn::traitement_demande, this, [this] { importe_prn(prn_->fichier()); });
    connect(texte_, &panneau_fichier_texte::traitement_demande, this, [this] {
        const std::string chemin = texte_std(texte_->fichier());
        const unite_source unite = texte_->unite();
        // Because the function captures `chemin` and `unite` by reference, `remplace_` must run it
        // before this lambda returns.
        remplace_([&] {
            auto r = importe_texte_session(session_, chemin, unite);
            return r ? statut::succes() : statut::echec(r.message());
        });
    });
}

commandes_import_qt::~commandes_import_qt() = default;

void commandes_import_qt::ouvre_classeurs() {
    // Text-only mode has no workbook import, so message 897 is shown instead.
    if (mode_texte_seul(session_.reglages)) {
        questions_courantes().information(texte_message(897));
        return;
    }
    const QString dossier = texte_qt(lit_repertoire(session_.chemin_reglages(), cle_rep_xls, session_.repertoire));
    const QString filtre = message_qt(109) + QStringLiteral(" (*.xls *.xlsx *.ods *.ond);;") + message_qt(682) +
                           QStringLiteral(" (*)");
    importe_classeurs(QFileDialog::getOpenFileNames(fenetre_, message_qt(108), dossier, filtre));
}

void commandes_import_qt::importe_classeurs(const QStringList& fichiers) {
    if (fichiers.isEmpty()) return;
    // A single file goes through the sheet chooser, and the workbook stays open in `classeur_`
    // until its sheet is processed. Several files skip the chooser and each gives its first sheet.
    if (fichiers.size() == 1) {
        const std::string chemin = texte_std(fichiers.front());
        auto c = ouvre_classeur(fs::u8path(chemin));
        if (!c) {
            questions_courantes().information(c.message());
            return;
        }
        classeur_ = std::move(*c);
        choix_->montre_classeur(fichiers.front(), classeur_->noms_feuilles());
        choix_->show();
        choix_->raise();
        return;
    }
    // Several files: one unit for all of them.
    const QStringList unites = {QStringLiteral("mg/L"), QStringLiteral("meq/L"), QStringLiteral("mmol/L")};
    QString texte = message_qt(1107) + QStringLiteral("\n\n");
    for (const QString& f : fichiers)
        texte += QFileInfo(f).fileName() + QLatin1Char('\n');
    bool ok = false;
    const QString choisie = QInputDialog::getItem(fenetre_, QStringLiteral("Ondavia"), texte, unites, 0, false, &ok);
    // Closing the question means mmol/L, as the unit question always did.
    const unite_source unite = !ok ? unite_source::mmol_l
                             : choisie == unites[1] ? unite_source::meq_l
                             : choisie == unites[2] ? unite_source::mmol_l
                                                    : unite_source::mg_l;
    std::vector<std::string> chemins;
    for (const QString& f : fichiers)
        chemins.push_back(texte_std(f));
    std::optional<std::filesystem::path> journal;
    // `journal` is filled only on success. It is opened after `remplace_` returns, and nothing
    // opens when there is no log.
    remplace_([&] {
        auto r = importe_classeurs_session(session_, chemins, unite);
        if (!r) return statut::echec(r.message());
        journal = r->journal;
        return statut::succes();
    });
    ouvre_journal(journal);
}

void commandes_import_qt::traite_feuille() {
    if (!classeur_) return;
    const int numero = choix_->feuille();
    // A number below 1 means no sheet is selected in the chooser.
    if (numero < 1) return;
    if (auto s = classeur_->choisit_feuille(numero); !s) {
        choix_->montre_message(texte_qt(s.message()));
        return;
    }
    options_import o;
    o.unite = choix_->unite();
    o.filtre = choix_->filtre();
    o.du = choix_->du();
    o.au = choix_->au();
    std::optional<std::filesystem::path> journal;
    bool reussi = false;
    std::string echec;
    // A failure is reported as success to `remplace_` so the error appears in the chooser instead,
    // which stays open for another try.
    remplace_([&] {
        auto r = importe_feuille_session(session_, *classeur_, numero, o);
        if (!r) {
            echec = r.message();
            return statut::succes(); // shown in the chooser, which stays open
        }
        journal = r->journal;
        reussi = true;
        return statut::succes();
    });
    if (!reussi) {
        choix_->montre_message(texte_qt(echec));
        return;
    }
    choix_->hide();
    ouvre_journal(journal);
}

void commandes_import_qt::importe_texte(const QString& fichier) {
    const std::string chemin = texte_std(fichier);
    bool a_choisir = false;
    remplace_([&] {
        auto r = importe_texte_session(session_, chemin);
        if (!r) return statut::echec(r.message());
        // When the file names no unit, the panel opens on it. Its processing signal then calls the
        // import again with the chosen unit.
        a_choisir = r->issue == issue_import::unite_a_choisir;
        return statut::succes();
    });
    if (a_choisir) {
        texte_->montre_fichier(fichier);
        texte_->show();
        texte_->raise();
    }
}

void commandes_import_qt::ouvre_prn() {
    prn_->show();
    prn_->raise();
}

void commandes_import_qt::importe_prn(const QString& fichier) {
    const std::string chemin = texte_std(fichier);
    // When the panel asks for it, the PRN file opens in the editor before it is read.
    if (prn_->ouvrir_fichier()) ouvre_dans_editeur(fs::u8path(chemin));
    std::optional<bilan_prn> bilan;
    remplace_([&] {
        auto r = importe_prn_session(session_, chemin, prn_->reglages(), prn_->presse_papier());
        if (!r) return statut::echec(r.message());
        bilan = std::move(*r);
        return statut::succes();
    });
    // No bilan means the import failed, and `remplace_` was given that failure.
    if (!bilan) return;
    prn_->montre_element(texte_qt(bilan->dernier_element));
    if (!bilan->presse_papier.empty()) {
        QStringList lignes;
        for (const auto& l : bilan->presse_papier)
            lignes << texte_qt(l);
        // The lines are joined with CRLF, and the text ends with one CRLF too.
        QGuiApplication::clipboard()->setText(lignes.join(QStringLiteral("\r\n")) + QStringLiteral("\r\n"));
    }
}

void commandes_import_qt::ouvre_journal(const std::optional<std::filesystem::path>& journal) {
    if (journal) ouvre_dans_editeur(*journal);
}

void commandes_import_qt::nettoie_classeur_dionex() {
    const QString dossier = texte_qt(lit_repertoire(session_.chemin_reglages(), cle_rep_xls, session_.repertoire));
    const QString filtre = message_qt(109) + QStringLiteral(" (*.xls *.xlsx *.ods);;") + message_qt(682) +
                           QStringLiteral(" (*)");
    const QString fichier = QFileDialog::getOpenFileName(fenetre_, message_qt(1019), dossier, filtre);
    if (fichier.isEmpty()) return;
    const std::string chemin = texte_std(fichier);
    // Sheet 1 is the default. The user is asked only when the workbook has more than one sheet,
    // and cancelling stops the command. `c` is released at the end of the block, before the
    // cleaning opens the workbook by its path.
    int numero = 1;
    {
        auto c = ouvre_classeur(fs::u8path(chemin));
        if (!c) {
            questions_courantes().information(c.message());
            return;
        }
        const auto& noms = (*c)->noms_feuilles();
        if (noms.size() > 1) {
            QStringList feuilles;
            for (const auto& n : noms)
                feuilles << texte_qt(n);
            bool ok = false;
            const QString choisie = QInputDialog::getItem(fenetre_, QStringLiteral("Ondavia"), message_qt(1020),
                                                          feuilles, 0, false, &ok);
            if (!ok) return;
            // The list index is 0-based and sheet numbers are 1-based, hence the +1.
            numero = static_cast<int>(feuilles.indexOf(choisie)) + 1;
        }
    }
    auto r = nettoie_classeur_session(chemin, numero);
    if (!r) questions_courantes().information(r.message());
}

void commandes_import_qt::cree_classeur_normalise() {
    auto r = prepare_classeur_normalise(session_);
    if (!r) {
        questions_courantes().information(r.message());
        return;
    }
    // An empty optional means no workbook was prepared, so nothing is opened.
    if (*r) ouvre_avec_programme_associe(**r);
}

} // namespace ondavia
