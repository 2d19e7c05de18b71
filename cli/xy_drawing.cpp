// `ondavia-cli draw XY`.
#include "cli/xy_drawing.hpp"

#include "cli/cli_messages.hpp"

#include "core/species_table.hpp"
#include "diagrams/xy/xy_captions.hpp"
#include "diagrams/xy/xy_drawing.hpp"
#include "diagrams/xy/xy_presets.hpp"
#include "draw/colour_mode.hpp"
#include "draw/export_size.hpp"
#include "draw/qt/image_files.hpp"
#include "groups/group_tables.hpp"

#include <filesystem>

namespace ondavia {

namespace fs = std::filesystem;

namespace {

// The TDS/conductivity coefficient of the "y = a.x + b" mode (the settings key's default).
constexpr long double coefficient_tds_par_defaut = 0.85L;

resultat<options_xy> options_depuis_ligne(const options_cli& o) {
    using R = resultat<options_xy>;
    options_xy x;
    // Starts from the window's default XY settings, then applies --mode and each --set in order,
    // stopping at the first refusal.
    x.r = reglages_fenetre_xy_par_defaut();
    if (o.mode) {
        const auto m = lit_mode_couleur(*o.mode);
        if (!m) return R::echec("--mode demande couleur, nb ou gris");
        x.r.mode = *m;
    }
    for (const std::string& reglage : o.reglages) {
        const std::size_t egal = reglage.find('=');
        if (auto s = applique_reglage_xy(reglage.substr(0, egal), reglage.substr(egal + 1), x); !s)
            return R::echec(s.message());
    }
    return x;
}

// Chooses the column named on the command line, or the file's choice, or the window's
// default; false (with the message) for a name that is not in the column list.
bool choisit(const table_analyses& table, reglages_xy& xy, reglages_fenetre_xy& r, bool axe_x,
             const std::optional<std::string>& nom, std::ostream& erreurs) {
    // The column comes from the --x or --y name, else from the file's choice, else Ca for X and
    // HCO3 for Y, else position 0 or 1.
    int position = axe_x ? xy.choix_x : xy.choix_y;
    if (nom) {
        const auto p = position_colonne_xy(table, *nom);
        if (!p) {
            erreurs << "ondavia-cli : " << (axe_x ? "--x" : "--y") << " : la colonne <" << *nom
                    << "> n'est pas dans la liste des colonnes du diagramme XY\n";
            return false;
        }
        position = *p;
    } else if (position < 0) {
        position = position_colonne_xy(table, axe_x ? "Ca" : "HCO3").value_or(axe_x ? 0 : 1);
    }
    // The axis title is saved before choisit_colonne_xy, which may replace it, and it is put back
    // when no name was given.
    const std::string titre = axe_x ? xy.titre_x : xy.titre_y;
    choisit_colonne_xy(table, xy, r, axe_x, position);
    // Without --x (--y), the file's axis title stays as the user wrote it.
    if (!nom) (axe_x ? xy.titre_x : xy.titre_y) = titre;
    return true;
}

} // namespace

std::string verifie_dessin_xy(const options_cli& o) {
    // Only --view and --zones are refused here, because --x and --y belong to this diagram.
    if (o.vue || o.zones) return "--view et --zones ne servent qu'au diagramme de Piper";
    auto x = options_depuis_ligne(o);
    return x ? std::string() : x.message();
}

int lance_dessin_xy(document_ondavia& doc, const options_cli& o, std::ostream& erreurs) {
    auto options = options_depuis_ligne(o);
    if (!options) {
        erreurs << "ondavia-cli : " << options.message() << "\n";
        return 2;
    }
    // The settings are local copies, so the command never changes doc.xy.
    reglages_fenetre_xy r = options->r;
    const commandes_xy& c = options->c;
    reglages_xy xy = doc.xy;
    // The labels of the file hold for its own choices only: the reader kept them when they
    // match, and new choices forget them.
    r.etiquettes_du_fichier = false;
    const table_especes especes;
    const table_analyses& table = doc.table;
    // The title is saved before the columns are chosen, since choosing them may retitle r.
    const auto titre_voulu = r.texte_titre;
    // X is chosen before Y; an unknown X skips Y, and either failure is a usage error, exit 2.
    if (!choisit(table, xy, r, true, o.colonne_x, erreurs) || !choisit(table, xy, r, false, o.colonne_y, erreurs))
        return 2;
    // New columns title the diagram Y=f(X), as in the window, unless a title was given.
    if (!(o.colonne_x || o.colonne_y) || titre_voulu != reglages_fenetre_xy_par_defaut().texte_titre) r.texte_titre = titre_voulu;
    if (c.titre_x) xy.titre_x = *c.titre_x;
    if (c.titre_y) xy.titre_y = *c.titre_y;
    for (const auto& [cellule, texte] : c.cellules_axes) xy.axes.ecrit(cellule.first, cellule.second, texte);
    // A preset whose columns are missing only prints a warning, and the drawing goes on.
    if (c.durov && !applique_durov(table, xy, r)) erreurs << "ondavia-cli : Durov : colonnes absentes du tableau\n";
    if (c.chadha && !applique_chadha(table, xy, r)) erreurs << "ondavia-cli : Chadha : colonnes absentes du tableau\n";
    if (c.isotopes && !applique_preset_isotopes(table, xy, r, *c.isotopes))
        erreurs << "ondavia-cli : isotopes : colonnes absentes du tableau\n";
    // The a.x + b mode starts with the default TDS coefficient of 0.85.
    if (c.a_x_b) bascule_a_x_b(table, xy, r, true, coefficient_tds_par_defaut);
    const donnees_xy d{table, especes, doc.legendes, doc.couleurs};
    // The zoom comes after the presets and the column choices, so it fits the axes they set.
    if (c.zoom) zoom_tout(d, xy, r);
    if (c.frequences) {
        r.frequences.panneau = true;
        calcule_frequences(table, especes, xy, r);
        erreurs << "ondavia-cli : " << r.frequences.resultat << "\n";
    }
    applique_panneaux(xy, r);
    if (c.regression) {
        r.regression.panneau = true;
        const auto t = valide_regression(table, especes, xy, r);
        for (const auto& m : t.messages) erreurs << "ondavia-cli : " << sur_une_ligne(m) << "\n";
        // Prints the column names and the count, then the model and r2 only when a line was
        // computed.
        erreurs << "ondavia-cli : " << t.noms << "  " << t.effectif;
        if (t.calcul.droite) erreurs << "  " << t.modele << "  " << t.r2;
        erreurs << "\n";
    }
    complete_legendes_du_style(doc.legendes, xy.style);

    const taille_dessin taille = taille_export("XY", o.taille.value_or(pourcentage_par_defaut));
    avis_xy avis;
    const statut ecrit = ecrit_dessin(fs::u8path(*o.sortie), taille.largeur, taille.hauteur, [&](canevas& canvas) {
        // The settings are copied inside the callback so that every call of the pass starts from
        // the same prepared values.
        reglages_xy copie = xy;
        reglages_fenetre_xy rc = r;
        avis = traite_canvas(mode_passe::fichier, canvas, d, copie, rc);
    });
    for (const auto& m : avis.messages) erreurs << "ondavia-cli : " << sur_une_ligne(m) << "\n";
    // Status lines are printed as they are, unlike the notices, which are flattened to one line.
    for (const auto& m : avis.statut) erreurs << "ondavia-cli : " << m << "\n";
    if (!ecrit) {
        erreurs << "ondavia-cli : " << ecrit.message() << "\n";
        return 1;
    }
    return 0;
}

} // namespace ondavia
