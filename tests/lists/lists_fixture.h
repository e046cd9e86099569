#pragma once
// Fresh windows for every test; the patient window is open, as it is whenever
// the user can reach these windows.
#include "../support/fresh_windows.h"
#include "app/forms.h"

#include <QApplication>
#include <QListWidget>
#include <QTest>
#include <gtest/gtest.h>
#include <ostream>

// Readable texts in failure messages.
inline void PrintTo(const QString &s, std::ostream *os) { *os << '"' << s.toStdString() << '"'; }

class ListsTest : public FreshWindowsTest {
protected:
  void SetUp() override { openPatientWindow(); }

  static app::Forms &forms() { return app::forms(); }

  static void open(ui::Form &f) {
    f.show();
    QApplication::processEvents();
  }

  // A user's click on the list's row.
  static void clickRow(ui::ListBox &list, int row) {
    QListWidget *w = list.list();
    const QRect r = w->visualItemRect(w->item(row));
    QTest::mouseClick(w->viewport(), Qt::LeftButton, {}, r.center());
  }

  static void typeInto(ui::WindowedControl &c, const QString &text) {
    QWidget *w = c.widget();
    if (w->focusProxy())
      w = w->focusProxy();
    QTest::keyClicks(w, text);
  }
};
