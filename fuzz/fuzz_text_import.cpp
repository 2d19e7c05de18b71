// Fuzz target for the import of text tables: any bytes decode to lines and import into a
// table or fail with a message, never beyond the import's limit.
#include "core/cell_numbers.hpp"
#include "core/questions.hpp"
#include "core/species_table.hpp"
#include "core/text_file.hpp"
#include "io/import/sheet_import.hpp"
#include "io/import/text_import.hpp"

#include <cstdint>
#include <cstdlib>
#include <string_view>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* donnees, std::size_t taille) {
    using namespace ondavia;
    static reponses_par_defaut reponses([](std::string_view) {});
    definit_questions_courantes(&reponses);
    static const table_especes especes;
    static const table_correspondance correspondance =
        table_correspondance::depuis_lignes({"Sr, Strontium", "c25°C, EC"});
    const std::string texte = decode_octets(std::string_view(reinterpret_cast<const char*>(donnees), taille));
    const auto lignes = decoupe_lignes(texte);
    for (const unite_source u : {unite_source::mg_l, unite_source::meq_l}) {
        auto r = importe_lignes_texte(lignes, "fuzz.txt", u, especes, correspondance, {"Extra"});
        if (!r) {
            if (r.message().empty()) std::abort();
            continue;
        }
        if (r->table.nb_analyses() > analyses_max_import) std::abort();
    }
    return 0;
}
