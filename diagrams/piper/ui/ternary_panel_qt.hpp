// The ternary panel of the Piper window: the zone file of the "Ternaire" view (open, save,
// new, edit as text), its editing panel (corner quantities, lines and zones tables, counts,
// line appearance), surface detection, colouring and the classification of the analyses.
//
// How the Piper window uses it:
// - It embeds the panel and shows it while the view "Ternaire" is chosen; on choosing that
//   view it calls vue_choisie() (fills empty Groupe cells, reads the last zone file).
// - Before each drawing pass it calls applique(r): r.zones points at the panel's set-up
//   (null while there is none), and the line colour, the mark frames and the reading
//   direction are copied in. The line and the zones row being edited (drawn red while the
//   editing panel is open) are droite_courante() and zone_courante().
// - It also sets ouvre_editeur to its text editor opener (ouvre_dans_editeur) for "Editer TXT";
//   without it the desktop's default application opens the file.
// - It passes the clicks on the drawing, already in drawing units of the view (as drawn,
//   mirrored or not), to clic(); a click the panel uses returns true and the window's own
//   tool ignores it.
// - It sets peint_points to paint the dots of "détecter toutes les surfaces" and "colorer"
//   on the screen image (each dot diametre_point_balayage pixels wide, in its colour, with
//   its mix mode); without it the scans paint nothing.
// - It redraws on redessin_demande(); on reglages_miroir_changes() it takes the mirrored
//   settings through applique_miroir() and shows them in its own controls; it calls
//   montre_reglages() when its own controls change; it refreshes its group style table on
//   style_groupes_change(), the legend position on position_legende_lue() and the main
//   window's title on document_modifie(); on choosing another view it calls vue_quittee().
#pragma once

#include "diagrams/piper/piper_drawing.hpp"
#include "diagrams/piper/ternary_surfaces.hpp"
#include "diagrams/piper/ternary_zones.hpp"

#include <QWidget>

#include <array>
#include <filesystem>
#include <functional>

class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;
class QTableWidget;
class QToolButton;

namespace ondavia {

class boite_questions;
struct session_ondavia;

class panneau_ternaire : public QWidget {
    Q_OBJECT
  public:
    // The panel reads and writes the document of `session` (analysis table, group legends and
    // colours, the Piper group style table) and keeps its zone memory files in the session's
    // program directory. `session` must outlive the panel.
    explicit panneau_ternaire(session_ondavia& session, QWidget* parent = nullptr);

    // The current set-up; null until a zone file is read, "Nouveau" is pressed or the editing
    // panel is opened.
    const ternaire* zones() const;
    // The current row of the lines table and of the zones table (0-based, -1 for none); their
    // line and mark are drawn in red while the editing panel is open.
    int droite_courante() const { return droite_courante_; }
    int zone_courante() const { return zone_courante_; }
    bool edition_ouverte() const;
    // The zone file shown (full path), empty when none.
    const std::filesystem::path& fichier() const { return fichier_; }

    // Writes into the window's settings what the pass takes from the panel: the set-up, the
    // line colour, "encadrer le n°", "entourer le n°" and "direction de lecture".
    void applique(reglages_fenetre_piper& r) const;
    // Writes the settings that the panel mirrors from the window's own controls: label kind,
    // label size and angle, legend, legend size and group text colour (a size typed wrong in
    // the panel leaves the window's value).
    void applique_miroir(reglages_fenetre_piper& r) const;
    // Shows the window's mirrored settings (and its legend position, which "Sauver" writes)
    // in the panel's controls, without signals.
    void montre_reglages(const reglages_fenetre_piper& r);
    // Another view was chosen: "sans échelle" is cleared.
    void vue_quittee();

    // The view "Ternaire" was chosen: every analysis with an empty Groupe gets "1" and, when no
    // analysis has a Piper label flag, every one gets "CA"; with no zone file shown and no
    // unsaved data, the last zone file ("~ondavia.~ter") is read.
    void vue_choisie();
    // Refills the three column lists ("TDS" and the columns from "T°C" on).
    void relit_colonnes();

    // A click on the drawing at (x, y) in drawing units of the view, with its button and the
    // modifiers held. While the editing panel is open: Ctrl + left sets X1, Y1 of the current
    // line row, Ctrl + right X2, Y2; Alt + right moves the marks of the current zone's group;
    // Alt + left selects the zone under the cursor. Returns true when the click was used.
    bool clic(int x, int y, Qt::MouseButton bouton, Qt::KeyboardModifiers touches);

    // "Ouvrir" after the dialog: reads `chemin`, shows its set-up and remembers it. A file that
    // cannot be read is reported (file and line) and changes nothing; false then.
    bool lit_fichier(const std::filesystem::path& chemin);
    // "Sauver" after the dialog and the question: writes the set-up to `chemin` as it stands
    // (the caller has added the extension). False, with a message, when the write fails.
    bool sauve_fichier(const std::filesystem::path& chemin);

