#pragma once
// The looks the patient window's sections share.
#include "ui/accessibility.h"
#include "ui/controls.h"
#include "ui/form.h"
#include "ui/looks.h"

#include <vector>

namespace section_style {

using looks::dataBox;
using looks::fieldLabel;
using looks::listCell;
using looks::memoBox;
using looks::pictureButton;

// The sections write their field captions dark red, on one line.
inline const looks::Caption kCaption{ui::kRed, true};

inline ui::Props sectionFrame(const char *caption) {
  return {.caption = QString::fromLatin1(caption), .font = ui::arialBold(), .foreColor = ui::kRed};
}

// A hint that must catch the eye: bold, dark red, on the frame's background.
inline ui::Props hintLabel(const char *caption, double size = 8.25) {
  return {.caption = QString::fromLatin1(caption),
          .font = ui::Font{QStringLiteral("Arial"), size, true},
          .foreColor = ui::kRed,
          .transparent = true,
          .wordWrap = false};
}

// A dark red bar that carries a caption at its left and a row of picture
// buttons; the buttons go into the returned box, right of `captionWidth`.
inline ui::PictureBox &buttonStrip(ui::Form &form, ui::Container *in, ui::TRect r,
                                   const char *caption, double captionWidth = 3000) {
  ui::PictureBox &strip = form.picture(in, r, {.backColor = ui::kDarkRed});
  form.label(&strip, {120, (r.height - 225) / 2, captionWidth, 225},
             {.caption = QString::fromLatin1(caption),
              .font = ui::arialBold(),
              .foreColor = ui::kLightText,
              .transparent = true,
              .wordWrap = false});
  return strip;
}

// A strip button's place: buttons sit one step apart on a row that ends near
// the strip's right end; `steps` counts the steps of the whole row (a half step
// parts two groups) and `slot` is this button's step from the row's start.
inline constexpr double kStripButtonStep = 405;
inline ui::TRect stripSlot(const ui::PictureBox &strip, double steps, double slot) {
  const double start = strip.width() - 60 - steps * kStripButtonStep + 30;
  return {start + slot * kStripButtonStep, (strip.height() - 345) / 2, 375, 345};
}

struct ListColumn {
  const char *heading;
  double width; // twips; 0 takes what the other columns leave
};

// A list of the sample record drawn as static rows: a white box with a dark red
// heading strip, grey rules under each row and between the columns, and a
// vertical scroll bar that moves nothing. Rows are labels placed with cell().
class ListSheet {
public:
  static constexpr double kHeadingHeight = 285;
  static constexpr double kRowHeight = 255;
  static constexpr double kScrollWidth = 255;

  ListSheet(ui::Form &form, ui::Container *in, ui::TRect r, std::vector<ListColumn> columns)
      : box_(&form.picture(in, r, {.backColor = QColor(Qt::white)})) {
    const double body = r.width - kScrollWidth;
    double fixed = 0;
    for (const ListColumn &c : columns)
      fixed += c.width;
    double x = 0;
    for (const ListColumn &c : columns) {
      left_.push_back(x);
      x += c.width > 0 ? c.width : body - fixed;
    }
    left_.push_back(body);

    ui::PictureBox &heading =
        form.picture(box_, {0, 0, r.width, kHeadingHeight}, {.backColor = ui::kDarkRed});
    for (size_t i = 0; i < columns.size(); ++i)
      form.label(&heading, {left_[i] + 60, 45, left_[i + 1] - left_[i] - 90, 210},
                 looks::columnHeading(columns[i].heading, ui::kLightText));
    form.vScroll(box_, {body, kHeadingHeight, kScrollWidth, r.height - kHeadingHeight});
    ui::tellAsTable(*box_, heading);

    const QColor rule(214, 214, 214);
    for (double y = kHeadingHeight + kRowHeight; y < r.height; y += kRowHeight)
      form.line(box_, 0, y, body, y, rule);
    for (size_t i = 1; i + 1 < left_.size(); ++i)
      form.line(box_, left_[i], kHeadingHeight, left_[i], r.height, rule);
  }

  ui::PictureBox &box() const { return *box_; }

  // The label rectangle of a cell; rows count from 0 under the heading.
  ui::TRect cell(int row, int column) const {
    const auto c = static_cast<size_t>(column);
    return {left_[c] + 60, kHeadingHeight + row * kRowHeight + 30, left_[c + 1] - left_[c] - 90,
            210};
  }

private:
  ui::PictureBox *box_;
  std::vector<double> left_; // column edges, the last one at the scroll bar
};

} // namespace section_style
