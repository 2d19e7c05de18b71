// The message catalogue: numbered interface texts of the current language.
#include "io/message_catalogue.hpp"

namespace ondavia {

namespace {
std::vector<std::string>& catalogue() {
    static std::vector<std::string> messages;
    return messages;
}
} // namespace

std::string texte_message(int n) {
    const auto& m = catalogue();
    if (n >= 0 && static_cast<std::size_t>(n) < m.size()) return m[static_cast<std::size_t>(n)];
    return "ww(" + std::to_string(n) + ")=?";
}

void definit_catalogue(std::vector<std::string> messages) { catalogue() = std::move(messages); }

const std::vector<std::string>& catalogue_messages() { return catalogue(); }

} // namespace ondavia
