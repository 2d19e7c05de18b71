// The call point of the derived indicators; their computations are written apart.
#include "core/computation/indicators_hook.hpp"

namespace ondavia {

// Nothing is written yet: the indicator columns keep their contents.
void calcule_indicateurs(etape_indicateurs, const contexte_indicateurs&) {}

} // namespace ondavia
