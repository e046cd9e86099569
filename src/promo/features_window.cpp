// The features window: writes the embedded page into the Windows folder at
// every load and shows it.
#include "promo/features_window.h"

#include "platform/resources.h"
#include "platform/windows_dir.h"
#include "ui/msgbox.h"
#include "ui/web_browser.h"

void Form16::show() {
  const bool fresh = !isLoaded();
  load();
  if (fresh && !pageShown_) {
    // The message has been shown; the program goes on without the window.
    unload();
    return;
  }
  Form::show();
}

void Form16::Form_Load() {
  pageShown_ = false;
  move(5900, 500);
  // Written beside any older copy and renamed over it, so an edited or
  // half-written page never survives. A folder that cannot take it is
  // reported, and the window stays closed.
  const QString path = platform::windowsPath(QStringLiteral("Features.html"));
  const platform::WriteResult written =
      platform::writeFileAtomically(path, platform::loadResData(platform::ResFeatures));
  if (!written.ok) {
    ui::MsgBox(written.error);
    return;
  }
  WebBrowser1->navigate(path);
  pageShown_ = true;
}
