// The computation panel of the main window: the options of the pass, its five settings,
// "Calculer", and the correction factor row shown under the table.
#pragma once

#include <QGroupBox>

class QCheckBox;
class QComboBox;
class QLineEdit;
class QPushButton;
class QTableWidget;

namespace ondavia {

struct session_ondavia;

class panneau_calcul_qt : public QGroupBox {
    Q_OBJECT
  public:
    // The session must outlive the panel; the panel writes its values into
    // session.panneau and the five settings into session.reglages.
    explicit panneau_calcul_qt(session_ondavia& session, QWidget* parent = nullptr);

    // The correction factor row, for the window to place under the table; shown while
    // "Facteurs correctifs " is checked.
    QTableWidget& ligne_facteurs() { return *facteurs_; }

    // Shows the session's values again (after "Calculer" changed the H+ mode, or the table
    // changed its columns).
    void relit();

    QCheckBox& case_avec_h() { return *avec_h_; }
    QCheckBox& case_sans_h() { return *sans_h_; }
    QComboBox& choix_approximation() { return *approximation_; }
    QCheckBox& case_hco3() { return *hco3_; }
    QComboBox& choix_hco3() { return *choix_hco3_; }
    QCheckBox& case_al() { return *al_; }
    QComboBox& choix_al() { return *choix_al_; }
    QCheckBox& case_facteurs() { return *facteurs_correctifs_; }
    QCheckBox& case_bca() { return *bca_; }
    QCheckBox& case_reaffecter() { return *reaffecter_; }
    QComboBox& choix_limite() { return *limite_; }
    QLineEdit& temperature() { return *temperature_; }
    QPushButton& bouton_calculer() { return *calculer_; }

  signals:
    // "Calculer" pressed.
    void calcul_demande();
    // An option whose choice runs the pass (an HCO3 item, Enter in the temperature).
    void recalcul_demande();

  private:
    void montre_dependances();
    void relit_facteurs();

    session_ondavia& session_;
    QCheckBox* avec_h_ = nullptr;
    QCheckBox* sans_h_ = nullptr;
    QComboBox* approximation_ = nullptr;
    QCheckBox* hco3_ = nullptr;
    QComboBox* choix_hco3_ = nullptr;
    QCheckBox* al_ = nullptr;
    QComboBox* choix_al_ = nullptr;
    QCheckBox* facteurs_correctifs_ = nullptr;
    QCheckBox* bca_ = nullptr;
    QCheckBox* reaffecter_ = nullptr;
    QComboBox* limite_ = nullptr;
    QLineEdit* temperature_ = nullptr;
    QLineEdit* reglages_bca_[5] = {};
    QPushButton* calculer_ = nullptr;
    QTableWidget* facteurs_ = nullptr;
};

} // namespace ondavia
