#pragma once
// Fresh window objects for every test, and the user's mouse on list rows and boxes.
#include "app/forms.h"
#include "platform/resources.h"
#include "platform/sound_player.h"
#include "testing/doubles.h"

#include <QApplication>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QTest>
#include <gtest/gtest.h>

class ClinicalTest : public ::testing::Test {
protected:
  void SetUp() override {
    app::resetForms();
    sounds().plays = 0;
  }
  void TearDown() override {
    app::resetForms();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  }
  static Form10 &exam() { return app::forms().Form10; }
  static Form26 &rx() { return app::forms().Form26; }
  static Form8 &operations() { return app::forms().Form8; }
  static Form29 &history() { return app::forms().Form29; }
  static platform::RecordingSoundPlayer &sounds() {
    return static_cast<platform::RecordingSoundPlayer &>(platform::soundPlayer());
  }
  static void openExam() {
    exam().show();
    QApplication::processEvents();
  }

  // Where a row of a list box is on screen.
  static QPoint rowAt(ui::ListBox &list, const QString &row) {
    QListWidget *w = list.list();
    const auto found = w->findItems(row, Qt::MatchExactly);
    EXPECT_EQ(found.size(), 1) << row.toStdString();
    return found.isEmpty() ? QPoint() : w->visualItemRect(found.front()).center();
  }
  static void clickRow(ui::ListBox &list, const QString &row) {
    QTest::mouseClick(list.list()->viewport(), Qt::LeftButton, {}, rowAt(list, row));
  }
  // A double-click as the user makes it: press, release, press, double-click, release.
  static void doubleClickRow(ui::ListBox &list, const QString &row) {
    QWidget *v = list.list()->viewport();
    const QPoint at = rowAt(list, row);
    QTest::mousePress(v, Qt::LeftButton, {}, at);
    QTest::mouseRelease(v, Qt::LeftButton, {}, at);
    QTest::mousePress(v, Qt::LeftButton, {}, at);
    QTest::mouseDClick(v, Qt::LeftButton, {}, at);
    QTest::mouseRelease(v, Qt::LeftButton, {}, at);
  }
  // A click on a text box: the press and release land on its text area.
  static void clickBox(ui::TextBox &box) {
    QWidget *w = box.widget();
    if (auto *memo = qobject_cast<QPlainTextEdit *>(w))
      w = memo->viewport();
    QTest::mouseClick(w, Qt::LeftButton, {}, w->rect().center());
  }
  static QStringList rows(const ui::ListBox &list) {
    QStringList out;
    for (int i = 0; i < list.listCount(); ++i)
      out << list.list(i);
    return out;
  }
};
