// SPDX-License-Identifier: GPL-3.0-or-later
// Body mass index and BMI prime of the four BMI modes, their zones and the
// body weights that bound every zone at the measured height. The universal
// classification and report block are shared with the body surface area.
#pragma once

#include <string>
#include <string_view>

#include "model/calculation_record.h"
#include "model/formula_context.h"
#include "model/joined_text.h"
#include "model/units.h"

// The zone table of a BMI mode: the Japan Society for the Study of Obesity's
// or the universal one.
enum class BMI_TABLE { japanese, universal };

// The report's last line of each table: the classification and its source in
// short (the product's reference page gives the full references), and the
// BMI prime that both reports show.
inline constexpr std::string_view bmi_universal_classification =
    "body mass index with the WHO classification (WHO Technical Report "
    "Series 894, 2000)";
inline constexpr std::string_view bmi_japan_classification =
    "body mass index with the classification of the Japan Society for the "
    "Study of Obesity (Circ J 2002)";
inline constexpr std::string_view bmi_prime_source =
    " and BMI prime (Gadzik, Conn Med 2006)";
inline constexpr std::string_view bmi_universal_method =
    joined_text<bmi_universal_classification, bmi_prime_source>;
inline constexpr std::string_view bmi_japan_method =
    joined_text<bmi_japan_classification, bmi_prime_source>;
struct BMI_PARAMETERS {
  BMI_TABLE table;
  HEIGHT_ENTRY height;
};

// Returns the body mass index.
double bmi_formula(const BMI_PARAMETERS& parameters, FORMULA_CONTEXT& context,
                   CALCULATION_RECORD& record);

// The body mass index of the record's height and weight as the height entry
// takes them: kilograms over the squared height in metres (height_cm,
// weight_kg), or pounds over the squared height in inches times 703, the
// customary rounded factor (height_in, or height_ft and height_in, with
// weight_lb). Every body mass index of the program is this one: the BMI
// modes', the body surface area's, the lean body weight's and the entry
// cautions'.
double body_mass_index(HEIGHT_ENTRY height, const CALCULATION_RECORD& record);

// Sets bmi, bmi_prime and the eight weight limits of the universal table, as
// the universal BMI modes compute them (weight limits in kilograms, or in
// pounds from the height in inches); sets no text.
void compute_universal_bmi(CALCULATION_RECORD& record, HEIGHT_ENTRY height);

// Sets category_text by the universal BMI table and category_text_2 by the
// BMI prime table, from record.bmi and record.bmi_prime.
void classify_universal_bmi(FORMULA_CONTEXT& context,
                            const CALCULATION_RECORD& record);

// The "BMI : " and "BMI PRIME : " lines, a blank line and the eight weight
// limit lines of the universal table, in the unit given ("kg" or "lbs").
std::string universal_bmi_block(const FORMULA_CONTEXT& context,
                                const CALCULATION_RECORD& record,
                                std::string_view unit);
