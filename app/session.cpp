// The state of a running program: its directory, settings, document, reopen list, current
// file and modified state.
#include "app/session.hpp"

#include "app/recent_files.hpp"
#include "app/recovery_copy.hpp"

namespace ondavia {

std::filesystem::path session_ondavia::chemin_reglages() const {
    return repertoire / fichier_reglages;
}

std::filesystem::path session_ondavia::chemin_liste_recents() const {
    return repertoire / fichier_liste_recents;
}

std::filesystem::path session_ondavia::chemin_copie_secours() const {
    return repertoire / fichier_copie_secours;
}

std::string titre_fenetre_principale(const session_ondavia& session) {
    return std::string(titre_programme) + nom_court(session.chemin_affiche);
}

} // namespace ondavia
