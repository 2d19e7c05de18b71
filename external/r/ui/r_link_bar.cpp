// The R link's buttons of the export panel.
#include "external/r/ui/r_link_bar.hpp"

#include "app/export_target.hpp"
#include "app/platform/processes.hpp"
#include "app/platform/program_start.hpp"
#include "app/r_export.hpp"
#include "app/session.hpp"
#include "core/questions.hpp"
#include "core/text_file.hpp"
#include "external/r/cluster_groups.hpp"
#include "external/r/r_setup_file.hpp"
#include "groups/group_tables.hpp"
#include "io/message_catalogue.hpp"
#include "io/ui/localised_texts.hpp"

#include <QHBoxLayout>
#include <QPushButton>

namespace ondavia {

namespace fs = std::filesystem;

namespace {

// The script sources opened by "scripts R", taken in the session's directory.
inline constexpr const char* fichier_sources_r = "acp-ridges_sources_R_OND.txt";

} // namespace

barre_lien_r::barre_lien_r(session_ondavia& session, std::function<reglages_export()> reglages,
                           std::function<int()> groupe_courant, QWidget* parent)
    : QWidget(parent), session_(session), reglages_(std::move(reglages)),
      groupe_courant_(std::move(groupe_courant)) {
    // Given `this`, the layout becomes the bar's own layout, and the buttons, parented to the bar,
    // are deleted with it by Qt.
    auto* ligne = new QHBoxLayout(this);
    ligne->setContentsMargins(0, 0, 0, 0);
    scripts_ = new QPushButton(this);
    legende(scripts_, 1852);
    lance_ = new QPushButton(this);
    legende(lance_, 1853);
    infobulle(lance_, 1854);
    clusters_ = new QPushButton(this);
    legende(clusters_, 1855);
    ligne->addWidget(scripts_);
    ligne->addWidget(lance_);
    ligne->addWidget(clusters_);
    ligne->addStretch();
    connect(scripts_, &QPushButton::clicked, this, [this] { ouvre_scripts(); });
    connect(lance_, &QPushButton::clicked, this, [this] { lance(); });
    connect(clusters_, &QPushButton::clicked, this, [this] { clusters_vers_groupes(); });

    services.compte_processus = [](const std::string& nom) {
        processus_du_systeme systeme;
        return static_cast<int>(systeme.cherche(nom).size());
    };
    // Only the program, arguments, folder and journal go to the start; the shown text and process
    // name are used by lance_r alone.
    services.lance = [](const commande_r& c) {
        return lance_programme_detache({c.programme, c.arguments, c.repertoire, c.journal});
    };
    // ouvre_editeur is read at each call, so an editor set after construction is used; with none
    // set, nothing opens.
    services.edite = [this](const fs::path& f) {
        if (ouvre_editeur) ouvre_editeur(f);
    };
}

void barre_lien_r::montre_format(format_r format) {
    clusters_->setVisible(format == format_r::a);
}

void barre_lien_r::ouvre_scripts() {
    if (ouvre_editeur) ouvre_editeur(session_.repertoire / fichier_sources_r);
}

issue_lancement_r barre_lien_r::lance() {
    // Without a settings callback, the default export settings apply.
    const reglages_export r = reglages_ ? reglages_() : reglages_export{};
    // Both actions compute the export folder the same way, so the clusters are read back from the
    // folder R was started in.
    const fs::path dossier =
        repertoire_export(session_.reglages.repertoire_presse_papier, session_.repertoire);
    return lance_r(session_.repertoire, static_cast<int>(r.format), dossier, services);
}

void barre_lien_r::clusters_vers_groupes() {
    const reglages_export r = reglages_ ? reglages_() : reglages_export{};
    const fs::path dossier =
        repertoire_export(session_.reglages.repertoire_presse_papier, session_.repertoire);
    document_ondavia& d = session_.document;
    // The exported analyses are indexed with the export's own unique index, linking character and
    // missing-value text, so the rows R wrote can be matched to the table.
    const auto index = index_exportes_r(d.table, r.index, r.liaison, r.texte_manquant);
    const auto bilan = ondavia::clusters_vers_groupes(d.table, d.legendes, dossier, index,
                                                      groupe_courant_ ? groupe_courant_() : 1);
    // A failed reading leaves the styles, the modified flag and the signal untouched.
    if (!bilan) return;
    // The rewritten legends are copied into the Piper and XY styles before the session is marked
    // modified and listeners are told.
    copie_legendes_vers_style(d.legendes, d.piper.style);
    copie_legendes_vers_style(d.legendes, d.xy.style);
    session_.modifie = true;
    emit groupes_modifies();
}

void montre_reglage_r(const fs::path& repertoire_programme,
                      const std::function<void(const fs::path&)>& ouvre_editeur) {
    questions_courantes().information(
        texte_message_ou(1851,
                         "le fichier <rep_nom_R_script.txt> du répertoire %1 donne le répertoire "
                         "de R en ligne 7, le nom de l'exécutable (Rscript) en ligne 8 et les "
                         "scripts des formats a, b et c en lignes 9, 10 et 11",
                         {texte_chemin(repertoire_programme)}));
    // The setup file opens only after the information box has been answered.
    if (ouvre_editeur) ouvre_editeur(repertoire_programme / fichier_reglage_r);
}

} // namespace ondavia
