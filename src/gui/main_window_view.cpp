// SPDX-License-Identifier: GPL-3.0-or-later
#include "gui/main_window_view.h"

#include <QApplication>
#include <QClipboard>
#include <QCloseEvent>
#include <QContextMenuEvent>
#include <QFile>
#include <QFileDialog>
#include <QFontInfo>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QMouseEvent>
#include <QPushButton>
#include <QScreen>
#include <QScrollArea>
#include <QStyle>
#include <QTextEdit>
#include <QTimer>
#include <QVBoxLayout>
#include <QWindow>

#include <algorithm>
#include <optional>

#include "gui/accessibility.h"
#include "gui/dialog_units.h"
#include "gui/finder_dialog.h"
#include "gui/focus_ring.h"
#include "gui/log_view.h"
#include "gui/menu_builder.h"
#include "gui/menu_keys.h"
#include "gui/qt_text.h"
#include "input/keyboard_map.h"
#include "record/patient_data.h"
#include "resources/dialog_template.h"
#include "resources/menus.h"

namespace {

QFont arial(double points) {
  QFont font(qt_text(window_fonts.face));
  font.setStyleHint(QFont::SansSerif);
  font.setPointSizeF(points);
  return font;
}

QFont window_font(int tenths_of_a_point) {
  return arial(tenths_of_a_point / 10.0);
}

// The log and the input line are white paper with black text whatever the
// desktop's theme, so that the log's colours stay legible.
void use_white_paper(QWidget& widget) {
  QPalette palette = widget.palette();
  palette.setColor(QPalette::Base, Qt::white);
  palette.setColor(QPalette::Text, Qt::black);
  widget.setPalette(palette);
}

// Makes a menu and its submenus show every separator: Qt would otherwise
// drop one that stands first, as the MODE menu's does.
void keep_separators(QMenu& menu) {
  menu.setSeparatorsCollapsible(false);
  for (QAction* action : menu.actions()) {
    if (action->menu() != nullptr) keep_separators(*action->menu());
  }
}

// Caption with the minimise button only: no close and no maximise button.
constexpr Qt::WindowFlags window_flags =
    Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
    Qt::WindowSystemMenuHint | Qt::WindowMinimizeButtonHint;

}  // namespace

MAIN_WINDOW_VIEW::MAIN_WINDOW_VIEW(std::string base_url, URL_OPENER open_url)
    : QDialog(nullptr, window_flags),
      platform_(*this, std::move(open_url)),
      requests_(platform_),
      application_(requests_, std::move(base_url)),
      snapshots_(application_.main_window, requests_),
      scan_codes_(QGuiApplication::platformName() == QLatin1String("xcb")
                      ? SCAN_CODES::x11_keycodes
                      : SCAN_CODES::unknown) {
  const DIALOG_TEMPLATE& dialog = main_window_template();
  setWindowTitle(qt_text(dialog.caption));
  application_.main_window.set_program_name(
      std::string(QUELM_MEDICAL_CALCULATOR_APPLICATION::product_title) + " " +
      QCoreApplication::applicationVersion().toStdString());

  // The template's size is the client area; the menu bar stands above it,
  // outside that area.
  auto* layout = new QVBoxLayout(this);
  layout->setContentsMargins(0, 0, 0, 0);
  layout->setSpacing(0);
  layout->setSizeConstraint(QLayout::SetFixedSize);
  menu_bar_ = new QMenuBar(this);
  add_menus(*menu_bar_, main_menu(), menu_handlers());
  layout->setMenuBar(menu_bar_);
  client_area_ = new QWidget(this);
  layout->addWidget(client_area_);
  create_controls();
  fit_to_screen(*layout);
  announcer_ = new ANNOUNCER(client_area_);
  new FOCUS_RING(client_area_);

  // The keyboard map needs the window's QWindow, which exists from here on.
  winId();
  windowHandle()->installEventFilter(this);
  // Installed last, so it sees the keys first: F10 and Shift+F10.
  windowHandle()->installEventFilter(new MENU_KEYS(*menu_bar_, *this));

  // The first tab stop of the template has the focus at start.
  log_->setFocus(Qt::OtherFocusReason);
  draw(snapshots_.whole());
}

