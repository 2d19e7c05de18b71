// The batch run of PHREEQC.
#include "external/phreeqc/phreeqc_run.hpp"

#include "core/text_file.hpp"
#include "external/phreeqc/phreeqc_output.hpp"
#include "io/message_catalogue.hpp"

#include <fstream>
#include <iterator>
#include <optional>
#include <system_error>

namespace ondavia {

namespace fs = std::filesystem;

namespace {

// Work files of one run, removed at the end.
constexpr const char* fichier_reprise = "~phreeqc_reprise.pqi";
// Both work files live in `dossier` and are removed by `nettoie` on every path out of the run
// loop.
constexpr const char* fichier_sortie_temporaire = "~phreeqc_sortie.pqo";

// The whole file is read as bytes; a file that cannot be opened gives an empty text, which then
// yields no solutions.
std::string lit_octets(const fs::path& chemin) {
    std::ifstream in(chemin, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

// The ERROR line that says why a solution failed: the convergence message when there is one.
std::string raison_echec(const std::vector<std::string>& erreurs) {
    // Called only for a solution that was read and failed, so `erreurs` holds at least one line.
    for (const auto& e : erreurs)
        if (e.find("failed to converge") != std::string::npos) return e;
    return erreurs.front();
}

// On error the path is returned unchanged.
fs::path absolu(const fs::path& p) {
    std::error_code ec;
    fs::path a = fs::absolute(p, ec);
    return ec ? p : a;
}

} // namespace

// The order is: the count line, then the remarks, then one line per failure in solution order.
std::vector<std::string> bilan_lot_phreeqc::compte_rendu() const {
    std::vector<std::string> lignes;
    lignes.push_back(texte_message_ou(1804, "PHREEQC : %1 solutions calculées sur %2",
                                      {std::to_string(calculees), std::to_string(envoyees)}));
    lignes.insert(lignes.end(), remarques.begin(), remarques.end());
    for (const auto& e : echecs)
        lignes.push_back(texte_message_ou(
            1805, "Solution %1 (%2, ligne %3 du tableau) : %4",
            {std::to_string(e.numero), e.description, std::to_string(e.ligne_table), e.raison}));
    return lignes;
}

resultat<bilan_lot_phreeqc> lance_lot_phreeqc(const entree_phreeqc& entree,
                                              const demande_lot_phreeqc& demande,
                                              lanceur_programmes& lanceur) {
    using R = resultat<bilan_lot_phreeqc>;
    // These checks run before anything is written, so the previous files stay as they were.
    if (entree.solutions.empty())
        return R::echec(texte_message_ou(117, "Aucune analyse n'a été retenue pour PHREEQC."));
    const auto programme = lanceur.trouve(demande.programme);
    if (!programme)
        return R::echec(texte_message_ou(
            1808,
            "PHREEQC est introuvable (« %1 ») : installez PHREEQC, ou donnez son chemin "
            "par la clé programme_phreeqc du fichier de réglages",
            {demande.programme}));
    std::error_code ec;
    if (!fs::is_regular_file(demande.base, ec))
        return R::echec(texte_message_ou(1807,
                                         "La base de données thermodynamiques « %1 » n'existe pas",
                                         {texte_chemin(demande.base)}));
    const fs::path entree_pqi =
        demande.entree.empty() ? demande.dossier / fichier_entree_phreeqc : demande.entree;
    if (const statut s = ecrit_entree_phreeqc(entree_pqi, entree.texte()); !s)
        return R::echec(s.message());

    // Slot k-1 of `lues` and `raisons` belongs to solution k; `raisons` holds the fallback reason
    // for a solution that was never read.
    const int n = static_cast<int>(entree.solutions.size());
    std::vector<std::optional<solution_lue>> lues(static_cast<std::size_t>(n));
    std::vector<std::string> raisons(static_cast<std::size_t>(n));
    bilan_lot_phreeqc bilan;
    bilan.envoyees = n;
    std::string sortie_totale;
    const fs::path reprise = demande.dossier / fichier_reprise;
    const fs::path sortie_run = demande.dossier / fichier_sortie_temporaire;
    const auto nettoie = [&] {
        fs::remove(reprise, ec);
        fs::remove(sortie_run, ec);
    };
    // `depart` is the first solution number of the current run: the first run uses the input file
    // and later runs use the restart file holding the blocks from `depart` on.
    int depart = 1;
    while (true) {
        const fs::path entree_run = depart == 1 ? entree_pqi : reprise;
        if (depart != 1) {
            if (const statut s = ecrit_octets_atomique(reprise, entree.texte_depuis(depart)); !s) {
                nettoie();
                return R::echec(s.message());
            }
        }
        // The old output is removed first, so a run that writes nothing cannot be read as the
        // previous one's output.
        fs::remove(sortie_run, ec);
        const std::vector<std::string> arguments = {absolu(entree_run).string(),
                                                    absolu(sortie_run).string(),
                                                    absolu(demande.base).string()};
        const fin_programme fin = lanceur.execute(*programme, arguments, demande.dossier);
        ++bilan.executions;
        if (!fin.lance) {
            nettoie();
            std::string ligne = texte_chemin(*programme);
            for (const auto& a : arguments)
                ligne += " " + a;
            return R::echec(ligne +
                            texte_message_ou(124, " : le programme n'a pas pu être lancé.") + " (" +
                            fin.erreur + ")");
        }
        const std::string texte = lit_octets(sortie_run);
        // Each run's text is appended, so the saved out.pqo and resume.pq cover every run in
        // order.
        sortie_totale += texte;
        sortie_phreeqc lue = lit_sortie_phreeqc(texte, demande.mineraux);
        int derniere_echouee = 0;
        for (auto& s : lue.solutions) {
            // Solutions are filed by the number PHREEQC printed, and numbers outside depart..n are
            // dropped. A failed solution is still stored so that its ERROR lines give the reason.
            if (s.numero < depart || s.numero > n) continue;
            if (!s.reussie()) derniere_echouee = std::max(derniere_echouee, s.numero);
            lues[static_cast<std::size_t>(s.numero - 1)] = std::move(s);
        }
        int manquante = 0;
        // This finds the first unread solution after the last failed one: with n=5, solutions 1-3
        // read and 3 failed, k starts at 4, and if 4 is missing the next run starts there.
        for (int k = std::max(depart, derniere_echouee + 1); k <= n && manquante == 0; ++k)
            if (!lues[static_cast<std::size_t>(k - 1)]) manquante = k;
        // PHREEQC stopped at a solution that failed: the next ones get a run of their own.
        if (derniere_echouee > 0 && manquante > 0) {
            // `manquante` exceeds `derniere_echouee`, which is at least `depart`, so `depart`
            // strictly grows and there are at most n runs.
            depart = manquante;
            continue;
        }
        // A status that no ERROR line and no missing solution explains is still told.
        if (fin.statut != 0 && derniere_echouee == 0 && lue.erreurs_generales.empty())
            bilan.remarques.push_back(texte_message_ou(1809, "PHREEQC s'est arrêté avec le code %1",
                                                       {std::to_string(fin.statut)}));
        // This is the reason for every solution of the last run's range that is still unread: a
        // general ERROR first, then the exit code, else "absent".
        std::string raison;
        if (!lue.erreurs_generales.empty())
            raison = lue.erreurs_generales.front();
        else if (fin.statut != 0)
            raison = texte_message_ou(1809, "PHREEQC s'est arrêté avec le code %1",
                                      {std::to_string(fin.statut)});
        else
            raison = texte_message_ou(1806, "absente de la sortie de PHREEQC");
        for (int k = depart; k <= n; ++k)
            if (!lues[static_cast<std::size_t>(k - 1)])
                raisons[static_cast<std::size_t>(k - 1)] = raison;
        break;
    }
    nettoie();

    tableau_indices& t = bilan.indices;
    // When the list came from the file, the header names the database: base "wateq4f.dat" gives
    // "nom[wateq4f.dat]".
    t.entete_noms =
        demande.mineraux_du_fichier ? "nom[" + texte_chemin(demande.base.filename()) + "]" : "nom";
    t.mineraux = demande.mineraux;
    for (int k = 1; k <= n; ++k) {
        const solution_phreeqc& envoyee = entree.solutions[static_cast<std::size_t>(k - 1)];
        const auto& lue = lues[static_cast<std::size_t>(k - 1)];
        ligne_indices l;
        l.numero = k;
        l.ligne_table = envoyee.ligne;
        // The description PHREEQC printed is preferred; the sent one is used when none was read.
        l.nom = lue && !lue->description.empty() ? lue->description : envoyee.description;
        l.calculee = lue && lue->reussie();
        // A solution that was not computed gets empty slots sized to the mineral list, so every
        // row has one cell per mineral.
        l.indices = l.calculee ? lue->indices
                               : std::vector<std::optional<std::string>>(demande.mineraux.size());
        if (l.calculee) {
            ++bilan.calculees;
        } else {
            // A solution that was read but failed gives its ERROR line; one never read gives the
            // fallback reason from the run loop.
            echec_solution e{k, envoyee.ligne, envoyee.description,
                             lue ? raison_echec(lue->erreurs)
                                 : raisons[static_cast<std::size_t>(k - 1)]};
            bilan.echecs.push_back(std::move(e));
        }
        t.lignes.push_back(std::move(l));
    }

    // The three files are written after all runs, in this order; a failure here returns an error
    // even though PHREEQC has run.
    if (const statut s =
            ecrit_octets_atomique(demande.dossier / fichier_sortie_phreeqc, sortie_totale);
        !s)
        return R::echec(s.message());
    // The summary is built from the combined text, so its blocks follow the runs in order.
    if (const statut s = ecrit_lignes_texte(demande.dossier / fichier_resume_phreeqc,
                                            resume_phreeqc(sortie_totale));
        !s)
        return R::echec(s.message());
    if (const statut s =
            ecrit_lignes_texte(demande.dossier / fichier_indices_texte, lignes_indices(t));
        !s)
        return R::echec(s.message());
    return bilan;
}

} // namespace ondavia
