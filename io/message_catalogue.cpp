// The message catalogue: numbered interface texts of the current language.
#include "io/message_catalogue.hpp"

namespace ondavia {

namespace {
// The catalogue lives in a function-local static, so it is built on first use and shared by every
// caller. It starts empty, and texte_message_ou reads that emptiness as "no catalogue loaded".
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

std::string texte_message_ou(int n, std::string_view francais) {
    if (catalogue().empty()) return std::string(francais);
    return texte_message(n);
}

std::string texte_message_ou(int n, std::string_view francais,
                             std::initializer_list<std::string_view> valeurs) {
    return remplace_parametres(texte_message_ou(n, francais), valeurs);
}

std::string remplace_parametres(std::string_view texte,
                                std::initializer_list<std::string_view> valeurs) {
    std::string resultat;
    resultat.reserve(texte.size());
    for (std::size_t i = 0; i < texte.size(); ++i) {
        // A marker is '%' followed by a digit from 1 to 9. "%0", or a '%' that ends the text, is
        // copied as it is. Example: "%2 de %1" with {"a","b"} gives "b de a".
        if (texte[i] == '%' && i + 1 < texte.size() && texte[i + 1] >= '1' && texte[i + 1] <= '9') {
            const auto rang = static_cast<std::size_t>(texte[i + 1] - '1');
            if (rang < valeurs.size()) {
                resultat += *(valeurs.begin() + rang);
                // Skips the digit so it is not copied after the value. Values are appended and
                // never scanned again, so a value holding "%1" stays literal.
                ++i;
                continue;
            }
        }
        resultat += texte[i];
    }
    return resultat;
}

void definit_catalogue(std::vector<std::string> messages) { catalogue() = std::move(messages); }

const std::vector<std::string>& catalogue_messages() { return catalogue(); }

} // namespace ondavia
