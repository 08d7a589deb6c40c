// SPDX-License-Identifier: GPL-3.0-or-later
#include "gui/menu_builder.h"

#include <QAction>
#include <QApplication>
#include <QEvent>
#include <QFontMetrics>
#include <QMenu>
#include <QMenuBar>
#include <QProxyStyle>
#include <QScreen>
#include <QStyleFactory>
#include <QStyleOptionMenuItem>
#include <QVariant>

#include <algorithm>
#include <array>

#include "gui/qt_text.h"
#include "model/text_routines.h"

using namespace Qt::StringLiterals;

QString with_mnemonic(const MENU_ITEM& item) {
  QString shown;
  for (std::size_t i = 0; i < item.text.size();) {
    if (i == item.mnemonic) shown += u'&';
    const std::size_t length = std::max<std::size_t>(
        1, utf8_sequence_length(std::string_view(item.text).substr(i)));
    const QString character =
        QString::fromUtf8(item.text.data() + i, qsizetype(length));
    shown += character == u"&"_s ? u"&&"_s : character;
    i += length;
  }
  return shown;
}

namespace {

QString plain_text(const MENU_ITEM& item) {
  return QString::fromUtf8(item.text.data(), qsizetype(item.text.size()));
}

// A command's text as its menu shows it, with its mnemonic: a text wider
// than longest_item pixels loses its middle, so that the end, where the
// items of one menu differ ("Urine output per minute)"), stays in view and
// the menu fits beside its parent on a small screen. The item keeps its
// whole text as its tool tip.
constexpr int longest_item = 560;

QString shown_in(const QMenu& menu, const MENU_ITEM& item) {
  const QString whole = plain_text(item);
  const QString elided = QFontMetrics(menu.font())
                             .elidedText(whole, Qt::ElideMiddle, longest_item);
  const qsizetype cut = elided.indexOf(QChar(0x2026));
  if (elided == whole || cut < 0) return with_mnemonic(item);
  const QString head = elided.left(cut);
  const QString tail = elided.mid(cut + 1);
  const qsizetype letter =
      item.mnemonic == std::string::npos
          ? -1
          : QString::fromUtf8(item.text.data(), qsizetype(item.mnemonic))
                .size();
  const auto escaped = [](QString text) { return text.replace(u'&', u"&&"_s); };
  if (letter >= 0 && letter < head.size()) {
    return escaped(head.left(letter)) + u'&' + escaped(head.mid(letter)) +
           QChar(0x2026) + escaped(tail);
  }
  const qsizetype tail_start = whole.size() - tail.size();
  if (letter >= tail_start) {
    return escaped(head) + QChar(0x2026) +
           escaped(tail.left(letter - tail_start)) + u'&' +
           escaped(tail.mid(letter - tail_start));
  }
  return escaped(head) + QChar(0x2026) + escaped(tail);
}

// The property of an action that holds its text as its menu shows it,
// where that differs from its whole text.
constexpr const char* shown_property = "quelm_shown_text";

// Draws a menu item whose action carries a shown text (a long command with
// its middle left out) with that text, and sizes it so, while the action
// keeps its whole text: screen readers take a menu item's name from its
// action's text, and read it whole.
class SHOWN_TEXT_MENU_STYLE : public QProxyStyle {
 public:
  using QProxyStyle::QProxyStyle;

  void drawControl(ControlElement element, const QStyleOption* option,
                   QPainter* painter, const QWidget* widget) const override {
    const auto* item = qstyleoption_cast<const QStyleOptionMenuItem*>(option);
    if (element == CE_MenuItem && item != nullptr) {
      if (const QString shown = shown_text(widget, item->text);
          !shown.isEmpty()) {
        QStyleOptionMenuItem copy(*item);
        copy.text = shown;
        QProxyStyle::drawControl(element, &copy, painter, widget);
        return;
      }
    }
    QProxyStyle::drawControl(element, option, painter, widget);
  }

  // The menu measures the item's text before it asks its size: the shown
  // text is narrower by the difference.
  QSize sizeFromContents(ContentsType type, const QStyleOption* option,
                         const QSize& size,
                         const QWidget* widget) const override {
    const auto* item = qstyleoption_cast<const QStyleOptionMenuItem*>(option);
    if (type == CT_MenuItem && item != nullptr) {
      if (const QString shown = shown_text(widget, item->text);
          !shown.isEmpty()) {
        const QFontMetrics metrics(item->font);
        const int narrower =
            metrics.size(Qt::TextShowMnemonic, item->text).width() -
            metrics.size(Qt::TextShowMnemonic, shown).width();
        QStyleOptionMenuItem copy(*item);
        copy.text = shown;
        return QProxyStyle::sizeFromContents(type, &copy,
                                             size - QSize(narrower, 0), widget);
      }
    }
    return QProxyStyle::sizeFromContents(type, option, size, widget);
  }

