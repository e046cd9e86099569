/*
 * Builds and wires the record navigation bar that the frame and the patient window share.
 * designRecordBar creates three labels and four arrow buttons inside a given container.
 * bindRecordBar sends each button to the matching move on the program-wide app::records()
 * navigation. The constructor and destructor add and remove this bar as a caption watcher, so
 * whatever caption is announced after a move lands in every live bar's LabelRecords. bindRecordBar
 * uses the buttons that designRecordBar creates, so it runs after it.
 */
#include "app/record_bar.h"

#include "app/record_navigation.h"

RecordBar::RecordBar() {
  // The moved callback is left empty because the bar only shows captions, and the owner key `this`
  // lets the destructor remove exactly this bar's entry.
  app::records().watch(
      {this, {}, [this](const QString &caption) { LabelRecords->setCaption(caption); }});
}

// Without this, a later move or caption would call into a destroyed bar's lambda.
RecordBar::~RecordBar() { app::records().forget(this); }

void RecordBar::designRecordBar(ui::Form &f, ui::Container *bar) {
  const ui::Props text{.font = ui::sansBold(), .foreColor = ui::kLightText, .transparent = true};
  // The four buttons share one look (dark red face, hand cursor); only the picture and the tooltip
  // vary.
  auto arrow = [](const char *picture, const char *tip) {
    return ui::Props{.backColor = ui::kDarkRed,
                     .toolTip = QString::fromLatin1(tip),
                     .picture = QString::fromLatin1(picture),
                     .hand = true};
  };
  ui::Props program = text;
  program.caption = QStringLiteral("Clinova Medical Software");
  f.label(LabelProgram, bar, {90, 80, 2610, 255}, program);
  // The buttons start at top -55 with height 510, so they reach above the container's top edge,
  // unlike the labels at 80.
  f.button(CommandMoveFirst, bar, {3045, -55, 570, 510}, arrow("nav-first", "Move First"));
  f.button(CommandMovePrevious, bar, {3585, -55, 570, 510}, arrow("nav-previous", "Move Previous"));
  ui::Props records = text;
  // This placeholder stays until the first announced caption replaces it through the watcher set
  // in the constructor.
  records.caption = QStringLiteral("Record 1/3: Marenne Vostrel");
  f.label(LabelRecords, bar, {4290, 80, 4155, 255}, records);
  f.button(CommandMoveNext, bar, {8575, -55, 570, 510}, arrow("nav-next", "Move Next"));
  f.button(CommandMoveLast, bar, {9120, -55, 570, 510}, arrow("nav-last", "Move Last"));
  ui::Props age = text;
  age.caption = QStringLiteral("Patient Age: 28 years");
  f.label(LabelAge, bar, {9780, 80, 1950, 255}, age);
}

void RecordBar::bindRecordBar() {
  CommandMoveFirst->onClick = [this] { CommandMoveFirst_Click(); };
  CommandMovePrevious->onClick = [this] { CommandMovePrevious_Click(); };
  CommandMoveNext->onClick = [this] { CommandMoveNext_Click(); };
  CommandMoveLast->onClick = [this] { CommandMoveLast_Click(); };
}

void RecordBar::CommandMoveFirst_Click() { app::records().first(); }
void RecordBar::CommandMoveLast_Click() { app::records().last(); }
void RecordBar::CommandMoveNext_Click() { app::records().next(); }
void RecordBar::CommandMovePrevious_Click() { app::records().previous(); }

void RecordBar::setNavigationVisible(bool visible) {
  LabelAge->setVisible(visible);
  LabelRecords->setVisible(visible);
  CommandMoveFirst->setVisible(visible);
  CommandMoveLast->setVisible(visible);
  CommandMoveNext->setVisible(visible);
  CommandMovePrevious->setVisible(visible);
}
