// The three sample records and the fill that writes them into the window.
#include "patient/patient_window.h"

#include "app/record_navigation.h"

#include <array>

namespace {

// A control the record writes, and its value for records 1, 2 and 3.
struct Value {
  // Kind picks the setter PFillTextsData uses: Text writes txtFields(index), ComboArray writes
  // ComboInsurance(index), Combo writes through the member pointer combo.
  enum Kind { Text, Combo, ComboArray } kind;
  int index; // txtFields / ComboInsurance index
  // Set only for Combo rows, whose index is -1; nullptr in every other row.
  ui::Ref<ui::ComboBox> Form1::*combo;
  // Indexed by record minus one; records 2 and 3 carry only names, so every other control is
  // written an empty string, clearing what record 1 put there.
  std::array<const char *, 3> values;
};

// In the order the window is filled: personal data, additional information, account.
const Value kRecord[] = {
    {Value::Text, 2, nullptr, {"Marenne", "Senna", "Bastin"}},
    {Value::Text, 1, nullptr, {"Vostrel", "Dalvo", "Vostrel"}},
    {Value::Text, 12, nullptr, {"03/1234567", "", ""}},
    {Value::Text, 10, nullptr, {"Maameltin", "", ""}},
    {Value::Combo, -1, &Form1::ComboCity, {"Jounieh", "", ""}},
    {Value::Combo, -1, &Form1::ComboDistrict, {"Keserwan", "", ""}},
    {Value::Text, 5, nullptr, {"marenne@webmail.example", "", ""}},
    {Value::Combo, -1, &Form1::ComboGender, {"Female", "", ""}},
    {Value::Combo, -1, &Form1::ComboMartStaus, {"Single", "", ""}},
    {Value::Text, 6, nullptr, {"12/6/1975", "", ""}},
    {Value::Text, 4, nullptr, {"170", "", ""}},
    {Value::Text, 3, nullptr, {"60", "", ""}},
    {Value::Text, 18, nullptr, {"E-325-2004", "", ""}},
    {Value::Text, 29, nullptr, {"Business Administration", "", ""}},
    {Value::Text, 47, nullptr, {"University of California", "", ""}},
    {Value::Text, 23, nullptr, {"Marketing Manager", "", ""}},
    {Value::Text, 25, nullptr, {"09/555127", "", ""}},
    {Value::Text, 42, nullptr, {"x134", "", ""}},
    {Value::Text, 28, nullptr, {"Tessaly Works 2000+", "", ""}},
    {Value::Text, 26, nullptr, {"Jounieh\r\nMaameltin", "", ""}},
    {Value::ComboArray, 0, nullptr, {"Fidelity", "", ""}},
    {Value::Text, 37, nullptr, {"32-84-04", "", ""}},
    {Value::Text, 73, nullptr, {"H-92", "", ""}},
    {Value::Combo, -1, &Form1::Combo6, {"Self", "", ""}},
    {Value::Text, 15, nullptr, {"500", "", ""}},
    {Value::Text, 33, nullptr, {"1500", "", ""}},
    {Value::Text, 34, nullptr, {"1000", "", ""}},
};

} // namespace

void Form1::PFillTextsData() {
  const int record = app::records().current();
  // Only records 1 to 3 have sample data; any other current record leaves the window untouched.
  if (record < 1 || record > 3)
    return;
  // Record 1 alone shows the photo, the doctor name and the sample list cells; Combo2 is written
  // only in this case.
  const bool full = record == 1;
  ImagePatient->setVisible(full);
  if (full)
    Combo2->setText(QStringLiteral("Aldric"));
  // For record 2 the column is 1, so the first two rows write Senna and Dalvo.
  const size_t column = static_cast<size_t>(record - 1);
  for (const Value &v : kRecord) {
    const QString value = QString::fromUtf8(v.values[column]);
    switch (v.kind) {
    case Value::Text:
      txtFields(v.index).setText(value);
      break;
    case Value::ComboArray:
      ComboInsurance(v.index).setText(value);
      break;
    case Value::Combo:
      (this->*v.combo)->setText(value);
      break;
    }
  }
  for (int i = 1; i <= 27; ++i)
    LabelFill(i).setVisible(full);

  // Built after the loop so it reads the names just written: box 2 is the first name and box 1 the
  // last, giving "Record 2/3: Senna Dalvo".
  auto caption = [this, record] {
    return QStringLiteral("Record %1/3: %2 %3")
        .arg(record)
        .arg(txtFields(2).text(), txtFields(1).text());
  };
  app::records().announceCaption(caption());
}
