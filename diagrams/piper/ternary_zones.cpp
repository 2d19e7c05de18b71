// The ternary zone set-up and its ".ternaire.txt" file.
#include "diagrams/piper/ternary_zones.hpp"

#include "core/cell_text.hpp"
#include "core/text_file.hpp"
#include "core/utf8_text.hpp"
#include "io/message_catalogue.hpp"

#include <charconv>
#include <cmath>
#include <optional>
#include <system_error>

namespace ondavia {

namespace fs = std::filesystem;

// Indice 2 gives meq and 3 gives mmol. Any other value, 1, 0 or negative included, falls through
// to mg, so an out-of-range indice read from a file still yields a unit.
unite_grandeur grandeur_ternaire::unite() const {
    if (indice == 2) return unite_grandeur::meq;
    if (indice == 3) return unite_grandeur::mmol;
    return unite_grandeur::mg;
}

// Every field takes part except origine. Two set-ups with the same content compare equal even when
// only one was read from a file, or they came from different lines.
bool ternaire::operator==(const ternaire& a) const {
    return titre == a.titre && auteurs == a.auteurs && publication == a.publication &&
           grandeurs == a.grandeurs && nb_zones == a.nb_zones && epaisseur == a.epaisseur &&
           sans_echelle == a.sans_echelle && taille_sigles == a.taille_sigles &&
           tirets == a.tirets && droites == a.droites && zones == a.zones &&
           legendes == a.legendes && inverse == a.inverse && legende_x == a.legende_x &&
           legende_y == a.legende_y && taille_legende == a.taille_legende;
}

// With m = n div 2, the result is (m + 1)(n − m + 1). For n = 0 this is 1·1 = 1, for n = 1 it is
// 1·2 = 2, for n = 3 it is 2·3 = 6, and for n = 10 it is 6·6 = 36.
int nb_surfaces_pour(int nb_droites) {
    const int moitie = nb_droites / 2;
    return (moitie + 1) * (nb_droites - moitie + 1);
}

// The count is clamped to 0..nb_droites_max before the surface count is derived, so the zones
// vector stays small. assign replaces every existing row with defaults instead of keeping the old
// ones.
void redimensionne_ternaire(ternaire& t, int nb_droites) {
    if (nb_droites < 0) nb_droites = 0;
    if (nb_droites > nb_droites_max) nb_droites = nb_droites_max;
    const int surfaces = nb_surfaces_pour(nb_droites);
    t.droites.assign(static_cast<std::size_t>(nb_droites), droite_ternaire{});
    t.zones.assign(static_cast<std::size_t>(surfaces), zone_ternaire{});
    // Rows are numbered from 1 in order, so n matches the 1-based row position after a resize.
    for (int i = 0; i < surfaces; ++i)
        t.zones[static_cast<std::size_t>(i)].n = i + 1;
    t.nb_zones = surfaces;
}

// Leaves colonne, indice and diviseur of each quantity untouched, along with epaisseur,
// taille_sigles, legendes, inverse and the legend position. Only the fields cleared here and by
// the resize change.
void vide_ternaire(ternaire& t) {
    t.titre.clear();
    t.auteurs.clear();
    t.publication.clear();
    for (auto& g : t.grandeurs) {
        g.nom.clear();
        g.facteur = 1;
    }
    redimensionne_ternaire(t, 0);
    t.sans_echelle = false;
    t.tirets = true;
}

namespace {

// A number field: spaces trimmed, "." or "," as decimal separator when `virgule_decimale`,
// an optional exponent. Empty reads 0; anything else that is not wholly a number fails.
std::optional<long double> nombre_champ(std::string_view texte, bool virgule_decimale) {
    // Trimming comes first because the parse below requires that the whole text be consumed.
    // Otherwise surrounding spaces would make a valid number fail.
    std::string t = coupe_espaces(texte);
    if (t.empty()) return 0.0L;
    // Only when allowed, each comma becomes a point, so "1,5" reads 1.5. Without the flag, "1,5"
    // fails because parsing stops at the comma.
    if (virgule_decimale)
        for (char& c : t)
            if (c == ',') c = '.';
    const char* debut = t.data();
    // from_chars does not accept a leading '+', so one is skipped: "+2" reads 2.
    if (*debut == '+') ++debut;
    double v = 0;
    // The general format accepts an exponent ("1e3" reads 1000). Parsing must end exactly at the
    // end of the text, so "12abc" fails. Infinities and NaN that from_chars can produce are
    // refused by the isfinite test.
    const auto r = std::from_chars(debut, t.data() + t.size(), v);
    if (r.ec != std::errc() || r.ptr != t.data() + t.size() || !std::isfinite(v))
        return std::nullopt;
    return static_cast<long double>(v);
}

// Fields of a row, split at every comma (empty fields kept).
std::vector<std::string_view> champs(std::string_view ligne) {
    // "a,,b" gives "a", "", "b". A line with no comma gives itself as the single field, and an
    // empty line gives one empty field, so callers check the field count rather than emptiness.
    std::vector<std::string_view> c;
    std::size_t debut = 0;
    for (;;) {
        const auto virgule = ligne.find(',', debut);
        c.push_back(ligne.substr(debut, virgule == std::string_view::npos ? std::string_view::npos
                                                                          : virgule - debut));
        if (virgule == std::string_view::npos) return c;
        debut = virgule + 1;
    }
}

// A real number as the file keeps it: shortest text that reads back the same value.
std::string texte_reel(long double x) {
    // to_chars with no format writes the shortest text that reads back to the same double, so the
    // reader gets back what was written. 64 characters hold any double. Precision beyond double is
    // dropped by the cast.
    char tampon[64];
    const auto r = std::to_chars(tampon, tampon + sizeof tampon, static_cast<double>(x));
    return std::string(tampon, r.ptr);
}

// The start of a message about a zone file: its name, and its line when `ligne` > 0.
std::string prefixe_ligne(const std::string& fichier, int ligne) {
    // A space is appended so callers can concatenate the message body directly.
    if (ligne > 0)
        return texte_message_ou(1340, "Le fichier <%1>, ligne %2 :", {fichier, std::to_string(ligne)}) + " ";
    return texte_message_ou(1341, "Le fichier <%1> :", {fichier}) + " ";
}

std::string message_mot_cle_absent(std::string_view cle) {
    return texte_message_ou(1342, "le mot-clé « %1 » manque", {cle});
}

// "X1 de la droite 3", "groupe de la surface 2": a field of a row, named in messages.
std::string champ_de_droite(std::string_view champ, int k) {
    return texte_message_ou(1331, "%1 de la droite %2", {champ, std::to_string(k)});
}
std::string champ_de_surface(std::string_view champ, int k) {
    return texte_message_ou(1332, "%1 de la surface %2", {champ, std::to_string(k)});
}

// Holds the file name and its lines, and answers lookups by keyword. Each lookup scans from the
// top, so a repeated keyword always resolves to its first occurrence. Values are addressed by
// their offset from the keyword line.
class lecteur_ternaire {
  public:
    lecteur_ternaire(std::string fichier, std::vector<std::string> lignes)
        : fichier_(std::move(fichier)), lignes_(std::move(lignes)) {}

