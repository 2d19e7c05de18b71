// .xlsx and .ods workbooks: zip archives of XML parts, read with libzip and pugixml.
#include "core/text_file.hpp"
#include "io/workbook/cell_display.hpp"
#include "io/workbook/sheet_builder.hpp"
#include "io/workbook/workbook_formats.hpp"
#include "io/workbook/zip_archive.hpp"

#include <pugixml.hpp>

#include <algorithm>
#include <charconv>
#include <functional>
#include <cstdlib>
#include <cstring>
#include <map>

namespace ondavia {

namespace {

using resultat_classeur = resultat<std::unique_ptr<classeur>>;

// Parses XML held in `octets` in place. No document type is read, so no entity can expand.
resultat<std::shared_ptr<pugi::xml_document>> analyse_xml(std::string& octets, const std::string& description) {
    // load_buffer_inplace makes the nodes point into octets, so the buffer must outlive the
    // document. classeur_ods keeps its buffer in contenu_ for that reason, while the .xlsx parts
    // are only used within their caller's scope.
    auto doc = std::make_shared<pugi::xml_document>();
    const pugi::xml_parse_result r =
        doc->load_buffer_inplace(octets.data(), octets.size(), pugi::parse_default);
    if (!r) return resultat<std::shared_ptr<pugi::xml_document>>::echec(description + " : XML illisible (" + r.description() + ").");
    return doc;
}

// The local name of an element ("x:row" and "row" are both "row").
const char* local(const pugi::xml_node& n) {
    const char* nom = n.name();
    const char* deux_points = std::strchr(nom, ':');
    return deux_points ? deux_points + 1 : nom;
}

bool est(const pugi::xml_node& n, const char* nom) {
    return std::strcmp(local(n), nom) == 0;
}

// Returns the first child with that local name, or a null node. A pugixml null node has no
// children and no attributes, so a missing element reads as empty further down the chain.
pugi::xml_node enfant(const pugi::xml_node& n, const char* nom) {
    for (pugi::xml_node e : n.children())
        if (est(e, nom)) return e;
    return {};
}

// The value of attribute `nom` whatever its prefix.
const char* attribut(const pugi::xml_node& n, const char* nom) {
    // Gives "" rather than null when the attribute is absent, so callers can compare and parse the
    // result directly.
    for (pugi::xml_attribute a : n.attributes()) {
        const char* an = a.name();
        const char* dp = std::strchr(an, ':');
        if (std::strcmp(dp ? dp + 1 : an, nom) == 0) return a.value();
    }
    return "";
}

// The whole text must be an integer: "12a", "", " 12" or "+12" give defaut, because from_chars
// accepts neither spaces nor a plus sign.
long long entier(const char* texte, long long defaut) {
    long long v = 0;
    const char* fin = texte + std::strlen(texte);
    const auto r = std::from_chars(texte, fin, v);
    return r.ec == std::errc() && r.ptr == fin ? v : defaut;
}

// --- .xlsx ---------------------------------------------------------------------------------

// Column and row of a reference such as "C7" (column 3, row 7); false when malformed.
bool reference(const char* r, long long& ligne, long long& colonne) {
    // Letters count in base 26 with A as 1: "AB12" gives 1*26+2 = 28, row 12. Lowercase letters
    // end the column part. The limit is tested at each letter, so a long run of letters cannot
    // overflow.
    colonne = 0;
    const char* p = r;
    while (*p >= 'A' && *p <= 'Z') {
        colonne = colonne * 26 + (*p - 'A' + 1);
        if (colonne > colonnes_max_feuille) return false;
        ++p;
    }
    // Here p == r means there are no letters, and '\0' means there is no row number.
    if (p == r || *p == '\0') return false;
    ligne = entier(p, -1);
    return ligne >= 1;
}

// All the text of a shared or inline string: its runs, without the phonetic guides.
std::string texte_chaine(const pugi::xml_node& si) {
    // Only direct t children and the t of each run r are taken. Any other child adds nothing.
    std::string t;
    for (pugi::xml_node e : si.children()) {
        if (est(e, "t")) {
            t += e.text().get();
        } else if (est(e, "r")) {
            if (pugi::xml_node rt = enfant(e, "t")) t += rt.text().get();
        }
    }
    return t;
}

class classeur_xlsx : public classeur {
  public:
    classeur_xlsx(std::filesystem::path chemin, archive_zip zip) : classeur(std::move(chemin)), zip_(std::move(zip)) {}

