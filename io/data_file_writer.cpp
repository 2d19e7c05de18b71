// Writing the data file: every section in order, from the current state of its owner.
#include "core/comma_text.hpp"
#include "core/text_file.hpp"
#include "io/data_file.hpp"

namespace ondavia {

namespace {

// A free text written on a line of its own: line breaks become spaces.
std::string une_ligne(std::string texte) {
    // Turns each line break into a space so the text takes exactly one of the returned lines, and
    // the counts written before a section still match the lines that follow.
    for (char& c : texte)
        if (c == '\r' || c == '\n') c = ' ';
    return texte;
}

// Writes the row count first, then one comma text per row. The count is the caller's, not the
// grid's: with nb_lignes 4, rows 0 to 3 are written and any further rows of the grid are left out.
void ajoute_grille(std::vector<std::string>& lignes, const grille_texte& grille, int nb_lignes) {
    lignes.push_back(std::to_string(nb_lignes));
    for (int r = 0; r < nb_lignes; ++r) lignes.push_back(ecrit_comma_text(grille.ligne(r)));
}

// Writes every element of the array, used or not, as two lines (its text, then its line number),
// and only then the number in use. With N = 5 that makes 10 lines plus the count.
template <std::size_t N>
void ajoute_places(std::vector<std::string>& lignes, const std::array<place_diagramme, N>& places,
                   int utilisees) {
    for (const auto& p : places) {
        lignes.push_back(une_ligne(p.texte));
        lignes.push_back(std::to_string(p.ligne));
    }
    lignes.push_back(std::to_string(utilisees));
}

void ajoute_etiquettes(std::vector<std::string>& lignes, const table_etiquettes& table) {
    // Collects the indices of the moved entries, starting at 1, so entry 0 is never written.
    std::vector<int> deplacees;
    // The table grows with the analysis table: every entry is written, beyond 10500 too.
    for (std::size_t k = 1; k < table.entrees.size(); ++k)
        if (table.entrees[k].deplacee) deplacees.push_back(static_cast<int>(k));
    // Writes the count of moved entries, then six lines for each: its index, x, y, label x, label
    // y and marker.
    lignes.push_back(std::to_string(deplacees.size()));
    for (const int k : deplacees) {
        const auto& e = table.entrees[static_cast<std::size_t>(k)];
        lignes.push_back(std::to_string(k));
        lignes.push_back(std::to_string(e.x));
        lignes.push_back(std::to_string(e.y));
        lignes.push_back(std::to_string(e.etiquette_x));
        lignes.push_back(std::to_string(e.etiquette_y));
        // A marker that is a line break or NUL is written as a space, so each entry keeps exactly
        // six lines.
        lignes.push_back(e.marqueur == '\r' || e.marqueur == '\n' || e.marqueur == '\0'
                             ? std::string(" ")
                             : std::string(1, e.marqueur));
    }
}

} // namespace

std::vector<std::string> lignes_fichier_donnees(const document_ondavia& doc) {
    std::vector<std::string> l;
    const auto& grille = doc.table.grille();
    // The 1200 only sizes the reservation for the fixed sections; the vector still grows past it.
    l.reserve(static_cast<std::size_t>(grille.nb_lignes()) + 1200);

    l.push_back("~DONNEES");
    // Writes row 0 and then one row per analysis: with 3 analyses, "4" and rows 0 to 3.
    ajoute_grille(l, grille, doc.table.nb_analyses() + 1);

    l.push_back("~GROUPES LEGENDES");
    ajoute_grille(l, doc.legendes, doc.legendes.nb_lignes());

    // Each "4", "1" and "5" after a section marker is the number of value lines that follow it.
    l.insert(l.end(), {"~PIPER", "4", une_ligne(doc.piper.titre), une_ligne(doc.piper.sous_titre),
                       une_ligne(doc.piper.titre_cations), une_ligne(doc.piper.titre_anions)});
    l.push_back("~PIPER_tableau");
    ajoute_grille(l, doc.piper.style, doc.piper.style.nb_lignes());

    l.push_back("~COULEURS DES GROUPES");
    // Writes groups 1 to nb_groupes, so element 0 of couleurs is not written; each group takes two
    // lines, fill then border.
    l.push_back(std::to_string(nb_groupes));
    for (int g = 1; g <= nb_groupes; ++g) {
        l.push_back(std::to_string(doc.couleurs[static_cast<std::size_t>(g)].fond));
        l.push_back(std::to_string(doc.couleurs[static_cast<std::size_t>(g)].bord));
    }

    l.insert(l.end(), {"~SCHOELLER", "1", une_ligne(doc.schoeller.titre)});
    l.push_back("~SCHOELLER_tableau");
    ajoute_grille(l, doc.schoeller.style, doc.schoeller.style.nb_lignes());
    ajoute_places(l, doc.schoeller.places, doc.schoeller.places_utilisees);

    l.insert(l.end(), {"~STIFF", "5", une_ligne(doc.stiff.titre), std::to_string(doc.stiff.bord_polygone),
                       std::to_string(doc.stiff.fond_polygone), std::to_string(doc.stiff.cadres),
                       std::to_string(doc.stiff.noms)});
    l.push_back("~STIFF_tableau");
    // Stiff writes the array size before its places, and Schoeller does not.
    l.push_back(std::to_string(doc.stiff.places.size()));
    ajoute_places(l, doc.stiff.places, doc.stiff.places_utilisees);

    l.insert(l.end(), {"~XY", "4", une_ligne(doc.xy.titre_x), une_ligne(doc.xy.titre_y),
                       std::to_string(doc.xy.choix_x), std::to_string(doc.xy.choix_y)});
    // The marker texts are part of the file format; any change to them changes every file written.
    l.push_back("~XY_tableaau_1");
    ajoute_grille(l, doc.xy.axes, doc.xy.axes.nb_lignes());
    l.push_back("~XY_tableaau_2");
    ajoute_grille(l, doc.xy.style, doc.xy.style.nb_lignes());
    l.push_back("~XY_tableaau_3");
    ajoute_grille(l, doc.xy.droites, doc.xy.droites.nb_lignes());

    l.push_back("~& piper étiquettes xy_i_A");
    ajoute_etiquettes(l, doc.piper.etiquettes_a);
    l.push_back("~& piper étiquettes xy_i_L");
    ajoute_etiquettes(l, doc.piper.etiquettes_l);
    l.push_back("~& piper étiquettes xy_i_C");
    ajoute_etiquettes(l, doc.piper.etiquettes_c);

    // The XY labels belong to the X and Y choices they were placed for.
    l.push_back("~& XY étiquettes xy_i");
    // Writes the XY labels into a separate vector so the texts of the two choices can go between
    // the count and the entries. front() always exists, because ajoute_etiquettes always pushes
    // the count.
    std::vector<std::string> xy;
    ajoute_etiquettes(xy, doc.xy.etiquettes);
    l.push_back(xy.front());
    l.push_back(une_ligne(texte_choix_xy(doc.table, doc.xy.choix_x)));
    l.push_back(une_ligne(texte_choix_xy(doc.table, doc.xy.choix_y)));
    l.insert(l.end(), xy.begin() + 1, xy.end());

    l.push_back("~END");
    return l;
}

statut sauve_fichier_donnees(const std::filesystem::path& chemin, const document_ondavia& doc) {
    // Builds all the lines first and returns the status of the single write.
    return ecrit_lignes_texte(chemin, lignes_fichier_donnees(doc));
}

} // namespace ondavia