    // Index (0-based) of the first line equal to the keyword once trimmed.
    std::optional<std::size_t> mot_cle(std::string_view cle) const {
        // Lines are compared after trimming, so "  & titre " matches "& titre".
        for (std::size_t i = 0; i < lignes_.size(); ++i)
            if (vue_sans_espaces(lignes_[i]) == cle) return i;
        return std::nullopt;
    }

    // Converts the 0-based index to the 1-based line number shown in messages.
    std::string prefixe(std::size_t i) const { return prefixe_ligne(fichier_, static_cast<int>(i) + 1); }
    std::string prefixe_fichier() const { return prefixe_ligne(fichier_, 0); }

    // Index of the k-th line after a required keyword; fails when the keyword is missing
    // or the file ends first.
    resultat<std::size_t> valeur(std::string_view cle, std::size_t k) const {
        // k counts lines after the keyword: k = 1 is the line just below it.
        const auto i = mot_cle(cle);
        if (!i)
            return resultat<std::size_t>::echec(prefixe_fichier() + message_mot_cle_absent(cle));
        if (*i + k >= lignes_.size())
            return resultat<std::size_t>::echec(
                prefixe(lignes_.size() > 0 ? lignes_.size() - 1 : 0) +
                texte_message_ou(1343, "le fichier s'arrête avant la valeur %1 de « %2 »",
                                 {std::to_string(k), cle}));
        return *i + k;
    }

