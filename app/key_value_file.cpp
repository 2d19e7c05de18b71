// Key/value files (the settings file and the few files read the same way): one
// "key = value" per line, matched by prefix.
#include "app/key_value_file.hpp"

#include "core/cell_text.hpp"
#include "core/questions.hpp"
#include "core/text_file.hpp"

#include <algorithm>
#include <system_error>

namespace ondavia {

namespace fs = std::filesystem;

// Tabs and semicolons become spaces before trimming, so a line such as "\tcle;= 5" is matched and
// split as "cle = 5". Keys are compared only against this copy, never against the raw line.
std::string copie_pour_cle(std::string_view ligne) {
    std::string copie(ligne);
    std::replace(copie.begin(), copie.end(), '\t', ' ');
    std::replace(copie.begin(), copie.end(), ';', ' ');
    return coupe_espaces(copie);
}

// A plain prefix test on the copy: a key that begins another key also matches that other key's
// line, so "rep" matches "rep_image = x". cherche returns the first such line in file order, while
// ecrit rewrites every matching line.
bool ligne_de_cle(std::string_view ligne, std::string_view cle) {
    return copie_pour_cle(ligne).starts_with(cle);
}

// Field 2 of the "=" split is the value read here; field 1 of the same split is the key part that
// ecrit keeps when it rewrites a line.
std::string valeur_de_ligne(std::string_view ligne) {
    return extrait(copie_pour_cle(ligne) + " ", 2, "=");
}

// The path is kept even for a missing file, so a later change can be saved there. exists()
// reporting an error is a read failure; a plain false means the file is absent and gives the
// empty, not-yet-existing set.
resultat<fichier_cles> fichier_cles::charge(const fs::path& chemin) {
    fichier_cles f;
    f.chemin_ = chemin;
    std::error_code ec;
    if (!fs::exists(chemin, ec)) {
        if (ec)
            return resultat<fichier_cles>::echec("Le fichier <" + texte_chemin(chemin) +
                                                 "> ne peut pas être lu : " + ec.message());
        return f;
    }
    // A directory or any other entry that is not a regular file is refused here rather than read,
    // and so is a failed status query.
    if (!fs::is_regular_file(chemin, ec))
        return resultat<fichier_cles>::echec("<" + texte_chemin(chemin) + "> n'est pas un fichier");
    auto lu = lit_lignes_texte(chemin);
    if (!lu) return resultat<fichier_cles>::echec(lu.message());
    f.lignes_ = std::move(lu->lignes);
    f.existe_ = true;
    return f;
}

std::optional<std::string> fichier_cles::cherche(std::string_view cle) const {
    for (const auto& ligne : lignes_)
        if (ligne_de_cle(ligne, cle)) return valeur_de_ligne(ligne);
    return std::nullopt;
}

// The comment line is added only to a set that neither came from disk nor holds lines, so a loaded
// file never gets a second one. Every change passes through here, and that is what marks the set
// for enregistre.
void fichier_cles::commence_fichier() {
    if (!existe_ && lignes_.empty()) lignes_.emplace_back(ligne_commentaire_cles);
    existe_ = true;
    modifie_ = true;
}

std::string fichier_cles::lit(std::string_view cle, std::string_view defaut) {
    if (auto valeur = cherche(cle)) return *valeur;
    commence_fichier();
    // The default is written back as a line so that the key appears in the file for editing; this
    // marks the set changed even though the caller only read.
    lignes_.push_back(std::string(cle) + " = " + std::string(defaut));
    return std::string(defaut);
}

void fichier_cles::ecrit(std::string_view cle, std::string_view valeur) {
    bool trouve = false;
    for (auto& ligne : lignes_) {
        if (!ligne_de_cle(ligne, cle)) continue;
        ligne = extrait(copie_pour_cle(ligne), 1, "=") + " = " + std::string(valeur);
        trouve = true;
    }
    commence_fichier();
    // Empty lines are dropped only when an existing line was rewritten. An appended key leaves
    // blank lines as they were.
    if (trouve)
        std::erase_if(lignes_, [](const std::string& l) { return l.empty(); });
    else
        lignes_.push_back(std::string(cle) + " = " + std::string(valeur));
}

statut fichier_cles::enregistre() {
    // modifie_ is cleared only after a successful write, so a failed save is attempted again by
    // the next call.
    if (!modifie_) return statut::succes();
    if (chemin_.empty()) return statut::echec("Fichier de réglages sans nom");
    auto s = ecrit_lignes_texte(chemin_, lignes_);
    if (s) modifie_ = false;
    return s;
}

std::string lit_cle(const fs::path& fichier, std::string_view cle, std::string_view defaut) {
    auto f = fichier_cles::charge(fichier);
    // An unreadable file gives the default without appending anything, and nothing is written.
    if (!f) return std::string(defaut);
    std::string valeur = f->lit(cle, defaut);
    // A failed append only loses the reminder of the default in the file.
    (void)f->enregistre();
    return valeur;
}

statut ecrit_cle(const fs::path& fichier, std::string_view cle, std::string_view valeur) {
    auto f = fichier_cles::charge(fichier);
    if (!f) return statut::echec(f.message());
    f->ecrit(cle, valeur);
    return f->enregistre();
}

std::string cherche_cle(const fs::path& fichier, std::string_view cle) {
    std::error_code ec;
    // The file must already be a regular file. Otherwise the message names it along with the
    // temporary directory, or the file's parent directory when the temporary directory cannot be
    // found.
    if (!fs::is_regular_file(fichier, ec)) {
        fs::path temporaire = fs::temp_directory_path(ec);
        if (ec) temporaire = fichier.parent_path();
        questions_courantes().information(texte_chemin(fichier) + " introuvable (L371)" + "\n\n" +
                                          "dans " + texte_chemin(temporaire) + "\n\n" + " (" +
                                          std::string(cle) + ")");
        return {};
    }
    auto f = fichier_cles::charge(fichier);
    if (!f) {
        questions_courantes().information(f.message());
        return {};
    }
    return f->cherche(cle).value_or(std::string());
}

} // namespace ondavia
