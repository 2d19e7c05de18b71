// `ondavia-cli stats` and `ondavia-cli cluster`.
#include "cli/stats_command.hpp"

#include "app/column_lists.hpp"
#include "app/table_export.hpp"
#include "core/questions.hpp"
#include "core/species_table.hpp"
#include "core/text_file.hpp"
#include "draw/recording_canvas.hpp"
#include "groups/group_colours.hpp"
#include "groups/group_tables.hpp"
#include "io/message_catalogue.hpp"
#include "stats/cluster_assignment.hpp"
#include "stats/clustering.hpp"
#include "stats/correlation_matrix.hpp"
#include "stats/dendrogram_drawing.hpp"
#include "stats/group_statistics.hpp"
#ifdef ONDAVIA_AVEC_DESSIN
#include "cli/draw_command.hpp"
#include "draw/qt/image_files.hpp"
#endif

#include <filesystem>
#include <new>

namespace ondavia {

namespace fs = std::filesystem;

namespace {

// Writes the lines to `chemin` and returns the exit status: 0, or 1 with the failure message on
// `erreurs`.
int ecrit(const std::string& chemin, const std::vector<std::string>& lignes,
          std::ostream& erreurs) {
    if (const statut s = ecrit_lignes_texte(fs::u8path(chemin), lignes); !s) {
        erreurs << "ondavia-cli : " << s.message() << "\n";
        return 1;
    }
    return 0;
}

// The ticked names of a list file that the table holds, in table order; nothing (with the
// message on `erreurs`) when the list cannot be read.
std::optional<std::vector<int>> colonnes_cochees(const table_analyses& table,
                                                 const std::string& liste_chemin,
                                                 std::ostream& erreurs) {
    auto liste = lit_liste_colonnes(fs::u8path(liste_chemin));
    if (!liste) {
        erreurs << "ondavia-cli : " << liste.message() << "\n";
        return std::nullopt;
    }
    std::vector<std::string> coches;
    applique_liste(*liste, table, coches);
    // Keeps the index of each ticked entry of `coches` as a column number, so the result comes out
    // in ascending order.
    std::vector<int> colonnes;
    for (int c = 0; c < static_cast<int>(coches.size()); ++c)
        if (est_coche(coches[static_cast<std::size_t>(c)])) colonnes.push_back(c);
    return colonnes;
}

reglages_extraction reglages_depuis(const options_cli& o) {
    reglages_extraction r;
    // By group unless the table is toutes (--all); --mini-maxi swaps the mean and standard
    // deviation for the minimum and maximum, and precision stays on unless it is turned off.
    r.par_groupe = o.stats != options_cli::tableau_stats::toutes;
    r.sorte = o.mini_maxi ? sorte_statistique::mini_maxi : sorte_statistique::moyenne_ecart_type;
    r.precision = !o.sans_precision;
    if (o.chiffres) r.chiffres = *o.chiffres;
    if (o.decimales_stats) r.decimales = *o.decimales_stats;
    // The command-line value is stored one higher in caractere.
    if (o.valeurs) r.caractere = *o.valeurs + 1;
    return r;
}

} // namespace

int lance_statistiques(const document_ondavia& doc, const options_cli& o, std::ostream& erreurs) {
    using T = options_cli::tableau_stats;
    const table_analyses& table = doc.table;
    // The correlation matrix and the extraction each return early; any other table kind builds the
    // summary from the ticked columns.
    if (o.stats == T::correlation) {
        reglages_correlation r;
        if (o.r2) r.type = type_correlation::r2;
        if (o.groupe) r.groupe = *o.groupe;
        if (o.balance_maxi) r.balance_maxi = *o.balance_maxi;
        if (o.coef_minimum) r.coef_minimum = *o.coef_minimum;
        r.triangulaire = o.triangulaire;
        // The matrix starts at TDS, so a table without that column is refused before anything is
        // computed.
        if (table.cherche_colonne("TDS") < 0) {
            erreurs << "ondavia-cli : " << o.entree
                    << " : pas de colonne TDS, la matrice commence à TDS\n";
            return 1;
        }
        const table_especes especes;
        matrice_correlation m = calcule_matrice(table, especes, r);
        // Masking is applied only when the minimum coefficient is 2 or more.
        if (r.coef_minimum >= 2) masque_coefficients(m, r.coef_minimum, r.triangulaire);
        erreurs << "ondavia-cli : " << texte_compteurs(m) << "\n";
        // When no analysis is marked, only a warning is printed, and the file is still written.
        if (m.n_marquees == 0)
            erreurs << "ondavia-cli : "
                    << texte_message_ou(1728, "%1 : aucune analyse n'est cochée dans la colonne Stat", {o.entree})
                    << "\n";
        return ecrit(*o.sortie, lignes_export_correlation(m, {}), erreurs);
    }
    const reglages_extraction r = reglages_depuis(o);
    // Only the input file's name, without its folders, labels the summary.
    const std::string libelle = texte_chemin(fs::u8path(o.entree).filename());
    if (o.stats == T::extraction) {
        const int colonne = table.cherche_colonne(o.colonne_extraite);
        if (colonne < 0) {
            erreurs << "ondavia-cli : " << o.entree << " : pas de colonne " << o.colonne_extraite
                    << "\n";
            return 1;
        }
        auto lignes = lignes_extraction(table, doc.legendes, colonne, r);
        if (!lignes) {
            erreurs << "ondavia-cli : " << lignes.message() << "\n";
            return 1;
        }
        return ecrit(*o.sortie, *lignes, erreurs);
    }
    auto colonnes = colonnes_cochees(table, *o.colonnes, erreurs);
    if (!colonnes) return 1;
    // Only the columns from TDS on can be ticked in the panel.
    const int tds = table.cherche_colonne("TDS");
    // Columns before TDS are dropped. With no TDS column, tds is -1 and no column is dropped,
    // since c is never negative.
    std::erase_if(*colonnes, [tds](int c) { return c < tds; });
    // An empty selection is only warned about; the summary is still written.
    if (colonnes->empty())
        erreurs << "ondavia-cli : " << *o.colonnes
                << " : aucune colonne cochée à partir de TDS n'existe dans le tableau\n";
    return ecrit(*o.sortie, lignes_statistiques(table, doc.legendes, *colonnes, r, libelle),
                 erreurs);
}

int lance_classification(document_ondavia& doc, const options_cli& o, std::ostream& erreurs) {
    auto colonnes = colonnes_cochees(doc.table, *o.colonnes, erreurs);
    if (!colonnes) return 1;
    std::vector<std::string> noms;
    for (const int c : *colonnes)
        noms.push_back(doc.table.nom_colonne(c));
    // Builds the clustering data from the names of the ticked columns. At least two parameters are
    // needed, and empty cells are counted as 0.
    donnees_chd donnees = donnees_du_tableau(doc.table, noms);
    if (donnees.p < 2) {
        erreurs << "ondavia-cli : " << *o.colonnes << " : P = " << donnees.p
                << ", pas assez de paramètres (au minimum 2)\n";
        return 1;
    }
    if (donnees.cellules_manquantes > 0)
        erreurs << "ondavia-cli : " << donnees.cellules_manquantes
                << " case(s) sans nombre comptée(s) 0\n";
    // n is read before donnees is moved into traite_chd, so the out-of-memory message can still
    // name it.
    const int n = donnees.n;
    resultat_chd r;
    try {
        // Normalization is on unless --no-normalisation is given, and the threshold is passed as a
        // double. An allocation failure ends the command with exit 1.
        r = traite_chd(std::move(donnees), !o.sans_normalisation, static_cast<double>(*o.seuil));
    } catch (const std::bad_alloc&) {
        erreurs << "ondavia-cli : " << message_memoire_chd(n) << "\n";
        return 1;
    }
    r.empreinte = empreinte_table(doc.table);
    // The log is written before the image, and a failure to write it stops the command before the
    // image and the assignment.
    if (o.journal && ecrit(*o.journal, r.journal, erreurs) != 0) return 1;
    if (o.image) {
        const disposition_dendrogramme d;
        const int largeur = largeur_dendrogramme(d), hauteur = hauteur_dendrogramme(d, r);
        const auto dessin = [&](canevas& c) { dessine_dendrogramme(c, r, d); };
#ifdef ONDAVIA_AVEC_DESSIN
        application_graphique();
        const statut s = ecrit_dessin(fs::u8path(*o.image), largeur, hauteur, dessin);
#else
        canevas_enregistreur c(largeur, hauteur);
        dessin(c);
        const statut s =
            fs::u8path(*o.image).extension() == ".json"
                ? c.ecrit_json(fs::u8path(*o.image))
                : statut::echec(
                      "cette version est construite sans Qt : --image en .json seulement");
#endif
        if (!s) {
            erreurs << "ondavia-cli : " << s.message() << "\n";
            return 1;
        }
    }
    // Prints the number of classes, the real threshold, and then the size of each class in order.
    erreurs << "ondavia-cli : " << r.classes.nb_classes() << " classe(s), seuil réel "
            << r.classes.seuil << " :";
    for (int j = 0; j < r.classes.nb_classes(); ++j)
        erreurs << " " << r.classes.effectifs[static_cast<std::size_t>(j)];
    erreurs << "\n";
    auto affecte = affecte_classes(doc.table, doc.legendes, r, questions_courantes());
    if (!affecte) {
        erreurs << "ondavia-cli : " << affecte.message() << "\n";
        return 1;
    }
    // A refused assignment exits with 1 and adds no message here.
    if (*affecte == issue_affectation::refusee) return 1;
    // The legends are copied into the Piper and XY styles, so the diagrams of the document show
    // the new groups.
    copie_legendes_vers_style(doc.legendes, doc.piper.style);
    copie_legendes_vers_style(doc.legendes, doc.xy.style);
    // Groups beyond nb_groupes cannot be drawn; this is only a warning, and the exit status stays
    // 0.
    if (r.classes.nb_classes() > nb_groupes)
        erreurs << "ondavia-cli : les analyses des groupes au-delà de " << nb_groupes
                << " ne seront pas dessinées\n";
    return 0;
}

} // namespace ondavia
