#include "ui/font.h"

#include <QStringList>
#include <cmath>

namespace ui {

QFont toQFont(const Font &f) {
  QFont q(f.name);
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
