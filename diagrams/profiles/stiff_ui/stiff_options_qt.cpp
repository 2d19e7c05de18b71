// The option panel of the Stiff window.
#include "diagrams/profiles/stiff_ui/stiff_options_qt.hpp"

#include "draw/ui/option_panels.hpp"
#include "diagrams/profiles/stiff_captions.hpp"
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

#include <cstdio>
#include <cstring>
#include <stdexcept>
#include <utility>

namespace ondavia {

namespace {

using R = reglages_fenetre_stiff;

// The text of each typed setting as the settings hold it, by its caption.
std::string valeur_de(const R& r, std::string_view legende) {
    // Captions of the integer settings, each paired with its field. The two real settings are
    // handled below.
    const std::pair<const char*, int R::*> entiers[] = {
        {"Taille titre", &R::taille_titre},
        {"distance entre polygone", &R::distance},
        {"Taille", &R::taille_etiquette},
        {"Taille (Na+..", &R::taille_echelle},
        {"épaisseur du trait", &R::epaisseur_compact},
        {"interligne des noms", &R::interligne_noms},
        {"eaux maximum pour la 1ère colonne", &R::eaux_premiere_colonne},
        {"Épaisseur grille", &R::epaisseur_grille},
        {"interligne", &R::interligne},
        {"multiple (pour 1 mm)", &R::multiple},
        {"diviseur (selon l'imprimante)", &R::diviseur}};
    for (const auto& [nom, champ] : entiers)
        if (legende == nom) return texte_reglage(r.*champ);
    if (legende == "Max (meq)") return texte_reglage(r.max_meq);
    if (legende == "Pas (meq)") return texte_reglage(r.pas_meq);
    throw std::logic_error("réglage tapé inconnu");
}

// Builds an exclusive radio group whose ids follow the order of numeros, starting at row ligne,
// column 0, and wrapping after colonnes buttons. The first radio starts checked.
QButtonGroup* radios(QGroupBox* g, const std::vector<int>& numeros, int ligne, int colonnes) {
    auto* boutons = new QButtonGroup(g);
    for (int k = 0; k < static_cast<int>(numeros.size()); ++k) {
        auto* b = new QRadioButton(g);
        legende(b, numeros[static_cast<std::size_t>(k)]);
        boutons->addButton(b, k);
        grille_options(g)->addWidget(b, ligne + k / colonnes, k % colonnes);
    }
    boutons->button(0)->setChecked(true);
    return boutons;
}

} // namespace

// stiff_ is the document's Stiff settings, written to directly by the title box and the four
// document colour swatches.
options_stiff::options_stiff(reglages_stiff& stiff, QWidget* parent) : QWidget(parent), stiff_(stiff) {
    choix_couleur_ = [this](QColor initiale) { return QColorDialog::getColor(initiale, this); };
    controles_.quand_change([this] { emit redessin_demande(); });
    auto* colonne = new QVBoxLayout(this);
    colonne->setContentsMargins(2, 2, 2, 12);
    colonne->setSpacing(4);

    // Titles and font.
    auto* titres = groupe_options(this, 1205, 6, 4, 6, 3);
    auto* g = grille_options(titres);
    g->addWidget(controles_.ajoute_case(titres, "titre", 1206), 0, 0);
    // The title is not a typed setting: it belongs to the document and is not checked by lit.
    titre_ = new QLineEdit(titres);
    g->addWidget(titre_, 0, 1, 1, 3);
    g->addWidget(etiquette_options(titres, 1207), 1, 0);
    g->addWidget(controles_.ajoute_boite(titres, "Taille titre"), 1, 1);
    g->addWidget(controles_.ajoute_case(titres, "gras", 1046), 1, 2);
    fonte_ = new QPushButton(titres);
    // The caption comes from the lambda: message 1045 for the default "Arial", the family name
    // otherwise.
    legende_composee(fonte_, [this] { return police_ == "Arial" ? message_qt(1045) : texte_qt(police_); });
    g->addWidget(fonte_, 1, 3);
    g->addWidget(controles_.ajoute_case(titres, "titre_2", 1550), 2, 0);
    g->addWidget(etiquette_options(titres, 1552), 3, 0, 1, 4);
    alignements_ = radios(titres, {1553, 1554, 1555}, 4, 3);
    g->setColumnStretch(1, 1);
    colonne->addWidget(titres);
    // textEdited fires only on user edits, so relit_document's setText does not mark the document
    // as modified.
    connect(titre_, &QLineEdit::textEdited, this, [this] {
        stiff_.titre = texte_std(titre_->text());
        emit document_modifie();
    });
    connect(titre_, &QLineEdit::returnPressed, this, [this] { emit redessin_demande(); });
    connect(fonte_, &QPushButton::clicked, this, [this] {
        bool ok = false;
        const QFont choisie = QFontDialog::getFont(&ok, QFont(texte_qt(police_), 12), this);
        if (!ok) return;
        police_ = texte_std(choisie.family());
        fonte_->setText(texte_qt(police_));
        emit redessin_demande();
    });
    connect(alignements_, &QButtonGroup::idClicked, this, [this] { emit redessin_demande(); });

    // Page and scale.
    auto* page = groupe_options(this, 1597, 6, 4, 6, 3);
    g = grille_options(page);
    g->addWidget(etiquette_options(page, 1556), 0, 0);
    formats_ = radios(page, {1557, 1558}, 0, 2);
    // The radios sit after the caption.
    for (int k = 0; k < 2; ++k) g->addWidget(formats_->button(k), 0, 1 + k);
    g->addWidget(etiquette_options(page, 1559), 1, 0);
    g->addWidget(controles_.ajoute_boite(page, "Max (meq)"), 1, 1);
    g->addWidget(etiquette_options(page, 1560), 1, 2);
    g->addWidget(controles_.ajoute_boite(page, "Pas (meq)"), 1, 3);
    g->addWidget(etiquette_options(page, 1561), 2, 0, 1, 3);
    g->addWidget(controles_.ajoute_boite(page, "distance entre polygone"), 2, 3);
    g->addWidget(etiquette_options(page, 1562), 3, 0);
    // The label holds the value given to montre_valeurs_lues.
    valeurs_lues_ = new QLabel(QStringLiteral("0"), page);
    valeurs_lues_->setFrameShape(QFrame::StyledPanel);
    g->addWidget(valeurs_lues_, 3, 1);
    zoom_tout_ = new QPushButton(page);
    legende(zoom_tout_, 1563);
    zoom_tout_->setFocusPolicy(Qt::NoFocus);
    g->addWidget(zoom_tout_, 3, 2, 1, 2);
    g->setColumnStretch(1, 1);
    g->setColumnStretch(3, 1);
    colonne->addWidget(page);
    connect(formats_, &QButtonGroup::idClicked, this, [this] { emit format_choisi(); });
    // The panel only asks for the zoom; the window handles it.
    connect(zoom_tout_, &QPushButton::clicked, this, [this] { emit zoom_tout_demande(); });

    // Labels and text sizes.
    auto* noms = groupe_options(this, 1590, 6, 4, 6, 3);
    g = grille_options(noms);
    g->addWidget(etiquette_options(noms, 1564), 0, 0);
    etiquettes_ = radios(noms, {1213, 1214, 1215, 1216, 1217}, 1, 5);
    g->addWidget(etiquette_options(noms, 1207), 2, 0);
    g->addWidget(controles_.ajoute_boite(noms, "Taille"), 2, 1);
    g->addWidget(etiquette_options(noms, 1565), 2, 2, 1, 2);
    g->addWidget(controles_.ajoute_boite(noms, "Taille (Na+.."), 2, 4);
    colonne->addWidget(noms);
    connect(etiquettes_, &QButtonGroup::idClicked, this, [this] { emit redessin_demande(); });

    // Colours.
    auto* teintes = groupe_options(this, 1588, 6, 4, 6, 3);
    g = grille_options(teintes);
    // The four mode radios form two rows of two, rows 0 and 1. The swatches below start at row 2.
    modes_ = radios(teintes, {1208, 1566, 1210, 1567}, 0, 2);
    const int numeros[] = {1568, 1569, 1570, 1571};
    // These four colours live in the document, so changing one emits document_modifie through
    // choisit_couleur(…, true).
    couleur* champs[] = {&stiff_.bord_polygone, &stiff_.fond_polygone, &stiff_.cadres, &stiff_.noms};
    for (int k = 0; k < 4; ++k) {
        auto* p = new pastille_couleur(teintes);
        legende(p, numeros[k]);
        // The first four swatches follow the order of champs; peint_pastilles relies on that same
        // order.
        pastilles_.push_back(p);
        g->addWidget(p, 2 + k / 2, k % 2);
        couleur* champ = champs[k];
        connect(p, &pastille_couleur::clic_gauche, this, [this, champ] { choisit_couleur(*champ, true); });
    }
    colonne->addWidget(teintes);
    connect(modes_, &QButtonGroup::idClicked, this, [this] { emit redessin_demande(); });

    // Display.
    auto* affichage = groupe_options(this, 1598, 6, 4, 6, 3);
    g = grille_options(affichage);
    g->addWidget(controles_.ajoute_case(affichage, "transparent", 1218), 0, 0);
    g->addWidget(controles_.ajoute_case(affichage, "polygones_seuls", 1572), 0, 1);
    g->addWidget(controles_.ajoute_case(affichage, "compact", 1573), 1, 0);
    g->addWidget(controles_.ajoute_case(affichage, "grilles", 1577), 1, 1);
    colonne->addWidget(affichage);

    // The values of "Stiff compact", shown with it.
    compact_ = groupe_options(this, 1599, 6, 4, 6, 3);
    g = grille_options(compact_);
    g->addWidget(etiquette_options(compact_, 1574), 0, 0);
    g->addWidget(controles_.ajoute_boite(compact_, "épaisseur du trait"), 0, 1);
    g->addWidget(etiquette_options(compact_, 1575), 1, 0);
    g->addWidget(controles_.ajoute_boite(compact_, "interligne des noms"), 1, 1);
    g->addWidget(etiquette_options(compact_, 1576), 2, 0);
    g->addWidget(controles_.ajoute_boite(compact_, "eaux maximum pour la 1ère colonne"), 2, 1);
    g->setColumnStretch(0, 1);
    colonne->addWidget(compact_);

    // The graph paper, shown with "Grilles".
    grilles_ = groupe_options(this, 1577, 6, 4, 6, 3);
    g = grille_options(grilles_);
    g->addWidget(etiquette_options(grilles_, 1578), 0, 0);
    motif_ = new QComboBox(grilles_);
    // Five empty entries are created first so that each text can be set by index. The index is the
    // motif_grille value that lit reads back.
    for (int k = 0; k < 5; ++k) motif_->addItem(QString());
    element_liste(motif_, 0, 1579);
    element_liste(motif_, 1, 1580);
    // The two angle patterns have fixed texts and are not taken from the catalogue.
    motif_->setItemText(2, QStringLiteral("90°,135°,135°"));
    motif_->setItemText(3, QStringLiteral("90°,120°,150°"));
    element_liste(motif_, 4, 1581);
    g->addWidget(motif_, 0, 1, 1, 3);
    for (int k = 0; k < 2; ++k) {
        auto* p = new pastille_couleur(grilles_);
        legende(p, k == 0 ? 1582 : 1583);
        pastilles_.push_back(p);
        g->addWidget(p, 1, k * 2, 1, 2);
        // The grid colours belong to the panel, not the document, so picking one does not emit
        // document_modifie.
        couleur* champ = k == 0 ? &couleur_grille_ : &couleur_traits_gras_;
        connect(p, &pastille_couleur::clic_gauche, this, [this, champ] { choisit_couleur(*champ, false); });
    }
    g->addWidget(etiquette_options(grilles_, 1584), 2, 0);
    g->addWidget(controles_.ajoute_boite(grilles_, "Épaisseur grille"), 2, 1);
    g->addWidget(etiquette_options(grilles_, 1585), 2, 2);
    g->addWidget(controles_.ajoute_boite(grilles_, "interligne"), 2, 3);
    g->addWidget(etiquette_options(grilles_, 1586), 3, 0, 1, 3);
    g->addWidget(controles_.ajoute_boite(grilles_, "multiple (pour 1 mm)"), 3, 3);
    g->addWidget(etiquette_options(grilles_, 1587), 4, 0, 1, 3);
    g->addWidget(controles_.ajoute_boite(grilles_, "diviseur (selon l'imprimante)"), 4, 3);
    colonne->addWidget(grilles_);
    connect(motif_, &QComboBox::activated, this, [this] { emit redessin_demande(); });
    colonne->addStretch(1);

    // toggled also fires on setChecked, but ecrit blocks it, so ecrit sets the two groups'
    // visibility itself.
    connect(&case_("compact"), &QCheckBox::toggled, compact_, &QWidget::setVisible);
    connect(&case_("grilles"), &QCheckBox::toggled, grilles_, &QWidget::setVisible);
    // Default settings first, then the document's title and colours.
    ecrit(reglages_fenetre_stiff{});
    relit_document();
}

QLineEdit& options_stiff::boite(const char* legende_reglage) const { return controles_.boite(legende_reglage); }

QCheckBox& options_stiff::case_(const char* nom) const { return controles_.case_(nom); }

std::string options_stiff::lit(reglages_fenetre_stiff& r) {
    r.titre = case_("titre").isChecked();
    r.gras = case_("gras").isChecked();
    r.titre_2 = case_("titre_2").isChecked();
    r.alignement = static_cast<alignement_titre>(std::max(0, alignements_->checkedId()));
    r.format = formats_->checkedId() == 0 ? format_profil::carre : format_profil::a4;
    // The three casts map radio ids onto enum values; max(0, …) turns a group with no checked
    // radio (-1) into the first value.
    r.etiquette = static_cast<etiquette_profil>(std::max(0, etiquettes_->checkedId()));
    r.mode = static_cast<mode_stiff>(std::max(0, modes_->checkedId()));
    r.transparent = case_("transparent").isChecked();
    r.polygones_seuls = case_("polygones_seuls").isChecked();
    r.compact = case_("compact").isChecked();
    r.grilles = case_("grilles").isChecked();
    // The combo index is the motif value, as built in the constructor.
    r.motif = static_cast<motif_grille>(std::max(0, motif_->currentIndex()));
    r.couleur_grille = couleur_grille_;
    r.couleur_traits_gras = couleur_traits_gras_;
    r.police = police_;
    // Unlike the Stabler panel, every edited box is gathered first and applied in one call.
    std::vector<std::pair<std::string, std::string>> tapes;
    for (const case_tapee& b : controles_.boites()) {
        const std::string texte = texte_std(b.boite->text());
        if (texte != valeur_de(r, b.legende)) tapes.emplace_back(b.legende, texte);
    }
    // With no edited box, the boxes are left as they are and there is nothing to refuse.
    if (tapes.empty()) return {};
    const statut s = applique_reglages_stiff(tapes, r);
    // Accepted, the boxes show the values as read ("0,5" becomes "0.5"); refused, the values
    // in force.
    for (const case_tapee& b : controles_.boites()) b.boite->setText(texte_qt(valeur_de(r, b.legende)));
    // The status tests true when all was taken; the returned text is then empty.
    return s ? std::string() : s.message();
}

void options_stiff::ecrit(const reglages_fenetre_stiff& r) {
    const auto coche = [this](const char* nom, bool v) {
        const QSignalBlocker b(&case_(nom));
        case_(nom).setChecked(v);
    };
    coche("titre", r.titre);
    coche("gras", r.gras);
    coche("titre_2", r.titre_2);
    coche("transparent", r.transparent);
    coche("polygones_seuls", r.polygones_seuls);
    coche("compact", r.compact);
    coche("grilles", r.grilles);
    // The blocked toggled signals cannot show or hide these groups here, so this is done directly.
    compact_->setVisible(r.compact);
    grilles_->setVisible(r.grilles);
    alignements_->button(static_cast<int>(r.alignement))->setChecked(true);
    formats_->button(r.format == format_profil::carre ? 0 : 1)->setChecked(true);
    etiquettes_->button(static_cast<int>(r.etiquette))->setChecked(true);
    modes_->button(static_cast<int>(r.mode))->setChecked(true);
    {
        // The blocker silences the combo's change signals while the index is set.
        const QSignalBlocker b(motif_);
        motif_->setCurrentIndex(static_cast<int>(r.motif));
    }
    couleur_grille_ = r.couleur_grille;
    couleur_traits_gras_ = r.couleur_traits_gras;
    police_ = r.police;
    fonte_->setText(police_ == "Arial" ? message_qt(1045) : texte_qt(police_));
    for (const case_tapee& b : controles_.boites()) b.boite->setText(texte_qt(valeur_de(r, b.legende)));
    peint_pastilles();
}

// Runs after the document changes: the title box and the document colour swatches follow the
// document's Stiff settings.
void options_stiff::relit_document() {
    titre_->setText(texte_qt(stiff_.titre));
    peint_pastilles();
}

void options_stiff::montre_valeurs_lues(double valeur) {
    // Four significant digits are enough to read; "Zoom tout" uses the value itself.
    char t[32];
    // With 4 significant digits, 12.3456 shows as "12.35".
    std::snprintf(t, sizeof t, "%.4g", valeur);
    valeurs_lues_->setText(QString::fromLatin1(t));
}

void options_stiff::peint_pastilles() {
    // This array follows the order of pastilles_: the four document colours, then the two grid
    // colours.
    const couleur teintes[] = {stiff_.bord_polygone, stiff_.fond_polygone, stiff_.cadres,
                               stiff_.noms,          couleur_grille_,      couleur_traits_gras_};
    for (std::size_t k = 0; k < pastilles_.size(); ++k) {
        const couleur c = teintes[k];
        // The caption stays readable on a dark swatch.
        const int clarte = (rouge(c) * 299 + vert(c) * 587 + bleu(c) * 114) / 1000;
        pastilles_[k]->peint(c, clarte < 128 ? rgb(255, 255, 255) : rgb(0, 0, 0));
    }
}

void options_stiff::choisit_couleur(couleur& teinte, bool du_document) {
    const QColor choisie = choix_couleur_(QColor(rouge(teinte), vert(teinte), bleu(teinte)));
    // A cancelled dialog returns an invalid colour, which leaves the colour unchanged.
    if (!choisie.isValid()) return;
    teinte = rgb(choisie.red(), choisie.green(), choisie.blue());
    peint_pastilles();
    // Only the document colours mark the document as modified; the grid colours are read into the
    // window settings by lit.
    if (du_document) emit document_modifie();
    emit redessin_demande();
}

} // namespace ondavia
