// The message catalogue: numbered interface texts of the current language.
#pragma once

#include <string>
#include <vector>

namespace ondavia {

// Message n of the catalogue in force, or "ww(n)=?" when there is no such message.
std::string texte_message(int n);

// Replaces the catalogue in force (entry 0 is a single space).
void definit_catalogue(std::vector<std::string> messages);
const std::vector<std::string>& catalogue_messages();

} // namespace ondavia
