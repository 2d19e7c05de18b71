// The constants table on disk: saving and reading the table, and choosing the source.
#include "core/constants_files.hpp"

#include "core/cell_text.hpp"
#include "core/comma_text.hpp"
#include "core/constants_database.hpp"
#include "core/text_file.hpp"

#include <optional>
#include <system_error>

namespace ondavia {

namespace {

// The first folder, in order, that holds an entry of that name.
std::optional<std::filesystem::path> cherche(const std::vector<std::filesystem::path>& dossiers,
                                             std::string_view nom) {
    for (const auto& d : dossiers) {
        const auto p = d / std::filesystem::path(std::string(nom));
        std::error_code ec;
        if (std::filesystem::exists(p, ec)) return p;
    }
    return std::nullopt;
}

} // namespace

statut sauve_constantes(const std::filesystem::path& chemin, const table_constantes& table) {
    std::vector<std::string> lignes;
    const auto& grille = table.grille();
    lignes.reserve(static_cast<std::size_t>(grille.nb_lignes()));
    for (int r = 0; r < grille.nb_lignes(); ++r) lignes.push_back(ecrit_comma_text(grille.ligne(r)));
    return ecrit_lignes_texte(chemin, lignes);
}

resultat<table_constantes> lit_constantes(const std::filesystem::path& chemin) {
    using R = resultat<table_constantes>;
    const auto fichier = lit_lignes_texte(chemin);
    if (!fichier) return R::echec(fichier.message());
    const std::string nom = "Le fichier <" + texte_chemin(chemin) + ">";

    std::vector<std::vector<std::string>> rangees;
    for (std::size_t i = 0; i < fichier->lignes.size(); ++i) {
        const std::string& ligne = fichier->lignes[i];
        if (ligne.empty()) continue;
        auto cellules = lit_comma_text(ligne);
        if (cellules.size() > static_cast<std::size_t>(nb_colonnes_constantes))
            return R::echec(nom + ", ligne " + std::to_string(i + 1) + " : " +
                            std::to_string(cellules.size()) + " cellules, la table des constantes en a " +
                            std::to_string(nb_colonnes_constantes));
        cellules.resize(nb_colonnes_constantes);
        if (rangees.empty()) {
            for (int c = 0; c < nb_colonnes_constantes; ++c)
                if (coupe_espaces(cellules[static_cast<std::size_t>(c)]) != entete_constantes[c])
                    return R::echec(nom + ", ligne " + std::to_string(i + 1) +
                                    " : ce n'est pas l'en-tête de la table des constantes");
        }
        rangees.push_back(std::move(cellules));
    }
    if (rangees.empty()) return R::echec(nom + " est vide");
    return table_constantes(grille_texte::depuis_lignes(std::move(rangees)));
}

resultat<constantes_chargees> charge_constantes(const std::vector<std::filesystem::path>& dossiers) {
    using R = resultat<constantes_chargees>;
    if (const auto p = cherche(dossiers, nom_fichier_constantes)) {
        auto table = lit_constantes(*p);
        if (!table) return R::echec(table.message());
        return constantes_chargees{std::move(*table), source_constantes::fichier_constantes, *p};
    }
    if (const auto p = cherche(dossiers, nom_base_wateq4f)) {
        table_constantes table;
        if (const auto s = ajoute_base_wateq4f(*p, table); !s) return R::echec(s.message());
        return constantes_chargees{std::move(table), source_constantes::base_wateq4f, *p};
    }
    return constantes_chargees{table_constantes_par_defaut(), source_constantes::valeurs_par_defaut, {}};
}

} // namespace ondavia
