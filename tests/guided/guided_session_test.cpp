// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "guided/formula_dispatch.h"
#include "guided/mode_table.h"
#include "input/virtual_keys.h"
#include "model/number_format.h"
#include "model/text_routines.h"
#include "support/calculator.h"
#include "support/log_colours.h"

namespace {

// Runs a whole calculation from its menu command: one value per input, each
// typed and entered; a one-shot conversion takes its value from the line.
void run(CALCULATOR& c, int command, const std::vector<std::string>& values) {
  const MODE_ROW* row = find_mode_by_command(command);
  ASSERT_NE(row, nullptr);
  if (row->family == MODE_FAMILY::one_shot) {
    c.press(values.at(0) + " cmd:" + std::to_string(command));
    return;
  }
  c.press("cmd:" + std::to_string(command));
  for (const std::string& value : values) c.press(value + " =");
}

}  // namespace

TEST(guided_steps, a_prompted_calculation_from_start_to_report) {
  CALCULATOR c;
  c.press("bmi-japan-cm-kg");
  EXPECT_EQ(
      c.window.log_control().text(),
      "\r\nMODE : BMI (JAPAN) (CM , KG) \r\n(Input a value and push enter "
      "in order)\r\n\r\n1.Enter Height (centimeters)\r\n2.Enter Weight "
      "(kilograms)");
  EXPECT_EQ(colours(c.window.log_control()), "bbbbhb");
  EXPECT_EQ(c.window.mode(), 0);
  EXPECT_EQ(c.window.step(), 2);
  EXPECT_EQ(c.services.input_line_focus_count, 1);

  c.press("170 =");
  EXPECT_EQ(c.window.log_control().line(4).text,
            "1.Enter Height (centimeters) = 170");
  EXPECT_EQ(colours(c.window.log_control()), "bbbbbh");
  EXPECT_EQ(c.input(), "");
  EXPECT_EQ(c.window.step(), 3);

  c.press("65 =");
  EXPECT_EQ(c.input(), c.window.record().result_text);
  // The report, then its method after an empty line.
  EXPECT_EQ(c.window.log_control().text(),
            "\r\nMODE : BMI (JAPAN) (CM , KG) \r\n\r\n" +
                c.window.record().report_text +
                "\r\nMethod: body mass index with the classification of the "
                "Japan Society for the Study of Obesity (Circ J 2002) and "
                "BMI prime (Gadzik, Conn Med 2006)");
  EXPECT_EQ(colours(c.window.log_control()).substr(0, 6), "aaahha");
  EXPECT_EQ(c.window.mode(), 1);
  EXPECT_EQ(c.window.step(), 1);
}

TEST(guided_steps, a_refused_choice_shows_its_message_and_waits) {
  CALCULATOR c;
  c.press("ebv-cm-kg 3 =");
  EXPECT_EQ(c.services.messages.list(),
            (std::vector<std::string>{
                "Select Sex By Entering 1 or 2.\r\n(1:Male 2.Female)"}));
  EXPECT_EQ(c.input(), "");
  EXPECT_EQ(c.window.step(), 4);
  EXPECT_EQ(colours(c.window.log_control()), "bbbbhbb");

  c.press("1.5 =");  // Not a listed whole number either.
  EXPECT_EQ(c.services.messages.size(), 2u);

  c.press("2. =");
  EXPECT_EQ(c.window.record().sex, 1.0);
  EXPECT_EQ(c.window.log_control().line(4).text,
            "1.Select Sex (1:Male 2:Female) = Female");
  EXPECT_EQ(c.window.step(), 2);
  c.press("175 =");
  EXPECT_EQ(c.window.log_control().line(5).text,
            "2.Enter Height (centimeters) = 175");
}

TEST(guided_steps, allowable_blood_loss_stores_codes_in_prompt_order) {
  CALCULATOR c;
  const int steps[] = {30, 31, 24, 32, 33};
  const char* entries[] = {"4", "1.5", "2", "45", "30"};
  c.press("abl");
  for (int i = 0; i < 5; ++i) {
    EXPECT_EQ(c.window.step(), steps[i]);
    c.press(std::string(entries[i]) + " =");
  }
  EXPECT_EQ(c.window.record().patient_type, 25.0);
  EXPECT_EQ(c.window.record().weight_entered, 1.5);
  EXPECT_EQ(c.window.record().weight_unit, 0.0);
  EXPECT_EQ(c.window.record().initial_hct, 45.0);
  EXPECT_EQ(c.window.record().lowest_hct, 30.0);
  EXPECT_EQ(c.window.step(), 1);
}