void MAIN_WINDOW_VIEW::create_controls() {
  const DIALOG_TEMPLATE& dialog = main_window_template();
  // The dialog font sets the dialog units but draws nothing, so it is loaded
  // only where its base units are not known. Its face is the buttons' face,
  // which the window's first paint loads anyway.
  const QString face =
      QFontInfo(QFont(window_font(window_fonts.button_tenths), client_area_))
          .family();
  const std::optional<DIALOG_BASE_UNITS> known =
      known_base_units(face, dialog.font_points, client_area_->logicalDpiY());
  const DIALOG_BASE_UNITS units =
      known ? *known
            : dialog_base_units(arial(dialog.font_points), client_area_);
  client_area_->setFixedSize(
      units.to_pixels(QSize(dialog.width, dialog.height)));

  // Created in template order; the tab order is set after.
  for (const DIALOG_CONTROL& control : dialog.controls) {
    QWidget* widget = nullptr;
    switch (control.kind) {
      case CONTROL_KIND::output_log:
        log_ = new QTextEdit(client_area_);
        log_->setReadOnly(true);
        log_->setTextInteractionFlags(Qt::TextSelectableByMouse |
                                      Qt::TextSelectableByKeyboard);
        log_->setFocusPolicy(Qt::StrongFocus);
        log_->setTabChangesFocus(true);
        log_->setUndoRedoEnabled(false);
        // The core breaks its lines at a number of characters, which a line
        // of wide letters can still pass in pixels: such a line goes on in
        // the next row of the view rather than being cut at its right edge.
        // Every other line stands as the core wrote it.
        log_->setLineWrapMode(QTextEdit::WidgetWidth);
        log_->setWordWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
        log_->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
        log_->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
        log_->setFont(window_font(window_fonts.output_log_tenths));
        widget = log_;
        break;
      case CONTROL_KIND::input_line:
        input_line_ = new_read_only_line(client_area_);
        input_line_->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        input_line_->setFont(window_font(window_fonts.input_line_tenths));
        widget = input_line_;
        break;
      case CONTROL_KIND::push_button: {
        auto* button = new QPushButton(qt_text(control.text), client_area_);
        // Enter is ENTER of the calculator; it never presses a button.
        button->setAutoDefault(false);
        button->setDefault(false);
        button->setFont(window_font(window_fonts.button_tenths));
        connect(button, &QPushButton::clicked, this,
                [this, id = control.id] { command(id); });
        widget = button;
        break;
      }
    }
    if (control.kind != CONTROL_KIND::push_button) {
      // A right click on a text control reaches the window's menu.
      widget->setContextMenuPolicy(Qt::NoContextMenu);
      use_white_paper(*widget);
    }
    widget->setGeometry(units.to_pixels(
        QRect(control.x, control.y, control.width, control.height)));
    widget->setAccessibleName(qt_text(control.accessible_name));
    controls_.emplace_back(control.id, widget);
  }
  // Tab reads the window as it is seen, top down and left to right: the
  // input line, the log, then the keys row by row.
  std::vector<const DIALOG_CONTROL*> reading(dialog.controls.size());
  std::transform(dialog.controls.begin(), dialog.controls.end(),
                 reading.begin(), [](const DIALOG_CONTROL& c) { return &c; });
  std::stable_sort(reading.begin(), reading.end(),
                   [](const DIALOG_CONTROL* a, const DIALOG_CONTROL* b) {
                     return std::pair(a->y, a->x) < std::pair(b->y, b->x);
                   });
  for (std::size_t i = 1; i < reading.size(); ++i) {
    setTabOrder(control(reading[i - 1]->id), control(reading[i]->id));
  }
}

// Large text (a font DPI of 144 or 192) makes the template's area grow with
// its font. Where the window would then be larger than the screen, the area
// scrolls inside a window that fits it, and each control that takes the
// focus is scrolled into view; where it fits, the window is exactly the
// template's, as at 96 DPI.
void MAIN_WINDOW_VIEW::fit_to_screen(QVBoxLayout& layout) {
  const QScreen* shown_on = screen();
  if (shown_on == nullptr) return;
  // Room for the window manager's frame and title bar.
  constexpr QSize frame_allowance(16, 48);
  const QSize room = shown_on->availableGeometry().size() - frame_allowance;
  const int bar = menu_bar_->sizeHint().height();
  const QSize wanted(client_area_->width(), client_area_->height() + bar);
  if (wanted.width() <= room.width() && wanted.height() <= room.height()) {
    return;
  }
  auto* scroll = new QScrollArea(this);
  scroll->setFrameShape(QFrame::NoFrame);
  scroll->setFocusPolicy(Qt::NoFocus);
  layout.removeWidget(client_area_);
  scroll->setWidget(client_area_);
  layout.addWidget(scroll);
  layout.setSizeConstraint(QLayout::SetDefaultConstraint);
  const int bar_width = style()->pixelMetric(QStyle::PM_ScrollBarExtent);
  setFixedSize(std::min(wanted.width() + bar_width, room.width()),
               std::min(wanted.height() + bar_width, room.height()));
  connect(qApp, &QApplication::focusChanged, scroll,
          [scroll](QWidget*, QWidget* now) {
            if (now != nullptr && scroll->widget()->isAncestorOf(now)) {
              scroll->ensureWidgetVisible(now, 8, 8);
            }
          });
}

