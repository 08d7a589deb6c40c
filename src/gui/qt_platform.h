// SPDX-License-Identifier: GPL-3.0-or-later
// The desktop as the window's platform: it answers what an event must know
// at once (the user's selection in the log, whether a browser opened a page)
// and carries out the requests of a snapshot with real widgets: message
// boxes, focus, the clipboard, selections and closing the window. It decides
// nothing about the calculator.
#pragma once

#include <QUrl>

#include <functional>

#include "app/snapshot.h"

class MAIN_WINDOW_VIEW;

// Opens an address; true when a browser was started. The window passes
// QDesktopServices::openUrl, tests a recorder.
using URL_OPENER = std::function<bool(const QUrl& address)>;
URL_OPENER desktop_url_opener();

class QT_PLATFORM : public PLATFORM_ANSWERS {
 public:
  QT_PLATFORM(MAIN_WINDOW_VIEW& view, URL_OPENER open_url);

  std::vector<LOG_LINE> log_selection() override;
  // Opens the page at once: the window says so when no browser could.
  bool open_url(std::string_view address) override;

  // Carries out one request of a snapshot. A page to open was opened when
  // the core asked; a modal message box returns when it is closed.
  void carry_out(const PLATFORM_REQUEST& request);
  void set_clipboard(const CLIPBOARD_CONTENT& content);

 private:
  void show_message(std::string_view text);

  MAIN_WINDOW_VIEW& view_;
  URL_OPENER open_url_;
};
