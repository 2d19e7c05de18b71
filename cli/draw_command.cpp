// `ondavia-cli draw`: a diagram of the (computed) document written as an image file.
#include "cli/draw_command.hpp"

#include "core/species_table.hpp"
#include "diagrams/piper/piper_axes.hpp"
#include "diagrams/piper/piper_window_settings.hpp"
#include "cli/profile_drawing.hpp"
#include "cli/xy_drawing.hpp"
#include "cli/special_drawing.hpp"
#include "draw/colour_mode.hpp"
#include "groups/group_tables.hpp"
#include "draw/export_size.hpp"
#include "draw/qt/image_files.hpp"
#include "io/language_files.hpp"
#include "io/message_catalogue.hpp"

#include <QGuiApplication>

#include <algorithm>
#include <cctype>
#include <charconv>
#include <cstdio>
#include <cstdlib>
#include <functional>
#include <map>
#include <optional>

namespace ondavia {

namespace {

namespace fs = std::filesystem;

// Qt's own diagnostics ("QStandardPaths: XDG_RUNTIME_DIR not set", font notes) say nothing
// about the user's files: the batch command prints only its own messages. A fatal error
// still ends the process.
void ecarte_messages_qt(QtMsgType type, const QMessageLogContext&, const QString& message) {
    if (type == QtFatalMsg) {
        std::fprintf(stderr, "ondavia-cli : %s\n", message.toLocal8Bit().constData());
        std::abort();
    }
}

} // namespace

// Creates the Qt GUI application that drawing needs, at most once per process: a later call
// returns at once because the instance already exists.
void application_graphique() {
    if (QGuiApplication::instance()) return;
    qInstallMessageHandler(ecarte_messages_qt);
    // A QT_QPA_PLATFORM already set by the user is kept; otherwise the offscreen platform lets
    // images be drawn without a display.
    if (!qEnvironmentVariableIsSet("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    // argc, the name and argv are static because QGuiApplication keeps references to them for its
    // whole life; the application is a function-local static, so it lives until the program exits.
    static int argc = 1;
    static char nom[] = "ondavia-cli";
    static char* argv[] = {nom, nullptr};
    static QGuiApplication application(argc, argv);
}

// Starts from default Piper window settings, then applies --view, then --mode, then each --set in
// order; the first invalid option ends the build with its message.
resultat<reglages_fenetre_piper> reglages_piper_depuis_options(const options_cli& o) {
    using R = resultat<reglages_fenetre_piper>;
    reglages_fenetre_piper r;
    if (o.vue && !applique_reglage_piper("Vue", *o.vue, r))
        return R::echec("--view demande global, cations, anions ou ternaire");
    if (o.mode) {
        const auto m = lit_mode_couleur(*o.mode);
        if (!m) return R::echec("--mode demande couleur, nb ou gris");
        r.mode = *m;
    }
    for (const std::string& reglage : o.reglages) {
        // Only the first '=' splits the entry: "Titre=a=b" gives the setting "Titre" and the value
        // "a=b"; an entry without '=' is refused.
        const std::size_t egal = reglage.find('=');
        if (egal == std::string::npos) return R::echec("--set demande RÉGLAGE=VALEUR : " + reglage);
        if (auto s = applique_reglage_piper(reglage.substr(0, egal), reglage.substr(egal + 1), r); !s)
            return R::echec(s.message());
    }
    return r;
}

// Returns an empty string when the draw options fit together, otherwise the message to print.
// Unless --each is given, o.sortie is dereferenced, so an output path must be present.
std::string verifie_dessin(const options_cli& o) {
    const auto cle = cle_export(o.cle);
    if (!cle) return cle.message();
    if (*cle != "Piper" && *cle != "Schoeller" && *cle != "Stiff" && *cle != "Stadler" && *cle != "XY" && *cle != "pH" &&
        *cle != "Riverside" && *cle != "Korj")
        return "ondavia-cli draw ne dessine encore que les diagrammes Piper, Schoeller, Stiff, Stadler (Stabler), XY, pH, Riverside et Korj";
    if (o.chaque && *cle != "Stiff") return "--each ne sert qu'au diagramme de Stiff (un polygone par image)";
    if (!o.chaque) {
        const fs::path image = fs::u8path(*o.sortie);
        std::string ext = image.extension().string();
        // The extension is lowercased so ".PNG" passes like ".png"; .json is accepted even though
        // format_depuis_nom does not know it.
        for (char& c : ext) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
        if (ext != ".json" && !format_depuis_nom(image))
            return "extension d'image inconnue (.png, .bmp, .jpg, .svg, .pdf, .emf, .wmf ou .json) : " + *o.sortie;
    }
    // pH, Riverside and Korj return their own checks here, so the --minerals, --x/--y and
    // --view/--zones tests below concern only the other keys.
    if (*cle == "pH") return verifie_dessin_titration(o);
    if (*cle == "Riverside") return verifie_dessin_irrigation(o);
    if (*cle == "Korj") return verifie_dessin_korjinski(o);
    if (o.mineraux) return "--minerals ne sert qu'au diagramme de Korjinski";
    if ((o.colonne_x || o.colonne_y) && *cle != "XY") return "--x et --y ne servent qu'au diagramme XY";
    if (*cle == "XY") return verifie_dessin_xy(o);
    if (*cle != "Piper") {
        if (o.vue || o.zones) return "--view et --zones ne servent qu'au diagramme de Piper";
        return verifie_dessin_profil(*cle, o);
    }
    // For Piper the settings are built here only to validate them; lance_dessin builds them again
    // from the same options.
    auto r = reglages_piper_depuis_options(o);
    if (!r) return r.message();
    // Example: --view ternaire without --zones fails, while --zones without --view passes, because
    // lance_dessin then switches to the ternary view itself.
    if (r->vue == vue_piper::ternaire && !o.zones) return "--view ternaire demande --zones FILE.ternaire.txt";
    if (o.zones && o.vue && r->vue != vue_piper::ternaire) return "--zones ne sert qu'à la vue ternaire";
    return {};
}

// Returns 0 on success, 1 when the zone file cannot be read or the image cannot be written, 2 for
// invalid Piper options. The key is dereferenced unchecked, so the options must have passed
// verifie_dessin first.
int lance_dessin(document_ondavia& doc, const options_cli& o, const fs::path& donnees, std::ostream& erreurs) {
    const std::string cle = *cle_export(o.cle);
    // Every key other than Piper is handed to its own module, each after the Qt application
    // exists.
    if (cle == "XY") {
        application_graphique();
        return lance_dessin_xy(doc, o, erreurs);
    }
    if (cle == "Korj") {
        application_graphique();
        return lance_dessin_korjinski(doc, o, erreurs);
    }
    if (cle == "Riverside") {
        application_graphique();
        return lance_dessin_irrigation(doc, o, erreurs);
    }
    if (cle != "Piper") {
        application_graphique();
        return lance_dessin_profil(cle, doc, o, erreurs);
    }
    auto r = reglages_piper_depuis_options(o);
    if (!r) {
        erreurs << "ondavia-cli : " << r.message() << "\n";
        return 2;
    }
    // The ternary view draws the set-up of its zone file; --zones alone chooses that view.
    std::optional<ternaire> zones;
    if (o.zones) {
        auto lu = lire_ternaire(fs::u8path(*o.zones));
        if (!lu) {
            erreurs << "ondavia-cli : " << lu.message() << "\n";
            return 1;
        }
        zones = std::move(*lu);
        // Each quantity named by the zone file but missing from the table is reported and counted
        // as 0; the command goes on.
        for (const auto& absente : grandeurs_absentes(*zones, doc.table))
            erreurs << "ondavia-cli : " << absente << " (elle compte 0)\n";
        r->vue = vue_piper::ternaire;
        // r keeps a pointer into zones, so zones must outlive every use of r below.
        r->zones = &*zones;
    }
    // The water types in the language of the messages; French from the data folder when no
    // catalogue could be loaded.
    std::vector<std::string> catalogue = catalogue_messages();
    // A catalogue too short to hold the last water-type message counts as not loaded; French is
    // then read from the data folder, and with no folder the water types stay empty.
    if (static_cast<int>(catalogue.size()) <= dernier_message_type_eau) {
        catalogue.clear();
        if (!donnees.empty()) charge_langue(donnees, langue_francais, false, catalogue);
    }
    if (!catalogue.empty())
        for (int m = premier_message_type_eau; m <= dernier_message_type_eau; ++m)
            r->types_eau.push_back(m < static_cast<int>(catalogue.size()) ? catalogue[m] : std::string());

    // The window keeps " (modifié)" in its title box while an arrangement is not the default.
    reglages_piper piper = doc.piper;
    piper.titre = titre_selon_options(piper.titre, r->option_cations, r->option_anions);
    complete_legendes_du_style(doc.legendes, piper.style);

    application_graphique();
    const table_especes especes;
    const donnees_piper d{doc.table, especes, doc.legendes, doc.couleurs};
    const taille_dessin t = taille_export("Piper", o.taille.value_or(pourcentage_par_defaut));
    avis_piper avis;
    // The callback draws with a fresh copy of the Piper settings, so changes made by traite_canvas
    // never reach piper; its notices are kept in avis.
    const statut ecrit = ecrit_dessin(fs::u8path(*o.sortie), t.largeur, t.hauteur, [&](canevas& c) {
        reglages_piper copie = piper;
        avis = traite_canvas(mode_passe::fichier, c, d, copie, *r);
    });
    // The notices are printed even when writing failed, before the write error.
    for (const auto& m : avis.messages) erreurs << "ondavia-cli : " << m << "\n";
    if (!ecrit) {
        erreurs << "ondavia-cli : " << ecrit.message() << "\n";
        return 1;
    }
    return 0;
}

} // namespace ondavia
