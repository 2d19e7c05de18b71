// `ondavia-cli draw`: a diagram of the (computed) document written as an image file.
#include "cli/draw_command.hpp"

#include "core/species_table.hpp"
#include "diagrams/piper/piper_axes.hpp"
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

std::string normalise(std::string_view t) {
    std::string s;
    for (const char c : t) s.push_back(static_cast<char>(std::tolower(static_cast<unsigned char>(c))));
    const auto debut = s.find_first_not_of(' ');
    if (debut == std::string::npos) return {};
    return s.substr(debut, s.find_last_not_of(' ') - debut + 1);
}

bool lit_entier(const std::string& t, int& v) {
    const std::string s = normalise(t);
    const auto r = std::from_chars(s.data(), s.data() + s.size(), v);
    return !s.empty() && r.ec == std::errc() && r.ptr == s.data() + s.size() && v > -100000 && v < 100000;
}

bool lit_booleen(const std::string& t, bool& v) {
    const std::string s = normalise(t);
    if (s == "1" || s == "oui" || s == "on" || s == "true" || s == "x") return v = true, true;
    if (s == "0" || s == "non" || s == "off" || s == "false" || s.empty()) return v = false, true;
    return false;
}

// "#rrggbb" or "r,g,b".
bool lit_couleur(const std::string& t, couleur& v) {
    const std::string s = normalise(t);
    if (s.size() == 7 && s[0] == '#') {
        unsigned valeur = 0;
        const auto r = std::from_chars(s.data() + 1, s.data() + 7, valeur, 16);
        if (r.ec != std::errc() || r.ptr != s.data() + 7) return false;
        v = rgb((valeur >> 16) & 0xFF, (valeur >> 8) & 0xFF, valeur & 0xFF);
        return true;
    }
    int r = 0, g = 0, b = 0;
    if (std::sscanf(s.c_str(), "%d,%d,%d", &r, &g, &b) == 3 && r >= 0 && r < 256 && g >= 0 && g < 256 &&
        b >= 0 && b < 256) {
        v = rgb(r, g, b);
        return true;
    }
    return false;
}

bool lit_vue(const std::string& t, vue_piper& v) {
    const std::string s = normalise(t);
    if (s == "global" || s == "globale") v = vue_piper::globale;
    else if (s == "cations") v = vue_piper::cations;
    else if (s == "anions") v = vue_piper::anions;
    else if (s == "ternaire") v = vue_piper::ternaire;
    else return false;
    return true;
}

using lecteur = std::function<bool(const std::string&, reglages_fenetre_piper&)>;

lecteur booleen(bool reglages_fenetre_piper::*champ) {
    return [champ](const std::string& t, reglages_fenetre_piper& r) { return lit_booleen(t, r.*champ); };
}

lecteur entier(int reglages_fenetre_piper::*champ, int bas, int haut) {
    return [=](const std::string& t, reglages_fenetre_piper& r) {
        int v = 0;
        if (!lit_entier(t, v) || v < bas || v > haut) return false;
        r.*champ = v;
        return true;
    };
}

lecteur teinte(couleur reglages_fenetre_piper::*champ) {
    return [champ](const std::string& t, reglages_fenetre_piper& r) { return lit_couleur(t, r.*champ); };
}

