// `ondavia-cli draw Schoeller|Stiff|Stadler`: the profile diagrams written as images.
#include "cli/profile_drawing.hpp"

#include "core/cell_numbers.hpp"
#include "core/cell_text.hpp"
#include "core/species_table.hpp"
#include "diagrams/profiles/schoeller_drawing.hpp"
#include "diagrams/profiles/schoeller_typed_settings.hpp"
#include "diagrams/profiles/stabler_captions.hpp"
#include "diagrams/profiles/stabler_drawing.hpp"
#include "diagrams/profiles/stiff_captions.hpp"
#include "diagrams/profiles/stiff_drawing.hpp"
#include "diagrams/profiles/stiff_map_images.hpp"
#include "draw/export_size.hpp"
#include "draw/qt/image_files.hpp"
#include "draw/setting_values.hpp"
#include "io/message_catalogue.hpp"

#include <filesystem>
#include <functional>
#include <set>
#include <vector>

namespace ondavia {

namespace fs = std::filesystem;

namespace {

// Splits a --set "CAPTION=VALUE" at its first "=" (the option parser made sure there is one).
std::pair<std::string, std::string> legende_et_valeur(const std::string& reglage) {
    // The caption ends before the first "=", so "Titre=a=b" gives "Titre" and "a=b".
    const std::size_t egal = reglage.find('=');
    return {reglage.substr(0, egal), reglage.substr(egal + 1)};
}

bool est_echelle(const std::string& legende, const char* bout) {
    // The caption is normalised first, then compared with the two spellings listed, each followed
    // by the given end word.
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
        // "nb" is expanded to the window's full value; anything else goes through as typed and is
        // checked by applique_reglage_schoeller, whose failure gives the fixed usage message.
        const std::string m = *o.mode == "nb" ? "noir et blanc" : *o.mode;
        if (auto s = applique_reglage_schoeller("mode couleur", m, r); !s) return R::echec("--mode demande couleur, nb ou gris");
    }
    // Scale values are held back rather than applied one at a time; a repeated option keeps its
    // last value.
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
        // A bound not given is filled with the current setting written as text, so both bounds are
        // always checked together.
        const auto texte = [](long double v) { return coupe_espaces(formate_nombre(v, 15, -16)); };
        if (auto s = applique_echelle_schoeller(bas.value_or(texte(r.echelle_bas)), haut.value_or(texte(r.echelle_haut)), r);
            !s)
            return R::echec(s.message());
    }
    return r;
}

// Writes one drawing, its notices on `erreurs`; 0, or 1 with the file named.
int ecrit_image(const fs::path& chemin, taille_dessin t, std::ostream& erreurs,
                const std::function<avis_profil(canevas&)>& dessine, fond_dessin fond = fond_dessin::blanc) {
    // The notices are captured through the drawing callback and printed whether or not the file
    // could be written.
    avis_profil avis;
    const statut ecrit = ecrit_dessin(chemin, t.largeur, t.hauteur, [&](canevas& c) { avis = dessine(c); }, fond);
    for (const auto& m : avis.messages) erreurs << "ondavia-cli : " << m << "\n";
    if (!ecrit) {
        erreurs << "ondavia-cli : " << ecrit.message() << "\n";
        return 1;
    }
    return 0;
}

int dessine_schoeller(document_ondavia& doc, const options_cli& o, std::ostream& erreurs) {
    auto r = options_schoeller(o);
    if (!r) {
        erreurs << "ondavia-cli : " << r.message() << "\n";
        // Bad settings exit with 2 like other usage errors, while a file that cannot be written
        // gives 1.
        return 2;
    }
    const table_especes especes;
    const donnees_profils d{doc.table, especes, doc.legendes, doc.couleurs};
    // The export size is looked up under the key "Schoeller" with the given percentage or the
    // default one.
    const taille_dessin t = taille_export("Schoeller", o.taille.value_or(pourcentage_par_defaut));
    return ecrit_image(fs::u8path(*o.sortie), t, erreurs, [&](canevas& c) {
        // Drawing works on a copy of the document's Schoeller settings, so whatever the pass
        // changes there stays out of the document.
        reglages_schoeller copie = doc.schoeller;
        return static_cast<avis_profil>(traite_canvas(mode_passe::fichier, c, d, copie, *r));
    });
}

