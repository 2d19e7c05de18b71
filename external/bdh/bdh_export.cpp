// "2- traiter les données" of the BDH+ panel.
#include "external/bdh/bdh_export.hpp"

#include "core/cell_text.hpp"
#include "core/questions.hpp"
#include "core/text_file.hpp"
#include "external/bdh/files_together.hpp"
#include "io/message_catalogue.hpp"

#include <unordered_map>

namespace ondavia {

namespace fs = std::filesystem;

namespace {

// The digits of a text in their order, all others dropped: "mesures 2020-2021.xls" gives
// "20202021". The period check compares these strings, not numbers.
std::string chiffres_de(std::string_view texte) {
    std::string c;
    for (const char x : texte)
        if (x >= '0' && x <= '9') c.push_back(x);
    return c;
}

// A warning of the checks, framed by the source name and " Continuer ?"; true on Yes.
bool continuer(const std::string& source, const std::string& texte) {
    // Only an 'O' answer from the Yes/No box continues; any other answer makes the caller stop.
    return questions_courantes().boite_message(
               "", "ON", texte_message_ou(1880, "dans %1 : %2 Continuer ?", {source, texte})) ==
           'O';
}

// Analyses 1 to nb_analyses whose cell is non-blank once trimmed. A missing column (index below 0)
// counts 0, so the Libellé and Débit checks treat a missing column like an empty one.
int nb_remplies(const table_analyses& t, int colonne) {
    int n = 0;
    if (colonne < 0) return 0;
    for (int r = 1; r <= t.nb_analyses(); ++r)
        if (!vue_sans_espaces(t.cellule(colonne, r)).empty()) ++n;
    return n;
}

} // namespace

std::vector<doublon_bdh> doublons_libelle(const table_analyses& table) {
    std::vector<doublon_bdh> doublons;
    const int c = table.cherche_colonne("Libellé");
    if (c < 0) return doublons;
    // The keys view the table's own cells, so the table must stay unchanged during the call. Each
    // key maps to the first row holding that Libellé.
    std::unordered_map<std::string_view, int> premieres;
    // A negative analysis count is clamped to 0 before reserving.
    premieres.reserve(static_cast<std::size_t>(std::max(table.nb_analyses(), 0)));
    for (int r = 1; r <= table.nb_analyses(); ++r) {
        const std::string_view l = vue_sans_espaces(table.cellule(c, r));
        // Blank Libellés are never reported as repeats; exporte_bdh warns about them separately.
        if (l.empty()) continue;
        // try_emplace keeps the first row. Every repeat therefore points back to that row, not to
        // the previous repeat: "A" at rows 2, 5 and 7 gives (5, A, 2) and (7, A, 2).
        const auto [it, nouveau] = premieres.try_emplace(l, r);
        if (!nouveau) doublons.push_back({r, std::string(l), it->second});
    }
    return doublons;
}

std::vector<std::string> rapport_doublons(const std::vector<doublon_bdh>& doublons,
                                          int nb_analyses) {
    // The column headings stay as the database's staff know them, in every language.
    std::vector<std::string> lignes = {
        texte_message_ou(1890, "Test d'index unique : doublon(s) suivant(s)...."),
        texte_message_ou(1891, "%1 analyses => %2 doublon(s)",
                         {std::to_string(nb_analyses), std::to_string(doublons.size())}),
        "", "Ligne\tLibellé\tobs\tdoublon"};
    // The text is padded with blanks and fills its own "obs" column, so a repeat line reads
    // "5\tA\t existe déjà en ligne \t2".
    const std::string existe = " " + texte_message_ou(1889, "existe déjà en ligne") + " ";
    for (const auto& d : doublons)
        lignes.push_back(std::to_string(d.ligne) + "\t" + d.libelle + "\t" + existe + "\t" +
                         std::to_string(d.premiere));
    return lignes;
}

std::string periode_affichee(std::string_view texte) {
    std::string c = chiffres_de(texte);
    // Six digits are split the same way, "202021" giving "2020-21". Any other count, such as the
    // four of "2020", is shown unchanged.
    if (c.size() == 8 || c.size() == 6) c.insert(4, "-");
    return c;
}

bilan_bdh exporte_bdh(const table_analyses& table, const formatage_bdh& formatage,
                      const demande_bdh& demande, const services_bdh& services) {
    bilan_bdh bilan;
    // echec keeps what the given bilan already gathered (repeats, report path, file paths), sets
    // the reason and marks nothing as written.
    struct R {
        static bilan_bdh echec(std::string message, bilan_bdh b = {}) {
            b.erreur = std::move(message);
            b.ecrits = false;
            return b;
        }
    };
    boite_questions& boite = questions_courantes();
    const reglage_bdh& reglage = demande.reglage;
    const std::string source = texte_chemin(fs::u8path(demande.fichier_donnees).filename());
    const fs::path dossier = fs::u8path(reglage.repertoire);
    const int n = table.nb_analyses();
    // A stop chosen by the user: an empty reason, but the repeats and report found so far are
    // kept.
    const auto arret = [&bilan] { return R::echec("", bilan); };

    // Output folder.
    std::error_code ec;
    // With an error code, a failing status query counts as "not a folder" and leads to the
    // creation question rather than an exception.
    if (!fs::is_directory(dossier, ec)) {
        if (boite.boite_message("", "ON",
                                texte_message_ou(1881, "le répertoire %1 n'existe pas : le créer ?",
                                                 {reglage.repertoire})) != 'O')
            return arret();
        fs::create_directories(dossier, ec);
        if (ec || !fs::is_directory(dossier))
            return R::echec(texte_message_ou(1882, "impossible de créer le répertoire %1 (%2)",
                                             {reglage.repertoire, ec.message()}));
    }
    // The analysis count is checked only after the folder step, so the folder can be created even
    // when there is nothing to export.
    if (n <= 0)
        return R::echec(texte_message_ou(
            1883, "il n'y a pas d'analyses à traiter : il faut charger des données"));
    // Period: the digits of the prefix against those of the data file's name.
    if (chiffres_de(reglage.prefixe) != chiffres_de(source) &&
        boite.boite_message(
            "", "ON",
            texte_message_ou(1884,
                             "Il semble que les années du préfixe ne reflètent pas celles du nom "
                             "du fichier de données. préfixe : %1 (contenant la période => %2) ; "
                             "fichier : %3 (contenant les années => %4). Continuer ?",
                             {reglage.prefixe, periode_affichee(reglage.prefixe), source,
                              periode_affichee(source)})) != 'O')
        return arret();
    const int libelles = nb_remplies(table, table.cherche_colonne("Libellé"));
    if (libelles == 0 &&
        !continuer(
            source,
            texte_message_ou(
                1885,
                "la colonne Libellé est vide, or elle doit générer un index unique (sample_ID).")))
        return arret();
    // A Libellé column that is full passes silently. With 10 analyses and 7 Libellés, the question
    // shows "7 index ..., 10 analyses".
    if (libelles > 0 && libelles < n &&
        !continuer(source,
                   texte_message_ou(1886,
                                    "le nombre d'index (Libellé) est différent du nombre "
                                    "d'analyses : %1 index = sample_ID (Libellé), %2 analyses.",
                                    {std::to_string(libelles), std::to_string(n)})))
        return arret();
    if (nb_remplies(table, table.cherche_colonne("Débit")) == 0 &&
        !continuer(source, texte_message_ou(1887, "la colonne Débit est vide.")))
        return arret();
    // Only the existence of the columns is checked. If the user goes on, the missing cells read as
    // empty and the times become "00".
    if ((table.cherche_colonne("Heure") < 0 || table.cherche_colonne("Minute") < 0) &&
        !continuer(source, texte_message_ou(1888, "la colonne Heure ou Minute n'existe pas.")))
        return arret();

    const entree_bdh entree{table, formatage, reglage, source};
    // The text check runs before the repeat report, so a ";" in a cell stops the export before
    // anything, even the report, is written.
    if (auto s = verifie_textes_bdh(entree, source); !s) return R::echec(s.message(), bilan);

    // Uniqueness of the sample index.
    bilan.doublons = doublons_libelle(table);
    // The report is written, copied and opened before the question, so it stays on disk whatever
    // the answer.
    if (!bilan.doublons.empty()) {
        const auto rapport = rapport_doublons(bilan.doublons, n);
        bilan.rapport = dossier / fs::u8path(nom_rapport_doublons(reglage.prefixe));
        if (auto s = ecrit_lignes_texte(bilan.rapport, rapport); !s)
            return R::echec(s.message(), bilan);
        if (services.presse_papier) {
            std::string texte;
            for (const auto& l : rapport)
                texte.append(l).append("\n");
            services.presse_papier(texte);
        }
        if (services.edite) services.edite(bilan.rapport);
        // The sense here is reversed compared with the other questions: Yes stops so the repeats
        // can be corrected, and No goes on with the export.
        if (boite.boite_message(
                "", "ON",
                texte_message_ou(1892,
                                 "%1 doublon(s) parmi les %2 analyses. Ouverture du fichier "
                                 "d'erreurs d'unicité et copie vers le presse-papier. (Oui) => il "
                                 "faut corriger ces duplicités ; (Non) => continuer malgré tout",
                                 {std::to_string(bilan.doublons.size()), std::to_string(n)})) ==
            'O')
            return arret();
    }
    const std::string tete = bilan.doublons.empty()
                                 ? texte_message_ou(1895, "===  Test d'index réussi ===")
                                 : texte_message_ou(1894, "!!! %1 doublon(s) présent(s) !!!",
                                                    {std::to_string(bilan.doublons.size())});
    // The estimate is n × (correspondence rows, at least 1, minus the heading row, plus 2) + 5.
    // For example, 10 analyses and 21 rows give 10 × 22 + 5 = 225. Rows naming no column and empty
    // values make the real count smaller.
    const long estimees =
        static_cast<long>(n) *
            (static_cast<long>(std::max<std::size_t>(formatage.correspondance.size(), 1)) - 1 + 2) +
        5;
    if (boite.boite_message("", "ON",
                            tete + "\n\n" +
                                texte_message_ou(1893,
                                                 "Voulez-vous générer les trois fichiers pour BDH+ "
                                                 "à partir des %1 analyses => environ %2 lignes ?",
                                                 {std::to_string(n), std::to_string(estimees)})) !=
        'O')
        return arret();
    const noms_bdh noms = noms_fichiers_bdh(reglage.prefixe);
    bilan.fichiers = {dossier / fs::u8path(noms.mesures), dossier / fs::u8path(noms.echantillons),
                      dossier / fs::u8path(noms.debits)};
    // Only the measurement file's existence is tested, standing for all three files.
    if (fs::exists(bilan.fichiers[0], ec)) {
        // An explicit false refuses with a message. Because of this, the test below is true only
        // when no answer was given, and an explicit true overwrites without asking.
        if (demande.ecraser == false)
            return R::echec(texte_message_ou(1873,
                                             "Les fichiers de préfixe %1 existent déjà dans %2 : "
                                             "aucun fichier n'a été écrit",
                                             {reglage.prefixe, reglage.repertoire}),
                            bilan);
        if (!demande.ecraser &&
            boite.boite_message(
                "", "ON",
                texte_message_ou(
                    1896, "Les fichiers de préfixe %1 existent déjà (%2 dans %3) : écraser ?",
                    {reglage.prefixe, noms.mesures, reglage.repertoire})) != 'O')
            return arret();
    }

    const auto avance = [&services](int pourcent) {
        if (services.progression) services.progression(pourcent);
    };
    avance(0);
    const contenu_bdh contenu = construit_fichiers_bdh(entree);
    std::vector<std::pair<fs::path, std::string>> a_ecrire;
    const std::string* textes[] = {&contenu.mesures, &contenu.echantillons, &contenu.debits};
    // Each content is converted to its bytes before anything is written. The progress reaches 33
    // and 66 after the first two conversions (k + 1 times 100 div 3).
    for (std::size_t k = 0; k < 3; ++k) {
        a_ecrire.emplace_back(bilan.fichiers[k], octets_cp1252_ou_utf8(*textes[k]));
        if (k < 2) avance(static_cast<int>(k + 1) * 100 / 3);
    }
    // On a failure the reason is returned, with the three paths already recorded in the bilan.
    if (auto s = ecrit_fichiers_ensemble(a_ecrire); !s) return R::echec(s.message(), bilan);
    avance(100);
    bilan.ecrits = true;
    // The 13 heading lines are added to the content lines: 5 each for the measurement and sample
    // files (four lines plus the heading) and 3 for the discharge file.
    bilan.lignes =
        contenu.lignes_mesures + contenu.lignes_echantillons + contenu.lignes_debits + 13;
    if (services.presse_papier) services.presse_papier(contenu.debits);
    // This warning is given whenever no analysis had a discharge value, even in batch use without
    // a clipboard.
    if (contenu.lignes_debits == 0)
        boite.information(
            texte_message_ou(1897,
                             "Fichier %1 : il n'y a aucun débit de récupéré, vérifier les "
                             "intitulés de colonnes NOM, Débit... dans %2",
                             {noms.debits, source}));
    // The closing message says the discharges are on the clipboard: only when they are.
    if (services.presse_papier)
        boite.information(
            texte_message_ou(1898,
                             "3 fichiers générés dans le répertoire %1 : %2, %3, %4, et le dernier "
                             "copié dans le presse-papier...",
                             {reglage.repertoire, noms.mesures, noms.echantillons, noms.debits}));
    return bilan;
}

} // namespace ondavia
