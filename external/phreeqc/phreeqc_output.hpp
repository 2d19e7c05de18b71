// Reading PHREEQC's output: the solutions it computed, their saturation indices and the
// ERROR lines, and the condensed summary "resume.pq".
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace ondavia {

// One "Initial solution" block of the output.
struct solution_lue {
    int numero = 0;
    std::string description; // the text after "Initial solution N.", tabs made spaces, trimmed
    // The saturation index of each wanted mineral, as printed ("-2.68"), in the list's order;
    // nothing when the phase is not in the block.
    std::vector<std::optional<std::string>> indices;
    // The ERROR lines printed after its header: a solution with any did not converge and its
    // values are not to be used.
    std::vector<std::string> erreurs;
    bool reussie() const { return erreurs.empty(); }
};

struct sortie_phreeqc {
    std::vector<solution_lue> solutions; // in the output's order
    // ERROR lines printed before the first solution (input errors: nothing was computed).
    std::vector<std::string> erreurs_generales;
};

// Reads an output file's text (UTF-8 or ASCII, LF or CR LF lines). `mineraux` names the
// phases whose indices are kept. The input echo, the species distribution and everything from
// "Beginning of batch-reaction calculations" on are skipped; the last block may run to the end
// of the text.
sortie_phreeqc lit_sortie_phreeqc(std::string_view texte, const std::vector<std::string>& mineraux);

// The summary of an output: for each solution its header, composition and description, then
// its saturation indices, separated by lines of "_" and "="; the banners of hyphens are
// preceded by the solution's label (" 12.<tab>name"). Lines without their ends.
std::vector<std::string> resume_phreeqc(std::string_view texte);

} // namespace ondavia
