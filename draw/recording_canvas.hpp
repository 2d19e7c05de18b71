// The recording canvas: keeps every drawing call in order with the pen, brush, font and text
// alignment in force, for tests and for `ondavia-cli draw ... -o X.json`.
#pragma once

#include "core/result.hpp"
#include "draw/canvas.hpp"
#include "draw/text_metrics.hpp"

#include <filesystem>
#include <string>
#include <vector>

namespace ondavia {

// One recorded call. `operation` is the canvas operation's name: remplit_rectangle,
// rectangle, ellipse, polygone, deplace_vers, ligne, ecrit_texte, ecrit_texte_rectangle,
// lit_pixel. Points: the vertices (polygone), the two ends (ligne), the reference point
// (ecrit_texte, deplace_vers, lit_pixel). The rectangle serves the rectangle operations.
struct appel_canevas {
    std::string operation;
    std::vector<point_pixel> points;
    rectangle_pixel rect;
    std::string texte;
    alignement_horizontal alignement_rectangle = alignement_horizontal::gauche;
    stylo stylo_actif;
    pinceau pinceau_actif;
    police police_active;
    alignement_texte alignement_actif;
};

class canevas_enregistreur final : public canevas {
  public:
    // A surface of largeur × hauteur pixels. Text is measured by `mesureur` (which must
    // outlive the canvas), or by the approximate Arial metrics when none is given.
    canevas_enregistreur(int largeur, int hauteur, const mesureur_texte* mesureur = nullptr);

    int largeur() const override { return largeur_; }
    int hauteur() const override { return hauteur_; }
    void remplit_rectangle(const rectangle_pixel& r) override;
    void rectangle(const rectangle_pixel& r) override;
    void ellipse(const rectangle_pixel& boite) override;
    void polygone(const std::vector<point_pixel>& sommets) override;
    void ecrit_texte(int x, int y, std::string_view texte) override;
    void ecrit_texte_rectangle(const rectangle_pixel& r, std::string_view texte,
                               alignement_horizontal horizontal) override;
    int largeur_texte(std::string_view texte) override;
    int hauteur_texte(std::string_view texte) override;
    // Recorded; a recording keeps no pixels, so the answer is always none.
    std::optional<couleur> lit_pixel(int x, int y) override;

    const std::vector<appel_canevas>& appels() const { return appels_; }

    // The recording as JSON: {"largeur": W, "hauteur": H, "appels": [ one object per call,
    // one per line, in order ]}. Colours are "#rrggbb".
    std::string en_json() const;
    // Writes en_json() to the file atomically; an error names the file.
    statut ecrit_json(const std::filesystem::path& chemin) const;

  protected:
    void segment(point_pixel de, point_pixel a) override;
    void deplacement(point_pixel p) override;

  private:
    appel_canevas& enregistre(std::string operation);

    int largeur_;
    int hauteur_;
    mesureur_approche approche_;
    const mesureur_texte* mesureur_;
    std::vector<appel_canevas> appels_;
};

// One call as a JSON object on one line (UTF-8 text escaped as JSON requires).
std::string appel_en_json(const appel_canevas& a);

} // namespace ondavia
