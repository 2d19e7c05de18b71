// The R link's buttons of the export panel: "scripts R" (the script sources in the text
// editor), "run R" (R on the script of the chosen format) and "clusters -> Groupes" (shown for
// format a: the clusters computed by R read back as groups).
#pragma once

#include "app/table_export.hpp"
#include "external/r/r_launch.hpp"

#include <QWidget>

#include <filesystem>
#include <functional>

class QPushButton;

namespace ondavia {

struct session_ondavia;

class barre_lien_r : public QWidget {
    Q_OBJECT
  public:
    // `reglages` gives the export panel's settings (format, unique index, linking character,
    // missing-value text); `groupe_courant` the selected row of the legend table. The session
    // must outlive the bar.
    barre_lien_r(session_ondavia& session, std::function<reglages_export()> reglages,
                 std::function<int()> groupe_courant, QWidget* parent = nullptr);

    // Shows "clusters -> Groupes" for format a only.
    void montre_format(format_r format);

    // The actions of the three buttons.
    void ouvre_scripts();
    issue_lancement_r lance();
    void clusters_vers_groupes();

    // Replaceable by tests: the text editor and the platform's services for "run R" (by
    // default the system's processes, the start without a shell, and `ouvre_editeur`).
    std::function<void(const std::filesystem::path&)> ouvre_editeur;
    services_r services;

    QPushButton& bouton_scripts() { return *scripts_; }
    QPushButton& bouton_lance() { return *lance_; }
    QPushButton& bouton_clusters() { return *clusters_; }

  signals:
    // The Groupe column and the legends were rewritten from the clusters.
    void groupes_modifies();

  private:
    session_ondavia& session_;
    std::function<reglages_export()> reglages_;
    std::function<int()> groupe_courant_;
    QPushButton* scripts_ = nullptr;
    QPushButton* lance_ = nullptr;
    QPushButton* clusters_ = nullptr;
};

// "Répertoire de R et scripts" of the Edition menu: says what the setup file holds, then
// opens it with `ouvre_editeur`.
void montre_reglage_r(const std::filesystem::path& repertoire_programme,
                      const std::function<void(const std::filesystem::path&)>& ouvre_editeur);

} // namespace ondavia
