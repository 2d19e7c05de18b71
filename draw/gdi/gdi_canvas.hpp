// The plot canvas as GDI records, for the EMF and WMF files.
#pragma once

#include "draw/canvas.hpp"
#include "draw/gdi/gdi_records.hpp"
#include "draw/text_metrics.hpp"

#include <optional>
#include <vector>

namespace ondavia {

// Records every drawing call as the GDI records that play it back: a pen, brush or font is
// created, selected and the previous one deleted only when the state of a call differs from
// what is selected, and the raster operation, text alignment, text colour and background are
// written only when they change.
class canevas_gdi final : public canevas {
  public:
    // A surface of largeur × hauteur pixels at 96 dpi. Text is measured by `mesureur` (which
    // must outlive the canvas), or by the approximate Arial metrics when none is given; the
    // measured advances are written with each text, so a reader places the characters where
    // the drawing pass measured them even with another face.
    canevas_gdi(int largeur, int hauteur, const mesureur_texte* mesureur = nullptr);

    int largeur() const override { return fichier_.largeur; }
    int hauteur() const override { return fichier_.hauteur; }
    void remplit_rectangle(const rectangle_pixel& r) override;
    void rectangle(const rectangle_pixel& r) override;
    void ellipse(const rectangle_pixel& boite) override;
    void polygone(const std::vector<point_pixel>& sommets) override;
    void ecrit_texte(int x, int y, std::string_view texte) override;
    void ecrit_texte_rectangle(const rectangle_pixel& r, std::string_view texte,
                               alignement_horizontal horizontal) override;
    int largeur_texte(std::string_view texte) override;
    int hauteur_texte(std::string_view texte) override;
    // A metafile keeps no pixels (GDI answers CLR_INVALID on a metafile device context):
    // always none.
    std::optional<couleur> lit_pixel(int x, int y) override;

    // The records so far; the objects still selected are deleted by the reader at the end.
    const metafichier_gdi& metafichier() const { return fichier_; }

  protected:
    void segment(point_pixel de, point_pixel a) override;

  private:
    template <class T> void ecrit(T enregistrement) {
        fichier_.enregistrements.emplace_back(std::move(enregistrement));
    }
    int prend_objet();
    void rend_objet(int objet);
    void selectionne_stylo(const stylo_gdi& s);
    void selectionne_pinceau(const pinceau_gdi& p);
    void selectionne_police(const police_gdi& p);
    void choisit_rop2(int mode);
    // Pen (or the null pen), brush and raster operation of a shape in the canvas's state.
    void prepare_forme();
    void texte(point_pixel p, std::string_view texte, int alignement, int angle);

    metafichier_gdi fichier_;
    mesureur_approche approche_;
    const mesureur_texte* mesureur_;
    std::vector<bool> occupes_;
    std::optional<stylo_gdi> stylo_;
    int objet_stylo_ = -1;
    std::optional<pinceau_gdi> pinceau_;
    int objet_pinceau_ = -1;
    std::optional<police_gdi> police_;
    int objet_police_ = -1;
    std::optional<int> rop2_;
    std::optional<int> alignement_;
    std::optional<couleur> couleur_texte_;
    std::optional<couleur> couleur_fond_;
    std::optional<int> mode_fond_;
    std::optional<point_pixel> position_;
};

} // namespace ondavia