QWidget* MAIN_WINDOW_VIEW::control(int id) const {
  for (const auto& [control_id, widget] : controls_) {
    if (control_id == id) return widget;
  }
  return nullptr;
}

void MAIN_WINDOW_VIEW::command(int id) {
  perform([this, id] { application_.on_command(id); });
}

MENU_HANDLERS MAIN_WINDOW_VIEW::menu_handlers() {
  return {[this](int id) { command(id); }, [this] { open_finder(); }};
}

void MAIN_WINDOW_VIEW::open_finder() {
  if (finder_ != nullptr) {
    finder_->raise();
    return;
  }
  finder_ = new FINDER_DIALOG(
      this, [this](const QString& text) { announcer_->say(text); });
  finder_->setAttribute(Qt::WA_DeleteOnClose);
  connect(finder_, &QDialog::finished, this, [this] {
    const int chosen = finder_->chosen_command();
    finder_ = nullptr;
    if (chosen != 0) command(chosen);
  });
  finder_->open();
}

// The window as the snapshot has it, then the requests in the core's order
// (a message box waits here until it is closed), then the announcement, so
// that a screen reader says it after any message.
void MAIN_WINDOW_VIEW::draw(const EVENT_SNAPSHOT& snapshot) {
  if (snapshot.input_line != shown_input_line_) {
    input_line_->setText(QString::fromStdString(snapshot.input_line));
    shown_input_line_ = snapshot.input_line;
  }
  if (snapshot.log)
    show_log_lines(*log_, snapshot.log->lines, snapshot.log->change);
  for (const PLATFORM_REQUEST& request : snapshot.requests) {
    platform_.carry_out(request);
  }
  if (snapshot.announcement) {
    announcer_->say(QString::fromStdString(*snapshot.announcement));
  }
}

void MAIN_WINDOW_VIEW::paste(const QString& text) {
  perform([this, core_text = text.toStdString()] {
    application_.main_window.on_paste(core_text);
  });
}

void MAIN_WINDOW_VIEW::copy_selection() {
  if (input_line_->hasFocus()) {
    const std::string text = input_line_->selectedText().toStdString();
    if (text.empty()) return;
    platform_.set_clipboard(
        {text, {LOG_LINE{text, {}}}, COPIED_FROM::input_line});
    return;
  }
  perform([this] { application_.main_window.copy_selected_area(); });
}

bool MAIN_WINDOW_VIEW::on_middle_click(const QMouseEvent& event) {
  // The point in the window's own coordinates, as for the context menu.
  QWidget* target = childAt(event.position().toPoint());
  if (target != input_line_ && target != log_ && target != log_->viewport()) {
    return false;
  }
  QClipboard* clipboard = QGuiApplication::clipboard();
  if (!clipboard->supportsSelection()) return false;
  if (event.type() == QEvent::MouseButtonRelease) {
    paste(clipboard->text(QClipboard::Selection));
  }
  return true;
}