    // Must succeed before any lit_feuille; ouvre_classeur_zip calls it before handing out the
    // workbook. It fills noms_ and parties_ in step, one entry per sheet element, plus the shared
    // strings and the cell formats.
    statut prepare() {
        const std::string nom = "Le classeur <" + texte_chemin(chemin()) + ">";
        auto classeur_xml = zip_.lit("xl/workbook.xml");
        if (!classeur_xml) return statut::echec(classeur_xml.message());
        auto doc = analyse_xml(*classeur_xml, nom + " (xl/workbook.xml)");
        if (!doc) return statut::echec(doc.message());
        const pugi::xml_node racine = (*doc)->document_element();
        // This flag later goes to texte_affiche, which converts date serials from the 1904 or the
        // 1900 origin.
        if (pugi::xml_node pr = enfant(racine, "workbookPr")) {
            const std::string v = attribut(pr, "date1904");
            depuis_1904_ = v == "1" || v == "true";
        }
        std::map<std::string, std::string> cibles;
        if (zip_.contient("xl/_rels/workbook.xml.rels")) {
            auto rels = zip_.lit("xl/_rels/workbook.xml.rels");
            if (!rels) return statut::echec(rels.message());
            auto rd = analyse_xml(*rels, nom + " (relations)");
            if (!rd) return statut::echec(rd.message());
            for (pugi::xml_node r : (*rd)->document_element().children()) {
                std::string cible = attribut(r, "Target");
                // A target starting with '/' is a path from the archive root; any other target is
                // relative to xl/, so "worksheets/sheet2.xml" becomes "xl/worksheets/sheet2.xml".
                if (!cible.empty() && cible.front() == '/') cible.erase(0, 1);
                else cible = "xl/" + cible;
                cibles[attribut(r, "Id")] = cible;
            }
        }
        for (pugi::xml_node s : enfant(racine, "sheets").children()) {
            if (!est(s, "sheet")) continue;
            noms_.push_back(attribut(s, "name"));
            // The prefixed relation id (r:id) matches "id" here. A sheet without a known relation
            // falls back to sheetN.xml, where N is its position among the sheets.
            const auto c = cibles.find(attribut(s, "id"));
            parties_.push_back(c != cibles.end() ? c->second : "xl/worksheets/sheet" + std::to_string(noms_.size()) + ".xml");
        }
        if (noms_.empty()) return statut::echec(nom + " n'a aucune feuille.");
        if (zip_.contient("xl/sharedStrings.xml")) {
            auto sst = zip_.lit("xl/sharedStrings.xml");
            if (!sst) return statut::echec(sst.message());
            auto sd = analyse_xml(*sst, nom + " (chaînes partagées)");
            if (!sd) return statut::echec(sd.message());
            // Cells refer to a shared string by its position among the si elements, so every si is
            // kept, even an empty one.
            for (pugi::xml_node si : (*sd)->document_element().children())
                if (est(si, "si")) chaines_.push_back(texte_chaine(si));
        }
        if (zip_.contient("xl/styles.xml")) {
            auto styles = zip_.lit("xl/styles.xml");
            if (!styles) return statut::echec(styles.message());
            auto st = analyse_xml(*styles, nom + " (styles)");
            if (!st) return statut::echec(st.message());
            const pugi::xml_node racine_styles = (*st)->document_element();
            // Formats defined in the file are keyed by numFmtId; any other id falls back to a
            // predefined format.
            std::map<long long, format_nombre> propres;
            for (pugi::xml_node f : enfant(racine_styles, "numFmts").children())
                propres[entier(attribut(f, "numFmtId"), -1)] = analyse_format(attribut(f, "formatCode"));
            // formats_ follows the order of cellXfs, which is what a cell's s attribute indexes.
            for (pugi::xml_node xf : enfant(racine_styles, "cellXfs").children()) {
                const long long id = entier(attribut(xf, "numFmtId"), 0);
                const auto p = propres.find(id);
                formats_.push_back(p != propres.end() ? p->second : format_predefini(static_cast<int>(id)));
            }
        }
        return statut::succes();
    }

