// The recording canvas and its JSON form.
#include "draw/recording_canvas.hpp"

#include "core/text_file.hpp"

#include <cstdio>

namespace ondavia {

// A null `mesureur` makes the canvas measure with its own approche_ member; the pointer is never
// owned.
canevas_enregistreur::canevas_enregistreur(int largeur, int hauteur, const mesureur_texte* mesureur)
    : largeur_(largeur), hauteur_(hauteur), mesureur_(mesureur ? mesureur : &approche_) {}

// Snapshots the pen, brush, font and alignment in force at this moment, then appends the call. It
// returns a reference to the new element so the caller can fill in its operation's fields. Fill
// them right away: the next push_back may move the vector's elements.
appel_canevas& canevas_enregistreur::enregistre(std::string operation) {
    appel_canevas a;
    a.operation = std::move(operation);
    a.stylo_actif = stylo_courant();
    a.pinceau_actif = pinceau_courant();
    a.police_active = police_courante();
    a.alignement_actif = alignement();
    appels_.push_back(std::move(a));
    return appels_.back();
}

void canevas_enregistreur::remplit_rectangle(const rectangle_pixel& r) {
    enregistre("remplit_rectangle").rect = r;
}
void canevas_enregistreur::rectangle(const rectangle_pixel& r) {
    enregistre("rectangle").rect = r;
}
void canevas_enregistreur::ellipse(const rectangle_pixel& boite) {
    enregistre("ellipse").rect = boite;
}
void canevas_enregistreur::polygone(const std::vector<point_pixel>& sommets) {
    enregistre("polygone").points = sommets;
}
// Recorded under the names "ligne" and "deplace_vers", not under the method names; appel_en_json
// and readers of the JSON rely on these names.
void canevas_enregistreur::segment(point_pixel de, point_pixel a) {
    enregistre("ligne").points = {de, a};
}
void canevas_enregistreur::deplacement(point_pixel p) {
    enregistre("deplace_vers").points = {p};
}

void canevas_enregistreur::ecrit_texte(int x, int y, std::string_view texte) {
    appel_canevas& a = enregistre("ecrit_texte");
    a.points = {{x, y}};
    a.texte = texte;
}

void canevas_enregistreur::ecrit_texte_rectangle(const rectangle_pixel& r, std::string_view texte,
                                                 alignement_horizontal horizontal) {
    appel_canevas& a = enregistre("ecrit_texte_rectangle");
    a.rect = r;
    a.texte = texte;
    a.alignement_rectangle = horizontal;
}

// Measuring is not recorded. It uses the font in force and whichever measurer the constructor
// chose.
int canevas_enregistreur::largeur_texte(std::string_view texte) {
    return mesureur_->largeur(police_courante(), texte);
}
int canevas_enregistreur::hauteur_texte(std::string_view texte) {
    return mesureur_->hauteur(police_courante(), texte);
}

// Recorded like a drawing call so the JSON shows where a pixel was read; the caller always gets
// nullopt.
std::optional<couleur> canevas_enregistreur::lit_pixel(int x, int y) {
    enregistre("lit_pixel").points = {{x, y}};
    return std::nullopt;
}

namespace {
// Writes a quoted "#rrggbb" with two lowercase hexadecimal digits per channel, for example
// "\"#ff8000\"".
std::string couleur_json(couleur c) {
    char b[16];
    std::snprintf(b, sizeof b, "\"#%02x%02x%02x\"", rouge(c), vert(c), bleu(c));
    return b;
}
std::string chaine_json(std::string_view s) {
    std::string r = "\"";
    for (const char c : s) {
        const unsigned char u = static_cast<unsigned char>(c);
        if (c == '"')
            r += "\\\"";
        else if (c == '\\')
            r += "\\\\";
        else if (c == '\n')
            r += "\\n";
        else if (c == '\r')
            r += "\\r";
        else if (c == '\t')
            r += "\\t";
        else if (u < 0x20) {
            char b[8];
            std::snprintf(b, sizeof b, "\\u%04x", u);
            r += b;
        } else
            r += c;
    }
    return r + "\"";
}
// There is no default branch: plein, and any value outside the listed cases, falls through to
// "plein". The next three functions follow the same pattern with "copie", "gauche" and "haut".
const char* nom_style(style_trait s) {
    switch (s) {
    case style_trait::tirets:
        return "tirets";
    case style_trait::points:
        return "points";
    case style_trait::tiret_point:
        return "tiret_point";
    case style_trait::tiret_point_point:
        return "tiret_point_point";
    case style_trait::plein:
        break;
    }
    return "plein";
}
const char* nom_melange(mode_melange m) {
    switch (m) {
    case mode_melange::masque:
        return "masque";
    case mode_melange::ou_exclusif:
        return "ou_exclusif";
    case mode_melange::copie:
        break;
    }
    return "copie";
}
const char* nom_horizontal(alignement_horizontal a) {
    switch (a) {
    case alignement_horizontal::centre:
        return "centre";
    case alignement_horizontal::droite:
        return "droite";
    case alignement_horizontal::gauche:
        break;
    }
    return "gauche";
}
const char* nom_vertical(alignement_vertical a) {
    switch (a) {
    case alignement_vertical::ligne_de_base:
        return "ligne_de_base";
    case alignement_vertical::bas:
        return "bas";
    case alignement_vertical::haut:
        break;
    }
    return "haut";
}
std::string rect_json(const rectangle_pixel& r) {
    return "[" + std::to_string(r.gauche) + "," + std::to_string(r.haut) + "," +
           std::to_string(r.droite) + "," + std::to_string(r.bas) + "]";
}
} // namespace

std::string appel_en_json(const appel_canevas& a) {
    std::string j = "{\"operation\":" + chaine_json(a.operation);
    // Only the two text operations carry the text and the alignment fields.
    const bool texte = a.operation == "ecrit_texte" || a.operation == "ecrit_texte_rectangle";
    // Points are written only when present. For example, rectangle calls record none and get no
    // "points" key.
    if (!a.points.empty()) {
        j += ",\"points\":[";
        for (std::size_t i = 0; i < a.points.size(); ++i) {
            if (i) j += ",";
            j += "[" + std::to_string(a.points[i].x) + "," + std::to_string(a.points[i].y) + "]";
        }
        j += "]";
    }
    // Only these four operations write their rectangle. Other calls keep a default rect that would
    // mean nothing in the JSON.
    if (a.operation == "remplit_rectangle" || a.operation == "rectangle" ||
        a.operation == "ellipse" || a.operation == "ecrit_texte_rectangle")
        j += ",\"rectangle\":" + rect_json(a.rect);
    if (texte) {
        j += ",\"texte\":" + chaine_json(a.texte);
        if (a.operation == "ecrit_texte_rectangle")
            j += std::string(",\"alignement_rectangle\":\"") +
                 nom_horizontal(a.alignement_rectangle) + "\"";
    }
    // Every call carries the pen, brush and font, whatever its operation, so a reader never has to
    // replay earlier calls to know the state.
    const stylo& s = a.stylo_actif;
    j += ",\"stylo\":{\"couleur\":" + couleur_json(s.teinte) +
         ",\"largeur\":" + std::to_string(s.largeur) + ",\"style\":\"" + nom_style(s.style) +
         "\",\"melange\":\"" + nom_melange(s.melange) + "\"}";
    j += ",\"pinceau\":{\"couleur\":" + couleur_json(a.pinceau_actif.teinte) +
         ",\"vide\":" + (a.pinceau_actif.vide ? "true" : "false") + "}";
    const police& p = a.police_active;
    j += ",\"police\":{\"nom\":" + chaine_json(p.nom) +
         ",\"hauteur\":" + std::to_string(p.hauteur) + ",\"gras\":" + (p.gras ? "true" : "false") +
         ",\"couleur\":" + couleur_json(p.teinte) + ",\"angle\":" + std::to_string(p.angle) + "}";
    if (texte)
        j += std::string(",\"alignement\":{\"horizontal\":\"") +
             nom_horizontal(a.alignement_actif.horizontal) + "\",\"vertical\":\"" +
             nom_vertical(a.alignement_actif.vertical) + "\"}";
    return j + "}";
}

// One call per line, with a comma after every call but the last. Two calls give "{...},\n{...}\n"
// inside the brackets; no calls give an empty array.
std::string canevas_enregistreur::en_json() const {
    std::string j = "{\"largeur\":" + std::to_string(largeur_) +
                    ",\"hauteur\":" + std::to_string(hauteur_) + ",\"appels\":[\n";
    for (std::size_t i = 0; i < appels_.size(); ++i) {
        j += appel_en_json(appels_[i]);
        j += i + 1 < appels_.size() ? ",\n" : "\n";
    }
    return j + "]}\n";
}

// Returns the statut of ecrit_octets_atomique unchanged.
statut canevas_enregistreur::ecrit_json(const std::filesystem::path& chemin) const {
    return ecrit_octets_atomique(chemin, en_json());
}

} // namespace ondavia
