// The PHREEQC input "in.pqi".
#include "external/phreeqc/phreeqc_input.hpp"

#include "core/cell_text.hpp"
#include "core/text_file.hpp"
#include "external/phreeqc/phreeqc_values.hpp"
#include "io/message_catalogue.hpp"

#include <algorithm>
#include <cmath>
#include <optional>
#include <utility>

namespace ondavia {

namespace {

// The Faraday constant and the gas constant, used to turn Eh into pe.
constexpr long double faraday = 96485.30929L;
constexpr long double constante_gaz = 8.3145107L;
// Carbonate as HCO3: two equivalents per mole, at the formula weight of HCO3.
constexpr long double co3_en_hco3 = 2 * 61.017L / 60.009L;

// The columns the blocks read, looked up once.
struct colonnes_phreeqc {
    int phreeq, n, nom, temperature, ph, eh, densite, hco3, co3, ca, k, mg, na, cl, br, f, sio2, mn,
        al, sr, as, as3, as5, no2, no3, so4, po4, fer, fe2, fe3;
    // Each field is the column's index, or negative when the table has no column of that name. The
    // blocks test for that before writing optional lines.
    explicit colonnes_phreeqc(const table_analyses& t)
        : phreeq(t.cherche_colonne("Phreeq")), n(t.cherche_colonne("n")),
          nom(t.cherche_colonne("Nom")), temperature(t.cherche_colonne("T°C")),
          ph(t.cherche_colonne("pH")), eh(t.cherche_colonne("eH")),
          densite(t.cherche_colonne("densité")), hco3(t.cherche_colonne("HCO3")),
          co3(t.cherche_colonne("CO3")), ca(t.cherche_colonne("Ca")), k(t.cherche_colonne("K")),
          mg(t.cherche_colonne("Mg")), na(t.cherche_colonne("Na")), cl(t.cherche_colonne("Cl")),
          br(t.cherche_colonne("Br")), f(t.cherche_colonne("F")), sio2(t.cherche_colonne("SiO2")),
          mn(t.cherche_colonne("Mn")), al(t.cherche_colonne("Al")), sr(t.cherche_colonne("Sr")),
          as(t.cherche_colonne("As")), as3(t.cherche_colonne("As(+3)")),
          as5(t.cherche_colonne("As(+5)")), no2(t.cherche_colonne("NO2")),
          no3(t.cherche_colonne("NO3")), so4(t.cherche_colonne("SO4")),
          po4(t.cherche_colonne("PO4")), fer(t.cherche_colonne("Fer")),
          fe2(t.cherche_colonne("Fe(II)")), fe3(t.cherche_colonne("Fe(III)")) {}
};

// The element of a SOLUTION line without its valence: "As(+3)" gives "As".
std::string_view element_de(std::string_view nom) {
    // When there is no '(', find gives npos and substr keeps the whole name.
    return nom.substr(0, nom.find('('));
}

// PHREEQC refuses a species entered twice: the same name, or a total and one of its valences.
bool meme_espece(std::string_view a, std::string_view b) {
    if (a == b) return true;
    // "As" and "As(+3)" count as the same species because one of them is the bare element.
    // "As(+3)" and "As(+5)" do not, since neither is bare.
    return element_de(a) == element_de(b) && (a == element_de(a) || b == element_de(b));
}

// Builds the block of one row.
class bloc_solution {
  public:
    bloc_solution(const table_analyses& t, int ligne, std::vector<std::string>& avis)
        : table_(t), ligne_(ligne), avis_(avis) {}

    // A missing column (negative index) reads as a static empty string, so a reference can still
    // be returned.
    const std::string& cellule(int colonne) const {
        static const std::string vide;
        return colonne < 0 ? vide : table_.cellule(colonne, ligne_);
    }
    // A computed species cell keeps its value as the first of its bar fields.
    bool cellule_vide(int colonne) const { return est_vide(champ(cellule(colonne), 1)); }

