// The import commands of the main window: workbooks through the sheet chooser (or several
// at once), text tables through the text-file panel when they name no unit.
#pragma once

#include "core/result.hpp"
#include "io/workbook/workbook.hpp"

#include <QObject>
#include <QStringList>

#include <functional>
#include <memory>

class QWidget;

namespace ondavia {

struct session_ondavia;
class fenetre_choix_feuille;
class panneau_fichier_texte;
class panneau_prn;

class commandes_import_qt : public QObject {
    Q_OBJECT
  public:
    // `remplace` runs a command that replaces the table, with the views reset around it
    // and its message shown when it fails.
    commandes_import_qt(session_ondavia& session, QWidget* fenetre,
                        std::function<void(std::function<statut()>)> remplace);
    ~commandes_import_qt() override;

    // "&Ouvrir un fichier Excel": the file dialog; one workbook goes to the sheet chooser,
    // several are imported at once after the question of their unit.
    void ouvre_classeurs();
    // The same with the files already chosen (the dialog's result).
    void importe_classeurs(const QStringList& fichiers);
    // A .txt or .csv table: its unit from the file, else the text-file panel asks.
    void importe_texte(const QString& fichier);

    // " PRN (Cations)   ": the PRN panel, whose "Traiter" reads the chosen .prn file.
    void ouvre_prn();
    // The PRN panel's "Traiter" for `fichier` with the panel's settings.
    void importe_prn(const QString& fichier);

    // "DIONEX remplacer n.a. et ./,  ": a workbook and one of its sheets chosen, a cleaned
    // copy written beside it.
    void nettoie_classeur_dionex();
    // "&Création d'un fichier Excel normalisé vide": the template copied, then opened with
    // the spreadsheet program.
    void cree_classeur_normalise();

    fenetre_choix_feuille& choix_feuille() { return *choix_; }
    panneau_prn& panneau_prn_() { return *prn_; }
    panneau_fichier_texte& panneau_texte() { return *texte_; }

  private:
    void traite_feuille();
    void ouvre_journal(const std::optional<std::filesystem::path>& journal);

    session_ondavia& session_;
    QWidget* fenetre_;
    std::function<void(std::function<statut()>)> remplace_;
    fenetre_choix_feuille* choix_ = nullptr;
    panneau_fichier_texte* texte_ = nullptr;
    panneau_prn* prn_ = nullptr;
    std::unique_ptr<classeur> classeur_; // the workbook shown in the sheet chooser
};

} // namespace ondavia
