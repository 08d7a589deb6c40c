// SPDX-License-Identifier: GPL-3.0-or-later
#include "gui/finder_dialog.h"

#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QVBoxLayout>

#include <algorithm>

#include "gui/qt_text.h"
#include "guided/find_calculation.h"
#include "guided/mode_table.h"

using namespace Qt::StringLiterals;

FINDER_DIALOG::FINDER_DIALOG(QWidget* parent, ANNOUNCE announce)
    : QDialog(parent), announce_(std::move(announce)) {
  setWindowTitle(u"Find Calculation"_s);
  auto* layout = new QVBoxLayout(this);
  auto* prompt =
      new QLabel(u"Type words of the calculation's name, method or author:"_s);
  query_ = new QLineEdit;
  query_->setAccessibleName(u"Find calculation"_s);
  prompt->setBuddy(query_);
  list_ = new QListWidget;
  list_->setAccessibleName(u"Calculations found"_s);
  list_->setFocusPolicy(Qt::NoFocus);
  list_->setMinimumWidth(460);
  list_->setWordWrap(true);
  count_ = new QLabel;
  layout->addWidget(prompt);
  layout->addWidget(query_);
  layout->addWidget(count_);
  layout->addWidget(list_);
  query_->installEventFilter(this);
  connect(query_, &QLineEdit::textChanged, this, &FINDER_DIALOG::narrow);
  connect(list_, &QListWidget::itemActivated, this, &FINDER_DIALOG::choose);
  narrow({});
}

void FINDER_DIALOG::narrow(const QString& query) {
  list_->clear();
  const std::vector<const MODE_ROW*> found =
      find_calculations(query.toStdString());
  for (const MODE_ROW* row : found) {
    auto* item = new QListWidgetItem(qt_text(finder_label(*row)), list_);
    item->setData(Qt::UserRole, row->menu_130_command);
  }
  if (!found.empty()) list_->setCurrentRow(0);
  const QString count = qt_text(finder_count_text(found.size()));
  count_->setText(count);
  if (announce_ && !query.isEmpty()) {
    announce_(found.empty() ? count
                            : count + u": "_s + list_->currentItem()->text());
  }
}

void FINDER_DIALOG::say_current() {
  if (announce_ && list_->currentItem() != nullptr) {
    announce_(list_->currentItem()->text() + u", "_s +
              QString::number(list_->currentRow() + 1) + u" of "_s +
              QString::number(list_->count()));
  }
}

void FINDER_DIALOG::choose() {
  if (list_->currentItem() == nullptr) return;
  chosen_command_ = list_->currentItem()->data(Qt::UserRole).toInt();
  accept();
}

bool FINDER_DIALOG::eventFilter(QObject* watched, QEvent* event) {
  if (watched != query_ || event->type() != QEvent::KeyPress) {
    return QDialog::eventFilter(watched, event);
  }
  const auto& key = static_cast<const QKeyEvent&>(*event);
  const int rows = list_->count();
  int row = list_->currentRow();
  switch (key.key()) {
    case Qt::Key_Down:
      row = std::min(row + 1, rows - 1);
      break;
    case Qt::Key_Up:
      row = std::max(row - 1, 0);
      break;
    case Qt::Key_PageDown:
      row = std::min(row + 10, rows - 1);
      break;
    case Qt::Key_PageUp:
      row = std::max(row - 10, 0);
      break;
    case Qt::Key_Return:
    case Qt::Key_Enter:
      choose();
      return true;
    default:
      return false;
  }
  if (rows > 0 && row != list_->currentRow()) {
    list_->setCurrentRow(row);
    say_current();
  }
  return true;
}