TEST(guided_steps, rewritten_lines_carry_their_own_prompt_numbers) {
  CALCULATOR c;
  c.press("kaup-ft-in-lb 30 = 2 = 11 =");
  EXPECT_EQ(c.window.log_control().line(4).text, "1.Age (months) = 30");
  EXPECT_EQ(c.window.log_control().line(5).text, "2.Height (feet) = 2");
  EXPECT_EQ(c.window.log_control().line(6).text, "3.Height (inches) = 11");

  c.press("drug-dosing-per-day 170 = 70 = 1 = 100 = 1440 =");
  EXPECT_EQ(c.window.log_control().line(8).text,
            "5.Urine output per day (mL) = 1440");
}

TEST(guided_steps, cystatin_c_has_a_prompt_and_a_slot_of_its_own) {
  CALCULATOR c;
  c.press("cmd:32934 60 = 2 = 88.4 =");
  EXPECT_EQ(c.window.log_control().line(5).text,
            "2.Select Sex (1:Male 2:Female) = Female");
  EXPECT_EQ(c.window.log_control().line(6).text,
            "3.Serum Creatinine (µmol/L) = 88.4");
  EXPECT_EQ(c.window.log_control().line(7).text, "4.Serum Cystatin C (mg/L)");
  EXPECT_EQ(colours(c.window.log_control())[7], 'h');
  c.press("1.2 =");
  EXPECT_EQ(c.window.record().serum_cystatin_c_mg_l, 1.2);
  EXPECT_EQ(c.window.record().serum_creatinine_umol_l, 88.4);
  EXPECT_EQ(c.input(), "61.7833");
}

// The prompt's line in the log keeps its old value until it is entered
// again; the entry itself comes back in the input line, to edit or to take
// again with ENTER.
TEST(guided_steps, back_steps_back_with_the_entry_back_in_the_input_line) {
  CALCULATOR c;
  c.press("drug-dosing-per-minute 170 = 70 =");
  ASSERT_EQ(c.window.step(), 8);
  c.press("back");
  EXPECT_EQ(c.window.step(), 3);
  EXPECT_EQ(c.window.log_control().line(5).text, "2.Weight (kilograms) = 70");
  EXPECT_EQ(colours(c.window.log_control())[5], 'h');
  EXPECT_EQ(c.window.record().weight_kg, 70.0);
  EXPECT_EQ(c.input(), "70");
  // Edited: BACK takes a character, a digit appends.
  c.press("back 2 =");
  EXPECT_EQ(c.window.log_control().line(5).text, "2.Weight (kilograms) = 72");
  EXPECT_EQ(c.window.record().weight_kg, 72.0);
}

TEST(guided_steps, back_puts_back_each_entry_as_it_was_typed) {
  const struct {
    const char* keys;
    const char* shown;
  } cases[] = {
      // A choice comes back as its number, not its label.
      {"egfr-ckd-epi-2021-mgdl 60 = 2 = back", "2"},
      {"egfr-ckd-epi-2021-mgdl 60 = 2 = back back back", "60"},
      {"egfr-ckd-epi-2021-mgdl 60.50 = 2 = back back back", "60.50"},
      // A molecular-weight conversion's first prompt.
      {"lab-mgdl-to-umol 113.12 = back", "113.12"},
      // An entry refused is none: nothing comes back for it.
      {"egfr-ckd-epi-2021-mgdl 60 = 3 = back", "60"},
  };
  for (const auto& k : cases) {
    SCOPED_TRACE(k.keys);
    CALCULATOR c;
    c.press(k.keys);
    EXPECT_EQ(c.input(), k.shown);
  }
  // Taken again at once with ENTER: the calculation goes on as if BACK had
  // not been pressed.
  CALCULATOR again;
  again.press("egfr-ckd-epi-2021-mgdl 60 = 2 = back = 0.9 =");
  CALCULATOR straight;
  straight.press("egfr-ckd-epi-2021-mgdl 60 = 2 = 0.9 =");
  EXPECT_EQ(again.window.log_control().text(),
            straight.window.log_control().text());
}

