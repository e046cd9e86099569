#pragma once
#include <memory>

namespace platform {

// Screen size in twips (logical pixels x 15); 12000 is the wide-screen threshold.
class Screen {
public:
  virtual ~Screen() = default;
  virtual double widthTwips() const = 0;
  virtual double heightTwips() const = 0;
  // The height left to windows by the desktop's panels.
  virtual double availableHeightTwips() const { return heightTwips(); }
  bool isWide() const { return widthTwips() > 12000; }
};

class DesktopScreen : public Screen {
public:
  double widthTwips() const override;
  double heightTwips() const override;
  double availableHeightTwips() const override;
};

Screen &screen();
void setScreen(std::unique_ptr<Screen> s);

} // namespace platform
