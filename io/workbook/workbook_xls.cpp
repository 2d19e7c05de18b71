// .xls workbooks (BIFF) through FreeXL.
#include "core/text_file.hpp"
#include "io/workbook/cell_display.hpp"
#include "io/workbook/sheet_builder.hpp"
#include "io/workbook/workbook_formats.hpp"

#include <freexl.h>

#include <cstdio>

namespace ondavia {

namespace {

// "YYYY-MM-DD" (and a time after it) as the sheet shows a date: day/month/year.
std::string date_affichee(const char* iso) {
    int a = 0, m = 0, j = 0;
    char reste[32] = {};
    if (std::sscanf(iso, "%4d-%2d-%2d%31[^\n]", &a, &m, &j, reste) < 3) return iso;
    char t[64];
    std::snprintf(t, sizeof t, "%02d/%02d/%04d%s", j, m, a, reste);
    return t;
}

class classeur_xls : public classeur {
  public:
    classeur_xls(std::filesystem::path chemin, const void* poignee) : classeur(std::move(chemin)), poignee_(poignee) {}
    ~classeur_xls() override { freexl_close(poignee_); }
    classeur_xls(const classeur_xls&) = delete;
    classeur_xls& operator=(const classeur_xls&) = delete;

    statut prepare() {
        unsigned int n = 0;
        if (freexl_get_info(poignee_, FREEXL_BIFF_SHEET_COUNT, &n) != FREEXL_OK || n == 0)
            return statut::echec("Le classeur <" + texte_chemin(chemin()) + "> n'a aucune feuille lisible.");
        for (unsigned int i = 0; i < n && i < 65535; ++i) {
            const char* nom = nullptr;
            if (freexl_get_worksheet_name(poignee_, static_cast<unsigned short>(i), &nom) != FREEXL_OK || !nom) nom = "";
            noms_.emplace_back(nom);
        }
        return statut::succes();
    }

  protected:
    resultat<feuille_lue> lit_feuille(int index) override {
        const std::string description = "Le classeur <" + texte_chemin(chemin()) + ">, feuille « " +
                                        noms_[static_cast<std::size_t>(index)] + " »";
        unsigned int lignes = 0;
        unsigned short colonnes = 0;
        if (freexl_select_active_worksheet(poignee_, static_cast<unsigned short>(index)) != FREEXL_OK ||
            freexl_worksheet_dimensions(poignee_, &lignes, &colonnes) != FREEXL_OK)
            return resultat<feuille_lue>::echec(description + " : feuille illisible.");
        constructeur_feuille feuille(description);
        for (unsigned int r = 0; r < lignes; ++r)
            for (unsigned short c = 0; c < colonnes; ++c) {
                FreeXL_CellValue v;
                if (freexl_get_cell_value(poignee_, r, c, &v) != FREEXL_OK) continue;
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
                default:
                    break;
                }
                if (!feuille.place(static_cast<long long>(r) + 1, static_cast<long long>(c) + 1, std::move(t)))
                    return resultat<feuille_lue>::echec(feuille.erreur());
            }
        return feuille.termine();
    }

  private:
    const void* poignee_;
};

} // namespace

resultat<std::unique_ptr<classeur>> ouvre_classeur_xls(const std::filesystem::path& chemin) {
    const void* poignee = nullptr;
    const int r = freexl_open(chemin.c_str(), &poignee);
    if (r != FREEXL_OK || !poignee) {
        if (poignee) freexl_close(poignee);
        return resultat<std::unique_ptr<classeur>>::echec(
            "Le classeur <" + texte_chemin(chemin) +
            "> ne peut pas être lu : classeur .xls endommagé, d'un format trop ancien, ou protégé par un mot de passe (code " +
            std::to_string(r) + ").");
    }
    unsigned int protege = 0;
    if (freexl_get_info(poignee, FREEXL_BIFF_PASSWORD, &protege) == FREEXL_OK && protege == FREEXL_BIFF_OBFUSCATED) {
        freexl_close(poignee);
        return resultat<std::unique_ptr<classeur>>::echec("Le classeur <" + texte_chemin(chemin) +
                                                           "> est protégé par un mot de passe.");
    }
    auto c = std::make_unique<classeur_xls>(chemin, poignee);
    if (auto s = c->prepare(); !s) return resultat<std::unique_ptr<classeur>>::echec(s.message());
    return std::unique_ptr<classeur>(std::move(c));
}

} // namespace ondavia
