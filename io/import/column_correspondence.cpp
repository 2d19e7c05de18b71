// The user's column correspondence file and the built-in heading synonyms.
#include "io/import/column_correspondence.hpp"

#include "core/cell_text.hpp"
#include "core/text_file.hpp"
#include "core/utf8_text.hpp"
#include "io/message_catalogue.hpp"

#include <system_error>

namespace ondavia {

// exists with an error code returns false when the check itself fails, so that case also gives an
// empty table and no message.
resultat<table_correspondance> table_correspondance::lit(const std::filesystem::path& chemin) {
    std::error_code ec;
    if (!std::filesystem::exists(chemin, ec)) return table_correspondance{};
    auto fichier = lit_lignes_texte(chemin);
    if (!fichier) return resultat<table_correspondance>::echec(fichier.message());
    return depuis_lignes(fichier->lignes);
}

table_correspondance table_correspondance::depuis_lignes(const std::vector<std::string>& lignes) {
    table_correspondance t;
    for (const auto& brute : lignes) {
        // The apostrophe test reads the untrimmed line, so an indented comment line is read as a
        // rule.
        if (brute.empty() || brute.front() == '\'') continue;
        std::vector<std::string> champs;
        std::size_t debut = 0;
        // "<=" keeps a field after a trailing comma, and empty fields are dropped. For example,
        // "Ca,,CALCIUM, " gives {"Ca","CALCIUM"}.
        while (debut <= brute.size()) {
            const auto virgule = brute.find(',', debut);
            std::string champ = coupe_espaces(std::string_view(brute).substr(debut, virgule == std::string::npos ? std::string::npos : virgule - debut));
            if (!champ.empty()) champs.push_back(std::move(champ));
            if (virgule == std::string::npos) break;
            debut = virgule + 1;
        }
        // A line of only commas and spaces adds no rule, so every rule has a field 1.
        if (!champs.empty()) t.regles_.push_back(std::move(champs));
    }
    return t;
}

// Rules are tried in file order and field 1 is compared too. For example, with the rule "Ca,
// CALCIUM", the heading "calcium" gives "Ca" as written in the file.
std::optional<std::string> table_correspondance::nom_pour_entete(std::string_view entete) const {
    const std::string cherche = majuscules(entete);
    for (const auto& regle : regles_)
        for (const auto& champ : regle)
            if (majuscules(champ) == cherche) return regle.front();
    return std::nullopt;
}

// `nom` must equal field 1 exactly, case included. The heading is upper-cased here but not
// cleaned, so the caller passes the cleaned H.
bool table_correspondance::entete_designe(std::string_view nom, std::string_view entete) const {
    for (const auto& regle : regles_) {
        if (regle.front() != nom) continue;
        const std::string cherche = majuscules(entete);
        for (std::size_t k = 1; k < regle.size(); ++k)
            if (majuscules(regle[k]) == cherche) return true;
        return false; // only the first rule of that name counts
    }
    return false;
}

std::optional<std::string> synonyme_texte(std::string_view e) {
    static const std::pair<std::string_view, std::string_view> synonymes[] = {
        {"CALCIUM", "CA"},       {"ALUMINIUM", "Al"}, {"CHLORURES", "CL"},        {"FER", "Fer"},
        {"FLUOR", "F"},          {"MAGNESIUM", "Mg"}, {"MANGANESE", "Mn"},        {"NITRATES", "NO3"},
        {"NITRITES", "NO2"},     {"POTASSIUM", "K"},  {"POTENTIEL REDOX", "eH"}, {"SILICE", "SiO2"},
        {"SODIUM", "Na"},        {"SULFATES", "SO4"},
        // Headings of published tables that the catalogue writes otherwise.
        {"FE", "Fer"},           {"LI", "Li+"},       {"HS", "HS-"},              {"S2", "S2-"},
    };
    // The comparison is exact, so `e` must already be upper-cased.
    for (const auto& [entete, nom] : synonymes)
        if (e == entete) return std::string(nom);
    // The accented entries are compared after the same upper-casing.
    if (e == majuscules("Hydrogénocarbonates")) return std::string("HCO3");
    if (e == majuscules("Orthophosphates")) return std::string("PO4");
    return std::nullopt;
}

std::string colonne_coordonnee(std::string_view entete) {
    // Final dots are dropped after cleaning. For example, "Long." gives "LONG" and so "Longitude",
    // and "lat." gives "Latitude".
    std::string h = entete_nettoyee(entete);
    while (!h.empty() && h.back() == '.') h.pop_back();
    if (h == "X" || h == "Y") return h;
    if (h == "LONGITUDE" || h == "LONG" || h == "LON" || h == "LNG") return "Longitude";
    if (h == "LATITUDE" || h == "LAT") return "Latitude";
    return {};
}

bool entete_sodium_potassium(std::string_view entete) {
    // Cuts at "(" and "[" and then removes spaces, "+", "-" and "&" entirely. For example, "Na + K
    // (mg/L)" gives "NA + K " and then "NAK", and "K&Na" gives "KNA".
    std::string h = majuscules(coupe_espaces(entete));
    if (const auto p = h.find('('); p != std::string::npos) h.erase(p);
    if (const auto p = h.find('['); p != std::string::npos) h.erase(p);
    std::erase_if(h, [](char c) { return c == ' ' || c == '+' || c == '-' || c == '&'; });
    return h == "NAK" || h == "KNA";
}

std::string avis_non_utilises(int numero, const std::vector<std::string>& entetes) {
    // Puts a space before the first heading and ", " between the others; an empty list gives the
    // message alone.
    std::string avis = texte_message(numero);
    for (std::size_t k = 0; k < entetes.size(); ++k)
        avis += (k ? ", " : " ") + entetes[k];
    return avis;
}

std::string entete_nettoyee(std::string_view cellule) {
    std::string h = majuscules(coupe_espaces(cellule));
    // Cutting at "(" first and then at "[" leaves only the text before the earliest of the two.
    // For example, "HCO3- (mg/L)" gives "HCO3- ", then "HCO3  ", then "HCO3".
    if (const auto p = h.find('('); p != std::string::npos) h.erase(p);
    if (const auto p = h.find('['); p != std::string::npos) h.erase(p);
    for (char& c : h)
        if (c == '+' || c == '-') c = ' ';
    return coupe_espaces(h);
}

} // namespace ondavia
