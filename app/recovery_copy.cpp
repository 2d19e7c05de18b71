// The recovery copy "~ondavia.ond": the table saved in the program's directory while the
// program runs, offered again at the next start when the program did not end normally.
#include "app/recovery_copy.hpp"

#include "app/computation_run.hpp"

#include "app/session.hpp"
#include "core/questions.hpp"
#include "core/text_file.hpp"
#include "io/data_file.hpp"
#include "io/message_catalogue.hpp"

#include <system_error>

namespace ondavia {

namespace fs = std::filesystem;

namespace {

statut entree(session_ondavia& session) {
    const fs::path copie = session.chemin_copie_secours();
    std::error_code ec;
    if (!fs::exists(copie, ec)) return statut::succes();
    const std::string chemin = texte_chemin(copie);
    const std::string question =
        texte_message(864) + "  " + chemin + "\n\n" + texte_message(865) + "\n";
    const char reponse = questions_courantes().boite_message("Ondavia", "ON", question);
    // Only an explicit No gives the copy up; a box closed with Escape keeps it for later.
    if (reponse == 'N') fs::remove(copie, ec);
    if (reponse != 'O') return statut::succes();
    session.document.table.definit_ajout_automatique(true);
    auto lu = lit_fichier_donnees(chemin, true, session.document);
    if (!lu) return statut::echec(lu.message());
    calcule_session(session);
    session.chemin_affiche = chemin;
    // Saving onto the copy would lose the table at exit, when the copy is deleted.
    session.fichier_courant.clear();
    session.modifie = true;
    return statut::succes();
}

statut sortie(const session_ondavia& session) {
    const fs::path copie = session.chemin_copie_secours();
    std::error_code ec;
    const bool supprimee = fs::remove(copie, ec);
    if (fs::exists(copie, ec))
        questions_courantes().information(texte_message(866) + " (" + texte_chemin(copie) +
                                          ") res=" + (supprimee ? "1" : "0"));
    return statut::succes();
}

} // namespace

statut copie_secours(session_ondavia& session, std::string_view mode) {
    if (mode == "sauvegarde") {
        if (session.document.table.nb_analyses() < 1) return statut::succes();
        return sauve_fichier_donnees(session.chemin_copie_secours(), session.document);
    }
    if (mode == "entrée") return entree(session);
    if (mode == "sortie") return sortie(session);
    return statut::echec("copie_secours : mode <" + std::string(mode) + "> inconnu");
}

bool est_copie_secours(const session_ondavia& session, const fs::path& chemin) {
    std::error_code ec;
    const fs::path copie = session.chemin_copie_secours();
    if (fs::exists(chemin, ec) && fs::exists(copie, ec)) return fs::equivalent(chemin, copie, ec);
    return fs::absolute(chemin, ec).lexically_normal() ==
           fs::absolute(copie, ec).lexically_normal();
}

} // namespace ondavia
