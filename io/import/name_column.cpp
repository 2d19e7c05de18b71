// The name column of an imported table.
#include "io/import/name_column.hpp"

#include "core/cell_text.hpp"
#include "core/utf8_text.hpp"
#include "io/import/text_search.hpp"

#include <set>

namespace ondavia {

// Skips separators after the word and is true only when a digit follows. For example, "Sample_#3"
// is true, while "NOMBRE" returns false at once and no later word is tried.
bool nom_numerote(std::string_view texte) {
    const std::string m = majuscules(coupe_espaces(texte));
    for (const std::string_view mot : {"NOM", "NAME", "SAMPLE"}) {
        if (!commence(m, mot)) continue;
        std::size_t i = mot.size();
        while (i < m.size() && (m[i] == ' ' || m[i] == '-' || m[i] == '_' || m[i] == '#' || m[i] == '.')) ++i;
        return i < m.size() && m[i] >= '0' && m[i] <= '9';
    }
    return false;
}

bool ligne_sans_analyse(std::string_view texte) {
    const std::string m = majuscules(coupe_espaces(texte));
    // An empty cell or a bare section label marks a row with no analysis.
    if (m.empty() || m == "BICARBONATES" || m == "CATIONS" || m == "ANIONS") return true;
    // A row that looks like a heading ("Sample name") has no analysis, while a numbered one
    // ("Sample 4") does.
    return (commence(m, "NOM") || commence(m, "SAMPLE") || contient(m, "NAME")) && !nom_numerote(m);
}

bool cellule_d_unite(std::string_view texte) {
    const std::string m = majuscules(texte);
    // The text is upper-cased but not trimmed, and the test looks for containment, so "mg/L" and
    // "meq" both match.
    for (const char* u : {"MG", "MEQ", "MMOL", "PPM", "/L"})
        if (contient(m, u)) return true;
    return false;
}

double score_noms(const std::vector<std::string>& cellules) {
    long somme = 0;
    std::set<std::string> differents;
    int remplies = 0;
    for (const auto& cellule : cellules) {
        const std::string m = majuscules(coupe_espaces(cellule));
        if (m.empty()) continue;
        ++remplies;
        differents.insert(m);
        // Adds the byte codes of "-", "/" and every byte from 58 up, letters and UTF-8 bytes
        // included. Digits and spaces add nothing, so a column of bare numbers scores 0.
        for (const unsigned char c : m)
            if (c == '-' || c == '/' || c >= 58) somme += c;
    }
    if (remplies == 0) return 0;
    // The score is scaled by the square of the share of distinct cells. For example,
    // "A","A","B","B" give a sum of 262, times 0.5², which is 65.5.
    const double part = static_cast<double>(differents.size()) / remplies;
    return static_cast<double>(somme) * part * part;
}

bool entete_d_identifiant(std::string_view entete) {
    const std::string m = majuscules(coupe_espaces(entete));
    // The first word ends at the first separator, so "WELL_ID" gives "WELL" and "IDENT." gives
    // "IDENT".
    const std::size_t fin = m.find_first_of(" _-.:/(#[");
    const std::string mot = m.substr(0, fin);
    static const std::set<std::string> mots = {
        "WELL",   "WELLS",  "ID",          "IDENT", "IDENTIFIANT", "IDENTIFIER", "SITE",     "STATION",
        "CODE",   "POINT",  "BOREHOLE",    "BORE",  "SPRING",      "LOCATION",   "PUITS",    "FORAGE",
        "SOURCE", "CAPTAGE", "PIEZOMETRE", "PIÉZOMÈTRE", "ÉCHANTILLON", "ECHANTILLON", "REF", "REFERENCE",
        "RÉFÉRENCE", "PROBE", "MUESTRA", "PROBENAHME", "MESSSTELLE", "BRUNNEN", "POZO"};
    return mots.count(mot) > 0;
}

std::size_t meilleure_colonne_noms(const std::vector<double>& scores, const std::vector<bool>& exclues,
                                   const std::vector<bool>& identifiants) {
    // A column of bare numbers (a running "Code" 1, 2, 3...) scores nothing: its heading alone
    // does not make it the names.
    for (std::size_t k = 0; k < scores.size() && k < identifiants.size(); ++k)
        if (identifiants[k] && scores[k] > 0 && !(k < exclues.size() && exclues[k])) return k;
    // The fallback is the highest score outside the excluded columns. The strict ">" keeps the
    // leftmost column on a tie, and the -1 start lets a score of 0 win. When every column is
    // excluded, the result is 0.
    std::size_t meilleure = 0;
    double meilleur = -1;
    for (std::size_t k = 0; k < scores.size(); ++k) {
        if (k < exclues.size() && exclues[k]) continue;
        if (scores[k] > meilleur) {
            meilleur = scores[k];
            meilleure = k;
        }
    }
    return meilleure;
}

} // namespace ondavia
