// Form8's handlers: the date, the shadows, and the code of a picked operation.
#include "clinical/operations_window.h"
#include "clinical/clinical_style.h"

#include "platform/clock.h"

void Form8::bind() {
  ComboHospitalSurgicalList->onClick = [this] { ComboHospitalSurgicalList_Click(); };
  CmdOK->onClick = [this] { CmdOK_Click(); };
  CmdCancel->onClick = [this] { CmdCancel_Click(); };
}

void Form8::Form_Load() {
  // Each time the window loads, the date combo's text is overwritten with today's short date.
  Combo1->setText(platform::clock().shortDate());
  PlaceShadows();
}

void Form8::PlaceShadows() {
  // Indices 1, 5 and 4 are the three shapes created in design().
  clinical_style::shadowFrame(Shape1(1), *Frame3);
  clinical_style::shadowButton(Shape1(5), *CmdOK);
  clinical_style::shadowButton(Shape1(4), *CmdCancel);
}

// Only the two names added in design() map to a code. Any other text, including typed text, leaves
// the Code box (txtFields 0) as it was. Both checks run, but at most one can match.
void Form8::ComboHospitalSurgicalList_Click() {
  const QString name = ComboHospitalSurgicalList->text();
  if (name == QLatin1String("Appendix Removal"))
    txtFields(0).setText(QStringLiteral("AP-9898"));
  if (name == QLatin1String("Kidney Removal"))
    txtFields(0).setText(QStringLiteral("KD-6904"));
}

void Form8::CmdOK_Click() { unload(); }

void Form8::CmdCancel_Click() { unload(); }
