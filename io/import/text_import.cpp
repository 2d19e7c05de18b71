// Importing a laboratory table written as text.
#include "io/import/text_import.hpp"

#include "core/cell_numbers.hpp"
#include "core/cell_text.hpp"
#include "io/import/text_search.hpp"
#include "core/column_catalogue.hpp"
#include "core/utf8_text.hpp"
#include "io/import/sheet_import.hpp"
#include "io/message_catalogue.hpp"

#include <algorithm>

namespace ondavia {

namespace {

bool ligne_d_entete(const std::string& ligne) {
    const std::string m = majuscules(ligne);
    return contient(m, "NOM") || contient(m, "NAME") || contient(m, "SAMPLE");
}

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

std::string joint(const std::vector<std::string>& c) {
    std::string l;
    for (std::size_t k = 0; k < c.size(); ++k)
        l += (k ? "\t" : "") + c[k];
    return l;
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

// A heading line made of catalogue names: field 1 kept, the others cleaned and mapped by the
// synonyms, then by the correspondence file.
std::string convertit_entete(const std::string& ligne, const table_correspondance& correspondance) {
    std::string l;
    for (const char c : ligne)
        if (c != '+' && c != '-' && c != '"') l += c;
    l = repare_accents(l);
    std::vector<std::string> c = champs(l);
    for (std::size_t k = 0; k < c.size(); ++k) {
        std::string h = coupe_espaces(c[k]);
        if (k > 0) {
            h = majuscules(h);
            if (const auto p = h.find('('); p != std::string::npos) h.erase(p);
            if (const auto p = h.find('['); p != std::string::npos) h.erase(p);
            h = majuscules(coupe_espaces(h));
            if (auto s = synonyme_texte(h)) h = *s;
            else if (auto n = correspondance.nom_pour_entete(h)) h = *n;
        }
        c[k] = h;
    }
    return joint(c);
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
    // Semicolons are separators; a table whose header holds commas but neither tabs nor
    // semicolons is comma-separated with "." decimals.
    std::vector<std::string> lignes = lignes_brutes;
    for (auto& l : lignes)
        std::replace(l.begin(), l.end(), ';', '\t');
    bool virgules = false;
    for (const auto& l : lignes)
        if (ligne_d_entete(l)) {
            virgules = l.find('\t') == std::string::npos && l.find(',') != std::string::npos;
            break;
        }
    for (auto& l : lignes) {
        if (virgules) l = virgules_en_tabulations(l);
        if (ligne_d_entete(l)) l = convertit_entete(l, correspondance);
        std::replace_if(l.begin(), l.end(), [](char c) { return c == '.' || c == ','; }, d);
    }

    // The header line and the name column: the keyword's field, else the most lettered of
    // the first 12 columns under the first line naming Mg.
    int entete = -1;
    std::size_t colonne_noms = 0;
    for (std::size_t k = 0; k < lignes.size() && entete < 0; ++k)
        if (ligne_d_entete(lignes[k])) entete = static_cast<int>(k);
    if (entete >= 0) {
        const std::string m = majuscules(lignes[static_cast<std::size_t>(entete)]) + "\t";
        std::string cle;
        for (const char* mot : {"NOM", "NAME", "SAMPLE"})
            if (contient(m, mot)) cle = mot;
        // The first field that holds the keyword (fields compared one by one, so that the
        // count of tabs never depends on how upper-casing changes the text's length).
        const auto c = champs(lignes[static_cast<std::size_t>(entete)]);
        for (std::size_t k = 0; k < c.size(); ++k)
            if (contient(majuscules(c[k]), cle)) {
                colonne_noms = k;
                break;
            }
    } else {
        for (std::size_t k = 0; k < lignes.size() && entete < 0; ++k) {
            const auto c = champs(lignes[k]);
            if (std::any_of(c.begin(), c.end(), [](const std::string& f) { return majuscules(coupe_espaces(f)) == "MG"; }))
                entete = static_cast<int>(k);
        }
        if (entete >= 0) {
            long meilleur = -1;
            for (std::size_t col = 0; col < 12; ++col) {
                long score = 0;
                for (std::size_t k = static_cast<std::size_t>(entete) + 1; k < lignes.size() && k <= static_cast<std::size_t>(entete) + 10; ++k) {
                    const auto c = champs(lignes[k]);
                    if (col < c.size())
                        for (unsigned char ch : majuscules(c[col]))
                            if (ch == '-' || ch == '/' || ch >= 58) score += ch;
                }
                if (score > meilleur) {
                    meilleur = score;
                    colonne_noms = col;
                }
            }
        }
    }
    if (entete < 0 || lignes[static_cast<std::size_t>(entete)].find('\t') == std::string::npos) {
        const std::string ligne = entete >= 0 ? lignes[static_cast<std::size_t>(entete)] : std::string();
        return resultat<import_texte>::echec(texte_message(982) + " " + nom_fichier + "\r" + texte_message(983) + "\n" +
                                             "<" + ligne + ">  sur " + std::to_string(lignes.size()) + "  " +
                                             texte_message(392) + texte_message(983));
    }

    import_texte r{table_analyses(supplementaires), "Lieu :"};
    // The place: the first line up to the header naming it ("Lieu : Rhône" gives Rhône).
    for (int k = 0; k <= entete; ++k) {
        const auto c = champs(lignes[static_cast<std::size_t>(k)]);
        const auto f = std::find_if(c.begin(), c.end(), [](const std::string& x) { return contient(majuscules(x), "LIEU"); });
        if (f == c.end()) continue;
        std::string lieu = f->substr(std::min(octet_du_caractere(*f, 6), f->size()));
        lieu = coupe_espaces(lieu);
        if (lieu.empty() && f + 1 != c.end()) lieu = coupe_espaces(*(f + 1));
        if (!lieu.empty()) r.lieu = lieu;
        break;
    }

    // The analyses: every later line with a name.
    table_analyses& t = r.table;
    std::vector<std::vector<std::string>> analyses;
    for (std::size_t k = static_cast<std::size_t>(entete) + 1; k < lignes.size(); ++k) {
        if (arret && arret()) return resultat<import_texte>::echec(texte_message(1015));
        auto c = champs(lignes[k]);
        if (colonne_noms >= c.size() || est_vide(c[colonne_noms])) continue;
        if (static_cast<int>(analyses.size()) + 1 > analyses_max_import)
            return resultat<import_texte>::echec(texte_message(974) + std::to_string(analyses_max_import + 1) + "\n" +
                                                 texte_message(975));
        const int rang = t.ajoute_analyse();
        t.ecrit(t.cherche_colonne("Nom"), rang, coupe_espaces(c[colonne_noms]));
        analyses.push_back(std::move(c));
    }
    const int n = static_cast<int>(analyses.size());

    // The columns, each from the field its heading names; a heading is used once.
    std::vector<std::string> entetes = champs(lignes[static_cast<std::size_t>(entete)]);
    for (auto& e : entetes)
        e = majuscules(coupe_espaces(e));
    if (colonne_noms < entetes.size()) entetes[colonne_noms] = "_";
    std::vector<std::string> noms = {"n", "Cations", "Anions", "Libellé", "TDS", "Date", "Groupe", "T°C", "pH", "c25°C", "c25Lab"};
    for (const char* x : {"Ca", "Mg", "Na", "K", "Fer", "Fe(II)", "Fe(III)", "Mn", "Sr", "Li+", "Al", "NH4", "HCO3", "CO3",
                          "Cl", "SO4", "PO4", "NO3", "NO2", "HS-", "S2-", "F", "Br", "CO2", "SiO2", "H4SiO4", "TOC", "18O",
                          "13C", "a_C14", "2H", "3H", "eH", "densité", "O2", "Débit", "TAC"})
        noms.emplace_back(x);
    noms.insert(noms.end(), supplementaires.begin(), supplementaires.end());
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
        if (c < 0) {
            // "Cations", "Anions": a heading the catalogue lacks becomes a column of the table.
            t.definit_ajout_automatique(true);
            c = t.indice_colonne(nom);
            t.definit_ajout_automatique(false);
        }
        if (c < 0) continue;
        const long double masse = especes.valeur_espece('M', nom);
        const int charge = static_cast<int>(especes.valeur_espece('Q', nom));
        // What the column is decided once for all its cells.
        const bool texte = colonne_texte(nom);
        const bool concentration = !texte && est_concentration(nom);
        const int decimales = nom == "TAC" ? 2 : 4;
        for (int k = 1; k <= n; ++k) {
            const auto& ligne = analyses[static_cast<std::size_t>(k - 1)];
            std::string v = champ < ligne.size() ? coupe_espaces(ligne[champ]) : std::string();
            if (!texte) {
                v = aligne_decimale(v, decimales);
                if (concentration) v = convertit_unite(v, unite, masse, charge);
            }
            t.ecrit(c, k, std::move(v));
        }
    }
    return r;
}

} // namespace ondavia
