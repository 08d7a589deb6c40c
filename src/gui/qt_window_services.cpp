// SPDX-License-Identifier: GPL-3.0-or-later
#include "gui/qt_window_services.h"

#include <QApplication>
#include <QClipboard>
#include <QDesktopServices>
#include <QGuiApplication>
#include <QLineEdit>
#include <QMessageBox>
#include <QMimeData>
#include <QTextEdit>

#include "app/application.h"
#include "gui/clipboard_formats.h"
#include "gui/held_key_guard.h"
#include "gui/log_view.h"
#include "gui/main_window_view.h"
#include "gui/qt_text.h"

URL_OPENER desktop_url_opener() {
  return [](const QUrl& address) { return QDesktopServices::openUrl(address); };
}

QT_WINDOW_SERVICES::QT_WINDOW_SERVICES(MAIN_WINDOW_VIEW& view,
                                       URL_OPENER open_url)
    : view_(view), open_url_(std::move(open_url)) {}

void QT_WINDOW_SERVICES::show_message(std::string_view text) {
  // A message box with an OK button and no icon, owned by the window, with
  // the product's title. Its CR LF line breaks are shown as line breaks.
  QString message = qt_text(text);
  message.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
  QMessageBox box(QMessageBox::NoIcon,
                  qt_text(QUELM_MEDICAL_CALCULATOR_APPLICATION::product_title),
                  message, QMessageBox::Ok, &view_);
  view_.held_key_guard().exec_message_box(box);
}

void QT_WINDOW_SERVICES::focus_input_line() {
  view_.input_line_widget()->setFocus(Qt::OtherFocusReason);
}

void QT_WINDOW_SERVICES::focus_window() {
  view_.setFocus(Qt::OtherFocusReason);
}

bool QT_WINDOW_SERVICES::open_url(std::string_view address) {
  return open_url_(QUrl(qt_text(address), QUrl::TolerantMode));
}

void QT_WINDOW_SERVICES::beep() {
  QApplication::beep();
}

void QT_WINDOW_SERVICES::close_window() {
  view_.allow_close();
  view_.close();
}

void QT_WINDOW_SERVICES::set_clipboard(const CLIPBOARD_CONTENT& content) {
  QGuiApplication::clipboard()->setMimeData(mime_data_of(content).release());
}

std::vector<LOG_LINE> QT_WINDOW_SERVICES::log_selection() {
  return selected_log_lines(
      *view_.log_widget(),
      view_.application().main_window.log_control().lines());
}

void QT_WINDOW_SERVICES::select_whole_log() {
  select_all_from_top(*view_.log_widget());
}

void QT_WINDOW_SERVICES::select_whole_input_line() {
  view_.input_line_widget()->selectAll();
}
