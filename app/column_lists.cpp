// Column list files (.dls) of the export panel.
#include "app/column_lists.hpp"

#include "app/table_export.hpp"
#include "core/cell_text.hpp"
#include "core/comma_text.hpp"
#include "core/text_file.hpp"
#include "core/utf8_text.hpp"

#include <charconv>

namespace ondavia {

namespace fs = std::filesystem;

bool extension_liste(const fs::path& chemin) {
    // This is a substring test, not a suffix test: "a.dls.bak" also counts as a list, and
    // upper-casing makes ".Dls" match.
    return majuscules(texte_chemin(chemin.filename())).find(".DLS") != std::string::npos;
}

fs::path avec_extension_liste(const fs::path& chemin) {
    if (extension_liste(chemin)) return chemin;
    // The suffix is appended as text, so "export" becomes "export.dls", while "x.DLS" is returned
    // unchanged.
    return fs::u8path(texte_chemin(chemin) + ".dls");
}

std::vector<std::string> lignes_liste_colonnes(const liste_colonnes& liste) {
    // The column count is taken from the names, and the row count is always written as 2, which
    // the reader requires as a minimum.
    return {std::to_string(liste.valeurs), std::to_string(liste.noms.size()), "2",
            ecrit_comma_text(liste.noms), ecrit_comma_text(liste.coches)};
}

statut ecrit_liste_colonnes(const fs::path& chemin, const liste_colonnes& liste) {
    return ecrit_lignes_texte(chemin, lignes_liste_colonnes(liste));
}

resultat<liste_colonnes> lit_liste_colonnes(const fs::path& chemin) {
    using R = resultat<liste_colonnes>;
    auto fichier = lit_lignes_texte(chemin);
    if (!fichier) return R::echec(fichier.message());
    struct ligne_lue {
        int numero;
        std::string texte;
    };
    std::vector<ligne_lue> lignes;
    for (std::size_t i = 0; i < fichier->lignes.size(); ++i) {
        const std::string& l = fichier->lignes[i];
        const std::string t = coupe_espaces(l);
        // Blank lines and lines starting with an apostrophe are dropped, but each kept line stores
        // its 1-based number in the file, so error messages point at the real line.
        if (t.empty() || t.front() == '\'') continue;
        // The untrimmed line is kept; entier trims it when parsing.
        lignes.push_back({static_cast<int>(i + 1), l});
    }
    const std::string nom = texte_chemin(chemin);
    const auto erreur = [&](int ligne, const std::string& quoi) {
        return R::echec(nom + ", ligne " + std::to_string(ligne) + " : " + quoi);
    };
    // Only a whole trimmed integer is accepted: " 3 " gives 3, "3x" is rejected, and a value too
    // large for int fails through from_chars' error code.
    const auto entier = [](const std::string& texte, int& v) {
        const std::string t = coupe_espaces(texte);
        const auto r = std::from_chars(t.data(), t.data() + t.size(), v);
        return r.ec == std::errc() && r.ptr == t.data() + t.size();
    };
    const int fin = fichier->lignes.empty() ? 1 : static_cast<int>(fichier->lignes.size());
    if (lignes.size() < 5)
        return erreur(lignes.empty() ? 1 : fin, "liste incomplète (5 lignes attendues)");
    liste_colonnes liste;
    if (!entier(lignes[0].texte, liste.valeurs) || liste.valeurs < 0 || liste.valeurs > 6)
        return erreur(lignes[0].numero,
                      "type de valeur attendu de 0 à 6 : " + coupe_espaces(lignes[0].texte));
    int colonnes = 0, rangees = 0;
    if (!entier(lignes[1].texte, colonnes) || colonnes < 0)
        return erreur(lignes[1].numero,
                      "nombre de colonnes attendu : " + coupe_espaces(lignes[1].texte));
    // The row count only has to be at least 2; a larger value is accepted and not used further.
    if (!entier(lignes[2].texte, rangees) || rangees < 2)
        return erreur(lignes[2].numero,
                      "nombre de lignes attendu (2) : " + coupe_espaces(lignes[2].texte));
    liste.noms = lit_comma_text(lignes[3].texte);
    // The tick row may hold more or fewer entries than the name row; the resize below trims extra
    // ticks or pads with empty ones.
    liste.coches = lit_comma_text(lignes[4].texte);
    // The counts of the file are only what it announced; the rows themselves decide.
    liste.coches.resize(liste.noms.size());
    return liste;
}

liste_colonnes liste_du_tableau(const table_analyses& table, const std::vector<std::string>& coches,
                                int valeurs) {
    liste_colonnes liste;
    liste.valeurs = valeurs;
    for (int c = 0; c < table.nb_colonnes(); ++c) {
        liste.noms.push_back(table.nom_colonne(c));
        // Ticks missing at the end of `coches` give empty entries, so the list always has one tick
        // per table column.
        liste.coches.push_back(c < static_cast<int>(coches.size())
                                   ? coches[static_cast<std::size_t>(c)]
                                   : std::string());
    }
    return liste;
}

int applique_liste(const liste_colonnes& liste, const table_analyses& table,
                   std::vector<std::string>& coches) {
    // All previous ticks are cleared first, so a column ticked before but not in the list ends up
    // unticked.
    coches.assign(static_cast<std::size_t>(table.nb_colonnes()), std::string());
    for (std::size_t i = 0; i < liste.noms.size() && i < liste.coches.size(); ++i) {
        // Only "x" after trimming counts as a tick in the file; the panel stores its own tick
        // text, texte_coche.
        if (coupe_espaces(liste.coches[i]) != "x") continue;
        const int c = table.cherche_colonne(liste.noms[i]);
        // A list name the table lacks is skipped. When two list entries name the same column it is
        // ticked once.
        if (c >= 0) coches[static_cast<std::size_t>(c)] = texte_coche;
    }
    // The count is taken from the resulting ticks, so duplicate names in the list are not counted
    // twice.
    return nb_coches(coches);
}

int nb_coches(const std::vector<std::string>& coches) {
    int n = 0;
    for (const auto& c : coches)
        if (est_coche(c)) ++n;
    return n;
}

} // namespace ondavia
