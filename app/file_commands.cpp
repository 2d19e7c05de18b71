// The main window's file commands without their dialogs: open (replacing or adding),
// save, reopen from the list.
#include "app/file_commands.hpp"

#include "app/computation_run.hpp"

#include "app/recent_files.hpp"
#include "app/recovery_copy.hpp"
#include "app/session.hpp"
#include "core/questions.hpp"
#include "core/text_file.hpp"
#include "core/utf8_text.hpp"
#include "io/data_file.hpp"
#include "io/message_catalogue.hpp"

#include <system_error>

namespace ondavia {

namespace fs = std::filesystem;

namespace {

// Each end is checked on its own, so a path quoted at one end only is still cleaned.
std::string sans_guillemets(std::string chemin) {
    if (!chemin.empty() && chemin.front() == '"') chemin.erase(0, 1);
    if (!chemin.empty() && chemin.back() == '"') chemin.pop_back();
    return chemin;
}

// The letter string lists the answers offered. "OE" under remplacer_ou_annuler leaves no add
// choice. ouvre_fichier reads 'E' as cancel, 'N' as add and any other letter as replace.
char demande_remplacer(const std::string& chemin, question_lecture question) {
    auto& boite = questions_courantes();
    if (question == question_lecture::remplacer_ou_annuler)
        return boite.boite_message(texte_message(103) + chemin + ">", "OE", texte_message(181), {},
                                   texte_message(182));
    return boite.boite_message(texte_message(180), "ONE", texte_message(181), texte_message(183),
                               texte_message(182));
}

} // namespace

// On an absolute() error the text comes back unchanged and not normalised.
std::string chemin_complet(const std::string& chemin) {
    std::error_code ec;
    fs::path p = fs::absolute(fs::u8path(chemin), ec);
    if (ec) return chemin;
    return texte_chemin(p.lexically_normal());
}

// Called after a successful read with rep_xls true and after a save with false. In both cases it
// updates the current file, the shown path and the recent list, then stores the folder in the
// settings.
void devient_fichier_courant(session_ondavia& session, const std::string& chemin, bool rep_xls) {
    session.fichier_courant = chemin;
    session.chemin_affiche = chemin;
    session.recents = liste_recents_ajoute(session.chemin_liste_recents(), chemin).chemins;
    const fs::path dossier = fs::u8path(chemin).parent_path();
    // Failing to remember a folder does not undo the read or the save.
    (void)ecrit_repertoire(session.chemin_reglages(), cle_rep_ond, dossier);
    if (rep_xls) (void)ecrit_repertoire(session.chemin_reglages(), cle_rep_xls, dossier);
}

namespace {

// The path is uppercased and searched anywhere, so `extension` must be given in capitals.
// "x.ond.bak" contains ".OND" too.
bool contient_majuscules(const std::string& chemin, std::string_view extension) {
    return majuscules(chemin).find(extension) != std::string::npos;
}

} // namespace

std::string message_import_indisponible(const std::string& genre, const std::string& chemin) {
    return "Le fichier <" + chemin + "> relève de l'import " +
           (genre == "texte" ? "des fichiers texte"
            : genre == "PRN" ? "des fichiers PRN"
                             : "des classeurs") +
           ", qui n'est pas encore disponible dans cette version : il n'a pas été lu.";
}

resultat<issue_lecture> ouvre_fichier(session_ondavia& session, const std::string& demande,
                                      bool complete, question_lecture question) {
    using R = resultat<issue_lecture>;
    const std::string nom = sans_guillemets(demande);
    // An empty request or the no-file name is a quiet no-op, not an error.
    if (nom.empty() || nom == nom_sans_fichier) return issue_lecture::rien;
    // Automatic addition is switched on before any check, so a rejected text path still leaves it
    // on.
    session.document.table.definit_ajout_automatique(true);
    if (est_chemin_texte(nom)) return R::echec(message_import_indisponible("texte", nom));

    bool ajoute = false;
    if (session.document.table.nb_analyses() > 0) {
        const char reponse = demande_remplacer(nom, question);
        // Cancel on 'E', or on 'N' when adding was not offered. An empty table never asks and
        // always replaces.
        if (reponse == 'E' ||
            (reponse == 'N' && question == question_lecture::remplacer_ou_annuler))
            return issue_lecture::rien;
        ajoute = reponse == 'N';
    }
    auto lu = ajoute ? ajoute_fichier_donnees(nom, session.document)
                     : lit_fichier_donnees(nom, complete, session.document);
    if (!lu) return R::echec(lu.message());
    // The reader reporting nothing read ends here, before any computation or change of current
    // file.
    if (!lu->lu) return issue_lecture::rien;
    if (!lu->avertissements.empty()) {
        std::string texte;
        for (const auto& a : lu->avertissements)
            texte += a + "\n";
        questions_courantes().information(texte);
    }
    // Every read ends with the computation of all analyses.
    calcule_session(session);
    devient_fichier_courant(session, chemin_complet(nom), true);
    // An added file leaves a merged table that matches no file on disk, so it counts as modified.
    // A replacing read matches its file.
    session.modifie = ajoute;
    return ajoute ? issue_lecture::ajoute : issue_lecture::remplace;
}

resultat<issue_lecture> rouvre_recent(session_ondavia& session, std::size_t rang) {
    using R = resultat<issue_lecture>;
    // An out-of-range rank does nothing rather than failing.
    if (rang >= session.recents.size()) return issue_lecture::rien;
    const std::string chemin = session.recents[rang];
    // Checked in this order: .PRN, then .TXT, then anything without .OND is treated as a
    // spreadsheet import.
    if (contient_majuscules(chemin, ".PRN"))
        return R::echec(message_import_indisponible("PRN", chemin));
    if (contient_majuscules(chemin, ".TXT"))
        return R::echec(message_import_indisponible("texte", chemin));
    if (!contient_majuscules(chemin, ".OND"))
        return R::echec(message_import_indisponible("tableur", chemin));
    return ouvre_fichier(session, chemin, true,
                         mode_texte_seul(session.reglages)
                             ? question_lecture::remplacer_ou_annuler
                             : question_lecture::remplacer_ou_ajouter);
}

// Only the file name is tested for a dot, so "dir.v2/essai" becomes "dir.v2/essai.ond" while
// "essai.txt" is kept.
std::string complete_nom_ouverture(const std::string& nom) {
    const std::string fichier = texte_chemin(fs::u8path(nom).filename());
    return fichier.find('.') == std::string::npos ? nom + ".ond" : nom;
}

bool verifie_enregistrement(const session_ondavia& session) {
    if (session.document.table.nb_analyses() > 0) return true;
    questions_courantes().information(texte_message(177));
    return false;
}

std::string nom_propose_enregistrement(const session_ondavia& session) {
    if (session.fichier_courant.empty()) return {};
    // For example, "/d/essai.ond" gives "essai". With no current file the proposal is empty.
    return texte_chemin(fs::u8path(session.fichier_courant).stem());
}

std::string complete_nom_enregistrement(const std::string& nom) {
    // "essai" becomes "essai.ond". "ESSAI.OND" or "essai.ond" is kept, since the test ignores
    // case.
    return contient_majuscules(nom, ".OND") ? nom : nom + ".ond";
}

statut enregistre_tableau(session_ondavia& session, const std::string& demande) {
    const std::string chemin = chemin_complet(demande);
    // The recovery copy is refused before anything is written.
    if (est_copie_secours(session, fs::u8path(chemin)))
        return statut::echec("Le fichier <" + chemin +
                             "> est la copie de secours du programme, effacée à la sortie : "
                             "enregistrez le tableau sous un autre nom.");
    // A failed save returns its status and leaves the current file and the modified flag
    // untouched.
    if (auto s = sauve_fichier_donnees(fs::u8path(chemin), session.document); !s) return s;
    devient_fichier_courant(session, chemin, false);
    session.modifie = false;
    return statut::succes();
}

} // namespace ondavia