// Holding BACK on an empty line walks back through the entries, each coming
// back and being erased a character at a time; at the first prompt the
// repeats stop, and only a fresh press abandons the entries.
TEST(guided_steps, a_held_back_never_abandons_a_calculation_with_entries) {
  CALCULATOR c;
  c.press("egfr-ckd-epi-2021-mgdl 60 = 2 =");
  c.window.on_key_down(virtual_key::back);
  for (int repeat = 0; repeat < 40; ++repeat) {
    c.window.on_key_down(virtual_key::back, {}, {.press = KEY_PRESS::repeated});
  }
  EXPECT_EQ(c.window.mode(), 46);
  EXPECT_NE(c.window.step(), 1);
  EXPECT_EQ(c.input(), "");
  EXPECT_EQ(colours(c.window.log_control())[4], 'h');
  c.window.on_key_down(virtual_key::back);
  EXPECT_EQ(c.window.step(), 1);
  EXPECT_TRUE(c.window.log_control().empty());

  // A calculation without an entry has nothing to lose.
  CALCULATOR fresh;
  fresh.press("egfr-ckd-epi-2021-mgdl");
  fresh.window.on_key_down(virtual_key::back, {},
                           {.press = KEY_PRESS::repeated});
  EXPECT_EQ(fresh.window.step(), 1);
}

TEST(guided_steps, back_at_the_first_prompt_resets) {
  const struct {
    int command;
    int pending_operator;
  } cases[] = {{32824, 1},
               {32830, 1},
               {32917, 1},
               {32898, 0},
               {32899, 0},
               {32907, 0},
               {32908, 0},
               {32912, 0},
               {32913, 0},
               // The kidney function modes clear no pending operator.
               {32930, 1},
               {32949, 1}};
  for (const auto& k : cases) {
    SCOPED_TRACE(k.command);
    CALCULATOR c;
    c.press("cmd:" + std::to_string(k.command) + " back");
    EXPECT_EQ(c.input(), "");
    EXPECT_TRUE(c.window.log_control().empty());
    EXPECT_EQ(c.window.step(), 1);
    EXPECT_EQ(c.window.mode(), 1);
    EXPECT_EQ(c.window.pending_operator(), k.pending_operator);
  }
}

TEST(guided_steps, back_on_an_idle_window_does_nothing) {
  CALCULATOR c;
  c.press("5 + back back");
  EXPECT_EQ(c.window.pending_operator(), 2);
  EXPECT_EQ(c.window.accumulator(), 5.0);
}

TEST(guided_steps, molecular_weight_conversion_highlights_absolute_lines) {
  CALCULATOR c;
  c.press("lab-mgdl-to-umol");
  EXPECT_EQ(c.window.log_control().text(),
            "\r\nMODE : mg/dL -> µmol/L \r\n\r\n1.Molecular Weight "
            "(g/mol)\r\n2.Milligrams / Deciliter (mg/dL)");
  EXPECT_EQ(colours(c.window.log_control()), "bbbhb");
  c.press("100 =");
  EXPECT_EQ(colours(c.window.log_control()), "bbbbh");
  EXPECT_EQ(c.window.log_control().line(3).text, "1.Molecular Weight (g/mol)");
  c.press("back");
  EXPECT_EQ(colours(c.window.log_control()), "bbbhb");
  EXPECT_EQ(c.window.pending_operator(), 0);
  c.press("100 = 100 =");
  EXPECT_EQ(c.window.log_control().text(),
            c.window.record().report_text +
                "\r\nMethod: µmol/L = mg/dL × 10000 ÷ molecular weight "
                "(g/mol)");
  EXPECT_EQ(colours(c.window.log_control())[1], 'h');
  EXPECT_EQ(c.window.step(), 1);
}

TEST(guided_steps, one_shot_conversion_on_an_idle_window) {
  CALCULATOR c;
  c.press("10 lb-to-kg");
  EXPECT_EQ(c.window.log_control().text(),
            "\r\nMODE : POUNDS TO KILOGRAMS (LBS -> KG)\r\n\r\n" +
                c.window.record().report_text);
  EXPECT_EQ(c.input(), c.window.record().result_text);
  EXPECT_EQ(c.window.record().mass_lb, 10.0);
  EXPECT_EQ(colours(c.window.log_control()).substr(0, 5), "aaahh");
  EXPECT_EQ(c.services.input_line_focus_count, 0);
  EXPECT_EQ(c.window.step(), 1);
}

