// The export of the analysis table as tab-separated lines.
#include "app/table_export.hpp"

#include "app/r_export.hpp"
#include "core/cell_numbers.hpp"
#include "core/cell_text.hpp"
#include "groups/group_tables.hpp"

#include <algorithm>

namespace ondavia {

namespace {

// A cell holding more tabs than its heading (the two tritium ages of age3H) would move every
// following cell of its line one column right: its tabs beyond the heading's become spaces,
// in `tampon`, and the view then points there.
std::string_view tabulations_du_titre(std::string_view v, std::string_view intitule, std::string& tampon) {
    auto permis = std::count(intitule.begin(), intitule.end(), '\t');
    if (std::count(v.begin(), v.end(), '\t') <= permis) return v;
    tampon.assign(v);
    for (char& c : tampon)
        if (c == '\t' && permis-- <= 0) c = ' ';
    return tampon;
}


// How one exported column gives its text.
enum class sorte_colonne {
    brute,    // the cell as stored (n and Nom leading the lines of "what" 1, the balance fields)
    ion,      // the value field of the value kind, or mmol/L
    ion_meq,  // the second column of "mg/L et meq/L": the meq/L field
    autre,    // field k when the cell has that many fields, else the first
    probleme, // a balance column missing from the table
};

struct colonne_sortie {
    int colonne = -1;
    sorte_colonne sorte = sorte_colonne::autre;
    std::string nom; // the name asked for, for a missing column
};

// The columns that the rules name, found once per export (-1 when missing).
struct reperes {
    int n, nom, libelle, date, groupe, ca, sio2, tds;
    explicit reperes(const table_analyses& t)
        : n(t.cherche_colonne("n")), nom(t.cherche_colonne("Nom")),
          libelle(t.cherche_colonne("Libellé")), date(t.cherche_colonne("Date")),
          groupe(t.cherche_colonne("Groupe")), ca(t.cherche_colonne("Ca")),
          sio2(t.cherche_colonne("SiO2")), tds(t.cherche_colonne("TDS")) {}
    bool ion(int c) const { return ca >= 0 && sio2 >= 0 && c >= ca && c <= sio2; }
    bool depuis_tds(int c) const { return tds >= 0 && c >= tds; }
};

// A value below a detection limit: "<" then a number ("<0,5", "< 40.08").
bool est_limite(std::string_view valeur) {
    const std::string_view t = vue_sans_espaces(valeur);
    if (t.size() < 2 || t.front() != '<') return false;
    const std::string_view nombre = vue_sans_espaces(t.substr(1));
    return !nombre.empty() && est_nombre(nombre);
}

// Bar field k of a cell exactly as champ() reads it (runs of bars count as one, leading bars
// skipped, fields trimmed), as a view into the cell: the export reads every cell of the table.
std::string_view champ_vue(std::string_view t, int k) {
    std::size_t i = 0;
    while (i < t.size() && t[i] == '|')
        ++i;
    for (int n = 1;; ++n) {
        std::size_t j = t.find('|', i);
        if (j == std::string_view::npos) j = t.size();
        if (n == k) return vue_sans_espaces(t.substr(i, j - i));
        if (j >= t.size()) return {};
        i = j;
        while (i < t.size() && t[i] == '|')
            ++i;
    }
}

class constructeur {
  public:
    constructeur(const donnees_export& d, const reglages_export& r, bool pour_r)
        : d_(d), r_(r), pour_r_(pour_r), rep_(d.table) {
        const int v = static_cast<int>(r.valeurs);
        k_ion_ = v <= 4 ? v + 1 : 1;
    }

    // Field k used by the "autre" columns.
    void definit_k_autre(int k) { k_autre_ = k; }
    void definit_legendes(bool actif) { legendes_ = actif; }

