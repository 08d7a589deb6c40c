// SPDX-License-Identifier: GPL-3.0-or-later
#include "gui/menu_builder.h"

#include <QAction>
#include <QMenu>
#include <QMenuBar>

#include <algorithm>

#include "app/text_routines.h"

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

void add_menu_items(QMenu& menu, const std::vector<MENU_ITEM>& items,
                    const COMMAND_HANDLER& on_command) {
  for (const MENU_ITEM& item : items) {
    const QString text = with_mnemonic(item);
    switch (item.kind) {
      case MENU_ITEM_KIND::separator:
        menu.addSeparator();
        break;
      case MENU_ITEM_KIND::popup:
        add_menu_items(*menu.addMenu(text), item.items, on_command);
        break;
      case MENU_ITEM_KIND::command: {
        QAction* action = menu.addAction(text);
        action->setData(item.command);
        QObject::connect(
            action, &QAction::triggered, action,
            [on_command, command = item.command] { on_command(command); });
        break;
      }
    }
  }
}

void add_menus(QMenuBar& menu_bar, const std::vector<MENU_ITEM>& popups,
               const COMMAND_HANDLER& on_command) {
  for (const MENU_ITEM& popup : popups) {
    QMenu* menu = menu_bar.addMenu(with_mnemonic(popup));
    QObject::connect(
        menu, &QMenu::aboutToShow, menu,
        [menu, &popup, on_command] {
          add_menu_items(*menu, popup.items, on_command);
        },
        Qt::SingleShotConnection);
  }
}
