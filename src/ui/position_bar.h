#pragma once
#include <QPixmap>
#include <QSlider>
#include <QStyle>
#include <QStyleOptionSlider>

namespace ui {

// The position bar's value follows the tune at every refresh, but its handle
// moves a pixel only every half second or so. Repainting the whole bar each
// time also repainted the frame and the tempo bar around it (the bar is not
// opaque); it now repaints only from where the handle was to where it is, and
// nothing while the handle stays where it is.
class PositionBar : public QSlider {
public:
  using QSlider::QSlider;

  // The first value above the present one at which the handle stands on
  // another pixel; maximum() + 1 when there is none.
  int nextValueThatMovesTheHandle() const;

protected:
  void sliderChange(SliderChange change) override;
  void paintEvent(QPaintEvent *e) override;
  void resizeEvent(QResizeEvent *e) override {
    shown_ = {};
    QSlider::resizeEvent(e);
  }
  void changeEvent(QEvent *e) override {
    shown_ = {}; // style, palette, state: the next change repaints all of the bar
    QSlider::changeEvent(e);
  }

private:
  struct Parts {
    QRect handle, groove;
    bool isNull() const { return handle.isNull(); }
  };
  Parts parts() const {
    QStyleOptionSlider option;
    initStyleOption(&option);
    return {partAt(option, QStyle::SC_SliderHandle, sliderPosition()),
            partAt(option, QStyle::SC_SliderGroove, sliderPosition())};
  }
  // Where the style puts a part of the bar with its handle at `value`.
  QRect partAt(QStyleOptionSlider option, QStyle::SubControl part, int value) const {
    option.sliderPosition = option.sliderValue = value;
    return style()->subControlRect(QStyle::CC_Slider, &option, part, this);
  }
  Parts shown_;

  // The style draws the bar afresh at every paint (its own cache of pictures
  // is off in this program): a groove, the groove coloured up to the handle,
  // the handle; anti-aliased rounded shapes that cost a millisecond where the
  // handle moved a pixel. The three are drawn once per look instead and put
  // together at each paint: the empty groove from the handle on, the full one
  // before it, the handle where it stands. Only for the plain bar of the
  // program's style; pressed, focused or other bars are drawn by the style.
  bool paintFromLayers();
  QPixmap layer(QStyleOptionSlider option, QStyle::SubControls part, int value) const;
  struct Look {
    QSize size;
    qreal ratio = 0;
    qint64 palette = 0;
    QStyle::State state;
    int minimum = 0, maximum = 0;
    bool operator==(const Look &) const = default;
  };
  Look look_;
  QPixmap emptyGroove_, fullGroove_, handle_;
};

} // namespace ui
