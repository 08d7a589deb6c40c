// SPDX-License-Identifier: GPL-3.0-or-later
// The desktop window: draws dialog template 101 and menus 130 and 131 from
// their data, turns every button, menu item and key into one call of the
// core, and draws the snapshot that each call returns (draw). It keeps no
// calculator state of its own and never reads its widgets back as state.
#pragma once

#include <QDialog>

#include <string>
#include <utility>
#include <vector>

#include "app/application.h"
#include "app/snapshot.h"
#include "gui/held_key_guard.h"
#include "gui/key_translation.h"
#include "gui/menu_builder.h"
#include "gui/qt_platform.h"

class ANNOUNCER;
class FINDER_DIALOG;
class QLineEdit;
class QMouseEvent;
class QMenuBar;
class QTextEdit;
class QVBoxLayout;

class MAIN_WINDOW_VIEW : public QDialog {
  Q_OBJECT

 public:
  // base_url is the address of the product's pages, ending with "/".
  explicit MAIN_WINDOW_VIEW(std::string base_url,
                            URL_OPENER open_url = desktop_url_opener());

  // A button or menu command: the core's event table, then the
  // application's commands.
  void command(int id);

  // A paste into the window: the core takes a number and refuses anything
  // else with a message.
  void paste(const QString& text);

  // MODE > Find Calculation... or Ctrl+F: the finder, window-modal; the
  // calculation chosen in it starts by its menu command.
  void open_finder();
  FINDER_DIALOG* finder() const { return finder_; }

  // EXIT asked to close: only now does the window accept closing.
  void allow_close();

  // FILE > Open Patient Data (FHIR)...: a file dialog, then the file chosen
  // is read (open_patient_file). The file is read here and handed to the
  // core as text; it is never written.
  void choose_patient_file();
  void open_patient_file(const QString& path);

  const QUELM_MEDICAL_CALCULATOR_APPLICATION& application() const {
    return application_;
  }
  HELD_KEY_GUARD& held_key_guard() { return held_key_guard_; }
  // A control of the template by its id; null for an unknown id.
  QWidget* control(int id) const;
  QLineEdit* input_line_widget() const { return input_line_; }
  QTextEdit* log_widget() const { return log_; }
  QMenuBar* menu_bar() const { return menu_bar_; }
  // The template's area below the menu bar, where the controls stand.
  QWidget* client_area() const { return client_area_; }

 public Q_SLOTS:
  // Escape and the dialog's other cancel paths never close the window.
  void reject() override;

 protected:
  // The keyboard map, on the window's QWindow: it sees every key of this
  // window once, before the focused control, and no key of a message box or
  // a menu.
  bool eventFilter(QObject* watched, QEvent* event) override;
  // Every close request of the window manager (Alt+F4, a close button that
  // the window manager draws anyway) ends here.
  void closeEvent(QCloseEvent* event) override;
  // A right click anywhere on the window, the keyboard's Menu key or
  // Shift+F10.
  void contextMenuEvent(QContextMenuEvent* event) override;

 private:
  void create_controls();
  MENU_HANDLERS menu_handlers();
  void fit_to_screen(QVBoxLayout& layout);
  bool on_key_event(const QKeyEvent& event);
  // Ctrl+C or Ctrl+Insert: the selection of the focused text control, in the
  // copy commands' flavours.
  void copy_selection();
  // A middle click on a text control pastes the primary selection.
  bool on_middle_click(const QMouseEvent& event);
  // Runs one event of the core and draws its snapshot.
  template <typename EVENT_FUNCTION>
  void perform(EVENT_FUNCTION&& event) {
    draw(snapshots_.after(std::forward<EVENT_FUNCTION>(event)));
  }
  void draw(const EVENT_SNAPSHOT& snapshot);

  HELD_KEY_GUARD held_key_guard_;
  QT_PLATFORM platform_;
  REQUEST_COLLECTOR requests_;
  QUELM_MEDICAL_CALCULATOR_APPLICATION application_;
  SNAPSHOT_TAKER snapshots_;
  const SCAN_CODES scan_codes_;
  bool close_allowed_ = false;

  QMenuBar* menu_bar_ = nullptr;
  QWidget* client_area_ = nullptr;
  QLineEdit* input_line_ = nullptr;
  QTextEdit* log_ = nullptr;
  ANNOUNCER* announcer_ = nullptr;
  FINDER_DIALOG* finder_ = nullptr;
  std::vector<std::pair<int, QWidget*>> controls_;  // Template id, widget.

  // What the input line shows, so that it is set only when the core's
  // changed and the user's selection survives other events.
  std::string shown_input_line_;
};
