// Running the computation pass for the program: options, constants, the pass after reads.
#include "app/computation_run.hpp"

#include "app/computation_panel.hpp"

#include "core/cell_numbers.hpp"
#include "core/questions.hpp"
#include "core/text_file.hpp"
#include "io/message_catalogue.hpp"

namespace ondavia {

namespace fs = std::filesystem;

// Each numeric setting is read from its settings text with lire_nombre. The TDS correction limit
// also keeps its raw text alongside the number. Any field of options_calcul not assigned here
// keeps its default.
options_calcul options_depuis_reglages(const reglages_programme& r) {
    options_calcul o;
    o.coef_085_tds_ec = lire_nombre(r.coef_085_TDS_EC);
    o.limite_correction_tds = lire_nombre(r.limite_correction_TDS);
    o.limite_correction_tds_texte = r.limite_correction_TDS;
    o.balance_limite_correction = lire_nombre(r.balance_limite_correction);
    o.floutage_gaussien = lire_nombre(r.floutage_gaussien);
    o.floutage_balance = lire_nombre(r.floutage_balance);
    o.tritium_initial = lire_nombre(r.co);
    o.demi_vie_tritium = lire_nombre(r.demi_vie);
    o.facteur_concentration = r.calcul_facteur_concentration;
    o.tds_sans_sio2 = r.tds_sans_sio2;
    o.texte_eau_non_bicarbonatee = texte_message(970);
    return o;
}

resultat<constantes_chargees> charge_constantes_programme(const fs::path& repertoire,
                                                          const fs::path& donnees) {
    // With the error_code overload, current_path does not throw; on failure it gives an empty
    // path, which is still searched first.
    std::error_code ec;
    std::vector<fs::path> dossiers = {fs::current_path(ec)};
    // The search order is the working directory, then the program's directory, then the data
    // folder. An empty argument adds no folder.
    if (!repertoire.empty()) dossiers.push_back(repertoire);
    if (!donnees.empty()) dossiers.push_back(donnees);
    return charge_constantes(dossiers);
}

std::string texte_source_constantes(const constantes_chargees& constantes) {
    return constantes.fichier.empty()
               ? std::string("constantes par défaut (ni wateq4f_comma.dat ni wateq4f.dat trouvé)")
               : "constantes de " + texte_chemin(constantes.fichier);
}

bilan_calcul calcule_session(session_ondavia& session) {
    // The correction factor row is fitted to the table's columns before options_du_panneau reads
    // it, so the factors line up with the current columns.
    accorde_facteurs(session.panneau, session.document.table);
    return calcule_session(session, options_du_panneau(session.panneau, session.reglages));
}

bilan_calcul calcule_session(session_ondavia& session, const options_calcul& options_demandees) {
    // The caller's options are copied so the legends pointer can be set here; the pointer stays
    // valid only while the session's document does.
    options_calcul options = options_demandees;
    options.legendes = &session.document.legendes;
    const bilan_calcul bilan = calcule_tout(session.document.table, session.especes,
                                            session.constantes.table, options, session.suivi);
    session.dernier_bilan = bilan;
    std::string avis;
    // All warnings go into one information box, one line each. For example, two bad pH rows and a
    // negative-strength stop give three lines, and nothing is shown when there is none.
    for (const auto& a : bilan.ph_errones)
        avis += texte_message_ou(1381, "la ligne n° %1 contient un pH erroné de %2",
                                 {std::to_string(a.ligne), a.valeur}) +
                "\n";
    // A zero row number means no stop happened.
    if (bilan.ligne_force_negative)
        avis += texte_message_ou(1382, "la ligne n° %1 donne une force ionique négative : calcul arrêté",
                                 {std::to_string(bilan.ligne_force_negative)}) +
                "\n";
    if (!avis.empty()) questions_courantes().information(avis);
    return bilan;
}

} // namespace ondavia
