// Qt fonts of the plot canvas.
#include "draw/qt/qt_fonts.hpp"

#include <QFontMetricsF>
#include <QString>

#include <cmath>
#include <map>
#include <utility>

namespace ondavia {

namespace {
// Resolves the face name: text that is empty or only blanks, or "Arial" in any letter case,
// becomes Liberation Sans; any other name is kept with its surrounding blanks removed.
QString face(const std::string& nom) {
    const QString q = QString::fromStdString(nom).trimmed();
    if (q.isEmpty() || q.compare(QStringLiteral("Arial"), Qt::CaseInsensitive) == 0)
        return QStringLiteral("Liberation Sans");
    return q;
}

// Line height per pixel of em of a face, measured once per face and weight.
double hauteur_par_em(const QString& nom, bool gras) {
    // Static and keyed by the resolved face name and boldness, so each pair is measured once per
    // process and later calls read the stored ratio.
    static std::map<std::pair<QString, bool>, double> memoire;
    const auto cle = std::make_pair(nom, gras);
    if (auto it = memoire.find(cle); it != memoire.end()) return it->second;
    QFont f(nom);
    f.setBold(gras);
    // Measured at 1000 pixels per em, so rounding in the font metrics barely affects the ratio.
    f.setPixelSize(1000);
    const double h = QFontMetricsF(f).height() / 1000.0;
    // A measured height of 0.1 or less is replaced by 1.0, which keeps the division in police_qt
    // finite.
    const double r = h > 0.1 ? h : 1.0;
    memoire.emplace(cle, r);
    return r;
}
} // namespace

QFont police_qt(const police& p) {
    const QString nom = face(p.nom);
    QFont f(nom);
    f.setBold(p.gras);
    f.setStyleStrategy(QFont::PreferAntialias);
    // The em is the line height divided by the face's ratio, rounded. For example, hauteur 12 with
    // a ratio of 1.15 gives 10.43, so 10 pixels. Heights below 1 count as 1.
    const int em =
        static_cast<int>(std::lround(std::max(1, p.hauteur) / hauteur_par_em(nom, p.gras)));
    f.setPixelSize(std::max(1, em));
    return f;
}

int mesureur_qt::largeur(const police& p, std::string_view texte) const {
    const QFontMetricsF m(police_qt(p));
    return static_cast<int>(std::lround(m.horizontalAdvance(
        QString::fromUtf8(texte.data(), static_cast<qsizetype>(texte.size())))));
}

int mesureur_qt::hauteur(const police& p, std::string_view) const {
    return static_cast<int>(std::lround(QFontMetricsF(police_qt(p)).height()));
}

} // namespace ondavia