TEST(guided_steps, one_shot_conversion_converts_a_pending_entry_in_place) {
  CALCULATOR c;
  c.press("bmi-japan-cm-kg 10");
  const std::string log = c.window.log_control().text();
  c.press("in-to-cm");
  EXPECT_EQ(c.input(), "25.4");
  EXPECT_EQ(c.window.log_control().text(), log);
  EXPECT_EQ(c.window.mode(), 0);
  EXPECT_EQ(c.window.step(), 2);
  c.press("=");
  EXPECT_EQ(c.window.record().height_cm, 25.4);
}

TEST(guided_steps, every_conversion_converts_a_pending_entry_in_place) {
  // Worked values: 100 lb = 45.3592 kg, 254 cm = 100 in, 1 mg/dL creatinine
  // (113.118 g/mol) = 88.4034 µmol/L, 180.16 mg/dL glucose = 10 mmol/L.
  const KEYS_CASE cases[] = {
      {"bsa-cm-kg 100 lb-to-kg", "45.3592"},
      {"bsa-cm-kg 45.3592 kg-to-lb", "100"},
      {"bsa-cm-kg 10 in-to-cm", "25.4"},
      {"bsa-cm-kg 254 cm-to-in", "100"},
      {"bsa-cm-kg 1 creatinine-mgdl-to-umol", "88.4034"},
      {"bsa-cm-kg 88.4034 creatinine-umol-to-mgdl", "1"},
      {"bsa-cm-kg 180.16 glucose-mgdl-to-mmol", "10"},
      {"bsa-cm-kg 10 glucose-mmol-to-mgdl", "180.16"},
  };
  expect_input_lines(cases);
  for (const KEYS_CASE& c : cases) {
    SCOPED_TRACE(c.keys);
    CALCULATOR calculator;
    calculator.press(c.keys);
    // The calculation still waits for its first entry.
    EXPECT_EQ(calculator.window.mode(), 41);
    EXPECT_EQ(calculator.window.step(), 2);
  }
}

TEST(guided_steps, one_shot_conversion_with_an_empty_line_asks_for_values) {
  CALCULATOR c;
  c.press("cm-to-in");
  EXPECT_EQ(c.services.messages.list(),
            (std::vector<std::string>{"Input Values"}));
  EXPECT_TRUE(c.window.log_control().empty());
  EXPECT_EQ(c.window.mode(), 1);
}

TEST(guided_steps, a_restarting_command_abandons_the_pending_calculation) {
  CALCULATOR c;
  c.press("5 + bmi-japan-cm-kg 170 = 6 bmi-cm-kg");
  EXPECT_EQ(c.input(), "");
  EXPECT_EQ(c.window.mode(), 1);
  EXPECT_EQ(c.window.step(), 2);
  EXPECT_EQ(c.window.log_control().line(1).text,
            "MODE : BMI (UNIVERSAL) (CM , KG) ");
  EXPECT_EQ(c.window.log_control().text().find("170"), std::string::npos);
  EXPECT_EQ(c.window.accumulator(), 5.0);  // The keypad chain is untouched.
  EXPECT_EQ(c.window.pending_operator(), 2);
}

// Choosing the conversion with an entered molecular weight while another
// such conversion waits would leave the window stuck on a foreign step code;
// the command restarts its own mode instead.
TEST(guided_steps, direct_commands_restart_while_a_calculation_is_pending) {
  const int pending[] = {32898, 32824, 32917};
  for (int first : pending) {
    SCOPED_TRACE(first);
    CALCULATOR c;
    c.press("cmd:" + std::to_string(first) + " 100 lab-umol-to-mgdl");
    EXPECT_EQ(c.window.mode(), 30);
    EXPECT_EQ(c.window.step(), 21);
    EXPECT_EQ(c.input(), "");
    c.press("100 = 10000 =");
    EXPECT_EQ(c.input(), "100");
    EXPECT_EQ(c.window.step(), 1);
  }
  CALCULATOR c;
  c.press("bmi-japan-cm-kg 170 = abl");
  EXPECT_EQ(c.window.mode(), 45);
  EXPECT_EQ(c.window.step(), 30);
}

