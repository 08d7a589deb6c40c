// SPDX-License-Identifier: GPL-3.0-or-later
// Input entry: the input line's text and the flags that say how the next key
// edits it. Typing appends to the number being entered, or starts a new one
// after an operator or a result; the line takes at most longest_input_line
// characters by typing or pasting. It does no arithmetic and knows nothing of
// guided calculations: the window's handlers decide when a result is shown
// or the line is emptied.
#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

// The input line takes at most this many characters by typing or pasting.
inline constexpr std::size_t longest_input_line = 64;
// A paste of more bytes is refused unread: the longest number the line
// takes is 64 characters of at most 4 bytes each in UTF-8 (the mathematical
// digits, U+1D7CE on), 256 bytes, and a paste may bring blanks around it
// (a spreadsheet cell's line break, an indent). No text the line or a
// guided entry could take is longer, so a front end may refuse a longer
// paste before it reaches the core (the page does, to keep its memory).
inline constexpr std::size_t longest_paste = 1024;

// A pasted text (its characters already in ASCII, number_text_in_ascii) as
// the number it stands for, or nothing: blanks trimmed, an optional leading
// minus, digits with at most one "." or "," as the decimal point (written
// "."), and a digit before a leading point ("-.5" is "-0.5"). Thousands
// separators, exponents and signs elsewhere are refused, so that "1,234.5"
// can never become 1.234.
std::optional<std::string> pasted_number(std::string_view text);
// The message for a number that reads two ways ("1,234" is 1234 or 1.234;
// "1,234.5" holds both separators), or nothing.
std::optional<std::string> ambiguous_paste(std::string_view text);

// What became of a typed key.
enum class TYPED { taken, ignored, refused };  // refused: with a beep.

class INPUT_ENTRY {
 public:
  INPUT_ENTRY() = default;
  INPUT_ENTRY(const INPUT_ENTRY&) = delete;
  INPUT_ENTRY& operator=(const INPUT_ENTRY&) = delete;

  // The whole state, kept by the undo of an erasing command and put back
  // by it.
  struct SAVED {
    std::string line;
    bool clear_on_digit;
    bool operator_lock;
    bool result_shown;
  };
  SAVED saved() const {
    return {line_, clear_on_digit_, operator_lock_, result_shown_};
  }
  void restore(const SAVED& state);

  const std::string& text() const { return line_; }
  // After an operator the next digit or point starts a new number.
  int clear_on_digit() const { return clear_on_digit_ ? 1 : 0; }
  // A second operator before the next digit or point is ignored.
  int operator_lock() const { return operator_lock_ ? 1 : 0; }
  // The line shows a result (of ENTER, a guided calculation, a logarithm or
  // a conversion): the next digit or point starts a new number, and BACK
  // makes the result editable.
  bool result_shown() const { return result_shown_; }

  TYPED type_digit(int digit);
  TYPED type_point();
  // BACK on a line that is not empty.
  void back();
  // A paste: a number replaces the line as a new number, as if typed, its
  // characters read as typed ones are (number_character: "١٧٠" is 170). Any
  // other text leaves the line and gives the message that refuses it.
  std::optional<std::string> paste(std::string_view text);

  // An operator took the line as its operand.
  void operator_taken();
  // ENTER ended the chain: the value shown is a result.
  void chain_ended();
  // A value computed by an operator, shown without ending the number's
  // entry rules.
  void show_value(std::string text);
  // A result: typing next starts a new number.
  void show_result(std::string text);
  // A logarithm's result: also the next operator takes it as typed.
  void show_logarithm(std::string text);
  // A guided entry taken or refused: the line waits for the next entry.
  void clear() { line_.clear(); }
  // A calculation abandoned: an empty line and no operator pending on it.
  void abandon();
  // RESET: as abandon, and no result shown.
  void reset();
  // A value placed in the line from outside the keypad (a value of a
  // one-shot calculation on the command line), the flags unchanged.
  void place(std::string text);
  // A guided entry put back in the line by BACK: a number being typed, ready
  // to edit or to take again.
  void edit(std::string text);
  // A value proposed for a guided entry (from the patient's record): ENTER
  // takes it, and the first digit or point typed replaces it.
  void propose(std::string text);

  // What is wrong with the state, or empty when it holds: the line fits and
  // holds printable ASCII only (it is a number, a result or empty).
  std::string broken_invariant() const;

 private:
  bool has_room() const { return line_.size() < longest_input_line; }
  void check() const;
  // The line now holds what the user typed or pasted: no operator, result or
  // pending clear stands on it any more.
  void typed_in();

  std::string line_;
  bool clear_on_digit_ = false;
  bool operator_lock_ = false;
  bool result_shown_ = false;
};