    const std::string& ligne(std::size_t i) const { return lignes_[i]; }
    std::size_t taille() const { return lignes_.size(); }

    // A number on line i, in [min, max]; `quoi` names it in messages.
    resultat<long double> nombre(std::size_t i, std::string_view champ, std::string_view quoi,
                                 long double min, long double max, bool virgule_decimale) const {
        // Range check on the parsed value. The bounds are printed in the message with the shortest
        // round-trip text.
        const auto v = nombre_champ(champ, virgule_decimale);
        if (!v)
            return resultat<long double>::echec(
                prefixe(i) + texte_message_ou(1344, "%1 : <%2> n'est pas un nombre",
                                              {quoi, coupe_espaces(champ)}));
        if (*v < min || *v > max)
            return resultat<long double>::echec(
                prefixe(i) + texte_message_ou(1345, "%1 : %2 hors des limites (%3 à %4)",
                                              {quoi, coupe_espaces(champ), texte_reel(min),
                                               texte_reel(max)}));
        return *v;
    }
    // Range-checked as a real before rounding, so a value such as 999.4 is refused against 999
    // rather than rounded into range. nearbyint then uses the current rounding mode, which by
    // default sends 2.5 to 2.
    resultat<int> entier(std::size_t i, std::string_view champ, std::string_view quoi, int min,
                         int max, bool virgule_decimale = false) const {
        auto v = nombre(i, champ, quoi, min, max, virgule_decimale);
        if (!v) return statut::echec(v.message());
        return static_cast<int>(std::nearbyint(*v));
    }

    // The lines after `cle` up to the line "#"; nothing when the keyword is missing.
    resultat<std::vector<std::string>> liste(std::string_view cle) const {
        std::vector<std::string> l;
        const auto i = mot_cle(cle);
        // A missing keyword yields an empty list as a success, not a failure.
        if (!i) return l;
        for (std::size_t j = *i + 1; j < lignes_.size(); ++j) {
            if (vue_sans_espaces(lignes_[j]) == "#") return l;
            l.push_back(lignes_[j]);
        }
        // The file ended without a "#" line. The failure names the keyword's line.
        return resultat<std::vector<std::string>>::echec(
            prefixe(*i) +
            texte_message_ou(1346, "la liste « %1 » ne se termine pas par une ligne « # »", {cle}));
    }

    // The text of the line after an optional keyword (empty when it is missing).
    std::string texte_optionnel(std::string_view cle) const {
        const auto i = mot_cle(cle);
        // Empty also when the keyword is the file's last line.
        if (!i || *i + 1 >= lignes_.size()) return {};
        return lignes_[*i + 1];
    }

