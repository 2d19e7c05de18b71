// `ondavia-cli classify`: every analysis given the group of the ternary zone it falls in.
#include "cli/classify_command.hpp"

#include "core/species_table.hpp"
#include "diagrams/piper/ternary_classification.hpp"
#include "groups/group_tables.hpp"

#include <filesystem>

namespace ondavia {

namespace {

// The zone file's legends go to the Piper copy of the group style table, as reading the
// file in the Piper window does, and on to the group legend table that the data file keeps.
void applique_legendes(document_ondavia& doc, const ternaire& t) {
    for (std::size_t i = 0; i < t.legendes.size() && i < static_cast<std::size_t>(nb_groupes); ++i)
        doc.piper.style.ecrit(sty_legende, static_cast<int>(i) + 1, t.legendes[i]);
    if (!t.legendes.empty()) copie_style_vers_legendes(doc.piper.style, doc.legendes);
}

} // namespace

int lance_classement(document_ondavia& doc, const options_cli& o, std::ostream& erreurs) {
    auto t = lire_ternaire(std::filesystem::u8path(*o.zones));
    if (!t) {
        erreurs << "ondavia-cli : " << t.message() << "\n";
        return 1;
    }
    if (auto s = verifie_classement(*t, doc.table); !s) {
        erreurs << "ondavia-cli : " << s.message() << "\n";
        return 1;
    }
    // A table read from a data file may lack the Groupe column: it is added (the table is
    // in auto-add mode), as assigning a group in the program would.
    doc.table.indice_colonne("Groupe");
    const table_especes especes;
    auto bilan = classe_analyses(doc.table, especes, *t, largeur_classement);
    if (!bilan) {
        erreurs << "ondavia-cli : " << bilan.message() << "\n";
        return 1;
    }
    applique_legendes(doc, *t);
    erreurs << "ondavia-cli : " << bilan->classees << " analyse(s) classée(s) dans une zone, "
            << bilan->hors_zones << " hors des zones (groupe " << groupe_hors_zones << "), "
            << bilan->sans_point << " sans valeur pour les trois grandeurs (groupe inchangé)\n";
    for (const auto& [groupe, nombre] : bilan->par_groupe)
        if (groupe > nb_groupes)
            erreurs << "ondavia-cli : " << nombre << " analyse(s) dans le groupe " << groupe
                    << ", au-delà de " << nb_groupes << " : elles ne seront pas dessinées\n";
    if (bilan->incompletes > 0)
        erreurs << "ondavia-cli : " << bilan->incompletes
                << " analyse(s) classée(s) avec une grandeur vide, comptée 0 : "
                << t->grandeurs[0].colonne << ", " << t->grandeurs[1].colonne << ", "
                << t->grandeurs[2].colonne << "\n";
    return 0;
}

} // namespace ondavia
