// `ondavia-cli export`: the export panel's text for the given options, written to a file.
#include "cli/export_command.hpp"

#include "app/column_lists.hpp"
#include "app/table_export.hpp"
#include "core/cell_numbers.hpp"
#include "core/species_table.hpp"
#include "core/text_file.hpp"

#include <filesystem>

namespace ondavia {

// The settings are built in layers: a --columns list first ticks the columns, sets the value kind
// and selects the ticked columns, otherwise the whole table is exported; --what and --values,
// applied after, override what the list set.
int lance_export(const document_ondavia& doc, const options_cli& o, std::ostream& erreurs) {
    const table_analyses& table = doc.table;
    reglages_export r;
    if (o.colonnes) {
        auto liste = lit_liste_colonnes(std::filesystem::u8path(*o.colonnes));
        if (!liste) {
            erreurs << "ondavia-cli : " << liste.message() << "\n";
            return 1;
        }
        // applique_liste returns how many ticked columns exist in the table; zero only warns, and
        // the export still runs.
        const int cochees = applique_liste(*liste, table, r.coches);
        r.valeurs = static_cast<sorte_valeur>(liste->valeurs);
        r.quoi = quoi_exporter::colonnes_cochees;
        if (cochees == 0)
            erreurs << "ondavia-cli : " << *o.colonnes
                    << " : aucune colonne cochée n'existe dans le tableau\n";
    } else {
        r.quoi = quoi_exporter::tableau_entier;
    }
    if (o.quoi) r.quoi = static_cast<quoi_exporter>(*o.quoi);
    if (o.valeurs) r.valeurs = static_cast<sorte_valeur>(*o.valeurs);
    r.sans_intitule = o.sans_intitule;
    if (o.format_r) {
        r.format = static_cast<format_r>(*o.format_r);
        // Group captions are switched on only for format c; without a format option the default of
        // reglages_export stays.
        r.legendes_groupes = r.format == format_r::c;
    }
    if (o.index) r.index = static_cast<index_unique>(*o.index);

    const table_especes especes;
    const donnees_export d{table, doc.legendes, especes,
                           o.decimale.value_or(separateur_decimal_du_systeme())};
    selection_tableau tout;
    // Rows are counted from 1 to the number of analyses while columns run from 0, so a table with
    // no columns gives a last column of -1.
    tout.premiere_ligne = 1;
    tout.derniere_ligne = table.nb_analyses();
    tout.premiere_colonne = 0;
    tout.derniere_colonne = table.nb_colonnes() - 1;
    // The batch has no mouse selection: with a list, "what" 0 and 1 take its ticked columns.
    if (o.colonnes && (r.quoi == quoi_exporter::selection || r.quoi == quoi_exporter::selection_avec_nom)) {
        // The loop is bounded by both the table's columns and the ticks read, so a list shorter
        // than the table is never read past its end.
        for (int c = 0; c < table.nb_colonnes() && c < static_cast<int>(r.coches.size()); ++c)
            if (est_coche(r.coches[static_cast<std::size_t>(c)])) tout.colonnes.push_back(c);
        // A list that ticks no column of the table selects nothing, not the whole table.
        if (tout.colonnes.empty()) tout.colonnes.push_back(-1);
    }
    const lignes_exportees e = construit_export(d, r, tout, o.format_r.has_value());
    if (e.coches_acp_corrigees)
        erreurs
            << "ondavia-cli : format a : n, Libellé et Date décochés, Nom coché (index unique)\n";
    if (e.doublons > 0)
        erreurs << "ondavia-cli : " << e.doublons
                << " doublon(s) dans la première colonne, choisir un index unique (--index)\n";
    // The file is written after the warnings, so they appear even when the write fails and the
    // exit is 1.
    const statut s = ecrit_lignes_texte(std::filesystem::u8path(*o.sortie), e.lignes);
    if (!s) {
        erreurs << "ondavia-cli : " << s.message() << "\n";
        return 1;
    }
    return 0;
}

} // namespace ondavia
