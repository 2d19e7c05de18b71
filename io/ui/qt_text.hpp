// Conversions between the program's UTF-8 texts and Qt's strings, for the windows.
#pragma once

#include <QByteArray>
#include <QString>

#include <string>
#include <string_view>

namespace ondavia {

inline QString texte_qt(std::string_view texte) {
    return QString::fromUtf8(texte.data(), static_cast<qsizetype>(texte.size()));
}

inline std::string texte_std(const QString& texte) {
    const QByteArray utf8 = texte.toUtf8();
    return std::string(utf8.constData(), static_cast<std::size_t>(utf8.size()));
}

} // namespace ondavia
