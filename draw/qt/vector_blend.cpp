// The multiplying blend of mask shapes in SVG and PDF files.
#include "draw/qt/vector_blend.hpp"

#include <string_view>

namespace ondavia {

namespace {
void remplace_tout(std::string& s, std::string_view de, std::string_view par) {
    for (std::size_t i = s.find(de); i != std::string::npos; i = s.find(de, i + par.size()))
        s.replace(i, de.size(), par);
}
} // namespace

void applique_multiplication_svg(std::string& svg) {
    // QSvgGenerator writes opacities as QString::number(254 / 255.0).
    constexpr std::string_view marque = "opacity=\"0.996078\"";
    std::size_t debut = 0;
    std::string sortie;
    sortie.reserve(svg.size() + 1024);
    while (debut < svg.size()) {
        std::size_t fin = svg.find('\n', debut);
        if (fin == std::string::npos) fin = svg.size();
        std::string ligne = svg.substr(debut, fin - debut);
        if (ligne.starts_with("<g ") && ligne.find(marque) != std::string::npos) {
            remplace_tout(ligne, marque, "opacity=\"1\"");
            ligne.insert(3, "style=\"mix-blend-mode:multiply\" ");
        }
        sortie += ligne;
        if (fin < svg.size()) sortie += '\n';
        debut = fin + 1;
    }
    svg = std::move(sortie);
}

void applique_multiplication_pdf(std::string& pdf) {
    // QPdfWriter writes a graphics state "<<\n/ca A \n/CA A \n>>" for fill and stroke
    // alphas. Each replacement has the length of what it replaces, so the cross-reference
    // table stays right.
    constexpr std::string_view remplissage = "/ca 0.996078431 \n";
    constexpr std::string_view trait = "/CA 0.996078431 \n";
    const std::string les_deux = std::string(remplissage) + std::string(trait);
    std::string par_les_deux = "/BM/Multiply/ca 1/CA 1";
    par_les_deux.append(les_deux.size() - 1 - par_les_deux.size(), ' ');
    par_les_deux += '\n';
    remplace_tout(pdf, les_deux, par_les_deux);
    remplace_tout(pdf, remplissage, "/BM/Multiply/ca 1");
    remplace_tout(pdf, trait, "/BM/Multiply/CA 1");
}

} // namespace ondavia
