// `ondavia-cli draw pH`.
#include "cli/special_drawing.hpp"

#include "cli/cli_messages.hpp"
#include "core/species_table.hpp"
#include "diagrams/special/irrigation_captions.hpp"
#include "diagrams/special/korjinski_captions.hpp"
#include "diagrams/special/titration_captions.hpp"
#include "draw/colour_mode.hpp"
#include "groups/group_tables.hpp"
#include "draw/export_size.hpp"
#include "draw/qt/image_files.hpp"
#include "io/message_catalogue.hpp"

#include <filesystem>

namespace ondavia {

namespace fs = std::filesystem;

namespace {

resultat<options_titration> options_depuis_ligne(const options_cli& o) {
    using R = resultat<options_titration>;
    options_titration t;
    for (const std::string& reglage : o.reglages) {
        // Some captions hold "=" ("A <=> B + H  pKa1=", "Courbe pH=f(v)"): the caption is the
        // longest text before an "=" that names a setting, else the text before the first "=".
        std::size_t separation = reglage.find('=');
        if (separation == std::string::npos) return R::echec("--set demande RÉGLAGE=VALEUR : " + reglage);
        // Scans the "=" signs from the last one back toward the first, so the longest prefix that
        // is a known caption wins; the first "=" stays the split otherwise. Since p > separation
        // keeps p at least 1, p - 1 never wraps.
        for (std::size_t p = reglage.rfind('='); p != std::string::npos && p > separation; p = reglage.rfind('=', p - 1))
            if (legende_titration_connue(reglage.substr(0, p))) {
                separation = p;
                break;
            }
        // Settings apply in command-line order onto the defaults, and the first one refused stops
        // the parse with its message, so any later settings are never applied.
        if (auto s = applique_reglage_titration(reglage.substr(0, separation), reglage.substr(separation + 1), t); !s)
            return R::echec(s.message());
    }
    // What the pass would refuse is refused here, before any file is written.
    reglages_titration essai = t.r;
    // The export width follows --size percent, or pourcentage_par_defaut, and bounds the
    // resolution that verifie_titration accepts.
    const taille_dessin taille = taille_export("pH", o.taille.value_or(pourcentage_par_defaut));
    const auto problemes = verifie_titration(essai, resolution_maximum(taille.largeur));
    // Only the first problem is reported, flattened to one line.
    if (!problemes.empty()) return R::echec(sur_une_ligne(problemes.front()));
    return t;
}

} // namespace

// True only for the draw command whose key, as cle_export reads it, is "pH"; any other command or
// key needs an input file.
bool dessin_sans_entree(const options_cli& o) {
    const auto cle = cle_export(o.cle);
    return o.commande == "draw" && cle && *cle == "pH";
}

// Options of other diagrams are refused in a fixed order (--view/--zones, then --x/--y, then
// --each), and only the first one found is reported.
std::string verifie_dessin_titration(const options_cli& o) {
    if (o.vue || o.zones) return "--view et --zones ne servent qu'au diagramme de Piper";
    if (o.colonne_x || o.colonne_y) return "--x et --y ne servent qu'au diagramme XY";
    if (o.chaque) return "--each ne sert qu'au diagramme de Stiff (un polygone par image)";
    auto t = options_depuis_ligne(o);
    return t ? std::string() : t.message();
}

int lance_dessin_titration(const options_cli& o, std::ostream& sortie, std::ostream& erreurs) {
    // The settings are parsed again from the same options that verifie_dessin_titration checked; a
    // refusal here is a usage error, exit 2.
    auto t = options_depuis_ligne(o);
    if (!t) {
        erreurs << "ondavia-cli : " << t.message() << "\n";
        return 2;
    }
    const taille_dessin taille = taille_export("pH", o.taille.value_or(pourcentage_par_defaut));
    avis_titration avis;
    const statut ecrit = ecrit_dessin(fs::u8path(*o.sortie), taille.largeur, taille.hauteur, [&](canevas& c) {
        // The settings are copied inside the callback so that every call of the pass starts from
        // the parsed values.
        reglages_titration r = t->r;
        avis = traite_canvas(mode_passe::fichier, c, r, t->a);
    });
    // The pass's notices are printed before the write status, so they appear even when the image
    // could not be written.
    for (const auto& m : avis.messages) erreurs << "ondavia-cli : " << sur_une_ligne(m) << "\n";
    if (!ecrit) {
        erreurs << "ondavia-cli : " << ecrit.message() << "\n";
        return 1;
    }
    // The first-point and equivalence labels go to `sortie` one per line, and only once the image
    // was written.
    sortie << avis.premier_point << "\n";
    for (const auto& e : avis.equivalences) sortie << e << "\n";
    return 0;
}

namespace {

// Reads --mode (couleur, nb or gris), then each --set onto default irrigation settings, and stops
// at the first refusal.
resultat<reglages_irrigation> irrigation_depuis_ligne(const options_cli& o) {
    using R = resultat<reglages_irrigation>;
    reglages_irrigation r;
    if (o.mode) {
        const auto m = lit_mode_couleur(*o.mode);
        if (!m) return R::echec("--mode demande couleur, nb ou gris");
        r.mode = *m;
    }
    for (const std::string& reglage : o.reglages) {
        const std::size_t egal = reglage.find('=');
        if (egal == std::string::npos) return R::echec("--set demande RÉGLAGE=VALEUR : " + reglage);
        // "=> afficher" begins with "=": its caption ends at the second "=".
        const std::size_t fin = reglage.compare(0, 2, "=>") == 0 ? reglage.find('=', 2) : egal;
        // A setting that starts with "=>" but has no later "=" carries no value and is refused.
        if (fin == std::string::npos) return R::echec("--set demande RÉGLAGE=VALEUR : " + reglage);
        if (auto s = applique_reglage_irrigation(reglage.substr(0, fin), reglage.substr(fin + 1), r); !s)
            return R::echec(s.message());
    }
    return r;
}

} // namespace

// The same checks, in the same order, as for the titration, then the --mode and --set parse.
std::string verifie_dessin_irrigation(const options_cli& o) {
    if (o.vue || o.zones) return "--view et --zones ne servent qu'au diagramme de Piper";
    if (o.colonne_x || o.colonne_y) return "--x et --y ne servent qu'au diagramme XY";
    if (o.chaque) return "--each ne sert qu'au diagramme de Stiff (un polygone par image)";
    auto r = irrigation_depuis_ligne(o);
    return r ? std::string() : r.message();
}

int lance_dessin_irrigation(document_ondavia& doc, const options_cli& o, std::ostream& erreurs) {
    auto r = irrigation_depuis_ligne(o);
    if (!r) {
        erreurs << "ondavia-cli : " << r.message() << "\n";
        return 2;
    }
    const table_especes especes;
    // A point that cannot be placed is an error of the batch command: no image is written.
    const placement_irrigation essai = place_analyses(doc.table, especes, r->diagramme, r->indice, r->conductivite_calculee);
    if (!essai.refuses.empty()) {
        for (const auto& refus : essai.refuses) erreurs << "ondavia-cli : " << sur_une_ligne(texte_point_refuse(refus)) << "\n";
        return 1;
    }
    // The style is a copy of the document's XY style with the legends filled in, so doc.xy itself
    // is left unchanged.
    grille_texte style = doc.xy.style;
    complete_legendes_du_style(doc.legendes, style);
    const donnees_irrigation d{doc.table, especes, doc.legendes, doc.couleurs, style};
    const taille_dessin taille = taille_export("Riverside", o.taille.value_or(pourcentage_par_defaut));
    avis_irrigation avis;
    const statut ecrit = ecrit_dessin(fs::u8path(*o.sortie), taille.largeur, taille.hauteur,
                                      [&](canevas& c) { avis = traite_canvas(mode_passe::fichier, c, d, *r); });
    for (const auto& m : avis.messages) erreurs << "ondavia-cli : " << sur_une_ligne(m) << "\n";
    if (!ecrit) {
        erreurs << "ondavia-cli : " << ecrit.message() << "\n";
        return 1;
    }
    return 0;
}

namespace {

// Each --set splits at its first "=" only, so here a caption cannot contain "=".
resultat<reglages_korjinski> korjinski_depuis_ligne(const options_cli& o) {
    using R = resultat<reglages_korjinski>;
    reglages_korjinski r;
    for (const std::string& reglage : o.reglages) {
        const std::size_t egal = reglage.find('=');
        if (egal == std::string::npos) return R::echec("--set demande RÉGLAGE=VALEUR : " + reglage);
        if (auto s = applique_reglage_korjinski(reglage.substr(0, egal), reglage.substr(egal + 1), r); !s)
            return R::echec(s.message());
    }
    return r;
}

} // namespace

std::string verifie_dessin_korjinski(const options_cli& o) {
    if (o.vue || o.zones) return "--view et --zones ne servent qu'au diagramme de Piper";
    if (o.colonne_x || o.colonne_y) return "--x et --y ne servent qu'au diagramme XY";
    if (o.chaque) return "--each ne sert qu'au diagramme de Stiff (un polygone par image)";
    auto r = korjinski_depuis_ligne(o);
    if (!r) return r.message();
    const taille_dessin taille = taille_export("Korj", o.taille.value_or(pourcentage_par_defaut));
    // The upper bound of the resolution depends on the export width, so it is checked here against
    // the size of --size. Message 1954 of the catalogue names that maximum.
    if (r->plan.resolution > resolution_korjinski_maximum(taille.largeur))
        return texte_message_ou(1954, "La résolution doit être comprise entre 1 et %1.",
                                {std::to_string(resolution_korjinski_maximum(taille.largeur))});
    return {};
}

int lance_dessin_korjinski(document_ondavia& doc, const options_cli& o, std::ostream& erreurs) {
    auto r = korjinski_depuis_ligne(o);
    if (!r) {
        erreurs << "ondavia-cli : " << r.message() << "\n";
        return 2;
    }
    // The built-in mineral table is used unless --minerals names a file; an unreadable file gives
    // exit 1 before anything is drawn.
    table_mineraux mineraux = table_mineraux_par_defaut();
    if (o.mineraux) {
        auto lu = lit_fichier_mineraux(fs::u8path(*o.mineraux));
        if (!lu) {
            erreurs << "ondavia-cli : " << sur_une_ligne(lu.message()) << "\n";
            return 1;
        }
        mineraux = std::move(*lu);
    }
    const table_especes especes;
    grille_texte style = doc.xy.style;
    complete_legendes_du_style(doc.legendes, style);
    const donnees_korjinski d{doc.table, especes, doc.legendes, doc.couleurs, style, mineraux};
    const taille_dessin taille = taille_export("Korj", o.taille.value_or(pourcentage_par_defaut));
    avis_korjinski avis;
    const statut ecrit = ecrit_dessin(fs::u8path(*o.sortie), taille.largeur, taille.hauteur,
                                      [&](canevas& c) { avis = traite_canvas(mode_passe::fichier, c, d, *r); });
    for (const auto& m : avis.messages) erreurs << "ondavia-cli : " << sur_une_ligne(m) << "\n";
    if (!ecrit) {
        erreurs << "ondavia-cli : " << ecrit.message() << "\n";
        return 1;
    }
    return 0;
}

} // namespace ondavia
