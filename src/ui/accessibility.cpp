#include "ui/accessibility.h"

#include "ui/controls.h"
#include "ui/surface.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QGroupBox>

namespace ui {

namespace {

class WindowlessAccessible : public QAccessibleInterface {
public:
  explicit WindowlessAccessible(WindowlessControl *c) : control_(c) {}

  bool isValid() const override { return control_ && control_->container(); }
  QObject *object() const override { return nullptr; }
  QWindow *window() const override {
    QAccessibleInterface *p = parent();
    return p ? p->window() : nullptr;
  }
  QList<QPair<QAccessibleInterface *, QAccessible::Relation>>
  relations(QAccessible::Relation) const override {
    return {};
  }
  QAccessibleInterface *focusChild() const override { return nullptr; }
  QAccessibleInterface *childAt(int, int) const override { return nullptr; }
  QAccessibleInterface *parent() const override {
    QWidget *s = control_->container()->surface();
    return s ? QAccessible::queryAccessibleInterface(s) : nullptr;
  }
  QAccessibleInterface *child(int) const override { return nullptr; }
  int childCount() const override { return 0; }
  int indexOfChild(const QAccessibleInterface *) const override { return -1; }
  QString text(QAccessible::Text t) const override {
    if (t == QAccessible::Name)
      return control_->accessibleName();
    if (t == QAccessible::Description)
      return control_->toolTip();
    return {};
  }
  void setText(QAccessible::Text, const QString &) override {}
  QRect rect() const override {
    QWidget *s = control_->container()->surface();
    if (!s)
      return {};
    const QRect r = control_->pixelRect();
    return QRect(s->mapToGlobal(r.topLeft()), r.size());
  }
  QAccessible::Role role() const override {
    const QString k = control_->kindName();
    if (k == QLatin1String("label"))
      return QAccessible::StaticText;
    if (k == QLatin1String("line"))
      return QAccessible::Separator;
    return QAccessible::Graphic;
  }
  QAccessible::State state() const override {
    QAccessible::State s;
    s.invisible = !control_->visible();
    s.disabled = !control_->enabled();
    return s;
  }

private:
  WindowlessControl *control_;
};

// A container widget: its own widget children, then its windowless controls.
class SurfaceAccessible : public QAccessibleWidget {
public:
  SurfaceAccessible(QWidget *w, QAccessible::Role role) : QAccessibleWidget(w, role) {}

  int childCount() const override {
    return QAccessibleWidget::childCount() + static_cast<int>(windowless().size());
  }
  QAccessibleInterface *child(int index) const override {
    const int base = QAccessibleWidget::childCount();
    if (index < base)
      return QAccessibleWidget::child(index);
    const auto list = windowless();
    const size_t i = static_cast<size_t>(index - base);
    return i < list.size() ? list[i]->accessible() : nullptr;
  }
  int indexOfChild(const QAccessibleInterface *iface) const override {
    const auto list = windowless();
    for (size_t i = 0; i < list.size(); ++i)
      if (list[i]->accessible() == iface)
        return QAccessibleWidget::childCount() + static_cast<int>(i);
    return QAccessibleWidget::indexOfChild(iface);
  }
  QString text(QAccessible::Text t) const override {
    if (t == QAccessible::Name) {
      if (auto *g = qobject_cast<QGroupBox *>(widget()))
        return g->title();
    }
    return QAccessibleWidget::text(t);
  }

private:
  std::vector<WindowlessControl *> windowless() const {
    SurfaceHooks *h = surfaceHooks(widget());
    return h && h->owner ? h->owner->windowlessChildren() : std::vector<WindowlessControl *>{};
  }
};

QAccessibleInterface *factory(const QString &, QObject *object) {
  auto *w = qobject_cast<QWidget *>(object);
  if (!w || !surfaceHooks(w))
    return nullptr;
  const QAccessible::Role role = qobject_cast<QGroupBox *>(w) ? QAccessible::Grouping
                                 : w->isWindow()              ? QAccessible::Window
                                                              : QAccessible::Pane;
  return new SurfaceAccessible(w, role);
}

} // namespace

QAccessibleInterface *WindowlessControl::accessible() {
  if (!accessibleId_) {
    auto *iface = new WindowlessAccessible(this);
    accessibleId_ = QAccessible::registerAccessibleInterface(iface);
  }
  return QAccessible::accessibleInterface(accessibleId_);
}

void installAccessibility() {
  static bool done = false;
  if (!done) {
    QAccessible::installFactory(factory);
    done = true;
  }
}

} // namespace ui
