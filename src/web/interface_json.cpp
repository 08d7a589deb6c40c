// SPDX-License-Identifier: GPL-3.0-or-later
#include "web/interface_json.h"

#include "harness/json_writer.h"
#include "keypad/input_entry.h"
#include "record/patient_data.h"
#include "resources/dialog_template.h"
#include "resources/menus.h"

namespace {

// The mnemonic's place as the page's strings count it: in UTF-16 code units
// (a character beyond U+FFFF takes two).
int utf16_index(std::string_view text, std::size_t byte_offset) {
  int index = 0;
  for (std::size_t i = 0; i < byte_offset && i < text.size(); ++i) {
    const auto byte = static_cast<unsigned char>(text[i]);
    if ((byte & 0xC0) != 0x80) ++index;  // Each character's first byte.
    if (byte >= 0xF0) ++index;
  }
  return index;
}

void write_mnemonic(JSON_WRITER& json, const MENU_ITEM& item) {
  if (item.mnemonic == std::string::npos) return;
  json.key("mnemonic").integer(utf16_index(item.text, item.mnemonic));
}

void write_menu_items(JSON_WRITER& json, const std::vector<MENU_ITEM>& items) {
  json.begin_array();
  for (const MENU_ITEM& item : items) {
    json.begin_object(JSON_LAYOUT::one_line);
    switch (item.kind) {
      case MENU_ITEM_KIND::command:
        json.key("text").string(item.text);
        write_mnemonic(json, item);
        json.key("command").integer(item.command);
        break;
      case MENU_ITEM_KIND::popup:
        json.key("text").string(item.text);
        write_mnemonic(json, item);
        json.key("items");
        write_menu_items(json, item.items);
        break;
      case MENU_ITEM_KIND::separator:
        json.key("separator").boolean(true);
        break;
      case MENU_ITEM_KIND::finder:
        json.key("text").string(item.text);
        write_mnemonic(json, item);
        json.key("finder").boolean(true);
        json.key("shortcut").string(finder_shortcut);
        break;
    }
    json.end_object();
  }
  json.end_array();
}

std::string_view kind_name(CONTROL_KIND kind) {
  switch (kind) {
    case CONTROL_KIND::output_log:
      return "output_log";
    case CONTROL_KIND::input_line:
      return "input_line";
    case CONTROL_KIND::push_button:
      return "push_button";
  }
  return "";
}

}  // namespace

std::string interface_json() {
  const DIALOG_TEMPLATE& dialog = main_window_template();
  JSON_WRITER json;
  json.begin_object()
      .key("caption")
      .string(dialog.caption)
      .key("width")
      .integer(dialog.width)
      .key("height")
      .integer(dialog.height)
      .key("font_points")
      .integer(dialog.font_points)
      .key("longest_paste")
      .integer(static_cast<long long>(longest_paste))
      .key("largest_record_file")
      .integer(static_cast<long long>(largest_record_file));
  json.key("fonts")
      .begin_object(JSON_LAYOUT::one_line)
      .key("face")
      .string(window_fonts.face)
      .key("input_line_tenths")
      .integer(window_fonts.input_line_tenths)
      .key("output_log_tenths")
      .integer(window_fonts.output_log_tenths)
      .key("button_tenths")
      .integer(window_fonts.button_tenths)
      .end_object();
  json.key("controls").begin_array();
  for (const DIALOG_CONTROL& control : dialog.controls) {
    json.begin_object(JSON_LAYOUT::one_line)
        .key("id")
        .integer(control.id)
        .key("kind")
        .string(kind_name(control.kind))
        .key("text")
        .string(control.text)
        .key("x")
        .integer(control.x)
        .key("y")
        .integer(control.y)
        .key("width")
        .integer(control.width)
        .key("height")
        .integer(control.height)
        .key("name")
        .string(control.accessible_name);
    // Whether the button only edits the number being typed, which is not
    // worth announcing.
    if (control.kind == CONTROL_KIND::push_button) {
      const ACTION_ROW* row = find_action_by_command(control.id);
      json.key("edits_input_line")
          .boolean(row != nullptr && row->edits_input_line);
    }
    json.end_object();
  }
  json.end_array();
  json.key("menu_bar");
  write_menu_items(json, main_menu());
  json.key("context_menu");
  write_menu_items(json, context_menu().items);
  json.end_object();
  return json.text();
}