    // The number of a cell, or nothing when missing; an unreadable cell is reported and missing.
    std::optional<std::string> nombre(int colonne) {
        // Only a value classified as a number is returned. An unreadable one adds a remark. Any
        // other state counts as missing with no remark.
        const valeur_phreeqc v = valeur_pour_phreeqc(cellule(colonne));
        if (v.etat == valeur_phreeqc::sorte::nombre) return v.texte;
        if (v.etat == valeur_phreeqc::sorte::illisible)
            avis_.push_back(texte_message_ou(1800,
                                             "Ligne %1, colonne %2 : « %3 » n'est pas un nombre ; "
                                             "PHREEQC reçoit la valeur manquante",
                                             {std::to_string(ligne_), table_.nom_colonne(colonne),
                                              coupe_espaces(champ(cellule(colonne), 1))}));
        return std::nullopt;
    }
    std::string nombre_ou(int colonne, std::string_view defaut) {
        auto v = nombre(colonne);
        return v ? *v : std::string(defaut);
    }

    void ligne(std::string_view etiquette, std::string_view valeur, std::string_view suite = {}) {
        texte_ += etiquette;
        texte_ += valeur;
        texte_ += suite;
        // Every line of the input ends with CRLF.
        texte_ += "\r\n";
    }
    // An element line: the label padded to 14 characters (one space after a longer one).
    void element(std::string_view nom, std::string_view valeur, std::string_view suite = {}) {
        std::string etiquette = "    " + std::string(nom);
        // "Ca" gets four spaces, the name and eight spaces (14 characters). "Alkalinity", at 10
        // characters, gets only one space after it.
        etiquette += nom.size() >= 10 ? std::string(" ") : std::string(10 - nom.size(), ' ');
        ligne(etiquette, valeur, suite);
    }

    std::string& texte() { return texte_; }
    int ligne_table() const { return ligne_; }
    std::vector<std::string>& avis() { return avis_; }

