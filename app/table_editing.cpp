// Editing the analysis table from the main window.
#include "app/table_editing.hpp"

#include "app/row_records.hpp"
#include "core/cell_numbers.hpp"
#include "core/cell_text.hpp"
#include "core/marker_columns.hpp"
#include "core/questions.hpp"
#include "io/message_catalogue.hpp"

#include <algorithm>
#include <cctype>

namespace ondavia {

namespace {

// Short form for a message of the interface catalogue.
std::string m(int n) { return texte_message(n); }

// Tests for an ASCII digit only, without depending on the locale.
bool chiffre(char c) { return c >= '0' && c <= '9'; }

// The column's cells of rows 1..N set to `valeur`.
void remplit_colonne(table_analyses& table, const char* nom, std::string_view valeur) {
    // A table without this column is left untouched.
    const int c = table.cherche_colonne(nom);
    if (c < 0) return;
    for (int r = 1; r <= table.nb_analyses(); ++r)
        table.ecrit(c, r, std::string(valeur));
}

// The slot column emptied, then rows from `ligne` numbered 1..nb_places.
void numerote_places(table_analyses& table, int c, bool remplir, int ligne, int nb_places) {
    // Every row is emptied first, so no old number survives beyond the new range. For example,
    // with 10 analyses, ligne 3 and 25 slots, rows 3..10 get 1..8 and rows 1..2 stay empty.
    // Numbering never starts above row 1's position when ligne is 0 or negative.
    for (int r = 1; r <= table.nb_analyses(); ++r)
        table.ecrit(c, r, "");
    if (!remplir) return;
    int place = 1;
    for (int r = std::max(ligne, 1); r <= table.nb_analyses() && place <= nb_places; ++r, ++place)
        table.ecrit(c, r, std::to_string(place));
}

// Gives "<first cell>  <Nom cell>", both trimmed. The second brackets are empty when the table has
// no "Nom" column.
std::string designation(const table_analyses& table, int ligne) {
    const int nom = table.cherche_colonne("Nom");
    return "<" + coupe_espaces(table.cellule(0, ligne)) + ">  <" +
           (nom >= 0 ? coupe_espaces(table.cellule(nom, ligne)) : std::string()) + ">";
}

} // namespace

// Accepts only a mantissa with at least one digit and at most one decimal mark ('.' or ','), then
// e or E, an optional sign, at least one exponent digit, and nothing after. For example, "1,5e-3"
// becomes "1.5E-3" before evaluation. "12" (no exponent) and "1.2.3e4" (two marks) give nothing.
std::optional<long double> lit_scientifique(std::string_view texte) {
    std::string s = coupe_espaces(texte);
    std::size_t i = 0;
    if (i < s.size() && (s[i] == '+' || s[i] == '-')) ++i;
    std::size_t chiffres = 0, marques = 0;
    for (; i < s.size() && (chiffre(s[i]) || s[i] == '.' || s[i] == ','); ++i) {
        if (chiffre(s[i])) ++chiffres;
        else ++marques;
    }
    if (chiffres == 0 || marques > 1 || i >= s.size() || (s[i] != 'e' && s[i] != 'E')) return std::nullopt;
    ++i;
    if (i < s.size() && (s[i] == '+' || s[i] == '-')) ++i;
    const std::size_t debut_exposant = i;
    while (i < s.size() && chiffre(s[i]))
        ++i;
    // The exponent must have digits and must end the text; "1e5x" and "1e" are rejected.
    if (i == debut_exposant || i != s.size()) return std::nullopt;
    for (char& c : s) {
        if (c == ',') c = '.';
        if (c == 'e') c = 'E';
    }
    // The arithmetic reads a lone number with its exponent; it never splits "1E-5".
    return evalue_arithmetique(s);
}

// Checks run in this order: text left as typed when empty or outside the evaluated columns; a
// scientific number; a number followed by m/M converted from mmol/L; otherwise evaluate_saisie.
// The result text is trimmed, except in the first case.
saisie_evaluee traite_formule(std::string_view texte, int colonne, const table_analyses& table,
                              const table_especes& especes) {
    const std::string t = coupe_espaces(texte);
    saisie_evaluee r{t, {}};
    // An empty entry or a column outside the evaluated range returns the original text with its
    // spaces kept.
    if (t.empty() || colonne < premiere_colonne_evaluee || colonne >= table.nb_colonnes()) {
        r.texte = std::string(texte);
        return r;
    }
    // An empty formatted text means the value could not be written, so the typed text is kept with
    // a message.
    if (const auto v = lit_scientifique(t)) {
        r.texte = formate_general(*v);
        if (r.texte.empty()) {
            r.texte = t;
            r.message = "Nombre non valide";
        }
        return r;
    }
    // The number before m or M is multiplied by the mass of the species that the column's name
    // designates. For example, with a mass of 40, "2m" is written as formate_general(80). An
    // unknown species or a mass of 0 gives a factor of 1.
    if (t.back() == 'm' || t.back() == 'M') {
        const std::string reste = coupe_espaces(std::string_view(t).substr(0, t.size() - 1));
        std::optional<long double> v = lit_scientifique(reste);
        // The scientific form is tried first, then a plain number through the arithmetic
        // evaluator.
        if (!v && est_nombre(reste)) v = evalue_arithmetique(reste);
        if (!v) {
            // Not a number in mmol/L: a word such as "Ham" stays whole.
            if (!est_nombre(reste)) return r;
            r.message = "Nombre <" + reste + "> non valide";
            return r;
        }
        const espece* e =
            especes.espece_d_indice(especes.indice_espece(coupe_espaces(table.nom_colonne(colonne))));
        const long double facteur = e && e->masse != 0 ? e->masse : 1;
        r.texte = formate_general(*v * facteur);
        if (r.texte.empty()) {
            r.texte = t;
            r.message = "Nombre non valide";
        }
        return r;
    }
    return evalue_saisie(t, colonne, table, especes);
}

// These set the same value in the named column of every analysis row: "oui"/"CLA" or empty, as
// chosen by the caller.
void Piper_tous(table_analyses& table, std::string_view valeur) { remplit_colonne(table, "Piper", valeur); }
void Korjinski_tous(table_analyses& table, std::string_view valeur) { remplit_colonne(table, "Korjinski", valeur); }
void Stat_tous(table_analyses& table, std::string_view valeur) { remplit_colonne(table, "Stat", valeur); }
void Phreeq_tous(table_analyses& table, std::string_view valeur) { remplit_colonne(table, "Phreeq", valeur); }

// Cells that contain bars get only field 1 replaced. An empty value is written there as five
// spaces, while a cell without bars receives the value itself.
void XY_tous(table_analyses& table, std::string_view valeur) {
    const int c = table.cherche_colonne("XY");
    if (c < 0) return;
    for (int r = 1; r <= table.nb_analyses(); ++r) {
        const std::string& cellule = table.cellule(c, r);
        // Further bar fields of the cell are kept; only the flag changes.
        if (cellule.find('|') != std::string::npos)
            table.ecrit(c, r, remplace_champ(cellule, 1, valeur.empty() ? "     " : valeur));
        else
            table.ecrit(c, r, std::string(valeur));
    }
}

void Schoeller_tous(document_ondavia& document, bool remplir, int ligne) {
    table_analyses& t = document.table;
    const int c = t.cherche_colonne("Schoeller");
    if (c < 0) return;
    numerote_places(t, c, remplir, ligne, nb_places_schoeller);
    reconstruit_places(t, c, document.schoeller.places, document.schoeller.places_utilisees);
}

// Same order as Schoeller_tous, with the Stiff column, slot count and records.
void stiff_tous(document_ondavia& document, bool remplir, int ligne) {
    table_analyses& t = document.table;
    const int c = t.cherche_colonne("Stiff");
    if (c < 0) return;
    numerote_places(t, c, remplir, ligne, nb_places_stiff);
    reconstruit_places(t, c, document.stiff.places, document.stiff.places_utilisees);
}

// With numeros, each Libellé cell gets its row number; otherwise it gets that row's Nom cell.
void Libelle_tous(table_analyses& table, bool numeros) {
    const int c = table.cherche_colonne("Libellé");
    const int nom = table.cherche_colonne("Nom");
    if (c < 0) return;
    for (int r = 1; r <= table.nb_analyses(); ++r)
        table.ecrit(c, r, numeros ? std::to_string(r) : table.cellule(nom, r));
}

// Each analysis's first cell gets its row number and "   | " in front of its current text.
void renumerote(table_analyses& table) {
    for (int r = 1; r <= table.nb_analyses(); ++r)
        table.ecrit(0, r, formate_nombre(r, 3, 0) + "   | " + table.cellule(0, r));
}

// An out-of-range column counts as having its own right-click handling. Otherwise, only the ten
// listed column names do.
bool clic_droit_propre(const table_analyses& table, int colonne) {
    if (colonne < 0 || colonne >= table.nb_colonnes()) return true;
    const std::string nom = coupe_espaces(table.nom_colonne(colonne));
    for (const char* propre : {"Libellé", "n", "Groupe", "Stiff", "Schoeller", "Piper", "XY", "Korjinski", "Stat", "Phreeq"})
        if (nom == propre) return true;
    return false;
}

// Each handled column asks a three-way question; Cancel ('E') changes nothing. The document is
// marked modified for any other answer. The one exception is "n", where No is turned into Cancel
// because only Yes renumbers.
effet_edition clic_droit_colonne(document_ondavia& document, int colonne, int ligne) {
    table_analyses& t = document.table;
    effet_edition effet;
    if (colonne < 0 || colonne >= t.nb_colonnes()) return effet;
    const std::string nom = coupe_espaces(t.nom_colonne(colonne));
    const auto joint = [](std::initializer_list<std::string> parties) {
        std::string r;
        for (const auto& p : parties)
            r += (r.empty() ? "" : "\n\n") + p;
        return r;
    };
    auto& q = questions_courantes();
    // The labels are passed as (no, yes) in the order boite_message takes them.
    const auto demande = [&](int titre, const std::string& texte, const std::string& oui,
                             const std::string& non) { return q.boite_message(m(titre), "ONE", texte, non, oui); };
    char reponse = 'E';
    if (nom == "Libellé") {
        reponse = demande(125, joint({m(126), m(127), m(128)}), m(129), m(130));
        // Yes fills Libellé with row numbers; No fills it with names.
        if (reponse != 'E') Libelle_tous(t, reponse == 'O');
    } else if (nom == "n") {
        reponse = demande(131, "\n" + m(132) + "\n\n", m(133), m(134));
        if (reponse == 'O') renumerote(t);
        else reponse = 'E';
    } else if (nom == "Stiff") {
        reponse = demande(141, joint({m(142), m(143), m(144)}), m(139), m(140));
        if (reponse != 'E') stiff_tous(document, reponse == 'O', ligne);
    } else if (nom == "Schoeller") {
        reponse = demande(160,
                          joint({m(161) + " 25" + m(162), m(163) + " 25" + m(164), m(165)}),
                          m(139), m(140));
        if (reponse != 'E') Schoeller_tous(document, reponse == 'O', ligne);
    } else if (nom == "Piper") {
        reponse = demande(155, joint({m(156), m(157), m(158)}), m(159), m(140));
        // Yes marks every row with all three Piper letters "CLA"; No empties the column.
        if (reponse != 'E') Piper_tous(t, reponse == 'O' ? "CLA" : "");
    } else {
        struct oui_ou_vide {
            const char* colonne;
            int titre;
            int texte;
            bool avec_148;
            void (*regle)(table_analyses&, std::string_view);
        };
        // The other flag columns share one pattern. Only XY's question adds message 148.
        static constexpr oui_ou_vide colonnes[] = {{"XY", 145, 146, true, XY_tous},
                                                   {"Korjinski", 149, 150, false, Korjinski_tous},
                                                   {"Stat", 151, 152, false, Stat_tous},
                                                   {"Phreeq", 153, 154, false, Phreeq_tous}};
        const auto it = std::find_if(std::begin(colonnes), std::end(colonnes),
                                     [&](const oui_ou_vide& o) { return nom == o.colonne; });
        // A column with no right-click action returns an effect with nothing set.
        if (it == std::end(colonnes)) return effet;
        const std::string texte =
            it->avec_148 ? joint({m(it->texte), m(147), m(148)}) : joint({m(it->texte), m(147)});
        reponse = demande(it->titre, texte, m(139), m(140));
        if (reponse != 'E') it->regle(t, reponse == 'O' ? "oui" : "");
    }
    effet.modifie = reponse != 'E';
    return effet;
}

// An empty table just gets its one row counted, with no records to move. Otherwise the position is
// clamped to 1..n+1 and later rows shift down by one. For example, with n=5 and position 3, rows 1
// and 2 stay and rows 3..5 become 4..6.
void insere_analyse(document_ondavia& document, int position) {
    table_analyses& t = document.table;
    const int n = t.nb_analyses();
    if (n == 0) {
        t.definit_nb_analyses(1);
        return;
    }
    position = std::clamp(position, 1, n + 1);
    t.grille().insere_ligne(position);
    t.definit_nb_analyses(n + 1);
    std::vector<int> nouvelle(static_cast<std::size_t>(n) + 1);
    for (int r = 1; r <= n; ++r)
        nouvelle[static_cast<std::size_t>(r)] = r < position ? r : r + 1;
    deplace_enregistrements(document, nouvelle);
}

// The range is clipped to 1..n. Rows are removed from the bottom up, so each index still names the
// original row. For example, with n=6, removing 2..3 maps 1→1, 2 and 3→0 (records dropped), 4→2,
// 5→3, 6→4.
void supprime_analyses(document_ondavia& document, int premiere, int derniere) {
    table_analyses& t = document.table;
    const int n = t.nb_analyses();
    premiere = std::max(premiere, 1);
    derniere = std::min(derniere, n);
    if (premiere > derniere) return;
    const int nombre = derniere - premiere + 1;
    for (int r = derniere; r >= premiere; --r)
        t.grille().supprime_ligne(r);
    t.definit_nb_analyses(n - nombre);
    // The blank row of an emptied table holds nothing of the removed analyses.
    if (n - nombre == 0)
        for (int c = 0; c < t.nb_colonnes(); ++c)
            t.ecrit(c, 1, "");
    std::vector<int> nouvelle(static_cast<std::size_t>(n) + 1);
    for (int r = 1; r <= n; ++r)
        nouvelle[static_cast<std::size_t>(r)] = r < premiere ? r : r > derniere ? r - nombre : 0;
    deplace_enregistrements(document, nouvelle);
}

// Yes inserts before the current analysis and No inserts after it. An empty table always gets row
// 1. The effect asks for global mode and points at the new row.
effet_edition inserer_analyse(document_ondavia& document, int ligne) {
    table_analyses& t = document.table;
    effet_edition effet;
    ligne = std::clamp(ligne, 1, std::max(t.nb_analyses(), 1));
    const std::string qui = designation(t, ligne);
    const std::string texte = m(295) + "\n\n" + m(296) + qui + "\n\n" + m(297) + qui;
    const char reponse = questions_courantes().boite_message(m(294), "ONE", texte, m(297), m(296));
    if (reponse == 'E') return effet;
    effet.modifie = true;
    effet.mode_global = true;
    if (t.nb_analyses() == 0) {
        insere_analyse(document, 1);
        effet.ligne_courante = 1;
    } else if (reponse == 'O') {
        insere_analyse(document, ligne);
        effet.ligne_courante = ligne;
    } else {
        insere_analyse(document, ligne + 1);
        effet.ligne_courante = ligne + 1;
    }
    return effet;
}

// Yes removes only the current analysis. No asks a second confirmation, then removes from it to
// the end (vers_le_bas) or from row 1 to it. The new current row is the same index after a single
// or downward removal and 1 after an upward one, clamped to what remains.
effet_edition effacer_analyse(document_ondavia& document, int ligne, bool vers_le_bas) {
    table_analyses& t = document.table;
    effet_edition effet;
    auto& q = questions_courantes();
    if (t.nb_analyses() == 0) {
        q.information(m(293));
        return effet;
    }
    ligne = std::clamp(ligne, 1, t.nb_analyses());
    const std::string texte =
        m(291) + "\n\n" + designation(t, ligne) + "\n" + m(vers_le_bas ? 835 : 858);
    const char reponse = q.boite_message(m(290), "ONE", texte, m(vers_le_bas ? 837 : 859), m(836));
    if (reponse == 'E') return effet;
    if (reponse == 'O') {
        supprime_analyses(document, ligne, ligne);
    } else {
        if (q.boite_message(m(290), "ON", m(vers_le_bas ? 838 : 860)) != 'O') return effet;
        if (vers_le_bas) supprime_analyses(document, ligne, t.nb_analyses());
        else supprime_analyses(document, 1, ligne);
    }
    effet.modifie = true;
    effet.recalcul = true;
    effet.ligne_courante = std::clamp(vers_le_bas || reponse == 'O' ? ligne : 1, 1,
                                      std::max(t.nb_analyses(), 1));
    return effet;
}

// The value is written into every analysis row below. An empty value is shown as "< >" in the
// question. Returns true only when at least one row below existed.
bool recopie_vers_le_bas(table_analyses& table, int colonne, int ligne) {
    if (colonne < 0 || colonne >= table.nb_colonnes() || ligne < 1 || ligne > table.nb_analyses())
        return false;
    const std::string valeur = table.cellule(colonne, ligne);
    const std::string texte = (est_vide(valeur) ? std::string("< > ") : valeur) + m(303);
    if (questions_courantes().boite_message("Ondavia", "ON", texte) != 'O') return false;
    for (int r = ligne + 1; r <= table.nb_analyses(); ++r)
        table.ecrit(colonne, r, valeur);
    return ligne < table.nb_analyses();
}

// The output includes row 0 (the column names) through the last grid row, one trimmed cell per
// line. The count shown to the user excludes row 0.
std::optional<std::string> copie_colonne(const table_analyses& table, int colonne) {
    if (colonne < 0 || colonne >= table.nb_colonnes()) return std::nullopt;
    const int lignes = table.nb_lignes();
    const std::string texte = m(730) + " " + coupe_espaces(table.nom_colonne(colonne)) + "\n\n    " +
                              m(731) + "\n\n  " + std::to_string(lignes - 1) + " " + m(732);
    if (questions_courantes().boite_message("Ondavia", "ON", texte) != 'O') return std::nullopt;
    std::string sortie;
    for (int r = 0; r < lignes; ++r)
        sortie += coupe_espaces(table.cellule(colonne, r)) + "\n";
    return sortie;
}

// The range is clipped to the analyses and columns first, and nothing happens if it becomes empty.
// A multi-cell range always asks; a single cell asks only outside global mode. Returns true only
// if some cell held text before.
bool efface_cellules(table_analyses& table, const plage_cellules& p, bool mode_global) {
    const int ligne_max = std::min(p.ligne_max, table.nb_analyses());
    const int colonne_max = std::min(p.colonne_max, table.nb_colonnes() - 1);
    if (p.ligne_min > ligne_max || p.colonne_min > colonne_max) return false;
    auto& q = questions_courantes();
    if (!p.unique()) {
        if (q.boite_message(m(298), "OE", m(299), {}, m(292)) != 'O') return false;
    } else if (!mode_global) {
        const std::string texte = m(301) + "\n\n<" + coupe_espaces(table.nom_colonne(p.colonne_min)) + "," +
                                  std::to_string(p.ligne_min) + m(302) + "\n\n<" +
                                  table.cellule(p.colonne_min, p.ligne_min) + "> ?";
        if (q.boite_message(m(300), "OE", texte, {}, m(292)) != 'O') return false;
    }
    bool change = false;
    for (int r = p.ligne_min; r <= ligne_max; ++r)
        for (int c = p.colonne_min; c <= colonne_max; ++c)
            if (!table.cellule(c, r).empty()) {
                table.ecrit(c, r, "");
                change = true;
            }
    return change;
}

// Toggles one of the letters C, A, L in the cell, whatever the key's case. Any other key gives
// nothing. The result always lists the present letters in the order C, A, L and drops every other
// character. For example, "ac" with 'L' gives "CAL", and "CAL" with 'a' gives "CL".
std::optional<std::string> touche_piper(std::string_view cellule, char touche) {
    const char lettre = static_cast<char>(std::toupper(static_cast<unsigned char>(touche)));
    if (lettre != 'A' && lettre != 'C' && lettre != 'L') return std::nullopt;
    bool present[3] = {false, false, false}; // C, A, L
    const auto rang = [](char c) { return c == 'C' ? 0 : c == 'A' ? 1 : c == 'L' ? 2 : -1; };
    for (char c : cellule) {
        const int k = rang(static_cast<char>(std::toupper(static_cast<unsigned char>(c))));
        if (k >= 0) present[k] = true;
    }
    present[rang(lettre)] = !present[rang(lettre)];
    std::string r;
    for (int k = 0; k < 3; ++k)
        if (present[k]) r += "CAL"[k];
    return r;
}

} // namespace ondavia
