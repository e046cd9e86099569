// Renders every catalog picture at its size onto one PNG, each with its name
// under it, so the whole art set can be reviewed at a glance.
//   usage: contact_sheet out.png
#include <QApplication>
#include <QFont>
#include <QFontMetrics>
#include <QImage>
#include <QPainter>

#include <algorithm>
#include <cstdio>

#include "ui/art_catalog.h"

namespace {

// Sheet width, the gap around and between cells, and the label band under each tile, all in
// pixels.
constexpr int kSheetWidth = 1400;
constexpr int kMargin = 14;
constexpr int kLabelHeight = 16;
const QColor kSheet(0xE9, 0xE3, 0xE3);
const QColor kTile(0x40, 0x00, 0x00);
const QColor kText(0x40, 0x00, 0x00);

struct Placed {
  const ui::ArtEntry *entry;
  QRect cell; // tile plus label
};

// Lays the pictures out in rows, tallest first within the sheet's width.
std::vector<Placed> layout(const QFontMetrics &metrics, int *sheetHeight) {
  // Pointers into the catalog, so sorting leaves the catalog itself untouched.
  std::vector<const ui::ArtEntry *> entries;
  for (const ui::ArtEntry &entry : ui::artCatalog())
    entries.push_back(&entry);
  // The key sorts by height, then width, largest first, as long as widths stay under 1000. For
  // example, 32×48 gives 32048, which comes before 24×100 at 24100. stable_sort keeps catalog
  // order when keys are equal.
  std::stable_sort(entries.begin(), entries.end(), [](auto *a, auto *b) {
    return a->height * 1000 + a->width > b->height * 1000 + b->width;
  });

  std::vector<Placed> placed;
  int x = kMargin, y = kMargin, rowHeight = 0;
  for (const ui::ArtEntry *entry : entries) {
    const int labelWidth = metrics.horizontalAdvance(QString::fromLatin1(entry->name));
    // A cell is the picture plus a 4-pixel frame on each side, widened when the label needs more.
    const int cellWidth = std::max(entry->width + 8, labelWidth + 4);
    const int cellHeight = entry->height + 8 + kLabelHeight;
    // Wraps when the cell would cross the right margin, unless it already starts the row. A cell
    // wider than the sheet therefore gets a row of its own. For example, x=1300 with width 100
    // gives 1400 > 1386, so it wraps.
    if (x + cellWidth > kSheetWidth - kMargin && x > kMargin) {
      x = kMargin;
      y += rowHeight + kMargin;
      rowHeight = 0;
    }
    placed.push_back({entry, QRect(x, y, cellWidth, cellHeight)});
    x += cellWidth + kMargin;
    rowHeight = std::max(rowHeight, cellHeight);
  }
  *sheetHeight = y + rowHeight + kMargin;
  return placed;
}

} // namespace

int main(int argc, char **argv) {
  // Uses the offscreen platform unless one is already set, so no display is needed.
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
    qputenv("QT_QPA_PLATFORM", "offscreen");
  QApplication app(argc, argv);
  // argc is checked after QApplication, which removes the Qt options it recognizes from argc and
  // argv.
  if (argc != 2) {
    std::fprintf(stderr, "usage: contact_sheet out.png\n");
    return 2;
  }

  QFont font(QStringLiteral("Liberation Sans"));
  font.setPixelSize(10);
  const QFontMetrics metrics(font);
  int height = 0;
  const std::vector<Placed> placed = layout(metrics, &height);

  QImage sheet(kSheetWidth, height, QImage::Format_ARGB32_Premultiplied);
  sheet.fill(kSheet);
  QPainter painter(&sheet);
  painter.setFont(font);
  int missing = 0;
  for (const Placed &p : placed) {
    const QSize size(p.entry->width, p.entry->height);
    // Centres the framed tile in its cell. For example, a cell 60 wide with a 32-pixel picture
    // gives an offset of (60-32-8)/2 = 10 and a tile 40 wide.
    const QRect tile(p.cell.x() + (p.cell.width() - size.width() - 8) / 2, p.cell.y(),
                     size.width() + 8, size.height() + 8);
    painter.fillRect(tile, kTile);
    const QPixmap pixmap = ui::artPixmap(QString::fromLatin1(p.entry->name));
    // A picture that cannot be loaded is drawn as a magenta square and counted.
    if (pixmap.isNull()) {
      ++missing;
      painter.fillRect(tile.adjusted(4, 4, -4, -4), Qt::magenta);
    } else {
      painter.drawPixmap(tile.topLeft() + QPoint(4, 4), pixmap);
    }
    painter.setPen(kText);
    painter.drawText(QRect(p.cell.x(), tile.bottom() + 2, p.cell.width(), kLabelHeight),
                     Qt::AlignHCenter | Qt::AlignTop, QString::fromLatin1(p.entry->name));
  }
  painter.end();

  if (!sheet.save(QString::fromLocal8Bit(argv[1]))) {
    std::fprintf(stderr, "contact_sheet: cannot write %s\n", argv[1]);
    return 1;
  }
  std::printf("%zu pictures, %d missing\n", placed.size(), missing);
  // Exits 1 when any picture is missing or the sheet cannot be written, and 2 on wrong usage.
  return missing == 0 ? 0 : 1;
}
