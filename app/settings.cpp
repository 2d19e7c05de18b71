// The settings file of the program's directory: the keys, their defaults, the reading at
// start and the writing at exit.
#include "app/settings.hpp"

#include "app/program_directory.hpp"
#include "core/text_file.hpp"

#include <system_error>

namespace ondavia {

namespace fs = std::filesystem;

namespace {

// Booleans are stored as the words "true" and "false"; lit_booleen compares against the same
// spelling.
const char* texte_booleen(bool valeur) {
    return valeur ? "true" : "false";
}

// Only the exact text "true" reads as true. "True", "1" or any other text reads as false. The
// default is passed as its text form, so a key that is missing is handled in the same form that
// ecrit_reglages_sortie writes.
bool lit_booleen(fichier_cles& fichier, std::string_view cle, bool defaut) {
    return fichier.lit(cle, texte_booleen(defaut)) == "true";
}

} // namespace

// Any spreadsheet name other than the two known ones means text-only mode. This includes the
// "Texte" written at exit and any misspelled value.
bool mode_texte_seul(const reglages_programme& reglages) {
    return reglages.tableur != tableur_openlibreoffice && reglages.tableur != tableur_excel;
}

// This is an exact text comparison; every other library text counts as OpenOffice/LibreOffice.
bool librairie_excel(const reglages_programme& reglages) {
    return reglages.librairie == "librairie Excel";
}

reglages_programme reglages_par_defaut(const fs::path& repertoire) {
    reglages_programme r;
    r.repertoire_presse_papier = texte_repertoire(repertoire, false);
    return r;
}

// The keys are read in a fixed order against the defaults in d. Moving a call changes the order in
// which missing keys are listed in a fresh file. The checks below run after every key is read.
reglages_programme lit_reglages(fichier_cles& f, const fs::path& repertoire) {
    const reglages_programme d = reglages_par_defaut(repertoire);
    reglages_programme r;
    r.langage = f.lit("langage", d.langage);
    r.options_minimum = lit_booleen(f, "options_minimum", d.options_minimum);
    r.tableur = f.lit("tableur", d.tableur);
    r.coef_085_TDS_EC = f.lit("coef_085_TDS_EC", d.coef_085_TDS_EC);
    r.limite_correction_TDS = f.lit("limite_correction_TDS", d.limite_correction_TDS);
    r.balance_limite_correction = f.lit("balance_limite_correction", d.balance_limite_correction);
    r.floutage_gaussien = f.lit("floutage_gaussien", d.floutage_gaussien);
    r.floutage_balance = f.lit("floutage_balance", d.floutage_balance);
    r.co = f.lit("CO", d.co);
    r.d3h = f.lit("d3H", d.d3h);
    r.demi_vie = f.lit("T1/2", d.demi_vie);
    r.n_col_lointaine = f.lit("n_col_lointaine", d.n_col_lointaine);
    r.feuille1_only = lit_booleen(f, "Feuille1-Only", d.feuille1_only);
    r.quit_direct = lit_booleen(f, "quit_direct", d.quit_direct);
    r.aide_flottante = lit_booleen(f, "aide_flottante", d.aide_flottante);
    r.ne_pas_vider_groupe = lit_booleen(f, "ne_pas_vider_groupe", d.ne_pas_vider_groupe);
    r.calcul_facteur_concentration =
        lit_booleen(f, "calcul_facteur_concentration", d.calcul_facteur_concentration);
    r.tds_sans_sio2 = lit_booleen(f, "TDS_sans_SiO2", d.tds_sans_sio2);
    // In text-only mode no spreadsheet library is used, so its key is not even read.
    r.librairie = mode_texte_seul(r) ? "librairie texte" : f.lit("librairie", d.librairie);
    r.repertoire_presse_papier = f.lit(cle_repertoire_presse_papier, d.repertoire_presse_papier);
    // The Stiff window's two values are read when that window is created, after the main
    // window's keys.
    r.f_mul = f.lit("f_mul", d.f_mul);
    r.f_div = f.lit("f_div", d.f_div);

    // Errors from the checks are ignored: a path that cannot be checked counts as missing and its
    // default is restored.
    std::error_code ec;
    if (!fs::is_directory(fs::u8path(r.repertoire_presse_papier), ec))
        r.repertoire_presse_papier = d.repertoire_presse_papier;
    // The language file is looked for relative to the program's directory, not the working
    // directory.
    if (!fs::is_regular_file(repertoire / fs::u8path(r.langage), ec))
        r.langage = fichier_langue_francais;
    return r;
}

reglages_programme lit_reglages(const fs::path& chemin, const fs::path& repertoire) {
    auto f = fichier_cles::charge(chemin);
    if (!f) {
        // An unreadable settings file is left alone: the defaults hold for this run.
        fichier_cles vide;
        return lit_reglages(vide, repertoire);
    }
    // The loaded file is saved after reading. The save's result is discarded, so a failed write
    // does not stop the start.
    reglages_programme r = lit_reglages(*f, repertoire);
    (void)f->enregistre();
    return r;
}

// The exit writes normalised values, not the raw texts. In text-only mode the spreadsheet becomes
// "Texte" and the library "librairie texte". Otherwise the library is derived from
// librairie_excel, so an unknown library text is written as "librairie OpenLibreOffice". co, d3h,
// demi_vie, n_col_lointaine, calcul_facteur_concentration and the clipboard folder are not written
// here.
void ecrit_reglages_sortie(fichier_cles& f, const reglages_programme& r) {
    const bool texte = mode_texte_seul(r);
    const std::string tableur = texte ? "Texte" : r.tableur;
    const std::string librairie = texte                ? "librairie texte"
                                  : librairie_excel(r) ? "librairie Excel"
                                                       : "librairie OpenLibreOffice";
    f.ecrit("langage", r.langage);
    f.ecrit("options_minimum", texte_booleen(r.options_minimum));
    f.ecrit("aide_flottante", texte_booleen(r.aide_flottante));
    f.ecrit("ne_pas_vider_groupe", texte_booleen(r.ne_pas_vider_groupe));
    f.ecrit("librairie", librairie);
    f.ecrit("tableur", tableur);
    f.ecrit("Feuille1-Only", texte_booleen(r.feuille1_only));
    f.ecrit("quit_direct", texte_booleen(r.quit_direct));
    f.ecrit("TDS_sans_SiO2", texte_booleen(r.tds_sans_sio2));
    f.ecrit("f_mul", r.f_mul);
    f.ecrit("f_div", r.f_div);
    f.ecrit("coef_085_TDS_EC", r.coef_085_TDS_EC);
    f.ecrit("limite_correction_TDS", r.limite_correction_TDS);
    f.ecrit("floutage_gaussien", r.floutage_gaussien);
    f.ecrit("balance_limite_correction", r.balance_limite_correction);
    f.ecrit("floutage_balance", r.floutage_balance);
}

// The existing file is loaded first, so keys not written here keep their current values. If
// loading fails, the function returns that failure and writes nothing.
statut ecrit_reglages_sortie(const fs::path& chemin, const reglages_programme& reglages) {
    auto f = fichier_cles::charge(chemin);
    if (!f) return statut::echec(f.message());
    ecrit_reglages_sortie(*f, reglages);
    return f->enregistre();
}

// When the key is absent, the default is the program's directory in the same final-separator form
// that ecrit_repertoire writes.
std::string lit_repertoire(const fs::path& chemin, std::string_view cle,
                           const fs::path& repertoire) {
    return lit_cle(chemin, cle, texte_repertoire(repertoire, true));
}

statut ecrit_repertoire(const fs::path& chemin, std::string_view cle, const fs::path& dossier) {
    return ecrit_cle(chemin, cle, texte_repertoire(dossier, true));
}

} // namespace ondavia
