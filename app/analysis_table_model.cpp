// The Qt model of the analysis table: serves the cells of the document's table directly
// (no copy), row 0 as the column headings, rows 1..N as the model's rows.
#include "app/analysis_table_model.hpp"
#include "io/ui/qt_text.hpp"

#include "core/cell_numbers.hpp"
#include "groups/group_colours.hpp"
#include "groups/group_tables.hpp"

#include <QColor>

namespace ondavia {

// Only a reference to the document is kept, so every count, heading and cell below reads the
// document's table live; no cell text is copied into the model.
modele_table_analyses::modele_table_analyses(document_ondavia& document, QObject* parent)
    : QAbstractTableModel(parent), document_(document) {}

int modele_table_analyses::rowCount(const QModelIndex& parent) const {
    // While a replacement is in progress the model reports no rows, so a view that repaints during
    // an import never reaches the table.
    if (parent.isValid() || en_remplacement_) return 0;
    // Table row 0 holds the headings, so a table of 5 rows (headings plus 4 analyses) gives 4
    // model rows.
    return document_.table.nb_lignes() - 1;
}

int modele_table_analyses::columnCount(const QModelIndex& parent) const {
    if (parent.isValid() || en_remplacement_) return 0;
    return document_.table.nb_colonnes();
}

QVariant modele_table_analyses::data(const QModelIndex& index, int role) const {
    if (!index.isValid() || en_remplacement_) return {};
    // Both colour roles go to couleur_groupe, so the fill and the text colour of a cell come from
    // the same palette entry.
    if (role == Qt::BackgroundRole || role == Qt::ForegroundRole)
        return couleur_groupe(index, role);
    if (role != Qt::DisplayRole && role != Qt::EditRole) return {};
    // ligne_table adds one, so model row 0 reads table row 1, the first analysis; the column index
    // is used unchanged.
    return texte_qt(document_.table.cellule(index.column(), ligne_table(index.row())));
}

// The Groupe cell that reads as a number and the n cell of every row are painted with the
// fill colour of the row's group (the no-group colour outside 1..30), with a readable text.
QVariant modele_table_analyses::couleur_groupe(const QModelIndex& index, int role) const {
    const auto& table = document_.table;
    const int colonne_groupe = table.cherche_colonne("Groupe");
    const bool groupe = index.column() == colonne_groupe;
    // Only the Groupe column and the n column are coloured. A table with no Groupe column gets no
    // colour at all, not even in n.
    if (colonne_groupe < 0 || (!groupe && index.column() != table.cherche_colonne("n"))) return {};
    const std::string& cellule = table.cellule(colonne_groupe, ligne_table(index.row()));
    // The n cell is coloured whatever the Groupe cell holds, while the Groupe cell itself is
    // coloured only when its text reads as a number.
    if (groupe && !est_nombre(cellule)) return {};
    const couleur fond =
        document_.couleurs[static_cast<std::size_t>(entree_couleur_groupe(cellule))].fond;
    // For the foreground the text colour is derived from that fill, so both roles of one cell
    // always agree.
    const couleur c = role == Qt::BackgroundRole ? fond : couleur_texte_sur(fond);
    return QColor(rouge(c), vert(c), bleu(c));
}

QVariant modele_table_analyses::headerData(int section, Qt::Orientation orientation,
                                           int role) const {
    if (role != Qt::DisplayRole || en_remplacement_) return {};
    if (orientation == Qt::Horizontal) return texte_qt(document_.table.nom_colonne(section));
    // The vertical header counts from 1: model row 0 is shown as 1.
    return section + 1;
}

Qt::ItemFlags modele_table_analyses::flags(const QModelIndex& index) const {
    if (!index.isValid() || en_remplacement_) return Qt::NoItemFlags;
    // Every valid cell is editable, including the Groupe and n columns.
    return Qt::ItemIsSelectable | Qt::ItemIsEnabled | Qt::ItemIsEditable;
}

bool modele_table_analyses::setData(const QModelIndex& index, const QVariant& valeur, int role) {
    if (!index.isValid() || role != Qt::EditRole || en_remplacement_) return false;
    auto& table = document_.table;
    const int colonne = index.column();
    const int ligne = ligne_table(index.row());
    const QByteArray utf8 = valeur.toString().toUtf8();
    std::string texte(utf8.constData(), static_cast<std::size_t>(utf8.size()));
    // Writing the same text again still reports success but emits nothing, so listeners of
    // cellule_modifiee only hear about real changes.
    if (table.cellule(colonne, ligne) == texte) return true;
    table.ecrit(colonne, ligne, std::move(texte));
    // Table row 1 is the first model row; the analysis count is raised only from 0, so later rows
    // typed into do not change it here.
    if (table.nb_analyses() == 0 && ligne == 1) table.definit_nb_analyses(1);
    // dataChanged covers only the edited index; cellule_modifiee passes table coordinates, not
    // model ones.
    emit dataChanged(index, index, {Qt::DisplayRole, Qt::EditRole});
    emit cellule_modifiee(colonne, ligne);
    return true;
}

void modele_table_analyses::debut_remplacement() {
    // beginResetModel comes before the flag is set, and from then on every count is 0 until
    // fin_remplacement.
    beginResetModel();
    en_remplacement_ = true;
}

void modele_table_analyses::fin_remplacement() {
    // The flag is cleared before endResetModel, because the views query rowCount and columnCount
    // again during endResetModel and would otherwise still see zero.
    en_remplacement_ = false;
    endResetModel();
}

void modele_table_analyses::cellules_recalculees() {
    // Nothing is announced for an empty table or during a replacement; index(-1, -1) would not be
    // a valid corner.
    if (rowCount() == 0 || columnCount() == 0) return;
    // One signal with no role list spans the whole rectangle, so the group colours are repainted
    // along with the texts.
    emit dataChanged(index(0, 0), index(rowCount() - 1, columnCount() - 1));
}

} // namespace ondavia
