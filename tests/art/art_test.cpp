// Every picture in the catalog must be compiled in and render at its stated
// size, so no window can end up with a silently missing picture.
#include <QImage>
#include <QPainter>
#include <QSvgRenderer>
#include <gtest/gtest.h>

#include "ui/art_catalog.h"
#include "ui/color.h"
#include "ui/svg_image.h"

namespace {

class ArtTest : public ::testing::TestWithParam<ui::ArtEntry> {};

bool hasVisiblePixel(const QImage &image) {
  for (int y = 0; y < image.height(); ++y)
    for (int x = 0; x < image.width(); ++x)
      if (qAlpha(image.pixel(x, y)) != 0)
        return true;
  return false;
}

TEST_P(ArtTest, RendersAtItsCatalogSize) {
  const ui::ArtEntry &entry = GetParam();
  const QString name = QString::fromLatin1(entry.name);
  const QSize size(entry.width, entry.height);

  const QPixmap pixmap = ui::artPixmap(name);
  ASSERT_FALSE(pixmap.isNull()) << entry.name;
  EXPECT_EQ(pixmap.deviceIndependentSize().toSize(), size);
  EXPECT_TRUE(hasVisiblePixel(pixmap.toImage())) << entry.name << " is fully transparent";

  // The drawing itself is made for that size, so it is not stretched to fit.
  QSvgRenderer renderer(QStringLiteral(":/art/%1.svg").arg(name));
  EXPECT_EQ(renderer.defaultSize(), size) << entry.name;

  // The picture built into the program is that drawing, pixel for pixel.
  EXPECT_EQ(pixmap.toImage().convertToFormat(QImage::Format_ARGB32_Premultiplied),
            ui::svgImage(renderer, size))
      << entry.name;
}

// The small Add and Delete pictures of the examination, history and
// operations windows stand out from the grey button face they sit on, as the
// toolbar pictures do from theirs, and do not look disabled: most of their
// pixels differ clearly from the face.
TEST(Art, SmallAddAndDeleteStandOutFromTheirFace) {
  const QColor face = ui::buttonFace();
  for (const char *name : {"examwin-add", "examwin-delete"}) {
    QImage shown(16, 16, QImage::Format_ARGB32_Premultiplied);
    shown.fill(face);
    {
      QPainter p(&shown);
      p.drawPixmap(0, 0, ui::artPixmap(QString::fromLatin1(name)));
    }
    int distinct = 0;
    for (int y = 0; y < shown.height(); ++y)
      for (int x = 0; x < shown.width(); ++x)
        distinct += qAbs(qGray(shown.pixel(x, y)) - qGray(face.rgb())) > 80;
    EXPECT_GT(distinct, 16 * 16 / 2) << name;
  }
}

std::string entryName(const ::testing::TestParamInfo<ui::ArtEntry> &info) {
  std::string name = info.param.name;
  for (char &c : name)
    if (c == '-')
      c = '_';
  return name;
}

INSTANTIATE_TEST_SUITE_P(Catalog, ArtTest, ::testing::ValuesIn(ui::artCatalog()), entryName);

} // namespace
