// Numbers written with a pattern of optional decimals ("0.##", "0.####", "0.##########").
#pragma once

#include <string>

namespace ondavia {

// x written as the pattern "0." followed by `decimales` "#" writes it: at least one integer
// digit, at most `decimales` decimals, trailing zeros and a trailing separator dropped, the
// table's decimal separator (separateur_decimal()). Rounding is done on the decimal digits
// of x taken to 18 significant digits, halves away from zero, so 1.005 gives "1.01" with 2
// decimals. A value that rounds to zero is "0", without a sign. Magnitudes of 1E18 and
// more are written in scientific notation with up to 15 significant digits ("1E4000");
// NaN and infinities give "NAN", "INF" and "-INF". `decimales` is taken between 0 and 30.
std::string formate_motif(long double x, int decimales);

} // namespace ondavia
