// Reading ondavia-cli's INPUT: data files, text tables and workbook sheets.
#include "cli/input_reading.hpp"

#include "cli/cli_messages.hpp"

#include "core/cell_text.hpp"
#include "core/species_table.hpp"
#include "core/text_file.hpp"
#include "core/utf8_text.hpp"
#include "io/data_file.hpp"
#include "io/message_catalogue.hpp"
#include "io/import/column_correspondence.hpp"
#include "io/import/prn_import.hpp"
#include "io/import/sheet_import.hpp"
#include "io/import/text_import.hpp"
#include "io/import/workbook_source.hpp"
#include "io/workbook/workbook.hpp"

#include <algorithm>
#include <string>

namespace ondavia {

namespace fs = std::filesystem;

namespace {

// Returns the upper-cased text from the last dot, so "a/t.csv" gives ".CSV"; it is empty when
// there is no dot or the last dot lies before the last separator, as in "v1.2/data".
std::string extension(const std::string& chemin) {
    const auto point = chemin.find_last_of('.');
    const auto barre = chemin.find_last_of("/\\");
    if (point == std::string::npos || (barre != std::string::npos && point < barre)) return {};
    return majuscules(chemin.substr(point));
}

// An empty table is used when there is no program directory or the file cannot be read; the read
// failure is reported but does not stop the import.
table_correspondance correspondance(const fs::path& repertoire, std::ostream& erreurs) {
    if (repertoire.empty()) return {};
    auto t = table_correspondance::lit(repertoire / fichier_correspondance);
    if (t) return std::move(*t);
    erreurs << "ondavia-cli : " << sur_une_ligne(t.message()) << "\n";
    return {};
}

// The notices of an import (headings not used, Na+K read as Na, ...), one line each.
void dit_avis(const std::string& entree, const std::vector<std::string>& avis, std::ostream& erreurs) {
    for (const auto& a : avis)
        erreurs << "ondavia-cli : " << entree << " : " << sur_une_ligne(a) << "\n";
}

void pose_lieu(document_ondavia& doc, const std::string& lieu) {
    // The bare caption "Lieu :" counts as no place; any other non-empty place becomes the title of
    // both the Schoeller and Stiff diagrams.
    if (lieu.empty() || lieu == "Lieu :") return;
    doc.schoeller.titre = lieu;
    doc.stiff.titre = lieu;
}

bool lit_texte(const options_cli& o, document_ondavia& doc, const fs::path& repertoire, std::ostream& erreurs) {
    auto fichier = lit_lignes_texte(fs::u8path(o.entree));
    if (!fichier) {
        erreurs << "ondavia-cli : " << sur_une_ligne(fichier.message()) << "\n";
        return false;
    }
    std::string declaree;
    auto unite = unite_du_fichier(fichier->lignes, &declaree);
    if (!unite) {
        // A unit declared in the file wins over --unit; --unit is used only when the file declares
        // none, and the mg/L notice appears only when neither is given.
        unite = static_cast<unite_source>(o.unite.value_or(0));
        if (!o.unite)
            erreurs << "ondavia-cli : " << o.entree
                    << " : aucune unité reconnue (ligne #unit=) ; mg/L par défaut (--unit pour une autre)\n";
    }
    const table_especes especes;
    auto lu = importe_lignes_texte(fichier->lignes, o.entree, *unite, especes, correspondance(repertoire, erreurs),
                                   colonnes_supplementaires_de(doc.table));
    if (!lu) {
        erreurs << "ondavia-cli : " << sur_une_ligne(lu.message()) << "\n";
        return false;
    }
    // The document's table is replaced only after a successful import, so a failed read leaves it
    // unchanged.
    doc.table = std::move(lu->table);
    pose_lieu(doc, lu->lieu);
    dit_avis(o.entree, lu->avis, erreurs);
    return true;
}

bool lit_classeur(const options_cli& o, document_ondavia& doc, const fs::path& repertoire, std::ostream& erreurs) {
    auto c = ouvre_classeur(fs::u8path(o.entree));
    if (!c) {
        erreurs << "ondavia-cli : " << sur_une_ligne(c.message()) << "\n";
        return false;
    }
    // A sheet name is matched first, then a number: with sheets named "A" and "B", --sheet B gives
    // 2 and --sheet 3 gives 3; a number out of range is left to choisit_feuille.
    int numero = 1;
    if (o.feuille) {
        const auto& noms = (*c)->noms_feuilles();
        const auto nom = std::find(noms.begin(), noms.end(), *o.feuille);
        if (nom != noms.end()) {
            // Names are counted from 1, so the first sheet is 1.
            numero = static_cast<int>(nom - noms.begin()) + 1;
        } else if (!o.feuille->empty() &&
                   o.feuille->find_first_not_of("0123456789") == std::string::npos && o.feuille->size() < 6) {
            // Fewer than six digits keeps std::stoi within int range, so it cannot throw.
            numero = std::stoi(*o.feuille);
        } else {
            erreurs << "ondavia-cli : " << o.entree << " : pas de feuille « " << *o.feuille << " »\n";
            return false;
        }
    }
    if (auto s = (*c)->choisit_feuille(numero); !s) {
        erreurs << "ondavia-cli : " << sur_une_ligne(s.message()) << "\n";
        return false;
    }
    options_import reglages;
    reglages.unite = static_cast<unite_source>(o.unite.value_or(0));
    if (o.ajout) {
        // The sheet's analyses after those of an existing data file, in the group after its
        // last analysis's when the sheet has no Groupe column.
        auto lecture = lit_fichier_donnees(*o.ajout, true, doc);
        if (!lecture) {
            erreurs << "ondavia-cli : " << sur_une_ligne(lecture.message()) << "\n";
            return false;
        }
        reglages.filtre = o.filtre;
        reglages.colonnes_supplementaires = colonnes_supplementaires_de(doc.table);
        const table_analyses& t = doc.table;
        // Rows run from 1 to nb_analyses, so this reads the last analysis's Groupe cell, trimmed;
        // an empty table gives an empty text.
        const std::string dernier = t.nb_analyses() > 0 ? coupe_espaces(t.cellule(t.cherche_colonne("Groupe"), t.nb_analyses())) : "";
        // This is the next group after the last row's Groupe number, kept below 31: "5" gives 6
        // and "30" gives 0, while an empty, non-numeric or over-six-character cell gives 1; the %
        // applies to both branches.
        const int groupe = (dernier.empty() || dernier.find_first_not_of("0123456789") != std::string::npos || dernier.size() > 6
                                ? 1
                                : (std::stoi(dernier) + 1)) % 31;
        const table_especes especes;
        // The current table, just read from the data file, is passed so the sheet's rows are
        // appended to it.
        auto ajout = ajoute_feuille(feuille_de_classeur(**c), numero, reglages, groupe, especes, correspondance(repertoire, erreurs), doc.table);
        if (!ajout) {
            erreurs << "ondavia-cli : " << o.entree << " : " << sur_une_ligne(ajout.message()) << "\n";
            return false;
        }
        doc.table = std::move(ajout->table);
        for (const auto& l : ajout->journal)
            erreurs << "ondavia-cli : " << o.entree << " : " << sur_une_ligne(l) << "\n";
        dit_avis(o.entree, ajout->avis, erreurs);
        return true;
    }
    // Unlike the append path, the date bounds --from and --to are passed here.
    reglages.filtre = o.filtre;
    reglages.du = o.du;
    reglages.au = o.au;
    reglages.colonnes_supplementaires = colonnes_supplementaires_de(doc.table);
    const table_especes especes;
    auto lu = importe_feuille(feuille_de_classeur(**c), numero, reglages, especes, correspondance(repertoire, erreurs));
    if (!lu) {
        erreurs << "ondavia-cli : " << o.entree << " : " << sur_une_ligne(lu.message()) << "\n";
        return false;
    }
    doc.table = std::move(lu->table);
    // The k-th legend read is written at position k + 1, the legends counting from 1.
    for (std::size_t k = 0; k < lu->legendes.size(); ++k)
        doc.legendes.ecrit(1, static_cast<int>(k) + 1, lu->legendes[k]);
    pose_lieu(doc, lu->lieu);
    for (const auto& l : lu->journal)
        erreurs << "ondavia-cli : " << o.entree << " : " << sur_une_ligne(l) << "\n";
    // This notice is printed without the input's name, unlike the journal lines.
    if (!lu->colonne_lointaine.empty()) erreurs << "ondavia-cli : " << sur_une_ligne(lu->colonne_lointaine) << "\n";
    dit_avis(o.entree, lu->avis, erreurs);
    return true;
}

bool lit_prn(const options_cli& o, document_ondavia& doc, std::ostream& erreurs) {
    auto fichier = lit_lignes_texte(fs::u8path(o.entree));
    if (!fichier) {
        erreurs << "ondavia-cli : " << sur_une_ligne(fichier.message()) << "\n";
        return false;
    }
    reglages_prn r;
    // Each PRN option overrides the reglages_prn default only when given on the command line; the
    // flags are copied as they are.
    if (o.separateur_dilution) r.separateur_dilution = *o.separateur_dilution;
    if (o.dilution_globale) r.dilution_globale = *o.dilution_globale;
    r.avec_etalons = o.avec_etalons;
    r.calcul = o.calcul_prn;
    r.absorbance = o.absorbance;
    r.dilutions_en_fin = o.dilutions_en_fin;
    auto lu = importe_prn(fichier->lignes, r, colonnes_supplementaires_de(doc.table));
    if (!lu) {
        erreurs << "ondavia-cli : " << o.entree << " : " << sur_une_ligne(lu.message()) << "\n";
        return false;
    }
    // The PRN messages are printed before the table is replaced; both happen only when the import
    // succeeded.
    for (const auto& m : lu->messages)
        erreurs << "ondavia-cli : " << o.entree << " : " << sur_une_ligne(m) << "\n";
    doc.table = std::move(lu->table);
    return true;
}

} // namespace

// Every path is checked for existence before any reader runs, then the input's extension picks the
// reader; an unrecognised or missing extension falls through to the data-file reader.
bool lit_entree(const options_cli& o, document_ondavia& doc, const fs::path& repertoire, std::ostream& erreurs) {
    // A missing file is told as a command line tells it: the path as typed, no desktop advice.
    for (const std::string* chemin : {&o.entree, o.ajout ? &*o.ajout : nullptr}) {
        // A path equal to nom_sans_fichier is not checked; the error code keeps fs::exists from
        // throwing, and an error counts as a missing file.
        if (!chemin || *chemin == nom_sans_fichier) continue;
        std::error_code ec;
        if (!fs::exists(fs::u8path(*chemin), ec)) {
            erreurs << "ondavia-cli : " << *chemin << " : " << texte_message(1129) << "\n";
            return false;
        }
    }
    const std::string ext = extension(o.entree);
    // The extension is upper-cased, so "data.csv" and "DATA.CSV" take the same reader.
    if (ext == ".TXT" || ext == ".CSV") return lit_texte(o, doc, repertoire, erreurs);
    if (ext == ".XLSX" || ext == ".XLSM" || ext == ".XLS" || ext == ".ODS") return lit_classeur(o, doc, repertoire, erreurs);
    if (ext == ".PRN") return lit_prn(o, doc, erreurs);
    auto lecture = lit_fichier_donnees(o.entree, true, doc);
    if (!lecture) {
        erreurs << "ondavia-cli : " << sur_une_ligne(lecture.message()) << "\n";
        return false;
    }
    // Warnings of the data file are printed but the read still succeeds.
    for (const auto& a : lecture->avertissements)
        erreurs << "ondavia-cli : " << sur_une_ligne(a) << "\n";
    return true;
}

} // namespace ondavia
