// Finding French in a text that should be in another language: the tests that switch the
// windows to English look for the words and letters of the program's French texts.
#pragma once

#include <cctype>
#include <string>
#include <string_view>

namespace ondavia::test {

// The first French mark found in `texte` (UTF-8): an accented letter or guillemet of French,
// or one of the French words of the program's captions and messages (whole words, in lower
// case or capitalised; words in capitals are codes, such as the "ET" of instrument files);
// empty when there is none. Names of columns ("Libellé") and file names are data: leave them
// out of the texts you check.
inline std::string francais_dans(std::string_view texte) {
    static const char* const lettres[] = {"é", "è", "ê", "à", "â", "ç", "ù", "û", "î", "ô", "œ", "«", "»",
                                          "É"};
    for (const char* l : lettres)
        if (texte.find(l) != std::string_view::npos) return l;
    static const char* const mots[] = {
        "le", "la", "les", "des", "du", "une", "est", "pas", "dans", "sans", "avec", "aucun",
        "aucune", "et", "ou", "fichier", "fichiers", "ligne", "droite", "droites", "grandeur",
        "groupe", "tableau", "nombre", "taille", "tailles", "manque", "vue", "losange", "couleur",
        "titre", "titres", "nom", "rien", "bas", "gauche", "texte", "ouvrir", "sauver", "nouveau",
        "utiliser", "modifier", "affectation", "colorer", "encadrer", "entourer", "auteurs",
        "facteur", "diviseur", "indice", "sigle", "sigles", "gris", "masquer", "cercles", "aire",
        "voulez", "choix", "lecture", "valider", "fonte", "gras", "retour", "presse", "papier",
        "enregistrer", "calcul", "ternaire", "trier", "effacer", "remplacer", "eau"};
    std::string mot;
    int capitales = 0;
    const auto verifie = [&]() -> std::string {
        if (capitales > 1) return {};
        for (const char* m : mots)
            if (mot == m) return mot;
        return {};
    };
    for (std::size_t i = 0; i <= texte.size(); ++i) {
        const unsigned char c = i < texte.size() ? static_cast<unsigned char>(texte[i]) : ' ';
        if (std::isalpha(c)) {
            capitales += std::isupper(c) ? 1 : 0;
            mot += static_cast<char>(std::tolower(c));
            continue;
        }
        if (!mot.empty()) {
            if (std::string trouve = verifie(); !trouve.empty()) return trouve;
            mot.clear();
        }
        capitales = 0;
    }
    return {};
}

} // namespace ondavia::test
