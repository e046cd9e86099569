#include "ui/font.h"

#include <QStringList>
#include <cmath>

namespace ui {

namespace {
// The installed family that stands in for a design family; asking for it by
// name spares the font database a fallback search.
QString installedFamily(const QString &name) {
  if (name == QLatin1String("Times New Roman"))
    return QStringLiteral("Liberation Serif");
  if (name == QLatin1String("Arial") || name == QLatin1String("MS Sans Serif"))
    return QStringLiteral("Liberation Sans");
  return name;
}
} // namespace

QFont toQFont(const Font &f) {
  QFont q(installedFamily(f.name));
  q.setPixelSize(static_cast<int>(std::lround(f.size * 96.0 / 72.0)));
  q.setBold(f.bold);
  q.setItalic(f.italic);
  return q;
}

void installFontSubstitutes() {
  QFont::insertSubstitutions(QStringLiteral("MS Sans Serif"),
                             QStringList() << QStringLiteral("Liberation Sans")
                                           << QStringLiteral("DejaVu Sans"));
  QFont::insertSubstitution(QStringLiteral("Arial"), QStringLiteral("Liberation Sans"));
  QFont::insertSubstitution(QStringLiteral("Times New Roman"), QStringLiteral("Liberation Serif"));
}

} // namespace ui
