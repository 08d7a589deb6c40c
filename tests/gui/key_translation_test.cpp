// SPDX-License-Identifier: GPL-3.0-or-later
// The key translation, with key events built by hand as X11 and Qt Test
// deliver them, native fields included (values observed under Xvfb, us
// layout).
#include <QKeyEvent>
#include <QTest>

#include <string>

#include "gui/key_translation.h"
#include "input/keyboard_map.h"

namespace {

constexpr int none = -1;

}  // namespace

using namespace Qt::StringLiterals;

class KEY_TRANSLATION_TEST : public QObject {
  Q_OBJECT

 private Q_SLOTS:
  void translates_keys_to_virtual_keys_data();
  void translates_keys_to_virtual_keys();
  void shortcuts_type_no_text_and_alt_keys_do_not_reach_the_core();
};

void KEY_TRANSLATION_TEST::translates_keys_to_virtual_keys_data() {
  QTest::addColumn<int>("key");
  QTest::addColumn<int>("modifiers");
  QTest::addColumn<uint>("scan_code");
  QTest::addColumn<uint>("keysym");
  QTest::addColumn<bool>("x11");
  QTest::addColumn<int>("expected");

  const int shift = Qt::ShiftModifier;
  const int ctrl = Qt::ControlModifier;
  const int keypad = Qt::KeypadModifier;
  using namespace virtual_key;
  // clang-format off
  QTest::newRow("main 5") << int(Qt::Key_5) << 0 << 14u << 0x35u << true << digit_0 + 5;
  QTest::newRow("main 0") << int(Qt::Key_0) << 0 << 19u << 0x30u << true << digit_0;
  QTest::newRow("Shift+1 is 1 by its key code") << int(Qt::Key_Exclam) << shift << 10u << 0x21u << true << digit_0 + 1;
  QTest::newRow("Shift+0 is 0 by its key code") << int(Qt::Key_ParenRight) << shift << 19u << 0x29u << true << digit_0;
  QTest::newRow("unshifted AZERTY 1") << int(Qt::Key_Ampersand) << 0 << 10u << 0x26u << true << digit_0 + 1;
  QTest::newRow("Shift+5 without key codes") << int(Qt::Key_Percent) << shift << 0u << 0u << false << none;
  QTest::newRow("scan code of another platform") << int(Qt::Key_Q) << 0 << 16u << 0x71u << false << none;
  QTest::newRow("Ctrl+3 from Qt Test") << int(Qt::Key_3) << ctrl << 0u << 0u << false << digit_0 + 3;
  QTest::newRow("Alt+1 is a system key") << int(Qt::Key_1) << int(Qt::AltModifier) << 10u << 0x31u << true << none;
  QTest::newRow("keypad 7") << int(Qt::Key_7) << keypad << 79u << 0xffb7u << true << numpad_0 + 7;
  QTest::newRow("keypad 0") << int(Qt::Key_0) << keypad << 90u << 0xffb0u << true << numpad_0;
  QTest::newRow("keypad decimal, Num Lock on") << int(Qt::Key_Period) << keypad << 91u << 0xffaeu << true << decimal;
  QTest::newRow("keypad decimal, Num Lock off, is Delete") << int(Qt::Key_Delete) << keypad << 91u << 0xff9fu << true << delete_key;
  QTest::newRow("keypad decimal comma") << int(Qt::Key_Comma) << keypad << 91u << 0xffacu << true << decimal;
  QTest::newRow("keypad 1, Num Lock off, is End") << int(Qt::Key_End) << keypad << 87u << 0xff9cu << true << end;
  QTest::newRow("keypad 5, Num Lock off") << int(Qt::Key_Clear) << keypad << 84u << 0xff9du << true << none;
  QTest::newRow("keypad Enter") << int(Qt::Key_Enter) << keypad << 104u << 0xff8du << true << return_key;
  QTest::newRow("keypad plus") << int(Qt::Key_Plus) << keypad << 86u << 0xffabu << true << none;
  QTest::newRow("main period") << int(Qt::Key_Period) << 0 << 60u << 0x2eu << true << period;
  QTest::newRow("main minus") << int(Qt::Key_Minus) << 0 << 20u << 0x2du << true << none;
  QTest::newRow("Return") << int(Qt::Key_Return) << 0 << 36u << 0xff0du << true << return_key;
  QTest::newRow("Backspace") << int(Qt::Key_Backspace) << 0 << 22u << 0xff08u << true << back;
  QTest::newRow("Delete") << int(Qt::Key_Delete) << 0 << 119u << 0xffffu << true << delete_key;
  QTest::newRow("Escape") << int(Qt::Key_Escape) << 0 << 9u << 0xff1bu << true << escape;
  QTest::newRow("End") << int(Qt::Key_End) << 0 << 115u << 0xff57u << true << end;
  QTest::newRow("Ctrl+Break on X11 is key 0") << 0 << ctrl << 127u << 0xff6bu << true << cancel;
  QTest::newRow("Ctrl+Break from Qt Test") << int(Qt::Key_Pause) << ctrl << 0u << 0u << false << cancel;
  QTest::newRow("Pause alone") << int(Qt::Key_Pause) << 0 << 127u << 0xff13u << true << none;
  QTest::newRow("Tab") << int(Qt::Key_Tab) << 0 << 23u << 0xff09u << true << none;
  QTest::newRow("Space") << int(Qt::Key_Space) << 0 << 65u << 0x20u << true << none;
  QTest::newRow("Ctrl+C") << int(Qt::Key_C) << ctrl << 54u << 0x63u << true << none;
  // clang-format on
}

