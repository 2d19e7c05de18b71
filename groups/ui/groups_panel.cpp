// The groups area of the main window: thin over the group commands.
#include "groups/ui/groups_panel.hpp"

#include "core/questions.hpp"
#include "groups/group_assignment.hpp"
#include "groups/group_commands.hpp"
#include "groups/legend_editing.hpp"
#include "groups/ui/group_number_dialogs.hpp"
#include "groups/ui/legend_table_widget.hpp"
#include "io/message_catalogue.hpp"
#include "io/ui/localised_texts.hpp"

#include <QCheckBox>
#include <QClipboard>
#include <QComboBox>
#include <QFormLayout>
#include <QGridLayout>
#include <QGroupBox>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

namespace ondavia {

// Records each button with its message number so that bouton(message) can find it later. An aide
// of 0 means the button gets no tooltip.
QPushButton* panneau_groupes::ajoute_bouton(QWidget* parent, int message, int aide) {
    auto* b = new QPushButton(parent);
    legende(b, message);
    if (aide) infobulle(b, aide);
    b->setAutoDefault(false);
    boutons_.emplace_back(message, b);
    return b;
}

// A linear search that returns the first button recorded for that message, and throws
// std::out_of_range when none was created.
QPushButton& panneau_groupes::bouton(int message) {
    for (auto& [n, b] : boutons_)
        if (n == message) return *b;
    throw std::out_of_range("no button for message " + std::to_string(message));
}

panneau_groupes::panneau_groupes(document_ondavia& document, QWidget* parent)
    : QWidget(parent), document_(document) {
    auto* disposition = new QVBoxLayout(this);
    disposition->setContentsMargins(0, 0, 0, 0);
    disposition->setSpacing(6);

    auto* nombre = new QLabel(this);
    legende_composee(nombre, [] { return QString::number(nb_groupes) + " " + message_qt(308); });
    disposition->addWidget(nombre);
    legendes_ = new tableau_legendes(document_, this);
    // Five legends at least; the panel scrolls in the main window when it is taller.
    legendes_->setMinimumHeight(150);
    disposition->addWidget(legendes_, 1);
    // The legend table's signal is sent on as the panel's own.
    connect(legendes_, &tableau_legendes::legendes_modifiees, this, &panneau_groupes::legendes_modifiees);

    auto* edition = new QGridLayout;
    edition->setSpacing(4);
    // Each entry holds a caption message, a help message (0 for none) and the member function the
    // button calls. Position k goes to row k/2, column k%2, so Effacer and Trier fill the first
    // row and Copier and Coller the second.
    const struct {
        int message, aide;
        void (panneau_groupes::*action)();
    } boutons_edition[] = {{292, 328, &panneau_groupes::efface}, {329, 0, &panneau_groupes::trie},
                           {330, 377, &panneau_groupes::copie}, {331, 378, &panneau_groupes::colle}};
    int k = 0;
    for (const auto& e : boutons_edition) {
        auto* b = ajoute_bouton(this, e.message, e.aide);
        connect(b, &QPushButton::clicked, this, e.action);
        edition->addWidget(b, k / 2, k % 2);
        ++k;
    }
    disposition->addLayout(edition);

    auto* cyclique = ajoute_bouton(this, 309);
    connect(cyclique, &QPushButton::clicked, this, [this] {
        // The dialog proposes the number of filled legends; the typed number is used only if the
        // dialog is accepted.
        dialogue_groupes_cycliques d(nombre_legendes_remplies(document_.legendes), this);
        if (d.exec() == QDialog::Accepted) groupes_cycliques(d.nombre());
    });
    auto* noms = ajoute_bouton(this, 310);
    connect(noms, &QPushButton::clicked, this, &panneau_groupes::noms_vers_legendes);
    auto* echantillons = ajoute_bouton(this, 311);
    connect(echantillons, &QPushButton::clicked, this, [this] {
        dialogue_echantillons d(this);
        if (d.exec() == QDialog::Accepted)
            echantillons_vers_legendes(d.reglage(groupe_courant()), d.caracteres_donnes());
    });
    auto* grouper = ajoute_bouton(this, 312);
    // Grouper is checkable, and its toggled signal shows or hides the grouping panel, which starts
    // hidden.
    grouper->setCheckable(true);
    for (auto* b : {cyclique, noms, echantillons, grouper}) disposition->addWidget(b);

    regroupement_ = new QGroupBox(this);
    legende(regroupement_, 313);
    auto* formulaire = new QFormLayout(regroupement_);
    formulaire->setFieldGrowthPolicy(QFormLayout::AllNonFixedFieldsGrow);
    // Makes a combo box with one item per message, where an item's index is its position in
    // `elements`, and adds a form row with the label `titre`. reglage() and definit_reglage()
    // depend on these indexes.
    const auto liste = [&](int titre, std::initializer_list<int> elements) {
        auto* combo = new QComboBox(regroupement_);
        int rang = 0;
        for (int n : elements) {
            combo->addItem(QString());
            element_liste(combo, rang++, n);
        }
        auto* etiquette = new QLabel(regroupement_);
        legende(etiquette, titre);
        formulaire->addRow(etiquette, combo);
        return combo;
    };
    cle_ = liste(314, {315, 316});
    sans_casse_ = new QCheckBox(regroupement_);
    legende(sans_casse_, 317);
    sans_casse_->setChecked(true);
    formulaire->addRow(sans_casse_);
    // reglage() casts the index directly to mode_comparaison, so the order of 319, 320 and 321
    // must follow that enum.
    comparaison_ = liste(318, {319, 320, 321});
    cible_ = liste(322, {323, 324});
    for (auto [message, action] : {std::pair{325, &panneau_groupes::traite}, std::pair{326, &panneau_groupes::annule},
                                   std::pair{327, &panneau_groupes::desaffecte_tout}}) {
        auto* b = ajoute_bouton(regroupement_, message);
        connect(b, &QPushButton::clicked, this, action);
        formulaire->addRow(b);
    }
    regroupement_->setVisible(false);
    disposition->addWidget(regroupement_);
    connect(grouper, &QPushButton::toggled, regroupement_, &QWidget::setVisible);
}

int panneau_groupes::groupe_courant() const { return legendes_->groupe_courant(); }

// Key index 1 means libelles and any other index means noms. Target index 1 means sans_groupe,
// otherwise toutes. A comparison index of -1 (no item chosen) becomes 0.
reglage_regroupement panneau_groupes::reglage() const {
    reglage_regroupement r;
    r.cle = cle_->currentIndex() == 1 ? colonne_cle::libelles : colonne_cle::noms;
    r.sans_casse = sans_casse_->isChecked();
    r.comparaison = static_cast<mode_comparaison>(std::max(comparaison_->currentIndex(), 0));
    r.cible = cible_->currentIndex() == 1 ? cible_regroupement::sans_groupe : cible_regroupement::toutes;
    return r;
}

// Sets each control from `r`, the inverse of reglage(), using the same item indexes.
void panneau_groupes::definit_reglage(const reglage_regroupement& r) {
    cle_->setCurrentIndex(r.cle == colonne_cle::libelles ? 1 : 0);
    sans_casse_->setChecked(r.sans_casse);
    comparaison_->setCurrentIndex(static_cast<int>(r.comparaison));
    cible_->setCurrentIndex(r.cible == cible_regroupement::sans_groupe ? 1 : 0);
}

// isHidden() reports the panel's own hidden flag, so the answer stays correct while the main
// window itself is not shown.
bool panneau_groupes::regroupement_visible() const { return !regroupement_->isHidden(); }

// Changed legends are redrawn in the table before legendes_modifiees is sent. groupes_modifies is
// sent after that.
void panneau_groupes::apres(bool groupes, bool legendes) {
    if (legendes) {
        legendes_->rafraichit();
        emit legendes_modifiees();
    }
    if (groupes) emit groupes_modifies();
}

void panneau_groupes::efface() {
    apres(false, commande_efface_legendes(document_.legendes, groupe_courant()).modifie);
}

void panneau_groupes::trie() {
    apres(false, commande_trie_legendes(document_.legendes, groupe_courant()).modifie);
}

// Only the clipboard changes, so no signal is sent. Message 332 is shown each time.
void panneau_groupes::copie() {
    QGuiApplication::clipboard()->setText(QString::fromStdString(texte_des_legendes(document_.legendes)));
    questions_courantes().information(texte_message(332));
}

void panneau_groupes::colle() {
    const std::string texte = QGuiApplication::clipboard()->text().toStdString();
    apres(false, commande_colle_legendes(document_.legendes, groupe_courant(), texte).modifie);
}

void panneau_groupes::groupes_cycliques(int nombre) {
    // The cyclic assignment starts at the row given by the callback, or at row 1 when none is set.
    // The Groupe column is saved in memoire_ first so that annule() can bring it back. An error is
    // shown, but groupes_modifies is still sent if some rows changed.
    const int ligne = ligne_analyse_ ? ligne_analyse_() : 1;
    memorise_groupes(document_.table, memoire_);
    const auto bilan = ondavia::groupes_cycliques(document_.table, ligne, nombre);
    if (!bilan.reussi()) questions_courantes().information(bilan.erreur);
    apres(bilan.modifiees > 0, false);
}

void panneau_groupes::noms_vers_legendes() {
    // The command may report the key it used through `cle`. When it does, only the grouping
    // panel's key changes and its other settings are kept. The groups and the legends are saved
    // first.
    std::optional<colonne_cle> cle;
    memorise_groupes(document_.table, memoire_);
    memorise_legendes(document_.legendes, memoire_);
    const auto bilan = commande_noms_vers_legendes(document_.table, document_.legendes, cle);
    if (cle) {
        auto r = reglage();
        r.cle = *cle;
        definit_reglage(r);
    }
    apres(bilan.modifie, bilan.modifie);
}

void panneau_groupes::echantillons_vers_legendes(const reglage_echantillons& r, bool caracteres_donnes) {
    const auto bilan = commande_echantillons_vers_legendes(document_.table, document_.legendes, r, memoire_);
    // After a change that comes with a message, the grouping panel is set to the dialog's key. It
    // is also set to compare beginnings when a number of characters was given, or whole texts
    // otherwise. Checking Grouper then shows the panel through its toggled signal.
    if (!bilan.message.empty() && bilan.modifie) {
        auto g = reglage();
        g.cle = r.cle;
        g.comparaison = caracteres_donnes ? mode_comparaison::debut : mode_comparaison::egalite_complete;
        definit_reglage(g);
        bouton(312).setChecked(true);
    }
    apres(false, bilan.modifie);
}

void panneau_groupes::traite() {
    apres(commande_traite(document_.table, document_.legendes, reglage(), memoire_).modifie, false);
}

void panneau_groupes::annule() {
    const auto avant = document_.legendes;
    // The command's flag covers the Groupe column. Whether the legends changed is found by
    // comparing them with the copy taken before the call.
    const bool modifie = commande_annule(document_.table, document_.legendes, memoire_).modifie;
    apres(modifie, !(avant == document_.legendes));
}

void panneau_groupes::desaffecte_tout() {
    apres(commande_desaffecte_tout(document_.table, memoire_).modifie, false);
}

// Passes the legend table's current group and the undo memory to the Groupe column command. Only
// groupes_modifies can follow.
void panneau_groupes::menu_colonne_groupe() {
    apres(commande_colonne_groupe(document_.table, document_.legendes, groupe_courant(), memoire_).modifie, false);
}

} // namespace ondavia
