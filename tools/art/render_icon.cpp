// Renders an SVG to a square PNG of the given size, for the program's icon in
// the hicolor theme (the installed PNG sizes are made at build time).
//   usage: render_icon in.svg size out.png
#include "ui/svg_image.h"

#include <QGuiApplication>
#include <QImage>
#include <QSvgRenderer>

#include <cstdio>

int main(int argc, char **argv) {
  if (argc != 4) {
    std::fprintf(stderr, "usage: render_icon in.svg size out.png\n");
    return 2;
  }
  // Build machines have no display; the renderer needs none.
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
    qputenv("QT_QPA_PLATFORM", "offscreen");
  QGuiApplication app(argc, argv);

  const int size = QString::fromLocal8Bit(argv[2]).toInt();
  QSvgRenderer svg(QString::fromLocal8Bit(argv[1]));
  if (!svg.isValid() || size <= 0) {
    std::fprintf(stderr, "render_icon: cannot render %s at %s\n", argv[1], argv[2]);
    return 1;
  }
  const QImage image = ui::svgImage(svg, QSize(size, size));
  if (!image.save(QString::fromLocal8Bit(argv[3]), "PNG")) {
    std::fprintf(stderr, "render_icon: cannot write %s\n", argv[3]);
    return 1;
  }
  return 0;
}
