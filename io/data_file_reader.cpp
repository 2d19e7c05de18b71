// Reading the data file: the sectioned form and the legacy table form, into a copy of the
// document that replaces it only when the whole file has been read.
#include "core/cell_numbers.hpp"
#include "core/cell_text.hpp"
#include "core/comma_text.hpp"
#include "core/questions.hpp"
#include "core/text_file.hpp"
#include "core/utf8_text.hpp"
#include "io/data_file.hpp"
#include "io/message_catalogue.hpp"

#include <algorithm>
#include <optional>

namespace ondavia {

namespace fs = std::filesystem;

namespace {

// Lines of a data file after the checks every reader makes: the file exists, is not empty,
// holds no NUL byte and no line beyond the length limit. The lines are views into `texte`.
struct lignes_fichier {
    std::string texte;
    std::vector<std::string_view> lignes;
};

statut charge_lignes(const std::string& chemin, lignes_fichier& fichier) {
    const fs::path p = fs::u8path(chemin);
    std::error_code ec;
    if (!fs::is_regular_file(p, ec)) return statut::echec(message_fichier_absent(chemin));
    auto texte = lit_texte_decode(p);
    if (!texte) return statut::echec(texte.message());
    fichier.texte = std::move(*texte);
    fichier.lignes = vues_lignes(fichier.texte);
    const auto& lignes = fichier.lignes;
    if (lignes.empty()) return statut::echec("Le fichier <" + chemin + "> est vide");
    for (std::size_t i = 0; i < lignes.size(); ++i) {
        if (lignes[i].size() > longueur_ligne_max)
            return statut::echec("Le fichier <" + chemin + ">, ligne " + std::to_string(i + 1) +
                                 " : ligne trop longue (" + std::to_string(lignes[i].size()) + " octets)");
        if (const auto nul = lignes[i].find('\0'); nul != std::string_view::npos)
            return statut::echec("Le fichier <" + chemin + ">, ligne " + std::to_string(i + 1) +
                                 ", caractère " + std::to_string(nul + 1) +
                                 " : octet nul, ce n'est pas un fichier texte");
    }
    return statut::succes();
}

bool commence_par(std::string_view texte, std::string_view debut) {
    return texte.substr(0, debut.size()) == debut;
}

// Rows of the analysis table from comma text lines; the width grows to the widest row. A
// table beyond the size limits is refused before it takes the memory.
resultat<grille_texte> grille_depuis_lignes(const std::string& chemin,
                                            const std::vector<std::string_view>& lignes,
                                            std::size_t debut, std::size_t nombre, int largeur_min) {
    std::vector<std::vector<std::string>> rangees;
    rangees.reserve(nombre);
    std::size_t largeur = static_cast<std::size_t>(std::max(largeur_min, 0));
    for (std::size_t i = 0; i < nombre; ++i) {
        rangees.push_back(lit_comma_text(lignes[debut + i]));
        largeur = std::max(largeur, rangees.back().size());
        if (auto m = message_tableau_trop_grand(chemin, debut + i, largeur, i + 1); !m.empty())
            return resultat<grille_texte>::echec(m);
    }
    for (auto& r : rangees) r.resize(largeur);
    return grille_texte::depuis_lignes(std::move(rangees));
}

// Reads the sections of a file in order with a cursor, as the writer wrote them.
class lecteur_sections {
public:
    lecteur_sections(const std::string& chemin, const std::vector<std::string_view>& lignes)
        : chemin_(chemin), lignes_(lignes) {}

    // Finds the next line from the cursor whose text is the section name (followed by
    // nothing or by blanks); returns the line of its count, or nothing when the section is
    // absent (the cursor then stays).
    std::optional<std::size_t> cherche(std::string_view nom) const {
        for (std::size_t i = curseur_; i < lignes_.size(); ++i) {
            const std::string_view l = lignes_[i];
            if (!commence_par(l, nom)) continue;
            const std::string_view reste = l.substr(nom.size());
            if (std::all_of(reste.begin(), reste.end(),
                            [](char c) { return static_cast<unsigned char>(c) <= ' '; }))
                return i + 1;
        }
        return std::nullopt;
    }