    // Appends the ion column c (and its meq/L twin for "mg/L et meq/L").
    void ajoute_ion(std::vector<colonne_sortie>& cols, int c) const {
        cols.push_back({c, sorte_colonne::ion, {}});
        if (r_.valeurs == sorte_valeur::mg_et_meq) cols.push_back({c, sorte_colonne::ion_meq, {}});
    }
    void ajoute(std::vector<colonne_sortie>& cols, int c) const {
        if (rep_.ion(c))
            ajoute_ion(cols, c);
        else
            cols.push_back({c, sorte_colonne::autre, {}});
    }

    std::string ligne_intitules(const std::vector<colonne_sortie>& cols) const {
        std::vector<std::string> cellules;
        cellules.reserve(cols.size());
        for (const auto& c : cols)
            cellules.push_back(intitule(c));
        if (pour_r_ && r_.format == format_r::a && !cols.empty()) {
            const int premiere = cols.front().colonne;
            if (premiere >= 0 &&
                (premiere == rep_.nom || premiere == rep_.n || premiere == rep_.libelle))
                cellules.erase(cellules.begin());
        }
        return finit(joint(cellules));
    }

    std::string ligne_valeurs(const std::vector<colonne_sortie>& cols, int ligne) {
        tampon_.clear();
        for (std::size_t i = 0; i < cols.size(); ++i) {
            if (i) tampon_.push_back('\t');
            ajoute_valeur(cols[i], ligne);
        }
        if (pour_r_) return finit_ligne_r(tampon_, r_.texte_manquant);
        return tampon_;
    }

    int doublons() const { return doublons_.doublons(); }

  private:
    static std::string joint(const std::vector<std::string>& cellules) {
        std::string t;
        for (std::size_t i = 0; i < cellules.size(); ++i) {
            if (i) t.push_back('\t');
            t += cellules[i];
        }
        return t;
    }

    std::string finit(const std::string& ligne) const {
        if (pour_r_) return finit_ligne_r(ligne, r_.texte_manquant);
        return finit_ligne_tableur(ligne, d_.separateur_sortie);
    }

    std::string intitule(const colonne_sortie& c) const {
        const table_analyses& t = d_.table;
        switch (c.sorte) {
        case sorte_colonne::probleme:
            return "problème <" + c.nom + ">";
        case sorte_colonne::brute:
        case sorte_colonne::autre:
            return c.colonne >= 0 ? t.nom_colonne(c.colonne) : std::string();
        case sorte_colonne::ion:
        case sorte_colonne::ion_meq: {
            const std::string nom = coupe_espaces(t.nom_colonne(c.colonne));
            const sorte_valeur v =
                c.sorte == sorte_colonne::ion_meq ? sorte_valeur::meq : r_.valeurs;
            const std::string texte = nom + "[" + unite_valeur(v, nom) + "]";
            return pour_r_ ? intitule_pour_r(texte) : texte;
        }
        }
        return {};
    }

    // mmol/L: the first field divided by the molar mass of the species named as the column.
    // A value below a detection limit ("<40.08") is converted as its number and keeps its
    // mark ("<1.00000").
    std::string valeur_mmol(int colonne, std::string_view mg) const {
        const bool limite = est_limite(mg);
        const std::string_view t = vue_sans_espaces(mg);
        const std::string_view nombre = limite ? vue_sans_espaces(t.substr(1)) : t;
        // A missing value stays missing and a text such as "n.a." is kept: neither is 0 mmol/L.
        if (nombre.empty() || !est_nombre(nombre)) return std::string(mg);
        const long double masse =
            d_.especes.valeur_espece('M', coupe_espaces(d_.table.nom_colonne(colonne)));
        if (!(masse > 0)) return {};
        return (limite ? "<" : "") + coupe_espaces(formate_nombre(lire_nombre(nombre) / masse, 5, 5));
    }

    // A concentration field computed from a value below a detection limit carries its mark:
    // the meq/L or the activity of "<40.08" mg/L is below the number written.
    void marque_limite(std::string_view premier_champ, std::string_view& v, std::string& calcule) const {
        if (!est_limite(premier_champ) || v.empty() || v.front() == '<') return;
        calcule = "<" + std::string(v);
        v = calcule;
    }

