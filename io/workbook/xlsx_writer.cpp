// Writing sheets of cell texts to a new .xlsx file with libxlsxwriter.
#include "io/workbook/xlsx_writer.hpp"

#include "core/text_file.hpp"

#include <xlsxwriter.h>

#include <charconv>
#include <cmath>
#include <set>
#include <system_error>

namespace ondavia {

namespace fs = std::filesystem;

namespace {

// Characters that cannot appear in a sheet name become '_'. The name is cut to 31 bytes, and an
// empty name or one starting with an apostrophe becomes FeuilleN from its rank. A name already
// taken gets " (2)", " (3)" and so on, with the base cut so the total stays at 31: two sheets
// called "Data" become "Data" and "Data (2)". The names are compared exactly, case included.
std::string nom_de_feuille(std::string nom, std::set<std::string>& pris, int rang) {
    for (char& c : nom)
        if (std::string_view("[]:*?/\\").find(c) != std::string_view::npos) c = '_';
    // 31 characters at most, cut on a character boundary of the UTF-8 text.
    auto coupe = [](std::string s, std::size_t n) {
        if (s.size() <= n) return s;
        std::size_t fin = n;
        while (fin > 0 && (static_cast<unsigned char>(s[fin]) & 0xC0) == 0x80) --fin;
        return s.substr(0, fin);
    };
    nom = coupe(nom, 31);
    if (nom.empty() || nom.front() == '\'' ) nom = "Feuille" + std::to_string(rang);
    std::string essai = nom;
    for (int k = 2; pris.count(essai) != 0; ++k) {
        const std::string suffixe = " (" + std::to_string(k) + ")";
        essai = coupe(nom, 31 - suffixe.size()) + suffixe;
    }
    pris.insert(essai);
    return essai;
}

} // namespace

// Only spaces are trimmed, and a leading '+' is skipped. The rest must parse whole, with '.' as
// the decimal mark whatever the locale, and give a finite value: " 1.5 " gives 1.5, while "1,5",
// "inf" or "nan" give nothing.
std::optional<double> nombre_de_cellule(const std::string& texte) {
    std::size_t debut = texte.find_first_not_of(' ');
    if (debut == std::string::npos) return std::nullopt;
    const std::size_t fin = texte.find_last_not_of(' ') + 1;
    const char* d = texte.data() + debut;
    const char* f = texte.data() + fin;
    if (*d == '+') ++d;
    double v = 0;
    const auto r = std::from_chars(d, f, v);
    if (r.ec != std::errc() || r.ptr != f || !std::isfinite(v)) return std::nullopt;
    return v;
}

// The workbook is written to "<chemin>.ecriture" and renamed only once complete. On any failure
// the temporary file is removed, and a file already at chemin is left as it was.
statut ecrit_xlsx(const fs::path& chemin, const std::vector<feuille_a_ecrire>& feuilles) {
    const std::string nom = texte_chemin(chemin);
    fs::path provisoire = chemin;
    provisoire += ".ecriture";
    const std::string texte_provisoire = texte_chemin(provisoire);
    lxw_workbook* classeur = workbook_new(texte_provisoire.c_str());
    if (classeur == nullptr) return statut::echec("Impossible d'écrire le fichier <" + nom + ">");
    std::set<std::string> pris;
    int rang = 0;
    for (const auto& f : feuilles) {
        ++rang;
        const std::string nom_feuille = nom_de_feuille(f.nom, pris, rang);
        lxw_worksheet* feuille = workbook_add_worksheet(classeur, nom_feuille.c_str());
        if (feuille == nullptr) {
            workbook_close(classeur);
            std::error_code e;
            fs::remove(provisoire, e);
            return statut::echec("Impossible d'écrire la feuille <" + f.nom + "> dans <" + nom + ">");
        }
        for (std::size_t l = 0; l < f.cellules.lignes.size(); ++l) {
            const auto& ligne = f.cellules.lignes[l];
            for (std::size_t c = 0; c < ligne.size(); ++c) {
                const std::string& t = ligne[c];
                if (t.empty()) continue;
                // libxlsxwriter counts rows and columns from 0, so the position in the vectors is
                // used directly.
                const auto r = static_cast<lxw_row_t>(l);
                const auto k = static_cast<lxw_col_t>(c);
                if (auto v = nombre_de_cellule(t))
                    worksheet_write_number(feuille, r, k, *v, nullptr);
                else
                    // The format holds at most 32,767 characters in a cell.
                    worksheet_write_string(feuille, r, k, t.substr(0, 32767).c_str(), nullptr);
            }
        }
    }
    if (workbook_close(classeur) != LXW_NO_ERROR) {
        std::error_code e;
        fs::remove(provisoire, e);
        return statut::echec("Impossible d'écrire le fichier <" + nom + ">");
    }
    std::error_code e;
    // The rename comes after workbook_close, because the file is only complete once it is closed.
    fs::rename(provisoire, chemin, e);
    if (e) {
        fs::remove(provisoire, e);
        return statut::echec("Impossible d'écrire le fichier <" + nom + ">");
    }
    return statut::succes();
}

} // namespace ondavia