void KEY_TRANSLATION_TEST::translates_keys_to_virtual_keys() {
  QFETCH(int, key);
  QFETCH(int, modifiers);
  QFETCH(uint, scan_code);
  QFETCH(uint, keysym);
  QFETCH(bool, x11);
  QFETCH(int, expected);
  const QKeyEvent event(QEvent::KeyPress, key,
                        Qt::KeyboardModifiers::fromInt(
                            static_cast<Qt::KeyboardModifiers::Int>(modifiers)),
                        scan_code, keysym, 0);
  const std::optional<int> translated = virtual_key_of(
      event, x11 ? SCAN_CODES::x11_keycodes : SCAN_CODES::unknown);
  QCOMPARE(translated.value_or(none), expected);
}

void KEY_TRANSLATION_TEST::
    shortcuts_type_no_text_and_alt_keys_do_not_reach_the_core() {
  const auto input = [](int key, Qt::KeyboardModifiers modifiers,
                        const QString& text) {
    const QKeyEvent event(QEvent::KeyPress, key, modifiers, 0, 0, 0, text);
    return key_input_of(event, SCAN_CODES::unknown);
  };
  // A typed key keeps its text: the core decides by it.
  const auto comma = input(Qt::Key_Comma, {}, u","_s);
  QVERIFY(comma.has_value());
  QCOMPARE(comma->text, std::string(","));
  const auto percent = input(Qt::Key_Percent, Qt::ShiftModifier, u"%"_s);
  QCOMPARE(percent->text, std::string("%"));
  // Ctrl+5 (text "5" on some layouts) is a shortcut: no text, the digit key.
  const auto ctrl_5 = input(Qt::Key_5, Qt::ControlModifier, u"5"_s);
  QCOMPARE(ctrl_5->text, std::string());
  QCOMPARE(ctrl_5->virtual_key, virtual_key::digit_0 + 5);
  // AltGr (Ctrl+Alt on some systems) types its text.
  const auto alt_gr =
      input(Qt::Key_multiply, Qt::ControlModifier | Qt::AltModifier,
            QString(QChar(0xd7)));
  QCOMPARE(alt_gr->text, std::string("\u00d7"));
  QVERIFY(!input(Qt::Key_1, Qt::AltModifier, u"1"_s).has_value());
}

QTEST_MAIN(KEY_TRANSLATION_TEST)
#include "key_translation_test.moc"
