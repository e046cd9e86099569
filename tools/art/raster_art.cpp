// Renders every picture of the art set at its own size and lists the results
// in a resource file, so that on a normal-density screen the program takes
// the pixels as they are instead of rendering SVG while its windows open.
// Each picture is stored as raw premultiplied ARGB32 pixels (name.argb, rows
// top to bottom, in this machine's byte order): reading an image format would
// make Qt look through its image plugins first, which costs more than the
// rendering it saves.
//   usage: raster_art out_dir name.qrc in.svg...
#include "ui/svg_image.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QGuiApplication>
#include <QImage>
#include <QSvgRenderer>

#include <cstdio>

int main(int argc, char **argv) {
  if (argc < 3) {
    std::fprintf(stderr, "usage: raster_art out_dir name.qrc in.svg...\n");
    return 2;
  }
  // Build machines have no display; the renderer needs none.
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
    qputenv("QT_QPA_PLATFORM", "offscreen");
  QGuiApplication app(argc, argv);

  const QDir out(QString::fromLocal8Bit(argv[1]));
  if (!out.mkpath(QStringLiteral("."))) {
    std::fprintf(stderr, "raster_art: cannot make %s\n", argv[1]);
    return 1;
  }
  QByteArray qrc = "<!DOCTYPE RCC>\n<RCC version=\"1.0\">\n  <qresource prefix=\"/art-raster\">\n";
  for (int i = 3; i < argc; ++i) {
    const QString svgPath = QString::fromLocal8Bit(argv[i]);
    const QString name = QFileInfo(svgPath).completeBaseName();
    QSvgRenderer svg(svgPath);
    if (!svg.isValid() || svg.defaultSize().isEmpty()) {
      std::fprintf(stderr, "raster_art: cannot render %s\n", argv[i]);
      return 1;
    }
    // The same drawing the program makes from the SVG at its design size.
    const QImage image = ui::svgImage(svg, svg.defaultSize());
    const QString raw = name + QStringLiteral(".argb");
    QFile pixels(out.filePath(raw));
    if (!pixels.open(QIODevice::WriteOnly) ||
        pixels.write(reinterpret_cast<const char *>(image.constBits()), image.sizeInBytes()) !=
            image.sizeInBytes()) {
      std::fprintf(stderr, "raster_art: cannot write %s\n", qPrintable(out.filePath(raw)));
      return 1;
    }
    qrc += "    <file>" + raw.toUtf8() + "</file>\n";
  }
  qrc += "  </qresource>\n</RCC>\n";
  QFile file(QString::fromLocal8Bit(argv[2]));
  if (!file.open(QIODevice::WriteOnly) || file.write(qrc) != qrc.size()) {
    std::fprintf(stderr, "raster_art: cannot write %s\n", argv[2]);
    return 1;
  }
  return 0;
}
