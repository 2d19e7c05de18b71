// `ondavia-cli draw Schoeller|Stiff|Stadler`: the profile diagrams written as images.
#include "cli/profile_drawing.hpp"

#include "core/cell_numbers.hpp"
#include "core/cell_text.hpp"
#include "core/species_table.hpp"
#include "diagrams/profiles/schoeller_drawing.hpp"
#include "diagrams/profiles/schoeller_typed_settings.hpp"
#include "draw/export_size.hpp"
#include "draw/qt/image_files.hpp"
#include "draw/setting_values.hpp"

#include <filesystem>

namespace ondavia {

namespace fs = std::filesystem;

namespace {

// Splits a --set "CAPTION=VALUE" at its first "=" (the option parser made sure there is one).
std::pair<std::string, std::string> legende_et_valeur(const std::string& reglage) {
    const std::size_t egal = reglage.find('=');
    return {reglage.substr(0, egal), reglage.substr(egal + 1)};
}

bool est_echelle(const std::string& legende, const char* bout) {
    const std::string n = normalise_reglage(legende);
    return n == std::string("\xC3\xA9" "chelle ") + bout || n == std::string("echelle ") + bout;
}

// The Schoeller window's settings from --mode and the --set options in order; the two scale
// boxes are checked together (as the window's "Valider" does), so that a scale may move past
// its former bounds whatever the order of the options.
resultat<reglages_fenetre_schoeller> options_schoeller(const options_cli& o) {
    using R = resultat<reglages_fenetre_schoeller>;
    reglages_fenetre_schoeller r;
    if (o.mode) {
        const std::string m = *o.mode == "nb" ? "noir et blanc" : *o.mode;
        if (auto s = applique_reglage_schoeller("mode couleur", m, r); !s) return R::echec("--mode demande couleur, nb ou gris");
    }
    std::optional<std::string> bas, haut;
    for (const std::string& reglage : o.reglages) {
        const auto [legende, valeur] = legende_et_valeur(reglage);
        if (est_echelle(legende, "bas")) {
            bas = valeur;
        } else if (est_echelle(legende, "haut")) {
            haut = valeur;
        } else if (auto s = applique_reglage_schoeller(legende, valeur, r); !s) {
            return R::echec(s.message());
        }
    }
    if (bas || haut) {
        const auto texte = [](long double v) { return coupe_espaces(formate_nombre(v, 15, -16)); };
        if (auto s = applique_echelle_schoeller(bas.value_or(texte(r.echelle_bas)), haut.value_or(texte(r.echelle_haut)), r);
            !s)
            return R::echec(s.message());
    }
    return r;
}

int dessine_schoeller(document_ondavia& doc, const options_cli& o, std::ostream& erreurs) {
    auto r = options_schoeller(o);
    if (!r) {
        erreurs << "ondavia-cli : " << r.message() << "\n";
        return 2;
    }
    const table_especes especes;
    const donnees_profils d{doc.table, especes, doc.legendes, doc.couleurs};
    const taille_dessin t = taille_export("Schoeller", o.taille.value_or(pourcentage_par_defaut));
    avis_schoeller avis;
    const statut ecrit = ecrit_dessin(fs::u8path(*o.sortie), t.largeur, t.hauteur, [&](canevas& c) {
        reglages_schoeller copie = doc.schoeller;
        avis = traite_canvas(mode_passe::fichier, c, d, copie, *r);
    });
    for (const auto& m : avis.messages) erreurs << "ondavia-cli : " << m << "\n";
    if (!ecrit) {
        erreurs << "ondavia-cli : " << ecrit.message() << "\n";
        return 1;
    }
    return 0;
}

} // namespace

std::string verifie_dessin_profil(const std::string& cle, const options_cli& o) {
    if (cle == "Schoeller") {
        auto r = options_schoeller(o);
        return r ? std::string() : r.message();
    }
    return "ondavia-cli draw " + cle + " n'est pas encore disponible dans cette version";
}

int lance_dessin_profil(const std::string& cle, document_ondavia& doc, const options_cli& o, std::ostream& erreurs) {
    if (cle == "Schoeller") return dessine_schoeller(doc, o, erreurs);
    erreurs << "ondavia-cli : " << verifie_dessin_profil(cle, o) << "\n";
    return 2;
}

} // namespace ondavia
