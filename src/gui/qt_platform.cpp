// SPDX-License-Identifier: GPL-3.0-or-later
#include "gui/qt_platform.h"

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

QT_PLATFORM::QT_PLATFORM(MAIN_WINDOW_VIEW& view, URL_OPENER open_url)
    : view_(view), open_url_(std::move(open_url)) {}

std::vector<LOG_LINE> QT_PLATFORM::log_selection() {
  return selected_log_lines(
      *view_.log_widget(),
      view_.application().main_window.log_control().lines());
}

bool QT_PLATFORM::open_url(std::string_view address) {
  return open_url_(QUrl(qt_text(address), QUrl::TolerantMode));
}

void QT_PLATFORM::carry_out(const PLATFORM_REQUEST& request) {
  switch (request.kind) {
    case REQUEST::show_message:
      show_message(request.text);
      break;
    case REQUEST::open_url:
      break;  // Opened when the core asked.
    case REQUEST::beep:
      QApplication::beep();
      break;
    case REQUEST::focus_input_line:
      view_.input_line_widget()->setFocus(Qt::OtherFocusReason);
      break;
    case REQUEST::focus_window:
      view_.setFocus(Qt::OtherFocusReason);
      break;
    case REQUEST::close_window:
      view_.allow_close();
      view_.close();
      break;
    case REQUEST::set_clipboard:
      set_clipboard(request.clipboard);
      break;
    case REQUEST::select_whole_log:
      select_all_from_top(*view_.log_widget());
      break;
    case REQUEST::select_whole_input_line:
      view_.input_line_widget()->selectAll();
      break;
    case REQUEST::choose_patient_file:
      view_.choose_patient_file();
      break;
  }
}

void QT_PLATFORM::show_message(std::string_view text) {
  // A message box with an OK button and no icon, owned by the window, with
  // the product's title. Its CR LF line breaks are shown as line breaks.
  QString message = qt_text(text);
  message.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
  QMessageBox box(QMessageBox::NoIcon,
                  qt_text(QUELM_MEDICAL_CALCULATOR_APPLICATION::product_title),
                  message, QMessageBox::Ok, &view_);
  view_.held_key_guard().exec_message_box(box);
}

void QT_PLATFORM::set_clipboard(const CLIPBOARD_CONTENT& content) {
  QGuiApplication::clipboard()->setMimeData(mime_data_of(content).release());
}
