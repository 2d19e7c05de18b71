// The complete computation pass over the analyses (calcule_tout).
#include "core/computation/computation_pass.hpp"

#include "core/column_catalogue.hpp"

#include "core/cell_numbers.hpp"
#include "core/cell_text.hpp"
#include "core/computation/computed_texts.hpp"
#include "core/computation/indicators_hook.hpp"
#include "core/computation/pass_context.hpp"
#include "core/computation/typed_cells.hpp"
#include "core/indicators_concentration_factor.hpp"

#include <chrono>
#include <cmath>
#include <cstdlib>
#include <optional>

namespace ondavia {

// NaN and infinite values are dropped and count neither in nombre nor in somme. The first accepted
// value sets both minimum and maximum.
void statistique_ecart::ajoute(long double x) {
    if (!std::isfinite(x)) return;
    if (nombre == 0 || x < minimum) minimum = x;
    if (nombre == 0 || x > maximum) maximum = x;
    somme += x;
    ++nombre;
}

namespace detail_calcul {

namespace {

// Column range [premiere, derniere] of the species columns; nothing when an end is missing.
std::vector<colonne_espece> colonnes_especes(const table_analyses& table,
                                             const table_especes& especes, int premiere,
                                             int derniere) {
    // Each column of the range whose trimmed name is a species gets an entry with factor 1.
    // Columns that are no species are skipped, so the list can be shorter than the range.
    std::vector<colonne_espece> r;
    if (premiere < 0 || derniere < premiere) return r;
    for (int c = premiere; c <= derniere; ++c) {
        const int e = especes.indice_espece(vue_sans_espaces(table.nom_colonne(c)));
        if (e > 0) r.push_back({c, e, 1});
    }
    return r;
}

// The factor is 1 unless the option is on and the grid has both a names row and a factors row. The
// first column whose trimmed header equals the name gives the factor, read from row 1 with
// lire_nombre.
long double facteur_de(const options_calcul& o, std::string_view nom) {
    if (!o.facteurs_correctifs) return 1;
    const grille_texte& f = o.facteurs;
    if (f.nb_lignes() < 2) return 1;
    for (int c = 0; c < f.nb_colonnes(); ++c)
        if (vue_sans_espaces(f.cellule(c, 0)) == nom) return lire_nombre(f.cellule(c, 1));
    return 1;
}

} // namespace

// Resolves, once per calcule_tout, the column, species and constant indices that the per-analysis
// steps use. A column not found keeps a negative index, and a species not found an index not above
// 0; the steps test these before use.
contexte_passe::contexte_passe(table_analyses& t, const table_especes& e, const table_constantes& k,
                               const options_calcul& o)
    : table(t), especes(e), constantes(k), options(o), colonnes_indicateurs_passe(t),
      especes_indicateurs_passe(e) {
    const auto col = [&](std::string_view nom) { return table.cherche_colonne(nom); };
    c_groupe = col("Groupe");
    c_tds = col("TDS");
    c_temperature = col("T°C");
    c_ph = col("pH");
    c_c25 = col("c25°C");
    c_c25lab = col("c25Lab");
    c_ccalc = col("cCALC");
    c_ecart = col("cC±%");
    c_bca_ca = col("BCa_ca");
    // BCa_bic and BCa_tds are the two columns right after BCa_ca.
    c_bca_bic = c_bca_ca >= 0 && c_bca_ca + 1 < table.nb_colonnes() ? c_bca_ca + 1 : -1;
    c_bca_tds = c_bca_ca >= 0 && c_bca_ca + 2 < table.nb_colonnes() ? c_bca_ca + 2 : -1;
    c_bal_hco3 = col("Bal=0% si HCO3=");
    c_bal_ca = col("Bal=0% si Ca=");
    c_balance = col("Balance");
    c_refaire = col("refaire");
    c_cations = col("Cations[meq]");
    c_anions = col("Anions[meq]");
    c_ca = col("Ca");
    c_h3o = col("H3O+");
    c_oh = col("OH-");
    c_hco3 = col("HCO3");
    c_al = col("Al");
    c_sio2 = col("SiO2");
    c_h4sio4 = col("H4SiO4");
    c_h3sio4 = col("H3SiO4");
    c_h2sio4 = col("H2SiO4");
    c_tac = col("TAC");
    c_ryznar = col("Ryznar\tR-tendance\tLangelier\tL-tendance");
    c_is_calcite = col("IsCalcite");
    c_phs_calcite = col("pHs calcite");
    c_is_aragonite = col("IsAragonite");
    c_phs_aragonite = col("pHs aragonite");
    c_is_dolomite = col("IsDolomite");
    c_phs_dolomite = col("pHs dolomite");
    c_is_gypse = col("IsGypse");
    c_is_anhydrite = col("IsAnhydrite");
    c_pco2 = col("pCO2 éq.[atm]");
    c_h2co3 = col("H2CO3 éq.[mmol/L]");
    c_co3calc = col("CO3calc");
    c_cmtd = col("CMTD");
    c_tac_calc = col("_TAC");
    c_h2co3_calc = col("_H2CO3");
    c_hco3_calc = col("_HCO3");
    c_co3_calc = col("_CO3");
    c_pco2_calc = col("_pCO2");

    // With "TDS sans SiO2", the summed range ends one column before SiO2, so silica enters neither
    // TDS nor the ion sums. Without an SiO2 column, fin_sommes is negative and nothing is summed.
    const int fin_sommes = options.tds_sans_sio2 && c_sio2 >= 0 ? c_sio2 - 1 : c_sio2;
    for (auto ce : colonnes_especes(table, especes, c_ca, fin_sommes)) {
        const std::string_view nom = vue_sans_espaces(table.nom_colonne(ce.colonne));
        // These two silica ions are excluded from the sums even when their columns lie inside the
        // range.
        if (nom == "H2SiO4" || nom == "H3SiO4") continue;
        ce.facteur = facteur_de(options, nom);
        sommes.push_back(ce);
    }
    // Activities run from Ca to H4SiO4 when that column exists, else to SiO2. SiO2 itself is
    // always left out.
    const int fin_activites = c_h4sio4 >= 0 ? c_h4sio4 : c_sio2;
    for (const auto& ce : colonnes_especes(table, especes, c_ca, fin_activites))
        if (vue_sans_espaces(table.nom_colonne(ce.colonne)) != "SiO2") activites.push_back(ce);

    // Groups the activity entries by exactly equal (charge, a0, b); classe_gamma[j] is the class
    // of entry j. calcule_activites then evaluates the activity model once per class rather than
    // once per species.
    for (const auto& ce : activites) {
        const espece& e = especes.especes()[static_cast<std::size_t>(ce.espece - 1)];
        int k = 0;
        while (k < static_cast<int>(classes_gamma.size()) &&
               !(classes_gamma[static_cast<std::size_t>(k)].charge == e.charge &&
                 classes_gamma[static_cast<std::size_t>(k)].a0 == e.a0 &&
                 classes_gamma[static_cast<std::size_t>(k)].b == e.b))
            ++k;
        if (k == static_cast<int>(classes_gamma.size()))
            classes_gamma.push_back({e.charge, e.a0, e.b});
        classe_gamma.push_back(k);
    }

    const auto esp = [&](std::string_view nom) { return especes.indice_espece(nom); };
    e_h3o = esp("H3O+");
    e_oh = esp("OH-");
    e_hco3 = esp("HCO3");
    e_co3 = esp("CO3");
    e_h2co3 = esp("H2CO3");
    e_ca = esp("Ca");
    e_mg = esp("Mg");
    e_na = esp("Na");
    e_k = esp("K");
    e_cl = esp("Cl");
    e_so4 = esp("SO4");
    e_no3 = esp("NO3");
    e_no2 = esp("NO2");
    e_po4 = esp("PO4");
    e_br = esp("Br");
    e_f = esp("F");
    e_co2 = esp("CO2");
    e_al = esp("Al");
    e_sio2 = esp("SiO2");
    e_h4sio4 = esp("H4SiO4");
    e_h3sio4 = esp("H3SiO4");
    e_h2sio4 = esp("H2SiO4");

    const auto ligne = [&](std::string_view code) { return constantes.ligne_code(code); };
    k0 = ligne("K0");
    k1 = ligne("K1");
    k2 = ligne("K2");
    kc = ligne("Kc");
    kr = ligne("Kr");
    kd = ligne("Kd");
    kg = ligne("Kg");
    ka = ligne("Ka");
    ki13 = ligne("Ki13");
    ki14 = ligne("Ki14");
    // The 25 °C constants, computed once and reused by the ions_h and conductivite evaluations.
    dh_25 = debye_huckel(t_reference_kelvin);

    // Position of the only summed entry of species e. It is -1 when e is not a species or when
    // zero or several entries carry it.
    const auto seule_entree = [&](int e) {
        int trouvee = -1, nombre = 0;
        for (std::size_t i = 0; i < sommes.size(); ++i)
            if (e > 0 && sommes[i].espece == e) {
                trouvee = static_cast<int>(i);
                ++nombre;
            }
        return nombre == 1 ? trouvee : -1;
    };
    somme_h3o = seule_entree(e_h3o);
    somme_oh = seule_entree(e_oh);
    // The by-difference path of hydronium_et_sommes needs both entries. If either is missing, both
    // are cleared and every iteration redoes the full sums.
    if (somme_h3o < 0 || somme_oh < 0) somme_h3o = somme_oh = -1;
    // Zero is the most frequent value in the species cells, so its text is formatted once here.
    zero_5_5 = formate_nombre(0, 5, 5);
    // N+1 entries, so that the 1-based species index i addresses especes[i] directly.
    etat.especes.assign(especes.especes().size() + 1, etat_espece{});
    // One number per summed entry, in the same order as sommes.
    mg_lu.assign(sommes.size(), 0);
}

namespace {

// The species sums of the range Ca..SiO2 from the numbers read in this analysis.
// False when the ionic strength is negative (a negative correction factor).
// Adds the amount of entry i of the summed columns to the sums.
void ajoute_espece(contexte_passe& c, std::size_t i) {
    etat_analyse& s = c.etat;
    const colonne_espece& ce = c.sommes[i];
    // A negative cell counts as 0 before the factor, but a negative factor can still make mg
    // negative. Through z², that makes the ionic strength negative, which racine_force_ionique
    // rejects. Example: 40 mg/L of a species of mass 40 and charge 2 gives 1 mmol, 2 meq, a term
    // of 0.004 and adds 0.002 mol/L to I.
    long double mg = c.mg_lu[i];
    if (mg < 0) mg = 0;
    mg *= ce.facteur;
    s.tds += mg;
    const espece& e = c.especes.especes()[static_cast<std::size_t>(ce.espece - 1)];
    etat_espece& x = s.especes[static_cast<std::size_t>(ce.espece)];
    x.mg = mg;
    // A zero mass gives 0 mmol instead of a division by zero.
    x.mmol = e.masse != 0 ? mg / e.masse : 0;
    const long double z = e.charge;
    x.meq = std::fabs(z) * x.mmol;
    x.terme_force = x.mmol / 1000 * z * z;
    s.force_ionique += x.terme_force / 2;
    if (z > 0) s.cations += x.meq;
    if (z < 0) s.anions += x.meq;
}

// False for a negative ionic strength (a negative correction factor); sets sqrt(I).
bool racine_force_ionique(etat_analyse& s) {
    if (s.force_ionique < 0) return false;
    s.racine_force = std::sqrt(s.force_ionique);
    return true;
}

bool sommes_especes(contexte_passe& c) {
    etat_analyse& s = c.etat;
    // Every call rebuilds the totals from mg_lu, so values changed with fixe_nombre or
    // ecrit_nombre are taken into account.
    s.cations = s.anions = s.tds = s.force_ionique = s.somme_conductivite = 0;
    for (std::size_t i = 0; i < c.sommes.size(); ++i)
        ajoute_espece(c, i);
    return racine_force_ionique(s);
}

// What an evaluation of the activities is for.
enum class evaluation {
    ions_h,       // within the hydronium iterations: only γ of H3O+ and OH- feed the next one
    conductivite, // at 25 °C after the sums: the conductivity sum, from the species present
    complete,     // at the water's temperature: every species, for the cells and the equilibria
};

// log γ, γ and activity of the species of Ca..H4SiO4 but SiO2 that the evaluation needs (the
// others keep values that the complete evaluation overwrites before any use); at 25 °C also
// the conductivity sum.
void calcule_activites(contexte_passe& c, evaluation quoi) {
    etat_analyse& s = c.etat;
    // ions_h and conductivite use the 25 °C constants; only the complete evaluation uses the
    // water's temperature.
    const bool a_25 = quoi != evaluation::complete;
    const constantes_debye_huckel dh = a_25 ? c.dh_25 : debye_huckel(s.temperature_k);
    s.a_debye = dh.a;
    s.b_debye = dh.b;
    for (auto& k : c.classes_gamma)
        k.calcule = false;
    for (std::size_t j = 0; j < c.activites.size(); ++j) {
        const colonne_espece& ce = c.activites[j];
        etat_espece& x = s.especes[static_cast<std::size_t>(ce.espece)];
        if (quoi == evaluation::ions_h && ce.espece != c.e_h3o && ce.espece != c.e_oh) continue;
        // Absent species keep their earlier γ and activity here; the complete evaluation rewrites
        // them before any cell is written.
        if (quoi == evaluation::conductivite && x.mmol == 0) continue;
        auto& k = c.classes_gamma[static_cast<std::size_t>(c.classe_gamma[j])];
        if (!k.calcule) {
            k.log_gamma = coefficient_activite(c.options.modele, k.charge, k.a0, k.b,
                                               s.force_ionique, s.racine_force, dh);
            // A log γ of exactly 0 gives γ = 1 without computing the power.
            k.gamma = k.log_gamma == 0 ? 1 : puissance_10(k.log_gamma);
            k.calcule = true;
        }
        x.log_gamma = k.log_gamma;
        x.gamma = k.gamma;
        x.activite = x.gamma * x.mmol;
        // Only the 25 °C evaluations add |z| × activity × the species' conductivity × 1.109 to the
        // sum; the complete evaluation adds nothing to it.
        if (a_25) {
            const espece& e = c.especes.especes()[static_cast<std::size_t>(ce.espece - 1)];
            s.somme_conductivite += std::abs(e.charge) * x.activite * e.conductivite * 1.109L;
        }
    }
}

// Reads the numbers of the summed columns once per analysis.
void lit_nombres(contexte_passe& c) {
    // mg_lu is filled once per analysis. Later steps change it through fixe_nombre and
    // ecrit_nombre without reading the cells again.
    for (std::size_t i = 0; i < c.sommes.size(); ++i)
        c.mg_lu[i] = lit_nombre(c.cellule(c.sommes[i].colonne));
}

// The number of a summed column for the next sums, without writing the cell.
void fixe_nombre(contexte_passe& c, int colonne, long double x) {
    // Sets every summed entry of that column.
    for (std::size_t i = 0; i < c.sommes.size(); ++i)
        if (c.sommes[i].colonne == colonne) c.mg_lu[i] = x;
}

// Writes a summed column and keeps its number as it will read back.
void ecrit_nombre(contexte_passe& c, int colonne, std::string texte) {
    // The text is read back so that the next sums use the value as written and rounded, the same
    // one a later read of the cell would give.
    if (colonne < 0) return;
    const long double x = lit_nombre(texte);
    for (std::size_t i = 0; i < c.sommes.size(); ++i)
        if (c.sommes[i].colonne == colonne) c.mg_lu[i] = x;
    c.ecrit(colonne, std::move(texte));
}

// For an index not above 0, these give γ 1, mmol 0 and meq 0, so formulas on an absent species
// stay finite.
long double gamma_de(const contexte_passe& c, int e) {
    return e > 0 ? c.etat.especes[static_cast<std::size_t>(e)].gamma : 1;
}
long double mmol_de(const contexte_passe& c, int e) {
    return e > 0 ? c.etat.especes[static_cast<std::size_t>(e)].mmol : 0;
}
long double meq_de(const contexte_passe& c, int e) {
    return e > 0 ? c.etat.especes[static_cast<std::size_t>(e)].meq : 0;
}

// Step 5: hydronium and hydroxide, the sums and the activities at 25 °C, with the HCO3
// choice. False when the ionic strength is negative.
bool hydronium_et_sommes(contexte_passe& c) {
    etat_analyse& s = c.etat;
    const options_calcul& o = c.options;
    // Without H+ and OH-, both cells get 0 and the sums are made once, with no iteration.
    if (!o.avec_h) {
        s.mg_h3o = s.mg_oh = 0;
        ecrit_nombre(c, c.c_h3o, "0");
        ecrit_nombre(c, c.c_oh, "0");
        if (!sommes_especes(c)) return false;
        calcule_activites(c, evaluation::conductivite);
        return true;
    }
    // Only H3O+ and OH- change from one iteration to the next: the other columns are summed
    // once and the two terms added to those sums.
    const bool par_difference = c.somme_h3o >= 0;
    // The H3O+ and OH- entries are zeroed and the rest summed once. Those totals are saved below,
    // and each iteration restores them and adds only the two new terms.
    if (par_difference) {
        c.mg_lu[static_cast<std::size_t>(c.somme_h3o)] = 0;
        c.mg_lu[static_cast<std::size_t>(c.somme_oh)] = 0;
        s.cations = s.anions = s.tds = s.force_ionique = s.somme_conductivite = 0;
        for (std::size_t i = 0; i < c.sommes.size(); ++i)
            if (static_cast<int>(i) != c.somme_h3o && static_cast<int>(i) != c.somme_oh)
                ajoute_espece(c, i);
    }
    const long double cations = s.cations, anions = s.anions, tds = s.tds, force = s.force_ionique;
    // For a pH at or below 0, both ions fall back to 1E-7 mol/L below.
    const long double h_ph = s.ph > 0 ? s.h_ph : 0;
    // OH- activity is 10^-(14 - pH); for example, pH 8 gives 1E-6 mol/L.
    const long double oh_ph = s.ph > 0 ? puissance_10(-(14 - s.ph)) : 0;
    // Three rounds. Each uses the γ of H3O+ and OH- from the previous round; the first uses the γ
    // = 1 set by une_passe. At pH 7 with γ = 1, h = 1E-7 mol/L.
    for (int iteration = 0; iteration < 3; ++iteration) {
        const long double gh = gamma_de(c, c.e_h3o);
        const long double goh = gamma_de(c, c.e_oh);
        long double h = 1E-7L, oh = 1E-7L;
        if (s.ph > 0 && gh > 0 && goh > 0) {
            h = h_ph / gh;
            oh = oh_ph / goh;
        }
        // mol/L × molar mass × 1000 gives mg/L.
        s.mg_h3o = c.masse(c.e_h3o) * h * 1000;
        s.mg_oh = c.masse(c.e_oh) * oh * 1000;
        // The cells are written once, after the last iteration; the iterations sum the
        // values themselves (the written text keeps 15 digits of them).
        fixe_nombre(c, c.c_h3o, s.mg_h3o);
        fixe_nombre(c, c.c_oh, s.mg_oh);
        if (par_difference) {
            s.cations = cations;
            s.anions = anions;
            s.tds = tds;
            s.force_ionique = force;
            ajoute_espece(c, static_cast<std::size_t>(c.somme_h3o));
            ajoute_espece(c, static_cast<std::size_t>(c.somme_oh));
            if (!racine_force_ionique(s)) return false;
        } else if (!sommes_especes(c)) {
            return false;
        }
        // The γ of the last iteration would feed no further one: the evaluations after the
        // loop (conductivity, then the complete one before any cell) set them again.
        if (iteration < 2) calcule_activites(c, evaluation::ions_h);
    }
    // The cells are written once, and mg_lu takes the value of the written text.
    ecrit_nombre(c, c.c_h3o, formate_general(s.mg_h3o));
    ecrit_nombre(c, c.c_oh, formate_general(s.mg_oh));
    const long double m_h3o = c.masse(c.e_h3o);
    const long double m_hco3 = c.masse(c.e_hco3);
    std::optional<long double> hco3;
    // egal_h gives HCO3 the mmol of H3O+, converted with the HCO3 mass. zero writes 0.
    // ne_pas_modifier and balance_nulle leave the cell here; balance_nulle is written in
    // valeurs_balance_nulle.
    switch (o.choix_hco3) {
    case calcul_hco3::egal_h:
        if (m_h3o > 0) hco3 = m_hco3 * (s.mg_h3o / m_h3o);
        break;
    case calcul_hco3::depuis_co2: {
        const long double co2 = mmol_de(c, c.e_co2);
        // HCO3 in mmol is K1 × CO2 mmol × 1000 / H3O+ mmol. K1 is taken at the reference
        // temperature, not the water's, and the result is scaled to mg/L by the HCO3 mass.
        if (co2 > 0 && s.mg_h3o > 0)
            hco3 = m_hco3 * co2 * 1000 / s.mg_h3o * m_h3o *
                   puissance_10(c.constantes.log_k(c.k1, t_reference_kelvin));
        break;
    }
    case calcul_hco3::zero:
        hco3 = 0;
        break;
    default:
        break;
    }
    if (hco3) ecrit_nombre(c, c.c_hco3, formate_general(*hco3));
    // The sums are redone so that they match the H3O+, OH- and HCO3 texts just written.
    if (!sommes_especes(c)) return false;
    calcule_activites(c, evaluation::conductivite);
    return true;
}

// Step 6: Al from H3O+, used from the next pass on.
void aluminium(contexte_passe& c) {
    // The cell is written with c.ecrit, not ecrit_nombre, so mg_lu keeps the number read. This
    // analysis's sums are already made by this point.
    const options_calcul& o = c.options;
    if (!o.calcul_al_actif || c.c_al < 0) return;
    const long double m_h3o = c.masse(c.e_h3o);
    // h is the mmol/L of H3O+ computed from its mg/L; a zero mass gives 0.
    const long double h = m_h3o > 0 ? c.etat.mg_h3o / m_h3o : 0;
    switch (o.choix_al) {
    case calcul_al::egal_h:
        c.ecrit(c.c_al, formate_general(c.masse(c.e_al) * h));
        break;
    case calcul_al::quatre_h:
        c.ecrit(c.c_al, formate_general(c.masse(c.e_al) * 4 * h));
        break;
    case calcul_al::zero:
        c.ecrit(c.c_al, "0");
        break;
    default:
        break;
    }
}

// Appends cadre_droite(aligne_decimale(valeur, 4), 10), the input field of a species cell,
// without the two intermediate strings when the value is ASCII (as numbers are).
void ajoute_valeur_alignee(std::string& cellule, std::string_view valeur) {
    // Any byte of 0x80 or above takes the generic padding path, which counts characters rather
    // than bytes.
    for (const char ch : valeur)
        if (static_cast<unsigned char>(ch) >= 0x80) {
            cellule += cadre_droite(aligne_decimale(valeur, 4), 10);
            return;
        }
    // Example with ',' as separator: "12,5" has p = 3, so marge = 2, giving 4 spaces before and,
    // as 4 + 4 = 8 < 10, 4 spaces after. "7" gives marge 3: 6 spaces before and 6 after.
    const long n = static_cast<long>(valeur.size());
    const auto separateur = valeur.find(separateur_decimal());
    long marge = 0; // in characters, two spaces each
    if (separateur == std::string_view::npos) {
        if (n < 4) marge = 4 - n;
    } else {
        const long p = static_cast<long>(separateur) + 1;
        if (p <= 4) marge = 4 - p + 1;
    }
    cellule.append(static_cast<std::size_t>(2 * marge), ' ');
    cellule.append(valeur);
    const long largeur = 2 * marge + n;
    if (largeur < 10) cellule.append(static_cast<std::size_t>(2 * (10 - largeur)), ' ');
}

// Appends nombre_ou_vide(x, 5, 5), whose most frequent text, a zero, is formatted once per pass.
void ajoute_nombre_5_5(const contexte_passe& c, std::string& cellule, long double x) {
    if (x == 0)
        cellule += c.zero_5_5;
    else
        ajoute_nombre_ou_rien(cellule, x, 5, 5);
}

// Step 7: activities at the water temperature and the four-field species cells.
void cellules_especes(contexte_passe& c) {
    // The complete evaluation must come first, since the cells take γ and activity at the water's
    // temperature.
    calcule_activites(c, evaluation::complete);
    // Species of equal charge and size parameters share γ, and a missing species writes 0
    // twice: those texts are formatted once.
    auto& gammas = c.gammas_ecrits;
    c.nb_gammas_ecrits = 0;
    for (const colonne_espece& ce : c.activites) {
        const espece& e = c.especes.especes()[static_cast<std::size_t>(ce.espece - 1)];
        const etat_espece& x = c.etat.especes[static_cast<std::size_t>(ce.espece)];
        // The typed value is kept before its cell is rewritten in place.
        c.valeur_lue.assign(premier_champ(c.cellule(ce.colonne)));
        std::string& cellule = c.nouvelle_cellule(ce.colonne);
        ajoute_valeur_alignee(cellule, c.valeur_lue);
        cellule += " | ";
        // A neutral species shows its mmol, a charged one its meq.
        ajoute_nombre_5_5(c, cellule, e.charge == 0 ? x.mmol : x.meq);
        cellule += "  | ";
        const contexte_passe::gamma_ecrit* g = nullptr;
        // A linear search among the γ texts formatted for this analysis, by exact equality.
        // Entries are reused across analyses and only the first nb_gammas_ecrits are current,
        // which avoids a new allocation per analysis.
        for (std::size_t k = 0; k < c.nb_gammas_ecrits; ++k)
            if (gammas[k].gamma == x.gamma) {
                g = &gammas[k];
                break;
            }
        if (!g) {
            if (c.nb_gammas_ecrits == gammas.size()) gammas.emplace_back();
            auto& nouveau = gammas[c.nb_gammas_ecrits++];
            nouveau.gamma = x.gamma;
            nouveau.texte.clear();
            ajoute_nombre_ou_rien(nouveau.texte, x.gamma, 5, 5);
            g = &nouveau;
        }
        cellule += g->texte;
        cellule += "  | ";
        ajoute_nombre_5_5(c, cellule, x.activite);
    }
}

// Step 8: balance, TDS and the sums of ions.
void balance_et_tds(contexte_passe& c, bilan_calcul& bilan) {
    etat_analyse& s = c.etat;
    // Example: 5 meq of cations and 4 of anions give (5 − 4) / 9 × 100 ≈ 11.1 %. With no ions at
    // all, the four cells are emptied and nothing enters the statistics.
    const long double somme = s.cations + s.anions;
    s.balance_calculee = somme != 0;
    s.balance = 0;
    if (!s.balance_calculee) {
        c.vide(c.c_balance);
        c.vide(c.c_tds);
        c.vide(c.c_cations);
        c.vide(c.c_anions);
        return;
    }
    s.balance = (s.cations - s.anions) / somme * 100;
    c.ecrit(c.c_balance, texte_balance(s.balance));
    // The TDS cell holds two numbers: TDS, and TDS minus 31 × the HCO3 meq.
    ecrit_deux_nombres(c, c.c_tds, s.tds, 5, 0, "      | ", s.tds - 31 * meq_de(c, c.e_hco3), 4, 0);
    ecrit_nombre_seul(c, c.c_cations, s.cations, 5, 5);
    ecrit_nombre_seul(c, c.c_anions, s.anions, 5, 5);
    bilan.balance.ajoute(s.balance);
}

// The hint of the refaire column.
std::string texte_refaire(const contexte_passe& c) {
    const long double bal = c.etat.balance;
    const long double cc = c.etat.ecart_conductivite;
    std::string t;
    // For |balance| > 7, the hint follows the sign of balance × gap. Otherwise a gap of 10 % or
    // more gives "tout +et-", else "+" or "-". The tests below each prefix the text, so the last
    // one that holds ends up leftmost.
    if (std::fabs(bal) > 7)
        t = bal * cc > 0 ? "+ cations" : "- anions";
    else if (std::fabs(cc) >= 10)
        t = "tout +et-";
    else
        t = bal * cc > 0 ? "+" : "-";
    const auto meq = [&](int e) { return meq_de(c, e); };
    if (meq(c.e_cl) < meq(c.e_no2)) t = "? NO2 <=> Cl " + t;
    if (meq(c.e_so4) < meq(c.e_po4)) t = "? PO4 <=> SO4 " + t;
    if (meq(c.e_no3) < meq(c.e_br)) t = "? Br <=> NO3" + t;
    if (c.e_no3 > 0 && c.etat.especes[static_cast<std::size_t>(c.e_no3)].mg > 50)
        t = "? (H)NO3 >50" + t;
    if (meq(c.e_na) < meq(c.e_k)) t = "? Na <=> K " + t;
    if (meq(c.e_ca) < meq(c.e_f)) t = "? F et Ca  " + t;
    return t;
}

// Step 9: cCALC, cC±% and refaire.
void conductivite_calculee(contexte_passe& c, bilan_calcul& bilan) {
    etat_analyse& s = c.etat;
    long double tc = c.options.temperature_table;
    // A table temperature of 0 is treated as 25 °C.
    if (tc == 0) tc = 25;
    // At 20 °C, the divisor is 1 + 0.023 × 5 = 1.115. Above 40000, the excess is divided by 1.5,
    // so 46000 becomes 44000.
    long double x = s.somme_conductivite / (1 + 0.023L * (25 - tc));
    if (x > 40000) x = (x - 40000) / 1.5L + 40000;
    s.conductivite_calculee = x;
    // Decimals: 3 below 1, 1 below 10, 0 otherwise.
    const int decimales = x < 1 ? 3 : x < 10 ? 1 : 0;
    s.ecart_conductivite_calcule = false;
    s.ecart_conductivite = 0;
    const std::string_view mesure = vue_sans_espaces(c.cellule(c.c_c25));
    // The gap is computed only when c25°C holds more than a lone separator. Example: 550 computed
    // and 450 measured give (100 × 100) / 1000 = 10 %. A zero sum of the two gives 100.
    if (!mesure.empty() && mesure != "," && mesure != ".") {
        const long double mesuree = lit_nombre(mesure);
        s.ecart_conductivite = x + mesuree == 0 ? 100 : (x - mesuree) * 100 / (x + mesuree);
        s.ecart_conductivite_calcule = true;
        c.ecrit(c.c_ccalc, nombre_ou_vide(x, 5, decimales));
        c.ecrit(c.c_ecart, texte_ecart_conductivite(s.ecart_conductivite));
        bilan.conductivite.ajoute(s.ecart_conductivite);
        c.ecrit(c.c_refaire, texte_refaire(c));
        return;
    }
    // Without a measure, cCALC is written only when positive, and the gap and hint cells are
    // emptied.
    if (x > 0)
        c.ecrit(c.c_ccalc, nombre_ou_vide(x, 5, decimales));
    else
        c.vide(c.c_ccalc);
    c.vide(c.c_ecart);
    c.vide(c.c_refaire);
}

// Step 12: the values that cancel the balance, and the balancing HCO3.
void valeurs_balance_nulle(contexte_passe& c) {
    etat_analyse& s = c.etat;
    const long double meq_hco3 = meq_de(c, c.e_hco3);
    const long double m_hco3 = c.masse(c.e_hco3);
    // h is the HCO3 mg/L that cancels the balance: its meq plus the cation excess, times its mass.
    // With 5 meq of cations, 4 of anions and 2 of HCO3, h is 3 × the HCO3 mass.
    const long double h = (meq_hco3 + s.cations - s.anions) * m_hco3;
    ecrit_deux_nombres(c, c.c_bal_hco3, h, 5, 0, " |", meq_hco3 * m_hco3, 4, 1);

    const long double meq_ca = meq_de(c, c.e_ca);
    // g is the Ca mg/L that cancels the balance. Its meq plus the anion excess, times the Ca mass,
    // is halved to turn meq into mmol for a doubly charged ion.
    const long double g = (meq_ca + s.anions - s.cations) * c.masse(c.e_ca) / 2;
    long double f1 = 0, f2 = 0;
    if (meq_ca != 0) {
        // f1 is the factor on the Ca meq that cancels the balance. f2 is the factor derived from
        // the gap between measured and computed conductivity, and stays 0 without Ca or with γ of
        // Ca not above 0.
        f1 = (meq_ca + s.anions - s.cations) / meq_ca;
        const long double mesuree = c.c_c25 >= 0 ? lit_nombre(c.cellule(c.c_c25)) : 0;
        const long double gamma_ca = gamma_de(c, c.e_ca);
        if (gamma_ca > 0)
            f2 = (mesuree - s.conductivite_calculee) * 20.04L / 56 / (meq_ca * 20.04L) / gamma_ca +
                 1;
    }
    std::string p1 = "-";
    // A factor outside 0.1..10 is shown as "-". An f1 whose text is 1, the separator and 0 is
    // shown as "1".
    if (!(f1 < 0.1L || f1 > 10)) {
        p1 = nombre_ou_vide(f1, 2, 1);
        if (vue_sans_espaces(p1) == std::string{'1', separateur_decimal(), '0'}) p1 = "1";
    }
    std::string p2 = f2 < 0.1L || f2 > 10
                         ? "-  | " + nombre_ou_vide(g, 5, 2)
                         : nombre_ou_vide(f2, 2, 1) + "  |  " + nombre_ou_vide(g, 5, 2);
    c.ecrit(c.c_bal_ca, "   " + p1 + "  |  " + p2);

    // calcule_tout runs a second pass for this choice, which sums the HCO3 written here.
    if (c.options.avec_h && c.options.choix_hco3 == calcul_hco3::balance_nulle)
        // A concentration is never negative: anions beyond what bicarbonate can balance give 0.
        c.ecrit(c.c_hco3, h > 0 ? nombre_ou_vide(h, 5, 0) : std::string("0"));
}

// Step 14: the calcium-bicarbonate correction.
void correction_bca(contexte_passe& c, generateur_normal& alea, bilan_calcul& bilan,
                    bool premiere) {
    const options_calcul& o = c.options;
    if (!o.correction_bca || c.c_bca_ca < 0) return;
    const etat_analyse& s = c.etat;
    // The legends are written only on the first analysis, when groups are reassigned, the table
    // has more than 9 rows and 2 columns, and its first legend is empty, so typed legends are not
    // overwritten.
    if (premiere && o.reaffecter_groupes && o.legendes && o.legendes->nb_lignes() > 9 &&
        o.legendes->nb_colonnes() > 1 && est_vide(o.legendes->cellule(1, 1))) {
        const std::string& lim = o.limite_correction_tds_texte;
        const std::string textes[9] = {
            "1-ca bic cter : TDS = .8 x cter => g1=OK",
            "2-ca bic cter : TDS < de " + lim + "  BCa_..",
            "3-ca bic cter : TDS > de " + lim + " BCa_..",
            "4-copier c25Lab sur c25°C (clab sur cter)...",
            "5-cter? clab? mais tous les ions => cter=cCalc",
            "6-cter? clab? ou TDS = 0",
            "7-Bic vide parmis les anions, Ca<>0 ",
            "8-Ca vide parmis les cations, bic<>0 => BCa_ca",
            "9-Bic et Ca vides",
        };
        for (int i = 0; i < 9; ++i)
            o.legendes->ecrit(1, i + 1, textes[i]);
    }
    const long double meq_ca = meq_de(c, c.e_ca), meq_mg = meq_de(c, c.e_mg),
                      meq_na = meq_de(c, c.e_na);
    const long double meq_hco3 = meq_de(c, c.e_hco3);
    const long double m_ca = c.masse(c.e_ca), m_hco3 = c.masse(c.e_hco3);
    long double mmol_ca = mmol_de(c, c.e_ca), mmol_hco3 = mmol_de(c, c.e_hco3);
    long double tds = s.tds;
    const long double bal = s.balance;
    const bool c25_vide = est_vide(c.cellule(c.c_c25));
    const bool lab_vide = est_vide(c.cellule(c.c_c25lab));
    const long double mesuree = c25_vide ? 0 : lit_nombre(c.cellule(c.c_c25));
    // Case 6, or 5 with Ca, Mg, Na and HCO3 all present, applies with no conductivity at all or
    // TDS < 1. Case 4 applies when only the lab value exists. Otherwise d = TDS − measured ×
    // coefficient gives 1, 3 or 2. Example: TDS 500, measured 500, coefficient 0.85 and limit 20
    // give d = 75, hence case 3.
    int cas = 10;
    if ((c25_vide && lab_vide) || tds < 1) {
        cas = 6;
        if (meq_ca != 0 && meq_mg != 0 && meq_na != 0 && meq_hco3 != 0) cas = 5;
    } else if (c25_vide) {
        cas = 4;
    } else {
        const long double d = tds - mesuree * o.coef_085_tds_ec;
        const long double lim = o.limite_correction_tds;
        cas = std::fabs(d) <= lim ? 1 : d > lim ? 3 : 2;
        // Cases 8 and 7 replace the missing Ca or HCO3 with |d| divided by a constant. Case 9
        // below overrides both.
        if (meq_ca == 0 && meq_hco3 != 0 && bal != -100) {
            cas = 8;
            mmol_ca = std::fabs(d) / 40.08L;
        }
        if (meq_hco3 == 0 && meq_ca != 0 && bal != 100) {
            cas = 7;
            mmol_hco3 = std::fabs(d) / 60.01L;
        }
        if ((meq_hco3 == 0 && meq_ca == 0) || std::fabs(bal) > 99.9L) cas = 9;
    }
    // The group cell receives the case number only when groups are reassigned, and before the
    // return on zero Ca.
    if (o.reaffecter_groupes) c.ecrit(c.c_groupe, std::to_string(cas));
    if (mmol_ca == 0) return;
    // Beyond the balance limit, a positive balance raises HCO3 and a negative one raises Ca. e
    // randomly blurs the change by floutage_balance %, and TDS swaps the old mg/L for the new.
    if (std::fabs(bal) > o.balance_limite_correction) {
        const long double e = 1 + alea.tire() * o.floutage_balance / 100;
        if (bal >= 0) {
            tds -= meq_hco3 * m_hco3;
            mmol_hco3 = (meq_hco3 + s.cations - s.anions) * e;
            tds += m_hco3 * mmol_hco3;
        } else {
            tds -= mmol_ca * m_ca;
            const long double x = (meq_ca + s.anions - s.cations) * e;
            mmol_ca = x / 2;
            tds += m_ca * x / 2;
        }
    }
    // A random offset of the TDS target, scaled by floutage_gaussien / 3.
    const long double e2 = alea.tire() * o.floutage_gaussien / 3;
    // Case 1 copies the first fields of Ca, HCO3 and TDS unchanged.
    if (cas == 1) {
        c.ecrit(c.c_bca_ca, std::string(premier_champ(c.cellule(c.c_ca))));
        c.ecrit(c.c_bca_bic, std::string(premier_champ(c.cellule(c.c_hco3))));
        c.ecrit(c.c_bca_tds, std::string(premier_champ(c.cellule(c.c_tds))));
    }
    if (cas == 2 || (cas == 3 && o.limite == limite_bca::groupes_2_et_3)) {
        const long double t = mesuree * o.coef_085_tds_ec + e2;
        const long double p = tds - t;
        c.ecrit(c.c_bca_ca, nombre_ou_vide(mmol_ca * m_ca - p / 162.1142L * 40.08L, 4, 2));
        c.ecrit(c.c_bca_bic,
                nombre_ou_vide(mmol_hco3 * m_hco3 - p / 162.1142L * 2 * 61.0171L, 4, 2));
        c.ecrit(c.c_bca_tds, nombre_ou_vide(t, 4, 2));
    }
    // A water with Ca below half the cations or HCO3 below half the anions overwrites any values
    // written above with the uncorrected ones and the message, and sets the pass flag.
    if ((meq_ca < s.cations / 2 || meq_hco3 < s.anions / 2) && std::fabs(bal) != 100) {
        c.ecrit(c.c_bca_ca, nombre_ou_vide(mmol_ca * m_ca, 4, 2));
        c.ecrit(c.c_bca_bic, nombre_ou_vide(mmol_hco3 * m_hco3, 4, 2));
        c.ecrit(c.c_bca_tds, " | " + o.texte_eau_non_bicarbonatee);
        bilan.bca_eau_non_bicarbonatee = true;
    }
}

// Step 3: temperature and pH.
void temperature_et_ph(contexte_passe& c, bilan_calcul& bilan) {
    etat_analyse& s = c.etat;
    const std::string_view t = vue_sans_espaces(c.cellule(c.c_temperature));
    // A missing T°C takes the table temperature.
    s.temperature_c = t.empty() ? c.options.temperature_table : lit_nombre(t);
    s.temperature_k = s.temperature_c + 273.15L;
    // No water is at or below absolute zero; the constants and Debye-Hückel terms would
    // have no value there.
    if (!(s.temperature_k > 0)) s.temperature_k = t_reference_kelvin;
    const std::string_view ph = vue_sans_espaces(c.cellule(c.c_ph));
    // A missing pH counts as 7. An out-of-range pH is recorded with its row and text, but it is
    // still used.
    s.ph = ph.empty() || ph == "," || ph == "." ? 7 : lit_nombre(ph);
    s.h_ph = puissance_10(-s.ph);
    if ((s.ph < 0 || s.ph > 14) && c.options.signale_ph_errone)
        bilan.ph_errones.push_back({s.ligne, std::string(ph)});
}

// One run over the table.
void une_passe(contexte_passe& c, suivi_calcul* suivi, generateur_normal& alea,
               bilan_calcul& bilan) {
    table_analyses& t = c.table;
    const int n = t.nb_analyses();
    // The statistics are reset for each pass, so the second pass of balance_nulle replaces the
    // first one's figures; only passes accumulates.
    bilan.balance = {};
    bilan.conductivite = {};
    bilan.ph_errones.clear();
    bilan.bca_eau_non_bicarbonatee = false;
    bilan.nb_calculees = 0;
    ++bilan.passes;
    for (int r = 1; r <= n; ++r) {
        // Progress is reported on the first and last rows and every 20 rows.
        if (suivi && (r == 1 || r == n || r % 20 == 0)) suivi->update(r, n);
        etat_analyse& s = c.etat;
        s.ligne = r;
        for (auto& e : s.especes)
            e = {};
        // γ = 1 is the start of the first hydronium round.
        if (c.e_h3o > 0) s.especes[static_cast<std::size_t>(c.e_h3o)].gamma = 1;
        if (c.e_oh > 0) s.especes[static_cast<std::size_t>(c.e_oh)].gamma = 1;
        s.carbonates = {};
        // The order matters. h_ph is set before the silica and the sums, the balance before the
        // conductivity step that writes refaire, and cCALC before valeurs_balance_nulle reads it.
        temperature_et_ph(c, bilan);
        speciation_silice(c);
        lit_nombres(c);
        if (!hydronium_et_sommes(c)) {
            // A negative ionic strength stops the pass at this row and leaves the rows after it
            // untouched.
            bilan.ligne_force_negative = r;
            return;
        }
        aluminium(c);
        cellules_especes(c);
        balance_et_tds(c, bilan);
        conductivite_calculee(c, bilan);
        indices_saturation(c);
        equilibres_carbonates(c);
        const contexte_indicateurs indicateurs{t,
                                               r,
                                               c.especes,
                                               s,
                                               c.options.tritium_initial,
                                               c.options.demi_vie_tritium,
                                               c.colonnes_indicateurs_passe,
                                               c.especes_indicateurs_passe};
        calcule_indicateurs(etape_indicateurs::durete_rapports, indicateurs);
        valeurs_balance_nulle(c);
        calcule_indicateurs(etape_indicateurs::redox_carbone_tritium, indicateurs);
        // r == 1 lets the legends be written only once per pass.
        correction_bca(c, alea, bilan, r == 1);
        ++bilan.nb_calculees;
        // Cancellation is checked after each complete row, so no row is left half written.
        if (suivi && suivi->cancel_requested()) {
            bilan.arrete = true;
            return;
        }
    }
}

} // namespace

} // namespace detail_calcul

bilan_calcul calcule_tout(table_analyses& table, const table_especes& especes,
                          const table_constantes& constantes, const options_calcul& options,
                          suivi_calcul* suivi, generateur_normal* alea) {
    using namespace detail_calcul;
    bilan_calcul bilan;
    bilan.nb_analyses = table.nb_analyses();
    // An empty table returns at once, and no columns are created.
    if (bilan.nb_analyses == 0) return bilan;
    // A table read from a data file with few columns (a legacy file of n, Nom, Libellé, Date
    // and Ca, say) is in auto-add mode: the columns of the results and the ends of the ion
    // range are created, so that the pass has its range and somewhere to write.
    if (table.ajout_automatique()) complete_colonnes_catalogue(table);
    const auto debut = std::chrono::steady_clock::now();
    std::optional<generateur_normal> alea_systeme;
    // A generator is created locally when the caller gives none, and it lives until the return.
    if (!alea) alea = &alea_systeme.emplace();
    contexte_passe c(table, especes, constantes, options);
    // balance_nulle with H+ needs two passes: the first writes the balancing HCO3, the second sums
    // it.
    const int passes = options.avec_h && options.choix_hco3 == calcul_hco3::balance_nulle ? 2 : 1;
    for (int p = 0; p < passes; ++p) {
        une_passe(c, suivi, *alea, bilan);
        if (bilan.arrete || bilan.ligne_force_negative) break;
    }
    // The concentration factor runs only after complete passes. Its progress callback returns
    // false on cancellation, and a false result sets arrete.
    if (!bilan.arrete && !bilan.ligne_force_negative && options.facteur_concentration) {
        const auto masse = [&especes](std::string_view nom) {
            // The mass is the record's 'M' value.
            return especes.valeur_espece('M', nom);
        };
        const auto progression = [suivi](int fait, int total) {
            if (!suivi) return true;
            suivi->update(fait, total);
            return !suivi->cancel_requested();
        };
        bilan.arrete = !ajoute_facteur_concentration(table, masse, progression);
    }
    // The duration covers the column completion, all passes and the concentration factor.
    bilan.duree_calcul_s =
        std::chrono::duration<double>(std::chrono::steady_clock::now() - debut).count();
    return bilan;
}

} // namespace ondavia
