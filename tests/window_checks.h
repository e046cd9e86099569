#pragma once
// Checks that hold for every window of the program.
#include "ui/form.h"

#include <gtest/gtest.h>

// A button shows the hand exactly when clicking it does something: the hint
// "Click all Buttons Which Show the Hand Icon" must not mislead.
inline void expectHandOnlyWhereAButtonActs(const ui::Form &f) {
  for (const auto &c : f.controls()) {
    const auto *b = dynamic_cast<const ui::CommandButton *>(c.get());
    if (!b)
      continue;
    const bool hand = b->widget()->testAttribute(Qt::WA_SetCursor);
    EXPECT_EQ(hand, static_cast<bool>(b->onClick))
        << f.name().toStdString() << "." << b->name().toStdString() << "(" << b->index() << ") "
        << b->toolTip().toStdString();
  }
}
