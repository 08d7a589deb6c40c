// SPDX-License-Identifier: GPL-3.0-or-later
#include "guided/mode_table.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <set>
#include <stdexcept>

#include "app/main_window.h"
#include "guided/modes/mode_rows.h"
#include "resources/menus.h"

namespace {

// A row looked up while compiling: the table is constant data, so that a row
// made when the program runs (a text joined or a list filled at start-up)
// does not compile.
constexpr const MODE_ROW* constant_row(int mode) {
  for (const MODE_ROW& row : modes::mode_rows) {
    if (row.mode == mode) return &row;
  }
  return nullptr;
}

static_assert(modes::mode_rows.size() == 85);
static_assert(constant_row(31) == nullptr);
// A joined item text, a list of prompts made by a function, the formula's
// parameters and a default title, all read by the compiler.
static_assert(constant_row(26)->item_text ==
              "Giusti-Hayton-Tozer Equation (Height : centimeters , Weight : "
              "kilograms , Serum Creatinine : mg/dL , Urine Creatinine : mg/dL "
              ", urinary excretion rate of free drug : % , Urine output per "
              "day)");
static_assert(constant_row(26)->prompts.size() == 8);
static_assert(constant_row(26)->prompts[4].step_code == 14);
static_assert(std::get<DOSING_PARAMETERS>(constant_row(26)->parameters)
                  .minutes == 1440.0);
static_assert(constant_row(26)->title.empty());
static_assert(constant_row(74)->urine_above_serum.size() == 2);

}  // namespace

// The lookups read the constant array itself: nothing is built or copied
// when the program starts.
TEST(mode_table, is_the_constant_array_itself) {
  EXPECT_EQ(mode_table().data(), modes::mode_rows.data());
  EXPECT_EQ(mode_table().size(), modes::mode_rows.size());
  EXPECT_EQ(find_mode(26), constant_row(26));
}

TEST(mode_table, holds_the_85_calculations_once_each) {
  std::set<int> modes;
  std::set<int> commands;
  std::set<std::string_view> slugs;
  for (const MODE_ROW& row : mode_table()) {
    SCOPED_TRACE(row.mode);
    EXPECT_TRUE(modes.insert(row.mode).second);
    EXPECT_TRUE(commands.insert(row.menu_130_command).second);
    EXPECT_TRUE(commands.insert(row.menu_131_command).second);
    EXPECT_TRUE(slugs.insert(row.slug).second);
  }
  // Modes 87 and 88 (the 8-variable KFRE) wait for the confirmation of
  // their non-North American baselines.
  EXPECT_EQ(modes.size(), 85u);
  EXPECT_EQ(*modes.begin(), 0);
  EXPECT_EQ(*modes.rbegin(), 86);
  EXPECT_EQ(modes.count(31), 0u);
  EXPECT_EQ(modes.count(32), 0u);
}

TEST(mode_table, step_codes_are_unique_within_a_mode_and_never_idle) {
  for (const MODE_ROW& row : mode_table()) {
    SCOPED_TRACE(row.mode);
    std::set<int> codes;
    for (const PROMPT& prompt : row.prompts) {
      EXPECT_NE(prompt.step_code, idle_step);
      EXPECT_TRUE(codes.insert(prompt.step_code).second);
      EXPECT_NE(prompt.slot, nullptr);
    }
    EXPECT_EQ(row.family == MODE_FAMILY::one_shot, row.prompts.empty());
    // A conversion converts in place from its own parameters.
    if (row.family == MODE_FAMILY::one_shot) {
      EXPECT_TRUE(
          std::holds_alternative<CONVERSION_PARAMETERS>(row.parameters));
    }
  }
}

// The molecular-weight step takes prompt 0 as the weight and prompt 1 as the
// value by position: each such row holds exactly these two, the weight first,
// and its conversion reads the slot of the second.
TEST(mode_table, molecular_weight_rows_ask_the_weight_then_the_value) {
  int rows = 0;
  for (const MODE_ROW& row : mode_table()) {
    if (row.family != MODE_FAMILY::molecular_weight) continue;
    SCOPED_TRACE(row.mode);
    ++rows;
    ASSERT_EQ(row.prompts.size(), 2u);
    EXPECT_EQ(row.prompts[0].slot, &CALCULATION_RECORD::molecular_weight);
    EXPECT_EQ(row.prompts[0].text, "Molecular Weight (g/mol)");
    const auto* conversion =
        std::get_if<CONVERSION_PARAMETERS>(&row.parameters);
    ASSERT_NE(conversion, nullptr);
    EXPECT_EQ(row.prompts[1].slot, conversion->input);
  }
  EXPECT_EQ(rows, 2);
}

