// Form10's handlers: the help action, the pick lists that fill the boxes, the
// automatic prescription and the print button.
#include "clinical/examination_window.h"

#include "app/forms.h"
#include "platform/clock.h"
#include "platform/resources.h"
#include "platform/sound_player.h"
#include "ui/color.h"
#include "ui/twips.h"

#include <QWidget>
#include <vector>

namespace {

const QString kCrLf = QStringLiteral("\r\n");

struct Medication {
  const char *name;
  const char *dosage;
};

// The full medication list, shown when the medications box is clicked.
const Medication kAllMedications[] = {
    {"Advil", "2 Tablets 3 Times/Day"},
    {"Panadol", "1 Tablets every 4 hours"},
    {"Ampicilin", "1 Tablet every 8 hours"},
    {"Tetracyline", "2 Tablets every 4 hours"},
    {"Gastrimut", "1 Tablet every 8 hours"},
    {"Tavanic", " "},
    {"Valium 5mg", " "},
    {"Aspirin", " "},
};

// The medications assigned to each illness of the selection list.
struct Illness {
  const char *name;
  std::initializer_list<Medication> medications;
};
const Illness kIllnesses[] = {
    {"Migraine", {{"Advil", "2 Tablets 3 Times/Day"}, {"Panadol", "1 Tablets every 4 hours"}}},
    {"Infection",
     {{"Ampicilin", "1 Tablet every 8 hours"}, {"Tetracyline", "2 Tablets every 4 hours"}}},
    {"Ulcer", {{"Gastrimut", "1 Tablet every 8 hours"}}},
};

void fillList(ui::ListBox &list, std::initializer_list<const char *> rows) {
  list.clear();
  for (const char *row : rows)
    list.addItem(QString::fromLatin1(row));
}

// List2 and List3 are filled together, so the dosage at a row always belongs
// to the medication at the same row.
template <class Range> void fillMedications(ui::ListBox &names, ui::ListBox &dosages, Range &r) {
  names.clear();
  dosages.clear();
  for (const Medication &m : r) {
    names.addItem(QString::fromLatin1(m.name));
    dosages.addItem(QString::fromLatin1(m.dosage));
  }
}

// The text of the selected row, empty when none is selected.
QString selectedText(const ui::ListBox &list) { return list.list(list.listIndex()); }

void appendLine(ui::TextBox &box, const QString &line) {
  QString text = box.text();
  if (!text.isEmpty())
    text += kCrLf;
  text += line;
  box.setText(text);
  box.setSelStart(static_cast<int>(text.size()));
}

} // namespace

QString Form10::helpText() {
  static const char *const lines[] = {
      "        - Examination Demo HELP -",
      "For this Demo, do the Followings:",
      "1) Click Text Boxes For Consultation, Diagnosis, Medications, Or Location.",
      "-Lists on the Right will be Filled with Data-",
      "2) Double Click Items from the Lists to Automatically Enter Data in the Text Boxes.",
      // One line of the help, split to fit the source; no comma is missing.
      // NOLINTNEXTLINE(bugprone-suspicious-missing-comma)
      "3) For Diagnosis/Ilnesses List, Click an Item to Show Prescription in the Medications "
      "List.",
      "4) Click the Print Button to view how to Print Prescriptions.",
      "Notes:",
      "Each Illness may be Assigned many Medications.",
      "Same Medication may be Assigned to many Illnesses.",
      "Same Medication may have Different Prescription for Different Illnesses.",
      "Accounting is Automatically Updated with Diagnosis, Location, Date, Fee, Payment.",
  };
  QString text;
  for (const char *line : lines)
    text += QString::fromLatin1(line) + kCrLf;
  return text + kCrLf;
}

void Form10::bind() {
  Image1->onClick = [this] { Image1_Click(); };
  for (const auto &[index, box] : txtFields.items())
    box->onClick = [this, i = index] { txtFields_Click(i); };
  // The keyboard entering a box that fills a pick list does what a click on
  // it does, and the pick lists it fills come next in Tab order: Tab goes on
  // to them without passing a box that would fill them afresh.
  for (int index : {45, 6, 3, 1})
    txtFields(index).onClick = txtFields(index).onTabbedInto = [this, index] {
      txtFields_Click(index);
      pickListsFollow(index);
    };
  List1->onClick = [this] { List1_Click(); };
  List1->onDblClick = [this] { List1_DblClick(); };
  List2->onDblClick = [this] { List2_DblClick(); };
  HScroll1->onChange = [this] { HScroll1_Change(); };
  CmdPrintRx->onClick = [this] { CmdPrintRx_Click(); };
  CmdOK->onClick = [this] { CmdOK_Click(); };
  CmdCancel->onClick = [this] { CmdCancel_Click(); };
}

void Form10::Form_Load() {
  paintBands();
  Combo1->setText(platform::clock().shortDate());
  Image1_Click();
}

