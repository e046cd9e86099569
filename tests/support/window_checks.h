#pragma once
// Checks that hold for every window of the program.
#include "ui/form.h"

#include <QStringList>

#include <gtest/gtest.h>

// A button shows the hand exactly when clicking it does something: the hint
// "Click all Buttons Which Show the Hand Icon" must not mislead.
// `mouseDriven` names buttons whose handlers are their own mouse events (a
// scroller's thumb) rather than Click.
inline void expectHandOnlyWhereAButtonActs(const ui::Form &f, const QStringList &mouseDriven = {}) {
  for (const auto &c : f.controls()) {
    const auto *b = dynamic_cast<const ui::CommandButton *>(c.get());
    if (!b)
      continue;
    const bool hand = b->widget()->testAttribute(Qt::WA_SetCursor);
    EXPECT_EQ(hand, b->onClick || mouseDriven.contains(b->name()))
        << f.name().toStdString() << "." << b->name().toStdString() << "(" << b->index() << ") "
        << b->toolTip().toStdString();
  }
}
