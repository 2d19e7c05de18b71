// Heading rules of spreadsheet imports.
#include "io/import/heading_match.hpp"

#include "core/cell_text.hpp"
#include "io/import/text_search.hpp"
#include "core/utf8_text.hpp"

namespace ondavia {

namespace {

// The number of characters (not bytes) of a UTF-8 text.
std::size_t nb_caracteres(std::string_view t) {
    std::size_t n = 0;
    for (unsigned char c : t)
        if ((c & 0xC0) != 0x80) ++n;
    return n;
}

// Built-in synonyms of a whole upper-cased cell text: the catalogue name it stands for.
std::string_view synonyme_feuille(const std::string& cellule) {
    static const std::pair<std::string, std::string_view> synonymes[] = {
        {"ALUMINIUM", "Al"},
        {"FER", "Fer"},
        {"FLUOR", "F"},
        {"MAGNESIUM", "Mg"},
        {majuscules("Magnésium"), "Mg"},
        {"MANGANESE", "Mn"},
        {majuscules("Manganèse"), "Mn"},
        {"NITRATES", "NO3"},
        {"NITRITES", "NO2"},
        {"POTASSIUM", "K"},
        {"POTENTIEL REDOX", "eH"},
        {"SILICE", "SiO2"},
        {"SODIUM", "Na"},
        {"SULFATES", "SO4"},
        {majuscules("Hydrogénocarbonates"), "HCO3"},
        {majuscules("Orthophosphates"), "PO4"},
        {majuscules("Conductivité à 25°C"), "c25°C"},
        {majuscules("Potentiel en Hydrogène (pH)"), "pH"},
        {majuscules("DÉBIT"), "Débit"},
        {"GROUPE", "Groupe"},
        {"GROUPES", "Groupe"},
        {"PH", "pH"},
    };
    for (const auto& [entete, nom] : synonymes)
        if (cellule == entete) return nom;
    return {};
}

} // namespace

bool entete_designe(std::string_view cellule, std::string_view n, const table_correspondance& correspondance,
                    etat_recherche& etat, bool libell_dans_entete) {
    if (n == "CO3" && etat.co3_exclu) return false;
    const std::string brute = coupe_espaces(cellule);
    if (brute == n) return true;
    std::string h = entete_nettoyee(brute);
    if (n == "CO3" && commence(h, "CO3H")) {
        etat.co3_exclu = true;
        return false;
    }
    const std::string majuscule = majuscules(brute);
    if (majuscule == "CALCIUM") h = "CA";
    else if (majuscule == "CHLORURES") h = "CL";
    else if (const std::string_view nom = synonyme_feuille(majuscule); !nom.empty() && nom == n) return true;
    if (correspondance.entete_designe(n, h)) return true;
    if (n == "c25°C" && (contient(h, "C.E.") || contient(h, "COND") || contient(h, "C25°C"))) {
        // The unit stands in parentheses, which H has lost: the whole heading tells mS/cm.
        if (contient(majuscule, "MS")) etat.conductivite_ms = true;
        return true;
    }
    // 'pH terrain', 'pH labo': a heading whose first word is pH (not 'PHOSPHATES').
    if (n == "pH" && (h == "PH" || commence(h, "PH "))) return true;
    if (n == "Ca") return commence(h, "CA") && !contient(h, "CAT");
    if (n == "K" && h == "K") return true;
    if (n == "HCO3" && (commence(h, "BICARB") || commence(h, "CO3H"))) return true;
    if (n == "Li+" && h == "LI") return true;
    // 'Fe' is total iron, as 'FER' is; 'Fe(II)' and 'Fe(III)', which H also reads "FE", are not.
    if (n == "Fer" && h == "FE" && !contient(majuscule, "(II") && !contient(majuscule, "( II")) return true;
    if (n == "T°C" && commence(h, "T°")) return true;
    if (n == "Débit" && commence(h, "DEBIT")) return true;
    if (n == "TAC" && commence(h, "TAC")) return true;
    if (n == "SO4" && commence(h, "S04")) return true;
    if (n == "Na" && h == "NA") return true;
    if (n == "Libellé" && (contient(h, "LIBEL") || (commence(h, "SAMPLESITENAME") && !libell_dans_entete))) return true;
    if (n == "Date" && contient(h, "DATE")) return true;
    const std::size_t taille = nb_caracteres(n);
    if (taille >= 1 && taille <= 4 && n != "K" && n != "Ca" && n != "F" && n != "Na" && n != "Al" && n != "pH" &&
        commence(h, majuscules(n)))
        return true;
    return false;
}

int colonne_de(const source_feuille& feuille, int ligne, std::string_view nom,
               const table_correspondance& correspondance, bool seconde_occurrence, bool* ms) {
    constexpr int colonnes = 255;
    bool libell = false;
    for (int c = 1; c <= colonnes && !libell; ++c)
        libell = contient(majuscules(feuille.texte(ligne, c)), "LIBELL");
    etat_recherche etat;
    int trouvee = 0;
    bool ms_trouvee = false;
    for (int c = 1; c <= colonnes; ++c) {
        const bool ms_avant = etat.conductivite_ms;
        etat.conductivite_ms = false;
        if (!entete_designe(feuille.texte(ligne, c), nom, correspondance, etat, libell)) {
            etat.conductivite_ms = ms_avant;
            continue;
        }
        trouvee = c;
        ms_trouvee = etat.conductivite_ms;
        // A heading whose first value is empty gives way to a later one of the same name
        // ('pH terrain' empty, 'pH labo' filled).
        if (!seconde_occurrence || !est_vide(feuille.texte(ligne + 1, c))) break;
    }
    if (ms) *ms = ms_trouvee;
    return trouvee;
}

} // namespace ondavia
