// Reading PHREEQC's output.
#include "external/phreeqc/phreeqc_output.hpp"

#include <charconv>
#include <cstring>

namespace ondavia {

namespace {

// Both markers are matched only at the very start of a line.
constexpr std::string_view debut_solution = "Initial solution";
constexpr std::string_view debut_reaction = "Beginning of batch-reaction calculations";

// Walks the lines of a text without copying them; CR before LF is dropped.
class lignes_texte {
  public:
    // Only a view is kept, so the text must outlive the walker.
    explicit lignes_texte(std::string_view texte) : texte_(texte) {}
    bool suivante(std::string_view& ligne) {
        // A text ending with LF gives no extra empty last line, because the position is already at
        // the end.
        if (position_ >= texte_.size()) return false;
        const char* debut = texte_.data() + position_;
        const void* fin = std::memchr(debut, '\n', texte_.size() - position_);
        std::size_t longueur =
            fin ? static_cast<const char*>(fin) - debut : texte_.size() - position_;
        // The position moves past the LF, which the length leaves out: "ab\r\ncd" gives "ab"
        // (position 4), then "cd" (position 6), then false.
        position_ += longueur + (fin ? 1 : 0);
        // Only one CR, directly before the LF or the end, is dropped.
        if (longueur > 0 && debut[longueur - 1] == '\r') --longueur;
        ligne = std::string_view(debut, longueur);
        return true;
    }