// An ordinary adult's entry for a prompt: the first choice, or a usual
// value of its record slot.
std::string usual_entry(const PROMPT& prompt) {
  using R = CALCULATION_RECORD;
  if (!prompt.choices.empty()) return "1";
  const std::pair<RECORD_SLOT, const char*> usual[] = {
      {&R::age, "40"},
      {&R::height_cm, "170"},
      {&R::weight_kg, "70"},
      {&R::height_ft, "5"},
      {&R::height_in, "7"},
      {&R::weight_lb, "150"},
      {&R::serum_creatinine_mg_dl, "1"},
      {&R::serum_creatinine_umol_l, "88"},
      {&R::urine_creatinine_mg_dl, "80"},
      {&R::urine_output_per_minute, "1"},
      {&R::urine_output_per_hour, "60"},
      {&R::urine_output_per_day, "1440"},
      {&R::free_drug_excretion_percent, "50"},
      {&R::normal_dose, "100"},
      {&R::normal_interval, "8"},
      {&R::weight_entered, "70"},
      {&R::initial_hct, "45"},
      {&R::lowest_hct, "30"},
      {&R::molecular_weight, "100"},
      {&R::gfr, "45"},
      {&R::acr_mg_g, "30"},
      {&R::acr_mg_mmol, "3"},
      {&R::serum_sodium, "140"},
      {&R::urine_sodium, "20"},
      {&R::urine_creatinine_mmol_l, "8"},
      {&R::serum_urea, "10"},
      {&R::urine_urea, "300"},
      {&R::target_auc, "5"},
      {&R::gfr_not_indexed, "90"},
      {&R::serum_calcium, "9"},
      {&R::serum_albumin, "4"},
  };
  for (const auto& [slot, value] : usual) {
    if (slot != prompt.slot) continue;
    // The children's and infants' modes take only their own ages and
    // heights: the lowest they take.
    if (prompt.hard && !prompt.hard->range.holds(std::stod(value))) {
      return format_number(prompt.hard->range.low);
    }
    return value;
  }
  return "1";
}

TEST(guided_steps, every_calculation_ends_idle_and_both_menus_agree) {
  for (const MODE_ROW& row : mode_table()) {
    SCOPED_TRACE(row.mode);
    std::vector<std::string> values;
    for (const PROMPT& prompt : row.prompts) {
      values.push_back(usual_entry(prompt));
    }
    if (values.empty()) values.push_back("1");
    CALCULATOR bar;
    CALCULATOR context;
    run(bar, row.menu_130_command, values);
    run(context, row.menu_131_command, values);
    EXPECT_EQ(bar.window.mode(), 1);
    EXPECT_EQ(bar.window.step(), 1);
    EXPECT_FALSE(bar.input().empty());
    EXPECT_EQ(bar.input(), bar.window.record().result_text);
    EXPECT_EQ(bar.input(), context.input());
    EXPECT_EQ(bar.window.log_control().text(),
              context.window.log_control().text());
    EXPECT_EQ(bar.window.log_control().lines().size(),
              context.window.log_control().lines().size());
    EXPECT_EQ(colours(bar.window.log_control()),
              colours(context.window.log_control()));
    EXPECT_TRUE(bar.services.messages.empty());
  }
}

TEST(guided_steps, a_weight_above_700_refused_when_kilograms_are_chosen) {
  CALCULATOR c;
  c.press("abl 1 = 800 = 2 =");
  ASSERT_EQ(c.services.messages.size(), 1u);
  EXPECT_NE(c.services.messages[0].find("Weight 800 kilograms"),
            std::string::npos);
  EXPECT_EQ(c.window.step(), 24);  // The unit is asked for again.
  c.press("1 =");                  // 800 pounds is a possible weight.
  EXPECT_EQ(c.window.step(), 32);
}

TEST(guided_steps, body_surface_area_shortens_its_title_line) {
  CALCULATOR c;
  c.press("bsa-cm-kg 180 = 80 =");
  EXPECT_EQ(c.window.log_control().line(1).text,
            "MODE : Body Surface Area (BSA)");
  const std::string line_colours = colours(c.window.log_control());
  EXPECT_EQ(line_colours[3], 'h');
  EXPECT_EQ(line_colours[13], 'h');
  EXPECT_EQ(line_colours[14], 'h');
  EXPECT_EQ(
      c.window.log_control().line(3).text.rfind("Estimated Body Surface", 0),
      0u);
}