  private:
    std::string fichier_;
    std::vector<std::string> lignes_;
};

// A row of a table after its keyword: missing when the file ends, the line is empty or
// another keyword starts there. `manque` is the message of a missing row, "%1" its number.
resultat<std::size_t> ligne_de_rangee(const lecteur_ternaire& l, std::string_view cle,
                                      std::size_t k, const std::string& manque) {
    auto i = l.valeur(cle, k);
    if (!i) return i;
    // A blank line or a line starting with '&' ends the table. This way a file that declares more
    // rows than it holds fails here instead of reading the next section's keyword as a row.
    const std::string_view t = vue_sans_espaces(l.ligne(*i));
    if (t.empty() || t.front() == '&')
        return resultat<std::size_t>::echec(l.prefixe(*i) +
                                            remplace_parametres(manque, {std::to_string(k)}));
    return *i;
}

std::string nom_grandeur(std::size_t k) {
    return texte_message_ou(1349, "grandeur %1", {std::to_string(k + 1)});
}

// Reads four three-line blocks after their keywords, then the optional display names. It stops at
// the first failure, and t may be left partly filled.
statut lit_grandeurs(const lecteur_ternaire& l, ternaire& t) {
    for (std::size_t k = 0; k < 3; ++k) {
        auto i = l.valeur("& grandeurs", k + 1);
        if (!i) return statut::echec(i.message());
        t.grandeurs[k].colonne = coupe_espaces(l.ligne(*i));
        if (t.grandeurs[k].colonne.empty())
            return statut::echec(l.prefixe(*i) +
                                 texte_message_ou(1350, "%1 : nom de colonne vide", {nom_grandeur(k)}));
        // Kept 1-based so grandeurs_absentes can name the line of a column that the analysis table
        // lacks.
        t.origine.ligne_grandeurs[k] = static_cast<int>(*i) + 1;
    }
    for (std::size_t k = 0; k < 3; ++k) {
        auto i = l.valeur("& indice", k + 1);
        if (!i) return statut::echec(i.message());
        // Any integer in ±1000000 is stored as is; unite() maps values other than 2 and 3 to mg.
        auto indice =
            l.entier(*i, l.ligne(*i),
                     texte_message_ou(1351, "indice de la grandeur %1", {std::to_string(k + 1)}),
                     -1000000, 1000000);
        if (!indice) return statut::echec(indice.message());
        t.grandeurs[k].indice = *indice;
    }
    for (std::size_t k = 0; k < 3; ++k) {
        auto i = l.valeur("& facteur", k + 1);
        if (!i) return statut::echec(i.message());
        const std::string quoi =
            texte_message_ou(1352, "facteur de la grandeur %1", {std::to_string(k + 1)});
        // Zero passes the range check so that it gets its own "not positive" message below. An
        // empty field reads 0 and so fails there.
        auto facteur = l.nombre(*i, l.ligne(*i), quoi, 0, 1e12L, true);
        if (!facteur) return statut::echec(facteur.message());
        if (*facteur <= 0)
            return statut::echec(l.prefixe(*i) +
                                 texte_message_ou(1354, "%1 : %2 n'est pas positif",
                                                  {quoi, coupe_espaces(l.ligne(*i))}));
        t.grandeurs[k].facteur = *facteur;
    }
    for (std::size_t k = 0; k < 3; ++k) {
        auto i = l.valeur("& diviseur", k + 1);
        if (!i) return statut::echec(i.message());
        // Zero is accepted here, and an empty field reads 0.
        auto diviseur = l.nombre(
            *i, l.ligne(*i),
            texte_message_ou(1353, "diviseur de la grandeur %1", {std::to_string(k + 1)}), 0, 1e12L,
            true);
        if (!diviseur) return statut::echec(diviseur.message());
        t.grandeurs[k].diviseur = *diviseur;
    }
    // When "& nom" is present, each of the three following lines is taken as a name whatever it
    // holds, blank included. Without it, a factor above 1 prefixes the column: factor 10 and
    // column SiO2 give "10 * SiO2".
    const auto noms = l.mot_cle("& nom");
    for (std::size_t k = 0; k < 3; ++k) {
        grandeur_ternaire& g = t.grandeurs[k];
        if (noms && *noms + k + 1 < l.taille())
            g.nom = coupe_espaces(l.ligne(*noms + k + 1));
        else
            g.nom = g.facteur > 1 ? texte_reel(g.facteur) + " * " + g.colonne : g.colonne;
    }
    return statut::succes();
}

// Every keyword here is optional. Only a malformed "& taille" value makes the read fail.
statut lit_aspect(const lecteur_ternaire& l, ternaire& t) {
    // A width that is not a number (an empty box included) draws 3 units wide, as the
    // panel does.
    if (const auto i = l.mot_cle("& épaisseur"); i && *i + 1 < l.taille()) {
        const auto v =
            est_vide(l.ligne(*i + 1)) ? std::nullopt : nombre_champ(l.ligne(*i + 1), true);
        // For example, "2,6" reads 2.6 and rounds to 3, "12" stays 12, while "1500", "-1" or "abc"
        // fall back to 3.
        t.epaisseur = v && *v >= 0 && *v <= 1000 ? static_cast<int>(std::nearbyint(*v)) : 3;
    }
    if (const auto i = l.mot_cle("& taille"); i && *i + 1 < l.taille()) {
        auto v = l.entier(*i + 1, l.ligne(*i + 1), texte_message_ou(1355, "taille des sigles"), 0,
                          1000, true);
        if (!v) return statut::echec(v.message());
        t.taille_sigles = *v;
    }
    // Only the exact, case-sensitive text "TRUE" sets these. A missing keyword or any other text
    // gives false.
    t.sans_echelle = coupe_espaces(l.texte_optionnel("& sans échelle")) == "TRUE";
    t.inverse = coupe_espaces(l.texte_optionnel("& inverse")) == "TRUE";
    // Only when the keyword exists: then "1" means dashed and anything else not dashed. Without
    // it, the default true of a fresh set-up stays.
    if (l.mot_cle("& tirets")) t.tirets = coupe_espaces(l.texte_optionnel("& tirets")) == "1";
    return statut::succes();
}

// Row k is the k-th line after "& points". Rows are appended to t.droites, which starts empty
// because lire_ternaire builds a fresh set-up.
statut lit_droites(const lecteur_ternaire& l, ternaire& t, int nb_droites) {
    for (int k = 1; k <= nb_droites; ++k) {
        auto i = ligne_de_rangee(
            l, "& points", static_cast<std::size_t>(k),
            texte_message_ou(1347, "la droite %1 manque : le fichier en annonce plus qu'il n'en contient"));
        if (!i) return statut::echec(i.message());
        const std::string& ligne = l.ligne(*i);
        const auto c = champs(ligne);
        if (c.size() < 4)
            return statut::echec(
                l.prefixe(*i) + texte_message_ou(1356, "la droite %1 demande X1,Y1,X2,Y2 séparés par des virgules",
                                                 {std::to_string(k)}));
        droite_ternaire d;
        // The pointer table lets one loop parse the four leading fields into the four members, in
        // order, with their own names in messages.
        int* const coordonnees[4] = {&d.x1, &d.y1, &d.x2, &d.y2};
        static const char* const noms[4] = {"X1", "Y1", "X2", "Y2"};
        for (std::size_t j = 0; j < 4; ++j) {
            auto v = l.entier(*i, c[j], champ_de_droite(noms[j], k),
                              -coordonnee_max, coordonnee_max);
            if (!v) return statut::echec(v.message());
            *coordonnees[j] = *v;
        }
        // The free text is everything after the fourth comma, commas included.
        std::size_t debut = 0;
        // Advances past up to four commas. For "10,20,30,40,a,b" the text is "a,b". With only
        // three commas, debut ends at npos and the text stays empty.
        for (int v = 0; v < 4 && debut != std::string::npos; ++v) {
            debut = ligne.find(',', debut);
            if (debut != std::string::npos) ++debut;
        }
        if (debut != std::string::npos)
            d.texte = coupe_espaces(std::string_view(ligne).substr(debut));
        t.droites.push_back(std::move(d));
    }
    return statut::succes();
}

// Rows are appended to t.zones, and their file lines are appended to origine.lignes_surfaces in
// step, so index i of both refers to the same row.
statut lit_surfaces(const lecteur_ternaire& l, ternaire& t, int nb_surfaces) {
    for (int k = 1; k <= nb_surfaces; ++k) {
        auto i = ligne_de_rangee(
            l, "& surfaces", static_cast<std::size_t>(k),
            texte_message_ou(1348, "la surface %1 manque : le fichier en annonce plus qu'il n'en contient"));
        if (!i) return statut::echec(i.message());
        const auto c = champs(l.ligne(*i));
        if (c.size() < 6)
            return statut::echec(
                l.prefixe(*i) +
                texte_message_ou(1358, "la surface %1 demande n,signature,groupe,texte,X,Y séparés par des virgules",
                                 {std::to_string(k)}));
        zone_ternaire z;
        auto n = l.entier(*i, c[0], champ_de_surface("n", k), -coordonnee_max, coordonnee_max);
        if (!n) return statut::echec(n.message());
        z.n = *n;
        z.signature = coupe_espaces(c[1]);
        // Group 0 is accepted on reading; verifie_classement refuses it before classifying.
        auto groupe = l.entier(*i, c[2], champ_de_surface(texte_message_ou(1360, "groupe"), k), 0, 999);
        if (!groupe) return statut::echec(groupe.message());
        z.groupe = *groupe;
        // The mark text may hold commas: it is everything between the group and the last
        // two fields.
        std::string texte;
        // For "3,+A-B,2,x,y,100,200" there are seven fields: j runs over 3 and 4, giving "x,y",
        // and X = 100, Y = 200. With exactly six fields the text is c[3] alone.
        for (std::size_t j = 3; j + 2 < c.size(); ++j) {
            if (j > 3) texte += ',';
            texte += c[j];
        }
        z.texte = coupe_espaces(texte);
        auto x = l.entier(*i, c[c.size() - 2], champ_de_surface("X", k), -coordonnee_max, coordonnee_max);
        if (!x) return statut::echec(x.message());
        auto y = l.entier(*i, c[c.size() - 1], champ_de_surface("Y", k), -coordonnee_max, coordonnee_max);
        if (!y) return statut::echec(y.message());
        z.x = *x;
        z.y = *y;
        t.zones.push_back(std::move(z));
        t.origine.lignes_surfaces.push_back(static_cast<int>(*i) + 1);
    }
    return statut::succes();
}

} // namespace

// Sections are looked up by keyword, so they may appear in any order in the file. They are read in
// a fixed order here, and the first failure is returned.
resultat<ternaire> lire_ternaire(const fs::path& chemin) {
    const std::string nom = texte_chemin(chemin);
    std::error_code ec;
    // The error_code overload does not throw. A directory or an inaccessible path is reported with
    // the "does not exist" message.
    if (!fs::is_regular_file(chemin, ec))
        return resultat<ternaire>::echec(texte_message_ou(1361, "Le fichier <%1> n'existe pas", {nom}));
    auto fichier = lit_lignes_texte(chemin);
    if (!fichier) return resultat<ternaire>::echec(fichier.message());
    const lecteur_ternaire l(nom, std::move(fichier->lignes));

    ternaire t;
    t.origine.fichier = nom;
    t.titre = coupe_espaces(l.texte_optionnel("& titre"));
    t.auteurs = coupe_espaces(l.texte_optionnel("& auteurs"));
    auto publication = l.liste("& publication");
    if (!publication) return statut::echec(publication.message());
    t.publication = std::move(*publication);

    if (auto s = lit_grandeurs(l, t); !s) return s;

    // The three values after "& nombre" are the lines, the zones and the surface rows. Each must
    // be in 0..nb_surfaces_max, and the lines must also be at most nb_droites_max.
    int comptes[3] = {};
    const std::string quoi[3] = {texte_message_ou(1333, "nombre de droites"),
                                 texte_message_ou(1334, "nombre de zones"),
                                 texte_message_ou(1363, "nombre de surfaces élémentaires")};
    for (std::size_t k = 0; k < 3; ++k) {
        auto i = l.valeur("& nombre", k + 1);
        if (!i) return statut::echec(i.message());
        auto v = l.entier(*i, l.ligne(*i), quoi[k], 0, nb_surfaces_max);
        if (!v) return statut::echec(v.message());
        if (k == 0 && *v > nb_droites_max)
            return statut::echec(l.prefixe(*i) + message_trop_de_droites(*v));
        comptes[k] = *v;
        if (k == 1) t.origine.ligne_nombre = static_cast<int>(*i) + 1;
    }
    // The declared number of zones is kept as read, without comparison with the groups of the
    // rows.
    t.nb_zones = comptes[1];

    if (auto s = lit_aspect(l, t); !s) return s;
    // Required even when the count is 0, so the section must exist in the file.
    if (!l.mot_cle("& points"))
        return statut::echec(l.prefixe_fichier() + message_mot_cle_absent("& points"));
    if (auto s = lit_droites(l, t, comptes[0]); !s) return s;
    if (!l.mot_cle("& surfaces"))
        return statut::echec(l.prefixe_fichier() + message_mot_cle_absent("& surfaces"));
    if (auto s = lit_surfaces(l, t, comptes[2]); !s) return s;

    auto legendes = l.liste("& groupes");
    if (!legendes) return statut::echec(legendes.message());
    for (auto& legende : *legendes)
        legende = coupe_espaces(legende);
    // Legends after the 30th are dropped.
    if (legendes->size() > 30) legendes->resize(30);
    t.legendes = std::move(*legendes);

    if (const auto i = l.mot_cle("& position légende"); i) {
        // Each coordinate is taken only if the file reaches its line; otherwise it stays empty.
        if (*i + 1 < l.taille()) t.legende_x = coupe_espaces(l.ligne(*i + 1));
        if (*i + 2 < l.taille()) t.legende_y = coupe_espaces(l.ligne(*i + 2));
    }
    t.taille_legende = coupe_espaces(l.texte_optionnel("& taille légende"));
    return t;
}

// Lines starting with "'" are comments, which the reader never matches as keywords. Blank spacer
// lines are harmless because values are found by their offset from a keyword. The line and surface
// counts are written from the vector sizes, so they always match the rows that follow.
std::vector<std::string> lignes_ternaire(const ternaire& t) {
    std::vector<std::string> l;
    const auto ajoute = [&l](std::initializer_list<std::string> lignes) {
        l.insert(l.end(), lignes.begin(), lignes.end());
    };
    ajoute({"'    Fichier de description des zones du ondavia ternaire"});
    ajoute({"& titre", t.titre, ""});
    ajoute({"& auteurs", t.auteurs, ""});
    ajoute({"& publication"});
    l.insert(l.end(), t.publication.begin(), t.publication.end());
    ajoute({"#", ""});
    ajoute({"' les 3 grandeurs en BAS, à  DROITE et à GAUCHE",
            "'        elles doivent être en concordance avec le fichier "
            "<colonnes_supplementaires.txt>"});
    ajoute({"& grandeurs"});
    for (const auto& g : t.grandeurs)
        l.push_back(g.colonne);
    ajoute({"", "'    le nom des ces trois grandeurs", "& nom"});
    for (const auto& g : t.grandeurs)
        l.push_back(g.nom);
    ajoute(
        {"", "'    l'indice des ces trois grandeurs 1=mg/L 2=meq/L 3=mmol/L etc...", "& indice"});
    for (const auto& g : t.grandeurs)
        l.push_back(std::to_string(g.indice));
    ajoute({"", "' facteur multiplicatif", "& facteur"});
    // Written with the shortest round-trip text so that lire_ternaire reads back the same double.
    for (const auto& g : t.grandeurs)
        l.push_back(texte_reel(g.facteur));
    ajoute({"", "' diviseur de conversion", "& diviseur"});
    for (const auto& g : t.grandeurs)
        l.push_back(texte_reel(g.diviseur));
    ajoute({"",
            "'------ le nombre de droites, le nombre de zones, le nombre de surfaces élémentaires",
            "& nombre", std::to_string(t.droites.size()), std::to_string(t.nb_zones),
            std::to_string(t.zones.size()), ""});
    // The value order matches lit_aspect: each keyword's value is the line right below it.
    ajoute({"' --- aspect des droites", "& épaisseur", std::to_string(t.epaisseur), "",
            "& sans échelle", t.sans_echelle ? "TRUE" : "FALSE", "& taille",
            std::to_string(t.taille_sigles), "", "& tirets", t.tirets ? "1" : "0", ""});
    ajoute({"'-------les N couples de points en millièmes pour chaque SEGMENT de droite, valeurs "
            "séparées par une virgule",
            "& points"});
    // The free text goes after the fourth comma, where lit_droites looks for it.
    for (const auto& d : t.droites)
        l.push_back(std::to_string(d.x1) + "," + std::to_string(d.y1) + "," + std::to_string(d.x2) +
                    "," + std::to_string(d.y2) + "," + d.texte);
    ajoute(
        {"",
         "'------- les N surfaces élémentaires, la position par rapport aux droites,le groupe,le "
         "texte et les coordonnées du texte",
         "'        texte = sigle sur le graphique", "", "& surfaces"});
    // The mark text may itself hold commas; the reader takes X and Y from the last two fields, so
    // the row still reads back.
    for (const auto& z : t.zones)
        l.push_back(std::to_string(z.n) + "," + z.signature + "," + std::to_string(z.groupe) + "," +
                    z.texte + "," + std::to_string(z.x) + "," + std::to_string(z.y));
    ajoute({"", "'----------Légende des groupes        ", "& groupes"});
    // Every legend up to the last one given, empty ones included, so that each legend
    // reads back into its own group.
    std::size_t derniere = t.legendes.size();
    // For legends {"A", "", "B", ""}, this writes "A", "", "B".
    while (derniere > 0 && est_vide(t.legendes[derniere - 1]))
        --derniere;
    l.insert(l.end(), t.legendes.begin(),
             t.legendes.begin() + static_cast<std::ptrdiff_t>(derniere));
    // "#" closes the groups list, which liste requires.
    ajoute({"#", "& inverse", t.inverse ? "TRUE" : "FALSE", ""});
    ajoute({"'----------position Légende des groupes        ", "& position légende", t.legende_x,
            t.legende_y, "& taille légende", t.taille_legende, ""});
    return l;
}

statut sauve_ternaire(const fs::path& chemin, const ternaire& t) {
    return ecrit_lignes_texte(chemin, lignes_ternaire(t));
}

fs::path nom_fichier_ternaire(const fs::path& choisi) {
    // The check is case-insensitive on the file name alone and matches anywhere in it:
    // "zones.Ternaire.TXT" is kept, and "zones" becomes "zones.ternaire.txt".
    if (majuscules(texte_chemin(choisi.filename())).find(".TERNAIRE.TXT") != std::string::npos)
        return choisi;
    fs::path p = choisi;
    p += ".ternaire.txt";
    return p;
}

std::string message_trop_de_droites(int n) {
    return texte_message_ou(1337, "%1 droites : un diagramme ternaire en compte au plus 10", {std::to_string(n)});
}

std::vector<std::string> grandeurs_absentes(const ternaire& t, const table_analyses& table) {
    std::vector<std::string> messages;
    for (std::size_t k = 0; k < 3; ++k) {
        const std::string& nom = t.grandeurs[k].colonne;
        // A negative result from cherche_colonne means the column is missing.
        if (table.cherche_colonne(nom) >= 0) continue;
        const std::string m =
            t.origine.fichier.empty() ? std::string() : prefixe_ligne(t.origine.fichier, t.origine.ligne_grandeurs[k]);
        messages.push_back(m + texte_message_ou(1365, "grandeur %1 non trouvée <%2>",
                                                {std::to_string(k + 1), nom}));
    }
    return messages;
}

// Checks run in order and stop at the first failure. Only the first zone without a group and the
// first missing quantity are reported.
statut verifie_classement(const ternaire& t, const table_analyses& table) {
    const auto en_ligne = [&t](int ligne) {
        return t.origine.fichier.empty() ? std::string() : prefixe_ligne(t.origine.fichier, ligne);
    };
    // Both the declared number of zones and the number of rows must reach 2.
    if (t.nb_zones < 2 || t.zones.size() < 2)
        return statut::echec(en_ligne(t.origine.ligne_nombre) +
                             texte_message_ou(1307, "Il n'y a qu'une seule zone définie, l'affectation est inutile..."));
    for (std::size_t i = 0; i < t.zones.size(); ++i) {
        if (t.zones[i].groupe >= 1) continue;
        // A set-up built in the panel has no recorded lines; 0 then gives a prefix naming the file
        // without a line, or nothing when there is no file.
        const int ligne = i < t.origine.lignes_surfaces.size() ? t.origine.lignes_surfaces[i] : 0;
        return statut::echec(en_ligne(ligne) +
                             texte_message_ou(1366, "la surface %1 (%2) n'a pas de groupe",
                                              {std::to_string(i + 1), t.zones[i].signature}));
    }
    const auto absentes = grandeurs_absentes(t, table);
    if (!absentes.empty()) return statut::echec(absentes.front());
    return statut::succes();
}

} // namespace ondavia
