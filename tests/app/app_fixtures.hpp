// Small fixtures of the application tests: a session in a fresh program folder, a scripted
// question box installed for the test's duration, a document with a few analyses.
#pragma once

#include "app/session.hpp"
#include "core/questions.hpp"
#include "core/text_file.hpp"

#include "tests/support/temp_dir.hpp"

#include <string>
#include <vector>

namespace ondavia::test {

// Installs a scripted question box as the program's question box until destroyed.
struct questions_scriptees {
    reponses_scriptees boite;
    explicit questions_scriptees(std::vector<char> reponses = {}) : boite(std::move(reponses)) {
        definit_questions_courantes(&boite);
    }
    ~questions_scriptees() { definit_questions_courantes(nullptr); }
};

// A document whose table holds `n` analyses named "S1".."Sn" with Ca = 10 * k.
inline document_ondavia document_exemple(int n) {
    document_ondavia doc;
    auto& t = doc.table;
    t.definit_nb_analyses(n);
    const int nom = t.cherche_colonne("Nom");
    const int ca = t.cherche_colonne("Ca");
    for (int k = 1; k <= n; ++k) {
        t.ecrit(0, k, std::to_string(k));
        t.ecrit(nom, k, "S" + std::to_string(k));
        t.ecrit(ca, k, std::to_string(10 * k));
    }
    return doc;
}

// A small document of waters with Ca, HCO3 and pH, for the computation.
inline document_ondavia eaux(int n) {
    document_ondavia d = document_exemple(n);
    auto& t = d.table;
    for (int r = 1; r <= n; ++r) {
        t.ecrit(t.cherche_colonne("HCO3"), r, "122.0342");
        t.ecrit(t.cherche_colonne("pH"), r, "7.2");
    }
    return d;
}

// A session whose program folder is a fresh temporary folder.
struct session_temporaire {
    dossier_temporaire dossier;
    session_ondavia session;
    session_temporaire() { session.repertoire = dossier.chemin(); }
};

// Lines of a text file as the program reads them (empty for a missing file).
inline std::vector<std::string> lignes(const std::filesystem::path& p) {
    auto lu = lit_lignes_texte(p);
    return lu ? lu->lignes : std::vector<std::string>{};
}

} // namespace ondavia::test
