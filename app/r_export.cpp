// The adjustments of the table export for the R scripts and for spreadsheets.
#include "app/r_export.hpp"

#include "core/cell_numbers.hpp"
#include "core/cell_text.hpp"
#include "core/utf8_text.hpp"

#include <algorithm>

namespace ondavia {

namespace {

// Applies `cellule` to each tab-separated cell of the line, in place.
template <class F> std::string par_cellule(std::string_view ligne, F&& cellule) {
    // The output is about as long as the input line.
    std::string sortie;
    sortie.reserve(ligne.size());
    std::size_t debut = 0;
    for (;;) {
        const std::size_t tab = ligne.find('\t', debut);
        const std::string_view c = ligne.substr(
            debut, tab == std::string_view::npos ? std::string_view::npos : tab - debut);
        cellule(c, sortie);
        // A trailing tab still yields an empty last cell. For "a\tb\t" the cells are "a", "b" and
        // "", and the output is "a\tb\t", so the tab count is kept.
        if (tab == std::string_view::npos) break;
        sortie.push_back('\t');
        debut = tab + 1;
    }
    return sortie;
}

// A cell that a spreadsheet or R reads as a number: digits, at most one separator of either
// kind, an optional sign and exponent. Dates ("12.05.2003") and names are not numbers.
bool cellule_nombre(std::string_view c) {
    c = vue_sans_espaces(c);
    if (c.empty()) return false;
    std::size_t i = 0;
    // A sign alone, such as "-", ends with chiffre false and is not a number.
    if (c[i] == '-' || c[i] == '+') ++i;
    bool chiffre = false;
    int separateurs = 0;
    for (; i < c.size(); ++i) {
        const char x = c[i];
        if (x >= '0' && x <= '9') {
            chiffre = true;
        } else if (x == '.' || x == ',') {
            // "1,5" passes. "12.05.2003" and "1.000,5" fail at their second separator.
            if (++separateurs > 1) return false;
        } else if ((x == 'E' || x == 'e') && chiffre) {
            std::size_t j = i + 1;
            if (j < c.size() && (c[j] == '-' || c[j] == '+')) ++j;
            if (j >= c.size()) return false;
            for (; j < c.size(); ++j)
                if (c[j] < '0' || c[j] > '9') return false;
            return true;
        } else {
            return false;
        }
    }
    return chiffre;
}

// A number below or above a limit: "<" or ">" then a number ("<0,05", "> 1000").
bool cellule_limite(std::string_view c) {
    c = vue_sans_espaces(c);
    // The size of at least 2 requires something after the sign, so "<" alone is not a limit.
    return c.size() >= 2 && (c.front() == '<' || c.front() == '>') && cellule_nombre(c.substr(1));
}

} // namespace

std::string index_unique_de(index_unique index, std::string_view n, std::string_view nom,
                            std::string_view libelle, std::string_view date,
                            std::string_view liaison) {
    const std::string N = coupe_espaces(n), Nom = coupe_espaces(nom), L = coupe_espaces(libelle),
                      D = coupe_espaces(date), lien(liaison);
    switch (index) {
    case index_unique::nom:
        return Nom;
    case index_unique::nom_date:
        return Nom + lien + D;
    case index_unique::nom_libelle:
        return Nom + lien + L;
    case index_unique::nom_n:
        return Nom + lien + N;
    case index_unique::n_nom:
        return N + lien + Nom;
    case index_unique::n:
        return N;
    case index_unique::libelle:
        return L;
    }
    // Reached only for a value outside the listed enumerators.
    return Nom;
}

std::vector<std::string> index_exportes_r(const table_analyses& table, index_unique index,
                                          std::string_view liaison, std::string_view texte_manquant) {
    // A column that is missing gives a negative index, and the lambda below then reads it as an
    // empty cell.
    const int n = table.cherche_colonne("n"), nom = table.cherche_colonne("Nom"),
              libelle = table.cherche_colonne("Libellé"), date = table.cherche_colonne("Date");
    std::vector<std::string> resultat;
    // Clamping at zero keeps a negative count from turning into a huge size_t.
    resultat.reserve(static_cast<std::size_t>(std::max(table.nb_analyses(), 0)));
    for (int r = 1; r <= table.nb_analyses(); ++r) {
        const auto de = [&](int col) {
            return col >= 0 ? std::string_view(table.cellule(col, r)) : std::string_view();
        };
        const std::string brut = index_unique_de(index, de(n), de(nom), de(libelle), de(date), liaison);
        // An empty index stays empty. Passing it to finit_ligne_r would turn it into the
        // missing-value text.
        resultat.push_back(brut.empty() ? std::string() : coupe_espaces(finit_ligne_r(brut, texte_manquant)));
    }
    return resultat;
}

bool compteur_doublons::ajoute(const std::string& index) {
    // insert reports false for a repeat. Adding "a" three times returns false, then true, then
    // true, leaving doublons_ at 2.
    if (vus_.insert(index).second) return false;
    ++doublons_;
    return true;
}

std::string valeur_pour_r(std::string_view valeur, std::string_view texte_manquant) {
    std::string v = coupe_espaces(valeur);
    // With texte_manquant "NA", the input " na " becomes "NA". An empty value stays empty.
    if (!v.empty() && majuscules(v) == texte_manquant) return std::string(texte_manquant);
    return v;
}

std::string intitule_pour_r(std::string_view intitule) {
    std::string t(intitule);
    for (char& c : t)
        if (c == ' ') c = '_';
    return t;
}

std::string finit_ligne_r(std::string_view ligne, std::string_view texte_manquant) {
    std::string t = par_cellule(ligne, [](std::string_view c, std::string& sortie) {
        // A limit keeps its number only, with "." ("<0,05" gives 0.05): R reads the column
        // as numbers.
        if (cellule_limite(c)) {
            // The cell is trimmed, its sign is dropped, and it is trimmed again, so "< 0,05" gives
            // "0.05".
            for (char x : vue_sans_espaces(vue_sans_espaces(c).substr(1)))
                sortie.push_back(x == ',' ? '.' : x);
            return;
        }
        const bool nombre = cellule_nombre(c);
        for (char x : c) {
            // Commas change only in number cells: "12,5" becomes "12.5", but "Dupont, J" keeps its
            // comma.
            if (nombre && x == ',') x = '.';
            if (x == '\'' || x == '<' || x == '>') x = ' ';
            sortie.push_back(x);
        }
    });
    t = coupe_espaces(t);
    if (t.empty()) return std::string(texte_manquant);
    return t;
}

void ajoute_cellule_tableur(std::string_view cellule, char separateur, std::string& sortie) {
    // Text cells are appended exactly as they stand.
    if (!cellule_nombre(cellule) && !cellule_limite(cellule)) {
        sortie += cellule;
        return;
    }
    for (char x : cellule) {
        // With separateur ',', "12.5" gives "12,5" and "<0.05" gives "<0,05". The sign and the
        // exponent are kept.
        if (x == '.' || x == ',') x = separateur;
        sortie.push_back(x);
    }
}

std::string finit_ligne_tableur(std::string_view ligne, char separateur) {
    return par_cellule(ligne, [separateur](std::string_view c, std::string& sortie) {
        ajoute_cellule_tableur(c, separateur, sortie);
    });
}

} // namespace ondavia
