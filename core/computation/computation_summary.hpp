// The texts of the summary shown after the computation pass, assembled from numbered messages.
#pragma once

#include "core/computation/computation_pass.hpp"

#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace ondavia {

struct textes_bilan {
    std::vector<std::string> statut; // status line messages, in order (968, 966, and 967 when met)
    std::string balance;             // " Bal% = " mean " % "
    std::string conductivite;        // "  cC% = " mean " % "
    std::string etendue_balance;     // " " message 1380 " " max - min " % "
    std::string etendue_conductivite;
    std::string nombre; // N " " message 97
    std::string temps;  // compute time, with the read time after a read
    std::string total;  // "TOTAL   " hh:mm:ss
    std::string alerte; // when read and compute took more than 30 s (messages 973, 972, 971)
};

// The summary texts of `bilan`; `message` gives the catalogue's text n; `duree_lecture_s` is
// the read time when the pass followed a file read. Means are over the analyses where the
// figure was computed; a figure computed nowhere gives "-".
textes_bilan textes_du_bilan(const bilan_calcul& bilan,
                             const std::function<std::string(int)>& message,
                             std::optional<double> duree_lecture_s = std::nullopt);

} // namespace ondavia