TEST(mode_table, both_commands_of_a_mode_find_the_same_row) {
  const struct {
    int command_130, command_131, mode;
  } cases[] = {{32824, 32788, 0},  {32870, 1011, 33},  {32917, 32915, 45},
               {32834, 32786, 8},  {32849, 32802, 23}, {32930, 32940, 46},
               {32939, 32949, 55}, {32950, 32975, 56}, {32955, 32980, 61},
               {32956, 32981, 62}, {32959, 32984, 65}, {32960, 32985, 66},
               {32969, 32994, 75}, {32970, 32995, 76}, {32974, 32999, 80}};
  for (const auto& c : cases) {
    ASSERT_NE(find_mode_by_command(c.command_130), nullptr);
    EXPECT_EQ(find_mode_by_command(c.command_130)->mode, c.mode);
    EXPECT_EQ(find_mode_by_command(c.command_131),
              find_mode_by_command(c.command_130));
  }
}

// A slug the program names itself is looked up checked: a missing one is a
// fault reported as such, never a null row followed.
TEST(mode_table, a_required_slug_that_is_missing_throws) {
  EXPECT_EQ(required_mode("kg-to-lb").mode,
            find_mode_by_slug("kg-to-lb")->mode);
  EXPECT_THROW(required_mode("kg-to-stone"), std::logic_error);
}

TEST(mode_table, titles_and_input_lists) {
  const struct {
    int mode;
    const char* title;
    const char* list;
  } cases[] = {
      {0, "BMI (JAPAN) (CM , KG) ",
       "1.Enter Height (centimeters)\r\n2.Enter Weight (kilograms)"},
      {3, "BMI (UNIVERSAL) (FEET , INCH , LBS) ",
       "1.Enter Height (feet)\r\n2.Enter Height (inches)\r\n3.Enter Weight "
       "(lbs)"},
      {26,
       "Giusti-Hayton-Tozer Equation (Height : centimeters , Weight : "
       "kilograms , Serum Creatinine : mg/dL , Urine Creatinine : mg/dL , "
       "urinary excretion rate of free drug : % , Urine output per day) ",
       "1.Height (centimeters)\r\n2.Weight (kilograms)\r\n3.Serum Creatinine "
       "(mg/dL)\r\n4.Urine Creatinine (mg/dL)\r\n5.Urine output per day "
       "(mL)\r\n6.Urinary excretion rate of free drug (%)\r\n7.Drug dosage for "
       "normal kidney patients\r\n8.Dosing interval for normal kidney "
       "patients"},
      {29, "mg/dL -> µmol/L ",
       "1.Molecular Weight (g/mol)\r\n2.Milligrams / Deciliter (mg/dL)"},
      {33, "POUNDS TO KILOGRAMS (LBS -> KG)", ""},
      {41, "Body Surface Area (BSA) Height : Centimeters , Weight : Kilograms ",
       "1.Height (centimeters)\r\n2.Weight (kilograms)"},
      {49, "CKD-EPI 2021 Creatinine-Cystatin C (mg/dL) ",
       "1.Age (Years)\r\n2.Select Sex (1:Male 2:Female)\r\n3.Serum "
       "Creatinine (mg/dL)\r\n4.Serum Cystatin C (mg/L)"},
      {55, "eGFR not indexed, for Dosing (cm , kg , mg/dL) ",
       "1.Age (Years)\r\n2.Select Sex (1:Male 2:Female)\r\n3.Height "
       "(centimeters)\r\n4.Weight (kilograms)\r\n5.Serum Creatinine "
       "(mg/dL)"},
      // An item text shortened for the menus; the title keeps it whole.
      {58,
       "JSN eGFRcreat for Drug Dosing, not indexed (Height : centimeters , "
       "Weight : kilograms , Serum Creatinine mg/dL) ",
       "1.Age (Years)\r\n2.Select Sex (1:Male 2:Female)\r\n3.Height "
       "(centimeters)\r\n4.Weight (kilograms)\r\n5.Serum Creatinine "
       "(mg/dL)"},
      {61,
       "Japanese Infants 3 to 23 Months, Creatinine (Height : centimeters , "
       "Serum Creatinine mg/dL) ",
       "1.Age (Months)\r\n2.Select Sex (1:Male 2:Female)\r\n3.Height "
       "(centimeters)\r\n4.Serum Creatinine (mg/dL)"},
      {62,
       "Bedside Schwartz 2009, Children (Height : centimeters , Serum "
       "Creatinine mg/dL) ",
       "1.Height (centimeters)\r\n2.Serum Creatinine (mg/dL)"},
      {65, "EKFC Cystatin C, 2 to 100 Years (Serum Cystatin C mg/L) ",
       "1.Age (Years)\r\n2.Serum Cystatin C (mg/L)"},
      {69, "Kidney Failure Risk Equation, 4 Variables (ACR mg/mmol) ",
       "1.Age (Years)\r\n2.Select Sex (1:Male 2:Female)\r\n3.eGFR "
       "(mL/min/1.73m²)\r\n4.Urine Albumin-to-Creatinine Ratio "
       "(mg/mmol)\r\n5.Select Region (1:North America 2:Other)"},
      {75,
       "Fractional Excretion of Urea, FEUrea (Urea mmol/L , Serum Creatinine "
       "µmol/L , Urine Creatinine mmol/L) ",
       "1.Serum Urea (mmol/L)\r\n2.Urine Urea (mmol/L)\r\n3.Serum "
       "Creatinine (µmol/L)\r\n4.Urine Creatinine (mmol/L)"},
      {76, "Carboplatin Dose, Calvert Formula (GFR : mL/min , not indexed) ",
       "1.Target AUC (mg/mL·min)\r\n2.GFR, not indexed (mL/min)"},
      {45, "ALLOWABLE BLOOD LOSS (USING AVERAGE BLOOD VOLUME)",
       "1.Select Patient's Type (1:Adult Man 2:Adult Woman 3:Infant "
       "4:Premature Neonate 5:Full Term Neonate )\r\n2.Enter "
       "Weight\r\n3.Select "
       "Weight Unit (1:pounds 2.kilograms)\r\n4.Enter Patient's Initial "
       "HCT\r\n5.Enter Patient's Allowable Lowest HCT"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.mode);
    const MODE_ROW* row = find_mode(c.mode);
    ASSERT_NE(row, nullptr);
    EXPECT_EQ(title_of(*row), c.title);
    EXPECT_EQ(row->input_list(), c.list);
  }
}