TEST(guided_steps, selecting_and_calculating_keeps_the_keypad_chain) {
  CALCULATOR c;
  c.press("5 + bmi-cm-kg 200 = 100 =");
  EXPECT_EQ(c.window.accumulator(), 5.0);
  EXPECT_EQ(c.window.pending_operator(), 2);
  c.press("=");  // The result takes part in the chain: 5 + 25.
  EXPECT_EQ(c.input(), "30");
}

// The formula returns the number the input line shows, so that nothing reads
// a result back from its text; a report that stands without a number returns
// none.
TEST(formula_dispatch, the_formula_returns_the_number_it_shows) {
  CALCULATION_RECORD record;
  record.height_cm = 170.0;
  record.weight_kg = 70.0;
  const FORMULA_OUTCOME bmi =
      formula_dispatch(*find_mode_by_slug("bmi-cm-kg"), record);
  EXPECT_EQ(bmi.result, std::optional<double>(record.bmi));
  EXPECT_EQ(record.result_text, "24.2215");

  record.age = 40.0;
  record.serum_cystatin_c_mg_l = 30.0;  // Beyond the equation: below 0.
  const FORMULA_OUTCOME cystatin =
      formula_dispatch(*find_mode_by_slug("egfr-jsn-cys"), record);
  EXPECT_FALSE(cystatin.result.has_value());
  EXPECT_EQ(record.result_text, "");
}

TEST(formula_dispatch, a_second_calculation_shows_nothing_of_the_first) {
  CALCULATOR c;
  c.press("bmi-cm-kg 200 = 100 =");
  c.press("kaup-cm-kg 30 = 100 = 16 =");
  EXPECT_EQ(c.input(), "16");
  EXPECT_EQ(c.window.log_control().text().find("BMI"), std::string::npos);
  EXPECT_EQ(c.window.record().bmi, 25.0);  // The record keeps the old slots.
}

// A guided entry takes the input line only when it is a number as a whole:
// anything else is refused as a wrong entry is, the same prompt waiting.
// Found by an adversarial run: "-in45", "-" and "2.72176e" were taken as
// Age 0 and 2.72176.
TEST(guided_steps, an_entry_that_is_not_a_number_is_refused) {
  const struct {
    const char* line;
    const char* message;
  } cases[] = {
      {"-inf", "\"-inf\" is not a number: type the value again."},
      {"-", "\"-\" is not a number: type the value again."},
      {"-.", "\"-.\" is not a number: type the value again."},
      {"2.72176e", "\"2.72176e\" is not a number: type the value again."},
      {"1e-320",
       "Height 1e-320 cm is not possible: no measurement is this close to 0 "
       "without being 0."},
  };
  for (const auto& k : cases) {
    SCOPED_TRACE(k.line);
    CALCULATOR c;
    c.press("bmi-cm-kg");
    const int step = c.window.step();
    c.window.set_input_line(k.line);
    c.press("=");
    EXPECT_EQ(c.window.step(), step);
    EXPECT_EQ(c.input(), "");
    ASSERT_EQ(c.services.messages.size(), 1u);
    EXPECT_EQ(c.services.messages[0], k.message);
  }
  // The logarithm of 0 on an entry, then ENTER.
  CALCULATOR c;
  c.press("ccr-male-mgdl 0 ln =");
  EXPECT_EQ(c.window.record().age, 0.0);
  ASSERT_EQ(c.services.messages.size(), 1u);
  EXPECT_EQ(c.services.messages[0],
            "\"-inf\" is not a number: type the value again.");
}

TEST(guided_steps, minus_zero_is_entered_as_zero) {
  CALCULATOR c;
  c.press("bmi-cm-kg 170 = paste:-0 =");
  ASSERT_EQ(c.services.messages.size(), 1u);
  EXPECT_EQ(c.services.messages[0].find("-0"), std::string::npos);
}

