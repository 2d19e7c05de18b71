// Typed settings of the Schoeller-Berkaloff window.
#include "diagrams/profiles/schoeller_typed_settings.hpp"

#include "core/number_patterns.hpp"
#include "diagrams/profiles/schoeller_texts.hpp"
#include "draw/setting_values.hpp"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <functional>

namespace ondavia {

namespace {

// A caption or a word as compared: normalise_reglage's text with the accents of the
// captions' letters dropped (é è ê to e, ö to o), so that "echelle haut" and "Schoeller"
// name the boxes written "échelle haut" and "Schöeller".
std::string cle(std::string_view t) {
    std::string s = normalise_reglage(t);
    for (const auto& [accent, lettre] : {std::pair{"\xC3\xA9", "e"}, std::pair{"\xC3\xA8", "e"},
                                         std::pair{"\xC3\xAA", "e"}, std::pair{"\xC3\xB6", "o"}})
        for (std::size_t i = 0; (i = s.find(accent, i)) != std::string::npos;) s.replace(i, 2, lettre);
    return s;
}

// Turns lit_booleen_reglage's flag-and-out-parameter form into an optional, so that a reader tests
// one value: empty when the text was not read as a yes/no.
std::optional<bool> booleen(std::string_view valeur) {
    bool b = false;
    if (!lit_booleen_reglage(valeur, b)) return std::nullopt;
    return b;
}

// Same wrapping for lit_entier_reglage. The range is not checked here but by the caller, so
// out-of-range and unreadable values give one message.
std::optional<int> entier(std::string_view valeur) {
    int n = 0;
    if (!lit_entier_reglage(valeur, n)) return std::nullopt;
    return n;
}

// Writes a bound or a typed value back as text for the refusal messages, through formate_motif
// with the 12 it is given here.
std::string texte_valeur(long double v) {
    return formate_motif(v, 12);
}

// One caption: how the window writes it, and how it reads a typed value into the settings
// (the refusal message, or none when the value was taken).
struct reglage {
    // The caption as the window writes it, accents and case included. Lookup compares it only
    // through cle, and it is the name passed to the reader and so quoted in its refusals.
    const char* libelle;
    // Reads the typed value into the settings it is handed and returns the refusal text, or
    // nothing when the value was taken.
    std::function<std::optional<std::string>(const std::string&, std::string_view,
                                             reglages_fenetre_schoeller&)>
        lit;
};

using lecture = decltype(reglage::lit);

// Builds the reader of a yes/no box for the field named by the member pointer. The captured
// pointer lets one lambda shape serve Titre, Schöeller-Berkaloff, Gras, cellule vide and tirets.
lecture case_a_cocher(bool reglages_fenetre_schoeller::*champ) {
    return [champ](const std::string& nom, std::string_view v,
                   reglages_fenetre_schoeller& r) -> std::optional<std::string> {
        const auto b = booleen(v);
        // The field is written only after the value was read. The refusal quotes the value through
        // sans_blancs rather than as typed.
        if (!b) return message_pas_booleen_schoeller(nom, sans_blancs(v));
        r.*champ = *b;
        return std::nullopt;
    };
}

// Bounds are inclusive. With Taille's 1 and 200, "200" is taken, while "0", "201" or "abc" are
// refused by the same message stating both bounds.
lecture nombre_entier(int reglages_fenetre_schoeller::*champ, int minimum, int maximum) {
    return [=](const std::string& nom, std::string_view v,
               reglages_fenetre_schoeller& r) -> std::optional<std::string> {
        const auto n = entier(v);
        if (!n || *n < minimum || *n > maximum)
            return message_pas_entier_schoeller(nom, sans_blancs(v), minimum, maximum);
        r.*champ = *n;
        return std::nullopt;
    };
}

// A meq/L value of the scale or of the empty cells, within the limits of a scale.
std::optional<std::string> valeur_meq(const std::string& nom, std::string_view v,
                                      long double& sortie) {
    // One check for the two scale values and the empty-cell value. An unreadable text and an
    // out-of-range number give the same message, with the limits written by texte_valeur.
    const auto x = nombre_tape_schoeller(v);
    if (!x || *x < echelle_minimum_schoeller || *x > echelle_maximum_schoeller)
        return message_pas_nombre_schoeller(nom, sans_blancs(v),
                                            texte_valeur(echelle_minimum_schoeller),
                                            texte_valeur(echelle_maximum_schoeller));
    sortie = *x;
    return std::nullopt;
}

const std::vector<reglage>& reglages() {
    using R = reglages_fenetre_schoeller;
    using S = std::optional<std::string>;
    // Built on the first call and kept for the program's life. Its order is the order
    // reglages_schoeller_connus lists, and lookup takes the first caption whose key matches.
    static const std::vector<reglage> l = {
        {"Titre", case_a_cocher(&R::titre)},
        {"Schöeller-Berkaloff", case_a_cocher(&R::titre_2)},
        {"Taille", nombre_entier(&R::taille_legende, 1, 200)},
        {"Gras", case_a_cocher(&R::gras)},
        {"échelle haut",
         [](const std::string& nom, std::string_view v, R& r) -> S {
             long double x = 0;
             if (auto refus = valeur_meq(nom, v, x)) return refus;
             // The new top is checked against the current bottom. With a bottom of 10, a top of 10
             // is refused and 10.5 taken.
             if (!(x > r.echelle_bas))
                 return message_haut_pas_sur_bas_schoeller(nom, texte_valeur(x),
                                                           texte_valeur(r.echelle_bas));
             r.echelle_haut = x;
             return std::nullopt;
         }},
        {"échelle bas",
         [](const std::string& nom, std::string_view v, R& r) -> S {
             long double x = 0;
             if (auto refus = valeur_meq(nom, v, x)) return refus;
             // Mirror of the top's check. Moving the bottom above the current top needs the top
             // moved first, or both set at once through applique_echelle_schoeller.
             if (!(x < r.echelle_haut))
                 return message_bas_pas_sous_haut_schoeller(nom, texte_valeur(x),
                                                            texte_valeur(r.echelle_haut));
             r.echelle_bas = x;
             return std::nullopt;
         }},
        {"cellule vide (meq) =", case_a_cocher(&R::cellule_vide)},
        // The value box beside "cellule vide (meq) =": giving a value checks the box.
        {"valeur cellule vide",
         [](const std::string& nom, std::string_view v, R& r) -> S {
             long double x = 0;
             if (auto refus = valeur_meq(nom, v, x)) return refus;
             // Only the scale limits apply here; the value has no relation to echelle_bas or
             // echelle_haut.
             r.valeur_cellule_vide = x;
             r.cellule_vide = true;
             return std::nullopt;
         }},
        {"afficher",
         [](const std::string& nom, std::string_view v, R& r) -> S {
             // The word goes through cle like the captions, so "Libellé", "LIBELLE" and "libelle"
             // all give the libelle label. "n°", "n" and "numero" are the spellings taken for the
             // number.
             const std::string k = cle(v);
             if (k == "rien")
                 r.etiquette = etiquette_profil::rien;
             else if (k == "libelle")
                 r.etiquette = etiquette_profil::libelle;
             else if (k == "nom")
                 r.etiquette = etiquette_profil::nom;
             else if (k == "n°" || k == "n" || k == "numero")
                 r.etiquette = etiquette_profil::numero;
             else if (k == "date")
                 r.etiquette = etiquette_profil::date;
             else
                 return message_pas_etiquette_schoeller(nom, sans_blancs(v));
             return std::nullopt;
         }},
        {"mode couleur",
         [](const std::string& nom, std::string_view v, R& r) -> S {
             const std::string k = cle(v);
             // Several spellings are taken for black and white. Any other word is refused with the
             // value quoted and the mode left as it was.
             if (k == "couleur")
                 r.mode = mode_couleur::couleur;
             else if (k == "noir et blanc" || k == "n && b" || k == "n & b" || k == "nb")
                 r.mode = mode_couleur::noir_et_blanc;
             else if (k == "gris")
                 r.mode = mode_couleur::gris;
             else
                 return message_pas_mode_schoeller(nom, sans_blancs(v));
             return std::nullopt;
         }},
        {"tirets", case_a_cocher(&R::tirets)},
        {"écart", nombre_entier(&R::ecart, 1, 1000)},
        {"Fonte",
         [](const std::string& nom, std::string_view v, R& r) -> S {
             // Blanks around the name are dropped before the check and before storing, so a name
             // typed with leading or trailing blanks is kept without them.
             const std::string_view f = sans_blancs(v);
             // A face name of a Windows font holds at most 31 characters.
             const auto caracteres = std::count_if(f.begin(), f.end(), [](char c) {
                 // Counts characters rather than bytes in UTF-8: a byte of the form 10xxxxxx
                 // continues a character, so a two-byte accented letter counts once.
                 return (static_cast<unsigned char>(c) & 0xC0) != 0x80;
             });
             // An empty name, or one longer than 31 characters, gives a message naming only the
             // caption.
             if (f.empty() || caracteres > 31) return message_police_schoeller(nom);
             r.police = std::string(f);
             return std::nullopt;
         }},
    };
    return l;
}

// Joins the known captions with ", " for the unknown-caption message. Captions A, B and C give "A,
// B, C".
std::string liste_connus() {
    std::string s;
    for (const auto& n : reglages_schoeller_connus())
        s += (s.empty() ? "" : ", ") + n;
    return s;
}

} // namespace

// Reading, separators and the refusal of non-finite values are those of lit_reel_reglage; this
// only turns its out-parameter into an optional.
std::optional<long double> nombre_tape_schoeller(std::string_view texte) {
    long double v = 0;
    if (!lit_reel_reglage(texte, v)) return std::nullopt;
    return v;
}

statut applique_reglage_schoeller(std::string_view caption, std::string_view value,
                                  reglages_fenetre_schoeller& r) {
    // The typed caption and each table caption both pass through cle, so "ECHELLE HAUT" finds
    // "échelle haut".
    const std::string nom = cle(caption);
    const auto& l = reglages();
    const auto trouve =
        std::find_if(l.begin(), l.end(), [&](const reglage& g) { return cle(g.libelle) == nom; });
    // The message quotes the caption only trimmed, not normalised, and lists every known caption.
    if (trouve == l.end())
        return statut::echec(
            message_reglage_inconnu_schoeller(sans_blancs(caption), liste_connus()));
    // Works on a copy and commits it only on success, so a refusal leaves r untouched whatever the
    // reader did before refusing.
    reglages_fenetre_schoeller nouveau = r;
    // The reader gets the table's caption, not the typed one, so its message names the caption as
    // the window writes it.
    if (auto refus = trouve->lit(trouve->libelle, value, nouveau)) return statut::echec(*refus);
    r = std::move(nouveau);
    return statut::succes();
}

statut applique_echelle_schoeller(std::string_view bas, std::string_view haut,
                                  reglages_fenetre_schoeller& r) {
    long double b = 0, h = 0;
    // Each value is range-checked before their order is. The order is checked between the two new
    // values only, not against r, so bottom 1 and top 10 can become 20 and 50 in one step.
    if (auto refus = valeur_meq("échelle bas", bas, b)) return statut::echec(*refus);
    if (auto refus = valeur_meq("échelle haut", haut, h)) return statut::echec(*refus);
    if (!(b < h))
        return statut::echec(
            message_bas_pas_sous_haut_schoeller("échelle bas", texte_valeur(b), texte_valeur(h)));
    // r is written only after every check has passed.
    r.echelle_bas = b;
    r.echelle_haut = h;
    return statut::succes();
}

// In table order, unnormalised, as the unknown-caption messages list them.
std::vector<std::string> reglages_schoeller_connus() {
    std::vector<std::string> n;
    for (const reglage& g : reglages())
        n.emplace_back(g.libelle);
    return n;
}

} // namespace ondavia