    // The buttons' actions (public so that the window's menus and the tests reach them).
    void ouvrir();
    void sauver();
    void nouveau();
    void modifier();
    void utiliser();
    void editer_texte();
    void detecter_surfaces();
    void colorer();
    void affecter();

    // Hooks replaced in tests: the two file dialogs (an empty path cancels), the text editor,
    // the question box (the program's current one when null) and the painting of the scans.
    std::function<std::filesystem::path(const QString& titre, const QString& dossier,
                                        const QString& nom)>
        choix_fichier_a_lire;
    std::function<std::filesystem::path(const QString& titre, const QString& dossier)>
        choix_fichier_a_ecrire;
    std::function<void(const std::filesystem::path&)> ouvre_editeur;
    std::function<void(const points_balayage&)> peint_points;
    boite_questions* questions = nullptr;

    // The editing controls, for the window's tests and this panel's.
    QTableWidget* table_droites() const { return droites_; }
    QTableWidget* table_zones() const { return zones_table_; }
    QLineEdit* saisie_nb_droites() const { return nombres_[0]; }
    // The last error of a typed value, empty when the last value was taken.
    QString erreur_saisie() const;

  signals:
    void redessin_demande();
    void reglages_miroir_changes();
    void style_groupes_change();
    void document_modifie();
    // A zone file gave the legend position (drawing units).
    void position_legende_lue(int x, int y);

  private:
    void construit();
    QWidget* construit_fichier();
    QWidget* construit_grandeurs();
    QWidget* construit_tables();
    QWidget* construit_aspect();
    QWidget* construit_miroir();

    boite_questions& boite() const;
    void montre_ternaire();
    void remplit_droites();
    void remplit_zones();
    void peint_lignes_courantes();
    void montre_nombres();
    void montre_nom_fichier();
    void signale(const QString& erreur);
    void ternaire_change(bool redessine = true);
    void marque_document_modifie();
    std::filesystem::path dossier_dernier_fichier() const;
    void memorise_fichier(const std::filesystem::path& chemin);

    void grandeur_choisie(int k);
    void grandeur_saisie(int k);
    void droite_saisie(int ligne, int colonne);
    void zone_saisie(int ligne, int colonne);
    void nombre_saisi(int k);
    void aspect_saisi();
    void choisit_couleur_droites();
    void choisit_couleur_texte();
    void trie_par_colonne(int colonne);
    bool eventFilter(QObject* objet, QEvent* evenement) override;

    session_ondavia& session_;
    ternaire t_;
    bool present_ = false;         // a set-up is shown (file read, "Nouveau" or editing)
    bool remplissage_ = false;     // the panel itself is writing its controls
    std::filesystem::path fichier_;
    int droite_courante_ = -1;
    int zone_courante_ = -1;

    couleur couleur_droites_ = rgb(128, 128, 128);
    couleur couleur_texte_ = rgb(0, 0, 128);
    int legende_x_ = 50;
    int legende_y_ = 85;

    // File row.
    QLabel* nom_fichier_ = nullptr;
    QWidget* edition_ = nullptr;
    QLabel* erreur_ = nullptr;
    // Title, authors, publication.
    QLineEdit* titre_ = nullptr;
    QLineEdit* auteurs_ = nullptr;
    QPlainTextEdit* publication_ = nullptr;
    // bas, droite, gauche.
    std::array<QComboBox*, 3> colonnes_{};
    std::array<QLineEdit*, 3> noms_{};
    std::array<QLineEdit*, 3> indices_{};
    std::array<QLineEdit*, 3> facteurs_{};
    std::array<QLineEdit*, 3> diviseurs_{};
    QCheckBox* symetrie_ = nullptr;
    // Lines, zones, surfaces.
    std::array<QLineEdit*, 3> nombres_{};
    QTableWidget* droites_ = nullptr;
    QTableWidget* zones_table_ = nullptr;
    // Line appearance.
    QLineEdit* epaisseur_ = nullptr;
    QToolButton* couleur_ = nullptr;
    QComboBox* trait_ = nullptr;
    QCheckBox* sans_echelle_ = nullptr;
    QLineEdit* taille_sigles_ = nullptr;
    QCheckBox* encadrer_ = nullptr;
    QCheckBox* entourer_ = nullptr;
    QCheckBox* direction_ = nullptr;
    // Mirrored settings of the window.
    QComboBox* sigle_ = nullptr;
    QLineEdit* taille_etiquette_ = nullptr;
    QLineEdit* angle_ = nullptr;
    QCheckBox* legende_ = nullptr;
    QLineEdit* taille_legende_ = nullptr;
    QCheckBox* texte_fixe_ = nullptr;
    QToolButton* couleur_texte_bouton_ = nullptr;
};

} // namespace ondavia
