// SPDX-License-Identifier: GPL-3.0-or-later
// What the window tests share: finding a menu action by its command, typing
// a sequence of keys into the window as a user would, and answering the
// message boxes that an action opens.
#pragma once

#include <QAction>
#include <QApplication>
#include <QMenu>
#include <QMessageBox>
#include <QPointer>
#include <QStringList>
#include <QTest>
#include <QTimer>
#include <QWindow>

// The command item of a menu tree, searched depth first; null if absent.
inline QAction* find_action(const QList<QAction*>& actions, int command) {
  for (QAction* action : actions) {
    if (action->menu() != nullptr) {
      // A menu makes its items when it is about to show, as opening it does.
      Q_EMIT action->menu()->aboutToShow();
      if (QAction* found = find_action(action->menu()->actions(), command)) {
        return found;
      }
    } else if (!action->isSeparator() && action->data().toInt() == command) {
      return action;
    }
  }
  return nullptr;
}

// Presses keys through the window's QWindow, so that they pass the window's
// key filter. Tokens, separated by blanks: a digit or "." on the main
// keyboard; KP followed by a digit, ".", "Del" (the decimal key with Num Lock
// off), "+" or "Enter" on the keypad; Enter, Esc, BS, Del, End, Tab, Space;
// Ctrl+ or Alt+ before a token, and Ctrl+Break.
inline void type_keys(QWindow* window, const QString& tokens) {
  for (QString token : tokens.split(u' ', Qt::SkipEmptyParts)) {
    Qt::KeyboardModifiers modifiers;
    if (token == QStringLiteral("Ctrl+Break")) {
      QTest::keyClick(window, Qt::Key_Pause, Qt::ControlModifier);
      continue;
    }
    if (token.startsWith(QStringLiteral("Ctrl+"))) {
      modifiers |= Qt::ControlModifier;
      token.remove(0, 5);
    } else if (token.startsWith(QStringLiteral("Alt+"))) {
      modifiers |= Qt::AltModifier;
      token.remove(0, 4);
    }
    if (token.startsWith(QStringLiteral("KP"))) {
      modifiers |= Qt::KeypadModifier;
      token.remove(0, 2);
    }
    static const QList<std::pair<QString, Qt::Key>> named = {
        {QStringLiteral("."), Qt::Key_Period},
        {QStringLiteral("+"), Qt::Key_Plus},
        {QStringLiteral("Enter"), Qt::Key_Enter},
        {QStringLiteral("Return"), Qt::Key_Return},
        {QStringLiteral("Esc"), Qt::Key_Escape},
        {QStringLiteral("BS"), Qt::Key_Backspace},
        {QStringLiteral("Del"), Qt::Key_Delete},
        {QStringLiteral("End"), Qt::Key_End},
        {QStringLiteral("Home"), Qt::Key_Home},
        {QStringLiteral("Z"), Qt::Key_Z},
        {QStringLiteral("Tab"), Qt::Key_Tab},
        {QStringLiteral("Space"), Qt::Key_Space},
    };
    Qt::Key key = Qt::Key_unknown;
    if (token.size() == 1 && token[0].isDigit()) {
      key = static_cast<Qt::Key>(Qt::Key_0 + token[0].digitValue());
    }
    for (const auto& [name, named_key] : named) {
      if (token == name) key = named_key;
    }
    QVERIFY2(key != Qt::Key_unknown, qPrintable(token));
    QTest::keyClick(window, key, modifiers);
  }
}

// Answers every message box that opens while it lives: records its text,
// optionally first sends auto-repeated Enter presses to it (as a held key
// does), then presses Enter on the box's own window.
class MESSAGE_BOX_ANSWERER : public QObject {
 public:
  explicit MESSAGE_BOX_ANSWERER(int repeats_before_answer = 0)
      : repeats_before_answer_(repeats_before_answer) {
    connect(&timer_, &QTimer::timeout, this, &MESSAGE_BOX_ANSWERER::poll);
    timer_.start(10);
  }

  QStringList texts;
  bool open_after_repeats = false;  // The box outlived the repeated presses.

 private:
  void poll() {
    auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
    if (box == nullptr || !box->isVisible() || box == answered_) return;
    answered_ = box;
    texts << box->text();
    QWindow* window = box->windowHandle();
    for (int i = 0; i < repeats_before_answer_; ++i) {
      QTest::simulateEvent(window, true, Qt::Key_Return, {},
                           QStringLiteral("\r"), true);
      QTest::simulateEvent(window, false, Qt::Key_Return, {},
                           QStringLiteral("\r"), true);
    }
    open_after_repeats = box->isVisible();
    QTest::keyClick(window, Qt::Key_Return);
  }

  QTimer timer_;
  QPointer<QMessageBox> answered_;
  int repeats_before_answer_;
};
