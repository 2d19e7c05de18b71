// Reading typed values of the Stiff and Stabler windows.
#include "diagrams/profiles/stiff_setting_values.hpp"

#include "io/message_catalogue.hpp"

#include <charconv>
#include <cmath>
#include <cstdio>
#include <vector>

namespace ondavia {

namespace {

std::string_view sans_blancs(std::string_view t) {
    const auto debut = t.find_first_not_of(" \t");
    if (debut == std::string_view::npos) return {};
    return t.substr(debut, t.find_last_not_of(" \t") - debut + 1);
}

std::string nombre_texte(double v) {
    char t[32];
    std::snprintf(t, sizeof t, "%g", v);
    return t;
}

} // namespace

std::string cle_reglage_profil(std::string_view texte) {
    std::string_view t = sans_blancs(texte);
    while (!t.empty() && t.back() == '=')
        t = sans_blancs(t.substr(0, t.size() - 1));
    std::string s(t);
    for (std::size_t i = 0; i < s.size(); ++i) {
        unsigned char& c = reinterpret_cast<unsigned char&>(s[i]);
        if (c >= 'A' && c <= 'Z') {
            c = static_cast<unsigned char>(c - 'A' + 'a');
        } else if (c == 0xC3 && i + 1 < s.size()) {
            // Latin capitals À..Þ (but ×) are C3 80..9E in UTF-8; their small letters are 0x20 on.
            unsigned char& suite = reinterpret_cast<unsigned char&>(s[i + 1]);
            if (suite >= 0x80 && suite <= 0x9E && suite != 0x97)
                suite = static_cast<unsigned char>(suite + 0x20);
            ++i;
        }
    }
    return s;
}

statut lit_booleen_profil(std::string_view legende, std::string_view valeur, bool& v) {
    const std::string s = cle_reglage_profil(valeur);
    for (const char* oui : {"1", "oui", "on", "true", "vrai", "x"})
        if (s == oui) return v = true, statut::succes();
    for (const char* non : {"0", "non", "off", "false", "faux"})
        if (s == non) return v = false, statut::succes();
    return statut::echec(
        texte_message_ou(1455, "%1 attend oui ou non (1 ou 0) : %2", {legende, valeur}));
}

statut lit_entier_profil(std::string_view legende, std::string_view valeur, int bas, int haut,
                         int& v) {
    std::string_view s = sans_blancs(valeur);
    if (!s.empty() && s.front() == '+') s.remove_prefix(1);
    int lu = 0;
    const auto r = std::from_chars(s.data(), s.data() + s.size(), lu);
    if (s.empty() || r.ec != std::errc() || r.ptr != s.data() + s.size() || lu < bas || lu > haut)
        return statut::echec(
            texte_message_ou(1454, "%1 doit être un nombre entier de %2 à %3 : %4",
                             {legende, std::to_string(bas), std::to_string(haut), valeur}));
    v = lu;
    return statut::succes();
}

statut lit_positif_profil(std::string_view legende, std::string_view valeur, double haut,
                          double& v) {
    std::string s(sans_blancs(valeur));
    if (!s.empty() && s.front() == '+') s.erase(0, 1);
    for (char& c : s)
        if (c == ',') c = '.';
    double lu = 0;
    // Only plain decimals: from_chars would also take "inf", "nan" and hexadecimal forms.
    const bool chiffres = !s.empty() && s.find_first_not_of("0123456789.eE-+") == std::string::npos;
    const auto r = std::from_chars(s.data(), s.data() + s.size(), lu);
    if (!chiffres || r.ec != std::errc() || r.ptr != s.data() + s.size() || !std::isfinite(lu))
        return statut::echec(
            texte_message_ou(1452, "%1 : « %2 » n'est pas un nombre", {legende, valeur}));
    if (!(lu > 0))
        return statut::echec(
            texte_message_ou(1453, "%1 doit être un nombre supérieur à 0 : %2", {legende, valeur}));
    if (lu > haut)
        return statut::echec(texte_message_ou(1460, "%1 doit valoir au plus %2 : %3",
                                              {legende, nombre_texte(haut), valeur}));
    v = lu;
    return statut::succes();
}

statut lit_couleur_profil(std::string_view legende, std::string_view valeur, couleur& v) {
    const std::string s = cle_reglage_profil(valeur);
    if (s.size() == 7 && s[0] == '#') {
        unsigned lu = 0;
        const auto r = std::from_chars(s.data() + 1, s.data() + 7, lu, 16);
        if (r.ec == std::errc() && r.ptr == s.data() + 7) {
            v = rgb((lu >> 16) & 0xFF, (lu >> 8) & 0xFF, lu & 0xFF);
            return statut::succes();
        }
    } else {
        // Three integers 0..255 separated by commas, blanks allowed around each.
        std::vector<std::string_view> parties;
        std::string_view reste = s;
        for (std::size_t virgule; (virgule = reste.find(',')) != std::string_view::npos;) {
            parties.push_back(reste.substr(0, virgule));
            reste.remove_prefix(virgule + 1);
        }
        parties.push_back(reste);
        int canaux[3] = {0, 0, 0};
        bool bon = parties.size() == 3;
        for (std::size_t i = 0; bon && i < 3; ++i) {
            const std::string_view partie = sans_blancs(parties[i]);
            const auto r = std::from_chars(partie.data(), partie.data() + partie.size(), canaux[i]);
            bon = !partie.empty() && r.ec == std::errc() &&
                  r.ptr == partie.data() + partie.size() && canaux[i] >= 0 && canaux[i] <= 255;
        }
        if (bon) {
            v = rgb(canaux[0], canaux[1], canaux[2]);
            return statut::succes();
        }
    }
    return statut::echec(
        texte_message_ou(1457, "%1 attend une couleur #rrggbb ou r,g,b : %2", {legende, valeur}));
}

statut lit_texte_profil(std::string_view legende, std::string_view valeur, bool vide_permis,
                        std::string& v) {
    const std::string_view s = sans_blancs(valeur);
    if (s.empty() && !vide_permis)
        return statut::echec(texte_message_ou(1458, "%1 ne peut pas être vide", {legende}));
    v = std::string(s);
    return statut::succes();
}

std::string refus_choix_profil(std::string_view legende, std::string_view valeur,
                               const std::string& valeurs) {
    return texte_message_ou(1456, "%1 attend l'une des valeurs %2 : %3",
                            {legende, valeurs, valeur});
}

std::string refus_legende_profil(int n, std::string_view francais, std::string_view legende) {
    return texte_message_ou(n, francais, {sans_blancs(legende)});
}

} // namespace ondavia
