// Fuzz target for the PHREEQC link: any bytes read as PHREEQC's output (solutions, indices,
// summary) without fault, and, cut into cells of one analysis, never reach the input file
// other than as checked numbers and names.
#include "core/analysis_table.hpp"
#include "external/phreeqc/phreeqc_input.hpp"
#include "external/phreeqc/phreeqc_lists.hpp"
#include "external/phreeqc/phreeqc_output.hpp"

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <string_view>

namespace {

// A line of the input: the SOLUTION line, a fixed line, or a label and a number.
bool ligne_permise(std::string_view l) {
    if (l.rfind("SOLUTION      ", 0) == 0) {
        for (const char c : l.substr(14))
            if (!(c == ' ' || (c >= '0' && c <= '9') || (c >= 'A' && c <= 'Z') ||
                  (c >= 'a' && c <= 'z')))
                return false;
        return true;
    }
    if (l == "    redox     pe" || l == "    units     mg/l" || l == "    -water    1 # kg")
        return true;
    if (l.rfind("    ", 0) != 0) return false;
    std::size_t i = 4;
    while (i < l.size() && l[i] != ' ')
        ++i;
    while (i < l.size() && l[i] == ' ')
        ++i;
    const std::size_t debut = i;
    while (i < l.size() &&
           (std::string_view("0123456789.e+-").find(l[i]) != std::string_view::npos))
        ++i;
    if (i == debut) return false;
    const std::string_view reste = l.substr(i);
    return reste.empty() || reste == " as HCO3" || reste == " as SiO2" || reste == " as NO2" ||
           reste == " as NO3" || reste == " as SO4" || reste == " as PO4";
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* donnees, std::size_t taille) {
    const std::string_view texte(reinterpret_cast<const char*>(donnees), taille);
    const auto sortie = ondavia::lit_sortie_phreeqc(texte, ondavia::mineraux_par_defaut());
    for (const auto& s : sortie.solutions)
        if (s.indices.size() != ondavia::mineraux_par_defaut().size()) std::abort();
    (void)ondavia::resume_phreeqc(texte);

    // The bytes as the cells of one analysis, one cell per line, column after column.
    ondavia::table_analyses table;
    table.definit_nb_analyses(1);
    std::size_t debut = 0;
    for (int c = 0; c < table.nb_colonnes() && debut <= texte.size(); ++c) {
        const std::size_t fin = std::min(texte.find('\n', debut), texte.size());
        table.ecrit(c, 1, std::string(texte.substr(debut, fin - debut)));
        debut = fin + 1;
    }
    ondavia::options_entree_phreeqc options;
    options.toutes = true;
    const std::string entree = ondavia::prepare_entree_phreeqc(table, options).texte();
    std::size_t ligne = 0;
    while (ligne < entree.size()) {
        const std::size_t fin = entree.find("\r\n", ligne);
        if (fin == std::string::npos) std::abort();
        const std::string_view l(entree.data() + ligne, fin - ligne);
        if (!ligne_permise(l)) {
            std::fprintf(stderr, "line not allowed: %.*s\n", static_cast<int>(l.size()), l.data());
            std::abort();
        }
        ligne = fin + 2;
    }
    return 0;
}