// A dosing interval of the largest double gave an interval of "inf" with
// doses shown: the entry is now refused, and a report with a value that is
// not finite anywhere would give no result (shows_non_finite_value).
TEST(guided_steps, no_report_shows_a_value_that_is_not_finite) {
  CALCULATOR c;
  c.press("drug-dosing-per-minute 170 = 70 = 1 = 100 = 1 = 50 = 500 =");
  c.window.set_input_line("1.7976931348623157e308");
  c.press("=");
  EXPECT_EQ(c.window.log_control().text().find("inf"), std::string::npos);
  EXPECT_EQ(c.services.messages.size(), 1u);
}

TEST(guided_steps, one_shot_conversions_refuse_negative_and_not_finite) {
  CALCULATOR c;
  c.window.set_input_line("-5");
  c.press("lb-to-kg");
  ASSERT_EQ(c.services.messages.size(), 1u);
  EXPECT_EQ(c.services.messages[0],
            "-5 Pounds cannot be converted: the value must not be negative.");
  EXPECT_EQ(c.window.log_control().text(), "");

  CALCULATOR tiny;
  tiny.window.set_input_line("1e-310");
  tiny.press("cm-to-in");
  EXPECT_EQ(tiny.services.messages.list(),
            (std::vector<std::string>{
                "1e-310 Centimeters is not possible: no measurement is this "
                "close to 0 without being 0."}));

  // 1.8e308 inches are beyond the range of numbers in centimetres.
  CALCULATOR big;
  big.window.set_input_line("1.7e308");
  big.press("in-to-cm");
  EXPECT_EQ(big.input(), "");
  EXPECT_NE(big.window.log_control().text().find("No result"),
            std::string::npos);
  EXPECT_EQ(big.window.log_control().text().find("inf"), std::string::npos);
}

