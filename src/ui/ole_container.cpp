/*
 * Builds the container as a plain widget placed in its container's widget, with an opaque
 * background and an accessible name.
 */
#include "ui/ole_container.h"

#include "ui/control_parts.h"

namespace ui {

OleContainer::OleContainer(Form &form, Container *container, QString name, int index)
    : WindowedControl(form, container, std::move(name), index,
                      new QWidget(parentWidget(container))) {
  widget_->setAutoFillBackground(true);
  widget_->setAccessibleName(QStringLiteral("OLE container"));
}

} // namespace ui
