// Reading a WATEQ4F thermodynamic database (PHREEQC text format) into the constants table.
#include "core/constants_database.hpp"

#include "core/cell_numbers.hpp"
#include "core/cell_text.hpp"
#include "core/number_patterns.hpp"
#include "core/text_file.hpp"
#include "core/utf8_text.hpp"

#include <algorithm>

namespace ondavia {

namespace {

// Only spaces and tabs count as blanks for trimming and word splitting.
bool est_blanc(char c) { return c == ' ' || c == '\t'; }

std::string_view sans_blancs(std::string_view s) {
    while (!s.empty() && est_blanc(s.front())) s.remove_prefix(1);
    while (!s.empty() && est_blanc(s.back())) s.remove_suffix(1);
    return s;
}

bool contient(std::string_view texte, std::string_view motif) {
    return texte.find(motif) != std::string_view::npos;
}

// Words separated by runs of spaces and tabs.
std::vector<std::string_view> mots(std::string_view s) {
    std::vector<std::string_view> resultat;
    std::size_t i = 0;
    while (i < s.size()) {
        while (i < s.size() && est_blanc(s[i])) ++i;
        const std::size_t debut = i;
        while (i < s.size() && !est_blanc(s[i])) ++i;
        // Only non-empty runs are kept, so a blank or empty text gives no words.
        if (i > debut) resultat.push_back(s.substr(debut, i - debut));
    }
    return resultat;
}

// The words of a keyword line up to a "#" comment.
std::vector<std::string_view> valeurs(std::string_view ligne) {
    // With no '#', find gives npos and substr keeps the whole line.
    const auto diese = ligne.find('#');
    return mots(ligne.substr(0, diese));
}

// A plain number of the database: [+-]digits[.digits][(e|E)[+-]digits], "," accepted too.
bool est_nombre_base(std::string_view s) {
    std::size_t i = 0;
    if (i < s.size() && (s[i] == '+' || s[i] == '-')) ++i;
    std::size_t chiffres = 0;
    while (i < s.size() && s[i] >= '0' && s[i] <= '9') ++i, ++chiffres;
    if (i < s.size() && (s[i] == '.' || s[i] == ',')) {
        ++i;
        while (i < s.size() && s[i] >= '0' && s[i] <= '9') ++i, ++chiffres;
    }
    // At least one digit is needed in the integer or fractional part: ".5" and "5." pass, "." and
    // "+" fail.
    if (chiffres == 0) return false;
    if (i < s.size() && (s[i] == 'e' || s[i] == 'E')) {
        ++i;
        if (i < s.size() && (s[i] == '+' || s[i] == '-')) ++i;
        std::size_t exposant = 0;
        while (i < s.size() && s[i] >= '0' && s[i] <= '9') ++i, ++exposant;
        // An exponent letter with no digits, as in "1e", fails; any other trailing character
        // leaves i short of the end.
        if (exposant == 0) return false;
    }
    return i == s.size();
}

// A number of the database as a cell: the table's decimal separator, an upper-case exponent
// (lire_nombre reads "E" only).
std::string cellule_nombre(std::string_view s) {
    std::string c(s);
    const char sep = separateur_decimal();
    for (char& ch : c) {
        // Both separators become the table's one, so "-1.5e3" becomes "-1<sep>5E3".
        if (ch == '.' || ch == ',') ch = sep;
        else if (ch == 'e') ch = 'E';
    }
    return c;
}

// Kilocalories per unit of a delta_h; 0 for a unit that is not an energy.
long double kcal_par_unite(std::string_view unite) {
    std::string u = majuscules(unite);
    // A unit with a slash is accepted only as ".../MOL": "kJ/mol" gives "KJ", factor 1/4.184;
    // "kJ/kg" gives 0.
    if (const auto barre = u.find('/'); barre != std::string::npos) {
        if (u.substr(barre) != "/MOL") return 0;
        u.resize(barre);
    }
    // No unit, or a bare "/mol", means kilocalories: "delta_h -2.5" keeps factor 1.
    if (u.empty() || u == "KCAL") return 1;
    if (u == "KJ") return 1 / 4.184L;
    if (u == "CAL") return 1 / 1000.0L;
    if (u == "J") return 1 / 4184.0L;
    return 0;
}

std::string premiers_caracteres(std::string_view texte, std::size_t n) {
    // The cut is at the byte offset octet_du_caractere gives for character n, not at byte n.
    return std::string(texte.substr(0, octet_du_caractere(texte, n)));
}

} // namespace

resultat<std::vector<std::vector<std::string>>>
lignes_base_wateq4f(const std::vector<std::string>& lignes, int premiere_ligne,
                    std::string_view nom_fichier) {
    using R = resultat<std::vector<std::vector<std::string>>>;
    const std::string fichier = "Le fichier <" + std::string(nom_fichier) + ">";
    // `i` is a zero-based index; messages show it plus one.
    const auto erreur = [&](std::size_t i, const std::string& quoi) {
        return R::echec(fichier + ", ligne " + std::to_string(i + 1) + " : " + quoi);
    };

    // The format is chosen once for the whole file: a single tab anywhere switches every line to
    // the tab-separated reading.
    const bool tabulee = std::any_of(lignes.begin(), lignes.end(),
                                     [](const std::string& l) { return contient(l, "\t"); });
    std::size_t i = 0;
    while (i < lignes.size() && sans_blancs(lignes[i]) != "SOLUTION_SPECIES") ++i;
    if (i == lignes.size())
        return R::echec(fichier + " n'est pas une base WATEQ4F : aucune ligne SOLUTION_SPECIES");

    std::vector<std::vector<std::string>> rangees;
    // 'i' before the PHASES line, 'p' after it; it goes into numeric codes, so a species named
    // "H3SiO4-   13" gets "Ki13".
    char lettre = 'i';
    for (++i; i < lignes.size(); ++i) {
        const std::string_view brute = lignes[i];
        const std::string_view mot_cle = sans_blancs(brute);
        // Reading stops here; later sections of the file are never examined.
        if (mot_cle == "EXCHANGE_MASTER_SPECIES") break;
        if (mot_cle == "PHASES") {
            lettre = 'p';
            continue;
        }
        // A blank line separates entries; it names nothing.
        if (mot_cle.empty()) continue;

        // Which lines name a new row: a commented name line ("#H3SiO4-   13") is a name, a
        // commented indented line ("#   log_k ...") is a line of the current row.
        std::string_view ligne = brute;
        bool nom = false;
        if (tabulee) {
            // A line starting "#\t" loses only its '#', so its tab then marks it as an indented
            // line of the current row, not a name.
            if (ligne.size() >= 2 && ligne[0] == '#' && ligne[1] == '\t') ligne.remove_prefix(1);
            const std::string_view t = vue_sans_espaces(ligne);
            // A name is non-empty, does not start with a tab, is not a lone "#" and holds no "#  "
            // (a commented indented line).
            nom = !t.empty() && t.front() != '\t' && t != "#" && !contient(t, "#  ");
            if (nom) ligne = t;
        } else {
            // This drops the first character of any line holding "#  "; what then starts with a
            // space is a line of the current row.
            if (contient(ligne, "#  ")) ligne.remove_prefix(1);
            nom = sans_blancs(ligne) != "#" && sans_blancs(ligne) != "PHASES" && !ligne.empty() &&
                  ligne.front() != ' ';
        }

        if (nom) {
            if (!ligne.empty() && ligne.front() == '#') ligne.remove_prefix(1);
            const auto m = mots(ligne);
            const std::string_view premier = m.empty() ? std::string_view() : m[0];
            std::string suite;
            if (tabulee) {
                // Tab form: the second word; space form: everything after the first space,
                // trimmed, so "H3SiO4-   13" gives "13".
                if (m.size() > 1) suite = std::string(m[1]);
            } else if (const auto blanc = ligne.find(' '); blanc != std::string_view::npos) {
                suite = coupe_espaces(ligne.substr(blanc + 1));
            }
            std::string code;
            // Fixed codes for five minerals, searched anywhere in the line in this order; a
            // Dolomite line holding "(d)" falls through to the numeric or three-letter rule, so a
            // name "Quartz" with no number gets "KQua".
            if (contient(ligne, "Calcite")) code = "Kc";
            else if (contient(ligne, "Aragonite")) code = "Kr";
            else if (contient(ligne, "Dolomite") && !contient(ligne, "(d)")) code = "Kd";
            else if (contient(ligne, "Gypsum")) code = "Kg";
            else if (contient(ligne, "Anhydrite")) code = "Ka";
            else if (est_nombre(suite)) code = std::string("K") + lettre + suite;
            else code = "K" + premiers_caracteres(premier, 3);

            // The grid row this row will take; its n° is that row plus one in tab form and the row
            // itself otherwise: premiere_ligne 4 gives "5" or "4".
            const int rang = premiere_ligne + static_cast<int>(rangees.size());
            std::vector<std::string> rangee(nb_colonnes_constantes);
            rangee[col_numero] = std::to_string(tabulee ? rang + 1 : rang);
            rangee[col_mineral] = std::string(premier);
            rangee[col_cste] = std::move(code);
            rangees.push_back(std::move(rangee));
            continue;
        }

        // Lines before the first name belong to no row.
        if (rangees.empty()) continue;
        auto& rangee = rangees.back();
        // Any line with '=' is taken as the reaction, tested before log_k and delta_h; in tab form
        // its first character (the indenting tab) is dropped and the remaining tabs become spaces.
        if (contient(ligne, "=")) {
            std::string equilibre(tabulee ? ligne.substr(1) : ligne);
            std::replace(equilibre.begin(), equilibre.end(), '\t', ' ');
            rangee[col_equilibre] = coupe_espaces(equilibre);
        } else if (contient(ligne, "log_k")) {
            const auto v = valeurs(ligne);
            if (v.size() < 2 || !est_nombre_base(v[1])) return erreur(i, "log_k sans nombre");
            rangee[col_log_k_25] = cellule_nombre(v[1]);
        } else if (contient(ligne, "delta_h")) {
            const auto v = valeurs(ligne);
            if (v.size() < 2 || !est_nombre_base(v[1])) return erreur(i, "delta_h sans nombre");
            // The third word is the unit; without one the empty view gives factor 1.
            const long double facteur = kcal_par_unite(v.size() > 2 ? v[2] : std::string_view());
            // v[2] exists here: a zero factor needs a non-empty unit word.
            if (facteur == 0) return erreur(i, "unité de delta_h inconnue <" + std::string(v[2]) + ">");
            // Kilocalories keep the file's text; other units are converted and formatted: "-10.0
            // kJ" gives -10/4.184 ≈ -2.39006 kcal.
            rangee[col_dh] = facteur == 1 ? cellule_nombre(v[1])
                                          : formate_motif(lire_nombre(cellule_nombre(v[1])) * facteur, 6);
        } else if (contient(ligne, tabulee ? "analytical" : "analytic")) {
            const auto v = valeurs(ligne);
            if (v.size() < 2) return erreur(i, "expression analytique sans nombre");
            long double coefficients[5] = {0, 0, 0, 0, 0};
            // At most five coefficients are read, extras ignored; each is read back from its cell,
            // so the computed log_k uses exactly the number shown.
            for (std::size_t k = 1; k < v.size() && k <= 5; ++k) {
                if (!est_nombre_base(v[k]))
                    return erreur(i, "expression analytique : <" + std::string(v[k]) + "> n'est pas un nombre");
                rangee[col_a + k - 1] = cellule_nombre(v[k]);
                coefficients[k - 1] = lire_nombre(rangee[col_a + k - 1]);
            }
            // With fewer than five values the remaining cells are cleared and their coefficients
            // stay 0: three values clear the cells of D and E.
            for (std::size_t k = v.size(); k <= 5; ++k) rangee[col_a + k - 1].clear();
            // This overwrites any log_k line read earlier for the row, and a later log_k line
            // overwrites it in turn, so line order decides.
            rangee[col_log_k_25] = formate_motif(
                log_k_analytique(coefficients[0], coefficients[1], coefficients[2], coefficients[3],
                                 coefficients[4], t_reference_kelvin),
                2);
        }
    }
    if (rangees.empty()) return R::echec(fichier + " ne contient aucune espèce ni phase");
    return rangees;
}

statut ajoute_base_wateq4f(const std::filesystem::path& chemin, table_constantes& table) {
    const auto fichier = lit_lignes_texte(chemin);
    if (!fichier) return statut::echec(fichier.message());
    // Numbering starts at the table's current row count, so the new n° values follow the existing
    // rows.
    auto rangees = lignes_base_wateq4f(fichier->lignes, table.nb_lignes(), texte_chemin(chemin));
    if (!rangees) return statut::echec(rangees.message());
    // Rows are appended only after the whole file parsed, so a failure leaves the table as it was.
    for (auto& r : *rangees) table.ajoute_ligne(std::move(r));
    return statut::succes();
}

} // namespace ondavia
