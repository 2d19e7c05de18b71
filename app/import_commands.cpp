// Imports of text tables and workbook sheets into the session's table.
#include "app/import_commands.hpp"

#include "app/computation_run.hpp"
#include "app/export_target.hpp"
#include "app/file_commands.hpp"
#include "app/table_export.hpp"
#include "app/settings.hpp"
#include "core/cell_numbers.hpp"
#include "core/cell_text.hpp"
#include "core/questions.hpp"
#include "core/text_file.hpp"
#include "io/import/column_correspondence.hpp"
#include "io/import/text_import.hpp"
#include "io/message_catalogue.hpp"
#include "io/workbook/workbook_cleaning.hpp"

#include <algorithm>

namespace ondavia {

namespace fs = std::filesystem;

namespace {

// On success the correspondence table is moved out of the result; on failure the empty default is
// returned after the message.
table_correspondance correspondance_de(const session_ondavia& session) {
    auto t = table_correspondance::lit(session.repertoire / fichier_correspondance);
    if (t) return std::move(*t);
    // An unreadable correspondence file leaves the built-in rules; the user is told why.
    questions_courantes().information(t.message());
    return {};
}

// The place title of an import becomes the title of the Schoeller and Stiff diagrams.
void pose_lieu(session_ondavia& session, const std::string& lieu) {
    // An empty place leaves both diagram titles as they were.
    if (lieu.empty()) return;
    session.document.schoeller.titre = lieu;
    session.document.stiff.titre = lieu;
}

// The notices of an import, shown together in one message when there are any.
void montre_avis(const std::vector<std::string>& avis) {
    std::string texte;
    // Notices "a" and "b" give "a\nb"; no notices means no message at all.
    for (const auto& a : avis)
        texte += (texte.empty() ? "" : "\n") + a;
    if (!texte.empty()) questions_courantes().information(texte);
}

} // namespace

resultat<bilan_import> importe_texte_session(session_ondavia& session, const std::string& chemin,
                                             std::optional<unite_source> unite) {
    using R = resultat<bilan_import>;
    auto fichier = lit_lignes_texte(fs::u8path(chemin));
    if (!fichier) return R::echec(fichier.message());
    // The unit the file declares is told with the import's notices, in one message.
    std::vector<std::string> avis;
    // With no unit from the caller, the file must declare one. When it does not, `unite_a_choisir`
    // is returned with the table untouched; the panel then calls again with the chosen unit.
    if (!unite) {
        std::string declaree;
        unite = unite_du_fichier(fichier->lignes, &declaree);
        if (!unite) return bilan_import{issue_import::unite_a_choisir, {}};
        const std::string nom = texte_chemin(fs::u8path(chemin).filename());
        avis.push_back("\n l'unité indiquée dans le fichier <" + nom + ">   \n\n" + "      est [" + declaree + "]   \n");
    }
    // The cancel callback stops the import when the session's progress tracker asks. Without a
    // tracker it never cancels.
    auto lu = importe_lignes_texte(fichier->lignes, chemin, *unite, session.especes, correspondance_de(session),
                                   colonnes_supplementaires_de(session.document.table),
                                   [&session] { return session.suivi && session.suivi->cancel_requested(); });
    if (!lu) {
        // On failure only the declared-unit notice is shown before the failure is returned; the
        // import's own notices are not shown.
        if (!avis.empty()) questions_courantes().information(avis.front());
        return R::echec(lu.message());
    }
    avis.insert(avis.end(), lu->avis.begin(), lu->avis.end());
    montre_avis(avis);
    // The table is replaced only after a successful read, which is what leaves it unchanged on
    // failure.
    session.document.table = std::move(lu->table);
    // A place read as "Lieu :" counts as no place, so the diagram titles stay.
    pose_lieu(session, lu->lieu == "Lieu :" ? std::string() : lu->lieu);
    calcule_session(session);
    devient_fichier_courant(session, chemin_complet(chemin), false);
    // Set after the file becomes current, so the imported table counts as unsaved.
    session.modifie = true;
    return bilan_import{};
}

resultat<bilan_import> importe_feuille_session(session_ondavia& session, const classeur& c, int numero,
                                               options_import o) {
    using R = resultat<bilan_import>;
    // These fields always come from the session's settings, overriding whatever the caller put in
    // them. A far-column setting of 0 or less becomes 50.
    o.ne_pas_vider_groupe = session.reglages.ne_pas_vider_groupe;
    o.n_col_lointaine = static_cast<int>(lire_nombre(session.reglages.n_col_lointaine));
    if (o.n_col_lointaine <= 0) o.n_col_lointaine = 50;
    o.colonnes_supplementaires = colonnes_supplementaires_de(session.document.table);
    o.arret = [&session] { return session.suivi && session.suivi->cancel_requested(); };
    const feuille_de_classeur feuille(c);
    auto lu = importe_feuille(feuille, numero, o, session.especes, correspondance_de(session));
    if (!lu) return R::echec(lu.message());
    document_ondavia& d = session.document;
    d.table = std::move(lu->table);
    // Legend entries are 1-based: three legends from the sheet fill entries 1, 2 and 3.
    for (std::size_t k = 0; k < lu->legendes.size(); ++k)
        d.legendes.ecrit(leg_legende, static_cast<int>(k) + 1, lu->legendes[k]);
    pose_lieu(session, lu->lieu);
    // The import may change this flag; the result is kept in the session's settings.
    session.reglages.ne_pas_vider_groupe = lu->ne_pas_vider_groupe;
    bilan_import bilan;
    // The error log: rewritten at each import, kept only when a group was emptied.
    const fs::path journal = session.repertoire / fichier_journal_import;
    // The log is message 840, a blank line, then the import's lines. Its path is returned only
    // when the import wrote lines, so the window opens it only then. A failed write is told but
    // does not undo the import.
    std::vector<std::string> lignes = {texte_message(840), ""};
    lignes.insert(lignes.end(), lu->journal.begin(), lu->journal.end());
    if (auto s = ecrit_lignes_texte(journal, lignes); !s) questions_courantes().information(s.message());
    else if (!lu->journal.empty()) bilan.journal = journal;
    std::vector<std::string> avis = lu->avis;
    // The far-column notice, when there is one, is shown before the other notices.
    if (!lu->colonne_lointaine.empty()) avis.insert(avis.begin(), lu->colonne_lointaine);
    montre_avis(avis);
    calcule_session(session);
    // true: the workbook's folder also becomes `rep_xls`.
    devient_fichier_courant(session, chemin_complet(texte_chemin(c.chemin())), true);
    session.modifie = true;
    return bilan;
}

resultat<bilan_import> importe_classeurs_session(session_ondavia& session, std::vector<std::string> chemins,
                                                 unite_source unite) {
    using R = resultat<bilan_import>;
    // Sorting the paths fixes which file gets which k, and so its group and legend.
    std::sort(chemins.begin(), chemins.end());
    bilan_import bilan;
    std::vector<std::string> journal = {texte_message(840), ""};
    std::vector<std::string> avis; // each file's notices, after its name
    const table_correspondance correspondance = correspondance_de(session);
    // A file that cannot be read stops the run; the notices of the files read before it are
    // still shown, since those files stay imported.
    const auto echoue = [&avis](const std::string& message) {
        montre_avis(avis);
        return R::echec(message);
    };
    for (std::size_t i = 0; i < chemins.size(); ++i) {
        std::string chemin = chemins[i];
        // One pair of enclosing double quotes is removed from this loop's copy only. The entries
        // of `chemins` keep them.
        if (chemin.size() >= 2 && chemin.front() == '"' && chemin.back() == '"') chemin = chemin.substr(1, chemin.size() - 2);
        const int k = static_cast<int>(i) + 1;
        const std::string nom = texte_chemin(fs::u8path(chemin).filename());
        auto c = ouvre_classeur(fs::u8path(chemin));
        if (!c) return echoue(c.message());
        // Only the first sheet of each workbook is imported.
        if (auto s = (*c)->choisit_feuille(1); !s) return echoue(s.message());
        options_import o;
        o.unite = unite;
        o.ne_pas_vider_groupe = session.reglages.ne_pas_vider_groupe;
        o.colonnes_supplementaires = colonnes_supplementaires_de(session.document.table);
        o.arret = [&session] { return session.suivi && session.suivi->cancel_requested(); };
        table_analyses& t = session.document.table;
        // By default file 1 replaces and later files append. File k goes to group k mod 31, so
        // file 31 gets group 0.
        bool ajout = t.nb_analyses() > 0 && k > 1;
        int groupe = k % 31;
        // Only when the first file meets a non-empty table is the user asked. 'E' returns with
        // nothing imported, 'N' appends, any other answer replaces.
        if (k == 1 && t.nb_analyses() > 0) {
            const char r = questions_courantes().boite_message(
                texte_message(103) + nom + ">", "ONE", texte_message(104) + "\n\n\n" + texte_message(105) + "\n\n\n",
                texte_message(107), texte_message(106));
            if (r == 'E') return bilan;
            ajout = r == 'N';
            const std::string dernier = coupe_espaces(t.cellule(t.cherche_colonne("Groupe"), t.nb_analyses()));
            // Appending continues after the last analysis's Groupe value: last group 4 gives group
            // 5. An empty or non-numeric value gives group 1.
            groupe = (est_nombre(dernier) && !dernier.empty() ? static_cast<int>(lire_nombre(dernier)) + 1 : 1) % 31;
        }
        const feuille_de_classeur feuille(**c);
        if (ajout) {
            auto lu = ajoute_feuille(feuille, 1, o, groupe, session.especes, correspondance, t);
            if (!lu) return echoue(nom + " : " + lu.message());
            // Each file's result replaces the whole table at once. When a later file fails,
            // `echoue` returns without restoring, so the files before it stay in the table.
            t = std::move(lu->table);
            journal.insert(journal.end(), lu->journal.begin(), lu->journal.end());
            for (const auto& a : lu->avis)
                avis.push_back(nom + " : " + a);
        } else {
            auto lu = importe_feuille(feuille, 1, o, session.especes, correspondance);
            if (!lu) return echoue(nom + " : " + lu.message());
            t = std::move(lu->table);
            // Only a replacing import updates this setting.
            session.reglages.ne_pas_vider_groupe = lu->ne_pas_vider_groupe;
            journal.insert(journal.end(), lu->journal.begin(), lu->journal.end());
            for (const auto& a : lu->avis)
                avis.push_back(nom + " : " + a);
        }
        // Legends are filled for groups 1 to 30 only, and a legend that already has text is kept.
        if (k <= 30 && coupe_espaces(session.document.legendes.cellule(leg_legende, k)).empty())
            session.document.legendes.ecrit(leg_legende, k, nom);
        // Set for each file, so a later failure still leaves the imported files marked unsaved.
        session.modifie = true;
    }
    const fs::path chemin_journal = session.repertoire / fichier_journal_import;
    if (auto s = ecrit_lignes_texte(chemin_journal, journal); !s) questions_courantes().information(s.message());
    else if (journal.size() > 2) bilan.journal = chemin_journal;
    montre_avis(avis);
    calcule_session(session);
    // A single file becomes the current file. Several get a shown name made of their count,
    // message 111 and the first file's folder. Both folder keys point to that folder; the results
    // of these writes are discarded.
    if (chemins.size() == 1) {
        devient_fichier_courant(session, chemin_complet(chemins.front()), true);
    } else if (!chemins.empty()) {
        const fs::path dossier = fs::u8path(chemins.front()).parent_path();
        session.chemin_affiche = std::to_string(chemins.size()) + texte_message(111) + " " + texte_chemin(dossier);
        (void)ecrit_repertoire(session.chemin_reglages(), cle_rep_xls, dossier);
        (void)ecrit_repertoire(session.chemin_reglages(), cle_rep_ond, dossier);
    }
    return bilan;
}

resultat<bilan_prn> importe_prn_session(session_ondavia& session, const std::string& chemin,
                                        const reglages_prn& reglages, bool presse_papier) {
    using R = resultat<bilan_prn>;
    auto fichier = lit_lignes_texte(fs::u8path(chemin));
    if (!fichier) return R::echec(fichier.message());
    auto lu = importe_prn(fichier->lignes, reglages, colonnes_supplementaires_de(session.document.table));
    if (!lu) return R::echec(texte_chemin(fs::u8path(chemin).filename()) + " :" + lu.message());
    for (const auto& m : lu->messages)
        questions_courantes().information(m);
    session.document.table = std::move(lu->table);
    calcule_session(session);
    devient_fichier_courant(session, chemin_complet(chemin), false);
    session.modifie = true;
    bilan_prn bilan;
    // The last element read is the one the panel shows.
    if (!lu->elements.empty()) bilan.dernier_element = lu->elements.back();
    if (presse_papier) {
        // The names and the elements read, as ticked columns of the export.
        const table_analyses& t = session.document.table;
        reglages_export r;
        r.quoi = quoi_exporter::colonnes_cochees;
        // There is one mark per table column, empty meaning not ticked. Nom and each element
        // column found are ticked; elements with no column in the table are skipped.
        r.coches.assign(static_cast<std::size_t>(t.nb_colonnes()), std::string());
        r.coches[static_cast<std::size_t>(t.cherche_colonne("Nom"))] = texte_coche;
        for (const auto& e : lu->elements)
            if (const int c = t.cherche_colonne(e); c >= 0) r.coches[static_cast<std::size_t>(c)] = texte_coche;
        const donnees_export donnees{t, session.document.legendes, session.especes, separateur_decimal()};
        // The export lines are returned for the clipboard and also written to the export folder.
        // Write failures are only told.
        bilan.presse_papier = construit_export(donnees, r, {}, false).lignes;
        const auto ecriture = ecrit_presse_papier(
            repertoire_export(session.reglages.repertoire_presse_papier, session.repertoire), session.repertoire,
            bilan.presse_papier);
        for (const auto& m : messages_echecs(ecriture))
            questions_courantes().information(m);
    }
    return bilan;
}

resultat<std::optional<fs::path>> nettoie_classeur_session(const std::string& chemin, int numero) {
    using R = resultat<std::optional<fs::path>>;
    // Any answer but 'O' returns an empty optional as a success, so the caller shows nothing.
    if (questions_courantes().boite_message(
            "Ondavia", "ON", " Remplacer <n.a>  par <>\r\r et numériser les cellules dans la feuille EXCEL ?\r\r") != 'O')
        return std::optional<fs::path>();
    const fs::path source = fs::u8path(chemin);
    const fs::path copie = chemin_copie_nettoyee(source);
    std::error_code e;
    // The error-code overload does not throw: a check that fails counts as no existing copy, and
    // nothing is asked.
    if (fs::exists(copie, e) &&
        questions_courantes().boite_message("Ondavia", "ON", texte_message(1022) + "\n\n" + texte_chemin(copie)) != 'O')
        return std::optional<fs::path>();
    // The cleaning is given the copy's path as its output; the workbook itself is only read.
    auto bilan = nettoie_classeur(source, numero, separateur_decimal(), copie);
    if (!bilan) return R::echec(bilan.message());
    questions_courantes().information(std::to_string(bilan->remplacements) + "  remplacements et " +
                                      std::to_string(bilan->numerisations) + " numérisations\n\n" +
                                      texte_message(1021) + "\n" + texte_chemin(copie));
    return std::optional<fs::path>(copie);
}

} // namespace ondavia
