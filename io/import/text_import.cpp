// Importing a laboratory table written as text.
#include "io/import/text_import.hpp"

#include "core/cell_numbers.hpp"
#include "core/cell_text.hpp"
#include "io/import/text_search.hpp"
#include "core/column_catalogue.hpp"
#include "core/utf8_text.hpp"
#include "io/import/name_column.hpp"
#include "io/import/sheet_import.hpp"
#include "io/message_catalogue.hpp"

#include <algorithm>

namespace ondavia {

namespace {

std::vector<std::string> champs(const std::string& ligne) {
    std::vector<std::string> c;
    std::size_t debut = 0;
    for (;;) {
        const auto tab = ligne.find('\t', debut);
        c.push_back(ligne.substr(debut, tab == std::string::npos ? std::string::npos : tab - debut));
        if (tab == std::string::npos) return c;
        debut = tab + 1;
    }
}

// A comma-separated line as tab-separated fields; double quotes group a field that holds
// commas ("Puits, nord") and a doubled quote stands for one.
std::string virgules_en_tabulations(const std::string& ligne) {
    std::string r;
    bool guillemets = false;
    for (std::size_t i = 0; i < ligne.size(); ++i) {
        const char c = ligne[i];
        if (c == '"') {
            if (guillemets && i + 1 < ligne.size() && ligne[i + 1] == '"') {
                r += '"';
                ++i;
            } else {
                guillemets = !guillemets;
            }
        } else if (c == ',' && !guillemets) {
            r += '\t';
        } else {
            r += c;
        }
    }
    return r;
}

// UTF-8 letters read as two Windows-1252 characters, repaired in a heading.
std::string repare_accents(std::string t) {
    static const std::pair<const char*, const char*> paires[] = {
        {"Ã©", "é"}, {"Â°", "°"}, {"Ã´", "ô"}, {"Ã¨", "è"}, {"Ã§", "ç"},
        {"Ã\xC2\xA0", "à"}, {"Ã¢", "â"}, {"Ãª", "ê"}, {"Ã®", "î"}, {"Ã»", "û"},
    };
    for (const auto& [faux, vrai] : paires)
        for (auto p = t.find(faux); p != std::string::npos; p = t.find(faux, p))
            t.replace(p, std::string_view(faux).size(), vrai);
    return t;
}

// The fields of a line as read before the separator is known: tabs when it holds one, else
// commas when it holds one (double quotes grouping), else the whole line.
std::vector<std::string> champs_probables(const std::string& ligne) {
    if (ligne.find('\t') == std::string::npos && ligne.find(',') != std::string::npos)
        return champs(virgules_en_tabulations(ligne));
    return champs(ligne);
}

// Whether a heading names the sample column: it holds NOM, NAME or SAMPLE and is no numbered
// name ("sample1" is a sample, not a heading).
bool entete_de_noms(const std::string& champ) {
    const std::string m = majuscules(champ);
    return (contient(m, "NOM") || contient(m, "NAME") || contient(m, "SAMPLE")) && !nom_numerote(m);
}

// What a heading of the text table stands for, upper-cased as the columns are looked up: the
// heading cleaned, cut at "(" and "[", and mapped by the built-in synonyms, then by the
// correspondence file. "Fe(II)" and "Fe(III)" keep their names, which the cut would make
// "FE" (Fer); a Na+K heading gives "NA+K", which the import reads as Na when the table has
// no Na. With `telle_quelle` the heading is only trimmed (field 1 of a name heading line).
std::string nom_d_entete(const std::string& brute, const table_correspondance& correspondance, bool telle_quelle) {
    std::string l;
    for (const char c : brute)
        if (c != '+' && c != '-' && c != '"') l += c;
    std::string h = coupe_espaces(repare_accents(l));
    if (telle_quelle) return majuscules(h);
    h = majuscules(h);
    std::string serre = h;
    std::erase(serre, ' ');
    if (commence(serre, "FE(III)")) return "FE(III)";
    if (commence(serre, "FE(II)")) return "FE(II)";
    if (const auto p = h.find('('); p != std::string::npos) h.erase(p);
    if (const auto p = h.find('['); p != std::string::npos) h.erase(p);
    h = majuscules(coupe_espaces(h));
    if (auto s = synonyme_texte(h)) return majuscules(*s);
    if (entete_sodium_potassium(brute)) return "NA+K";
    if (auto n = correspondance.nom_pour_entete(h)) return majuscules(*n);
    return h;
}

bool colonne_texte(std::string_view nom) {
    return nom == "n" || nom == "Libellé" || nom == "Date" || nom == "Groupe";
}

} // namespace

std::optional<unite_source> unite_du_fichier(const std::vector<std::string>& lignes, std::string* declaree) {
    for (const auto& brute : lignes) {
        std::string l = brute;
        std::replace_if(l.begin(), l.end(), [](char c) { return c == '\t' || c == ';'; }, ' ');
        l = coupe_espaces(l);
        if (l.rfind("#unit=", 0) != 0) continue;
        const std::string u = coupe_espaces(std::string_view(l).substr(6));
        if (declaree) *declaree = u;
        if (u == "mg/L") return unite_source::mg_l;
        if (u == "meq/L") return unite_source::meq_l;
        if (u == "mmol/L") return unite_source::mmol_l;
        return std::nullopt;
    }
    return std::nullopt;
}

resultat<import_texte> importe_lignes_texte(const std::vector<std::string>& lignes_brutes, const std::string& nom_fichier,
                                            unite_source unite, const table_especes& especes,
                                            const table_correspondance& correspondance,
                                            const std::vector<std::string>& supplementaires,
                                            const std::function<bool()>& arret) {
    const char d = separateur_decimal();
    std::vector<std::string> lignes = lignes_brutes;
    for (auto& l : lignes)
        std::replace(l.begin(), l.end(), ';', '\t');

    // The columns read, in reading order.
    std::vector<std::string> noms = {"n",      "Cations", "Anions", "Libellé", "TDS",   "Date",
                                     "Groupe", "T°C",     "pH",     "c25°C",   "c25Lab"};
    for (const char* x : {"Ca", "Mg", "Na", "K", "Fer", "Fe(II)", "Fe(III)", "Mn", "Sr", "Li+", "Al", "NH4", "HCO3", "CO3",
                          "Cl", "SO4", "PO4", "NO3", "NO2", "HS-", "S2-", "F", "Br", "CO2", "SiO2", "H4SiO4", "TOC", "18O",
                          "13C", "a_C14", "2H", "3H", "eH", "densité", "O2", "Débit", "TAC"})
        noms.emplace_back(x);
    noms.insert(noms.end(), supplementaires.begin(), supplementaires.end());

    // The header line: the first with a name heading or, before any, with a heading naming
    // Mg (the names are then chosen below). Each line is split by what it holds (tabs, else
    // commas), so that a comma-separated table is recognised by its header, name heading or
    // not; a later line whose text happens to hold "nom" never takes the header's place.
    int entete = -1;
    bool avec_noms = false;
    for (std::size_t k = 0; k < lignes.size() && entete < 0; ++k) {
        const auto c = champs_probables(lignes[k]);
        avec_noms = std::any_of(c.begin(), c.end(), entete_de_noms);
        const auto nomme_mg = [&](const std::string& f) { return nom_d_entete(f, correspondance, false) == "MG"; };
        if (avec_noms || std::any_of(c.begin(), c.end(), nomme_mg)) entete = static_cast<int>(k);
    }
    if (entete < 0 || (lignes[static_cast<std::size_t>(entete)].find('\t') == std::string::npos &&
                       lignes[static_cast<std::size_t>(entete)].find(',') == std::string::npos)) {
        const std::string ligne = entete >= 0 ? lignes[static_cast<std::size_t>(entete)] : std::string();
        return resultat<import_texte>::echec(texte_message(982) + " " + nom_fichier + "\r" + texte_message(983) + "\n" +
                                             "<" + ligne + ">  sur " + std::to_string(lignes.size()) + "  " +
                                             texte_message(392) + texte_message(983));
    }
    const std::size_t ligne_entete = static_cast<std::size_t>(entete);
    // A header with commas but neither tabs nor semicolons: comma-separated, "." decimals.
    if (lignes[ligne_entete].find('\t') == std::string::npos)
        for (auto& l : lignes)
            l = virgules_en_tabulations(l);

    // The headings as written, and what each stands for (upper-cased).
    const std::vector<std::string> brutes = champs(lignes[ligne_entete]);
    std::vector<std::string> entetes;
    for (std::size_t k = 0; k < brutes.size(); ++k)
        entetes.push_back(nom_d_entete(brutes[k], correspondance, avec_noms && k == 0));
    for (auto& l : lignes)
        std::replace_if(l.begin(), l.end(), [](char c) { return c == '.' || c == ','; }, d);

    import_texte r{table_analyses(supplementaires), "Lieu :", {}, {}};
    // The name column: the keyword's field, else the column whose cells look most like names
    // among the first 12 that no other column of the table reads.
    std::size_t colonne_noms = 0;
    std::size_t premiere_analyse = ligne_entete + 1;
    if (avec_noms) {
        std::string cle;
        for (const char* mot : {"NOM", "NAME", "SAMPLE"}) {
            const auto tient = [mot](const std::string& e) { return contient(e, mot); };
            if (std::any_of(entetes.begin(), entetes.end(), tient)) cle = mot;
        }
        for (std::size_t k = 0; k < entetes.size(); ++k)
            if (contient(entetes[k], cle)) {
                colonne_noms = k;
                break;
            }
    } else {
        std::vector<double> scores;
        std::vector<bool> exclues, identifiants;
        for (std::size_t col = 0; col < 12 && col < entetes.size(); ++col) {
            std::vector<std::string> cellules;
            for (std::size_t k = ligne_entete + 1; k < lignes.size() && k <= ligne_entete + 10; ++k) {
                const auto c = champs(lignes[k]);
                if (col < c.size()) cellules.push_back(c[col]);
            }
            scores.push_back(score_noms(cellules));
            const auto lit = [&](const std::string& n) { return majuscules(n) == entetes[col]; };
            const bool lue = std::any_of(noms.begin(), noms.end(), lit);
            exclues.push_back(lue || entetes[col] == "NA+K" || !colonne_coordonnee(brutes[col]).empty());
            identifiants.push_back(entete_d_identifiant(brutes[col]));
        }
        colonne_noms = meilleure_colonne_noms(scores, exclues, identifiants);
        r.avis.push_back(texte_message(1148) + " <" + coupe_espaces(brutes[colonne_noms]) + ">");
        // A row of units under the headings ('mg/L' under Mg) is passed over, as in sheets.
        const auto mg = static_cast<std::size_t>(std::find(entetes.begin(), entetes.end(), "MG") - entetes.begin());
        if (ligne_entete + 1 < lignes.size()) {
            const auto c = champs(lignes[ligne_entete + 1]);
            if (mg < c.size() && cellule_d_unite(c[mg])) premiere_analyse = ligne_entete + 2;
        }
    }

    // The place: the first line up to the header naming it ("Lieu : Rhône" gives Rhône).
    for (std::size_t k = 0; k <= ligne_entete; ++k) {
        const auto c = champs(lignes[k]);
        const auto f = std::find_if(c.begin(), c.end(), [](const std::string& x) { return contient(majuscules(x), "LIEU"); });
        if (f == c.end()) continue;
        std::string lieu = f->substr(std::min(octet_du_caractere(*f, 6), f->size()));
        lieu = coupe_espaces(lieu);
        if (lieu.empty() && f + 1 != c.end()) lieu = coupe_espaces(*(f + 1));
        if (!lieu.empty()) r.lieu = lieu;
        break;
    }

    // The analyses: every later line whose name cell names a sample (not empty, not a heading
    // such as "Sample" or "Nom de l'échantillon"; "sample1" is a sample).
    table_analyses& t = r.table;
    std::vector<std::vector<std::string>> analyses;
    for (std::size_t k = premiere_analyse; k < lignes.size(); ++k) {
        if (arret && arret()) return resultat<import_texte>::echec(texte_message(1015));
        auto c = champs(lignes[k]);
        if (colonne_noms >= c.size() || ligne_sans_analyse(c[colonne_noms])) continue;
        if (static_cast<int>(analyses.size()) + 1 > analyses_max_import)
            return resultat<import_texte>::echec(texte_message(974) + std::to_string(analyses_max_import + 1) + "\n" +
                                                 texte_message(975));
        const int rang = t.ajoute_analyse();
        t.ecrit(t.cherche_colonne("Nom"), rang, coupe_espaces(c[colonne_noms]));
        analyses.push_back(std::move(c));
    }
    const int n = static_cast<int>(analyses.size());
    if (n == 0)
        return resultat<import_texte>::echec(nom_fichier + " : " + texte_message(1140) + " <" +
                                             coupe_espaces(brutes[colonne_noms]) + ">, " + texte_message(1141) + " " +
                                             std::to_string(colonne_noms + 1) + ", " + texte_message(1142) + " " +
                                             std::to_string(ligne_entete + 1));

    // The columns, each from the field its heading names; a heading is used once. A Na+K
    // column fills Na when no heading names Na alone.
    if (colonne_noms < entetes.size()) entetes[colonne_noms] = "_";
    if (std::find(entetes.begin(), entetes.end(), "NA") == entetes.end())
        if (const auto f = std::find(entetes.begin(), entetes.end(), "NA+K"); f != entetes.end()) {
            *f = "NA";
            const std::string& brute = brutes[static_cast<std::size_t>(f - entetes.begin())];
            r.avis.push_back(texte_message(1146) + " <" + coupe_espaces(brute) + "> " + texte_message(1147));
        }
    const auto lit_colonne = [&](int c, std::size_t champ, bool texte, bool concentration, int decimales,
                                 long double masse, int charge) {
        for (int k = 1; k <= n; ++k) {
            const auto& ligne = analyses[static_cast<std::size_t>(k - 1)];
            std::string v = champ < ligne.size() ? coupe_espaces(ligne[champ]) : std::string();
            if (!texte) {
                v = aligne_decimale(v, decimales);
                if (concentration) v = convertit_unite(v, unite, masse, charge);
            }
            t.ecrit(c, k, std::move(v));
        }
    };
    std::vector<std::string> remplies; // the columns filled from a heading
    for (const auto& nom : noms) {
        if (arret && arret()) return resultat<import_texte>::echec(texte_message(1015));
        const auto f = std::find(entetes.begin(), entetes.end(), majuscules(nom));
        int c = t.cherche_colonne(nom);
        if (f == entetes.end()) {
            if (c < 0) continue;
            for (int k = 1; k <= n; ++k)
                t.ecrit(c, k, nom == "n" ? std::to_string(k) : nom == "Groupe" ? "1" : "");
            continue;
        }
        const auto champ = static_cast<std::size_t>(f - entetes.begin());
        *f = "_";
        remplies.push_back(nom);
        if (c < 0) {
            // "Cations", "Anions": a heading the catalogue lacks becomes a column of the table.
            t.definit_ajout_automatique(true);
            c = t.indice_colonne(nom);
            t.definit_ajout_automatique(false);
        }
        if (c < 0) continue;
        // What the column is decided once for all its cells.
        const bool texte = colonne_texte(nom);
        lit_colonne(c, champ, texte, !texte && est_concentration(nom), nom == "TAC" ? 2 : 4,
                    especes.valeur_espece('M', nom), static_cast<int>(especes.valeur_espece('Q', nom)));
    }

    // Coordinates are kept in columns of their own, added to the table when it lacks them;
    // every other heading left is named in a notice, so that no column is lost unsaid.
    for (std::size_t champ = 0; champ < entetes.size(); ++champ) {
        if (entetes[champ] == "_" || est_vide(brutes[champ])) continue;
        const std::string coordonnee = colonne_coordonnee(brutes[champ]);
        if (!coordonnee.empty() && std::find(remplies.begin(), remplies.end(), coordonnee) == remplies.end()) {
            t.definit_ajout_automatique(true);
            const int c = t.indice_colonne(coordonnee);
            t.definit_ajout_automatique(false);
            lit_colonne(c, champ, false, false, 4, 0, 0);
            remplies.push_back(coordonnee);
            continue;
        }
        r.non_utilises.push_back(coupe_espaces(brutes[champ]));
    }
    if (!r.non_utilises.empty()) r.avis.push_back(avis_non_utilises(1144, r.non_utilises));
    return r;
}

} // namespace ondavia
