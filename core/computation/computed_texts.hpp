// Texts of computed cells that depend only on one number: balance, conductivity gap,
// Ryznar class, Langelier tendency.
#pragma once

#include <string>
#include <string_view>

namespace ondavia {

// Integer rounding of the "0" format: halves away from zero.
long double arrondi_entier(long double x);

// Balance cell: "+" |Bal| rounded and "%" when Bal > -0.5 ("+0%"), else " " Bal rounded and
// "%" (' -12%').
std::string texte_balance(long double balance);
// cC±% cell: as the balance, without the leading space of negative values ("-12%").
std::string texte_ecart_conductivite(long double ecart);

// Ryznar class of RI: "hors cadre" below 4, then "Très incrustante" [4,5), "Faiblement
// incrustante" [5,6), "Equilibre" [6,7), "Légèrement corrosive" [7,7.5), "Fortement
// corrosive" [7.5,9), "Très fortement corrosive" from 9.
std::string_view classe_ryznar(long double ri);
// Langelier tendency: "eau agressive" when LSI < 0, else "eau incrustante".
std::string_view tendance_langelier(long double lsi);

} // namespace ondavia