  private:
    const table_analyses& table_;
    int ligne_;
    std::vector<std::string>& avis_;
    std::string texte_;
};

// The further elements of the list that can be sent: a column of that name, a name PHREEQC
// reads, and no species that the blocks already send (remarks say why a name is dropped).
std::vector<std::pair<std::string, int>> elements_envoyes(const table_analyses& t,
                                                          const options_entree_phreeqc& o,
                                                          std::vector<std::string>& avis) {
    // The names the fixed part of each block already sends. A listed element that is the same
    // species as one of these is refused.
    static const std::vector<std::string> fixes = {
        "Ca", "K",  "Mg", "Na",   "Cl",   "Br",   "F", "Si", "Mn",
        "Al", "Sr", "As", "N(3)", "N(5)", "S(6)", "P", "Fe", "Alkalinity"};
    std::vector<std::pair<std::string, int>> elements;
    for (const auto& nom : o.elements) {
        const int colonne = t.cherche_colonne(nom);
        // A listed name with no column in the table is dropped with no remark.
        if (colonne < 0) continue;
        if (!nom_element_phreeqc(nom)) {
            avis.push_back(texte_message_ou(1802,
                                            "« %1 » (phreeqc_elements.txt) n'est pas un nom "
                                            "d'élément de PHREEQC : il n'est pas envoyé",
                                            {nom}));
            continue;
        }
        const auto meme = [&](const std::string& e) { return meme_espece(e, nom); };
        // The accepted elements are checked as well, so a name repeated in the list is reported
        // and sent only once.
        if (std::any_of(fixes.begin(), fixes.end(), meme) ||
            std::any_of(elements.begin(), elements.end(),
                        [&](const auto& e) { return meme(e.first); })) {
            avis.push_back(texte_message_ou(
                1803,
                "L'élément « %1 » (phreeqc_elements.txt) est déjà envoyé : il n'est pas répété",
                {nom}));
            continue;
        }
        elements.emplace_back(nom, colonne);
    }
    return elements;
}

void ecrit_bloc(bloc_solution& b, const colonnes_phreeqc& c, const options_entree_phreeqc& o,
                const std::vector<std::pair<std::string, int>>& elements, solution_phreeqc& s) {
    const std::string n = nom_nettoye(b.cellule(c.n));
    const std::string nom = nom_nettoye(b.cellule(c.nom));
    // Both cells filled give "n  nom", with two spaces between them. One filled cell gives that
    // cell alone. Both empty give an empty description and a bare SOLUTION line.
    s.description = n.empty() ? nom : nom.empty() ? n : n + "  " + nom;
    b.ligne("SOLUTION      " + std::to_string(s.numero),
            s.description.empty() ? "" : "  " + s.description);

    // The option's temperature is used unless the row gives a number. The same value feeds the pe
    // conversion below.
    long double temperature = o.temperature_table;
    if (auto v = b.nombre(c.temperature)) {
        temperature = std::strtold(v->c_str(), nullptr);
        b.ligne("    temp      ", *v);
    } else {
        b.ligne("    temp      ", nombre_phreeqc(o.temperature_table));
    }
    std::string ph = b.nombre_ou(c.ph, "7");
    // A pH that reads as zero is replaced by 7 with a remark. A missing pH silently gets "7" from
    // nombre_ou.
    if (std::strtold(ph.c_str(), nullptr) == 0) {
        b.avis().push_back(
            texte_message_ou(1801, "Ligne %1, %2 : pH = 0  impossible donc pH = 7 !",
                             {std::to_string(b.ligne_table()), nom_nettoye(b.cellule(c.nom))}));
        ph = "7";
    }
    b.ligne("    pH        ", ph);
    std::string pe = "4";
    // pe = Eh(V)·F / (ln 10·R·T). For example, 200 mV at 25 °C gives 0.2·96485.3 /
    // (2.3026·8.3145·298.15) ≈ 3.38. Without an Eh number, pe stays 4.
    if (auto eh = b.nombre(c.eh)) {
        const long double mv = std::strtold(eh->c_str(), nullptr);
        pe = nombre_phreeqc(mv / 1000 * faraday /
                            (std::log(10.0L) * constante_gaz * (temperature + 273.15L)));
    }
    b.ligne("    pe        ", pe);
    b.ligne("    redox     pe", "");
    b.ligne("    units     mg/l", "");
    b.ligne("    density   ", b.nombre_ou(c.densite, "1"));

    // Alkalinity with the carbonate: high-pH waters hold part of it as CO3.
    std::string alcalinite = b.nombre_ou(c.hco3, "0");
    // The factor is about 2.0336, so HCO3 100 with CO3 10 gives 100 + 20.34 ≈ 120.34. A CO3 that
    // is missing or zero leaves the HCO3 text as it was. A missing HCO3 gives "0".
    if (auto co3 = b.nombre(c.co3); co3 && std::strtold(co3->c_str(), nullptr) != 0)
        alcalinite = nombre_phreeqc(std::strtold(alcalinite.c_str(), nullptr) +
                                    co3_en_hco3 * std::strtold(co3->c_str(), nullptr));
    b.ligne("    Alkalinity ", alcalinite, " as HCO3");
    b.element("Ca", b.nombre_ou(c.ca, "0"));
    b.element("K", b.nombre_ou(c.k, "0"));
    b.element("Mg", b.nombre_ou(c.mg, "0"));
    b.element("Na", b.nombre_ou(c.na, "0"));
    b.element("Cl", b.nombre_ou(c.cl, "0"));
    b.element("Br", b.nombre_ou(c.br, "0"));
    b.element("F", b.nombre_ou(c.f, "0"));
    // The table holds silica as SiO2 in mg/L.
    b.element("Si", b.nombre_ou(c.sio2, "0"), " as SiO2");
    b.element("Mn", b.nombre_ou(c.mn, "0"));
    b.element("Al", b.nombre_ou(c.al, "0"));
    b.element("Sr", b.nombre_ou(c.sr, "0"));
    // Arsenic as a total or by valence, never both: PHREEQC refuses a species entered twice.
    const bool valences_as = !b.cellule_vide(c.as3) || !b.cellule_vide(c.as5);
    if (valences_as) {
        if (c.as3 >= 0) b.element("As(+3)", b.nombre_ou(c.as3, "0"));
        if (c.as5 >= 0) b.element("As(+5)", b.nombre_ou(c.as5, "0"));
    } else if (c.as >= 0) {
        b.element("As", b.nombre_ou(c.as, "0"));
    }
    b.element("N(3)", b.nombre_ou(c.no2, "0"), " as NO2");
    b.element("N(5)", b.nombre_ou(c.no3, "0"), " as NO3");
    b.element("S(6)", b.nombre_ou(c.so4, "0"), " as SO4");
    b.element("P", b.nombre_ou(c.po4, "0"), " as PO4");
    // Iron follows the same rule as arsenic: total or valences. These lines use ligne with their
    // own fixed padding, not element.
    if (b.cellule_vide(c.fe2) && b.cellule_vide(c.fe3)) {
        if (c.fer >= 0) b.ligne("    Fe     ", b.nombre_ou(c.fer, "0"));
    } else {
        if (c.fe2 >= 0) b.ligne("    Fe(+2) ", b.nombre_ou(c.fe2, "0"));
        if (c.fe3 >= 0) b.ligne("    Fe(+3) ", b.nombre_ou(c.fe3, "0"));
    }
    // The further elements come after the fixed ones, in the order of the list, each missing value
    // sent as "0".
    for (const auto& [nom_element, colonne] : elements)
        b.element(nom_element, b.nombre_ou(colonne, "0"));
    // Closes the block; each solution is computed for one kilogram of water.
    b.ligne("    -water    1 # kg", "");
}

} // namespace

std::string entree_phreeqc::texte() const {
    // Solutions are numbered from 1, so a start of 0 takes them all.
    return texte_depuis(0);
}

std::string entree_phreeqc::texte_depuis(int numero) const {
    std::string t;
    for (const auto& s : solutions)
        if (s.numero >= numero) t += s.texte;
    return t;
}

entree_phreeqc prepare_entree_phreeqc(const table_analyses& table,
                                      const options_entree_phreeqc& options) {
    entree_phreeqc entree;
    const int n = table.nb_analyses();
    if (n == 0) return entree;
    // The first row is at least 1. A last row of zero or less means the last analysis, and one
    // beyond the table is cut to it. A first row past the last one gives no solutions.
    const int premiere = std::max(options.premiere, 1);
    const int derniere = options.derniere <= 0 ? n : std::min(options.derniere, n);
    const colonnes_phreeqc c(table);
    // Worked out once before the rows, so its remarks come first in avis and appear only once.
    const auto elements = elements_envoyes(table, options, entree.avis);
    for (int r = premiere; r <= derniere; ++r) {
        // A row is sent when all rows are asked for, when the range is a single row, or when its
        // "Phreeq" cell is filled.
        const bool choisie = options.toutes || premiere == derniere ||
                             (c.phreeq >= 0 && !est_vide(table.cellule(c.phreeq, r)));
        if (!choisie) continue;
        solution_phreeqc s;
        // Numbers run from 1 over the chosen rows only, so they can differ from the row. s.ligne
        // keeps the row for writing the indices back.
        s.numero = static_cast<int>(entree.solutions.size()) + 1;
        s.ligne = r;
        bloc_solution b(table, r, entree.avis);
        ecrit_bloc(b, c, options, elements, s);
        s.texte = std::move(b.texte());
        entree.solutions.push_back(std::move(s));
    }
    return entree;
}

statut ecrit_entree_phreeqc(const std::filesystem::path& chemin, const std::string& texte) {
    return ecrit_octets_atomique(chemin, texte);
}

} // namespace ondavia
