// The drawing-size window ("Taille du Dessin vectoriel") shared by every diagram: previews
// the diagram at its export size, copies it to the clipboard or saves it as an image file in
// the format of the chosen extension.
#pragma once

#include "draw/canvas.hpp"
#include "draw/drawing_pass.hpp"
#include "draw/units.hpp"

#include <QDialog>

#include <filesystem>
#include <functional>
#include <optional>
#include <string>

class QComboBox;
class QLabel;
class QPushButton;
class QSpinBox;

namespace ondavia {

// A diagram's drawing operation: paints the whole diagram on the canvas, at the canvas's
// size, in the given pass mode (a traite_canvas with its settings bound).
using operation_diagramme = std::function<void(canevas&, mode_passe)>;

// Where the save dialog starts and where the chosen folder goes back (settings key
// "rep_image"), and the dialog itself (replaced in tests).
struct dossier_images {
    std::function<std::filesystem::path()> lit;
    std::function<void(const std::filesystem::path&)> ecrit;
};
using choix_fichier_image =
    std::function<QString(QWidget* parent, const QString& titre, const QString& dossier,
                          const QString& filtre)>;

class fenetre_export : public QDialog {
    Q_OBJECT
  public:
    explicit fenetre_export(dossier_images dossier, QWidget* parent = nullptr);

    // "Presse papier" (mode C) and "Enregistrer l'image" (mode F) of a diagram window: records
    // the key and the mode, saves the shared drawing size `taille` (restored after every
    // output and when the window closes), and shows the window with its preview. A key that
    // names no diagram shows "La fiche <key> n'existe pas !" and opens nothing. `taille` and
    // `dessin` must stay valid while the window is open. `derniere_stiff_stabler`: the size
    // of the latest Stiff or Stabler pass, for those keys.
    void ouvre(const std::string& cle, mode_passe mode, taille_dessin& taille,
               operation_diagramme dessin,
               std::optional<taille_dessin> derniere_stiff_stabler = std::nullopt);

    // "OK": the output in the recorded mode (clipboard or file), then the window closes
    // unless the file could not be written. Returns true when something was output.
    bool valide();

    // The export size for the percentage in the box.
    taille_dessin taille_sortie() const;

    void definit_choix_fichier(choix_fichier_image choix) { choix_fichier_ = std::move(choix); }

    // For the calling windows and tests.
    const std::string& cle() const { return cle_; }
    mode_passe mode() const { return mode_; }
    QComboBox& liste_extensions() { return *extensions_; }
    QSpinBox& case_taille() { return *pourcentage_; }
    QPushButton& bouton_ok() { return *ok_; }
    QPushButton& bouton_retour() { return *retour_; }
    QLabel& ligne_etat_1() { return *etat_1_; }
    QLabel& ligne_etat_2() { return *etat_2_; }
    const QLabel& apercu() const { return *apercu_; }
    // The extension of the chosen item: ".emf", ".wmf", ".jpg", ".bmp", ".png", ".svg", ".pdf".
    std::string extension_choisie() const;

  protected:
    void paintEvent(QPaintEvent* evenement) override;
    void done(int resultat) override;

  private:
    void prepare();
    void montre_apercu();
    bool vers_presse_papier();
    bool vers_fichier();
    void restaure_taille();

    dossier_images dossier_;
    choix_fichier_image choix_fichier_;
    std::string cle_;
    mode_passe mode_ = mode_passe::fichier;
    taille_dessin* taille_ = nullptr;
    taille_dessin taille_gardee_;
    operation_diagramme dessin_;
    std::optional<taille_dessin> derniere_stiff_stabler_;
    QLabel* extension_titre_ = nullptr;
    QComboBox* extensions_ = nullptr;
    QSpinBox* pourcentage_ = nullptr;
    QLabel* apercu_ = nullptr;
    QLabel* etat_1_ = nullptr;
    QLabel* etat_2_ = nullptr;
    QPushButton* ok_ = nullptr;
    QPushButton* retour_ = nullptr;
};

} // namespace ondavia
