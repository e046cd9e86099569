// What a screen reader finds in every window: each control that takes the
// focus has a name, and fields are named by their captions, not their contents.
#include "app/forms.h"
#include "ui/controls.h"
#include "ui/form.h"

#include <QAccessible>
#include <QApplication>
#include <QComboBox>
#include <QLineEdit>
#include <gtest/gtest.h>

namespace {

void openAll() {
  app::resetForms();
  app::forms().Form1.show();
  for (ui::Form *f : app::allForms())
    if (!f->isLoaded())
      f->show();
  QApplication::processEvents();
}

// Every shown, focusable interface under `iface` without a name, as "path".
void collectNameless(QAccessibleInterface *iface, const QString &path, QStringList &out,
                     int depth = 0) {
  if (!iface || !iface->isValid() || depth > 40)
    return;
  const QAccessible::State st = iface->state();
  if (st.invisible)
    return;
  const QString name = iface->text(QAccessible::Name);
  const QString here = path + QLatin1Char('/') +
                       (iface->object() ? iface->object()->metaObject()->className()
                                        : QStringLiteral("windowless")) +
                       QLatin1Char('"') + name + QLatin1Char('"');
  if (st.focusable && name.trimmed().isEmpty())
    out << here;
  // Rows of lists are named by their own text; the list itself is checked above.
  if (iface->role() == QAccessible::List || iface->role() == QAccessible::Table)
    return;
  for (int i = 0; i < iface->childCount(); ++i)
    collectNameless(iface->child(i), here, out, depth + 1);
}

QString nameOf(QWidget *w) {
  QAccessibleInterface *a = QAccessible::queryAccessibleInterface(w);
  return a ? a->text(QAccessible::Name) : QStringLiteral("<none>");
}

QString valueOf(QWidget *w) {
  QAccessibleInterface *a = QAccessible::queryAccessibleInterface(w);
  return a ? a->text(QAccessible::Value) : QStringLiteral("<none>");
}

TEST(ScreenReader, EveryFocusableControlOfEveryWindowHasAName) {
  app::resetForms();
  app::forms().Form1.show();
  int walked = 0;
  for (ui::Form *f : app::allForms()) {
    // Each window is walked while it is up; some close themselves later on.
    if (!f->isLoaded())
      f->show();
    QApplication::processEvents();
    if (!f->isLoaded() || !f->window())
      continue;
    ++walked;
    QStringList nameless;
    collectNameless(QAccessible::queryAccessibleInterface(f->window()), f->name(), nameless);
    EXPECT_TRUE(nameless.isEmpty()) << nameless.join(QLatin1Char('\n')).toStdString();
  }
  EXPECT_GE(walked, static_cast<int>(app::allForms().size()) - 1);
}

TEST(ScreenReader, FieldsAreNamedByTheirCaptionsAndReadTheirTextAsValue) {
  openAll();
  app::Forms &forms = app::forms();
  forms.Form1.txtFields(2).setText(QStringLiteral("Anna"));
  struct Case {
    QWidget *widget;
    const char *name;
  };
  const Case cases[] = {
      {forms.Form1.txtFields(2).widget(), "First Name"},
      {forms.Form1.txtFields(1).widget(), "Last Name"},
      {forms.Form1.txtFields(6).widget(), "Date of Birth"},
      {forms.Form1.txtFields(7).widget(), "Referred by"},
      {forms.Form10.txtFields(6).widget(), "Description / Diagnosis"},
      {forms.Form10.txtFields(45).widget(), "Consultation Purpose / Chief Complaint"},
      {forms.Form4.Combo1->widget(), "Category"},
      {forms.Form4.Text1->widget(), "Amount"},
      {forms.Form4.Text2->widget(), "Notes"},
      // Where the layout says nothing, the design names the box.
      {forms.Form7.Text1->widget(), "First Criterion Value"},
      {forms.Form26.TextPrintRx->widget(), "Prescription"},
      {forms.Form1.Text1->widget(), "Password"},
  };
  for (const Case &c : cases)
    EXPECT_EQ(nameOf(c.widget), QString::fromLatin1(c.name)) << c.name;
  EXPECT_EQ(valueOf(forms.Form1.txtFields(2).widget()), QStringLiteral("Anna"));
  // The captions read in the order the design lays them out.
  QAccessibleInterface *frame =
      QAccessible::queryAccessibleInterface(forms.Form1.FramePatient->widget());
  ASSERT_NE(frame, nullptr);
  QStringList captions;
  for (int i = 0; i < frame->childCount(); ++i)
    if (QAccessibleInterface *c = frame->child(i); c && c->role() == QAccessible::StaticText)
      captions << c->text(QAccessible::Name);
  const qsizetype first = captions.indexOf(QStringLiteral("First Name"));
  EXPECT_GE(first, 0);
  EXPECT_LT(first, captions.indexOf(QStringLiteral("Last Name")));
  EXPECT_LT(captions.indexOf(QStringLiteral("Last Name")),
            captions.indexOf(QStringLiteral("Phone No.")));
  // The edit part of a combo box takes the focus and is named like the box.
  auto *combo = static_cast<QComboBox *>(forms.Form4.Combo1->widget());
  EXPECT_EQ(nameOf(combo->lineEdit()), QStringLiteral("Category"));
}

// A combo box is named by its caption; its choice is its value, and picking
// another changes the value, never the name.
TEST(ScreenReader, CombosAreNamedByTheirCaptionsAndReadTheirChoiceAsValue) {
  openAll();
  app::Forms &forms = app::forms();
  struct Case {
    ui::ComboBox *combo;
    const char *name;
  };
  const Case cases[] = {
      {forms.Form1.Combo2.get(), "Doctor/Clinic"},
      {forms.Form1.ComboGender.get(), "Gender"},
      {forms.Form1.ComboCity.get(), "City"},
      {forms.Form10.Combo1.get(), "Date"},
      {forms.Form5.Combo1.get(), "From"},
      {forms.Form5.Combo2.get(), "To"},
      {forms.Form8.ComboLocationList.get(), "Location"},
  };
  for (const Case &c : cases) {
    SCOPED_TRACE(c.name);
    auto *box = static_cast<QComboBox *>(c.combo->widget());
    if (box->count() < 2)
      box->addItems({QStringLiteral("Achrafieh Clinic"), QStringLiteral("Jounieh Clinic")});
    box->setCurrentIndex(1);
    EXPECT_EQ(nameOf(box), QString::fromLatin1(c.name));
    EXPECT_EQ(valueOf(box), box->currentText());
    EXPECT_NE(nameOf(box), box->currentText());
  }
}

// Names that say what a box is for where the layout alone would mislead: a
// caption on a strip above, a box too narrow for its caption, two groups
// with the same captions, a unit beside its measure; and a pick list named
// by the caption it shows now.
TEST(ScreenReader, NamesSayWhichBoxItIs) {
  openAll();
  app::Forms &forms = app::forms();
  struct Case {
    QWidget *widget;
    const char *name;
  };
  const Case cases[] = {
      {forms.Form1.stage.PPlayMusicWhileWorking->widget(), "Play Music While Working"},
      {forms.Form1.txtFields(42).widget(), "Work Phone extension"},
      {forms.Form1.txtFields(37).widget(), "Primary insurance ID"},
      {forms.Form1.txtFields(41).widget(), "Secondary insurance ID"},
      {forms.Form1.txtFields(49).widget(), "Height unit"},
      {forms.Form1.txtFields(52).widget(), "Weight unit"},
      {forms.Form1.txtFields(17).widget(), "Emergency Contact Name"},
      {forms.Form26.CommandHeaderFont->widget(), "Doctor's Header Font"},
  };
  for (const Case &c : cases)
    EXPECT_EQ(nameOf(c.widget), QString::fromLatin1(c.name)) << c.name;
  for (const auto &c : forms.Form1.controls()) {
    auto *box = dynamic_cast<ui::TextBox *>(c.get());
    if (box && box->container() &&
        box->container()->surface() == forms.Form1.FrameTeethChart->widget() &&
        box->widget()->height() > 100) {
      EXPECT_EQ(nameOf(box->widget()), QStringLiteral("Examinations General Notes"));
    }
  }

  // The pick list reads what its caption shows now.
  forms.Form10.Label1->setCaption(QStringLiteral("Ilnesses"));
  EXPECT_EQ(nameOf(forms.Form10.List1->widget()), QStringLiteral("Ilnesses"));
}

// Every window is named by its caption, the patient window too where it
// fills the frame and shows no title of its own.
TEST(ScreenReader, EveryWindowIsNamedByItsCaptionInEveryState) {
  openAll();
  for (ui::Form *f : app::allForms()) {
    if (!f->isLoaded() || !f->window())
      continue;
    EXPECT_FALSE(nameOf(f->window()).trimmed().isEmpty()) << f->name().toStdString();
  }
  Form1 &patient = app::forms().Form1;
  for (const ui::WindowState state : {ui::vbMaximized, ui::vbNormal, ui::vbMaximized}) {
    patient.setWindowState(state);
    QApplication::processEvents();
    EXPECT_EQ(nameOf(patient.window()), QStringLiteral("Clinova")) << state;
  }
}

} // namespace
