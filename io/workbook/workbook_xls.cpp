// .xls workbooks (BIFF) through FreeXL. FreeXL runs in a child process on POSIX systems:
// a damaged or hostile file that makes it fault ends that process, not the program, and
// the user gets a message instead.
#include "core/text_file.hpp"
#include "io/workbook/cell_display.hpp"
#include "io/workbook/sheet_builder.hpp"
#include "io/workbook/workbook_formats.hpp"

#include <freexl.h>

#include <cstdint>
#include <cstdio>
#include <cstring>

#if defined(__unix__) || defined(__APPLE__)
#include <sys/wait.h>
#include <unistd.h>
// ONDAVIA_XLS_ISOLE is defined only where fork, pipe and waitpid exist. When lit_isole finds it,
// it reads through a child process; without it, FreeXL runs in the program's own process.
#define ONDAVIA_XLS_ISOLE 1
#endif

namespace ondavia {

namespace {

// "YYYY-MM-DD" (and a time after it) as the sheet shows a date: day/month/year.
std::string date_affichee(const char* iso) {
    // sscanf returns the number of fields it filled. With fewer than 3 (year, month, day), the
    // text is returned as FreeXL gave it. Whatever follows the day, such as a time, goes into
    // reste (31 characters at most) and is appended unchanged after the reordered day/month/year.
    int a = 0, m = 0, j = 0;
    char reste[32] = {};
    if (std::sscanf(iso, "%4d-%2d-%2d%31[^\n]", &a, &m, &j, reste) < 3) return iso;
    char t[64];
    std::snprintf(t, sizeof t, "%02d/%02d/%04d%s", j, m, a, reste);
    return t;
}

// A whole workbook read by FreeXL: its sheets, each read or with the message of its failure.
struct contenu_xls {
    std::string erreur; // the workbook could not be opened
    std::vector<std::string> noms;
    std::vector<feuille_lue> feuilles;
    std::vector<std::string> erreurs; // per sheet, empty when read
};

// Errors are kept at two levels. r.erreur stops everything and yields no sheets. A per-sheet
// message goes in erreurs and leaves that sheet's slot empty, while the other sheets are still
// read.
contenu_xls lit_avec_freexl(const std::filesystem::path& chemin) {
    contenu_xls r;
    const std::string nom = "Le classeur <" + texte_chemin(chemin) + ">";
    const void* poignee = nullptr;
    // The handle may be set even when opening fails, so it is closed on that path too.
    const int code = freexl_open(chemin.c_str(), &poignee);
    if (code != FREEXL_OK || !poignee) {
        if (poignee) freexl_close(poignee);
        r.erreur = nom + " ne peut pas être lu : classeur .xls endommagé, d'un format trop ancien, ou protégé par un mot de passe (code " +
                   std::to_string(code) + ").";
        return r;
    }
    unsigned int protege = 0;
    unsigned int n = 0;
    if (freexl_get_info(poignee, FREEXL_BIFF_PASSWORD, &protege) == FREEXL_OK && protege == FREEXL_BIFF_OBFUSCATED) {
        r.erreur = nom + " est protégé par un mot de passe.";
    } else if (freexl_get_info(poignee, FREEXL_BIFF_SHEET_COUNT, &n) != FREEXL_OK || n == 0) {
        r.erreur = nom + " n'a aucune feuille lisible.";
    }
    // Because the loop tests r.erreur.empty(), a workbook-level error skips every sheet. The bound
    // 65535 keeps i within the unsigned short that the FreeXL sheet calls take.
    for (unsigned int i = 0; r.erreur.empty() && i < n && i < 65535; ++i) {
        const char* nom_feuille = nullptr;
        // A sheet without a readable name gets an empty name, so noms still has one entry per
        // sheet.
        if (freexl_get_worksheet_name(poignee, static_cast<unsigned short>(i), &nom_feuille) != FREEXL_OK || !nom_feuille)
            nom_feuille = "";
        r.noms.emplace_back(nom_feuille);
        const std::string description = nom + ", feuille « " + r.noms.back() + " »";
        constructeur_feuille feuille(description);
        std::string erreur;
        unsigned int lignes = 0;
        unsigned short colonnes = 0;
        if (freexl_select_active_worksheet(poignee, static_cast<unsigned short>(i)) != FREEXL_OK ||
            freexl_worksheet_dimensions(poignee, &lignes, &colonnes) != FREEXL_OK)
            erreur = description + " : feuille illisible.";
        // FreeXL counts rows and columns from 0, and the sheet builder counts from 1, hence the +1
        // when placing.
        for (unsigned int l = 0; erreur.empty() && l < lignes; ++l)
            for (unsigned short c = 0; erreur.empty() && c < colonnes; ++c) {
                FreeXL_CellValue v;
                // A cell whose value cannot be fetched is skipped and stays empty in the built
                // sheet.
                if (freexl_get_cell_value(poignee, l, c, &v) != FREEXL_OK) continue;
                std::string t;
                switch (v.type) {
                case FREEXL_CELL_INT:
                    t = std::to_string(v.value.int_value);
                    break;
                case FREEXL_CELL_DOUBLE:
                    t = texte_general(v.value.double_value);
                    break;
                case FREEXL_CELL_TEXT:
                case FREEXL_CELL_SST_TEXT:
                case FREEXL_CELL_TIME:
                    t = v.value.text_value ? v.value.text_value : "";
                    break;
                case FREEXL_CELL_DATE:
                case FREEXL_CELL_DATETIME:
                    t = v.value.text_value ? date_affichee(v.value.text_value) : "";
                    break;
                // Other cell types leave t empty; the empty text is still placed.
                default:
                    break;
                }
                if (!feuille.place(static_cast<long long>(l) + 1, static_cast<long long>(c) + 1, std::move(t)))
                    erreur = feuille.erreur();
            }
        // Every sheet, read or not, adds exactly one entry to feuilles and one to erreurs. Index k
        // therefore matches across noms, feuilles and erreurs, which serialise and lit_feuille
        // rely on.
        r.feuilles.push_back(erreur.empty() ? feuille.termine() : feuille_lue{});
        r.erreurs.push_back(std::move(erreur));
    }
    freexl_close(poignee);
    return r;
}

// The content as bytes, for the pipe between the reading process and the program.
void ecrit_texte(std::string& o, const std::string& t) {
    // A 4-byte length in the machine's own byte order, then the bytes. "abc" becomes 7 bytes: the
    // length 3, then a, b, c. Parent and child are the same program, so the byte order agrees.
    const auto n = static_cast<std::uint32_t>(t.size());
    o.append(reinterpret_cast<const char*>(&n), sizeof n);
    o += t;
}

// The layout is: workbook error, sheet count, then for each sheet its name, its error, its row
// count and, for each row, a cell count followed by the cells. The column count is not sent;
// deserialise rebuilds it.
std::string serialise(const contenu_xls& c) {
    std::string o;
    ecrit_texte(o, c.erreur);
    const auto n = static_cast<std::uint32_t>(c.noms.size());
    o.append(reinterpret_cast<const char*>(&n), sizeof n);
    for (std::size_t k = 0; k < c.noms.size(); ++k) {
        ecrit_texte(o, c.noms[k]);
        ecrit_texte(o, c.erreurs[k]);
        const auto lignes = static_cast<std::uint32_t>(c.feuilles[k].lignes.size());
        o.append(reinterpret_cast<const char*>(&lignes), sizeof lignes);
        for (const auto& l : c.feuilles[k].lignes) {
            const auto cellules = static_cast<std::uint32_t>(l.size());
            o.append(reinterpret_cast<const char*>(&cellules), sizeof cellules);
            for (const auto& t : l)
                ecrit_texte(o, t);
        }
    }
    return o;
}

// Reads back what serialise wrote; false for truncated or inconsistent bytes.
bool deserialise(std::string_view o, contenu_xls& c) {
    // p never passes o.size(), since each step checks the remaining size first, so o.size() - p
    // cannot wrap.
    std::size_t p = 0;
    const auto entier = [&](std::uint32_t& v) {
        if (o.size() - p < sizeof v) return false;
        std::memcpy(&v, o.data() + p, sizeof v);
        p += sizeof v;
        return true;
    };
    const auto texte = [&](std::string& t) {
        std::uint32_t n = 0;
        if (!entier(n) || o.size() - p < n) return false;
        t.assign(o.substr(p, n));
        p += n;
        return true;
    };
    std::uint32_t n = 0;
    if (!texte(c.erreur) || !entier(n)) return false;
    for (std::uint32_t k = 0; k < n; ++k) {
        std::string nom, erreur;
        std::uint32_t lignes = 0;
        // The caps of 1,048,576 rows and 16,384 cells per row bound the resize driven by counts
        // read from the pipe.
        if (!texte(nom) || !texte(erreur) || !entier(lignes) || lignes > 1'048'576) return false;
        feuille_lue f;
        f.lignes.resize(lignes);
        for (auto& l : f.lignes) {
            std::uint32_t cellules = 0;
            if (!entier(cellules) || cellules > 16'384) return false;
            l.resize(cellules);
            for (auto& t : l)
                if (!texte(t)) return false;
            // The width of a sheet is its longest row.
            f.colonnes = std::max(f.colonnes, static_cast<int>(cellules));
        }
        c.noms.push_back(std::move(nom));
        c.erreurs.push_back(std::move(erreur));
        c.feuilles.push_back(std::move(f));
    }
    // Bytes left over after the last sheet make the whole content unreadable, just as missing
    // bytes do.
    return p == o.size();
}

// FreeXL in a child process: the content comes back through a pipe; a child that faults or
// sends something unreadable gives a message.
contenu_xls lit_isole(const std::filesystem::path& chemin) {
#if defined(ONDAVIA_XLS_ISOLE)
    const std::string nom = "Le classeur <" + texte_chemin(chemin) + ">";
    int tube[2];
    // If pipe or fork fails, the file is read in this process instead of being refused.
    if (pipe(tube) != 0) return lit_avec_freexl(chemin);
    // Flushing before fork stops stdio data still buffered in the parent from being written a
    // second time by the child.
    std::fflush(nullptr);
    const pid_t enfant = fork();
    if (enfant < 0) {
        close(tube[0]);
        close(tube[1]);
        return lit_avec_freexl(chemin);
    }
    if (enfant == 0) {
        close(tube[0]);
        const std::string o = serialise(lit_avec_freexl(chemin));
        std::size_t ecrits = 0;
        while (ecrits < o.size()) {
            const ssize_t n = write(tube[1], o.data() + ecrits, o.size() - ecrits);
            // _exit skips the exit handlers and stdio buffers copied from the parent. Status 2
            // marks a write that failed, for example when the parent has closed its end.
            if (n <= 0) _exit(2);
            ecrits += static_cast<std::size_t>(n);
        }
        close(tube[1]);
        _exit(0);
    }
    // The parent must close its write end, or read would never see end-of-file after the child
    // exits.
    close(tube[1]);
    std::string o;
    char tampon[65536];
    for (;;) {
        const ssize_t n = read(tube[0], tampon, sizeof tampon);
        // Both end-of-file (0) and an error (-1) end the read. Incomplete bytes are then caught by
        // deserialise.
        if (n <= 0) break;
        o.append(tampon, static_cast<std::size_t>(n));
    }
    close(tube[0]);
    int etat = 0;
    waitpid(enfant, &etat, 0);
    contenu_xls c;
    // A child killed by a signal, a non-zero exit or bytes that do not decode all lead to the same
    // message. c is reset first so that no half-decoded sheet survives.
    if (!WIFEXITED(etat) || WEXITSTATUS(etat) != 0 || !deserialise(o, c)) {
        c = {};
        c.erreur = nom + " ne peut pas être lu : le lecteur des classeurs .xls s'est arrêté sur ce fichier, sans doute endommagé.";
    }
    return c;
#else
    return lit_avec_freexl(chemin);
#endif
}

// Holds everything read when the workbook was opened; reading a sheet involves no further file
// access.
class classeur_xls : public classeur {
  public:
    classeur_xls(std::filesystem::path chemin, contenu_xls contenu)
        : classeur(std::move(chemin)), contenu_(std::move(contenu)) {
        // noms_ is the base class's list of sheet names, filled here from the content.
        noms_ = contenu_.noms;
    }

  protected:
    resultat<feuille_lue> lit_feuille(int index) override {
        const auto k = static_cast<std::size_t>(index);
        // The per-sheet message recorded while reading comes back as the failure; otherwise a copy
        // of the stored sheet is returned.
        if (!contenu_.erreurs[k].empty()) return resultat<feuille_lue>::echec(contenu_.erreurs[k]);
        return contenu_.feuilles[k];
    }

  private:
    contenu_xls contenu_;
};

} // namespace

resultat<std::unique_ptr<classeur>> ouvre_classeur_xls(const std::filesystem::path& chemin) {
    // Only a workbook-level error refuses the opening. A sheet that failed appears only when that
    // sheet is read.
    contenu_xls c = lit_isole(chemin);
    if (!c.erreur.empty()) return resultat<std::unique_ptr<classeur>>::echec(c.erreur);
    return std::unique_ptr<classeur>(std::make_unique<classeur_xls>(chemin, std::move(c)));
}

} // namespace ondavia
