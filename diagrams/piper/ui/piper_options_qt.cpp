// The option panel of the Piper window.
#include "diagrams/piper/ui/piper_options_qt.hpp"
#include "io/ui/qt_text.hpp"

#include "draw/ui/option_panels.hpp"
#include "draw/colour_mode.hpp"
#include "io/ui/localised_texts.hpp"

#include <QButtonGroup>
#include <QCheckBox>
#include <QColorDialog>
#include <QComboBox>
#include <QFontDialog>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSignalBlocker>
#include <QSpinBox>
#include <QVBoxLayout>

#include <algorithm>
#include <cstring>
#include <stdexcept>

namespace ondavia {

namespace {

// A group box titled by message n (no title when n is 0).
// Radio buttons captioned by messages, or by fixed texts (chemical formulas) where the
// message number is 0.
QButtonGroup* radios(QGroupBox* g, const std::vector<std::pair<int, QString>>& textes, int colonnes) {
    // Each button's id is its position in textes, which lets lit() cast checkedId() straight to
    // the setting's value. Button k goes to row k / colonnes and column k % colonnes: with one
    // column, three buttons stack in rows 0 to 2, and with four columns, four buttons share row 0.
    auto* boutons = new QButtonGroup(g);
    for (int k = 0; k < static_cast<int>(textes.size()); ++k) {
        auto* b = new QRadioButton(textes[k].second, g);
        if (textes[k].first > 0) legende(b, textes[k].first);
        boutons->addButton(b, k);
        grille_options(g)->addWidget(b, k / colonnes, k % colonnes);
    }
    // Checks the first button so that a group never starts with nothing checked. This requires at
    // least one text.
    boutons->button(0)->setChecked(true);
    return boutons;
}

} // namespace

options_piper::options_piper(reglages_piper& piper, QWidget* parent) : QWidget(parent), piper_(piper) {
    // The default colour picker opens a dialog parented to the panel. definit_choix_couleur can
    // replace it.
    choix_couleur_ = [this](QColor initiale) { return QColorDialog::getColor(initiale, this); };
    auto* colonne = new QVBoxLayout(this);
    colonne->setContentsMargins(4, 4, 4, 4);
    colonne->setSpacing(6);

    // View.
    auto* vue = groupe_options(this, 1200);
    vues_ = radios(vue, {{1201, {}}, {1202, {}}, {1203, {}}, {1204, {}}}, 4);
    // The cation view rewrites the document's cation title from message 348. The blocker keeps the
    // line edit silent while its text is set. The signal order lets the window learn of the new
    // view before the redraw it is asked for.
    connect(vues_, &QButtonGroup::idClicked, this, [this](int id) {
        const auto v = static_cast<vue_piper>(id);
        if (v == vue_piper::cations) {
            // The cation view takes its title from the catalogue.
            piper_.titre_cations = texte_std(message_qt(348));
            const QSignalBlocker b(titre_cations_);
            titre_cations_->setText(texte_qt(piper_.titre_cations));
            emit titres_modifies();
        }
        emit vue_choisie(v);
        emit redessin_demande();
    });
    colonne->addWidget(vue);

    // Titles and font.
    auto* titres = groupe_options(this, 1205);
    auto* g = grille_options(titres);
    // ajoute_case registers the box under a name. case_ and nombre later find boxes by these
    // names, which are also the keys read by lit() and written by ecrit().
    legende(ajoute_case(titres, "titre", QString()), 1206);
    g->addWidget(&case_("titre"), 0, 0);
    titre_ = new QLineEdit(titres);
    g->addWidget(titre_, 0, 1, 1, 3);
    g->addWidget(etiquette_options(titres, 1207), 1, 0);
    g->addWidget(ajoute_nombre(titres, "taille_titre", 0, 1000), 1, 1);
    auto* gras = ajoute_case(titres, "gras", QString());
    legende(gras, 1046);
    g->addWidget(gras, 1, 2);
    fonte_ = new QPushButton(titres);
    // The caption comes from the lambda: message 1045 while police_ is "Arial", otherwise the
    // family name.
    legende_composee(fonte_, [this] {
        return police_ == "Arial" ? message_qt(1045) : texte_qt(police_);
    });
    g->addWidget(fonte_, 1, 3);
    auto* t2 = ajoute_case(titres, "titre_2", QString());
    legende(t2, 1047);
    g->addWidget(t2, 2, 0);
    titre_2_ = new QLineEdit(titres);
    g->addWidget(titre_2_, 2, 1, 1, 3);
    g->addWidget(etiquette_options(titres, 1202), 3, 0);
    titre_cations_ = new QLineEdit(titres);
    g->addWidget(titre_cations_, 3, 1, 1, 3);
    g->addWidget(etiquette_options(titres, 1203), 4, 0);
    titre_anions_ = new QLineEdit(titres);
    g->addWidget(titre_anions_, 4, 1, 1, 3);
    g->setColumnStretch(1, 1);
    // The member pointer chooses which reglages_piper string each line edit writes. textEdited
    // fires only when the user types, not on setText, so relit_titres and the view handler do not
    // write back into the document.
    const auto titre_tape = [this](QLineEdit* e, std::string reglages_piper::*champ) {
        connect(e, &QLineEdit::textEdited, this, [this, e, champ] {
            piper_.*champ = texte_std(e->text());
            emit titres_modifies();
        });
    };
    titre_tape(titre_, &reglages_piper::titre);
    titre_tape(titre_2_, &reglages_piper::sous_titre);
    titre_tape(titre_cations_, &reglages_piper::titre_cations);
    titre_tape(titre_anions_, &reglages_piper::titre_anions);
    connect(fonte_, &QPushButton::clicked, this, [this] {
        bool ok = false;
        // A cancelled dialog leaves police_ unchanged. Only the family is kept; the button always
        // shows it at 12 points, whatever size was chosen.
        const QFont choisie = QFontDialog::getFont(&ok, QFont(texte_qt(police_), 12), this);
        if (!ok) return;
        police_ = texte_std(choisie.family());
        QFont f = choisie;
        f.setPointSize(12);
        fonte_->setFont(f);
        fonte_->setText(choisie.family());
        emit redessin_demande();
    });
    colonne->addWidget(titres);

    // Colour mode.
    auto* mode = groupe_options(this, 0);
    // The ids run from 0 to 3. In lit() and ecrit(), id 3 stands for the transparent background.
    modes_ = radios(mode, {{1208, {}}, {1209, {}}, {1210, {}}, {1211, {}}}, 4);
    connect(modes_, &QButtonGroup::idClicked, this, [this] { emit redessin_demande(); });
    colonne->addWidget(mode);

    // Labels.
    auto* sigles = groupe_options(this, 1212);
    g = grille_options(sigles);
    sigle_ = new QComboBox(sigles);
    // Five entries from messages 1213 to 1217, with index 2 selected at first. lit() casts the
    // current index to sigle_piper.
    for (int k = 0; k < 5; ++k) element_liste(sigle_, k, 1213 + k);
    sigle_->setCurrentIndex(2);
    connect(sigle_, &QComboBox::activated, this, [this] { emit redessin_demande(); });
    g->addWidget(sigle_, 0, 0);
    auto* transparent = ajoute_case(sigles, "transparent", QString());
    legende(transparent, 1218);
    g->addWidget(transparent, 0, 1, 1, 2);
    g->addWidget(etiquette_options(sigles, 1207), 1, 0, Qt::AlignRight);
    g->addWidget(ajoute_nombre(sigles, "taille_etiquette", 0, 1000), 1, 1);
    g->addWidget(etiquette_options(sigles, 1219), 2, 0, Qt::AlignRight);
    g->addWidget(ajoute_nombre(sigles, "angle", -360, 360), 2, 1);
    colonne->addWidget(sigles);

    // Legend.
    auto* leg = groupe_options(this, 0);
    g = grille_options(leg);
    auto* avec_legende = ajoute_case(leg, "legende", QString());
    legende(avec_legende, 305);
    g->addWidget(avec_legende, 0, 0);
    g->addWidget(etiquette_options(leg, 1207), 0, 1, Qt::AlignRight);
    g->addWidget(ajoute_nombre(leg, "taille_legende", 0, 1000), 0, 2);
    g->addWidget(new QLabel(QStringLiteral("X, Y"), leg), 1, 1, Qt::AlignRight);
    // These ranges reach beyond 0 to 1000 on both sides.
    g->addWidget(ajoute_nombre(leg, "legende_x", -1000, 2000), 1, 2);
    g->addWidget(ajoute_nombre(leg, "legende_y", -1000, 2000), 1, 3);
    colonne->addWidget(leg);

    // Axes.
    auto* axes = groupe_options(this, 0);
    g = grille_options(axes);
    g->addWidget(etiquette_options(axes, 1220), 0, 0);
    g->addWidget(ajoute_nombre(axes, "noms_axes", 0, 1000), 0, 1);
    g->addWidget(ajoute_nombre(axes, "nombres_axes", 0, 1000), 0, 2);
    infobulle(&nombre("noms_axes"), 1221);
    infobulle(&nombre("nombres_axes"), 1222);
    legende(ajoute_case(axes, "masquer", QString()), 1223);
    g->addWidget(&case_("masquer"), 1, 0, 1, 2);
    legende(ajoute_case(axes, "sans_no3", QString()), 1224);
    g->addWidget(&case_("sans_no3"), 1, 2);
    colonne->addWidget(axes);

    // TDS circles.
    auto* cercles = groupe_options(this, 0);
    g = grille_options(cercles);
    legende(ajoute_case(cercles, "cercles", QString()), 1225);
    g->addWidget(&case_("cercles"), 0, 0);
    g->addWidget(new QLabel(QStringLiteral("TDS x"), cercles), 0, 1, Qt::AlignRight);
    g->addWidget(ajoute_nombre(cercles, "tds", 0, 10000), 0, 2);
    g->addWidget(ajoute_nombre(cercles, "epaisseur", 0, 100), 1, 0);
    infobulle(&nombre("epaisseur"), 1226);
    // Passes the address of couleur_cercle_, so the click handler writes the chosen colour where
    // lit() reads it.
    teinte_cercle_ = ajoute_teinte(cercles, &couleur_cercle_);
    g->addWidget(teinte_cercle_, 1, 1);
    infobulle(teinte_cercle_, 1227);
    legende(ajoute_case(cercles, "couleur_groupe", QString()), 1228);
    g->addWidget(&case_("couleur_groupe"), 1, 2);
    legende(ajoute_case(cercles, "aire", QString()), 1229);
    g->addWidget(&case_("aire"), 2, 0, 1, 3);
    colonne->addWidget(cercles);

    // Water types, the split middle lines, the fixed text colour.
    auto* types = groupe_options(this, 1230);
    g = grille_options(types);
    legende(ajoute_case(types, "avant", QString()), 1231);
    g->addWidget(&case_("avant"), 0, 0, 1, 2);
    legende(ajoute_case(types, "apres", QString()), 1232);
    g->addWidget(&case_("apres"), 1, 0);
    legende(ajoute_case(types, "triangles", QString()), 1233);
    g->addWidget(&case_("triangles"), 1, 1);
    auto* fixe = ajoute_case(types, "texte_fixe", QString());
    legende(fixe, 1234);
    // The long caption wraps rather than widening the whole panel.
    g->addWidget(fixe, 2, 0, 1, 2);
    teinte_texte_ = ajoute_teinte(types, &couleur_texte_);
    g->addWidget(teinte_texte_, 2, 2);
    colonne->addWidget(types);

    // Corner arrangements.
    groupe_cations_ = groupe_options(this, 1202);
    // Message number 0 keeps the fixed formula captions. With one column the three choices are
    // stacked, and their ids 0 to 2 become option_cations and option_anions.
    cations_ = radios(groupe_cations_,
                      {{0, QStringLiteral("  Ca    + Mg")}, {0, QStringLiteral("Na+K + Mg")},
                       {0, QStringLiteral("Na+K + Ca")}},
                      1);
    groupe_anions_ = groupe_options(this, 1203);
    anions_ = radios(groupe_anions_,
                     {{0, QStringLiteral("Cl+NO3 + SO4")}, {0, QStringLiteral("Cl+NO3 + HCO3+CO3")},
                      {0, QStringLiteral("SO4      + HCO3+CO3 ")}},
                     1);
    auto* arrangements = new QHBoxLayout;
    arrangements->addWidget(groupe_cations_);
    arrangements->addWidget(groupe_anions_);
    colonne->addLayout(arrangements);
    // Both arrangement groups go through options_changees, which may rewrite the title before
    // asking for a redraw.
    for (QButtonGroup* b : {cations_, anions_})
        connect(b, &QButtonGroup::idClicked, this, [this] { options_changees(); });
    colonne->addStretch(1);

    // Fills every box from the default window settings. Since ecrit raises chargement_, the check
    // boxes ask for no redraw while they are set up; relit_titres then copies the document's
    // titles into the line edits.
    reglages_fenetre_piper defauts;
    ecrit(defauts);
    relit_titres();
}

QCheckBox* options_piper::ajoute_case(QWidget* parent, const char* nom, const QString& texte, bool redessine) {
    // The name is kept as a raw pointer and compared by content, so it must outlive the panel, as
    // string literals do.
    auto* c = new QCheckBox(texte, parent);
    cases_.emplace_back(nom, c);
    if (redessine)
        connect(c, &QCheckBox::toggled, this, [this] {
            // Toggles made by ecrit() are ignored here. Radio groups and spin boxes are not
            // affected by this flag.
            if (!chargement_) emit redessin_demande();
        });
    return c;
}

QSpinBox* options_piper::ajoute_nombre(QWidget* parent, const char* nom, int bas, int haut) {
    // Spin boxes are given no change signal here, so their values reach the settings only through
    // lit().
    auto* n = new QSpinBox(parent);
    n->setRange(bas, haut);
    n->setAccelerated(true);
    // The width fits "-00000" plus 40 pixels for the arrows.
    n->setMaximumWidth(n->fontMetrics().horizontalAdvance(QStringLiteral("-00000")) + 40);
    nombres_.emplace_back(nom, n);
    return n;
}

QPushButton* options_piper::ajoute_teinte(QWidget* parent, couleur* teinte) {
    auto* b = new QPushButton(parent);
    b->setFixedSize(40, 22);
    connect(b, &QPushButton::clicked, this, [this, b, teinte] {
        // An invalid colour, as returned by a cancelled dialog, leaves the colour and the swatch
        // unchanged. teinte points to a member of the panel, so it lives as long as the button.
        const QColor c = choix_couleur_(QColor(rouge(*teinte), vert(*teinte), bleu(*teinte)));
        if (!c.isValid()) return;
        *teinte = rgb(c.red(), c.green(), c.blue());
        peint_teinte(b, *teinte);
        emit redessin_demande();
    });
    return b;
}

void options_piper::peint_teinte(QPushButton* b, couleur c) {
    // The swatch shows the colour through a style sheet background with a black border.
    b->setStyleSheet(QStringLiteral("background-color: rgb(%1, %2, %3); border: 1px solid black;")
                         .arg(rouge(c))
                         .arg(vert(c))
                         .arg(bleu(c)));
}

QCheckBox& options_piper::case_(const char* nom) const {
    // Linear search by content. An unknown name throws logic_error rather than returning a null
    // reference.
    for (auto& [n, c] : cases_)
        if (std::strcmp(n, nom) == 0) return *c;
    throw std::logic_error(std::string("case inconnue : ") + nom);
}

QSpinBox& options_piper::nombre(const char* nom) const {
    for (auto& [n, c] : nombres_)
        if (std::strcmp(n, nom) == 0) return *c;
    throw std::logic_error(std::string("nombre inconnu : ") + nom);
}

// Recomputes the title from the current title and both checked ids. The box and the document
// change, and titres_modifies is emitted, only when the result differs; a redraw is always
// requested.
void options_piper::options_changees() {
    // " (modifié)" follows the arrangements in the title box.
    const std::string titre = titre_selon_options(piper_.titre, cations_->checkedId(), anions_->checkedId());
    if (titre != piper_.titre) {
        piper_.titre = titre;
        titre_->setText(texte_qt(titre));
        emit titres_modifies();
    }
    emit redessin_demande();
}

void options_piper::relit_titres() {
    // setText emits no textEdited, so reloading the boxes does not mark the data as modified.
    titre_->setText(texte_qt(piper_.titre));
    titre_2_->setText(texte_qt(piper_.sous_titre));
    titre_cations_->setText(texte_qt(piper_.titre_cations));
    titre_anions_->setText(texte_qt(piper_.titre_anions));
}

void options_piper::lit(reglages_fenetre_piper& r) const {
    // checkedId() is -1 when no button is checked, so it is clamped to the first choice. The same
    // is done for the other groups and the combo box below.
    r.vue = static_cast<vue_piper>(std::max(vues_->checkedId(), 0));
    r.titre = case_("titre").isChecked();
    r.taille_titre = nombre("taille_titre").value();
    r.gras = case_("gras").isChecked();
    r.titre_2 = case_("titre_2").isChecked();
    // Mode position 3 sets fond_transparent and also goes through mode_depuis_position like the
    // other positions.
    const int m = std::max(modes_->checkedId(), 0);
    r.mode = mode_depuis_position(m);
    r.fond_transparent = m == 3;
    r.sigle = static_cast<sigle_piper>(std::max(sigle_->currentIndex(), 0));
    r.taille_etiquette = nombre("taille_etiquette").value();
    r.angle_etiquette = nombre("angle").value();
    r.etiquettes_transparentes = case_("transparent").isChecked();
    r.legende = case_("legende").isChecked();
    r.taille_legende = nombre("taille_legende").value();
    r.legende_x = nombre("legende_x").value();
    r.legende_y = nombre("legende_y").value();
    r.taille_noms_axes = nombre("noms_axes").value();
    r.taille_nombres_axes = nombre("nombres_axes").value();
    r.masquer_axes = case_("masquer").isChecked();
    r.sans_no3 = case_("sans_no3").isChecked();
    r.cercles = case_("cercles").isChecked();
    r.facteur_tds = nombre("tds").value();
    r.epaisseur_cercle = nombre("epaisseur").value();
    r.couleur_cercle = couleur_cercle_;
    r.cercle_couleur_groupe = case_("couleur_groupe").isChecked();
    r.aire_proportionnelle = case_("aire").isChecked();
    r.types_avant = case_("avant").isChecked();
    r.types_apres = case_("apres").isChecked();
    r.triangles_mixtes = case_("triangles").isChecked();
    r.texte_couleur_fixe = case_("texte_fixe").isChecked();
    r.couleur_texte = couleur_texte_;
    r.option_cations = std::max(cations_->checkedId(), 0);
    r.option_anions = std::max(anions_->checkedId(), 0);
    r.police = police_;
}

void options_piper::ecrit(const reglages_fenetre_piper& r) {
    // While chargement_ is set, check box toggles ask for no redraw. setChecked on a radio emits
    // no idClicked and setCurrentIndex emits no activated, so nothing here asks for a redraw.
    chargement_ = true;
    vues_->button(static_cast<int>(r.vue))->setChecked(true);
    case_("titre").setChecked(r.titre);
    nombre("taille_titre").setValue(r.taille_titre);
    case_("gras").setChecked(r.gras);
    case_("titre_2").setChecked(r.titre_2);
    modes_->button(r.fond_transparent ? 3 : static_cast<int>(r.mode))->setChecked(true);
    sigle_->setCurrentIndex(static_cast<int>(r.sigle));
    nombre("taille_etiquette").setValue(r.taille_etiquette);
    nombre("angle").setValue(r.angle_etiquette);
    case_("transparent").setChecked(r.etiquettes_transparentes);
    case_("legende").setChecked(r.legende);
    nombre("taille_legende").setValue(r.taille_legende);
    nombre("legende_x").setValue(r.legende_x);
    nombre("legende_y").setValue(r.legende_y);
    nombre("noms_axes").setValue(r.taille_noms_axes);
    nombre("nombres_axes").setValue(r.taille_nombres_axes);
    case_("masquer").setChecked(r.masquer_axes);
    case_("sans_no3").setChecked(r.sans_no3);
    case_("cercles").setChecked(r.cercles);
    nombre("tds").setValue(r.facteur_tds);
    nombre("epaisseur").setValue(r.epaisseur_cercle);
    couleur_cercle_ = r.couleur_cercle;
    peint_teinte(teinte_cercle_, couleur_cercle_);
    case_("couleur_groupe").setChecked(r.cercle_couleur_groupe);
    case_("aire").setChecked(r.aire_proportionnelle);
    case_("avant").setChecked(r.types_avant);
    case_("apres").setChecked(r.types_apres);
    case_("triangles").setChecked(r.triangles_mixtes);
    case_("texte_fixe").setChecked(r.texte_couleur_fixe);
    couleur_texte_ = r.couleur_texte;
    peint_teinte(teinte_texte_, couleur_texte_);
    // Clamping to 0..2 makes an out-of-range stored option select an existing button.
    cations_->button(std::clamp(r.option_cations, 0, 2))->setChecked(true);
    anions_->button(std::clamp(r.option_anions, 0, 2))->setChecked(true);
    police_ = r.police;
    chargement_ = false;
}

} // namespace ondavia
