// Key/value files (the settings file and the few files read the same way): one
// "key = value" per line, matched by prefix.
#pragma once

#include "core/result.hpp"

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace ondavia {

// First line of every key/value file the program creates.
inline constexpr const char* ligne_commentaire_cles =
    "'les lignes commençant par une appostophe sont ignorées (commentaires)";

// The copy of a line that keys are matched against: tabs and semicolons turned into
// spaces, then trimmed.
std::string copie_pour_cle(std::string_view ligne);

// True when the line's copy begins with `cle` (case-sensitive prefix test).
bool ligne_de_cle(std::string_view ligne, std::string_view cle);

// Value of a line: the second "=" field of its copy plus a trailing space (runs of "="
// collapsed, trimmed). A line without "=" gives an empty value.
std::string valeur_de_ligne(std::string_view ligne);

// The lines of a key/value file held in memory, so that many keys can be read or written
// with one read and one write. Every operation has the meaning of the file routines below.
class fichier_cles {
  public:
    // An empty set of lines bound to no file (enregistre then fails when changed).
    fichier_cles() = default;
    // Loads the file; a missing file gives an empty set of lines that is created (with its
    // comment line) on the first change. Fails when the file exists but cannot be read.
    static resultat<fichier_cles> charge(const std::filesystem::path& chemin);

    // Value of the first matching line, or nothing.
    std::optional<std::string> cherche(std::string_view cle) const;
    // As cherche; when no line matches, appends key + " = " + default and returns default.
    std::string lit(std::string_view cle, std::string_view defaut);
    // Replaces every matching line by its own key part + " = " + value and drops the empty
    // lines; appends key + " = " + value when no line matches.
    void ecrit(std::string_view cle, std::string_view valeur);

    // Writes the file when it was changed (atomic replacement).
    statut enregistre();

    const std::vector<std::string>& lignes() const { return lignes_; }
    bool modifie() const { return modifie_; }

  private:
    void commence_fichier();

    std::filesystem::path chemin_;
    std::vector<std::string> lignes_;
    bool existe_ = false;
    bool modifie_ = false;
};

// Value of `cle` in the file; when no line matches, appends key + " = " + default
// (creating the file with its comment line when it is missing) and returns the default.
// A file that exists but cannot be read is left alone and the default is returned.
std::string lit_cle(const std::filesystem::path& fichier, std::string_view cle,
                    std::string_view defaut);

// Writes `valeur` for `cle` (see fichier_cles::ecrit); creates the file with its comment
// line when it is missing. Fails when the file cannot be read or written; the previous
// file is then kept.
statut ecrit_cle(const std::filesystem::path& fichier, std::string_view cle,
                 std::string_view valeur);

// As lit_cle but never writes: no matching line gives an empty text. A missing (or
// unreadable) file is reported through the question box and gives an empty text.
std::string cherche_cle(const std::filesystem::path& fichier, std::string_view cle);

} // namespace ondavia
