// Adding the analyses of a data file at the end of the table.
#include "core/cell_numbers.hpp"
#include "core/cell_text.hpp"
#include "core/comma_text.hpp"
#include "core/text_file.hpp"
#include "core/utf8_text.hpp"
#include "io/data_file.hpp"

#include <filesystem>
#include <unordered_map>
#include <unordered_set>

namespace ondavia {

namespace fs = std::filesystem;

resultat<lecture_donnees> ajoute_fichier_donnees(const std::string& chemin, document_ondavia& doc) {
    using R = resultat<lecture_donnees>;
    const fs::path p = fs::u8path(chemin);
    std::error_code ec;
    if (!fs::is_regular_file(p, ec))
        return R::echec(message_fichier_absent(chemin));
    auto fichier = lit_lignes_texte(p);
    if (!fichier) return R::echec(fichier.message());
    const auto& l = fichier->lignes;

    // The rows: the whole file in the legacy form, the "~DONNEES" section in the sectioned
    // form (the form every save writes).
    std::size_t entete = 0;
    std::size_t fin = l.size();
    // The header is looked for anywhere in its line, or as the cells that the writer quotes.
    const auto entete_possible = [](std::string_view ligne) {
        return ligne.find("n,Nom,Libellé") != std::string_view::npos || est_entete_analyses(ligne);
    };
    if (l.size() > 2 && l[0].rfind("~DONNEES", 0) == 0 && entete_possible(l[2])) {
        entete = 2;
        const std::string compte = coupe_espaces(l[1]);
        const int lignes = lire_entier(compte);
        if (compte.empty() || compte.find_first_not_of("0123456789") != std::string::npos ||
            static_cast<std::size_t>(lignes) > l.size() - 2)
            return R::echec("Le fichier <" + chemin + ">, ligne 2 : section ~DONNEES tronquée ou nombre de lignes illisible");
        fin = 2 + static_cast<std::size_t>(lignes);
    } else if (l.empty() || !entete_possible(l[0])) {
        return R::echec("Le fichier " + chemin + " semble ne pas avoir été créé avec Ondavia " + "\n\r" +
                        "en première ligne, il n'y pas <n,Nom,Libellé,Groupe...(1)");
    }
    for (std::size_t i = entete; i < fin; ++i) {
        if (l[i].find('\0') != std::string::npos || l[i].size() > longueur_ligne_max)
            return R::echec("Le fichier <" + chemin + ">, ligne " + std::to_string(i + 1) +
                            " : ligne illisible (octet nul ou ligne trop longue)");
    }

    const std::vector<std::string> noms_fichier = lit_comma_text(l[entete]);
    if (auto m = message_tableau_trop_grand(chemin, entete, noms_fichier.size() + doc.table.nb_colonnes(), 1); !m.empty())
        return R::echec(m);
    std::vector<std::string> noms_haut;
    for (const auto& nom : noms_fichier) noms_haut.push_back(majuscules(coupe_espaces(nom)));

    table_analyses table = doc.table;
    // Columns of the file that the table lacks are added, so that no field is dropped.
    const bool automatique = table.ajout_automatique();
    table.definit_ajout_automatique(true);
    // The table's names are upper-cased once, not once per name of the file (a file with
    // thousands of columns took seconds to add).
    std::unordered_set<std::string> noms_table;
    for (int c = 0; c < table.nb_colonnes(); ++c)
        noms_table.insert(majuscules(coupe_espaces(table.nom_colonne(c))));
    for (std::size_t k = 0; k < noms_fichier.size(); ++k) {
        if (noms_haut[k].empty() || noms_table.count(noms_haut[k])) continue;
        table.indice_colonne(noms_fichier[k]);
        noms_table.insert(noms_haut[k]);
    }
    table.definit_ajout_automatique(automatique);

    // For each column of the table, the position of its name in the file (first match).
    const int col_n = table.cherche_colonne("n");
    std::unordered_map<std::string, int> position_fichier;
    for (std::size_t k = 0; k < noms_haut.size(); ++k)
        position_fichier.emplace(noms_haut[k], static_cast<int>(k)); // keeps the first
    std::vector<int> source(static_cast<std::size_t>(table.nb_colonnes()), -1);
    for (int c = 0; c < table.nb_colonnes(); ++c) {
        if (c == col_n) continue;
        const std::string nom = majuscules(coupe_espaces(table.nom_colonne(c)));
        if (nom.empty()) continue;
        if (const auto p = position_fichier.find(nom); p != position_fichier.end())
            source[static_cast<std::size_t>(c)] = p->second;
    }

    for (std::size_t i = entete + 1; i < fin; ++i) {
        if (l[i] == "~") break;
        if (l[i].empty()) continue;
        if (auto m = message_tableau_trop_grand(chemin, i, static_cast<std::size_t>(table.nb_colonnes()),
                                                static_cast<std::size_t>(table.nb_lignes()) + 1);
            !m.empty())
            return R::echec(m);
        const auto champs = lit_comma_text(l[i]);
        const int ligne = table.ajoute_analyse();
        for (int c = 0; c < table.nb_colonnes(); ++c) {
            const int k = source[static_cast<std::size_t>(c)];
            if (k >= 0 && static_cast<std::size_t>(k) < champs.size())
                table.ecrit(c, ligne, champs[static_cast<std::size_t>(k)]);
        }
        if (col_n >= 0) table.ecrit(col_n, ligne, formate_nombre(table.nb_analyses(), 4, 0));
    }
    doc.table = std::move(table);
    lecture_donnees lecture;
    lecture.lu = true;
    return lecture;
}

} // namespace ondavia
