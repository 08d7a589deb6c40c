// SPDX-License-Identifier: GPL-3.0-or-later
#include "gui/focus_ring.h"

#include <QApplication>
#include <QPainter>
#include <QPen>

FOCUS_RING::FOCUS_RING(QWidget* area) : QWidget(area) {
  setAttribute(Qt::WA_TransparentForMouseEvents);
  setFocusPolicy(Qt::NoFocus);
  hide();
  connect(qApp, &QApplication::focusChanged, this,
          [this](QWidget*, QWidget* now) { follow(now); });
}

void FOCUS_RING::follow(QWidget* focused) {
  // The log's focus may sit on its viewport: the control is the child of
  // the area that holds it.
  QWidget* control = focused;
  while (control != nullptr && control->parentWidget() != parentWidget()) {
    control = control->parentWidget();
  }
  if (control == nullptr || control == this) {
    hide();
    return;
  }
  setGeometry(control->geometry());
  raise();
  show();
  update();
}

void FOCUS_RING::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  QPen pen{QColor(colour)};
  pen.setWidth(width);
  pen.setJoinStyle(Qt::MiterJoin);
  painter.setPen(pen);
  painter.drawRect(QRectF(rect()).adjusted(width / 2.0, width / 2.0,
                                           -width / 2.0, -width / 2.0));
}
