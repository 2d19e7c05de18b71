// Messages of ondavia-cli on standard error: one line each.
#pragma once

#include <string>
#include <string_view>

namespace ondavia {

// The program's messages may hold line breaks; the batch command prints them on one line,
// runs of blanks made one space.
std::string sur_une_ligne(std::string_view texte);

} // namespace ondavia