namespace {

// The menu as text: popups open with "[", close with "]", "-" separators.
std::string outline(const MENU_ITEM& menu) {
  std::string text;
  for (const MENU_ITEM& item : menu.items) {
    switch (item.kind) {
      case MENU_ITEM_KIND::separator:
        text += "-|";
        break;
      case MENU_ITEM_KIND::command:
        text += std::to_string(item.command) + "|";
        break;
      case MENU_ITEM_KIND::popup:
        text += item.text + "[" + outline(item) + "]";
        break;
      case MENU_ITEM_KIND::finder:
        text += "find|";
        break;
    }
  }
  return text;
}

}  // namespace

TEST(menus, calculation_popups_stand_in_their_order) {
  const std::vector<MENU_ITEM>& bar = main_menu();
  ASSERT_EQ(bar.size(), 5u);
  EXPECT_EQ(bar[0].text + bar[1].text + bar[2].text + bar[3].text + bar[4].text,
            "FILEEDITMODEUNITINFORMATION");
  EXPECT_EQ(outline(bar[0]), "32774|32775|-|32771|32772|");
  EXPECT_EQ(outline(bar[1]), "32820|32900|32901|32821|");
  EXPECT_EQ(
      outline(bar[2]),
      "Allowable Blood Loss (ABL)[32917|]"
      "Body Mass Index (BMI)[32823|32824|32825|32826|]"
      "Body Surface Area (BSA)[32907|32908|]"
      "Blood Volume (EBV)[32912|32913|]"
      "Kaup Index (Pediatric)[32855|32857|]"
      "Creatinine Clearance (CCR)[32830|32831|32832|32833|]"
      "Glomerular Filtration Rate (GFR)[32834|32835|32836|32837|32838|"
      "32839|32840|32841|32842|32843|32844|32845|32846|32847|32848|32849|]"
      "Therapeutic Drug Monitoring(TDM)[Drugs Dosing in Kidney "
      "Disease[32851|32852|32853|]]"
      "-|Kidney Function (KDIGO 2024)[32930|32931|32932|32933|32934|32935|"
      "32936|32937|32938|32939|]"
      "Kidney Function (UK, NICE)[33000|33001|]"
      "Kidney Function (Japan)[32950|32951|32952|32953|32954|32955|]"
      "Kidney Function, Children[32956|32957|32958|32959|]"
      "Kidney Workbench[33002|33003|33004|33005|]"
      "CKD Risk and Acute Kidney Injury[32960|32961|32962|32963|32964|32965|"
      "32966|32967|32968|32969|]"
      "Dosing and Fluids[32970|32971|32972|32973|32974|]-|find|");
  EXPECT_EQ(outline(bar[3]),
            "Kilograms / Pounds[32870|32872|]Centimeters / Inches[32874|32876|]"
            "-|mg/dL / µmol/L (Universal)[32898|32899|]-|"
            "Glucose (Blood Sugar)[32895|32896|]Creatinine[32880|32881|]");
  EXPECT_EQ(outline(bar[4]), "32773|");
}

