/*
 * Turns picture names into pixmaps, cursors and icons. A name is looked up in a fixed catalog of
 * design sizes, and render() then serves a cache keyed by name, size and screen ratio. On a miss
 * it first tries pixels prebuilt for a ratio of 1, and otherwise draws the SVG resource scaled by
 * the ratio. Resources are registered once before any rendering. artPixmap records names outside
 * the catalog for missingArt, and artIcon hands sizes to an icon engine that renders each one only
 * when it is asked for.
 */
#include "ui/art_catalog.h"
#include "ui/svg_image.h"

#include <QIconEngine>

#include <QFile>
#include <QGuiApplication>
#include <QHash>
#include <QPainter>
#include <QResource>
#include <QSvgRenderer>

#include <mutex>

// The art lives in a static library, so its resources must be registered by
// hand before the first lookup. The macro declares a global function and so
// cannot be used inside namespace ui.
static void registerArtResources() {
  Q_INIT_RESOURCE(art);
  Q_INIT_RESOURCE(art_raster);
}

namespace ui {
namespace {

// std::call_once registers the resources exactly once, even if the first lookups come from several
// threads at the same moment.
void ensureResources() {
  static std::once_flag once;
  std::call_once(once, registerArtResources);
}

QString resourcePath(const QString &name) { return QStringLiteral(":/art/%1.svg").arg(name); }

struct Hotspot {
  const char *name;
  int x;
  int y;
};

// Where each cursor picture points: the fingertip, the arrow tip, the middle of the
// double arrow.
constexpr Hotspot kHotspots[] = {
    {"cursor-hand", 12, 3},
    {"cursor-patient", 3, 2},
    {"cursor-tempo", 16, 20},
};

// Without an application object there is no screen to ask, so a ratio of 1 is assumed.
qreal screenRatio() { return qGuiApp ? qGuiApp->devicePixelRatio() : 1.0; }

QPixmap render(const QString &name, QSize size) {
  if (size.isEmpty())
    return {};
  ensureResources();
  const qreal ratio = screenRatio();
  const QString key =
      QStringLiteral("%1@%2x%3@%4").arg(name).arg(size.width()).arg(size.height()).arg(ratio);
  // Grows by one entry for each distinct name, size and ratio asked for, and is never cleared.
  static QHash<QString, QPixmap> cache;
  if (auto it = cache.constFind(key); it != cache.constEnd())
    return *it;

  // At the design size on a normal-density screen, the pixels were rendered
  // when the program was built (raw premultiplied ARGB32, see raster_art).
  if (ratio == 1.0) {
    const QByteArray built =
        QResource(QStringLiteral(":/art-raster/%1.argb").arg(name)).uncompressedData();
    // Prebuilt pixels are used only when the buffer holds exactly width × height × 4 bytes, for
    // example 1600 bytes for a 20x20 picture. An absent resource, or one built for another size
    // (such as an explicit size passed to artPixmap), falls through to the SVG.
    if (built.size() == qsizetype(size.width()) * size.height() * 4) {
      // The image only wraps the resource bytes. copy() on the next line gives the pixmap its own
      // pixels before `built` goes out of scope.
      const QImage view(reinterpret_cast<const uchar *>(built.constData()), size.width(),
                        size.height(), qsizetype(size.width()) * 4,
                        QImage::Format_ARGB32_Premultiplied);
      QPixmap pixmap = QPixmap::fromImage(view.copy());
      cache.insert(key, pixmap);
      return pixmap;
    }
  }
  QSvgRenderer renderer(resourcePath(name));
  // A failed load is not cached, so each later request for that name loads the SVG again and warns
  // again.
  if (!renderer.isValid()) {
    qWarning("art: no picture named %s", qPrintable(name));
    return {};
  }
  // Rendered in device pixels and then labelled with the ratio: a 20x20 picture at ratio 2 becomes
  // 40x40 pixels but lays out as 20x20.
  QPixmap pixmap = QPixmap::fromImage(svgImage(renderer, size * ratio));
  pixmap.setDevicePixelRatio(ratio);
  cache.insert(key, pixmap);
  return pixmap;
}

} // namespace

// Built once, on the first call, and returned by reference for the rest of the run.
const std::vector<ArtEntry> &artCatalog() {
  // Sizes in pixels as the windows were designed; keep in step with
  // tools/art/make_art.py, which writes each SVG at this size.
  static const std::vector<ArtEntry> catalog = {
      {"account-add", 20, 20},
      {"account-delete", 20, 20},
      {"account-edit-bill", 20, 20},
      {"account-new-bill", 20, 20},
      {"account-payment", 20, 20},
      {"account-print", 20, 20},
      {"account-remove", 20, 20},
      {"account-save", 20, 20},
      {"address-add", 16, 16},
      {"address-delete", 16, 16},
      {"appointments-add-current", 41, 22},
      {"appointments-add-new", 41, 22},
      {"appointments-call", 16, 16},
      {"appointments-log-cancelled", 14, 14},
      {"appointments-log-missed", 14, 14},
      {"appt-add", 20, 20},
      {"appt-call", 20, 20},
      {"appt-delete", 20, 20},
      {"appt-edit", 20, 20},
      {"appt-log-cancelled", 20, 20},
      {"appt-log-missed", 20, 20},
      {"appt-save", 20, 20},
      {"butterfly", 32, 32},
      {"button-cancel", 82, 28},
      {"button-ok", 82, 28},
      {"button-print", 82, 28},
      {"calendar-april-2004", 196, 212},
      {"cursor-hand", 32, 32},
      {"cursor-patient", 32, 32},
      {"cursor-tempo", 32, 32},
      {"doc-add", 20, 20},
      {"doc-delete", 20, 20},
      {"doc-edit", 20, 20},
      {"doc-new", 20, 20},
      {"exam-add", 20, 20},
      {"exam-delete", 20, 20},
      {"exam-follow-up", 20, 20},
      {"exam-help", 14, 22},
      {"exam-history", 20, 20},
      {"exam-illnesses", 20, 20},
      {"exam-medications", 20, 20},
      {"exam-rename-picture", 20, 20},
      {"exam-view", 20, 20},
      {"examwin-add", 16, 16},
      {"examwin-add-illness-to-medication", 16, 16},
      {"examwin-delete", 16, 16},
      {"examwin-delete-illness-from-medication", 16, 16},
      {"examwin-doctor-info", 14, 14},
      {"examwin-filter", 14, 14},
      {"examwin-find-medications", 22, 22},
      {"examwin-find-selection", 22, 22},
      {"examwin-illnesses", 20, 20},
      {"examwin-medications-check", 14, 14},
      {"examwin-medications-list", 20, 20},
      {"examwin-option-filter", 14, 14},
      {"examwin-prescription", 16, 16},
      {"examwin-print", 14, 14},
      {"expenses-address-book", 38, 32},
      {"family-add-existing", 20, 20},
      {"family-add-new", 20, 20},
      {"family-delete", 20, 20},
      {"find-hint", 14, 22},
      {"holidays-add", 41, 22},
      {"holidays-banner", 594, 159},
      {"list-add", 41, 22},
      {"list-delete", 54, 29},
      {"logo", 103, 104},
      {"logo-turn1", 104, 104},
      {"logo-turn2", 104, 104},
      {"logo-turn3", 104, 104},
      {"music-stage", 422, 471},
      {"nav-first", 54, 29},
      {"nav-last", 54, 29},
      {"nav-next", 54, 29},
      {"nav-previous", 54, 29},
      {"operation-add", 20, 20},
      {"operation-delete", 20, 20},
      {"operation-edit", 20, 20},
      {"patient-photo", 144, 140},
      {"picture-add", 20, 20},
      {"picture-edit", 20, 20},
      {"picture-remove", 20, 20},
      {"picture-zoom", 20, 20},
      {"plate-add", 41, 22},
      {"plate-delete", 54, 29},
      {"plate-save", 54, 29},
      {"program-icon", 32, 32},
      {"program-icon-16", 16, 16},
      {"program-icon-256", 256, 256},
      {"section-account", 54, 29},
      {"section-exams", 54, 29},
      {"section-grid", 54, 29},
      {"section-info", 54, 29},
      {"section-patient", 54, 29},
      {"section-pictures", 54, 29},
      {"song-number", 16, 18},
      {"tool-add", 54, 29},
      {"tool-calculator", 54, 29},
      {"tool-calendar", 54, 29},
      {"tool-delete", 54, 29},
      {"tool-find", 54, 29},
      {"tool-help", 54, 29},
      {"tool-save", 54, 29},
      {"tool-sort", 54, 29},
      {"window-appointments", 32, 32},
      {"window-expenses", 32, 32},
      {"window-features", 32, 32},
      {"window-find", 32, 32},
      {"window-holidays", 32, 32},
      {"window-illnesses", 32, 32},
      {"window-medications", 32, 32},
      {"window-promotion", 32, 32},
      {"xray-add", 20, 20},
      {"xray-edit", 20, 20},
      {"xray-remove", 20, 20},
      {"xray-rename", 20, 20},
      {"xray-skeleton", 240, 300},
      {"xray-slideshow", 20, 20},
      {"xray-thumbnails", 20, 20},
      {"xray-zoom", 20, 20},
  };
  return catalog;
}

// A linear scan that returns the first entry with an equal name; catalog order decides between
// duplicates.
const ArtEntry *findArt(const QString &name) {
  for (const ArtEntry &entry : artCatalog())
    if (name == QLatin1String(entry.name))
      return &entry;
  return nullptr;
}

namespace {
// One list shared by every call, filled only by artPixmap(name).
QStringList &missing() {
  static QStringList names;
  return names;
}
} // namespace

// Returns a copy, so callers see the names recorded up to the moment of the call.
QStringList missingArt() { return missing(); }

QPixmap artPixmap(const QString &name) {
  const ArtEntry *entry = findArt(name);
  if (!entry) {
    qWarning("art: %s is not in the catalog", qPrintable(name));
    // Each unknown name is recorded once, however often it is asked for.
    if (!missing().contains(name))
      missing().append(name);
    return {};
  }
  return render(name, QSize(entry->width, entry->height));
}

// Skips the catalog, so an unknown name here is not recorded in missingArt; an empty size yields a
// null pixmap.
QPixmap artPixmap(const QString &name, QSize size) { return render(name, size); }

QCursor artCursor(const QString &name) {
  const QPixmap pixmap = artPixmap(name);
  if (pixmap.isNull())
    return QCursor(Qt::ArrowCursor);
  // Names without an entry in kHotspots point from the picture's top-left corner. For example,
  // "cursor-hand" points at (12, 3) of its 32x32 picture.
  for (const Hotspot &spot : kHotspots)
    if (name == QLatin1String(spot.name))
      return QCursor(pixmap, spot.x, spot.y);
  return QCursor(pixmap, 0, 0);
}

namespace {

// Renders an icon's pictures only when a size is asked for: the program's
// windows get their icons at start-up, and most sizes are never shown.
class ArtIconEngine : public QIconEngine {
public:
  explicit ArtIconEngine(QString name) : name_(std::move(name)) {}

