// The style table of the Schoeller-Berkaloff window.
#include "diagrams/profiles/ui/schoeller_style_table_qt.hpp"
#include "io/ui/qt_text.hpp"

#include "core/cell_text.hpp"
#include "core/questions.hpp"
#include "diagrams/profiles/schoeller_settings.hpp"
#include "diagrams/profiles/schoeller_texts.hpp"
#include "draw/line_styles.hpp"
#include "draw/qt/image_files.hpp"
#include "groups/ui/group_colour_cells.hpp"
#include "io/message_catalogue.hpp"
#include "io/ui/localised_texts.hpp"

#include <QApplication>
#include <QColorDialog>
#include <QCursor>
#include <QHeaderView>
#include <QKeyEvent>
#include <QMenu>

#include <charconv>

namespace ondavia {

namespace {

// The table shows slots 1..25 and reads them from rows 1..25 of the style grid, so the grid needs
// at least 26 rows; row 0 is never shown.
constexpr int nb_places = 25;
// A typed width is accepted only in 0..100; cellule_modifiee refuses anything else.
constexpr int epaisseur_maximale = 100; // drawing units, as the pass holds it
// Headings of the columns colour, n, style, width.
constexpr int entetes[] = {1515, 1516, 1517, 1518};

// Size of the pictures of the styles, pixels.
constexpr int largeur_image = 72;
// Also sets the row height floor (18 + 2 = 20 pixels) and the line's height, 18 / 2 = 9.
constexpr int hauteur_image = 18;

// Parses the whole trimmed text as one integer, or gives nullopt: " 12 " gives 12, while "12a", ""
// and values beyond long long give nullopt. A leading '-' is accepted ("-3" gives -3), so callers
// check the range themselves.
std::optional<long long> entier(const std::string& texte) {
    const std::string t = coupe_espaces(texte);
    long long v = 0;
    const auto r = std::from_chars(t.data(), t.data() + t.size(), v);
    if (t.empty() || r.ec != std::errc() || r.ptr != t.data() + t.size()) return std::nullopt;
    return v;
}

// The alpha channel of the colour is dropped.
couleur de_qt(const QColor& c) { return rgb(c.red(), c.green(), c.blue()); }

} // namespace

// Draws into an 800 by 18 image and keeps its left 72 by 18 pixels as the icon; the line runs from
// x = 6 to x = 66 at y = 9.
QIcon tableau_styles_schoeller::image_style(int numero) {
    // The markers are sized in thousandths of the drawing's width: drawn on a wide drawing
    // (a marker of 5 units is 4 pixels there), of which the picture keeps the left end.
    constexpr int largeur_dessin = 800;
    QImage image = dessine_image(largeur_dessin, hauteur_image, [numero](canevas& c) {
        dessine_ligne_stylee(c, {6, hauteur_image / 2}, {largeur_image - 6, hauteur_image / 2}, numero, 2, 12,
                             rgb(0, 0, 0));
    });
    return QIcon(QPixmap::fromImage(image.copy(0, 0, largeur_image, hauteur_image)));
}

// The widget has 25 rows and 4 columns. Both choice hooks start as the real dialogs, and
// definit_choix_couleur or definit_choix_style can swap them. The cells are filled only by the
// rafraichit call at the end.
tableau_styles_schoeller::tableau_styles_schoeller(grille_texte& style, QWidget* parent)
    : QTableWidget(nb_places, 4, parent), style_(style) {
    setObjectName(QStringLiteral("table_styles"));
    choix_couleur_ = [this](QColor initiale, const QString& titre) {
        return QColorDialog::getColor(initiale, this, titre);
    };
    // The menu lists styles 1..14, each with its picture and numbered caption, with the current
    // one checked. It returns the number stored in the chosen action, or 0 when the menu is
    // dismissed.
    choix_style_ = [this](int actuel, QPoint ou) {
        QMenu liste(this);
        // Without this size the menu would shrink the 72-pixel pictures.
        liste.setStyleSheet(QStringLiteral("QMenu { icon-size: %1px; }").arg(largeur_image));
        for (int n = 1; n <= 14; ++n) {
            QAction* a = liste.addAction(image_style(n), message_qt(1528).replace(QStringLiteral("%1"), QString::number(n)));
            a->setData(n);
            a->setCheckable(true);
            a->setChecked(n == actuel);
        }
        const QAction* choisie = liste.exec(ou);
        return choisie ? choisie->data().toInt() : 0;
    };
    // Each row takes whichever is taller, the text plus 4 or 20 pixels, so the 18-pixel picture
    // fits.
    verticalHeader()->setDefaultSectionSize(std::max(fontMetrics().height() + 4, hauteur_image + 2));
    verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    horizontalHeader()->setSectionResizeMode(QHeaderView::Stretch);
    horizontalHeader()->setSectionResizeMode(sch_ligne, QHeaderView::ResizeToContents);
    horizontalHeader()->setSectionResizeMode(sch_epaisseur, QHeaderView::ResizeToContents);
    horizontalHeader()->setHighlightSections(false);
    setIconSize(QSize(largeur_image, hauteur_image));
    setSelectionMode(QAbstractItemView::SingleSelection);
    // Typing can start an edit only in the width column, because rafraichit removes the editable
    // flag from the other three.
    setEditTriggers(QAbstractItemView::EditKeyPressed | QAbstractItemView::AnyKeyPressed |
                    QAbstractItemView::DoubleClicked);
    infobulle(this, 1520);
    texte_localise(this, [this] { ecrit_entetes(); });
    // setItem in rafraichit also fires itemChanged, so cellule_modifiee skips it while chargement_
    // is set.
    connect(this, &QTableWidget::itemChanged, this, [this](QTableWidgetItem* c) { cellule_modifiee(c); });
    connect(this, &QTableWidget::cellClicked, this, [this](int l, int c) { cellule_cliquee(l, c); });
    rafraichit();
}

void tableau_styles_schoeller::ecrit_entetes() {
    QStringList textes;
    for (int n : entetes) textes << message_qt(n);
    setHorizontalHeaderLabels(textes);
}

// Rebuilds all 100 items from the grid, widened to at least 4 columns and 26 rows (larger sizes
// are kept); widget row r shows grid row r + 1. chargement_ stays set for the whole rebuild.
void tableau_styles_schoeller::rafraichit() {
    chargement_ = true;
    if (style_.nb_lignes() < nb_places + 1 || style_.nb_colonnes() < 4)
        style_.redimensionne(std::max(style_.nb_colonnes(), 4), std::max(style_.nb_lignes(), nb_places + 1));
    for (int p = 1; p <= nb_places; ++p) {
        const int r = p - 1;
        for (int c = 0; c < 4; ++c) {
            auto* cellule = new QTableWidgetItem(texte_qt(style_.cellule(c, p)));
            cellule->setTextAlignment(Qt::AlignCenter);
            if (c != sch_epaisseur) cellule->setFlags(cellule->flags() & ~Qt::ItemIsEditable);
            if (c == sch_couleur) {
                const auto v = entier(style_.cellule(c, p));
                // A text that is not an integer in 0..0xFFFFFF shows as text only, with no paint.
                if (v && *v >= 0 && *v <= 0xFFFFFF) peint_cellule(*cellule, static_cast<couleur>(*v));
            }
            if (c == sch_tirets) {
                const auto v = entier(style_.cellule(c, p));
                // Only styles 1..14 get a picture.
                if (v && *v >= 1 && *v <= 14) cellule->setIcon(image_style(static_cast<int>(*v)));
            }
            setItem(r, c, cellule);
        }
    }
    chargement_ = false;
}

// Retyping the stored value, spaces aside (for example "5 " over "5"), changes nothing. A refused
// value has its message built first, then rafraichit puts the stored text back before the message
// appears. An accepted value is stored in canonical form, so " 07" becomes "7".
void tableau_styles_schoeller::cellule_modifiee(QTableWidgetItem* cellule) {
    if (chargement_ || !cellule || cellule->column() != sch_epaisseur) return;
    const int p = cellule->row() + 1;
    const std::string texte = coupe_espaces(texte_std(cellule->text()));
    if (texte == coupe_espaces(style_.cellule(sch_epaisseur, p))) return;
    const auto v = entier(texte);
    if (!v || *v < 0 || *v > epaisseur_maximale) {
        const std::string refus = message_pas_entier_schoeller(texte_std(message_qt(1518)), texte, 0, epaisseur_maximale);
        rafraichit();
        questions_courantes().information(refus);
        return;
    }
    style_.ecrit(sch_epaisseur, p, std::to_string(*v));
    emit styles_modifies();
}

// Only the colour and style columns react to a click; the other columns return before any redraw.
void tableau_styles_schoeller::cellule_cliquee(int ligne, int colonne) {
    const int p = ligne + 1;
    if (p < 1 || p > nb_places) return;
    if (colonne == sch_couleur) {
        const auto v = entier(style_.cellule(sch_couleur, p));
        // An unreadable or out-of-range stored colour starts the dialog at 0.
        const QColor initiale = couleur_qt(v && *v >= 0 && *v <= 0xFFFFFF ? static_cast<couleur>(*v) : 0);
        const QColor choisie =
            choix_couleur_(initiale, message_qt(1527).replace(QStringLiteral("%1"), QString::number(p)));
        // A cancelled dialog or the same colour writes nothing and emits nothing.
        if (!choisie.isValid() || (v && de_qt(choisie) == *v)) return;
        style_.ecrit(sch_couleur, p, std::to_string(de_qt(choisie)));
    } else if (colonne == sch_tirets) {
        const auto v = entier(style_.cellule(sch_tirets, p));
        const QRect cellule = visualItemRect(item(ligne, colonne));
        // With no stored style the slot number is checked in the list, so slot 3 opens at style 3.
        // The menu opens at the cell's bottom-left corner in screen coordinates.
        const int choisi = choix_style_(v ? static_cast<int>(*v) : p, viewport()->mapToGlobal(cellule.bottomLeft()));
        if (choisi < 1 || (v && choisi == *v)) return;
        style_.ecrit(sch_tirets, p, std::to_string(choisi));
    } else {
        return;
    }
    // The grid is redrawn so the new paint or picture shows, and only then is the change
    // signalled.
    rafraichit();
    emit styles_modifies();
}

// Acts on exactly one selected cell. The question shows the value, or "< > " for a blank one, and
// only the answer 'O' goes on. The raw, untrimmed text is copied, so a width at slot 3 fills rows
// 4..25.
void tableau_styles_schoeller::recopie_vers_le_bas() {
    const QList<QTableWidgetItem*> choisies = selectedItems();
    if (choisies.size() != 1) return;
    const int p = choisies.front()->row() + 1, colonne = choisies.front()->column();
    // The rows are the pass's: they are not typed.
    if (colonne == sch_ligne) {
        QApplication::beep();
        return;
    }
    const std::string valeur = style_.cellule(colonne, p);
    const std::string question = (coupe_espaces(valeur).empty() ? std::string("< > ") : valeur) + texte_message(303);
    if (questions_courantes().boite_message(texte_message(1529), "ON", question) != 'O') return;
    // Slot 25 has no row below it, so nothing is written.
    if (p >= nb_places) return;
    for (int r = p + 1; r <= nb_places; ++r) style_.ecrit(colonne, r, valeur);
    rafraichit();
    emit styles_modifies();
}

void tableau_styles_schoeller::keyPressEvent(QKeyEvent* e) {
    // During a cell edit, F9 goes to the normal table handling.
    if (e->key() == Qt::Key_F9 && state() != QAbstractItemView::EditingState) {
        recopie_vers_le_bas();
        return;
    }
    QTableWidget::keyPressEvent(e);
}

} // namespace ondavia