void Form10::paintBands() {
  // Each twip line lands on pixel row y / kTwipsPerPixel and the last line drawn into a
  // row decides its colour; drawing bottom-up, that is the row's top twip.
  ui::PictureBox &bottom = *PictureButtonsBack;
  ui::PictureBox &top = *PictureButtonsBack1;
  double red = 65, green = 4;
  for (int y = static_cast<int>(bottom.height()); y >= 0; --y) {
    red += 0.28;
    green += 0.19;
    if (y % ui::kTwipsPerPixel == 0) {
      const QColor c = ui::vbColor(red, green, green);
      bottom.fillRow(y / ui::kTwipsPerPixel, c);
      top.fillRow(y / ui::kTwipsPerPixel, c);
    }
  }
  bottom.refresh();
  top.refresh();
}

void Form10::playClickSound() {
  SoundBytes = platform::loadResData(platform::ResClickSound);
  if (!SoundBytes.isEmpty())
    platform::soundPlayer().play(SoundBytes);
}

void Form10::Image1_Click() {
  txtFields(7).setText(helpText());
  playClickSound();
}

void Form10::txtFields_Click(int index) {
  List1->setForeColor(ui::kNavy);
  List2->setForeColor(ui::kNavy);
  switch (index) {
  case 45:
    SelectionTarget = QStringLiteral("1");
    Label1->setCaption(QStringLiteral("Consultation"));
    fillList(*List1, {"Headache", "Vomiting", "Arm Pain"});
    break;
  case 6:
    Label1->setCaption(QStringLiteral("Ilnesses"));
    SelectionTarget = QStringLiteral("2");
    fillList(*List1, {"Migraine", "Infection", "Ulcer"});
    break;
  case 3:
    fillMedications(*List2, *List3, kAllMedications);
    break;
  case 1:
    SelectionTarget = QStringLiteral("3");
    Label1->setCaption(QStringLiteral("Location"));
    fillList(*List1, {"Jounieh Clinic", "Achrafieh Clinic", "Hospital Jitawi"});
    break;
  default:
    break;
  }
}

void Form10::pickListsFollow(int index) {
  // The diagnosis box fills the illnesses, and an illness the medications.
  std::vector<QWidget *> chain{txtFields(index).widget()};
  if (index != 3)
    chain.push_back(List1->widget());
  if (index == 3 || index == 6)
    chain.push_back(List2->widget());
  for (size_t i = 1; i < chain.size(); ++i)
    QWidget::setTabOrder(chain[i - 1], chain[i]);
}

void Form10::List1_Click() {
  const QString row = selectedText(*List1);
  for (const Illness &illness : kIllnesses) {
    if (row == QLatin1String(illness.name)) {
      fillMedications(*List2, *List3, illness.medications);
      playClickSound();
      return;
    }
  }
}

void Form10::List1_DblClick() {
  if (List1->listCount() == 0)
    return;
  const QString row = selectedText(*List1);
  if (SelectionTarget == QLatin1String("1"))
    appendLine(txtFields(45), row);
  else if (SelectionTarget == QLatin1String("2"))
    appendLine(txtFields(6), row);
  else if (SelectionTarget == QLatin1String("3"))
    txtFields(1).setText(row); // the location box holds one location
}

void Form10::List2_DblClick() {
  if (List2->listCount() == 0 || List3->listCount() == 0)
    return;
  const int row = List2->listIndex();
  List3->setListIndex(row);
  appendLine(txtFields(3), selectedText(*List2) + QLatin1Char(' ') + selectedText(*List3));
}

void Form10::HScroll1_Change() {
  if (HScroll1->value() == 0) {
    List2->move(7860, List2->top(), 1665, List2->height());
    List3->move(9480, List3->top(), 1215, List3->height());
  } else {
    List3->move(7860, List3->top(), 2880, List3->height());
    List3->zOrder();
  }
}

void Form10::CmdPrintRx_Click() {
  const QString medications = txtFields(3).text();
  QString rx = kCrLf;
  rx += QStringLiteral(" Date: ") + platform::clock().shortDate() + kCrLf;
  rx += QStringLiteral(" Ms Marenne Vostrel") + kCrLf;
  rx += kCrLf;
  if (medications.isEmpty())
    rx += QStringLiteral("(Medications TexBox is Empty. Enter Medications or Double Click "
                         "Medications from the Medications List before Printing.)") +
          kCrLf;
  else
    rx += medications;

  Form26 &prescription = app::forms().Form26;
  prescription.load();
  prescription.TextPrintRx->setText(rx);
  prescription.show();
  prescription.TextPrintRx->setFocus();
  prescription.TextPrintRx->setSelStart(static_cast<int>(rx.size()));
}

void Form10::CmdOK_Click() { unload(); }

void Form10::CmdCancel_Click() { unload(); }