    // The count of a section at line `ligne`, and a check that `items(count)` lines follow.
    resultat<int> compte(std::string_view nom, std::size_t ligne, long long lignes_par_item,
                         long long lignes_en_plus = 0) const {
        using R = resultat<int>;
        if (ligne >= lignes_.size())
            return R::echec(lieu(ligne) + "section " + std::string(nom) + " tronquée : nombre absent");
        const std::string texte = coupe_espaces(lignes_[ligne]);
        if (texte.empty() || texte.size() > 9 ||
            !std::all_of(texte.begin(), texte.end(), [](char c) { return c >= '0' && c <= '9'; }))
            return R::echec(lieu(ligne) + "section " + std::string(nom) +
                            " : le nombre de lignes <" + texte + "> n'est pas un nombre");
        const int n = std::stoi(texte);
        const long long attendues = n * lignes_par_item + lignes_en_plus;
        const long long restantes = static_cast<long long>(lignes_.size() - ligne - 1);
        if (attendues > restantes)
            return R::echec(lieu(ligne) + "section " + std::string(nom) + " tronquée : " +
                            std::to_string(attendues) + " lignes annoncées, " +
                            std::to_string(restantes) + " présentes");
        return n;
    }

    std::string_view ligne(std::size_t i) const { return lignes_[i]; }
    int entier(std::size_t i) const { return lire_entier_signe(lignes_[i]); }
    // The section just read ends at line `derniere`: the next search starts after it, so
    // that a section's last line (a title, say) is never taken for the next section's name.
    void place_curseur(std::size_t derniere) { curseur_ = derniere + 1; }
    // The size-limit message for a table read up to line `i`, empty when it fits.
    std::string trop_grand(std::size_t i, std::size_t colonnes, std::size_t lignes) const {
        return message_tableau_trop_grand(chemin_, i, colonnes, lignes);
    }
    std::string lieu(std::size_t i) const {
        return "Le fichier <" + chemin_ + ">, ligne " + std::to_string(i + 1) + " : ";
    }

private:
    const std::string& chemin_;
    const std::vector<std::string_view>& lignes_;
    std::size_t curseur_ = 0;
};

// Replaces rows 0.. of `grille` by the section's rows; the grid grows when the section has
// more rows or wider rows. With `defauts`, the grid is rebuilt from those defaults first, so
// that a section shorter than the table still leaves every group its row.
statut lit_lignes_grille(const lecteur_sections& lecteur, std::size_t premiere, int nombre,
                         grille_texte& grille, const grille_texte* defauts = nullptr) {
    if (defauts) grille = *defauts;
    std::vector<std::vector<std::string>> rangees;
    std::size_t largeur = static_cast<std::size_t>(grille.nb_colonnes());
    for (int r = 0; r < nombre; ++r) {
        const std::size_t i = premiere + static_cast<std::size_t>(r);
        rangees.push_back(lit_comma_text(lecteur.ligne(i)));
        largeur = std::max(largeur, rangees.back().size());
        if (auto m = lecteur.trop_grand(i, largeur, static_cast<std::size_t>(r) + 1); !m.empty())
            return statut::echec(m);
    }
    grille.redimensionne(grille.nb_colonnes(), std::max(nombre, grille.nb_lignes()));
    for (int r = 0; r < nombre; ++r) grille.remplace_ligne(r, std::move(rangees[static_cast<std::size_t>(r)]));
    return statut::succes();
}

// Reads the moved label entries that follow line `premiere`; returns the warnings.
// Entries beyond the 10500 of the former fixed tables are kept for the analyses of a larger
// table (`nb_analyses`); the table grows to hold them.
void lit_etiquettes(const lecteur_sections& lecteur, std::size_t premiere, int nombre,
                    table_etiquettes& table, const std::string& section, int nb_analyses,
                    std::vector<std::string>& avertissements) {
    const int limite = std::max(capacite_points, nb_analyses);
    for (int k = 0; k < nombre; ++k) {
        const std::size_t i = premiere + static_cast<std::size_t>(6 * k);
        const int entree = lecteur.entier(i);
        if (entree < 1 || entree > limite) {
            avertissements.push_back(lecteur.lieu(i) + "section " + section + " : étiquette n° " +
                                     std::to_string(entree) + " hors de 1.." +
                                     std::to_string(limite) + ", ignorée");
            continue;
        }
        if (table.entrees.size() <= static_cast<std::size_t>(entree))
            table.entrees.resize(static_cast<std::size_t>(entree) + 1);
        auto& e = table.entrees[static_cast<std::size_t>(entree)];
        e.deplacee = true;
        e.x = lecteur.entier(i + 1);
        e.y = lecteur.entier(i + 2);
        e.etiquette_x = lecteur.entier(i + 3);
        e.etiquette_y = lecteur.entier(i + 4);
        const std::string_view m = lecteur.ligne(i + 5);
        // The marker is one ASCII letter; the first byte of an accented character would be
        // half a character, which no encoding can write back.
        e.marqueur = m.empty() || static_cast<unsigned char>(m.front()) >= 0x80 ? ' ' : m.front();
    }
}

template <std::size_t N>
void lit_places(const lecteur_sections& lecteur, std::size_t premiere, int nombre,
                std::array<place_diagramme, N>& places, int& utilisees) {
    for (int p = 0; p < nombre; ++p) {
        const std::size_t i = premiere + static_cast<std::size_t>(2 * p);
        if (static_cast<std::size_t>(p) < N)
            places[static_cast<std::size_t>(p)] = {std::string(lecteur.ligne(i)), lecteur.entier(i + 1)};
    }
    utilisees = lecteur.entier(premiere + static_cast<std::size_t>(2 * nombre));
}

// Reads the window sections that follow the analyses; fails on a truncated section.
statut lit_sections_fenetres(lecteur_sections& lecteur, document_ondavia& doc,
                             std::vector<std::string>& avertissements) {
    // Each step: find the section, check its count, read it, move the cursor past it.
    if (auto l = lecteur.cherche("~GROUPES LEGENDES")) {
        auto n = lecteur.compte("~GROUPES LEGENDES", *l, 1);
        if (!n) return statut::echec(n.message());
        bool remplace = est_vide(doc.legendes.cellule(leg_legende, 1));
        if (!remplace)
            remplace = questions_courantes().boite_message("Groupes", "ON", "\n\n" + texte_message(825),
                                                           texte_message(287), texte_message(286)) == 'N';
        if (remplace) {
            const auto defauts = table_legendes_par_defaut();
            if (auto s = lit_lignes_grille(lecteur, *l + 1, *n, doc.legendes, &defauts); !s) return s;
        }
        lecteur.place_curseur(*l + static_cast<std::size_t>(*n));
    }
    if (auto l = lecteur.cherche("~PIPER")) {
        auto n = lecteur.compte("~PIPER", *l, 1);
        if (!n) return statut::echec(n.message());
        std::string* textes[] = {&doc.piper.titre, &doc.piper.sous_titre, &doc.piper.titre_cations,
                                 &doc.piper.titre_anions};
        for (int k = 0; k < std::min(*n, 4); ++k) *textes[k] = lecteur.ligne(*l + 1 + static_cast<std::size_t>(k));
        lecteur.place_curseur(*l + static_cast<std::size_t>(*n));
    }
    if (auto l = lecteur.cherche("~PIPER_tableau")) {
        auto n = lecteur.compte("~PIPER_tableau", *l, 1);
        if (!n) return statut::echec(n.message());
        const auto defauts = table_style_par_defaut();
        if (auto s = lit_lignes_grille(lecteur, *l + 1, *n, doc.piper.style, &defauts); !s) return s;
        lecteur.place_curseur(*l + static_cast<std::size_t>(*n));
    }
    if (auto l = lecteur.cherche("~COULEURS DES GROUPES")) {
        auto n = lecteur.compte("~COULEURS DES GROUPES", *l, 2);
        if (!n) return statut::echec(n.message());
        for (int g = 1; g <= std::min(*n, nb_groupes); ++g) {
            const std::size_t i = *l + 1 + static_cast<std::size_t>(2 * (g - 1));
            doc.couleurs[static_cast<std::size_t>(g)] = {lecteur.entier(i), lecteur.entier(i + 1)};
        }
        lecteur.place_curseur(*l + static_cast<std::size_t>(2 * *n));
    }
    if (auto l = lecteur.cherche("~SCHOELLER")) {
        auto n = lecteur.compte("~SCHOELLER", *l, 1);
        if (!n) return statut::echec(n.message());
        if (*n >= 1) doc.schoeller.titre = lecteur.ligne(*l + 1);
        lecteur.place_curseur(*l + static_cast<std::size_t>(*n));
    }
    if (auto l = lecteur.cherche("~SCHOELLER_tableau")) {
        const int places = static_cast<int>(doc.schoeller.places.size());
        auto n = lecteur.compte("~SCHOELLER_tableau", *l, 1, 2 * places + 1);
        if (!n) return statut::echec(n.message());
        if (auto s = lit_lignes_grille(lecteur, *l + 1, *n, doc.schoeller.style); !s) return s;
        lit_places(lecteur, *l + 1 + static_cast<std::size_t>(*n), places, doc.schoeller.places,
                   doc.schoeller.places_utilisees);
        lecteur.place_curseur(*l + static_cast<std::size_t>(*n + 2 * places + 1));
    }
    if (auto l = lecteur.cherche("~STIFF")) {
        auto n = lecteur.compte("~STIFF", *l, 1);
        if (!n) return statut::echec(n.message());
        couleur* couleurs[] = {&doc.stiff.bord_polygone, &doc.stiff.fond_polygone, &doc.stiff.cadres,
                               &doc.stiff.noms};
        if (*n >= 1) doc.stiff.titre = lecteur.ligne(*l + 1);
        for (int k = 1; k < std::min(*n, 5); ++k)
            *couleurs[k - 1] = lecteur.entier(*l + 1 + static_cast<std::size_t>(k));
        lecteur.place_curseur(*l + static_cast<std::size_t>(*n));
    }
    if (auto l = lecteur.cherche("~STIFF_tableau")) {
        auto n = lecteur.compte("~STIFF_tableau", *l, 2, 1);
        if (!n) return statut::echec(n.message());
        lit_places(lecteur, *l + 1, *n, doc.stiff.places, doc.stiff.places_utilisees);
        lecteur.place_curseur(*l + static_cast<std::size_t>(2 * *n + 1));
    }
    if (auto l = lecteur.cherche("~XY")) {
        auto n = lecteur.compte("~XY", *l, 1);
        if (!n) return statut::echec(n.message());
        if (*n >= 1) doc.xy.titre_x = lecteur.ligne(*l + 1);
        if (*n >= 2) doc.xy.titre_y = lecteur.ligne(*l + 2);
        if (*n >= 3) doc.xy.choix_x = lecteur.entier(*l + 3);
        if (*n >= 4) doc.xy.choix_y = lecteur.entier(*l + 4);
        lecteur.place_curseur(*l + static_cast<std::size_t>(*n));
    }
    grille_texte* tables_xy[] = {&doc.xy.axes, &doc.xy.style, &doc.xy.droites};
    const char* noms_xy[] = {"~XY_tableaau_1", "~XY_tableaau_2", "~XY_tableaau_3"};
    for (int t = 0; t < 3; ++t) {
        if (auto l = lecteur.cherche(noms_xy[t])) {
            auto n = lecteur.compte(noms_xy[t], *l, 1);
            if (!n) return statut::echec(n.message());
            if (auto s = lit_lignes_grille(lecteur, *l + 1, *n, *tables_xy[t]); !s) return s;
            lecteur.place_curseur(*l + static_cast<std::size_t>(*n));
        }
    }
    table_etiquettes* tables_piper[] = {&doc.piper.etiquettes_a, &doc.piper.etiquettes_l,
                                        &doc.piper.etiquettes_c};
    const char* noms_piper[] = {"~& piper étiquettes xy_i_A", "~& piper étiquettes xy_i_L",
                                "~& piper étiquettes xy_i_C"};
    for (int t = 0; t < 3; ++t) {
        if (auto l = lecteur.cherche(noms_piper[t])) {
            auto n = lecteur.compte(noms_piper[t], *l, 6);
            if (!n) return statut::echec(n.message());
            lit_etiquettes(lecteur, *l + 1, *n, *tables_piper[t], noms_piper[t], doc.table.nb_analyses(),
                           avertissements);
            lecteur.place_curseur(*l + static_cast<std::size_t>(6 * *n));
        }
    }
    // XY labels hold for the X and Y choices they were placed for, and only for them.
    for (auto& e : doc.xy.etiquettes.entrees) e.deplacee = false;
    if (auto l = lecteur.cherche("~& XY étiquettes xy_i")) {
        auto n = lecteur.compte("~& XY étiquettes xy_i", *l, 6, 2);
        if (!n) return statut::echec(n.message());
        if (lecteur.ligne(*l + 1) == texte_choix_xy(doc.table, doc.xy.choix_x) &&
            lecteur.ligne(*l + 2) == texte_choix_xy(doc.table, doc.xy.choix_y))
            lit_etiquettes(lecteur, *l + 3, *n, doc.xy.etiquettes, "~& XY étiquettes xy_i",
                           doc.table.nb_analyses(), avertissements);
        lecteur.place_curseur(*l + static_cast<std::size_t>(6 * *n + 2));
    }
    return statut::succes();
}

} // namespace

std::string message_tableau_trop_grand(const std::string& chemin, std::size_t ligne,
                                      std::size_t colonnes, std::size_t lignes) {
    if (colonnes <= colonnes_max && colonnes * lignes <= cellules_max) return {};
    return "Le fichier <" + chemin + ">, ligne " + std::to_string(ligne + 1) +
           " : tableau trop grand (" + std::to_string(colonnes) + " colonnes, " +
           std::to_string(lignes) + " lignes ; au plus " + std::to_string(colonnes_max) +
           " colonnes et " + std::to_string(cellules_max) + " cellules)";
}

std::string message_fichier_absent(const std::string& chemin) {
    return "Le fichier <" + chemin + "> " + "\n" +
           " n'existe pas ( problème de plusieurs caractères espace consécutifs ? )" + "\n" +
           "  ->  Tentez l'ouverture par le menu ou les boutons";
}

bool est_entete_analyses(std::string_view ligne) {
    if (!commence_par(ligne, "n,Nom,")) return false;
    const auto cellules = lit_comma_text(ligne);
    return cellules.size() >= 3 && commence_par(cellules[2], "Libellé");
}

bool est_chemin_texte(const std::string& chemin) {
    const std::string haut = majuscules(chemin);
    return haut.find(".TXT") != std::string::npos || haut.find(".CSV") != std::string::npos;
}

resultat<lecture_donnees> lit_fichier_donnees(const std::string& chemin_demande, bool complete,
                                              document_ondavia& doc) {
    using R = resultat<lecture_donnees>;
    lecture_donnees lecture;
    if (chemin_demande == nom_sans_fichier) return lecture;
    std::string chemin = chemin_demande;
    if (!chemin.empty() && chemin.front() == '"') chemin.erase(0, 1);
    if (!chemin.empty() && chemin.back() == '"') chemin.pop_back();
    if (est_chemin_texte(chemin))
        return R::echec("Le fichier <" + chemin +
                        "> est un fichier texte : il se lit par l'import de tableaux de texte");

    lignes_fichier fichier;
    if (auto s = charge_lignes(chemin, fichier); !s) return R::echec(s.message());
    const auto& l = fichier.lignes;

    const bool ancien_format = est_entete_analyses(l[0]);
    if (!ancien_format && !(l.size() > 2 && est_entete_analyses(l[2])))
        return R::echec("Le fichier " + chemin + " semble ne pas avoir été créé avec Ondavia " +
                        "\n\r" + "en première ligne, il n'y pas <n,Nom,Libellé...(2)");

    // Work on a copy so that a failure leaves the document as it was; the analysis grid
    // itself is not copied, since the file replaces it.
    const int largeur = doc.table.nb_colonnes();
    grille_texte grille_actuelle = std::move(doc.table.grille());
    document_ondavia lu = doc;
    doc.table.grille() = std::move(grille_actuelle);
    if (ancien_format) {
        std::size_t fin = 1;
        while (fin < l.size() && l[fin] != "~") ++fin;
        auto grille = grille_depuis_lignes(chemin, l, 0, fin, largeur);
        if (!grille) return R::echec(grille.message());
        lu.table.grille() = std::move(*grille);
        lu.table.definit_nb_analyses(static_cast<int>(fin) - 1);
    } else {
        lecteur_sections lecteur(chemin, l);
        // The header row checked above is the section's: "~DONNEES" is the first line.
        const auto debut = lecteur.cherche("~DONNEES");
        if (!debut || *debut != 1)
            return R::echec(lecteur.lieu(0) + "section ~DONNEES absente de la première ligne");
        auto n = lecteur.compte("~DONNEES", *debut, 1);
        if (!n) return R::echec(n.message());
        if (*n < 1) return R::echec(lecteur.lieu(*debut) + "section ~DONNEES sans ligne d'en-tête");
        auto grille = grille_depuis_lignes(chemin, l, *debut + 1, static_cast<std::size_t>(*n), largeur);
        if (!grille) return R::echec(grille.message());
        lu.table.grille() = std::move(*grille);
        lu.table.definit_nb_analyses(*n - 1);
        lecteur.place_curseur(*debut + static_cast<std::size_t>(*n));
        if (complete) {
            if (auto s = lit_sections_fenetres(lecteur, lu, lecture.avertissements); !s)
                return R::echec(s.message());
        }
    }
    lecture.lu = true;
    doc = std::move(lu);
    return lecture;
}

} // namespace ondavia
