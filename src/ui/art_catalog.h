// The program's pictures: SVG files compiled in under :/art, each rendered at
// the pixel size the windows were designed around.
#pragma once

#include <QCursor>
#include <QIcon>
#include <QPixmap>
#include <QSize>
#include <QString>
#include <QStringList>

#include <vector>

namespace ui {

struct ArtEntry {
  const char *name; // file name under :/art without ".svg"
  int width;
  int height;
};

// Every picture the program uses, with its design size in pixels.
const std::vector<ArtEntry> &artCatalog();

// The catalog entry for a name, or nullptr.
const ArtEntry *findArt(const QString &name);

// The picture at its catalog size; a null pixmap for a name not in the catalog.
QPixmap artPixmap(const QString &name);

// The picture scaled to an explicit size; null when the resource is missing.
QPixmap artPixmap(const QString &name, QSize size);

// A cursor picture with its hotspot; the default arrow for unknown names.
QCursor artCursor(const QString &name);

// An icon that renders the SVG crisply at whatever size it is asked for.
QIcon artIcon(const QString &name);
// Names asked for that the catalogue does not hold, so no window can show a
// missing picture silently.
QStringList missingArt();

} // namespace ui
