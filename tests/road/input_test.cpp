// The road's input reaches the program as a person's does: spontaneous, the
// focus given by a click, separate clicks never merged into a double-click,
// the keys going to the focused widget.
#include "../support/mouse_watch.h"
#include "../support/settle.h"
#include "tour/input.h"

#include <QCursor>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>
#include <gtest/gtest.h>

namespace {

TEST(RoadInput, ClicksAndKeysArriveAsAPersonsDo) {
  QWidget window;
  auto *layout = new QVBoxLayout(&window);
  auto *box = new QLineEdit(&window);
  auto *button = new QPushButton(QStringLiteral("Go"), &window);
  layout->addWidget(box);
  layout->addWidget(button);
  int clicked = 0;
  QObject::connect(button, &QPushButton::clicked, [&clicked] { ++clicked; });
  MouseWatch seen(button);
  window.show();
  window.activateWindow();
  settle();
  box->setFocus();
  ASSERT_TRUE(box->hasFocus());

  // Two clicks in a row on one place, the pointer resting there as the
  // tour's does: two clicks, no double-click, and the button takes the
  // focus as under a person's click.
  const QPoint middle = button->rect().center();
  QCursor::setPos(button->mapToGlobal(middle));
  settle();
  tour::sendClick(button, middle);
  tour::sendClick(button, middle);
  settle();
  EXPECT_EQ(clicked, 2);
  EXPECT_EQ(seen.byKind[QEvent::MouseButtonPress], 2);
  EXPECT_EQ(seen.byKind[QEvent::MouseButtonDblClick], 0);
  EXPECT_TRUE(button->hasFocus());

  // A double-click: a press, then a second press taken for a double-click.
  tour::sendClick(button, middle, true);
  settle();
  EXPECT_EQ(seen.byKind[QEvent::MouseButtonPress], 3);
  EXPECT_EQ(seen.byKind[QEvent::MouseButtonDblClick], 1);
  EXPECT_EQ(seen.byKind[QEvent::MouseButtonRelease], 4);
  EXPECT_EQ(seen.notSpontaneous, 0);

  // Keys go where the focus is: Shift+Tab back to the box, then typed into it.
  tour::sendKey(Qt::Key_Tab, Qt::ShiftModifier);
  settle();
  EXPECT_TRUE(box->hasFocus());
  tour::sendKey(Qt::Key_Space);
  EXPECT_EQ(box->text(), QStringLiteral(" "));
}

} // namespace