bool MAIN_WINDOW_VIEW::eventFilter(QObject* watched, QEvent* event) {
  if (watched != windowHandle()) return QDialog::eventFilter(watched, event);
  if ((event->type() == QEvent::MouseButtonPress ||
       event->type() == QEvent::MouseButtonRelease) &&
      static_cast<QMouseEvent*>(event)->button() == Qt::MiddleButton) {
    return on_middle_click(static_cast<QMouseEvent&>(*event));
  }
  if (event->type() != QEvent::KeyPress &&
      event->type() != QEvent::KeyRelease &&
      event->type() != QEvent::ShortcutOverride) {
    return QDialog::eventFilter(watched, event);
  }
  auto& key = static_cast<QKeyEvent&>(*event);
  if (held_key_guard_.ignore_on_window(key)) return true;
  if (key.keyCombination() == QKeyCombination(Qt::ControlModifier, Qt::Key_F)) {
    if (event->type() == QEvent::ShortcutOverride) event->accept();
    if (event->type() == QEvent::KeyPress) open_finder();
    return true;
  }
  // Paste and copy are the window's own: a paste goes to the core, and a
  // copy carries the copy commands' flavours (CR LF, HTML, RTF), never the
  // text controls' own.
  const bool pastes = key.matches(QKeySequence::Paste);
  const bool copies = key.matches(QKeySequence::Copy);
  const std::optional<KEY_INPUT> input = key_input_of(key, scan_codes_);
  // In the log, End and Ctrl+End move the caret as in any text area.
  const KEY_CONTEXT context{
      .press = key.isAutoRepeat() ? KEY_PRESS::repeated : KEY_PRESS::fresh,
      .in_log = log_->hasFocus()};
  const bool calculator_key =
      input && key_acts_on_calculator(input->virtual_key, input->text, context);
  // Keys the calculator has no use for (Tab, Space, arrows, letters ...) go
  // on to the focused control untouched.
  if (!pastes && !copies && !calculator_key) return false;
  // A key of the calculator is the calculator's alone: no shortcut takes it,
  // and the read-only controls and the buttons never see it. The dialog
  // handling that the map lets follow has nothing to do for these keys here:
  // no control has a mnemonic, and the text controls are read-only.
  if (event->type() == QEvent::ShortcutOverride) {
    event->accept();
  } else if (event->type() == QEvent::KeyPress) {
    // Each press acts once, auto-repeated ones included.
    if (pastes) {
      paste(QGuiApplication::clipboard()->text(QClipboard::Clipboard));
    } else if (copies) {
      copy_selection();
    } else {
      perform([this, &input, context] {
        application_.main_window.on_key_down(input->virtual_key, input->text,
                                             context);
      });
    }
  }
  return true;
}

void MAIN_WINDOW_VIEW::choose_patient_file() {
  // After the snapshot that asked for it is drawn, so that the dialog's
  // own events run outside it.
  QTimer::singleShot(0, this, [this] {
    const QString path = QFileDialog::getOpenFileName(
        this, QStringLiteral("Open Patient Data (FHIR)"), QString(),
        QStringLiteral("FHIR JSON files (*.json);;All files (*)"));
    if (!path.isEmpty()) open_patient_file(path);
  });
}

void MAIN_WINDOW_VIEW::open_patient_file(const QString& path) {
  QFile file(path);
  if (!file.open(QIODevice::ReadOnly)) {
    const std::string message =
        "The patient data was not opened: " + path.toStdString() +
        " cannot be read (" + file.errorString().toStdString() + ").";
    perform([this, message] {
      application_.main_window.services().show_message(message);
    });
    return;
  }
  // One byte more than the core reads, so that it can tell a file too
  // large without the whole file in memory.
  const QByteArray bytes =
      file.read(static_cast<qint64>(largest_record_file) + 1);
  perform([this, text = bytes.toStdString()] {
    application_.main_window.open_patient_data(text);
  });
}

void MAIN_WINDOW_VIEW::allow_close() {
  close_allowed_ = true;
}

void MAIN_WINDOW_VIEW::reject() {
  if (close_allowed_) QDialog::reject();
}

void MAIN_WINDOW_VIEW::closeEvent(QCloseEvent* event) {
  if (!close_allowed_) {
    event->ignore();
    return;
  }
  QDialog::closeEvent(event);
}

void MAIN_WINDOW_VIEW::contextMenuEvent(QContextMenuEvent* event) {
  QPoint position = event->globalPos();
  if (event->reason() == QContextMenuEvent::Keyboard) {
    // The Menu key and Shift+F10 open the menu at the centre of the focused
    // control, wherever the mouse pointer is.
    const QWidget* focused = focusWidget() != nullptr ? focusWidget() : this;
    position = focused->mapToGlobal(focused->rect().center());
  } else if (!rect().contains(event->pos())) {
    // A mouse request shows the menu only at a point inside the window. The
    // point is the window's own: where the window manager has put the
    // window may not have reached its geometry yet.
    return;
  }
  // Built afresh for each request and gone after it, like a loaded menu.
  QMenu menu(this);
  add_menu_items(menu, context_menu().items, menu_handlers());
  keep_separators(menu);
  menu.exec(position);
}
