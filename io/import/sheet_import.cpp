// Importing one sheet of a laboratory workbook into a new analysis table.
#include "io/import/sheet_import.hpp"

#include "core/cell_numbers.hpp"
#include "core/cell_text.hpp"
#include "io/import/text_search.hpp"
#include "core/column_catalogue.hpp"
#include "core/questions.hpp"
#include "core/utf8_text.hpp"
#include "io/import/name_column.hpp"
#include "io/message_catalogue.hpp"

#include <algorithm>

namespace ondavia {

namespace {

// The header search covers 255 columns by 40 rows. A reading loop ends after 91 consecutive rows
// that hold no analysis.
constexpr int colonnes_entete = 255;
constexpr int lignes_entete = 40;
constexpr int non_analyses_max = 91;

// The first cell, column by column and top to bottom, that `convient` accepts.
template <class F> bool cherche_cellule(const source_feuille& f, int colonnes, int lignes, F convient, int& ligne, int& colonne) {
    // Scans column by column, so the leftmost match wins over a higher one: a cell at row 5 of
    // column 1 beats one at row 1 of column 3. Cells are upper-cased before the test, and `ligne`
    // and `colonne` are left untouched when nothing matches.
    for (int c = 1; c <= colonnes; ++c)
        for (int r = 1; r <= lignes; ++r)
            if (convient(majuscules(f.texte(r, c)))) {
                ligne = r;
                colonne = c;
                return true;
            }
    return false;
}

// A blank text gives the default; otherwise the number is truncated, so " 3 " gives 3.
int entier_ou(std::string_view texte, int defaut) {
    const std::string t = coupe_espaces(texte);
    if (t.empty()) return defaut;
    return static_cast<int>(lire_nombre(t));
}

// The columns read by their headings, in reading order, and how.
enum class lecteur { texte, seconde_occurrence, nombre };

// The order here is the order in which columns are filled. Groupe comes before the ions, so an
// empty major ion can still clear the Groupe cell read just before it. Supplementary columns come
// last.
std::vector<std::pair<std::string, lecteur>> colonnes_lues(const std::vector<std::string>& supplementaires) {
    std::vector<std::pair<std::string, lecteur>> c = {
        {"Libellé", lecteur::texte}, {"Date", lecteur::texte}, {"Groupe", lecteur::texte}, {"T°C", lecteur::nombre},
        {"pH", lecteur::seconde_occurrence}, {"c25°C", lecteur::seconde_occurrence},
        {"c25Lab", lecteur::seconde_occurrence},
    };
    for (const char* n : {"Ca", "Mg", "Na", "K", "Fer", "Fe(II)", "Fe(III)", "Mn", "Sr", "Li+", "Al", "NH4", "HCO3",
                          "CO3", "Cl", "SO4", "PO4", "NO3", "NO2", "HS-", "S2-", "F", "Br", "CO2", "SiO2", "H4SiO4",
                          "TOC", "18O", "13C", "a_C14", "2H", "3H", "eH", "densité", "O2", "Débit", "TAC"})
        c.emplace_back(n, lecteur::nombre);
    for (const auto& s : supplementaires)
        c.emplace_back(s, lecteur::nombre);
    return c;
}

// These seven ions decide whether an analysis keeps its Groupe cell when one of them is empty.
bool ion_majeur(std::string_view n) {
    return n == "HCO3" || n == "Cl" || n == "SO4" || n == "Ca" || n == "Mg" || n == "Na" || n == "K";
}

// The cell naming the sample column: "NOM", "NAME" (but not "SAMPLESITENAME") or a text
// beginning with "SAMPLE", column by column in the first 40 rows; a numbered name
// ("sample1") is a sample, not this heading.
bool cherche_entete_noms(const source_feuille& f, int& ligne, int& colonne) {
    return cherche_cellule(
        f, colonnes_entete, lignes_entete,
        [](const std::string& t) {
            // "NOM" or "NAME" may appear anywhere in the cell, but "SAMPLE" only at its start. A
            // data cell "Sample1" is excluded so that it is never taken for the header.
            const bool nom = contient(t, "NOM") || (contient(t, "NAME") && !contient(t, "SAMPLESITENAME")) ||
                             commence(t, "SAMPLE");
            return nom && !nom_numerote(t);
        },
        ligne, colonne);
}

// The cell of the Mg heading when no name heading exists: a cell that names Mg ('Mg',
// 'MG (mg/L)', 'Magnésium') when there is one, else the first holding "MG" at all.
bool cherche_entete_mg(const source_feuille& f, int& ligne, int& colonne) {
    // An exact Mg heading anywhere in the range wins first. Only when none exists does the first
    // cell merely containing "MG" count, so "Mg" in column 8 beats "MG total" in column 2.
    const std::string magnesium = majuscules("Magnésium");
    return cherche_cellule(
               f, colonnes_entete, lignes_entete,
               [&](const std::string& t) { return entete_nettoyee(t) == "MG" || t == "MAGNESIUM" || t == magnesium; },
               ligne, colonne) ||
           cherche_cellule(f, colonnes_entete, lignes_entete, [](const std::string& t) { return contient(t, "MG"); }, ligne,
                           colonne);
}

// Whether the header cell is read into a column of the table other than the names: one of the
// columns read, a coordinate or a Na+K column. Such a column is never the name column.
bool entete_lue(const std::string& cellule, const std::vector<std::pair<std::string, lecteur>>& lues,
                const table_correspondance& correspondance) {
    // An empty heading is never a read column. Each catalogue column is tried with a fresh search
    // state.
    if (est_vide(cellule)) return false;
    if (!colonne_coordonnee(cellule).empty() || entete_sodium_potassium(cellule)) return true;
    for (const auto& [nom, quel] : lues) {
        etat_recherche etat;
        if (entete_designe(cellule, nom, correspondance, etat, false)) return true;
    }
    return false;
}

// The first header cell of row `r` that stands for sodium and potassium together, 0 if none.
int colonne_sodium_potassium(const source_feuille& f, int r) {
    // Scans the header row left to right and returns the first match.
    for (int c = 1; c <= colonnes_entete; ++c)
        if (entete_sodium_potassium(f.texte(r, c))) return c;
    return 0;
}

// The header cells of row `r` that no column took (`prises`, indexed by sheet column): a
// coordinate fills a column of its own, added to the table when it lacks it, for the analyses
// from row `premiere` of the table read from the sheet rows `lignes_feuille`, unless a heading
// already filled that column (`remplies`); the other headings are returned as written.
std::vector<std::string> reste_de_l_entete(const source_feuille& f, int r, const std::vector<bool>& prises,
                                           std::vector<std::string>& remplies, table_analyses& t,
                                           const std::vector<int>& lignes_feuille, int premiere) {
    // `prises` has one flag per sheet column from 1 to 255. A coordinate heading already in
    // `remplies` is listed as unused, so a second latitude column is returned by name rather than
    // overwriting the first.
    std::vector<std::string> restes;
    for (int c = 1; c <= colonnes_entete; ++c) {
        const std::string cellule = f.texte(r, c);
        if (prises[static_cast<std::size_t>(c)] || est_vide(cellule)) continue;
        const std::string coordonnee = colonne_coordonnee(cellule);
        if (coordonnee.empty() || std::find(remplies.begin(), remplies.end(), coordonnee) != remplies.end()) {
            restes.push_back(coupe_espaces(cellule));
            continue;
        }
        // Automatic column creation is switched on only for this lookup and then restored, so the
        // coordinate column is added when the table lacks it without changing the table's setting
        // for later lookups.
        remplies.push_back(coordonnee);
        const bool automatique = t.ajout_automatique();
        t.definit_ajout_automatique(true);
        const int colonne = t.indice_colonne(coordonnee);
        t.definit_ajout_automatique(automatique);
        for (std::size_t i = 0; i < lignes_feuille.size(); ++i) {
            const std::string brute = f.texte(lignes_feuille[i], c);
            // A coordinate that is no plain number (45°12'N, a UTM zone) is kept as written.
            std::string valeur = nettoie_nombre(brute);
            if (est_vide(valeur) && !est_vide(brute)) valeur = coupe_espaces(brute);
            // The i-th read sheet row goes to table row `premiere + i`, which is 1 for a new table
            // or the first appended analysis when adding.
            t.ecrit(colonne, premiere + static_cast<int>(i), std::move(valeur));
        }
    }
    return restes;
}

// Why an import found no analysis: the name column and the header row it looked under.
std::string sans_analyse(const source_feuille& f, int r, int s) {
    // Combines three catalogue texts with the heading found, its column and its row.
    return texte_message(1140) + " <" + coupe_espaces(f.texte(r, s)) + ">, " + texte_message(1141) + " " +
           std::to_string(s) + ", " + texte_message(1142) + " " + std::to_string(r);
}

// Used both when the stop callback fires and when the user declines a question.
statut arrete() {
    return statut::echec(texte_message(1015));
}

} // namespace

resultat<import_feuille> importe_feuille(const source_feuille& f, int numero, const options_import& o,
                                         const table_especes& especes, const table_correspondance& correspondance) {
    // Stops only when a callback is set and returns true.
    const auto stop = [&o] { return o.arret && o.arret(); };
    import_feuille resultat_import{table_analyses(o.colonnes_supplementaires), {}, {}, {}, {}, o.ne_pas_vider_groupe,
                                   0, 0, {}, {}};
    // 1. The header row and the name column.
    int r = 0, s = 0;
    bool repli = false;
    const bool trouve = cherche_entete_noms(f, r, s);
    if (trouve) {
        const std::string cellule = f.texte(r, s);
        const std::string m = majuscules(cellule);
        // A heading holding NAME but not NOM is shown with the header row's cells 1 to s+10 joined
        // by " - ", and any answer but 'O' stops the import.
        if (contient(m, "NAME") && !contient(m, "NOM")) {
            std::string ligne;
            for (int c = 1; c <= s + 10; ++c)
                ligne += (c > 1 ? " - " : "") + f.texte(r, c);
            const std::string r_texte = std::to_string(r);
            const std::string question =
                " Repérage des intitulés de toutes les colonnes : chercher la cellule contant NOM ou NAME\n\n    trouvé <" +
                cellule + ">\n" + "vérifier que la ligne des intitulés soit bien en ligne " + r_texte +
                " du fichier XLS\n" + " ligne " + r_texte + " :\n" + ligne + "..." + "\n\n" +
                " sinon renommer la cellule <" + cellule +
                "> du fichier source (elle ne plus contenir du tout NOM ou NAME ou nom ou name...) " + "\n\n\n" +
                " Continuer ? " + "\n";
            if (questions_courantes().boite_message("Ondavia", "ON", question) != 'O') return arrete();
        }
    } else if (cherche_entete_mg(f, r, s)) {
        // 2. No name heading: the Mg row is the header; the names are in the column that looks
        // most like names among the first 12 that no other column of the table reads.
        const int colonne_mg = s;
        const auto lues = colonnes_lues(o.colonnes_supplementaires);
        std::vector<double> scores;
        std::vector<bool> exclues, identifiants;
        // Each of the first 12 columns is scored on the 10 rows under the header. A column read as
        // data is excluded, and an identifier heading is preferred.
        for (int c = 1; c <= 12; ++c) {
            std::vector<std::string> cellules;
            for (int l = r + 1; l <= r + 10; ++l)
                cellules.push_back(f.texte(l, c));
            scores.push_back(score_noms(cellules));
            exclues.push_back(entete_lue(f.texte(r, c), lues, correspondance));
            identifiants.push_back(entete_d_identifiant(f.texte(r, c)));
        }
        // The chooser returns a 0-based index, while sheet columns start at 1.
        s = static_cast<int>(meilleure_colonne_noms(scores, exclues, identifiants)) + 1;
        const std::string question = " La colonne <Noms, Name, Sample> est absente.\n <Mg> semblant être une recherche pertinente...\n < Mg > a été trouvé en ligne " +
                                     std::to_string(r) + "\n" + " et le calcul a détecté les <Noms> en colonne " +
                                     std::to_string(s) + "\n" + " Continuer ? " + "\n";
        if (questions_courantes().boite_message(" Importation de données ", "ON", question) != 'O') return arrete();
        // A row of units under the headings ('mg/L') is passed over; a first analysis is not.
        repli = cellule_d_unite(f.texte(r + 1, colonne_mg));
    } else {
        // 5. Nothing to take the names from.
        return statut::echec(texte_message(673) + texte_message(976) + std::to_string(numero));
    }
    resultat_import.ligne_entete = r;
    resultat_import.colonne_noms = s;

    // 3. The range of analyses.
    const int du = entier_ou(o.du, 1);
    const bool borne = !coupe_espaces(o.au).empty();
    const int au = entier_ou(o.au, 0);
    int premiere = r + du;
    long long maximum = -1;
    if (borne && au >= du) maximum = au - du + 1;
    // When `au` is below `du`, the scan starts at the header row itself and has no cap.
    if (borne && au < du) premiere = r;
    if (repli) ++premiere;

    // 4. The analyses.
    table_analyses& t = resultat_import.table;
    const int c_nom = t.cherche_colonne("Nom");
    const int c_n = t.cherche_colonne("n");
    // A leading "-" inverts the filter: "-BL" drops names beginning with BL, while "BL" keeps only
    // those. The comparison is on upper-cased text.
    std::string filtre = majuscules(coupe_espaces(o.filtre));
    const bool exclut = !filtre.empty() && filtre.front() == '-';
    if (exclut) filtre.erase(0, 1);
    std::vector<int> lignes_feuille;
    int non_analyses = 0;
    // The counter resets at each analysis, so only 91 non-analysis rows in a row end the scan.
    // Rows dropped by the filter neither count toward it nor reset it.
    for (int ligne = premiere; non_analyses < non_analyses_max; ++ligne) {
        if (stop()) return arrete();
        // The cap counts analyses kept, not sheet rows.
        if (maximum >= 0 && static_cast<long long>(lignes_feuille.size()) >= maximum) break;
        const std::string nom = f.texte(ligne, s);
        const std::string m = majuscules(coupe_espaces(nom));
        if (ligne_sans_analyse(m)) {
            ++non_analyses;
            continue;
        }
        if (!filtre.empty() && commence(m, filtre) == exclut) continue;
        non_analyses = 0;
        // Fails as soon as one more analysis would exceed the import limit.
        if (static_cast<int>(lignes_feuille.size()) + 1 > analyses_max_import)
            return statut::echec(texte_message(974) + std::to_string(analyses_max_import + 1) + "\n" + texte_message(975));
        lignes_feuille.push_back(ligne);
        const int k = t.ajoute_analyse();
        t.ecrit(c_n, k, std::to_string(k));
        t.ecrit(c_nom, k, nom);
        for (const char* oui : {"XY", "Stat", "Korjinski"})
            t.ecrit(t.cherche_colonne(oui), k, "oui");
    }
    const int n = static_cast<int>(lignes_feuille.size());
    if (n == 0) {
        std::string pourquoi = sans_analyse(f, r, s);
        // A hint is added when a filter or a row range may be the reason nothing was found.
        if (!filtre.empty() || !coupe_espaces(o.du).empty() || borne) pourquoi += "\n" + texte_message(1143);
        return statut::echec(pourquoi);
    }

    // 6. Many analyses: whether missing major ions empty the group.
    if (n > 50 && !resultat_import.ne_pas_vider_groupe) {
        const std::string titre = texte_message(949) + " " + std::to_string(n);
        if (questions_courantes().boite_message(titre, "ON", texte_message(947) + "\n\n" + texte_message(948), "Non", "Oui") == 'N')
            resultat_import.ne_pas_vider_groupe = true;
    }

    // 7. Every column by its heading; a Na+K column fills Na when no heading names Na alone.
    const int c_groupe = t.cherche_colonne("Groupe");
    int colonne_groupe_feuille = 0;
    // The name column is marked taken so it is never listed among unused headings.
    std::vector<bool> prises(colonnes_entete + 1, false);
    prises[static_cast<std::size_t>(s)] = true;
    std::vector<std::string> remplies;
    for (const auto& [nom, quel] : colonnes_lues(o.colonnes_supplementaires)) {
        if (stop()) return arrete();
        const int c = t.cherche_colonne(nom);
        // A catalogue column that the table does not have is skipped entirely.
        if (c < 0) continue;
        bool ms = false;
        int cf = colonne_de(f, r, nom, correspondance, quel == lecteur::seconde_occurrence, &ms);
        // With no Na heading, the first Na+K column is read as Na and a notice names it.
        if (cf == 0 && nom == "Na" && (cf = colonne_sodium_potassium(f, r)) > 0)
            resultat_import.avis.push_back(texte_message(1146) + " <" + coupe_espaces(f.texte(r, cf)) + "> " +
                                           texte_message(1147));
        // A column absent from the sheet is emptied for every analysis, except Groupe, which is
        // set to "1".
        if (cf == 0) {
            for (int k = 1; k <= n; ++k)
                t.ecrit(c, k, nom == "Groupe" ? "1" : "");
            continue;
        }
        prises[static_cast<std::size_t>(cf)] = true;
        // Recorded so that a coordinate heading cannot refill a column already filled here.
        remplies.push_back(nom);
        // Only the last far column found is kept in the warning.
        if (cf > o.n_col_lointaine)
            resultat_import.colonne_lointaine = texte_message(891) + nom + texte_message(892) + " " + std::to_string(cf) +
                                                " " + texte_message(893);
        if (nom == "Groupe") colonne_groupe_feuille = cf;
        // The molar mass and charge from the species table feed the unit conversion, which applies
        // only to numeric concentration columns.
        const long double masse = especes.valeur_espece('M', nom);
        const int charge = static_cast<int>(especes.valeur_espece('Q', nom));
        const bool convertir = quel == lecteur::nombre && est_concentration(nom);
        for (int k = 1; k <= n; ++k) {
            const int ligne = lignes_feuille[static_cast<std::size_t>(k - 1)];
            const std::string brute = f.texte(ligne, cf);
            std::string valeur;
            if (quel == lecteur::texte) {
                valeur = coupe_espaces(brute);
                // Groupe keeps only its digits, so "G 12" becomes "12".
                if (nom == "Groupe") std::erase_if(valeur, [](char ch) { return ch < '0' || ch > '9'; });
            } else {
                valeur = nettoie_nombre(brute, nom == "TAC" ? 2 : 4);
                // When colonne_de reports the flag for this heading, c25°C values are multiplied
                // by 1000.
                if (ms && nom == "c25°C") valeur = multiplie_nombre(valeur, 1000);
                if (convertir) valeur = convertit_unite(valeur, o.unite, masse, charge);
                // An empty major ion clears the analysis's Groupe cell and logs the sheet row,
                // unless the user chose to keep groups.
                if (ion_majeur(nom) && est_vide(valeur) && !resultat_import.ne_pas_vider_groupe) {
                    t.ecrit(c_groupe, k, "");
                    resultat_import.journal.push_back(texte_message(841) + " " + std::to_string(ligne) + " : " + nom +
                                                      " = " + texte_message(842));
                }
            }
            t.ecrit(c, k, std::move(valeur));
        }
    }

    // Coordinates kept, every other heading left named.
    resultat_import.non_utilises = reste_de_l_entete(f, r, prises, remplies, t, lignes_feuille, 1);
    if (!resultat_import.non_utilises.empty())
        resultat_import.avis.push_back(avis_non_utilises(1144, resultat_import.non_utilises));

    // 8. Legends written under the analyses in the Groupe column.
    if (colonne_groupe_feuille > 0 && coupe_espaces(o.du).empty() && n > 0) {
        const int apres = lignes_feuille.back() + 1;
        for (int ligne = apres; ligne < apres + 39 && resultat_import.legendes.size() < 30; ++ligne) {
            std::string legende = f.texte(ligne, colonne_groupe_feuille);
            if (!est_vide(legende)) resultat_import.legendes.push_back(std::move(legende));
        }
    }

    // 9. The place: "Lieu : Rhône" in the top left corner of the sheet gives "Rhône".
    int rl = 0, cl = 0;
    // Searches only the top-left 5 by 5 cells. The text is taken from its seventh character on:
    // "Lieu : Rhône" gives " Rhône", and the leading spaces are then removed. A cell shorter than
    // seven characters gives an empty place.
    if (cherche_cellule(f, 5, 5, [](const std::string& t) { return contient(t, "LIEU"); }, rl, cl)) {
        const std::string cellule = f.texte(rl, cl);
        std::string lieu = cellule.substr(std::min(octet_du_caractere(cellule, 6), cellule.size()));
        lieu.erase(0, lieu.find_first_not_of(' '));
        resultat_import.lieu = lieu;
    }

    // 10. Few analyses: the Stiff and Schoeller slots numbered from the first.
    if (n <= 40)
        for (int k = 1; k <= n; ++k)
            t.ecrit(t.cherche_colonne("Stiff"), k, std::to_string(k));
    if (n <= 14)
        for (int k = 1; k <= n; ++k)
            t.ecrit(t.cherche_colonne("Schoeller"), k, std::to_string(k));
    return resultat_import;
}

// Appends to the given table. Unlike importe_feuille there is no Mg fallback, no question and no
// row range: the scan starts at the header row itself and stops once the table holds 10500
// analyses.
resultat<ajout_feuille> ajoute_feuille(const source_feuille& f, int numero, const options_import& o, int groupe,
                                       const table_especes& especes, const table_correspondance& correspondance,
                                       table_analyses table) {
    const auto stop = [&o] { return o.arret && o.arret(); };
    int r = 0, s = 0;
    if (!cherche_entete_noms(f, r, s))
        return statut::echec(texte_message(673) + texte_message(976) + std::to_string(numero));
    ajout_feuille resultat{std::move(table), {}, 0, {}, {}};
    table_analyses& t = resultat.table;
    const int c_nom = t.cherche_colonne("Nom");
    const int c_n = t.cherche_colonne("n");
    const int c_groupe = t.cherche_colonne("Groupe");
    const int premiere_nouvelle = t.nb_analyses() + 1;
    const std::string filtre = coupe_espaces(o.filtre);
    std::vector<int> lignes_feuille;
    int non_analyses = 0;
    for (int ligne = r; non_analyses < non_analyses_max && t.nb_analyses() < 10500; ++ligne) {
        if (stop()) return arrete();
        const std::string nom = f.texte(ligne, s);
        const std::string brut = coupe_espaces(nom);
        const std::string m = majuscules(brut);
        // The heading words are matched here as written, case-sensitively, and NOM, NAME or SAMPLE
        // must begin the cell.
        if (brut.empty() || brut == "Bicarbonates" || brut == "Cations" || brut == "Anions" ||
            ((commence(m, "NOM") || commence(m, "NAME") || commence(m, "SAMPLE")) && !nom_numerote(m))) {
            ++non_analyses;
            continue;
        }
        // The filter here keeps only names exactly equal to it, case-sensitively, with no "-"
        // inversion.
        if (!filtre.empty() && brut != filtre) continue;
        lignes_feuille.push_back(ligne);
        const int k = t.ajoute_analyse();
        t.ecrit(c_n, k, std::to_string(k));
        t.ecrit(c_nom, k, nom);
        t.ecrit(t.cherche_colonne("XY"), k, "oui");
    }
    const int n = static_cast<int>(lignes_feuille.size());
    if (n == 0) {
        std::string pourquoi = sans_analyse(f, r, s);
        if (!filtre.empty()) pourquoi += "\n" + texte_message(1143);
        return statut::echec(pourquoi);
    }
    resultat.ajoutees = n;
    std::vector<bool> prises(colonnes_entete + 1, false);
    prises[static_cast<std::size_t>(s)] = true;
    std::vector<std::string> remplies;
    for (const auto& [nom, quel] : colonnes_lues(o.colonnes_supplementaires)) {
        if (stop()) return arrete();
        const int c = t.cherche_colonne(nom);
        if (c < 0) continue;
        bool ms = false;
        int cf = colonne_de(f, r, nom, correspondance, quel == lecteur::seconde_occurrence, &ms);
        if (cf == 0 && nom == "Na" && (cf = colonne_sodium_potassium(f, r)) > 0)
            resultat.avis.push_back(texte_message(1146) + " <" + coupe_espaces(f.texte(r, cf)) + "> " +
                                    texte_message(1147));
        // A missing Groupe column gives the new analyses the requested group number. Other missing
        // columns are left as they are in the existing rows.
        if (cf == 0) {
            if (nom == "Groupe")
                for (int k = premiere_nouvelle; k < premiere_nouvelle + n; ++k)
                    t.ecrit(c, k, std::to_string(groupe));
            continue;
        }
        prises[static_cast<std::size_t>(cf)] = true;
        remplies.push_back(nom);
        const long double masse = especes.valeur_espece('M', nom);
        const int charge = static_cast<int>(especes.valeur_espece('Q', nom));
        // Only Libellé and Date are read as text. Groupe is read like a number and trimmed, not
        // stripped to its digits.
        const bool texte = nom == "Libellé" || nom == "Date";
        const bool convertir = quel == lecteur::nombre && est_concentration(nom);
        for (int i = 0; i < n; ++i) {
            // The i-th read sheet row fills the i-th appended analysis.
            const int k = premiere_nouvelle + i;
            const std::string brute = f.texte(lignes_feuille[static_cast<std::size_t>(i)], cf);
            std::string valeur;
            if (texte) {
                valeur = coupe_espaces(brute);
            } else {
                valeur = nettoie_nombre(brute, nom == "TAC" ? 2 : 4);
                if (ms && nom == "c25°C") valeur = multiplie_nombre(valeur, 1000);
                if (convertir) valeur = convertit_unite(valeur, o.unite, masse, charge);
                if (nom == "Groupe") valeur = coupe_espaces(valeur);
                // Uses the option as given, since no question is asked here.
                if (ion_majeur(nom) && est_vide(valeur) && !o.ne_pas_vider_groupe) {
                    t.ecrit(c_groupe, k, "");
                    resultat.journal.push_back(texte_message(841) + " " +
                                               std::to_string(lignes_feuille[static_cast<std::size_t>(i)]) + " : " + nom +
                                               " = " + texte_message(842));
                }
            }
            t.ecrit(c, k, std::move(valeur));
        }
    }
    // Coordinates are written from the first appended analysis, leaving the existing rows
    // untouched.
    resultat.non_utilises = reste_de_l_entete(f, r, prises, remplies, t, lignes_feuille, premiere_nouvelle);
    if (!resultat.non_utilises.empty()) resultat.avis.push_back(avis_non_utilises(1144, resultat.non_utilises));
    return resultat;
}

} // namespace ondavia
