// Fuzz target for the XML inside workbooks: the input is made into a well-formed archive, so
// that the mutations reach the sheet, shared strings, styles and relations parsers instead
// of stopping at the zip layer. An input beginning with 'O' is the content.xml of an .ods;
// any other input is cut at the lines "#####" into the .xlsx parts xl/workbook.xml,
// xl/worksheets/sheet1.xml, xl/sharedStrings.xml, xl/styles.xml and
// xl/_rels/workbook.xml.rels (a missing part is left out of the archive).
#include "fuzz/workbook_fuzzing.hpp"

#include <zip.h>

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace {

std::vector<std::string> parties(std::string_view texte) {
    std::vector<std::string> p;
    constexpr std::string_view separateur = "\n#####\n";
    std::size_t debut = 0;
    while (true) {
        const std::size_t fin = texte.find(separateur, debut);
        p.emplace_back(texte.substr(debut, fin == std::string_view::npos ? std::string_view::npos : fin - debut));
        if (fin == std::string_view::npos) break;
        debut = fin + separateur.size();
    }
    return p;
}

// Writes the archive; false when libzip refuses (the input is then of no use).
bool ecrit_archive(const std::vector<std::pair<const char*, std::string>>& entrees) {
    int erreur = 0;
    zip_t* z = zip_open(ondavia::fuzz::fichier_de_travail().c_str(), ZIP_CREATE | ZIP_TRUNCATE, &erreur);
    if (!z) return false;
    for (const auto& [nom, contenu] : entrees) {
        zip_source_t* s = zip_source_buffer(z, contenu.data(), contenu.size(), 0);
        if (!s || zip_file_add(z, nom, s, ZIP_FL_OVERWRITE) < 0) {
            if (s) zip_source_free(s);
            zip_discard(z);
            return false;
        }
    }
    return zip_close(z) == 0;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* donnees, std::size_t taille) {
    const std::string_view texte(reinterpret_cast<const char*>(donnees), taille);
    std::vector<std::pair<const char*, std::string>> entrees;
    if (!texte.empty() && texte.front() == 'O') {
        entrees.emplace_back("mimetype", "application/vnd.oasis.opendocument.spreadsheet");
        entrees.emplace_back("content.xml", std::string(texte.substr(1)));
    } else {
        static const char* const noms[] = {"xl/workbook.xml", "xl/worksheets/sheet1.xml", "xl/sharedStrings.xml",
                                           "xl/styles.xml", "xl/_rels/workbook.xml.rels"};
        const auto p = parties(texte);
        for (std::size_t k = 0; k < p.size() && k < std::size(noms); ++k) entrees.emplace_back(noms[k], p[k]);
    }
    if (!ecrit_archive(entrees)) return 0;
    ondavia::fuzz::verifie_classeur(ondavia::fuzz::fichier_de_travail());
    return 0;
}