// The Stiff window's settings from --mode and the --set options, the scale checked once all
// values are in (a Max and a Pas given together may move past each other's bounds).
resultat<reglages_fenetre_stiff> options_stiff(const options_cli& o) {
    using R = resultat<reglages_fenetre_stiff>;
    reglages_fenetre_stiff r;
    std::vector<std::pair<std::string, std::string>> reglages;
    // --mode enters the list first, under the Stiff window's caption, and the list is handed over
    // whole so the scale is checked once.
    if (o.mode) reglages.emplace_back("mode de couleur", *o.mode);
    for (const std::string& reglage : o.reglages) reglages.push_back(legende_et_valeur(reglage));
    if (auto s = applique_reglages_stiff(reglages, r); !s) return R::echec(s.message());
    return r;
}

resultat<reglages_fenetre_stabler> options_stabler(const options_cli& o) {
    using R = resultat<reglages_fenetre_stabler>;
    reglages_fenetre_stabler r;
    // Stabler has no colour mode, so --mode is refused instead of ignored.
    if (o.mode) return R::echec("--mode ne sert pas au diagramme de Stabler (il n'a pas de mode de couleur)");
    for (const std::string& reglage : o.reglages) {
        const auto [legende, valeur] = legende_et_valeur(reglage);
        if (auto s = applique_reglage_stabler(legende, valeur, r); !s) return R::echec(s.message());
    }
    return r;
}

// The export size of a Stiff or Stabler drawing: its width follows the format's proportions.
taille_dessin taille_stiff_stabler(const char* cle, format_profil format, const options_cli& o) {
    // The default percentage applies when no size is given; the 1000 by 1000 box is the base that
    // taille_selon_format reshapes for the format.
    return taille_export(cle, o.taille.value_or(pourcentage_par_defaut), taille_selon_format(format, {1000, 1000}));
}

// One image per analysis of the Stiff slots, in slot order, into the folder o.sortie: the
// polygon alone on a transparent background at the common scale "Max (meq) ", named by n
// and Nom (a second analysis of the same name gets " (2)", ...). The folder is created when
// missing; an image already there is replaced.
int dessine_stiff_par_analyse(document_ondavia& doc, const reglages_fenetre_stiff& r, const options_cli& o,
                              std::ostream& erreurs) {
    const fs::path dossier = fs::u8path(*o.sortie);
    std::error_code ec;
    // Errors of create_directories go to ec; the is_directory test then covers both a failed
    // creation and a path that is an existing file.
    fs::create_directories(dossier, ec);
    if (!fs::is_directory(dossier, ec)) {
        erreurs << "ondavia-cli : " << *o.sortie << " : le dossier des images ne peut pas être créé\n";
        return 1;
    }
    const table_especes especes;
    const donnees_profils d{doc.table, especes, doc.legendes, doc.couleurs};
    const lecteur_ions_stiff lecteur(doc.table, especes);
    const std::vector<int> lignes = analyses_stiff(doc.table, doc.stiff);
    // When the Stiff slots hold no analysis, message 819 is printed but this is not an error.
    if (lignes.empty()) {
        erreurs << "ondavia-cli : " << texte_message(819) << "\n";
        return 0;
    }
    const std::string extension = "." + o.format_images.value_or("svg");
    // A missing n or Nom column gives an empty text to nom_fichier_analyse.
    const int c_n = doc.table.cherche_colonne("n"), c_nom = doc.table.cherche_colonne("Nom");
    std::set<std::string> pris;
    for (const int ligne : lignes) {
        const std::string base = nom_fichier_analyse(c_n >= 0 ? doc.table.cellule(c_n, ligne) : std::string(),
                                                     c_nom >= 0 ? doc.table.cellule(c_nom, ligne) : std::string());
        std::string nom = base;
        // Names already used in this run get a counter: a third analysis named "A" becomes "A
        // (3)", after "A" and "A (2)".
        for (int k = 2; pris.count(nom); ++k) nom = base + " (" + std::to_string(k) + ")";
        pris.insert(nom);
        const ions_stiff ions = lecteur.lit(ligne);
        const teintes_polygone teintes = teintes_polygone_stiff(d, ligne, doc.stiff, r);
        // Each image is sized from its own ions and the common Max, so the polygons keep one scale
        // across files.
        const taille_dessin t = taille_polygone_seul(ions, r.max_meq, pixels_max_carte_par_defaut);
        const int code = ecrit_image(dossier / fs::u8path(nom + extension), t, erreurs,
                                     [&](canevas& c) {
                                         dessine_polygone_seul(c, ions, r.max_meq, pixels_max_carte_par_defaut, teintes);
                                         return avis_profil{};
                                     },
                                     fond_dessin::transparent);
        // The first image that cannot be written stops the loop; images already written stay in
        // the folder.
        if (code != 0) return code;
    }
    erreurs << "ondavia-cli : " << lignes.size() << " image(s) dans " << *o.sortie << "\n";
    return 0;
}