// The limits of the Japanese and children's modes, typed: each refused entry
// shows its message and keeps its prompt; each accepted one goes on, and the
// last gives its number or, where the equation has none, an empty input line
// with the caution that says why.
TEST(guided_steps, limits_of_the_japanese_and_children_modes_by_typing) {
  struct CASE {
    const char* keys;
    int step;             // 1 when the calculation finished.
    const char* refusal;  // The start of the message, or nullptr.
    const char* input;    // The input line at the end.
    const char* caution;  // A caution that must stand, or nullptr.
  };
  const CASE cases[] = {
      {"egfr-jspn-child-cm-mgdl 17 = 1 = 50 =", 8, nullptr, "", nullptr},
      {"egfr-jspn-child-cm-mgdl 17 = 1 = 200 =", 8, nullptr, "", nullptr},
      {"egfr-jspn-child-cm-mgdl 17 = 1 = 49.9 =", 2,
       "Height 49.9 cm is not possible: the entry must be 50 to 200 cm.\r\n"
       "This is below the heights of children of 2 years and over.",
       "", nullptr},
      {"egfr-jspn-child-cm-mgdl 17 = 1 = 200.1 =", 2,
       "Height 200.1 cm is not possible: the entry must be 50 to 200 cm.\r\n"
       "This is above 200 cm",
       "", nullptr},
      {"egfr-jspn-child-cm-mgdl 1.9 =", 0,
       "Age 1.9 years is not possible: the entry must be 2 up to but not "
       "including 19 years.\r\nUnder 2 years: use Japanese Infants 3 to 23 "
       "Months.",
       "", nullptr},
      {"egfr-jspn-child-cm-mgdl 19 =", 0,
       "Age 19 years is not possible: the entry must be 2 up to but not "
       "including 19 years.\r\n19 years and over: use JSN eGFRcreat for "
       "adults.",
       "", nullptr},
      {"egfr-jspn-child-cm-mgdl 17 = 2 = 185 = 0.7 =", 1, nullptr, "87.0294",
       "The female reference creatinine polynomial is highest at about 173 cm "
       "and falls above it: the reference creatinine, and so the eGFR, is "
       "underestimated."},
      {"egfr-jspn-child-cm-mgdl 17 = 2 = 185.1 = 0.7 =", 1, nullptr, "",
       "The female reference creatinine polynomial falls steeply above 185 cm "
       "(0.534 mg/dL at 185 cm, 0 at about 200 cm): no eGFR is given; use "
       "CKiD U25 Creatinine, Children, or a measured GFR."},
      {"egfr-jspn-child-cm-mgdl 17 = 2 = 186 = 0.7 =", 1, nullptr, "",
       "Height 186 cm is outside the heights of Japanese children of 2 to 18 "
       "years: the reference creatinine polynomial is extrapolated."},
      {"egfr-jspn-infant-cm-mgdl 2.9 =", 0,
       "Age 2.9 months is not possible: the entry must be 3 up to but not "
       "including 24 months.\r\nBelow 3 months: outside the ages the age "
       "factor R was derived from",
       "", nullptr},
      {"egfr-jspn-infant-cm-mgdl 3 =", 4, nullptr, "", nullptr},
      {"egfr-jspn-infant-cm-mgdl 23.9 =", 4, nullptr, "", nullptr},
      {"egfr-jspn-infant-cm-mgdl 24 =", 0,
       "Age 24 months is not possible: the entry must be 3 up to but not "
       "including 24 months.\r\n24 months and over: use Japanese Children 2 "
       "to 18 Years.",
       "", nullptr},
      {"egfr-jspn-infant-cm-mgdl 12 = 1 = 40 =", 8, nullptr, "", nullptr},
      {"egfr-jspn-infant-cm-mgdl 12 = 1 = 120 =", 8, nullptr, "", nullptr},
      {"egfr-jspn-infant-cm-mgdl 12 = 1 = 39.9 =", 2,
       "Height 39.9 cm is not possible: the entry must be 40 to 120 cm.\r\n"
       "This is below the length of a newborn.",
       "", nullptr},
      {"egfr-jspn-infant-cm-mgdl 12 = 1 = 120.1 =", 2,
       "Height 120.1 cm is not possible: the entry must be 40 to 120 cm.\r\n"
       "This is above the heights of children under 2 years.",
       "", nullptr},
      {"egfr-jspn-infant-cm-mgdl 12 = 1 = 45 = 0.3 =", 1, nullptr, "102.605",
       "Height 45 cm is outside the heights of Japanese infants of 3 to 23 "
       "months: the reference creatinine polynomial is extrapolated."},
      {"egfr-jsn-cr-mgdl 0 =", 0, "Age 0 years is not possible", "", nullptr},
      {"egfr-jsn-cr-mgdl 17 = 1 = 0.8 =", 1, nullptr, "109.82",
       "Age 17 years is below the adult population of the JSN equation (18 "
       "years and over): for children use the Japanese Children mode."},
      {"egfr-jsn-cys 100 = 2 = 8 =", 1, nullptr, "",
       "The JSN cystatin C equation gives a value of 0 or below for these "
       "entries (its −8 term exceeds the rest): the GFR is in the kidney "
       "failure range."},
      {"egfr-ekfc-cys 17.9 = 0.8 =", 1, nullptr, "108.58",
       "Age 17.9 years is below 18 years: the cystatin C Q of the EKFC "
       "equation was estimated in adults; the adult value is applied here."},
      {"egfr-schwartz-bedside-cm-mgdl 65 = 0.35 =", 1, nullptr, "76.7",
       "Height 65 cm is outside the heights of children of 1 to 16 years the "
       "bedside equation was derived in."},
  };
  for (const CASE& c : cases) {
    SCOPED_TRACE(c.keys);
    CALCULATOR calculator;
    calculator.press(c.keys);
    EXPECT_EQ(calculator.window.step(), c.step);
    EXPECT_EQ(calculator.input(), c.input);
    if (c.refusal != nullptr) {
      ASSERT_EQ(calculator.services.messages.size(), 1u);
      EXPECT_EQ(calculator.services.messages[0].substr(0, strlen(c.refusal)),
                c.refusal);
    } else {
      EXPECT_TRUE(calculator.services.messages.empty());
    }
    const std::vector<std::string>& cautions =
        calculator.window.report_cautions();
    if (c.caution != nullptr) {
      EXPECT_EQ(std::count(cautions.begin(), cautions.end(), c.caution), 1)
          << testing::PrintToString(cautions);
    }
  }
  // Ages 18 in EKFC cystatin C and 175 cm for a girl are silent.
  CALCULATOR adult;
  adult.press("egfr-ekfc-cys 18 = 0.8 =");
  EXPECT_TRUE(adult.window.report_cautions().empty());
  CALCULATOR girl;
  girl.press("egfr-jspn-child-cm-mgdl 17 = 2 = 175 = 0.7 =");
  EXPECT_TRUE(girl.window.report_cautions().empty());
}
