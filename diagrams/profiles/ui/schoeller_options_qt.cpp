// The option panel of the Schoeller-Berkaloff window.
#include "diagrams/profiles/ui/schoeller_options_qt.hpp"
#include "io/ui/qt_text.hpp"

#include "draw/ui/option_panels.hpp"
#include "core/number_patterns.hpp"
#include "core/questions.hpp"
#include "diagrams/profiles/schoeller_typed_settings.hpp"
#include "io/ui/localised_texts.hpp"

#include <QButtonGroup>
#include <QCheckBox>
#include <QFontDialog>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSignalBlocker>
#include <QVBoxLayout>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <stdexcept>

namespace ondavia {

namespace {

// Buttons get ids 0, 1, 2… in list order, and those ids are later cast to enums, so the order of
// numeros matters. With five numbers and 3 columns, ids 0–2 fill row 0 and ids 3–4 fill row 1.
QButtonGroup* radios(QGroupBox* g, std::initializer_list<int> numeros, int colonnes) {
    auto* boutons = new QButtonGroup(g);
    int k = 0;
    for (int n : numeros) {
        auto* b = new QRadioButton(g);
        legende(b, n);
        boutons->addButton(b, k);
        grille_options(g)->addWidget(b, k / colonnes, k % colonnes);
        ++k;
    }
    return boutons;
}

// A scale value as the boxes show it: the shortest decimal text, the table's separator.
std::string texte_valeur(long double v) { return formate_motif(v, 12); }

// The values read, to four significant digits.
QString texte_lu(long double v) {
    // This keeps four significant digits. For 123.4, floor(log10) is 2, which gives 1 decimal; for
    // 0.05678 it is -2, which gives 5 decimals. For 12345 it is 4, so the result -1 is clamped to
    // 0 decimals. Values of 0 or below get 0 decimals.
    const int decimales = v > 0 ? std::clamp(3 - static_cast<int>(std::floor(std::log10(v))), 0, 9) : 0;
    return texte_qt(formate_motif(v, decimales));
}

} // namespace

options_schoeller::options_schoeller(reglages_schoeller& schoeller, QWidget* parent)
    : QWidget(parent), schoeller_(schoeller) {
    // This is the default font chooser. A cancelled dialog returns an empty name, which the font
    // button ignores.
    choix_police_ = [this](const QString& actuelle) {
        bool ok = false;
        const QFont f = QFontDialog::getFont(&ok, QFont(actuelle, 12), this);
        return ok ? f.family() : QString();
    };
    auto* colonne = new QVBoxLayout(this);
    colonne->setContentsMargins(2, 2, 2, 2);
    colonne->setSpacing(4);

    // Titles, text size, bold and font.
    auto* titres = groupe_options(this, 1205, 8, 4, 8, 3);
    auto* g = grille_options(titres);
    g->addWidget(ajoute_case(titres, "titre", 1206, &reglages_fenetre_schoeller::titre), 0, 0);
    titre_ = new QLineEdit(titres);
    titre_->setObjectName(QStringLiteral("titre_schoeller"));
    infobulle(titre_, 1530);
    g->addWidget(titre_, 0, 1, 1, 4);
    g->addWidget(ajoute_case(titres, "titre_2", 1501, &reglages_fenetre_schoeller::titre_2), 1, 0, 1, 2);
    g->addWidget(ajoute_case(titres, "gras", 1046, &reglages_fenetre_schoeller::gras), 1, 2);
    fonte_ = new QPushButton(titres);
    fonte_->setFocusPolicy(Qt::NoFocus);
    // The caption is computed: with "Arial" the button shows message 1045, and with any other font
    // it shows the font's name.
    legende_composee(fonte_, [this] {
        return reglages_.police == "Arial" ? message_qt(1045) : texte_qt(reglages_.police);
    });
    g->addWidget(fonte_, 1, 3, 1, 2);
    g->addWidget(etiquette_options(titres, 1207), 2, 0);
    g->addWidget(ajoute_saisie(titres, "taille", 1207, "Taille", 1525), 2, 1);
    g->setColumnStretch(4, 1);
    colonne->addWidget(titres);
    // textEdited comes only from the user's typing, not from setText. Loading the title in
    // relit_titre therefore never marks the document as modified. The title goes straight into the
    // document.
    connect(titre_, &QLineEdit::textEdited, this, [this] {
        schoeller_.titre = texte_std(titre_->text());
        emit titre_modifie();
    });
    connect(titre_, &QLineEdit::returnPressed, this, [this] { emit redessin_demande(); });
    connect(fonte_, &QPushButton::clicked, this, [this] {
        const QString face = choix_police_(texte_qt(reglages_.police));
        if (face.isEmpty()) return;
        // The font goes through the same checks as a typed value, under the key "Fonte". On
        // refusal, reglages_ is not applied to the captions and nothing is redrawn.
        const statut st = applique_reglage_schoeller("Fonte", texte_std(face), reglages_);
        if (!st) {
            montre_refus(st.message());
            return;
        }
        applique_textes();
        emit redessin_demande();
    });

    // Scale, values read and the value of empty cells.
    auto* echelle = groupe_options(this, 1502, 8, 4, 8, 3);
    g = grille_options(echelle);
    g->addWidget(etiquette_options(echelle, 1503), 0, 0);
    g->addWidget(ajoute_saisie(echelle, "echelle_haut", 1503, "échelle haut", 1521), 0, 1);
    g->addWidget(etiquette_options(echelle, 1504), 0, 2);
    g->addWidget(ajoute_saisie(echelle, "echelle_bas", 1504, "échelle bas", 1521), 0, 3);
    g->addWidget(ajoute_case(echelle, "cellule_vide", 1508, &reglages_fenetre_schoeller::cellule_vide), 1, 0, 1, 2);
    g->addWidget(ajoute_saisie(echelle, "valeur_cellule_vide", 1508, "valeur cellule vide", 1522), 1, 2, 1, 2);
    auto* lues = new QGroupBox(echelle);
    legende(lues, 1505);
    infobulle(lues, 1526);
    auto* l = new QHBoxLayout(lues);
    l->setContentsMargins(8, 2, 8, 2);
    maximum_ = new QLabel(lues);
    minimum_ = new QLabel(lues);
    for (QLabel* valeur : {maximum_, minimum_}) {
        valeur->setFrameShape(QFrame::StyledPanel);
        // The labels are wide enough for a value such as "00000,000".
        valeur->setMinimumWidth(fontMetrics().horizontalAdvance(QStringLiteral("00000,000")));
        valeur->setTextInteractionFlags(Qt::TextSelectableByMouse);
    }
    maximum_->setObjectName(QStringLiteral("valeur_max"));
    minimum_->setObjectName(QStringLiteral("valeur_min"));
    l->addWidget(etiquette_options(lues, 1506));
    l->addWidget(maximum_);
    l->addSpacing(8);
    l->addWidget(etiquette_options(lues, 1507));
    l->addWidget(minimum_);
    l->addStretch(1);
    g->addWidget(lues, 2, 0, 1, 4);
    colonne->addWidget(echelle);
    // Only "Valider" and F4 take the scale boxes; Enter in one of them does the same.
    for (const char* nom : {"echelle_haut", "echelle_bas"})
        connect(&saisie(nom), &QLineEdit::returnPressed, this, [this] {
            if (valide_echelle()) emit redessin_demande();
        });

    // Label kind and colour mode side by side.
    auto* rangee = new QHBoxLayout;
    rangee->setSpacing(4);
    auto* afficher = groupe_options(this, 1509, 8, 4, 8, 3);
    etiquettes_ = radios(afficher, {1213, 1214, 1215, 1216, 1217}, 3);
    rangee->addWidget(afficher, 3);
    auto* mode = groupe_options(this, 1511, 8, 4, 8, 3);
    modes_ = radios(mode, {1208, 1510, 1210}, 1);
    rangee->addWidget(mode, 2);
    colonne->addLayout(rangee);
    // While ecrit is loading, chargement_ is set, so a click on a radio button does not change
    // reglages_ or ask for a redraw.
    connect(etiquettes_, &QButtonGroup::idClicked, this, [this](int id) {
        if (chargement_) return;
        reglages_.etiquette = static_cast<etiquette_profil>(id);
        emit redessin_demande();
    });
    connect(modes_, &QButtonGroup::idClicked, this, [this](int id) {
        if (chargement_) return;
        reglages_.mode = static_cast<mode_couleur>(id);
        emit redessin_demande();
    });

    // The line styles of the profiles.
    auto* profils = groupe_options(this, 1514, 8, 4, 8, 3);
    g = grille_options(profils);
    auto* tirets = ajoute_case(profils, "tirets", 1512, &reglages_fenetre_schoeller::tirets);
    infobulle(tirets, 1523);
    g->addWidget(tirets, 0, 0);
    g->addWidget(etiquette_options(profils, 1513), 0, 1);
    g->addWidget(ajoute_saisie(profils, "ecart", 1513, "écart", 1524), 0, 2);
    g->setColumnStretch(3, 1);
    colonne->addWidget(profils);

    // The constructor fills the boxes from the default reglages_, the title from the document, and
    // the values read from an empty avis_schoeller.
    ecrit(reglages_);
    relit_titre();
    montre_valeurs_lues(avis_schoeller{});
}

QCheckBox* options_schoeller::ajoute_case(QWidget* parent, const char* nom, int numero,
                                          bool reglages_fenetre_schoeller::*champ) {
    auto* c = new QCheckBox(parent);
    legende(c, numero);
    cases_.emplace_back(nom, c);
    // toggled also fires when setChecked is called from code; ecrit blocks these signals and also
    // sets chargement_.
    connect(c, &QCheckBox::toggled, this, [this, champ](bool coche) {
        if (chargement_) return;
        reglages_.*champ = coche;
        emit redessin_demande();
    });
    return c;
}

QLineEdit* options_schoeller::ajoute_saisie(QWidget* parent, const char* nom, int numero_legende,
                                            const char* reglage, int aide) {
    auto* e = new QLineEdit(parent);
    e->setObjectName(QString::fromLatin1(nom));
    infobulle(e, aide);
    e->setMaximumWidth(fontMetrics().horizontalAdvance(QStringLiteral("0000000000")));
    e->setMinimumWidth(fontMetrics().horizontalAdvance(QStringLiteral("0000000")));
    // The setting key and the caption number are stored so that montre_refus can replace the key
    // at the start of a message with the localised caption.
    saisies_.push_back({nom, e, reglage, numero_legende});
    // The scale boxes are taken by "Valider"; the others as soon as they are left.
    if (std::strncmp(nom, "echelle", 7) != 0)
        connect(e, &QLineEdit::editingFinished, this, [this, e] { saisie_terminee(e); });
    return e;
}

QCheckBox& options_schoeller::case_(const char* nom) const {
    for (const auto& [n, c] : cases_)
        if (std::strcmp(n, nom) == 0) return *c;
    throw std::logic_error(std::string("case inconnue : ") + nom);
}

QLineEdit& options_schoeller::saisie(const char* nom) const {
    for (const auto& e : saisies_)
        if (std::strcmp(e.nom, nom) == 0) return *e.boite;
    throw std::logic_error(std::string("saisie inconnue : ") + nom);
}

void options_schoeller::saisie_terminee(QLineEdit* e) {
    // editingFinished comes again when the message box takes the focus: only a changed text
    // is read.
    if (chargement_ || !e->isModified()) return;
    // The modified flag is cleared before the message box, so the second editingFinished caused by
    // the focus change returns early.
    e->setModified(false);
    for (const auto& n : saisies_) {
        if (n.boite != e) continue;
        const statut st = applique_reglage_schoeller(n.reglage, texte_std(e->text()), reglages_);
        // The boxes show the settings in force: the value taken, or the previous one.
        ecrit(reglages_);
        if (!st) {
            montre_refus(st.message());
            return;
        }
        emit redessin_demande();
        return;
    }
}

bool options_schoeller::valide_echelle() {
    QLineEdit& haut = saisie("echelle_haut");
    QLineEdit& bas = saisie("echelle_bas");
    // Lower and upper bounds are applied in a single call, so they are checked as a pair. Note
    // that the lower box comes first.
    const statut st = applique_echelle_schoeller(texte_std(bas.text()), texte_std(haut.text()), reglages_);
    // Both flags are cleared whatever the outcome; ecrit below resets the text in any case.
    haut.setModified(false);
    bas.setModified(false);
    ecrit(reglages_);
    if (!st) {
        montre_refus(st.message());
        return false;
    }
    return true;
}

void options_schoeller::montre_refus(const std::string& message) const {
    std::string texte = message;
    for (const auto& n : saisies_) {
        const std::size_t longueur = std::strlen(n.reglage);
        // The first record whose key starts the message is used. For example, a message starting
        // with "écart" gets caption 1513 followed by the rest of the message.
        if (texte.compare(0, longueur, n.reglage) == 0) {
            texte = texte_std(message_qt(n.numero)) + texte.substr(longueur);
            break;
        }
    }
    // "Fonte" is 5 bytes, so that prefix alone is swapped for the localised caption 1045.
    if (texte.compare(0, 5, "Fonte") == 0) texte = texte_std(message_qt(1045)) + texte.substr(5);
    questions_courantes().information(texte);
}

void options_schoeller::ecrit(const reglages_fenetre_schoeller& r) {
    // chargement_ guards the radio groups, whose signals are not blocked here. The check boxes and
    // typed boxes also have their signals blocked.
    chargement_ = true;
    reglages_ = r;
    for (const auto& [nom, c] : cases_) {
        const QSignalBlocker b(c);
        const std::string n = nom;
        // Any name other than the four tested here loads r.tirets.
        c->setChecked(n == "titre"          ? r.titre
                      : n == "titre_2"      ? r.titre_2
                      : n == "gras"         ? r.gras
                      : n == "cellule_vide" ? r.cellule_vide
                                            : r.tirets);
    }
    const auto montre = [this](const char* nom, const std::string& texte) {
        QLineEdit& e = saisie(nom);
        const QSignalBlocker b(&e);
        e.setText(texte_qt(texte));
        e.setModified(false);
    };
    montre("taille", std::to_string(r.taille_legende));
    montre("echelle_haut", texte_valeur(r.echelle_haut));
    montre("echelle_bas", texte_valeur(r.echelle_bas));
    montre("valeur_cellule_vide", texte_valeur(r.valeur_cellule_vide));
    montre("ecart", std::to_string(r.ecart));
    // When the enum value has no button, button() returns null and the current choice stays
    // checked.
    if (QAbstractButton* b = etiquettes_->button(static_cast<int>(r.etiquette))) b->setChecked(true);
    if (QAbstractButton* b = modes_->button(static_cast<int>(r.mode))) b->setChecked(true);
    chargement_ = false;
}

void options_schoeller::relit_titre() {
    // Signals are blocked while the document's title is put into the box.
    const QSignalBlocker b(titre_);
    titre_->setText(texte_qt(schoeller_.titre));
}

void options_schoeller::montre_valeurs_lues(const avis_schoeller& avis) {
    // Both labels use texte_lu, so each shows four significant digits.
    maximum_->setText(texte_lu(avis.maximum_lu));
    minimum_->setText(texte_lu(avis.minimum_lu));
}

} // namespace ondavia
