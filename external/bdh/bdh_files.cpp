// The content of the three BDH+ files.
#include "external/bdh/bdh_files.hpp"

#include "core/cell_text.hpp"
#include "external/bdh/bdh_date_time.hpp"
#include "io/message_catalogue.hpp"

#include <algorithm>
#include <unordered_map>

namespace ondavia {

namespace {

// Every line of the three files ends with CR LF, including the heading lines.
constexpr std::string_view fin_ligne = "\r\n";

// The first bar field of a cell, trimmed, with its decimal commas turned into ".".
void ajoute_valeur(std::string& sortie, std::string_view cellule) {
    // With no bar, substr(0, npos) takes the whole cell: " 12,5|x " gives "12.5".
    const auto barre = cellule.find('|');
    const std::string_view v = vue_sans_espaces(cellule.substr(0, barre));
    const std::size_t debut = sortie.size();
    sortie += v;
    // Only the characters just appended are touched, so the separators already in the output are
    // left alone.
    std::replace(sortie.begin() + static_cast<std::ptrdiff_t>(debut), sortie.end(), ',', '.');
}

// A cell whose first bar field is blank gives no line: "|3" counts as empty.
bool valeur_vide(std::string_view cellule) {
    return vue_sans_espaces(cellule.substr(0, cellule.find('|'))).empty();
}

// The 4 lines before a heading: contributors + S, S, validators + S, S (S: as many ";" as the
// heading holds); only the first two when `deux`.
void ajoute_tete(std::string& sortie, const reglage_bdh& r, std::string_view entete, bool deux) {
    // S has as many ";" as the heading, so the filler lines have the heading's field count: for
    // the heading "a;b;c", S is ";;" and the first line is the contributors followed by ";;".
    const std::string s(static_cast<std::size_t>(std::count(entete.begin(), entete.end(), ';')),
                        ';');
    sortie.append(r.mail_contributeurs).append(s).append(fin_ligne);
    sortie.append(s).append(fin_ligne);
    if (!deux) {
        sortie.append(r.mail_validateurs).append(s).append(fin_ligne);
        sortie.append(s).append(fin_ligne);
    }
    sortie.append(entete).append(fin_ligne);
}

// The table columns the files read.
struct colonnes_bdh {
    // Each column index is negative when the table has no column of that name.
    int nom, libelle, date, heure, minute, debit;
    explicit colonnes_bdh(const table_analyses& t)
        : nom(t.cherche_colonne("Nom")), libelle(t.cherche_colonne("Libellé")),
          date(t.cherche_colonne("Date")), heure(t.cherche_colonne("Heure")),
          minute(t.cherche_colonne("Minute")), debit(t.cherche_colonne("Débit")) {}
};

// A missing column reads as empty. A missing Heure or Minute therefore becomes "00", and a missing
// Débit skips the discharge lines.
std::string_view cellule_ou_vide(const table_analyses& t, int colonne, int ligne) {
    return colonne >= 0 ? std::string_view(t.cellule(colonne, ligne)) : std::string_view();
}

// A correspondence row whose T0 names a table column, with the fixed texts around its value.
struct ligne_correspondance {
    int colonne;
    std::string avant; // ";" + T1 + ";"
    std::string apres; // ";" + T2 + ";" + T3 + ";;" + T4 + ";" + T5 + ";" + T6 + ";" + source + ";"
};

std::vector<ligne_correspondance> lignes_utiles(const entree_bdh& e) {
    std::vector<ligne_correspondance> lignes;
    const formatage_bdh& f = e.formatage;
    // Row 0 of the correspondence is its heading and is skipped.
    for (std::size_t r = 1; r < f.correspondance.size(); ++r) {
        const std::string& t0 = f.cellule(r, 0);
        const int colonne = t0.empty() ? -1 : e.table.cherche_colonne(t0);
        // Rows whose T0 is empty or names no table column are dropped silently, with no message.
        if (colonne < 0) continue;
        lignes.push_back({colonne, ";" + f.cellule(r, 1) + ";",
                          ";" + f.cellule(r, 2) + ";" + f.cellule(r, 3) + ";;" + f.cellule(r, 4) +
                              ";" + f.cellule(r, 5) + ";" + f.cellule(r, 6) + ";" + e.source +
                              ";"});
    }
    return lignes;
}

} // namespace

statut verifie_textes_bdh(const entree_bdh& e, std::string_view fichier) {
    const colonnes_bdh c(e.table);
    std::vector<int> colonnes = {c.nom, c.libelle, c.date, c.heure, c.minute, c.debit};
    for (const auto& l : lignes_utiles(e))
        colonnes.push_back(l.colonne);
    // Absent columns are dropped. A column mapped more than once is simply checked more than once.
    colonnes.erase(std::remove(colonnes.begin(), colonnes.end(), -1), colonnes.end());
    for (int r = 1; r <= e.table.nb_analyses(); ++r)
        for (const int col : colonnes) {
            const std::string& cellule = e.table.cellule(col, r);
            // Mapped values keep only their first bar field: what follows it is never written.
            const bool entiere = col == c.nom || col == c.libelle || col == c.date;
            const std::string_view ecrite =
                entiere ? std::string_view(cellule)
                        : std::string_view(cellule).substr(0, cellule.find('|'));
            // Tabs are refused as well. The first bad cell, in row order and then column order,
            // stops the whole check.
            if (ecrite.find_first_of(";\r\n\t") != std::string_view::npos)
                return statut::echec(texte_message_ou(
                    1899,
                    "%1, analyse %2, colonne %3 : le texte <%4> contient un « ; », une tabulation "
                    "ou un saut de ligne, qui couperait les lignes des fichiers BDH+ ; aucun "
                    "fichier n'a été écrit",
                    {fichier, std::to_string(r), e.table.nom_colonne(col), ecrite}));
        }
    return statut::succes();
}

contenu_bdh construit_fichiers_bdh(const entree_bdh& e) {
    const table_analyses& t = e.table;
    const formatage_bdh& f = e.formatage;
    const reglage_bdh& r = e.reglage;
    const colonnes_bdh c(t);
    const auto utiles = lignes_utiles(e);
    // Altitudes are keyed by Nom with decimal commas turned into ".". try_emplace keeps the first
    // altitude of a repeated name.
    std::unordered_map<std::string, std::string> altitudes;
    for (const auto& [nom, altitude] : f.altitudes) {
        std::string a = altitude;
        std::replace(a.begin(), a.end(), ',', '.');
        altitudes.try_emplace(nom, std::move(a));
    }

    contenu_bdh sortie;
    const std::size_t n = static_cast<std::size_t>(std::max(t.nb_analyses(), 0));
    // The reservations assume about 120 bytes per line, plus room for the headings.
    sortie.mesures.reserve(n * utiles.size() * 120 + 1024);
    sortie.echantillons.reserve(n * 120 + 1024);
    ajoute_tete(sortie.mesures, r, f.entete_mesures, false);
    ajoute_tete(sortie.echantillons, r, f.entete_echantillons, false);
    ajoute_tete(sortie.debits, r, f.entete_debits, true);

    // The buffer is reused for every analysis, so it is not reallocated each time.
    std::string tete; // site;Nom
    for (int ligne = 1; ligne <= t.nb_analyses(); ++ligne) {
        const std::string_view nom = vue_sans_espaces(cellule_ou_vide(t, c.nom, ligne));
        const std::string_view libelle = vue_sans_espaces(cellule_ou_vide(t, c.libelle, ligne));
        tete.assign(r.site).append(";").append(nom);
        for (const auto& u : utiles) {
            const std::string& cellule = t.cellule(u.colonne, ligne);
            if (valeur_vide(cellule)) continue;
            // A measurement line reads site;Nom;Libellé;T1;value;T2;T3;;T4;T5;T6;source; and is
            // written only for non-empty values.
            sortie.mesures.append(tete).append(";").append(libelle).append(u.avant);
            ajoute_valeur(sortie.mesures, cellule);
            sortie.mesures.append(u.apres).append(fin_ligne);
            ++sortie.lignes_mesures;
        }
        const date_heure_bdh dh = date_heure_analyse(cellule_ou_vide(t, c.date, ligne),
                                                     cellule_ou_vide(t, c.heure, ligne),
                                                     cellule_ou_vide(t, c.minute, ligne));
        // The altitude is looked up by the trimmed Nom. An unknown name leaves the altitude field
        // empty.
        const auto altitude = altitudes.find(std::string(nom));
        std::string& s = sortie.echantillons;
        s.append(tete).append(";");
        if (altitude != altitudes.end()) s.append(altitude->second);
        s.append(";ground gallery;0;0;")
            .append(libelle)
            .append(";water;")
            .append(dh.date)
            .append(";");
        s.append(dh.heure).append(";manual;;;;").append(e.source).append(fin_ligne);
        // Every analysis gets a sample line, even one with no measurement.
        ++sortie.lignes_echantillons;
        const std::string_view debit = cellule_ou_vide(t, c.debit, ligne);
        // This continue is the last step of the loop, so it only skips the discharge line.
        if (valeur_vide(debit)) continue;
        std::string& d = sortie.debits;
        // A discharge line reads site;Nom;date;time;method;value, with the same date and time as
        // the sample line.
        d.append(tete).append(";").append(dh.date).append(";").append(dh.heure).append(";").append(
            f.methode_debit);
        d.append(";");
        ajoute_valeur(d, debit);
        d.append(fin_ligne);
        ++sortie.lignes_debits;
    }
    return sortie;
}

} // namespace ondavia
