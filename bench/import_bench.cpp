// Importing 10,000 analyses × 40 columns from .xlsx, .ods and CSV: opening the workbook,
// reading the sheet and importing it into a new table (the computation pass excluded).
#include "core/cell_numbers.hpp"
#include "core/questions.hpp"
#include "core/species_table.hpp"
#include "core/text_file.hpp"
#include "io/import/sheet_import.hpp"
#include "io/import/text_import.hpp"
#include "io/import/workbook_source.hpp"
#include "io/workbook/workbook.hpp"

#include <benchmark/benchmark.h>
#include <zip.h>

#include <filesystem>
#include <string>
#include <vector>

namespace {

using namespace ondavia;
namespace fs = std::filesystem;

constexpr int analyses = 10000;
// The header row written as row 0 of each generated file, one name per column.
const char* const colonnes[40] = {"Nom", "Date", "Groupe", "T°C", "pH", "c25°C", "Ca", "Mg", "Na", "K",
                                  "Fer", "Mn", "Sr", "Li", "Al", "NH4", "HCO3", "CO3", "Cl", "SO4",
                                  "PO4", "NO3", "NO2", "F", "Br", "CO2", "SiO2", "TOC", "18O", "13C",
                                  "2H", "3H", "eH", "O2", "TAC", "Débit", "Libellé", "Remarque", "Code", "Lot"};

// Row 0 is the header, so r starts at 1: column 0 is a name, column 1 a date, column 2 a group
// from 1 to 5, columns 36 to 39 text, and the rest decimals; r = 1, c = 4 gives (37 + 44) % 500 =
// 81 and (1 + 4) % 100 = 5, so "81.5".
std::string valeur(int r, int c) {
    if (c == 0) return "Source " + std::to_string(r);
    if (c == 1) return "12/03/2024";
    if (c == 2) return std::to_string(1 + r % 5);
    if (c >= 36) return "texte " + std::to_string(c);
    return std::to_string((r * 37 + c * 11) % 500) + "." + std::to_string((r + c) % 100);
}

void ajoute(zip_t* z, const char* nom, const std::string& contenu) {
    // With freep 0, libzip reads the buffer only at zip_close and never frees it, so each copy is
    // kept in a static vector until the program ends.
    auto* copie = new std::string(contenu);
    zip_source_t* s = zip_source_buffer(z, copie->data(), copie->size(), 0);
    zip_file_add(z, nom, s, ZIP_FL_OVERWRITE);
    static std::vector<std::unique_ptr<std::string>> gardes;
    gardes.emplace_back(copie);
}

std::string echappe(std::string t) {
    // Only '&' is escaped; p += 5 moves past the inserted "&amp;" so its own '&' is not escaped
    // again, e.g. "a&b" becomes "a&amp;b".
    for (std::size_t p = 0; (p = t.find('&', p)) != std::string::npos; p += 5)
        t.replace(p, 1, "&amp;");
    return t;
}

fs::path ecrit_xlsx() {
    const fs::path chemin = fs::temp_directory_path() / "ondavia-banc-10000.xlsx";
    // Cells are written as inline strings, so the package needs no shared strings part.
    std::string feuille = "<?xml version=\"1.0\" encoding=\"UTF-8\"?><worksheet xmlns=\"http://schemas.openxmlformats.org/spreadsheetml/2006/main\"><sheetData>";
    for (int r = 0; r <= analyses; ++r) {
        feuille += "<row r=\"" + std::to_string(r + 1) + "\">";
        for (int c = 0; c < 40; ++c) {
            const std::string v = r == 0 ? colonnes[c] : valeur(r, c);
            // Header cells, the first three columns and the last four are text cells; all others
            // are numeric <v> cells.
            const bool texte = r == 0 || c < 3 || c >= 36;
            // Column letters: c < 26 gives A to Z, and c ≥ 26 gives "A" plus a letter, e.g. 26 is
            // AA and 39 is AN; the row number is r + 1, so the header is row 1.
            std::string ref(1, static_cast<char>('A' + c % 26));
            if (c >= 26) ref = "A" + std::string(1, static_cast<char>('A' + c - 26));
            ref += std::to_string(r + 1);
            feuille += texte ? "<c r=\"" + ref + "\" t=\"inlineStr\"><is><t>" + echappe(v) + "</t></is></c>"
                             : "<c r=\"" + ref + "\"><v>" + v + "</v></c>";
        }
        feuille += "</row>";
    }
    feuille += "</sheetData></worksheet>";
    int e = 0;
    // Any earlier file is removed before the archive is opened with create and truncate.
    fs::remove(chemin);
    zip_t* z = zip_open(chemin.c_str(), ZIP_CREATE | ZIP_TRUNCATE, &e);
    // A minimal workbook: one sheet named Analyses whose relationship rId1 points to the single
    // worksheet part.
    ajoute(z, "xl/workbook.xml", "<workbook xmlns=\"http://schemas.openxmlformats.org/spreadsheetml/2006/main\" xmlns:r=\"r\"><sheets><sheet name=\"Analyses\" sheetId=\"1\" r:id=\"rId1\"/></sheets></workbook>");
    ajoute(z, "xl/_rels/workbook.xml.rels", "<Relationships><Relationship Id=\"rId1\" Target=\"worksheets/sheet1.xml\"/></Relationships>");
    ajoute(z, "xl/worksheets/sheet1.xml", feuille);
    zip_close(z);
    return chemin;
}

fs::path ecrit_ods() {
    const fs::path chemin = fs::temp_directory_path() / "ondavia-banc-10000.ods";
    // Every cell, numbers included, is written as a text paragraph, with a row element per line.
    std::string t = "<?xml version=\"1.0\" encoding=\"UTF-8\"?><office:document-content xmlns:office=\"o\" xmlns:table=\"t\" xmlns:text=\"x\"><office:body><office:spreadsheet><table:table table:name=\"Analyses\">";
    for (int r = 0; r <= analyses; ++r) {
        t += "<table:table-row>";
        for (int c = 0; c < 40; ++c)
            t += "<table:table-cell><text:p>" + echappe(r == 0 ? colonnes[c] : valeur(r, c)) + "</text:p></table:table-cell>";
        t += "</table:table-row>";
    }
    t += "</table:table></office:spreadsheet></office:body></office:document-content>";
    int e = 0;
    fs::remove(chemin);
    zip_t* z = zip_open(chemin.c_str(), ZIP_CREATE | ZIP_TRUNCATE, &e);
    ajoute(z, "content.xml", t);
    zip_close(z);
    return chemin;
}

// Semicolon-separated lines, header first, built once outside the timed loop so no file read is
// timed.
std::vector<std::string> lignes_csv() {
    std::vector<std::string> l;
    for (int r = 0; r <= analyses; ++r) {
        std::string ligne;
        for (int c = 0; c < 40; ++c)
            ligne += (c ? ";" : "") + (r == 0 ? std::string(colonnes[c]) : valeur(r, c));
        l.push_back(ligne);
    }
    return l;
}

// Installs reponses as the current question handler and sets a point as decimal separator; its
// species and correspondence tables are passed to each import and live as long as the benchmark.
struct fixe {
    reponses_par_defaut reponses{[](std::string_view) {}};
    table_especes especes;
    table_correspondance correspondance;
    fixe() {
        definit_questions_courantes(&reponses);
        definit_separateur_decimal('.');
    }
};

void importe_classeur(benchmark::State& state, const fs::path& chemin) {
    fixe f;
    for (auto _ : state) {
        // Opening the workbook sits inside the loop, so the timing covers opening, reading sheet 1
        // and importing it.
        auto c = ouvre_classeur(chemin);
        if (!c || !(*c)->choisit_feuille(1)) state.SkipWithError("classeur illisible");
        auto r = importe_feuille(feuille_de_classeur(**c), 1, {}, f.especes, f.correspondance);
        // The header row is not an analysis, so a complete import holds exactly 10,000.
        if (!r || r->table.nb_analyses() != analyses) state.SkipWithError("import incomplet");
        benchmark::DoNotOptimize(r);
    }
}

void import_xlsx(benchmark::State& state) {
    // The workbook is written on the first call only, outside any timing.
    static const fs::path chemin = ecrit_xlsx();
    importe_classeur(state, chemin);
}
BENCHMARK(import_xlsx)->Unit(benchmark::kMillisecond);

void import_ods(benchmark::State& state) {
    static const fs::path chemin = ecrit_ods();
    importe_classeur(state, chemin);
}
BENCHMARK(import_ods)->Unit(benchmark::kMillisecond);

void import_csv(benchmark::State& state) {
    fixe f;
    const auto lignes = lignes_csv();
    for (auto _ : state) {
        // The lines are imported from memory with milligrams per litre as the source unit.
        auto r = importe_lignes_texte(lignes, "banc.csv", unite_source::mg_l, f.especes, f.correspondance, {});
        if (!r || r->table.nb_analyses() != analyses) state.SkipWithError("import incomplet");
        benchmark::DoNotOptimize(r);
    }
}
BENCHMARK(import_csv)->Unit(benchmark::kMillisecond);

} // namespace

BENCHMARK_MAIN();
