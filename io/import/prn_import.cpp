// Reading the cation results of a spectrometer's .prn file.
#include "io/import/prn_import.hpp"

#include "core/cell_numbers.hpp"
#include "core/cell_text.hpp"
#include "core/column_catalogue.hpp"
#include "core/comma_text.hpp"
#include "core/utf8_text.hpp"
#include "io/import/column_correspondence.hpp"

#include <algorithm>
#include <cmath>
#include <optional>

namespace ondavia {

namespace {

// The catalogue column of an element name of the file ("Fe" is read as Fe(II)).
std::optional<std::string> colonne_element(std::string_view nom) {
    // Only these six symbols map to a column of the same name; "Fe" goes to Fe(II), and any other
    // name gives no column, so "Al" falls through to symbole_element.
    for (const char* e : {"Na", "K", "Mg", "Ca", "Mn", "Sr"})
        if (nom == e) return std::string(e);
    if (nom == "Fe") return std::string("Fe(II)");
    return std::nullopt;
}

// The column twelve places to the right of an element's in the catalogue: where its dilution
// factor, precision or mechanical dilution goes.
std::string colonne_anion(const std::string& element) {
    // Looks the element up in the catalogue by exact name and returns the entry twelve places
    // after it, or an empty name when the element is absent or fewer than thirteen entries remain
    // from it.
    const auto& cat = catalogue_colonnes();
    const auto p = std::find(cat.begin(), cat.end(), element);
    if (p == cat.end() || cat.end() - p <= 12) return {};
    return *(p + 12);
}

// Tabs become spaces before trimming, so a line "\tNa\t" reads as "Na" and can be recognised as a
// block heading.
std::string sans_tabulations(std::string t) {
    std::replace(t.begin(), t.end(), '\t', ' ');
    return coupe_espaces(t);
}

// A line alone on its own that looks like an element's symbol ("Al", "Si", "B"): the heading
// of a block the import does not read.
bool symbole_element(std::string_view t) {
    // ASCII letters only: one capital, or a capital then a small letter. It is tested after
    // colonne_element, so the seven read elements never reach it.
    const auto majuscule = [](char c) { return c >= 'A' && c <= 'Z'; };
    const auto minuscule = [](char c) { return c >= 'a' && c <= 'z'; };
    return (t.size() == 1 && majuscule(t[0])) || (t.size() == 2 && majuscule(t[0]) && minuscule(t[1]));
}

// Commas become points before parsing, so "12,5" gives 12.5. Text that is not a number, such as
// "OVER", gives 0.
long double nombre_point(std::string t) {
    t = coupe_espaces(t);
    std::replace(t.begin(), t.end(), ',', '.');
    return est_nombre(t) ? lire_nombre(t) : 0;
}

// A reading as the table writes numbers ("." or "," made the table's separator).
std::string texte_mesure(std::string t) {
    t = coupe_espaces(t);
    // "OVER" in any case gives an empty cell rather than a reading.
    if (majuscules(t) == "OVER") return {};
    const char d = separateur_decimal();
    std::replace_if(t.begin(), t.end(), [](char c) { return c == '.' || c == ','; }, d);
    return t;
}

// "TALON" from the label's second character on: "ETALON", "ÉTALON 2", "étalon", "?TALON"
// (the lines are UTF-8 whichever encoding the file had, so an accented first letter takes
// two bytes).
bool talon_en_second(const std::string& m) {
    // Needs the byte offset of the second character, not index 1, because an accented first letter
    // such as "É" takes two bytes. The size check is needed because compare throws on a start
    // beyond the string.
    const std::size_t second = octet_du_caractere(m, 1);
    return second < m.size() && m.compare(second, 5, "TALON") == 0;
}

// The upper-cased label is tested for "ET", the DIST, RESLOP and TALON forms, while "CAL ZERO" and
// "STANDARD" are matched case-sensitively on the label as written.
bool etalon(const std::string& etiquette) {
    const std::string m = majuscules(etiquette);
    return m == "ET" || m.rfind("DIST", 0) == 0 || m.rfind("RESLOP", 0) == 0 || talon_en_second(m) ||
           etiquette == "CAL ZERO" || etiquette.rfind("STANDARD", 0) == 0;
}

// Members are initialised in declaration order, so `t` binds to `resultat.table` after that table
// is built, and the three column indices are looked up on it once. `t` refers into this object, so
// the reader must stay where it was built.
struct lecteur {
    const reglages_prn& r;
    import_prn resultat;
    table_analyses& t;
    int c_nom, c_n, c_groupe;
    explicit lecteur(const reglages_prn& reglages, const std::vector<std::string>& supplementaires)
        : r(reglages), resultat{table_analyses(supplementaires), {}, {}, {}}, t(resultat.table),
          c_nom(t.cherche_colonne("Nom")), c_n(t.cherche_colonne("n")), c_groupe(t.cherche_colonne("Groupe")) {}

