// The windows on a screen with two device pixels to the logical pixel: the
// layout stays in twips, pictures are drawn at the device resolution, the
// gradients paint one colour per device row and no caption is cut.
#include "app/forms.h"
#include "ui/form.h"
#include "ui/svg_image.h"

#include <QAbstractButton>
#include <QApplication>
#include <QPainter>
#include <QPushButton>
#include <QSvgRenderer>
#include <gtest/gtest.h>
#include <set>

namespace {

// Set before main() creates the application, which reads it once. CTest
// runs the program at each scale it checks; run by hand, it is at double
// density.
const bool kScaled =
    qEnvironmentVariableIsSet("QT_SCALE_FACTOR") || qputenv("QT_SCALE_FACTOR", "2");

constexpr qreal kRatio = 2.0;

class HighDensity : public ::testing::Test {
protected:
  void SetUp() override {
    ASSERT_TRUE(kScaled);
    if (qApp->devicePixelRatio() != kRatio)
      GTEST_SKIP() << "checks of double density";
    app::resetForms();
  }
  void TearDown() override {
    app::resetForms();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  }
  static void open(ui::Form &f) {
    f.show();
    QApplication::processEvents();
  }
};

// Each device row of the box's kept drawing is one colour, and a logical row
// covers two device rows of the same colour.
void expectOneColourPerDeviceRow(const ui::PictureBox &box) {
  const QImage &img = box.image();
  ASSERT_EQ(img.devicePixelRatio(), kRatio) << box.name().toStdString();
  ASSERT_EQ(img.height(), box.imageSize().height() * 2) << box.name().toStdString();
  std::set<QRgb> colours;
  for (int y = 0; y < img.height(); ++y) {
    const QRgb first = img.pixel(0, y);
    colours.insert(first);
    for (int x = 1; x < img.width(); ++x)
      ASSERT_EQ(img.pixel(x, y), first) << box.name().toStdString() << " row " << y;
    if (y % 2 == 1) {
      EXPECT_EQ(img.pixel(0, y), img.pixel(0, y - 1)) << box.name().toStdString() << " row " << y;
    }
  }
  EXPECT_GT(colours.size(), 5u) << box.name().toStdString() << ": no gradient";
}

// The widget on screen shows the kept rows at their device height.
void expectStripOnScreen(const ui::PictureBox &box) {
  const QImage shot = box.widget()->grab().toImage();
  ASSERT_EQ(shot.size(), box.image().size());
  for (int y = 0; y < shot.height(); ++y)
    EXPECT_EQ(shot.pixel(0, y), box.image().pixel(0, y)) << box.name().toStdString() << " " << y;
}

// The picture on screen is the SVG drawn at device resolution over what lies
// beneath, not a bitmap made for one pixel per logical pixel and scaled up.
void expectSharpPicture(ui::Image &image) {
  QWidget *surface = image.container()->surface();
  const QRect r = image.pixelRect();
  const QImage shown = surface->grab(r).toImage().convertToFormat(QImage::Format_ARGB32);
  image.setVisible(false);
  QImage expected = surface->grab(r).toImage().convertToFormat(QImage::Format_ARGB32);
  image.setVisible(true);
  ASSERT_EQ(shown.size(), r.size() * 2);
  {
    QSvgRenderer svg(QStringLiteral(":/art/%1.svg").arg(image.picture()));
    ASSERT_TRUE(svg.isValid()) << image.picture().toStdString();
    const QImage art = ui::svgImage(svg, expected.size());
    expected.setDevicePixelRatio(1);
    QPainter p(&expected);
    p.drawImage(0, 0, art);
  }
  int off = 0;
  for (int y = 0; y < shown.height(); ++y)
    for (int x = 0; x < shown.width(); ++x) {
      const QColor a = shown.pixelColor(x, y), b = expected.pixelColor(x, y);
      if (std::abs(a.red() - b.red()) + std::abs(a.green() - b.green()) +
              std::abs(a.blue() - b.blue()) >
          12)
        ++off;
    }
  EXPECT_LE(off, shown.width() * shown.height() / 200)
      << image.name().toStdString() << ": " << off << " pixels differ";
}

// Windowed controls sit where their twips say, and captions fit their buttons.
void expectLayoutInTwipsAndNothingCut(const ui::Form &f) {
  for (const auto &c : f.controls()) {
    QWidget *w = c->widget();
    if (!w || !c->visible())
      continue;
    const std::string where = f.name().toStdString() + "." + c->name().toStdString() + "(" +
                              std::to_string(c->index()) + ")";
    EXPECT_EQ(w->geometry(), c->pixelRect()) << where;
    auto *b = qobject_cast<QAbstractButton *>(w);
    // A picture keeps its design size in logical pixels and has a device
    // pixel for each device pixel it covers.
    if (b && !b->icon().isNull()) {
      EXPECT_EQ(b->icon().pixmap(b->iconSize(), kRatio).size(), b->iconSize() * 2) << where;
    }
    // A box no wider than its mark shows no caption by design.
    if (b && !b->text().isEmpty() && w->width() > 20) {
      const int room = w->width() - (qobject_cast<QPushButton *>(w) ? 4 : 16);
      EXPECT_LE(QFontMetrics(b->font()).horizontalAdvance(b->text()), room)
          << where << " \"" << b->text().toStdString() << "\"";
    }
  }
}

TEST_F(HighDensity, PatientWindow) {
  app::Forms &forms = app::forms();
  open(forms.Form1);
  forms.MDIForm1.fireActivate();
  QApplication::processEvents();
  expectLayoutInTwipsAndNothingCut(forms.Form1);
  expectOneColourPerDeviceRow(*forms.Form1.PictureButtom);
  expectStripOnScreen(*forms.Form1.PictureButtom);
  expectOneColourPerDeviceRow(forms.Form1.PictureButtonsBack(3));
  expectSharpPicture(*forms.Form1.ImagePatient);
}

TEST_F(HighDensity, ExaminationWindow) {
  app::Forms &forms = app::forms();
  open(forms.Form10);
  expectLayoutInTwipsAndNothingCut(forms.Form10);
  expectSharpPicture(*forms.Form10.Image1);
}

} // namespace
