// The question that starts a PHREEQC run.
#include "external/phreeqc/phreeqc_questions.hpp"

#include "core/cell_text.hpp"
#include "core/questions.hpp"
#include "io/message_catalogue.hpp"

namespace ondavia {

// For a row, catalogue text 167 is followed by the trimmed first bar fields of its "n" and "Nom"
// cells; a missing column gives empty text.
char question_phreeqc(const table_analyses& table, int ligne) {
    std::string texte;
    if (ligne <= 0) {
        texte = texte_message(168) + "\n\n" + texte_message(169);
    } else {
        const auto cellule = [&](const char* nom) {
            const int c = table.cherche_colonne(nom);
            return c < 0 ? std::string() : coupe_espaces(champ(table.cellule(c, ligne), 1));
        };
        texte = texte_message(167) + " " + cellule("n") + "\n\n" + cellule("Nom");
    }
    // The letters "ON" and the two catalogue labels go to boite_message, and its answer is
    // returned unchanged.
    return questions_courantes().boite_message(texte_message(166), "ON", texte, texte_message(1810),
                                               texte_message(1823));
}

} // namespace ondavia
