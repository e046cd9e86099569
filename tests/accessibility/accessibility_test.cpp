// What a screen reader finds in every window: each control that takes the
// focus has a name, and fields are named by their captions, not their contents.
#include "app/forms.h"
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

} // namespace