  // A variant is used only when the shorter side equals 16 or 256 exactly and the catalog holds
  // that variant. A 16x16 request for "program-icon" returns "program-icon-16", while a 20x24
  // request renders the main drawing at 20x20.
  QPixmap pixmap(const QSize &size, QIcon::Mode, QIcon::State) override {
    // A hand-drawn variant ("-16", "-256") serves its own size and larger
    // requests up to the next variant; other sizes come from the main drawing.
    const int side = std::min(size.width(), size.height());
    for (int variant : {16, 256}) {
      const QString variantName = QStringLiteral("%1-%2").arg(name_).arg(variant);
      if (side == variant && findArt(variantName))
        return artPixmap(variantName);
    }
    return render(name_, QSize(side, side));
  }
  // Fills the target rectangle with a picture rendered at that rectangle's own size, so nothing is
  // scaled after rendering.
  void paint(QPainter *painter, const QRect &rect, QIcon::Mode mode, QIcon::State state) override {
    painter->drawPixmap(rect, pixmap(rect.size(), mode, state));
  }
  // Any size can be rendered, so the size asked for is the size given.
  QSize actualSize(const QSize &size, QIcon::Mode, QIcon::State) override { return size; }
  // The sizes offered to whoever lists them; pixmap() still accepts any other size.
  QList<QSize> availableSizes(QIcon::Mode, QIcon::State) override {
    return {QSize(16, 16), QSize(24, 24), QSize(32, 32),
            QSize(48, 48), QSize(64, 64), QSize(256, 256)};
  }
  // Only the name is copied; rendered pictures are shared through render()'s cache.
  QIconEngine *clone() const override { return new ArtIconEngine(name_); }

private:
  QString name_;
};

} // namespace

// findArt does not record unknown names, so an unknown icon name returns a null icon without
// showing up in missingArt. QIcon takes ownership of the engine.
QIcon artIcon(const QString &name) {
  if (!findArt(name))
    return {};
  return QIcon(new ArtIconEngine(name));
}

} // namespace ui
