// The option panel of the Stabler window.
#include "diagrams/profiles/stiff_ui/stabler_options_qt.hpp"

#include "draw/ui/option_panels.hpp"
#include "core/analysis_table.hpp"
#include "diagrams/profiles/stabler_captions.hpp"
#include "io/ui/localised_texts.hpp"

#include <QButtonGroup>
#include <QCheckBox>
#include <QColorDialog>
#include <QComboBox>
#include <QFontDialog>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>
#include <QSignalBlocker>
#include <QVBoxLayout>

#include <cstring>
#include <stdexcept>

namespace ondavia {

namespace {

using R = reglages_fenetre_stabler;

// Gives the text a typed box should show for its caption, read from r. The captions must match
// those given to ajoute_boite in the constructor; any other caption throws std::logic_error.
std::string valeur_de(const R& r, std::string_view legende) {
    if (legende == "Texte du titre") return r.texte_titre;
    if (legende == "Taille titre") return texte_reglage(r.taille_titre);
    if (legende == "Hauteur d'un élément") return texte_reglage(r.hauteur_element);
    if (legende == "Taille") return texte_reglage(r.taille_etiquette);
    if (legende == "Texte alcalinité") return r.texte_alcalinite;
    throw std::logic_error("réglage tapé inconnu");
}

// Builds an exclusive radio group whose ids follow the order of numeros (0, 1, 2…), placed from
// cell (ligne, colonne) and wrapping after colonnes buttons. For example, the five label radios
// with ligne 1, colonne 0 and colonnes 5 land on row 1, columns 0 to 4.
QButtonGroup* radios(QGroupBox* g, const std::vector<int>& numeros, int ligne, int colonne, int colonnes) {
    auto* boutons = new QButtonGroup(g);
    for (int k = 0; k < static_cast<int>(numeros.size()); ++k) {
        auto* b = new QRadioButton(g);
        legende(b, numeros[static_cast<std::size_t>(k)]);
        boutons->addButton(b, k);
        grille_options(g)->addWidget(b, ligne + k / colonnes, colonne + k % colonnes);
    }
    // The first radio starts checked, so checkedId() has a button to report before ecrit sets the
    // real choice.
    boutons->button(0)->setChecked(true);
    return boutons;
}

// The swatch captions, in the order of segment_stabler; the alkalinity's is its text.
constexpr const char* noms_segments[nb_segments_stabler] = {"Ca", "Mg", "Na", "K", "", "SO4", "Cl", "NO3", "H+",
                                                            "OH-"};

} // namespace

options_stabler::options_stabler(QWidget* parent) : QWidget(parent) {
    // The colour dialog is the default chooser; definit_choix_couleur can replace it, for example
    // in tests.
    choix_couleur_ = [this](QColor initiale) { return QColorDialog::getColor(initiale, this); };
    // Every check box click and every Enter in a typed box asks for a redraw.
    controles_.quand_change([this] { emit redessin_demande(); });
    auto* colonne = new QVBoxLayout(this);
    colonne->setContentsMargins(2, 2, 2, 12);
    colonne->setSpacing(4);

    auto* titres = groupe_options(this, 1205, 6, 4, 6, 3);
    auto* g = grille_options(titres);
    g->addWidget(controles_.ajoute_case(titres, "titre", 1206), 0, 0);
    g->addWidget(controles_.ajoute_boite(titres, "Texte du titre"), 0, 1, 1, 3);
    // ajoute_boite caps boxes at 80 pixels; lifting the cap lets the title text stretch over its
    // three columns.
    boite("Texte du titre").setMaximumWidth(QWIDGETSIZE_MAX);
    g->addWidget(etiquette_options(titres, 1207), 1, 0);
    g->addWidget(controles_.ajoute_boite(titres, "Taille titre"), 1, 1);
    g->addWidget(controles_.ajoute_case(titres, "gras", 1046), 1, 2);
    fonte_ = new QPushButton(titres);
    g->addWidget(fonte_, 1, 3);
    g->addWidget(controles_.ajoute_case(titres, "titre_2", 1551), 2, 0);
    g->addWidget(etiquette_options(titres, 1552), 3, 0, 1, 4);
    // Three alignment radios on row 4, one per column.
    alignements_ = radios(titres, {1553, 1554, 1555}, 4, 0, 3);
    g->addWidget(etiquette_options(titres, 1595), 5, 0, 1, 3);
    // This swatch shows the title and label colour only; peint_pastilles paints its fill and text
    // the same, so its blank caption reads as a plain block of colour.
    textes_ = new pastille_couleur(titres);
    textes_->setText(QStringLiteral("  "));
    g->addWidget(textes_, 5, 3);
    g->setColumnStretch(1, 1);
    colonne->addWidget(titres);
    connect(fonte_, &QPushButton::clicked, this, [this] {
        bool ok = false;
        // The dialog opens on the current family at size 12. A cancel (ok false) leaves the font
        // as it was.
        const QFont choisie = QFontDialog::getFont(&ok, QFont(texte_qt(police_), 12), this);
        if (!ok) return;
        police_ = texte_std(choisie.family());
        fonte_->setText(texte_qt(police_));
        emit redessin_demande();
    });
    connect(alignements_, &QButtonGroup::idClicked, this, [this] { emit redessin_demande(); });
    connect(textes_, &pastille_couleur::clic_gauche, this, [this] { choisit(couleur_textes_); });

    auto* page = groupe_options(this, 1597, 6, 4, 6, 3);
    g = grille_options(page);
    g->addWidget(etiquette_options(page, 1556), 0, 0);
    formats_ = radios(page, {1557, 1558}, 0, 1, 2);
    g->addWidget(etiquette_options(page, 1591), 1, 0, 1, 2);
    g->addWidget(controles_.ajoute_boite(page, "Hauteur d'un élément"), 1, 2);
    colonne->addWidget(page);
    // A format change emits format_choisi instead of redessin_demande, so the window can apply the
    // new page format.
    connect(formats_, &QButtonGroup::idClicked, this, [this] { emit format_choisi(); });

    auto* noms = groupe_options(this, 1590, 6, 4, 6, 3);
    g = grille_options(noms);
    g->addWidget(etiquette_options(noms, 1564), 0, 0, 1, 5);
    etiquettes_ = radios(noms, {1213, 1214, 1215, 1216, 1217}, 1, 0, 5);
    g->addWidget(etiquette_options(noms, 1207), 2, 0);
    g->addWidget(controles_.ajoute_boite(noms, "Taille"), 2, 1, 1, 2);
    g->addWidget(controles_.ajoute_case(noms, "exterieure", 1592), 3, 0, 1, 5);
    colonne->addWidget(noms);
    connect(etiquettes_, &QButtonGroup::idClicked, this, [this] { emit redessin_demande(); });

    auto* segments = groupe_options(this, 1596, 6, 4, 6, 3);
    g = grille_options(segments);
    // Ten swatches in five columns fill rows 0 and 1. For example, s = 7 goes to row 1, column 2.
    // Rows 2 and 3 then hold the alkalinity text and column.
    for (int s = 0; s < nb_segments_stabler; ++s) {
        auto* p = new pastille_couleur(segments);
        // The alkalinity swatch has no fixed name; ecrit and lit give it the alkalinity text.
        if (s != seg_alcalinite) p->setText(QString::fromLatin1(noms_segments[s]));
        pastilles_[static_cast<std::size_t>(s)] = p;
        g->addWidget(p, s / 5, s % 5);
        auto& teintes = segments_[static_cast<std::size_t>(s)];
        // The lambdas hold a reference into the segments_ member array, which lives as long as the
        // panel. A left click picks the fill colour, a right click the text colour.
        connect(p, &pastille_couleur::clic_gauche, this, [this, &teintes] { choisit(teintes.fond); });
        connect(p, &pastille_couleur::clic_droit, this, [this, &teintes] { choisit(teintes.texte); });
    }
    g->addWidget(etiquette_options(segments, 1593), 2, 0, 1, 2);
    g->addWidget(controles_.ajoute_boite(segments, "Texte alcalinité"), 2, 2, 1, 3);
    boite("Texte alcalinité").setMaximumWidth(QWIDGETSIZE_MAX);
    g->addWidget(etiquette_options(segments, 1594), 3, 0, 1, 2);
    colonne_ = new QComboBox(segments);
    colonne_->setMaxVisibleItems(20);
    g->addWidget(colonne_, 3, 2, 1, 3);
    colonne->addWidget(segments);
    // activated fires only on a user choice, not on the setCurrentIndex calls in ecrit and
    // remplit_colonnes. Those calls therefore change the list without a redraw.
    connect(colonne_, &QComboBox::activated, this, [this] {
        colonne_choisie_ = texte_std(colonne_->currentText());
        emit redessin_demande();
    });
    colonne->addStretch(1);
    // Writing the default settings puts every control in a known state before the window writes
    // its own settings.
    ecrit(reglages_fenetre_stabler{});
}

QLineEdit& options_stabler::boite(const char* legende_reglage) const { return controles_.boite(legende_reglage); }

QCheckBox& options_stabler::case_(const char* nom) const { return controles_.case_(nom); }

std::string options_stabler::lit(reglages_fenetre_stabler& r) {
    // The check boxes, radios, colours, font and column go straight into r. Only the typed boxes
    // can be refused.
    r.titre = case_("titre").isChecked();
    r.gras = case_("gras").isChecked();
    r.titre_2 = case_("titre_2").isChecked();
    r.ecriture_exterieure = case_("exterieure").isChecked();
    r.alignement = static_cast<alignement_titre>(std::max(0, alignements_->checkedId()));
    r.format = formats_->checkedId() == 0 ? format_profil::carre : format_profil::a4;
    r.etiquette = static_cast<etiquette_profil>(std::max(0, etiquettes_->checkedId()));
    r.segments = segments_;
    r.couleur_textes = couleur_textes_;
    r.police = police_;
    // An empty choice leaves the column already in r.
    if (!colonne_choisie_.empty()) r.colonne_alcalinite = colonne_choisie_;
    std::string refus;
    // The typed values are tried on a copy, so a refusal part way through leaves r's typed
    // settings untouched.
    reglages_fenetre_stabler essai = r;
    for (const case_tapee& b : controles_.boites()) {
        const std::string texte = texte_std(b.boite->text());
        // A box still showing the value in force is skipped, so only edited boxes are parsed.
        if (texte == valeur_de(essai, b.legende)) continue;
        const statut s = applique_reglage_stabler(b.legende, texte, essai);
        if (!s) {
            refus = s.message();
            break;
        }
    }
    // The copy replaces r only when no box was refused; after a refusal, the edited boxes that
    // came before it are dropped too.
    if (refus.empty()) r = std::move(essai);
    // The boxes are rewritten from r: after acceptance they show the values as read; after a
    // refusal they show the values in force.
    for (const case_tapee& b : controles_.boites()) b.boite->setText(texte_qt(valeur_de(r, b.legende)));
    pastilles_[seg_alcalinite]->setText(texte_qt(r.texte_alcalinite));
    return refus;
}

void options_stabler::ecrit(const reglages_fenetre_stabler& r) {
    const auto coche = [this](const char* nom, bool v) {
        // The blocker keeps the box's signals, such as toggled, from firing while it is set from
        // the settings.
        const QSignalBlocker b(&case_(nom));
        case_(nom).setChecked(v);
    };
    coche("titre", r.titre);
    coche("gras", r.gras);
    coche("titre_2", r.titre_2);
    coche("exterieure", r.ecriture_exterieure);
    // The enum value is used as a radio id, so it must lie between 0 and the number of radios
    // minus one.
    alignements_->button(static_cast<int>(r.alignement))->setChecked(true);
    formats_->button(r.format == format_profil::carre ? 0 : 1)->setChecked(true);
    etiquettes_->button(static_cast<int>(r.etiquette))->setChecked(true);
    segments_ = r.segments;
    couleur_textes_ = r.couleur_textes;
    police_ = r.police;
    // The default family "Arial" shows the catalogue's message 1045 rather than the family name.
    fonte_->setText(police_ == "Arial" ? message_qt(1045) : texte_qt(police_));
    colonne_choisie_ = r.colonne_alcalinite;
    const int i = colonne_->findText(texte_qt(colonne_choisie_));
    // A column missing from the list leaves the combo as it is; remplit_colonnes adds it when the
    // list is built.
    if (i >= 0) colonne_->setCurrentIndex(i);
    for (const case_tapee& b : controles_.boites()) b.boite->setText(texte_qt(valeur_de(r, b.legende)));
    pastilles_[seg_alcalinite]->setText(texte_qt(r.texte_alcalinite));
    peint_pastilles();
}

// The first four entries are fixed. Table columns follow only when the table has a "T°C" column;
// with no such column the list holds just the four.
void options_stabler::remplit_colonnes(const table_analyses& table) {
    QStringList noms = {QStringLiteral("n"), QStringLiteral("TDS"), QStringLiteral("Libellé"),
                        QStringLiteral("Groupe")};
    const int debut = table.cherche_colonne("T°C");
    if (debut >= 0)
        for (int c = debut; c < table.nb_colonnes(); ++c) noms << texte_qt(table.nom_colonne(c));
    // The blocker silences the combo's change signals while its list is cleared and refilled.
    const QSignalBlocker b(colonne_);
    colonne_->clear();
    colonne_->addItems(noms);
    const int i = colonne_->findText(texte_qt(colonne_choisie_));
    // A column the table no longer has stays the choice (the pass then says so).
    if (i >= 0) {
        colonne_->setCurrentIndex(i);
    } else {
        colonne_->addItem(texte_qt(colonne_choisie_));
        // The added entry is the last one, so count() - 1 selects it.
        colonne_->setCurrentIndex(colonne_->count() - 1);
    }
}

void options_stabler::peint_pastilles() {
    for (int s = 0; s < nb_segments_stabler; ++s) {
        const couleurs_segment& c = segments_[static_cast<std::size_t>(s)];
        // Each swatch shows its segment's fill with its caption in the segment's text colour.
        pastilles_[static_cast<std::size_t>(s)]->peint(c.fond, c.texte);
    }
    textes_->peint(couleur_textes_, couleur_textes_);
}

void options_stabler::choisit(couleur& teinte) {
    // A cancelled dialog returns an invalid colour, which leaves the colour unchanged.
    const QColor choisie = choix_couleur_(QColor(rouge(teinte), vert(teinte), bleu(teinte)));
    if (!choisie.isValid()) return;
    // teinte refers to a member (a segment colour or the text colour), so the choice is kept in
    // the panel until lit copies it into the settings.
    teinte = rgb(choisie.red(), choisie.green(), choisie.blue());
    peint_pastilles();
    emit redessin_demande();
}

} // namespace ondavia
