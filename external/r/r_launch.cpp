// "run R": starting R on the script of the export format.
#include "external/r/r_launch.hpp"

#include "core/cell_text.hpp"
#include "core/questions.hpp"
#include "core/text_file.hpp"
#include "core/utf8_text.hpp"
#include "io/message_catalogue.hpp"

#include <algorithm>

namespace ondavia {

namespace fs = std::filesystem;

namespace {

std::string entre_guillemets(const std::string& t) {
    return "\"" + t + "\"";
}

} // namespace

resultat<commande_r> commande_script_r(const reglage_r& reglage, int format,
                                       const fs::path& repertoire_programme,
                                       const fs::path& repertoire_export) {
    using R = resultat<commande_r>;
    // format is clamped to 0..2. For example, -1 uses scripts[0] and 5 uses scripts[2].
    const std::string script = reglage.scripts[static_cast<std::size_t>(std::clamp(format, 0, 2))];
    // The message names the empty executable line first when both are empty.
    if (reglage.executable.empty() || script.empty())
        return R::echec(
            "<" + std::string(fichier_reglage_r) + "> : " +
            (reglage.executable.empty() ? "ligne 8 (exécutable) vide" : "ligne du script vide"));
    fs::path exe = fs::u8path(reglage.executable);
    const std::string extension = exe.extension().string();
    std::string nom = exe.filename().string();
    // The name is the file name cut at its first dot and compared in capitals. For example,
    // "r.exe" becomes "Rscript.exe", and "Rscript" is the process name to count.
    if (const auto point = nom.find('.'); point != std::string::npos) nom.erase(point);
    if (majuscules(nom) == "R") {
        exe.replace_filename("Rscript" + extension);
        nom = "Rscript";
    }
    // A relative executable is placed under the configured directory only when one is given;
    // otherwise it stays relative.
    if (!reglage.repertoire.empty() && exe.is_relative())
        exe = fs::u8path(reglage.repertoire) / exe;
    fs::path chemin_script = fs::u8path(script);
    // A relative script is resolved against the program directory, not the export directory.
    if (chemin_script.is_relative()) chemin_script = repertoire_programme / chemin_script;
    commande_r c;
    c.programme = texte_chemin(exe);
    c.arguments = {texte_chemin(chemin_script), texte_chemin(repertoire_export)};
    // R runs in the export directory, which is also its second argument; its log path R_sortie.txt
    // lies there too.
    c.repertoire = repertoire_export;
    c.nom_processus = nom;
    c.journal = repertoire_export / "R_sortie.txt";
    // This text is shown in the question only. The two arguments are quoted there, but the program
    // path is not.
    c.texte = c.programme + " " + entre_guillemets(c.arguments[0]) + " " +
              entre_guillemets(c.arguments[1]);
    return c;
}

issue_lancement_r lance_r(const fs::path& repertoire_programme, int format,
                          const fs::path& repertoire_export, const services_r& services) {
    boite_questions& boite = questions_courantes();
    const fs::path reglage_fichier = repertoire_programme / fichier_reglage_r;
    auto reglage = lit_reglage_r(reglage_fichier);
    if (!reglage) {
        boite.information(
            texte_message_ou(1874, "%1 : R ne peut pas être lancé", {reglage.message()}));
        return issue_lancement_r::sans_reglage;
    }
    auto commande = commande_script_r(*reglage, format, repertoire_programme, repertoire_export);
    if (!commande) {
        boite.information(
            texte_message_ou(1874, "%1 : R ne peut pas être lancé", {commande.message()}));
        return issue_lancement_r::sans_reglage;
    }
    // The count is checked twice: before the question, and again after Lancer, since a session may
    // have started while the question was open.
    const auto deja = [&] {
        const int n =
            services.compte_processus ? services.compte_processus(commande->nom_processus) : 0;
        if (n > 0)
            boite.information(texte_message_ou(1856, "%1 session(s) déjà en cours de %2",
                                               {std::to_string(n), commande->nom_processus}));
        return n > 0;
    };
    if (deja()) return issue_lancement_r::deja_en_cours;
    // The reply 'N' maps to Editer and 'O' to Lancer. Any other reply abandons.
    const char choix = boite.boite_message(
        texte_message_ou(1857, "Lancement de R"), "ONE",
        texte_message_ou(1858, "Lancer %1 ? Ou voulez-vous éditer le fichier de paramétrage ?",
                         {commande->texte}),
        texte_message_ou(1860, "Editer"), texte_message_ou(1859, "Lancer"));
    if (choix == 'N') {
        if (services.edite) services.edite(reglage_fichier);
        return issue_lancement_r::edition;
    }
    if (choix != 'O') return issue_lancement_r::abandon;
    if (deja()) return issue_lancement_r::deja_en_cours;
    const statut s =
        services.lance ? services.lance(*commande) : statut::echec(commande->programme);
    if (s) return issue_lancement_r::lance;
    // After a failed launch the user may edit the settings file; the result is echec whatever the
    // answer.
    if (boite.boite_message(
            texte_message_ou(1861, "Problème de lancement de R"), "ON",
            texte_message_ou(1862,
                             "%1 : le fichier <rep_nom_R_script.txt> contient des renseignements "
                             "erronés. Voulez-vous éditer ce fichier ?",
                             {s.message()})) == 'O' &&
        services.edite)
        services.edite(reglage_fichier);
    return issue_lancement_r::echec;
}

} // namespace ondavia