    // The legend of the group a Groupe cell names; the cell's own value when it names no
    // group or the group has no legend.
    std::string_view legende_groupe(const std::string& cellule, std::string_view valeur) const {
        if (const auto g = resout_groupe(cellule, d_.legendes)) {
            const std::string& legende = d_.legendes.cellule(leg_legende, *g);
            if (!est_vide(legende)) return vue_sans_espaces(legende);
        }
        return valeur;
    }

    // Appends the text of column c at row `ligne` to the line being built.
    void ajoute_valeur(const colonne_sortie& c, int ligne) {
        if (c.sorte == sorte_colonne::probleme) {
            tampon_ += "problème <" + c.nom + ">";
            return;
        }
        const std::string& cellule = d_.table.cellule(c.colonne, ligne);
        std::string_view v;
        std::string calcule;
        switch (c.sorte) {
        case sorte_colonne::probleme:
            break;
        case sorte_colonne::brute:
            v = cellule;
            break;
        case sorte_colonne::ion:
            if (r_.valeurs == sorte_valeur::mmol) {
                calcule = valeur_mmol(c.colonne, champ_vue(cellule, 1));
                v = calcule;
            } else {
                v = champ_vue(cellule, k_ion_);
                if (r_.valeurs == sorte_valeur::meq || r_.valeurs == sorte_valeur::activite)
                    marque_limite(champ_vue(cellule, 1), v, calcule);
            }
            break;
        case sorte_colonne::ion_meq:
            v = champ_vue(cellule, 2);
            marque_limite(champ_vue(cellule, 1), v, calcule);
            break;
        case sorte_colonne::autre:
            if (k_autre_ > 1) v = champ_vue(cellule, k_autre_);
            if (v.empty()) v = champ_vue(cellule, 1);
            if (legendes_ && c.colonne == rep_.groupe) v = legende_groupe(cellule, v);
            break;
        }
        std::string sans_tab_en_trop;
        if (c.sorte == sorte_colonne::autre || c.sorte == sorte_colonne::brute)
            v = tabulations_du_titre(v, d_.table.nom_colonne(c.colonne), sans_tab_en_trop);
        if (!pour_r_) {
            ajoute_cellule_tableur(v, d_.separateur_sortie, tampon_);
            if (c.sorte == sorte_colonne::autre || c.sorte == sorte_colonne::brute)
                complete_tabulations(tampon_, d_.table.nom_colonne(c.colonne), v);
            return;
        }
        if (r_.format == format_r::a && c.colonne == rep_.nom) {
            const auto de = [&](int col) -> std::string_view {
                return col >= 0 ? std::string_view(d_.table.cellule(col, ligne))
                                : std::string_view();
            };
            std::string index = index_unique_de(r_.index, de(rep_.n), de(rep_.nom),
                                                de(rep_.libelle), de(rep_.date), r_.liaison);
            doublons_.ajoute(index);
            tampon_ += index;
            return;
        }
        if (rep_.ion(c.colonne) || rep_.depuis_tds(c.colonne))
            tampon_ += valeur_pour_r(v, r_.texte_manquant);
        else
            tampon_ += v;
        if (c.sorte == sorte_colonne::autre || c.sorte == sorte_colonne::brute)
            complete_tabulations(tampon_, d_.table.nom_colonne(c.colonne), v);
    }