// The captions of the window's boxes, normalised, with how each reads its value.
const std::vector<std::pair<std::string, lecteur>>& lecteurs() {
    static const std::vector<std::pair<std::string, lecteur>> l = {
        {"Vue", [](const std::string& t, reglages_fenetre_piper& r) { return lit_vue(t, r.vue); }},
        {"Titre", booleen(&reglages_fenetre_piper::titre)},
        {"Taille titre", entier(&reglages_fenetre_piper::taille_titre, 0, 1000)},
        {"Gras", booleen(&reglages_fenetre_piper::gras)},
        {"Titre 2", booleen(&reglages_fenetre_piper::titre_2)},
        {"Sigle d'affichage",
         [](const std::string& t, reglages_fenetre_piper& r) {
             const std::string s = normalise(t);
             if (s == "rien") r.sigle = sigle_piper::rien;
             else if (s == "libellé" || s == "libelle") r.sigle = sigle_piper::libelle;
             else if (s == "nom") r.sigle = sigle_piper::nom;
             else if (s == "n°" || s == "n") r.sigle = sigle_piper::numero;
             else if (s == "date") r.sigle = sigle_piper::date;
             else return false;
             return true;
         }},
        {"Taille", entier(&reglages_fenetre_piper::taille_etiquette, 0, 1000)},
        {"Angle", entier(&reglages_fenetre_piper::angle_etiquette, -360, 360)},
        {"Transparent", booleen(&reglages_fenetre_piper::etiquettes_transparentes)},
        {"Légende", booleen(&reglages_fenetre_piper::legende)},
        {"Taille légende", entier(&reglages_fenetre_piper::taille_legende, 0, 1000)},
        {"Légende X", entier(&reglages_fenetre_piper::legende_x, -1000, 2000)},
        {"Légende Y", entier(&reglages_fenetre_piper::legende_y, -1000, 2000)},
        {"Tailles",
         [](const std::string& t, reglages_fenetre_piper& r) {
             const auto virgule = t.find(',');
             if (virgule == std::string::npos) return false;
             int noms = 0, nombres = 0;
             if (!lit_entier(t.substr(0, virgule), noms) || !lit_entier(t.substr(virgule + 1), nombres))
                 return false;
             if (noms < 0 || noms > 1000 || nombres < 0 || nombres > 1000) return false;
             r.taille_noms_axes = noms;
             r.taille_nombres_axes = nombres;
             return true;
         }},
        {"Masquer Ca, Cl...", booleen(&reglages_fenetre_piper::masquer_axes)},
        {"sans NO3-", booleen(&reglages_fenetre_piper::sans_no3)},
        {"Cercles : D,A=", booleen(&reglages_fenetre_piper::cercles)},
        {"TDS x", entier(&reglages_fenetre_piper::facteur_tds, 0, 10000)},
        {"Épaisseur cercle", entier(&reglages_fenetre_piper::epaisseur_cercle, 0, 100)},
        {"Couleur cercle", teinte(&reglages_fenetre_piper::couleur_cercle)},
        {"Couleur groupe", booleen(&reglages_fenetre_piper::cercle_couleur_groupe)},
        {"Aire proporrtionnelle", booleen(&reglages_fenetre_piper::aire_proportionnelle)},
        {"Aire proportionnelle", booleen(&reglages_fenetre_piper::aire_proportionnelle)},
        {"dessinés avant les polygones", booleen(&reglages_fenetre_piper::types_avant)},
        {"dessinés après", booleen(&reglages_fenetre_piper::types_apres)},
        {"triangles -----___", booleen(&reglages_fenetre_piper::triangles_mixtes)},
        {"Texte couleur fixe", booleen(&reglages_fenetre_piper::texte_couleur_fixe)},
        {"Couleur texte",
         [](const std::string& t, reglages_fenetre_piper& r) {
             r.texte_couleur_fixe = true;
             return lit_couleur(t, r.couleur_texte);
         }},
        {"Cations", entier(&reglages_fenetre_piper::option_cations, 0, 2)},
        {"Anions", entier(&reglages_fenetre_piper::option_anions, 0, 2)},
        {"direction de lecture", booleen(&reglages_fenetre_piper::direction_lecture)},
        {"encadrer le n°", booleen(&reglages_fenetre_piper::encadrer_sigles)},
        {"entourer le n°", booleen(&reglages_fenetre_piper::entourer_sigles)},
        {"Fonte",
         [](const std::string& t, reglages_fenetre_piper& r) {
             if (normalise(t).empty()) return false;
             r.police = t;
             return true;
         }},
    };
    return l;
}

// "é" and "É" are two bytes each in UTF-8; tolower leaves them, so the table's captions are
// compared through the same normalisation with "É" written as "é". A caption's own final "="
// ("Cercles : D,A=") is not part of the name: "Cercles : D,A=1" sets it.
std::string cle_reglage(std::string_view t) {
    std::string s = normalise(t);
    while (!s.empty() && (s.back() == '=' || s.back() == ' ')) s.pop_back();
    for (std::size_t i = 0; (i = s.find("\xC3\x89", i)) != std::string::npos;) s.replace(i, 2, "\xC3\xA9");
    return s;
}