TEST(menus, right_click_menu_has_the_same_calculations) {
  const MENU_ITEM& menu = context_menu();
  EXPECT_EQ(menu.text, "MODE");
  const std::string text = outline(menu);
  EXPECT_EQ(text.substr(0, 2), "-|");
  EXPECT_NE(text.find("Body Mass Index (BMI)[32791|32788|32789|32790|]"),
            std::string::npos);
  EXPECT_NE(text.find("-|Unit Conversion[Kilograms / Pounds[1011|32871|]"
                      "Centimeters / Inches[32873|32875|]-|"),
            std::string::npos);
  // The kidney function popups close the MODE section, after a separator.
  EXPECT_NE(text.find("Disease[32813|32814|32815|]]-|Kidney Function (KDIGO "
                      "2024)[32940|32941|32942|32943|32944|32945|32946|32947|"
                      "32948|32949|]Kidney Function (UK, NICE)[33010|33011|]"
                      "Kidney Function (Japan)[32975|32976|32977|"
                      "32978|32979|32980|]Kidney Function, Children[32981|"
                      "32982|32983|32984|]Kidney Workbench[33012|33013|33014|"
                      "33015|]CKD Risk and Acute Kidney "
                      "Injury[32985|32986|32987|32988|32989|32990|32991|32992|"
                      "32993|32994|]Dosing and Fluids[32995|32996|32997|32998|"
                      "32999|]-|Unit Conversion["),
            std::string::npos);
  // The finder is the menu bar's (and Ctrl+F's), not the right-click menu's.
  EXPECT_EQ(text.find("find|"), std::string::npos) << text;
  EXPECT_EQ(menu_commands(menu).size(), 85u);
}

// The mnemonic rule on small menus: each text shown with "&" before its
// letter.
TEST(menus, mnemonics_take_the_first_free_word_start) {
  struct CASE {
    const char* why;
    std::vector<std::string> texts;
    std::vector<std::string> expected;
  };
  const std::vector<CASE> cases = {
      {"first letters", {"FILE", "EDIT"}, {"&FILE", "&EDIT"}},
      {"a later word when the first letter is taken",
       {"Copy All", "Copy Result Only", "Copy Selected Area"},
       {"&Copy All", "Copy &Result Only", "Copy &Selected Area"}},
      {"inside a word when every word start is taken",
       {"Body", "Blood"},
       {"&Body", "B&lood"}},
      {"words start after a blank or a bracket only",
       {"µmol/L to mg/dL", "mg/dL to µmol/L", "(Sex : Male)"},
       {"µmol/L &to mg/dL", "&mg/dL to µmol/L", "(&Sex : Male)"}},
      {"no letter left", {"AB", "BA", "AB"}, {"&AB", "&BA", "AB"}},
  };
  for (const CASE& c : cases) {
    SCOPED_TRACE(c.why);
    std::vector<MENU_ITEM> items;
    for (const std::string& text : c.texts) {
      MENU_ITEM item;
      item.text = text;
      items.push_back(item);
    }
    choose_mnemonics(items);
    std::vector<std::string> shown;
    for (const MENU_ITEM& item : items) {
      const std::size_t at = std::min(item.mnemonic, item.text.size());
      const std::string marker = at < item.text.size() ? "&" : "";
      shown.push_back(item.text.substr(0, at) + marker + item.text.substr(at));
    }
    EXPECT_EQ(shown, c.expected);
  }
}

// Every item of both menus, calculations included, has a mnemonic that no
// other item of its menu has.
void expect_unique_mnemonics(const std::vector<MENU_ITEM>& items) {
  std::set<char> taken;
  for (const MENU_ITEM& item : items) {
    if (item.kind == MENU_ITEM_KIND::separator) continue;
    SCOPED_TRACE(item.text);
    ASSERT_NE(item.mnemonic, std::string::npos);
    const char letter = static_cast<char>(
        std::tolower(static_cast<unsigned char>(item.text[item.mnemonic])));
    EXPECT_TRUE(taken.insert(letter).second);
    expect_unique_mnemonics(item.items);
  }
}

TEST(menus, every_item_has_a_unique_mnemonic) {
  expect_unique_mnemonics(main_menu());
  expect_unique_mnemonics(context_menu().items);
}
TEST(mode_table, every_numeric_prompt_has_a_hard_limit) {
  // The universal conversions once took any value: a paste of -5 ran to "No
  // result" and a 59-digit paste gave 8.85e60 µmol/L.
  for (const MODE_ROW& row : mode_table()) {
    for (const PROMPT& prompt : row.prompts) {
      if (!prompt.choices.empty()) continue;
      SCOPED_TRACE(std::string(row.slug) + ": " + std::string(prompt.text));
      ASSERT_TRUE(prompt.hard.has_value());
      EXPECT_FALSE(prompt.hard->range.holds(-1.0));
      EXPECT_FALSE(prompt.hard->range.holds(1e60));
      EXPECT_FALSE(prompt.quantity.empty());
    }
  }
}
