#pragma once
#include <QFont>
#include <QString>

namespace ui {

// A design-time font: family as the window names it, size in points.
struct Font {
  QString name = QStringLiteral("MS Sans Serif");
  double size = 8.25;
  bool bold = false;
  bool italic = false;
};

// Point sizes map to pixels at 96 dots per inch, so layouts hold on any screen.
QFont toQFont(const Font &f);

// Substitutes for the three families the windows use; called once at start-up.
void installFontSubstitutes();

inline Font sansBold() { return {QStringLiteral("MS Sans Serif"), 8.25, true}; }
inline Font arialBold() { return {QStringLiteral("Arial"), 8.25, true}; }
inline Font arial() { return {QStringLiteral("Arial"), 8.25, false}; }

} // namespace ui