  protected:
    resultat<feuille_lue> lit_feuille(int index) override {
        const std::string description = "Le classeur <" + texte_chemin(chemin()) + ">, feuille « " +
                                        noms_[static_cast<std::size_t>(index)] + " »";
        auto octets = zip_.lit(parties_[static_cast<std::size_t>(index)]);
        if (!octets) return resultat<feuille_lue>::echec(octets.message());
        auto doc = analyse_xml(*octets, description);
        if (!doc) return resultat<feuille_lue>::echec(doc.message());
        constructeur_feuille feuille(description);
        const pugi::xml_node donnees = enfant((*doc)->document_element(), "sheetData");
        long long ligne = 0;
        for (pugi::xml_node row : donnees.children()) {
            if (!est(row, "row")) continue;
            // A row without a usable r attribute follows the previous row. The column count
            // restarts at 0 on each row.
            ligne = entier(attribut(row, "r"), ligne + 1);
            long long colonne = 0;
            for (pugi::xml_node c : row.children()) {
                if (!est(c, "c")) continue;
                long long l = ligne;
                // A cell's reference sets both its row and its column. A cell without one takes
                // the column after the previous cell.
                if (const char* r = attribut(c, "r"); *r) {
                    if (!reference(r, l, colonne))
                        return resultat<feuille_lue>::echec(description + " : référence de cellule illisible « " + r + " ».");
                } else {
                    ++colonne;
                }
                if (!feuille.place(l, colonne, texte(c))) return resultat<feuille_lue>::echec(feuille.erreur());
            }
        }
        return feuille.termine();
    }

  private:
    // The text a cell shows: strings as they are, numbers through their format, booleans
    // and errors as the sheet writes them; formulas by their cached result.
    std::string texte(const pugi::xml_node& c) const {
        const std::string type = attribut(c, "t");
        const pugi::xml_node v = enfant(c, "v");
        if (type == "inlineStr") return texte_chaine(enfant(c, "is"));
        if (!v) return {};
        const char* valeur = v.text().get();
        if (type == "s") {
            const long long i = entier(valeur, -1);
            return i >= 0 && static_cast<std::size_t>(i) < chaines_.size() ? chaines_[static_cast<std::size_t>(i)] : "???";
        }
        if (type == "str" || type == "e") return valeur;
        if (type == "b") return std::strcmp(valeur, "1") == 0 ? "VRAI" : "FAUX";
        char* fin = nullptr;
        const double x = std::strtod(valeur, &fin);
        // A value that is not entirely a number, for example one left in a form strtod cannot
        // read, is returned as it is written.
        if (fin == valeur || *fin != '\0') return valeur;
        const long long style = entier(attribut(c, "s"), 0);
        // A missing or out-of-range style uses the default format_nombre.
        const format_nombre f = style >= 0 && static_cast<std::size_t>(style) < formats_.size()
                                    ? formats_[static_cast<std::size_t>(style)]
                                    : format_nombre{};
        return texte_affiche(x, f, depuis_1904_);
    }

    archive_zip zip_;
    std::vector<std::string> parties_;
    std::vector<std::string> chaines_;
    std::vector<format_nombre> formats_;
    bool depuis_1904_ = false;
};

// --- .ods ----------------------------------------------------------------------------------

// The text of an OpenDocument paragraph: its text, spans and links, with text:s as spaces,
// tabs and line breaks.
void ajoute_texte_ods(const pugi::xml_node& n, std::string& t) {
    // The c count of text:s is clamped to 1..1000: c="5" gives 5 spaces, while a missing or zero c
    // gives 1. Annotations are left out; any other element, such as a span or a link, is walked
    // for its text.
    for (pugi::xml_node e : n.children()) {
        if (e.type() == pugi::node_pcdata || e.type() == pugi::node_cdata) {
            t += e.value();
        } else if (est(e, "s")) {
            const long long c = entier(attribut(e, "c"), 1);
            t.append(static_cast<std::size_t>(std::clamp(c, 1LL, 1000LL)), ' ');
        } else if (est(e, "tab")) {
            t += '\t';
        } else if (est(e, "line-break")) {
            t += '\n';
        } else if (!est(e, "annotation")) {
            ajoute_texte_ods(e, t);
        }
    }
}

// The paragraphs of a cell are joined by line breaks.
std::string texte_cellule_ods(const pugi::xml_node& cellule) {
    std::string t;
    for (pugi::xml_node p : cellule.children()) {
        if (!est(p, "p")) continue;
        if (!t.empty()) t += '\n';
        ajoute_texte_ods(p, t);
    }
    return t;
}

class classeur_ods : public classeur {
  public:
    classeur_ods(std::filesystem::path chemin, archive_zip zip) : classeur(std::move(chemin)), zip_(std::move(zip)) {}

