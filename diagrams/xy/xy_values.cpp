// Values of the XY diagram's axes.
#include "diagrams/xy/xy_values.hpp"

#include "core/cell_numbers.hpp"
#include "core/cell_text.hpp"
#include "core/column_catalogue.hpp"

#include <algorithm>
#include <cmath>

namespace ondavia {

namespace {

// Position of a name in the standard column catalogue, −1 when absent.
int position_catalogue(std::string_view nom) {
    const auto& c = catalogue_colonnes();
    // A linear search, repeated on every call.
    const auto it = std::find(c.begin(), c.end(), nom);
    return it == c.end() ? -1 : static_cast<int>(it - c.begin());
}

// The first bar field of a cell, as a view.
std::string_view premier_champ(std::string_view cellule) {
    // The text before the first '|' is trimmed, or the whole cell is used when it has no bar.
    return vue_sans_espaces(cellule.substr(0, cellule.find('|')));
}

} // namespace

bool dans_bloc_ions(std::string_view nom) {
    // Both bounds are computed once, on the first call. A name missing from the catalogue has p =
    // −1 and is rejected by the p >= 0 test.
    static const int debut = position_catalogue("Ca");
    static const int fin = position_catalogue("SiO2");
    const int p = position_catalogue(nom);
    return p >= 0 && p >= debut && p <= fin;
}

const std::vector<std::string>& libelles_unites() {
    static const std::vector<std::string> l{"(meq/L)", "(mg/L)", "(mmol/L)", "", "(µS/cm)", "(mS/cm)", "‰"};
    return l;
}

int unite_de_colonne(std::string_view nom, unite_xy unite) {
    enum { meq = 0, mg = 1, vide = 3, micro = 4, pour_mille = 6 };
    // The column list: n, TDS, Libellé, Groupe, then the catalogue from T°C on.
    int position = -1;
    if (nom == "n") position = 0;
    else if (nom == "TDS") position = 1;
    else if (nom == "Libellé") position = 2;
    else if (nom == "Groupe") position = 3;
    else {
        const int p = position_catalogue(nom), t = position_catalogue("T°C");
        // Columns from "T°C" on take their catalogue offset plus 4, after the four fixed entries.
        // A column six places past "T°C" gets position 10 and so the mg label.
        if (p >= t && t >= 0) position = p - t + 4;
    }
    switch (position) {
    case 0: case 2: case 3: case 4: case 5: case 15: case 16: case 52: return vide;
    case 1: case 10: case 11: case 12: return mg;
    case 6: case 7: case 8: case 9: return micro;
    case 17: case 18: return meq;
    case 50: case 51: case 53: return pour_mille;
    default: break;
    }
    // An unknown column (−1) or a position from 55 up gets the empty label. Other positions follow
    // the mode: meq in meq mode, mg otherwise.
    if (position < 0 || position >= 55) return vide;
    return unite == unite_xy::meq ? meq : mg;
}

lecteur_axe_xy::lecteur_axe_xy(const table_analyses& table, const table_especes& especes, std::string_view nom,
                               unite_xy unite, bool axe_x, bool valeur_absolue)
    : table_(table), nom_(nom), colonne_(table.cherche_colonne(nom)), unite_(unite), axe_x_(axe_x),
      absolue_(valeur_absolue) {
    // The column's kind is worked out once here, so each valeur call only reads flags. The mass
    // and charge are looked up only for ions.
    ions_ = dans_bloc_ions(nom);
    isotope_ = nom == "18O" || nom == "2H" || nom == "3H";
    premier_mot_ = nom == "cCALC" || nom == "Bal=0% si HCO3=";
    if (ions_) {
        masse_ = especes.valeur_espece('M', nom);
        charge_ = static_cast<int>(especes.valeur_espece('Q', nom));
    }
}

long double lecteur_axe_xy::valeur(int ligne) const {
    if (colonne_ < 0) return 0;
    // Column 0 returns the row index itself rather than reading a cell.
    if (colonne_ == 0) return ligne;
    const std::string& cellule = table_.cellule(colonne_, ligne);
    long double v = 0;
    if (!ions_) {
        // mg/L mode: the second field (a difference in mg/L) when the cell has one; pH,
        // conductivity or isotopes, which have none, keep their own value.
        std::string second;
        // Only mg/L mode consults the second bar field; the other modes read the whole cell.
        if (unite_ == unite_xy::mg) second = champ(cellule, 2);
        v = lire_nombre(est_vide(second) ? std::string_view(cellule) : std::string_view(second));
        if (absolue_) v = std::fabs(v);
    } else if (unite_ == unite_xy::facteur_concentration && axe_x_) {
        // Only X reads the fifth field in factor mode. Y falls through, divides by the mass and
        // skips the charge, giving mmol/L.
        v = lire_nombre(champ(cellule, 5));
    } else {
        v = lire_nombre(cellule);
        // With a cell of 80, masse 40 and charge 2, meq mode gives 4 and factor mode on Y gives 2.
        // A zero mass leaves the value unconverted instead of dividing by zero.
        if (unite_ != unite_xy::mg && masse_ != 0) {
            v /= masse_;
            if (unite_ == unite_xy::meq && charge_ != 0) v *= std::abs(charge_);
        }
    }
    // NaN or infinity from the conversion becomes 0.
    return std::isfinite(v) ? v : 0;
}

bool lecteur_axe_xy::vide(int ligne) const {
    // Column n (0) and a missing column are never reported as empty.
    if (colonne_ <= 0) return false;
    return premier_champ(table_.cellule(colonne_, ligne)).empty();
}

bool lecteur_axe_xy::isotope_absent(int ligne) const {
    // Here the whole cell must be empty, unlike vide, which looks only at the first field.
    return isotope_ && colonne_ >= 0 && est_vide(table_.cellule(colonne_, ligne));
}

std::string lecteur_axe_xy::texte_regression(int ligne) const {
    // Callers check colonne_ >= 0 before calling, as both valeur_regression and valeur_histogramme
    // do.
    const std::string& cellule = table_.cellule(colonne_, ligne);
    if (ions_ && unite_ == unite_xy::meq) return coupe_espaces(champ(cellule, 2));
    if (ions_ && unite_ == unite_xy::facteur_concentration) return coupe_espaces(champ(cellule, 5));
    if (premier_mot_) {
        const std::string_view t = vue_sans_espaces(cellule);
        // The cell is trimmed and then cut at its first space, keeping only the leading number.
        return std::string(t.substr(0, t.find(' ')));
    }
    return std::string(premier_champ(cellule));
}

std::optional<long double> lecteur_axe_xy::valeur_regression(int ligne) const {
    if (colonne_ < 0 || vide(ligne)) return std::nullopt;
    const std::string t = texte_regression(ligne);
    // A lone "-" and any non-numeric text give no value, so the regression skips that analysis.
    if (t.empty() || t == "-" || !est_nombre(t)) return std::nullopt;
    const long double v = lire_nombre(t);
    if (!std::isfinite(v)) return std::nullopt;
    return v;
}

long double lecteur_axe_xy::valeur_histogramme(int ligne) const {
    if (colonne_ < 0) return 0;
    // Unlike valeur, no mass or charge conversion is applied; the text is read as the regression
    // reads it.
    const long double v = lire_nombre(texte_regression(ligne));
    return std::isfinite(v) ? v : 0;
}

} // namespace ondavia