 private:
  static QString shown_text(const QWidget* widget, const QString& text) {
    if (widget == nullptr) return {};
    for (const QAction* action : widget->actions()) {
      if (action->text() == text) {
        return action->property(shown_property).toString();
      }
    }
    return {};
  }
};

// One style for every menu with a shortened item, on the application's
// own, so that every other pixel is drawn as before.
QStyle* shown_text_menu_style() {
  static QStyle* const style = [] {
    auto* made = new SHOWN_TEXT_MENU_STYLE(
        QStyleFactory::create(QApplication::style()->name()));
    made->setParent(qApp);
    return made;
  }();
  return style;
}

}  // namespace

QRect submenu_place(const QRect& placed, const QRect& parent_menu,
                    const QRect& parent_item, const QRect& screen) {
  if (!placed.intersects(parent_item)) return placed;
  const QSize size = placed.size();
  // The vertical position Qt chose, kept on the screen.
  const int top =
      std::clamp(placed.top(), screen.top(),
                 std::max(screen.top(), screen.bottom() + 1 - size.height()));
  const int left =
      std::clamp(placed.left(), screen.left(),
                 std::max(screen.left(), screen.right() + 1 - size.width()));
  const std::array<QRect, 4> candidates = {
      QRect(QPoint(parent_menu.right() + 1, top), size),
      QRect(QPoint(parent_menu.left() - size.width(), top), size),
      QRect(QPoint(left, parent_item.bottom() + 1), size),
      QRect(QPoint(left, parent_item.top() - size.height()), size),
  };
  for (const QRect& candidate : candidates) {
    if (screen.contains(candidate) && !candidate.intersects(parent_item)) {
      return candidate;
    }
  }
  return placed;
}

namespace {

// Moves a submenu, as it is shown, off the item that opened it.
class SUBMENU_PLACEMENT : public QObject {
 public:
  using QObject::QObject;

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override {
    if (event->type() != QEvent::Show) return false;
    auto* submenu = qobject_cast<QMenu*>(watched);
    auto* parent = submenu != nullptr
                       ? qobject_cast<QMenu*>(submenu->parentWidget())
                       : nullptr;
    if (parent == nullptr || submenu->screen() == nullptr) return false;
    const QRect item = parent->actionGeometry(submenu->menuAction());
    const QRect placed =
        submenu_place(submenu->geometry(), parent->geometry(),
                      QRect(parent->mapToGlobal(item.topLeft()), item.size()),
                      submenu->screen()->availableGeometry());
    if (placed != submenu->geometry()) submenu->move(placed.topLeft());
    return false;
  }
};

}  // namespace

void add_menu_items(QMenu& menu, const std::vector<MENU_ITEM>& items,
                    const MENU_HANDLERS& handlers) {
  for (const MENU_ITEM& item : items) {
    const QString text = with_mnemonic(item);
    switch (item.kind) {
      case MENU_ITEM_KIND::separator:
        menu.addSeparator();
        break;
      case MENU_ITEM_KIND::popup: {
        QMenu* submenu = menu.addMenu(text);
        submenu->installEventFilter(new SUBMENU_PLACEMENT(submenu));
        add_menu_items(*submenu, item.items, handlers);
        break;
      }
      case MENU_ITEM_KIND::command: {
        // The action keeps the whole text, which screen readers read; a
        // text too wide for the menu is drawn with its middle left out.
        QAction* action = menu.addAction(text);
        const QString shown = shown_in(menu, item);
        if (shown != text) {
          action->setProperty(shown_property, shown);
          action->setToolTip(plain_text(item));
          action->setStatusTip(plain_text(item));
          menu.setToolTipsVisible(true);
          menu.setStyle(shown_text_menu_style());
        }
        action->setData(item.command);
        QObject::connect(action, &QAction::triggered, action,
                         [on_command = handlers.on_command,
                          command = item.command] { on_command(command); });
        break;
      }
      case MENU_ITEM_KIND::finder: {
        QAction* action = menu.addAction(text);
        // Shown beside the item; the window itself takes the key, since
        // the menu's items are made only when it first opens.
        action->setShortcut(QKeySequence(qt_text(finder_shortcut)));
        action->setShortcutContext(Qt::WidgetShortcut);
        QObject::connect(action, &QAction::triggered, action,
                         [on_find = handlers.on_find] { on_find(); });
        break;
      }
    }
  }
}

void add_menus(QMenuBar& menu_bar, const std::vector<MENU_ITEM>& popups,
               const MENU_HANDLERS& handlers) {
  for (const MENU_ITEM& popup : popups) {
    QMenu* menu = menu_bar.addMenu(with_mnemonic(popup));
    QObject::connect(
        menu, &QMenu::aboutToShow, menu,
        [menu, &popup, handlers] {
          add_menu_items(*menu, popup.items, handlers);
        },
        Qt::SingleShotConnection);
  }
}