    // The content is moved into contenu_ before parsing, because the nodes point into that buffer;
    // doc_ then keeps the nodes in tables_ valid for later lit_feuille calls.
    statut prepare() {
        auto octets = zip_.lit("content.xml");
        if (!octets) return statut::echec(octets.message());
        contenu_ = std::move(*octets);
        auto doc = analyse_xml(contenu_, "Le classeur <" + texte_chemin(chemin()) + "> (content.xml)");
        if (!doc) return statut::echec(doc.message());
        doc_ = *doc;
        const pugi::xml_node corps = enfant(doc_->document_element(), "body");
        for (pugi::xml_node t : enfant(corps, "spreadsheet").children())
            if (est(t, "table")) {
                noms_.push_back(attribut(t, "name"));
                tables_.push_back(t);
            }
        if (noms_.empty()) return statut::echec("Le classeur <" + texte_chemin(chemin()) + "> n'a aucune feuille.");
        return statut::succes();
    }

  protected:
    resultat<feuille_lue> lit_feuille(int index) override {
        const std::string description = "Le classeur <" + texte_chemin(chemin()) + ">, feuille « " +
                                        noms_[static_cast<std::size_t>(index)] + " »";
        constructeur_feuille feuille(description);
        long long ligne = 0;
        // Rows may sit in row groups and header rows: every table-row under the table counts.
        bool ok = true;
        // A row's non-empty cells are gathered once and placed repetee times. A repeat count below
        // 1 or one that cannot be read counts as 1. For example, text "x" with
        // number-columns-repeated="3" at column 0 fills columns 1, 2 and 3; columns past
        // colonnes_max_feuille are dropped, but the column count still advances.
        const auto lit_ligne = [&](const pugi::xml_node& row) {
            const long long repetee = std::max(1LL, entier(attribut(row, "number-rows-repeated"), 1));
            // Empty rows repeated to the end of the sheet are only counted.
            std::vector<std::pair<long long, std::string>> cellules;
            long long colonne = 0;
            for (pugi::xml_node c : row.children()) {
                if (!est(c, "table-cell") && !est(c, "covered-table-cell")) continue;
                const long long n = std::max(1LL, entier(attribut(c, "number-columns-repeated"), 1));
                std::string t = texte_cellule_ods(c);
                if (!t.empty())
                    for (long long k = 0; k < n && colonne + k < colonnes_max_feuille; ++k)
                        cellules.emplace_back(colonne + k + 1, t);
                colonne += n;
            }
            // A row with no text only moves the row count on, so a huge repeat of empty rows costs
            // nothing.
            if (cellules.empty()) {
                ligne += repetee;
                return;
            }
            // The first failed placement sets ok to false, which stops this row and the walk in
            // parcourt.
            for (long long k = 0; k < repetee && ok; ++k) {
                ++ligne;
                for (const auto& [col, t] : cellules)
                    if (!feuille.place(ligne, col, t)) {
                        ok = false;
                        break;
                    }
            }
        };
        // std::function lets the lambda call itself for nested groups.
        const std::function<void(const pugi::xml_node&)> parcourt = [&](const pugi::xml_node& n) {
            for (pugi::xml_node e : n.children()) {
                if (!ok) return;
                if (est(e, "table-row")) lit_ligne(e);
                else if (est(e, "table-row-group") || est(e, "table-header-rows") || est(e, "table-rows")) parcourt(e);
            }
        };
        parcourt(tables_[static_cast<std::size_t>(index)]);
        if (!ok) return resultat<feuille_lue>::echec(feuille.erreur());
        return feuille.termine();
    }

  private:
    archive_zip zip_;
    std::string contenu_; // the parsed XML lives in this buffer
    // Owns the document that the nodes in tables_ belong to.
    std::shared_ptr<pugi::xml_document> doc_;
    std::vector<pugi::xml_node> tables_;
};

} // namespace

resultat<std::unique_ptr<classeur>> ouvre_classeur_zip(const std::filesystem::path& chemin) {
    auto zip = archive_zip::ouvre(chemin);
    if (!zip) return resultat_classeur::echec(zip.message());
    // xl/workbook.xml is tested first, so an archive holding both parts is read as .xlsx.
    if (zip->contient("xl/workbook.xml")) {
        auto c = std::make_unique<classeur_xlsx>(chemin, std::move(*zip));
        if (auto s = c->prepare(); !s) return resultat_classeur::echec(s.message());
        return std::unique_ptr<classeur>(std::move(c));
    }
    if (zip->contient("content.xml")) {
        auto c = std::make_unique<classeur_ods>(chemin, std::move(*zip));
        if (auto s = c->prepare(); !s) return resultat_classeur::echec(s.message());
        return std::unique_ptr<classeur>(std::move(c));
    }
    return resultat_classeur::echec("Le fichier <" + texte_chemin(chemin) +
                                    "> est une archive zip, mais ni un classeur .xlsx ni un classeur .ods.");
}

} // namespace ondavia
