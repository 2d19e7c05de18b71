// The message catalogue: numbered interface texts of the current language.
#pragma once

#include <initializer_list>
#include <string>
#include <string_view>
#include <vector>

namespace ondavia {

// Message n of the catalogue in force, or "ww(n)=?" when there is no such message.
std::string texte_message(int n);

// Message n of the catalogue in force; while no catalogue has been loaded (ondavia-cli and
// the logic's own tests load none), `francais`, the program's own French text, which the
// French language file repeats word for word. A loaded catalogue without message n gives
// "ww(n)=?", as texte_message does.
std::string texte_message_ou(int n, std::string_view francais);

// The same, with "%1", "%2" … "%9" of the text replaced by the values in order. A value is
// never searched for markers itself.
std::string texte_message_ou(int n, std::string_view francais,
                             std::initializer_list<std::string_view> valeurs);

// `texte` with "%1" … "%9" replaced by the values in order; a marker without a value stays.
std::string remplace_parametres(std::string_view texte,
                                std::initializer_list<std::string_view> valeurs);

// Replaces the catalogue in force (entry 0 is a single space).
void definit_catalogue(std::vector<std::string> messages);
const std::vector<std::string>& catalogue_messages();

} // namespace ondavia