// Qt's own diagnostics ("QStandardPaths: XDG_RUNTIME_DIR not set", font notes) say nothing
// about the user's files: the batch command prints only its own messages. A fatal error
// still ends the process.
void ecarte_messages_qt(QtMsgType type, const QMessageLogContext&, const QString& message) {
    if (type == QtFatalMsg) {
        std::fprintf(stderr, "ondavia-cli : %s\n", message.toLocal8Bit().constData());
        std::abort();
    }
}

// Fonts and image writers need a GUI application; the batch command makes one, without a
// display, the first time it draws, and keeps it for the rest of the process.
void application_graphique() {
    if (QGuiApplication::instance()) return;
    qInstallMessageHandler(ecarte_messages_qt);
    if (!qEnvironmentVariableIsSet("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    static int argc = 1;
    static char nom[] = "ondavia-cli";
    static char* argv[] = {nom, nullptr};
    static QGuiApplication application(argc, argv);
}

} // namespace

std::vector<std::string> reglages_piper_connus() {
    std::vector<std::string> noms;
    for (const auto& [nom, l] : lecteurs()) noms.push_back(nom);
    return noms;
}

resultat<reglages_fenetre_piper> reglages_piper_depuis_options(const options_cli& o) {
    using R = resultat<reglages_fenetre_piper>;
    reglages_fenetre_piper r;
    if (o.vue && !lit_vue(*o.vue, r.vue)) return R::echec("--view demande global, cations, anions ou ternaire");
    if (o.mode) {
        const auto m = lit_mode_couleur(*o.mode);
        if (!m) return R::echec("--mode demande couleur, nb ou gris");
        r.mode = *m;
    }
    for (const std::string& reglage : o.reglages) {
        const std::size_t egal = reglage.find('=');
        const std::string nom = cle_reglage(reglage.substr(0, egal));
        const auto trouve = std::find_if(lecteurs().begin(), lecteurs().end(),
                                         [&](const auto& l) { return cle_reglage(l.first) == nom; });
        if (trouve == lecteurs().end())
            return R::echec("réglage inconnu du diagramme de Piper : " + reglage.substr(0, reglage.find('=')));
        const std::string valeur = reglage.substr(egal + 1);
        if (!trouve->second(valeur, r))
            return R::echec("valeur refusée pour " + trouve->first + " : " + valeur);
    }
    return r;
}

std::string verifie_dessin(const options_cli& o) {
    const auto cle = cle_export(o.cle);
    if (!cle) return cle.message();
    if (*cle != "Piper") return "ondavia-cli draw ne dessine encore que le diagramme de Piper (clé Piper)";
    const fs::path image = fs::u8path(*o.sortie);
    std::string ext = image.extension().string();
    for (char& c : ext) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    if (ext != ".json" && !format_depuis_nom(image))
        return "extension d'image inconnue (.png, .bmp, .jpg, .svg, .pdf, .emf, .wmf ou .json) : " + *o.sortie;
    auto r = reglages_piper_depuis_options(o);
    if (!r) return r.message();
    if (r->vue == vue_piper::ternaire && !o.zones) return "--view ternaire demande --zones FILE.ternaire.txt";
    if (o.zones && o.vue && r->vue != vue_piper::ternaire) return "--zones ne sert qu'à la vue ternaire";
    return {};
}

int lance_dessin(document_ondavia& doc, const options_cli& o, const fs::path& donnees, std::ostream& erreurs) {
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
        for (const auto& absente : grandeurs_absentes(*zones, doc.table))
            erreurs << "ondavia-cli : " << absente << " (elle compte 0)\n";
        r->vue = vue_piper::ternaire;
        r->zones = &*zones;
    }
    // The water types in the language of the messages; French from the data folder when no
    // catalogue could be loaded.
    std::vector<std::string> catalogue = catalogue_messages();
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
    const statut ecrit = ecrit_dessin(fs::u8path(*o.sortie), t.largeur, t.hauteur, [&](canevas& c) {
        reglages_piper copie = piper;
        avis = traite_canvas(mode_passe::fichier, c, d, copie, *r);
    });
    for (const auto& m : avis.messages) erreurs << "ondavia-cli : " << m << "\n";
    if (!ecrit) {
        erreurs << "ondavia-cli : " << ecrit.message() << "\n";
        return 1;
    }
    return 0;
}

} // namespace ondavia
