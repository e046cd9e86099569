// Form26: the controls as the window opens.
#include "clinical/clinical_style.h"
#include "clinical/prescription_window.h"

using namespace clinical_style;

ui::WindowProps Form26::windowProps() const {
  return {.caption = QStringLiteral("Print Rx"),
          .clientWidth = 9165,
          .clientHeight = 8280,
          .centred = true};
}

void Form26::design() {
  const QString crlf = QStringLiteral("\r\n");
  const QString rule = QString(114, QLatin1Char('_')) + crlf;
  // The five parts of the page: black text in Times New Roman, scroll bars both ways.
  auto page = [&](const QString &text, double size = 8.25) {
    ui::Props p{.text = text,
                .font = ui::Font{QStringLiteral("Times New Roman"), size, false},
                .foreColor = QColor(Qt::black),
                .backColor = QColor(Qt::white),
                .multiLine = true};
    p.scrollBoth = true;
    return p;
  };
  // The page's boxes share one frame and no captions: each gets its own name.
  auto named = [](ui::Props p, const char *name) {
    p.accessibleName = QString::fromLatin1(name);
    return p;
  };

  frame(FramePrintRx, nullptr, {105, 75, 8985, 7890},
        {.caption = QStringLiteral("Print Rx"), .font = ui::sansBold()});
  ui::Container *in = FramePrintRx.get();
  textBox(TextDrInfo, in, {105, 270, 8750, 1275},
          named(page(QStringLiteral("Dr Aldric MD") + crlf +
                     QStringLiteral("Zuvedezuri Raroved Edaridivo") + crlf),
                "Doctor's Header"));
  button(CommandHeaderFont, in, {8370, 270, 225, 210},
         {.accessibleName = QStringLiteral("Doctor's Header Font")});
  // The button sits on the header box's corner; in front of it, it can be seen.
  CommandHeaderFont->zOrder();
  textBox(TextHeaderLine, in, {120, 1590, 8750, 555}, named(page(rule), "Header Line"));
  textBox(TextPrintRx, in, {135, 2175, 8750, 3210}, named(page(QString(), 14.25), "Prescription"));
  textBox(TextFooterLine, in, {75, 5430, 8750, 555}, named(page(rule), "Footer Line"));
  textBox(TextFooter, in, {105, 6045, 8750, 1365},
          named(page(QStringLiteral("Jounieh Clinic M-F 9am-1pm Phone:") + crlf +
                     QStringLiteral("Beirut Clinic   M-F 2pm-6pm Phone:") + crlf),
                "Footer"));
  label(LblPatients, 23, in, {6840, 7485, 1365, 270}, fieldLabel("Footer Location"));
  textBox(TextFooterLocation, in, {8340, 7455, 480, 285}, {.maxLength = 2});

  lettered(button(Command1, nullptr, {2880, 7755, 1440, 420}, letteredButton("button-print")),
           "Print");
  lettered(button(Command2, nullptr, {4545, 7755, 1440, 420}, letteredButton("button-cancel")),
           "Cancel");
  Command2->setCancel();
  // The buttons overlap the frame's bottom edge; they lie in front of it so
  // their pictures show.
  Command2->zOrder();
  Command1->zOrder();
}