int dessine_stiff(document_ondavia& doc, const options_cli& o, std::ostream& erreurs) {
    auto r = options_stiff(o);
    if (!r) {
        erreurs << "ondavia-cli : " << r.message() << "\n";
        return 2;
    }
    // With the per-analysis option the settings have still gone through options_stiff, so a bad
    // setting fails before any folder is created.
    if (o.chaque) return dessine_stiff_par_analyse(doc, *r, o, erreurs);
    const table_especes especes;
    const donnees_profils d{doc.table, especes, doc.legendes, doc.couleurs};
    return ecrit_image(fs::u8path(*o.sortie), taille_stiff_stabler("Stiff", r->format, o), erreurs, [&](canevas& c) {
        reglages_stiff copie = doc.stiff;
        return static_cast<avis_profil>(traite_canvas(mode_passe::fichier, c, d, copie, *r));
    });
}

int dessine_stabler(document_ondavia& doc, const options_cli& o, std::ostream& erreurs) {
    auto r = options_stabler(o);
    if (!r) {
        erreurs << "ondavia-cli : " << r.message() << "\n";
        return 2;
    }
    const table_especes especes;
    const donnees_profils d{doc.table, especes, doc.legendes, doc.couleurs};
    // The size key is "Stadler", the same key the command dispatch uses for this diagram.
    return ecrit_image(fs::u8path(*o.sortie), taille_stiff_stabler("Stadler", r->format, o), erreurs, [&](canevas& c) {
        reglages_stiff copie = doc.stiff;
        return traite_canvas(mode_passe::fichier, c, d, copie, *r);
    });
}

} // namespace

// Uses the same settings builders as the drawing, so the check made before the input is read gives
// the same messages; an unknown key gets the not-available message.
std::string verifie_dessin_profil(const std::string& cle, const options_cli& o) {
    if (cle == "Schoeller") {
        auto r = options_schoeller(o);
        return r ? std::string() : r.message();
    }
    if (cle == "Stiff") {
        auto r = options_stiff(o);
        return r ? std::string() : r.message();
    }
    if (cle == "Stadler") {
        auto r = options_stabler(o);
        return r ? std::string() : r.message();
    }
    return "ondavia-cli draw " + cle + " n'est pas encore disponible dans cette version";
}

int lance_dessin_profil(const std::string& cle, document_ondavia& doc, const options_cli& o, std::ostream& erreurs) {
    if (cle == "Schoeller") return dessine_schoeller(doc, o, erreurs);
    if (cle == "Stiff") return dessine_stiff(doc, o, erreurs);
    if (cle == "Stadler") return dessine_stabler(doc, o, erreurs);
    // An unknown key reaches this line, which prints that same not-available message and exits
    // with 2.
    erreurs << "ondavia-cli : " << verifie_dessin_profil(cle, o) << "\n";
    return 2;
}

} // namespace ondavia
