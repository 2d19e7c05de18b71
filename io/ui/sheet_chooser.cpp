// The sheet chooser window.
#include "io/ui/sheet_chooser.hpp"

#include "io/ui/localised_texts.hpp"
#include "io/ui/unit_choice.hpp"
#include "io/ui/window_placement.hpp"

#include <QFileInfo>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

namespace ondavia {

fenetre_choix_feuille::fenetre_choix_feuille(QWidget* parent) : QDialog(parent) {
    legende(this, 984);
    auto* disposition = new QVBoxLayout(this);
    disposition->setContentsMargins(14, 12, 14, 12);
    disposition->setSpacing(10);

    fichier_ = new QLabel(this);
    fichier_->setTextFormat(Qt::PlainText);
    fichier_->setWordWrap(true);
    QFont gras = fichier_->font();
    gras.setBold(true);
    fichier_->setFont(gras);
    disposition->addWidget(fichier_);

    auto* milieu = new QHBoxLayout;
    auto* cadre_feuilles = new QGroupBox(this);
    legende(cadre_feuilles, 985);
    auto* colonne_feuilles = new QVBoxLayout(cadre_feuilles);
    feuilles_ = new QListWidget(cadre_feuilles);
    feuilles_->setMinimumWidth(220);
    colonne_feuilles->addWidget(feuilles_);
    memo_ = new QPlainTextEdit(cadre_feuilles);
    memo_->setReadOnly(true);
    // Read-only. It shows message 950 after montre_classeur(), or any text given to
    // montre_message().
    memo_->setMaximumHeight(70);
    colonne_feuilles->addWidget(memo_);
    milieu->addWidget(cadre_feuilles, 1);

    auto* reglages = new QVBoxLayout;
    auto* cadre_choix = new QGroupBox(this);
    legende(cadre_choix, 986);
    auto* formulaire = new QFormLayout(cadre_choix);
    filtre_ = new QLineEdit(cadre_choix);
    filtre_->setMinimumWidth(150);
    du_ = new QLineEdit(cadre_choix);
    au_ = new QLineEdit(cadre_choix);
    for (QLineEdit* e : {du_, au_})
        e->setMaximumWidth(90);
    auto* l_filtre = new QLabel(cadre_choix);
    legende(l_filtre, 987);
    auto* l_du = new QLabel(cadre_choix);
    legende(l_du, 988);
    auto* l_au = new QLabel(cadre_choix);
    legende(l_au, 989);
    formulaire->addRow(l_filtre, filtre_);
    formulaire->addRow(l_du, du_);
    formulaire->addRow(l_au, au_);
    reglages->addWidget(cadre_choix);

    unite_ = new choix_unite(QStringLiteral("mg/L"), this);
    reglages->addWidget(unite_);
    reglages->addStretch(1);
    milieu->addLayout(reglages, 1);
    disposition->addLayout(milieu, 1);

    auto* boutons = new QHBoxLayout;
    voir_ = new QPushButton(this);
    legende(voir_, 1018);
    boutons->addWidget(voir_);
    boutons->addStretch(1);
    traiter_ = new QPushButton(this);
    legende(traiter_, 991);
    traiter_->setDefault(true);
    auto* quitter = new QPushButton(this);
    legende(quitter, 101);
    boutons->addWidget(traiter_);
    boutons->addWidget(quitter);
    disposition->addLayout(boutons);

    // Three actions ask for processing: the Traiter button, Return in the "au" field, and a double
    // click on a sheet. The signal has no arguments, so the receiver reads feuille(), filtre(),
    // du(), au() and unite() from the window.
    connect(traiter_, &QPushButton::clicked, this, &fenetre_choix_feuille::traitement_demande);
    connect(au_, &QLineEdit::returnPressed, this, &fenetre_choix_feuille::traitement_demande);
    connect(quitter, &QPushButton::clicked, this, &fenetre_choix_feuille::sortie_demandee);
    connect(voir_, &QPushButton::clicked, this, &fenetre_choix_feuille::vue_demandee);
    connect(feuilles_, &QListWidget::itemDoubleClicked, this, &fenetre_choix_feuille::traitement_demande);
    place_dans_l_ecran(*this, QSize(620, 380));
}

void fenetre_choix_feuille::montre_classeur(const QString& fichier, const std::vector<std::string>& feuilles) {
    fichier_->setText(fichier);
    // This literal caption replaces the one bound to message 1018, but the next applique_textes()
    // writes message 1018 back over it.
    voir_->setText(QStringLiteral("Tableur ( ") + QFileInfo(fichier).fileName() + QStringLiteral(" )"));
    // Cleared first, so a second workbook replaces the list instead of extending it.
    feuilles_->clear();
    for (const auto& f : feuilles)
        feuilles_->addItem(QString::fromStdString(f));
    // The first sheet is selected, so feuille() gives 1 right after loading rather than 0.
    if (feuilles_->count() > 0) feuilles_->setCurrentRow(0);
    memo_->setPlainText(message_qt(950));
}

void fenetre_choix_feuille::montre_message(const QString& texte) {
    memo_->setPlainText(texte);
}

int fenetre_choix_feuille::feuille() const {
    // currentRow() counts from 0 and is -1 without a selection, so sheets are numbered from 1 and
    // 0 means none. Example: the third row gives 3.
    return feuilles_->currentRow() + 1;
}

std::string fenetre_choix_feuille::filtre() const {
    // The raw field text, neither trimmed nor checked; du() and au() likewise may be empty.
    return filtre_->text().toStdString();
}
std::string fenetre_choix_feuille::du() const {
    return du_->text().toStdString();
}
std::string fenetre_choix_feuille::au() const {
    return au_->text().toStdString();
}

unite_source fenetre_choix_feuille::unite() const {
    return unite_->unite();
}

QRadioButton& fenetre_choix_feuille::bouton_unite(unite_source u) {
    return unite_->bouton(u);
}

} // namespace ondavia