    // Keeps the order in which columns were first met, with no duplicates.
    void element_rencontre(const std::string& colonne) {
        if (std::find(resultat.elements.begin(), resultat.elements.end(), colonne) == resultat.elements.end())
            resultat.elements.push_back(colonne);
    }

    // The block of an element that is not read: its lines feed nothing, and it is named.
    void element_non_lu(const std::string& nom) {
        if (std::find(resultat.non_lus.begin(), resultat.non_lus.end(), nom) == resultat.non_lus.end())
            resultat.non_lus.push_back(nom);
    }

    // The n cell holds the analysis's own index, so the third analysis added reads "3".
    int nouvelle_analyse(const std::string& nom) {
        const int k = t.ajoute_analyse();
        t.ecrit(c_n, k, std::to_string(k));
        t.ecrit(c_nom, k, nom);
        return k;
    }

    // Analyses are numbered from 1, so 0 means no analysis has that exact name. The first match
    // wins.
    int analyse_nommee(const std::string& nom) {
        for (int k = 1; k <= t.nb_analyses(); ++k)
            if (t.cellule(c_nom, k) == nom) return k;
        return 0;
    }
};

// Rows are matched to analyses by position: `k` restarts at 0 under each element heading, so the
// k-th sample row of every block goes to analysis k. An unread symbol ends the current block.
// Lines met before any read block are skipped.
void lit_tabulations(lecteur& l, const std::vector<std::string>& lignes) {
    table_analyses& t = l.t;
    std::string element;
    int k = 0;
    for (const auto& brute : lignes) {
        const std::string seule = sans_tabulations(brute);
        if (auto c = colonne_element(seule)) {
            element = *c;
            k = 0;
            l.element_rencontre(element);
            continue;
        }
        if (symbole_element(seule)) {
            element.clear();
            l.element_non_lu(seule);
            continue;
        }
        if (element.empty()) continue;
        // Split as the cell routines split: a leading tab opens field 1, runs count as one.
        const auto champs = decoupe_champs(brute, "\t");
        // The sample name is field 2 and the reading is field 3, so shorter rows carry nothing.
        if (champs.size() < 4) continue;
        const std::string nom = coupe_espaces(champs[2]);
        // Calibration rows are dropped here by their exact, case-sensitive label. This variant has
        // no setting to keep them.
        if (nom.empty() || nom == "CAL ZERO" || nom.rfind("STANDARD", 0) == 0 || nom.find("RESLOP") != std::string::npos)
            continue;
        ++k;
        if (k > t.nb_analyses()) {
            while (t.nb_analyses() < k - 1) l.nouvelle_analyse("");
            l.nouvelle_analyse(nom);
        } else if (!t.cellule(l.c_nom, k).empty() && t.cellule(l.c_nom, k) != nom) {
            continue; // another sample than this row's: nothing written
        } else if (t.cellule(l.c_nom, k).empty()) {
            t.ecrit(l.c_n, k, std::to_string(k));
            t.ecrit(l.c_nom, k, nom);
        }
        t.ecrit(t.cherche_colonne(element), k, texte_mesure(champs[3]));
    }
}

void lit_virgules(lecteur& l, const std::vector<std::string>& lignes, const std::vector<std::string>& dilutions) {
    table_analyses& t = l.t;
    const reglages_prn& r = l.r;
    // Only the digits of the setting are kept: "10" gives 10 and "x20" gives 20. A setting with no
    // digit gives 1.
    const long double globale = [&] {
        std::string chiffres;
        for (char c : r.dilution_globale)
            if (c >= '0' && c <= '9') chiffres += c;
        return chiffres.empty() ? 1.0L : lire_nombre(chiffres);
    }();
    std::string element;
    for (const auto& brute : lignes) {
        // Reading stops at the first line beginning with "dilution", so the factor list placed
        // after the data is never taken for samples.
        if (brute.rfind("dilution", 0) == 0) break;
        const auto champs = lit_comma_text(sans_tabulations(brute));
        // A block heading is a line of three fields with the first two empty. A non-empty name
        // that is none of the seven ends the current block and is recorded as not read.
        if (champs.size() == 3 && champs[0].empty() && champs[1].empty()) {
            const std::string nom = coupe_espaces(champs[2]);
            if (auto c = colonne_element(nom)) {
                element = *c;
                l.element_rencontre(element);
                continue;
            }
            if (!nom.empty()) {
                element.clear();
                l.element_non_lu(nom);
                continue;
            }
        }
        // Rows need at least five fields. The label is field 2 and the reading field 3, or field 6
        // for absorbance.
        if (element.empty() || champs.size() <= 4) continue;
        const std::string etiquette = coupe_espaces(champs[2]);
        const bool est_etalon = etalon(etiquette);
        if (est_etalon && !r.avec_etalons) continue;
        // With the default " x", the label "S12 x10" is split at its separator, giving the name
        // "S12" and the factor text "10".
        const auto position = r.separateur_dilution.empty() ? std::string::npos : etiquette.find(r.separateur_dilution);
        const std::string nom =
            r.calcul == 1 || position == std::string::npos ? etiquette : coupe_espaces(etiquette.substr(0, position));
        // Without calibrations every analysis gets "1". With them, samples get an empty marker and
        // a calibration gets its label's field 2 read as a whole number plus one, so a field of 2
        // gives "3".
        std::string marque = "1";
        if (r.avec_etalons) {
            marque.clear();
            if (est_etalon) {
                const std::string mot = extrait(etiquette, 2, " ");
                marque = std::to_string(static_cast<long long>(lire_nombre(mot)) + 1);
            }
        }
        // Without calibrations, rows of the same name in different element blocks share one
        // analysis, so the marker is written only when it is created. With calibrations every row
        // is a new analysis.
        int k = r.avec_etalons ? 0 : l.analyse_nommee(nom);
        if (k == 0) {
            k = l.nouvelle_analyse(nom);
            t.ecrit(l.c_groupe, k, marque);
        }
        const int c_element = t.cherche_colonne(element);
        const int c_anion = t.cherche_colonne(colonne_anion(element));
        const std::string champ_valeur = champs[r.absorbance && champs.size() > 6 ? 6 : 3];
        // An over-range reading empties the element cell and writes no factor.
        if (majuscules(coupe_espaces(champ_valeur)) == "OVER") {
            t.ecrit(c_element, k, "");
            continue;
        }
        long double v = nombre_point(champ_valeur);
        if (r.calcul == 0) {
            long double f = 1;
            // A listed factor is taken by analysis order, so the k-th analysis gets the k-th line
            // after "dilutions". Analyses beyond the list keep 1, and an entry that does not parse
            // gives 0.
            if (!dilutions.empty()) {
                if (static_cast<std::size_t>(k) <= dilutions.size()) f = nombre_point(dilutions[static_cast<std::size_t>(k - 1)]);
            } else if (position != std::string::npos) {
                const std::string apres = coupe_espaces(etiquette.substr(position + r.separateur_dilution.size()));
                if (!apres.empty()) {
                    if (est_nombre(apres)) {
                        // The factor is floored, so "S12 x10.7" uses 10.
                        f = std::floor(lire_nombre(apres));
                    } else {
                        // A factor that does not read: the reading goes on with 1, and says so.
                        l.resultat.messages.push_back("facteur de dilution illisible dans <" + etiquette + "> : 1 retenu");
                    }
                }
            }
            // The global factor multiplies the sample's own. For "S12 x10" with a global "2" and a
            // reading of 0.5, f is 20 and the cell gets 10. A factor of 0 leaves the reading
            // unmultiplied, but 0 is still written as the factor.
            f *= globale;
            std::string texte;
            // A negative sample reading is written as "0" unless calibrations or absorbance are
            // read, in which case it is kept as is.
            if (v >= 0 || r.avec_etalons || r.absorbance) {
                if (f > 0 && !r.absorbance) v *= f;
                texte = formate_nombre(v, 4, 3);
            } else {
                texte = "0";
            }
            t.ecrit(c_element, k, texte);
            t.ecrit(c_anion, k, formate_nombre(f, 15, -1));
        } else {
            // Raw modes keep the reading as written, except that negative sample readings become
            // "0". The neighbouring column takes field 5 (precision) when calcul is 1 and field 8
            // otherwise, or is emptied when the row is too short.
            t.ecrit(c_element, k, v < 0 && !r.absorbance ? "0" : texte_mesure(champ_valeur));
            const std::size_t autre = r.calcul == 1 ? 5 : 8;
            t.ecrit(c_anion, k, autre < champs.size() ? coupe_espaces(champs[autre]) : std::string());
        }
    }
}

} // namespace

resultat<import_prn> importe_prn(const std::vector<std::string>& lignes, const reglages_prn& r,
                                 const std::vector<std::string>& supplementaires) {
    lecteur l(r, supplementaires);
    std::vector<std::string> dilutions;
    // The factors are every non-empty line after the first line whose trimmed text is exactly
    // "dilutions", in order. They are later indexed by analysis number.
    if (r.dilutions_en_fin) {
        const auto debut = std::find_if(lignes.begin(), lignes.end(),
                                        [](const std::string& x) { return coupe_espaces(x) == "dilutions"; });
        if (debut == lignes.end()) {
            l.resultat.messages.push_back("pas trouvé la ligne intitulée \"dilutions\" \nsuivi des facteurs de dilution");
        } else {
            for (auto i = debut + 1; i != lignes.end(); ++i)
                if (!est_vide(*i)) dilutions.push_back(coupe_espaces(*i));
            l.resultat.messages.push_back(std::to_string(dilutions.size()) + " dilutions de récupérées ");
        }
    }
    // The variant is chosen from the first line alone: a tab there selects the tab reader. No
    // lines at all goes to the comma reader, which then finds nothing.
    if (!lignes.empty() && lignes.front().find('\t') != std::string::npos) {
        l.resultat.messages.push_back("le séparateur est tabulation et non #9");
        lit_tabulations(l, lignes);
    } else {
        lit_virgules(l, lignes, dilutions);
    }
    if (!l.resultat.non_lus.empty()) l.resultat.messages.push_back(avis_non_utilises(1145, l.resultat.non_lus));
    table_analyses& t = l.t;
    // Failure comes only after the notices are gathered, so they are lost with it.
    if (t.nb_analyses() == 0) return resultat<import_prn>::echec(" aucune analyse récupérable");
    // Each analysis read is marked "oui" in XY.
    for (int k = 1; k <= t.nb_analyses(); ++k)
        t.ecrit(t.cherche_colonne("XY"), k, "oui");
    // The reader's table reference is left dangling by this move, so `l` must not be used
    // afterwards.
    return std::move(l.resultat);
}

} // namespace ondavia
