// The two text tests of the import's heading and name rules.
#pragma once

#include <string_view>

namespace ondavia {

inline bool contient(std::string_view texte, std::string_view partie) {
    return texte.find(partie) != std::string_view::npos;
}

inline bool commence(std::string_view texte, std::string_view debut) {
    return texte.starts_with(debut);
}

} // namespace ondavia
