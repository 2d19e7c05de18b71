// The text a spreadsheet shows for a number: its number format (General, fixed decimals,
// thousands, percent, scientific, dates and times) applied to the stored value.
#pragma once

#include <string>
#include <string_view>

namespace ondavia {

// What a format code does to a number.
struct format_nombre {
    enum class sorte { general, nombre, pourcent, scientifique, date, texte } genre = sorte::general;
    int decimales = 0;
    bool milliers = false;
    bool heure = false;   // a date format that shows the time
    bool jour = true;     // a date format that shows the day (false for a time alone)
    std::string prefixe, suffixe; // literal text around the number ("0.0 \"mg/L\"")
};

// The format of a code ("0.00", "#,##0", "0%", "0.00E+00", "dd/mm/yyyy", "General", ...),
// from its first section; unknown codes count as General.
format_nombre analyse_format(std::string_view code);
// The format of a built-in number format id of the .xlsx files (0 General, 1 "0", 2 "0.00",
// 3 "#,##0", 4 "#,##0.00", 9 "0%", 10 "0.00%", 11 "0.00E+00", 14..22 dates and times, ...).
format_nombre format_predefini(int id);

// The text of `valeur` in format `f`; dates are days since 30/12/1899 (`depuis_1904`: since
// 1/1/1904), shown day/month/year. "." is the decimal mark and "," the thousands
// separator, which the import reads either way.
std::string texte_affiche(double valeur, const format_nombre& f, bool depuis_1904 = false);

// A number as a General cell shows it: up to 15 significant digits, no trailing zeros,
// scientific notation below 1e-9 and from 1e15.
std::string texte_general(double valeur);

} // namespace ondavia