    const donnees_export& d_;
    const reglages_export& r_;
    bool pour_r_;
    reperes rep_;
    int k_ion_ = 1;
    int k_autre_ = 1;
    bool legendes_ = false;
    compteur_doublons doublons_;
    std::string tampon_; // the line being built, reused from line to line
};

void coche(std::vector<std::string>& coches, int colonne, bool oui) {
    if (colonne >= 0 && colonne < static_cast<int>(coches.size()))
        coches[static_cast<std::size_t>(colonne)] = oui ? texte_coche : "";
}

bool coche_de(const std::vector<std::string>& coches, int colonne) {
    return colonne >= 0 && colonne < static_cast<int>(coches.size()) &&
           est_coche(coches[static_cast<std::size_t>(colonne)]);
}

// Format a needs Nom as the only identifier column: n, Libellé and Date unticked, Nom
// ticked. Returns true when a tick had to change.
bool prepare_coches_acp(const table_analyses& table, std::vector<std::string>& coches) {
    const int n = table.cherche_colonne("n"), nom = table.cherche_colonne("Nom"),
              libelle = table.cherche_colonne("Libellé"), date = table.cherche_colonne("Date");
    const bool bon = !coche_de(coches, n) && !coche_de(coches, libelle) &&
                     !coche_de(coches, date) && (nom < 0 || coche_de(coches, nom));
    coche(coches, n, false);
    coche(coches, libelle, false);
    coche(coches, date, false);
    coche(coches, nom, true);
    return !bon;
}

// A spare slot of the grid: no heading and no value (a data file with fewer columns than the
// catalogue leaves such slots at the end). The whole table leaves them out.
bool colonne_vide(const table_analyses& table, int colonne) {
    if (!est_vide(table.nom_colonne(colonne))) return false;
    for (int l = 1; l <= table.nb_analyses(); ++l)
        if (!est_vide(table.cellule(colonne, l))) return false;
    return true;
}

const char* const colonnes_balance_brutes[] = {"Nom", "Libellé", "Date", "T°C",
                                               "pH",  "c25°C",   "O2",   "c25Lab"};
const char* const colonnes_balance_ions[] = {"HCO3", "F",   "Cl", "NO2", "Br", "NO3", "PO4", "SO4",
                                             "Na",   "NH4", "K",  "Mg",  "Ca", "TOC", "SiO2"};

} // namespace

bool est_coche(std::string_view texte) {
    const std::string_view t = vue_sans_espaces(texte);
    return t == "x" || t == "X";
}

std::string unite_valeur(sorte_valeur valeurs, std::string_view colonne) {
    switch (valeurs) {
    case sorte_valeur::mg:
        return "mg/L";
    case sorte_valeur::meq:
        return vue_sans_espaces(colonne) == "SiO2" ? "mmol/L" : "meq/L";
    case sorte_valeur::gamma:
        return "coef activité";
    case sorte_valeur::activite:
        return "activité (mmol/L)";
    case sorte_valeur::fc:
        return "F.C.";
    case sorte_valeur::mg_et_meq:
        return "mg/L";
    case sorte_valeur::mmol:
        return "mmol/L";
    }
    return "mg/L";
}

void coche_colonnes_usuelles(const table_analyses& table, std::vector<std::string>& coches) {
    coches.assign(static_cast<std::size_t>(table.nb_colonnes()), std::string());
    for (const char* nom : {"n", "Nom", "Libellé", "IsCalcite", "IsAragonite", "IsDolomite",
                            "IsGypse", "pCO2 éq.[atm]"})
        coche(coches, table.cherche_colonne(nom), true);
    const auto plage = [&](const char* de, const char* a) {
        const int d = table.cherche_colonne(de), f = table.cherche_colonne(a);
        if (d < 0 || f < 0) return;
        for (int c = d; c <= f; ++c)
            coche(coches, c, true);
    };
    plage("Ca", "SiO2");
    plage("TDS", "Débit");
}

lignes_exportees construit_export(const donnees_export& donnees, reglages_export& reglages,
                                  const selection_tableau& selection, bool pour_r) {
    const table_analyses& table = donnees.table;
    lignes_exportees sortie;
    reglages.coches.resize(static_cast<std::size_t>(table.nb_colonnes()));
    if (reglages.quoi == quoi_exporter::colonnes_usuelles)
        coche_colonnes_usuelles(table, reglages.coches);
    if (pour_r && reglages.format == format_r::a)
        sortie.coches_acp_corrigees = prepare_coches_acp(table, reglages.coches);

    constructeur b(donnees, reglages, pour_r);
    const reperes rep(table);
    const int N = table.nb_analyses();
    std::vector<colonne_sortie> cols;
    auto& lignes = sortie.lignes;

    switch (reglages.quoi) {
    case quoi_exporter::selection:
    case quoi_exporter::selection_avec_nom: {
        const bool avec_nom = reglages.quoi == quoi_exporter::selection_avec_nom;
        if (avec_nom) {
            cols.push_back(
                {rep.n, rep.n >= 0 ? sorte_colonne::brute : sorte_colonne::probleme, "n"});
            cols.push_back(
                {rep.nom, rep.nom >= 0 ? sorte_colonne::brute : sorte_colonne::probleme, "Nom"});
        }
        std::vector<int> choisies = selection.colonnes;
        if (choisies.empty()) {
            const int c0 =
                std::max(0, std::min(selection.premiere_colonne, selection.derniere_colonne));
            const int c1 = std::min(table.nb_colonnes() - 1,
                                    std::max(selection.premiere_colonne, selection.derniere_colonne));
            for (int c = c0; c <= c1; ++c)
                choisies.push_back(c);
        }
        for (const int c : choisies)
            if (c >= 0 && c < table.nb_colonnes() && c != rep.n && c != rep.nom) b.ajoute(cols, c);
        if (avec_nom) lignes.push_back(b.ligne_intitules(cols));
        // The heading row is written by "what" 1 alone; rows outside 1..N hold no analysis.
        const int l0 = std::max(1, std::min(selection.premiere_ligne, selection.derniere_ligne));
        const int l1 = std::min(N, std::max(selection.premiere_ligne, selection.derniere_ligne));
        for (int l = l0; l <= l1; ++l)
            lignes.push_back(b.ligne_valeurs(cols, l));
        break;
    }
    case quoi_exporter::colonnes_usuelles:
    case quoi_exporter::tableau_entier:
    case quoi_exporter::colonnes_cochees: {
        const bool tout = reglages.quoi == quoi_exporter::tableau_entier;
        for (int c = 0; c < table.nb_colonnes(); ++c)
            if (tout ? !colonne_vide(table, c) : coche_de(reglages.coches, c)) b.ajoute(cols, c);
        b.definit_k_autre(reglages.valeurs == sorte_valeur::mg_et_meq
                              ? 1
                              : static_cast<int>(reglages.valeurs) + 1);
        b.definit_legendes(reglages.legendes_groupes);
        if (!reglages.sans_intitule) lignes.push_back(b.ligne_intitules(cols));
        for (int l = 1; l <= N; ++l)
            lignes.push_back(b.ligne_valeurs(cols, l));
        break;
    }
    case quoi_exporter::balance_avec_intitule:
    case quoi_exporter::balance_sans_intitule: {
        for (const char* nom : colonnes_balance_brutes) {
            const int c = table.cherche_colonne(nom);
            cols.push_back({c, c >= 0 ? sorte_colonne::brute : sorte_colonne::probleme, nom});
        }
        // mg/L et meq/L has no room in the fixed layout: it gives the mg/L values.
        for (const char* nom : colonnes_balance_ions) {
            const int c = table.cherche_colonne(nom);
            if (c < 0)
                cols.push_back({c, sorte_colonne::probleme, nom});
            else
                cols.push_back({c, rep.ion(c) ? sorte_colonne::ion : sorte_colonne::autre, nom});
        }
        b.definit_k_autre(reglages.valeurs == sorte_valeur::mg_et_meq ||
                                  reglages.valeurs == sorte_valeur::mmol
                              ? 1
                              : static_cast<int>(reglages.valeurs) + 1);
        if (reglages.quoi == quoi_exporter::balance_avec_intitule)
            lignes.push_back(b.ligne_intitules(cols));
        for (int l = 1; l <= N; ++l)
            lignes.push_back(b.ligne_valeurs(cols, l));
        break;
    }
    }
    sortie.doublons = b.doublons();
    return sortie;
}

} // namespace ondavia
