// The clustering window: the parameters, the dendrogram with its threshold, the class bars,
// the history and the log; the assignment of the classes to Groupe; the random-data mode.
#pragma once

#include "core/result.hpp"
#include "io/document.hpp"
#include "stats/clustering.hpp"

#include <QImage>
#include <QWidget>

#include <filesystem>
#include <functional>
#include <optional>
#include <random>
#include <string>
#include <vector>

class QCheckBox;
class QLabel;
class QLineEdit;
class QListWidget;
class QPlainTextEdit;
class QPushButton;
class QRadioButton;

namespace ondavia {

// What the window needs from the program; the document must outlive the window.
struct liens_chd {
    document_ondavia& document;
    // The ticked names of the parameter list, and their rewriting after a change of ticks.
    std::function<resultat<std::vector<std::string>>()> lit_parametres;
    std::function<statut(const std::vector<std::string>&)> ecrit_parametres;
    // "choix des paramètres entrant": the main window's column choice for the list.
    std::function<void()> choisit_parametres;
    // After the assignment: the table and the legends changed.
    std::function<void()> groupes_affectes;
    // The name of the data file shown in the main window (for the history).
    std::function<std::string()> fichier_affiche;
};

class fenetre_chd : public QWidget {
    Q_OBJECT
  public:
    fenetre_chd(liens_chd liens, QWidget* parent = nullptr);

    // Shows the window in front; the table's data are read again when the table changed.
    void montre();
    // Reads the table and the parameter list again, then runs ("retraiter les données").
    void relit_tableau();
    // Runs the clustering on the current data with the fields' settings ("calcul").
    void calcule();
    // "affectation du tableau": the classes to Groupe, after the questions. The table is
    // read again and the run redone first when it changed since.
    void affecte();
    // Random mode on or off.
    void definit_aleatoire(bool aleatoire);
    // Ticking or unticking a parameter of the check list.
    void parametre_change(int rang, bool coche);

    const std::optional<resultat_chd>& resultat() const { return resultat_; }
    const QImage& image() const { return image_; }
    QLineEdit& champ_seuil() { return *seuil_; }
    QLineEdit& champ_n() { return *n_; }
    QLineEdit& champ_p() { return *p_; }
    QCheckBox& case_normalisation() { return *normalisation_; }
    QListWidget& liste_parametres() { return *parametres_; }
    QLabel& ligne_parametres() { return *ligne_parametres_; }
    QLabel& etiquette_classes() { return *classes_; }
    QPlainTextEdit& historique() { return *historique_; }
    QPlainTextEdit& journal() { return *journal_; }

  signals:
    void retour_tableau();

  protected:
    void keyPressEvent(QKeyEvent* evenement) override;
    void closeEvent(QCloseEvent* evenement) override;

  private:
    void montre_parametres();
    void ligne_historique();
    void dessine();
    double pourcentage() const;

    liens_chd liens_;
    bool aleatoire_ = false;
    std::vector<std::string> noms_; // the parameters of the list
    std::vector<bool> actifs_;      // their ticks
    std::uint64_t empreinte_ = 0;   // of the table last read
    std::optional<resultat_chd> resultat_;
    int numero_historique_ = 0;
    std::mt19937 generateur_{std::random_device{}()};
    QImage image_;
    QRadioButton* mode_aleatoire_ = nullptr;
    QRadioButton* mode_tableau_ = nullptr;
    QLineEdit* n_ = nullptr;
    QLineEdit* p_ = nullptr;
    QLineEdit* seuil_ = nullptr;
    QCheckBox* normalisation_ = nullptr;
    QLabel* seuil_reel_ = nullptr;
    QLabel* classes_ = nullptr;
    QLabel* ligne_parametres_ = nullptr;
    QListWidget* parametres_ = nullptr;
    QLabel* dessin_ = nullptr;
    QPlainTextEdit* historique_ = nullptr;
    QPlainTextEdit* journal_ = nullptr;
    std::vector<QWidget*> seulement_tableau_, seulement_aleatoire_;
};

} // namespace ondavia
