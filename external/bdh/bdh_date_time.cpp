// The date and time of an analysis for the BDH+ files.
#include "external/bdh/bdh_date_time.hpp"

#include "core/cell_text.hpp"

#include <algorithm>

namespace ondavia {

namespace {

// A part of a time on two digits: its digits only, "00" without any, a "0" before one digit.
std::string deux_chiffres(std::string_view partie) {
    std::string chiffres;
    for (const char c : partie)
        if (c >= '0' && c <= '9') chiffres.push_back(c);
    if (chiffres.empty()) return "00";
    if (chiffres.size() == 1) chiffres.insert(chiffres.begin(), '0');
    return chiffres;
}

// "h:m:s" with every part on two digits.
std::string heure_complete(std::string_view texte) {
    std::string sortie;
    std::size_t debut = 0;
    for (int k = 0; k < 3; ++k) {
        const auto deux_points = texte.find(':', debut);
        if (k) sortie.push_back(':');
        sortie += deux_chiffres(texte.substr(debut, deux_points == std::string_view::npos
                                                        ? std::string_view::npos
                                                        : deux_points - debut));
        if (deux_points == std::string_view::npos) {
            for (++k; k < 3; ++k)
                sortie += ":00";
            break;
        }
        debut = deux_points + 1;
    }
    return sortie;
}

} // namespace

date_heure_bdh date_heure_analyse(std::string_view date_cellule, std::string_view heure,
                                  std::string_view minute) {
    const std::string d = coupe_espaces(date_cellule);
    date_heure_bdh r;
    if (d.size() > 10 && d[10] == 'T') {
        r.date = d.substr(0, 10);
        r.heure = heure_complete(coupe_espaces(d.substr(11, 8)));
    } else if (std::count(d.begin(), d.end(), ':') == 2 && d.find(':') >= 2) {
        // The time starts at the digits just before the first ":" and runs to the next space;
        // the date is the text before it ("1/3/2020 9:30:00" gives 1/3/2020 and 09:30:00).
        const auto premier = d.find(':');
        const auto avant = d.find_last_not_of("0123456789", premier - 1);
        const std::size_t debut = avant == std::string::npos ? 0 : avant + 1;
        const auto fin = d.find(' ', premier);
        r.heure = heure_complete(
            d.substr(debut, fin == std::string::npos ? std::string::npos : fin - debut));
        r.date = coupe_espaces(d.substr(0, debut));
    } else {
        r.date = d;
        r.heure =
            heure_complete(std::string(coupe_espaces(heure)) + ":" + coupe_espaces(minute) + ":00");
    }
    if (const auto minuit = r.date.find("00:00:00"); minuit != std::string::npos)
        r.date = coupe_espaces(r.date.substr(0, minuit));
    return r;
}

} // namespace ondavia