  private:
    std::string_view texte_;
    std::size_t position_ = 0;
};

bool commence_par(std::string_view ligne, std::string_view debut) {
    return ligne.size() >= debut.size() && ligne.compare(0, debut.size(), debut) == 0;
}

// Only spaces and tabs are trimmed; an all-blank text gives an empty view.
std::string_view sans_blancs(std::string_view t) {
    const auto d = t.find_first_not_of(" \t");
    if (d == std::string_view::npos) return {};
    return t.substr(d, t.find_last_not_of(" \t") - d + 1);
}

// The next word of `t` from `position` (blank-separated), moving `position` past it.
std::string_view mot(std::string_view t, std::size_t& position) {
    // At the end of `t` this returns an empty view, so a missing word reads as "".
    while (position < t.size() && (t[position] == ' ' || t[position] == '\t'))
        ++position;
    const std::size_t debut = position;
    while (position < t.size() && t[position] != ' ' && t[position] != '\t')
        ++position;
    return t.substr(debut, position - debut);
}

// "Initial solution 12.<tab>name": the number (0 when unreadable) and the description.
void lit_entete(std::string_view ligne, solution_lue& s) {
    // The caller has checked the prefix. For "Initial solution 12.\tEau", `reste` is " 12.\tEau",
    // the number word "12." becomes 12 and the description is "Eau".
    std::string_view reste = ligne.substr(debut_solution.size());
    std::size_t p = 0;
    std::string_view numero = mot(reste, p);
    if (!numero.empty() && numero.back() == '.') numero.remove_suffix(1);
    // When the word is not a number, from_chars leaves `s.numero` as it was (0); digits followed
    // by other characters are read up to the first non-digit.
    std::from_chars(numero.data(), numero.data() + numero.size(), s.numero);
    // The description starts after the first dot of the remainder; without a dot the whole
    // remainder, number included, is kept.
    const auto point = reste.find('.');
    std::string description(
        sans_blancs(point == std::string_view::npos ? reste : reste.substr(point + 1)));
    for (char& c : description)
        if (c == '\t') c = ' ';
    s.description = std::move(description);
}

// True only when the whole text parses as a double: "-2.68" passes, while "2.68x" and "" fail.
bool est_nombre(std::string_view t) {
    double v = 0;
    const auto r = std::from_chars(t.data(), t.data() + t.size(), v);
    return r.ec == std::errc() && r.ptr == t.data() + t.size();
}

} // namespace

sortie_phreeqc lit_sortie_phreeqc(std::string_view texte,
                                  const std::vector<std::string>& mineraux) {
    sortie_phreeqc sortie;
    lignes_texte lignes(texte);
    std::string_view ligne;
    bool dans_indices = false;
    while (lignes.suivante(ligne)) {
        if (ligne.empty()) continue;
        const char premier = ligne.front();
        // Checking the first character is a cheap filter before the full prefix comparison.
        if (premier == 'I' && commence_par(ligne, debut_solution)) {
            solution_lue s;
            lit_entete(ligne, s);
            // One slot per wanted mineral, in list order; phases that are never found keep an
            // empty slot.
            s.indices.resize(mineraux.size());
            sortie.solutions.push_back(std::move(s));
            dans_indices = false;
        } else if (premier == 'E' && commence_par(ligne, "ERROR")) {
            // ERROR lines before any header are general errors; later ones belong to the latest
            // solution, wherever they fall in its block.
            auto& erreurs = sortie.solutions.empty() ? sortie.erreurs_generales
                                                     : sortie.solutions.back().erreurs;
            erreurs.emplace_back(sans_blancs(ligne));
        } else if (premier == 'B' && commence_par(ligne, debut_reaction)) {
            break;
        } else if (premier == '-' || premier == '*') {
            // Any banner starting with '-' or '*' closes the index section; only a hyphen banner
            // containing "Saturation indices" opens it, and only once a solution exists.
            dans_indices = premier == '-' && !sortie.solutions.empty() &&
                           ligne.find("Saturation indices") != std::string_view::npos;
        } else if (dans_indices && premier == ' ') {
            std::size_t p = 0;
            const std::string_view phase = mot(ligne, p);
            for (std::size_t m = 0; m < mineraux.size(); ++m) {
                // The comparison is exact and case-sensitive. A second word that is not a number
                // leaves the slot as it was, and a phase listed twice in one block keeps its later
                // value.
                if (phase != mineraux[m]) continue;
                const std::string_view indice = mot(ligne, p);
                if (est_nombre(indice)) sortie.solutions.back().indices[m] = std::string(indice);
                break;
            }
        }
    }
    return sortie;
}

std::vector<std::string> resume_phreeqc(std::string_view texte) {
    std::vector<std::string> resume;
    lignes_texte lignes(texte);
    std::string_view ligne;
    std::string etiquette;
    // `ligne` always holds the current line and `fin` says whether the text is exhausted; the
    // first line is read here, outside `lit`.
    bool fin = !lignes.suivante(ligne);
    bool arret = false;
    // Each read raises `arret` at the batch-reaction marker and takes the label from every
    // solution header, so `etiquette` always names the block being copied.
    const auto lit = [&] {
        fin = !lignes.suivante(ligne);
        if (!fin && commence_par(ligne, debut_reaction)) arret = true;
        if (!fin && commence_par(ligne, debut_solution))
            etiquette = std::string(ligne.substr(debut_solution.size()));
        return !fin && !arret;
    };
    if (!fin && commence_par(ligne, debut_solution))
        etiquette = std::string(ligne.substr(debut_solution.size()));
    // A line containing six hyphens gets the label in front: label " 12.\tEau" and "---Solution
    // composition---" give " 12.\tEau---Solution composition---".
    const auto ecrit = [&](std::string_view l) {
        if (l.find("------") != std::string_view::npos)
            resume.push_back(etiquette + std::string(l));
        else
            resume.emplace_back(l);
    };
    // One section: lines skipped up to the one that contains `depart` (written), then lines
    // written up to the one that contains `arrivee` (kept as the current line).
    const auto section = [&](std::string_view depart, std::string_view arrivee) {
        while (!fin && !arret && ligne.find(depart) == std::string_view::npos) {
            // A block without saturation indices: the next solution starts its own block.
            if (depart != debut_solution && commence_par(ligne, debut_solution)) return false;
            lit();
        }
        if (fin || arret) return false;
        ecrit(ligne);
        // The `arrivee` line is not written and stays current, so the next search begins on it.
        while (lit() && ligne.find(arrivee) == std::string_view::npos)
            ecrit(ligne);
        return true;
    };
    bool premier = true;
    while (!fin && !arret) {
        // Lines between blocks, such as the input echo, are skipped up to the next header.
        while (!fin && !arret && !commence_par(ligne, debut_solution))
            lit();
        if (fin || arret) break;
        // The first block gets 90 underscores and one empty line; each later block gets 90 '=',
        // two empty lines, then 90 underscores and one empty line.
        if (premier) {
            resume.push_back(std::string(90, '_'));
            resume.emplace_back();
        } else {
            resume.push_back(std::string(90, '='));
            resume.emplace_back();
            resume.emplace_back();
            resume.push_back(std::string(90, '_'));
            resume.emplace_back();
        }
        premier = false;
        // The return values are ignored: whatever happens, the outer loop resumes from the current
        // line.
        section(debut_solution, "Distribution of species");
        section("Saturation indices", debut_solution);
    }
    return resume;
}

} // namespace ondavia
