// SPDX-License-Identifier: GPL-3.0-or-later
#include "formulas/kidney_workbench.h"

#include <array>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "formulas/body_surface_area.h"
#include "formulas/children_kidney_function.h"
#include "formulas/japanese_kidney_function.h"
#include "formulas/kidney_function.h"
#include "model/number_format.h"
#include "model/report_lines.h"

namespace {

constexpr std::string_view per_1_73 = "mL/min/1.73m²";

// The line labels, in the order of the report.
constexpr std::string_view ckd_epi_2021_cr = "CKD-EPI 2021 Creatinine";
constexpr std::string_view ckd_epi_2012_cys = "CKD-EPI 2012 Cystatin C";
constexpr std::string_view ckd_epi_2021_cr_cys =
    "CKD-EPI 2021 Creatinine-Cystatin C";
constexpr std::string_view ckd_epi_2009_cr = "CKD-EPI 2009 Creatinine, no race";
constexpr std::string_view mdrd_175_label = "MDRD 175 (IDMS), no race";
constexpr std::string_view ekfc_cr = "EKFC Creatinine";
constexpr std::string_view ekfc_cys = "EKFC Cystatin C";
constexpr std::string_view ckid_cr = "CKiD U25 Creatinine";
constexpr std::string_view ckid_cys = "CKiD U25 Cystatin C";
constexpr std::string_view ckid_average = "CKiD U25 Average";
constexpr std::string_view schwartz = "Bedside Schwartz";
constexpr std::string_view jsn_cr = "JSN eGFRcreat";
constexpr std::string_view jsn_cys = "JSN eGFRcys";
constexpr std::string_view jsn_mean = "JSN Mean of eGFRcreat and eGFRcys";
constexpr std::string_view jspn = "JSPN Japanese Children";

// The populations of the equations, as their single calculations name them
// (CKD-EPI, MDRD, JSN and Cockcroft-Gault 18 years and over; EKFC 2 to 100;
// CKiD U25 1 to 25), and bedside Schwartz's derivation ages, 1 to 16.
constexpr double adult = 18.0;
constexpr double oldest_ekfc = 100.0;
constexpr double oldest_ckid = 25.0;
constexpr double oldest_schwartz = 17.0;  // Below 17.
constexpr double shortest_devine_cm = 120.0;
constexpr double shortest_jspn_cm = 50.0;
constexpr double tallest_jspn_cm = 200.0;

// Creatinine and cystatin C estimates more than 20 % apart are discordant (Fu,
// in workbench_method).
constexpr double discordant_below = 0.8;
constexpr double discordant_above = 1.2;

// NICE uses eGFRcystatinC to confirm or rule out CKD at an eGFRcreatinine of
// 45 to 59 without other markers.
constexpr double nice_check_low = 45.0;
constexpr double nice_check_high = 60.0;

constexpr std::string_view non_gfr_causes =
    "look for a non-GFR cause (muscle mass, diet, corticosteroids, thyroid "
    "disease, inflammation) and measure GFR if a decision depends on it";

// One indexed line: a value, or a text where the equation gives none.
struct LINE {
  std::string_view label;
  std::optional<double> value;
  std::string text;  // When there is no value.
};

double shown(double value) {
  return parse_number(format_number(value));
}

// "G3a" of an eGFR, decided on the value as shown.
std::string_view short_code(double egfr) {
  const std::string_view category = kdigo_gfr_category(egfr);
  return category.substr(0, category.find(' '));
}

int category_rank(std::string_view code) {
  constexpr std::array<std::string_view, 6> order = {"G1",  "G2", "G3a",
                                                     "G3b", "G4", "G5"};
  for (std::size_t i = 0; i < order.size(); ++i) {
    if (order[i] == code) return static_cast<int>(i);
  }
  return 0;
}

std::string_view guideline_name(KIDNEY_GUIDELINE guideline) {
  switch (guideline) {
    case KIDNEY_GUIDELINE::nice:
      return "NICE/UK";
    case KIDNEY_GUIDELINE::jsn:
      return "JSN Japan";
    case KIDNEY_GUIDELINE::kdigo:
      break;
  }
  return "KDIGO 2024";
}

struct PATIENT {
  double age;
  SEX sex;
  double height_cm;
  double weight_kg;
  double scr_mg_dl;
  double scr_umol_l;
  double cystatin_c;  // 0: not measured.
  KIDNEY_GUIDELINE guideline;

  bool has_cystatin_c() const { return cystatin_c > 0.0; }
  bool is_adult() const { return age >= adult; }
  bool japan() const { return guideline == KIDNEY_GUIDELINE::jsn; }
};

class WORKBENCH {
 public:
  WORKBENCH(const PATIENT& patient, FORMULA_CONTEXT& context)
      : p_(patient), context_(context) {
    add_lines();
  }

  const LINE* find(std::string_view label) const {
    for (const LINE& line : lines_) {
      if (line.label == label) return &line;
    }
    return nullptr;
  }

  double value_of(std::string_view label) const {
    const LINE* line = find(label);
    return line != nullptr && line->value ? *line->value : 0.0;
  }

  bool has_value(std::string_view label) const {
    const LINE* line = find(label);
    return line != nullptr && line->value.has_value();
  }

  std::string_view preferred() const {
    const std::string_view children =
        p_.has_cystatin_c() ? ckid_average : ckid_cr;
    switch (p_.guideline) {
      case KIDNEY_GUIDELINE::nice:
        if (p_.is_adult()) return ckd_epi_2009_cr;
        return p_.age < oldest_schwartz ? schwartz : children;
      case KIDNEY_GUIDELINE::jsn:
        if (p_.is_adult()) {
          return p_.has_cystatin_c() && has_value(jsn_mean) ? jsn_mean : jsn_cr;
        }
        return has_value(jspn) ? jspn : children;
      case KIDNEY_GUIDELINE::kdigo:
        break;
    }
    if (!p_.is_adult()) return children;
    return p_.has_cystatin_c() ? ckd_epi_2021_cr_cys : ckd_epi_2021_cr;
  }

  std::string report() const {
    const std::string_view headline = preferred();
    const double egfr = value_of(headline);
    std::string text =
        kidney_text_line("Guideline", guideline_name(p_.guideline)) +
        kidney_text_line("Preferred equation", headline) +
        kidney_report_line("Preferred eGFR", egfr, per_1_73) +
        kidney_text_line("GFR category", kdigo_gfr_category(egfr)) +
        nice_lines() + std::string(report_line_break);
    for (const LINE& line : lines_) {
      text += line.value
                  ? labelled(line.label, format_number(*line.value), per_1_73) +
                        std::string(short_code(*line.value)) + " " +
                        std::string(report_line_break)
                  : kidney_text_line(line.label, line.text);
    }
    text += dosing_lines() + std::string(report_line_break) + agreement_lines();
    const std::string left_out = not_for_this_age();
    if (!left_out.empty())
      text += kidney_text_line("Not for this age", left_out);
    return text + std::string(report_line_break);
  }

 private:
  void add(std::string_view label, double value) {
    lines_.push_back({label, value, {}});
  }
  void add_text(std::string_view label, std::string text) {
    lines_.push_back({label, std::nullopt, std::move(text)});
  }

  void add_lines() {
    const PATIENT& p = p_;
    const bool cys = p.has_cystatin_c();
    if (p.is_adult()) {
      add(ckd_epi_2021_cr, ckd_epi_2021_creatinine(p.age, p.sex, p.scr_mg_dl));
      if (cys) {
        add(ckd_epi_2012_cys,
            ckd_epi_2012_cystatin_c(p.age, p.sex, p.cystatin_c));
        add(ckd_epi_2021_cr_cys, ckd_epi_2021_creatinine_cystatin_c(
                                     p.age, p.sex, p.scr_mg_dl, p.cystatin_c));
      }
      add(ckd_epi_2009_cr, ckd_epi_2009_creatinine(p.age, p.sex, p.scr_mg_dl));
      add(mdrd_175_label, mdrd_gfr(mdrd_175, p.sex, p.scr_mg_dl, p.age));
    }
    if (p.age <= oldest_ekfc) {
      add(ekfc_cr, ekfc_creatinine(p.age, p.sex, p.scr_umol_l));
      if (cys) add(ekfc_cys, ekfc_cystatin_c(p.age, p.cystatin_c));
    }
    if (p.age <= oldest_ckid) {
      const double creatinine =
          ckid_u25_creatinine(p.age, p.sex, p.height_cm, p.scr_mg_dl);
      add(ckid_cr, creatinine);
      if (cys) {
        const double cystatin = ckid_u25_cystatin_c(p.age, p.sex, p.cystatin_c);
        add(ckid_cys, cystatin);
        add(ckid_average, (creatinine + cystatin) / 2.0);
      }
    }
    if (p.age < oldest_schwartz) {
      add(schwartz, bedside_schwartz(p.height_cm, p.scr_mg_dl));
    }
    if (p.japan() && p.is_adult()) add_japanese_adult();
    if (p.japan() && !p.is_adult()) add_japanese_child();
  }

  void add_japanese_adult() {
    const double creatinine = jsn_creatinine(p_.age, p_.sex, p_.scr_mg_dl);
    add(jsn_cr, creatinine);
    if (!p_.has_cystatin_c()) return;
    const double cystatin = jsn_cystatin_c(p_.age, p_.sex, p_.cystatin_c);
    if (cystatin > 0.0) {
      add(jsn_cys, cystatin);
      add(jsn_mean, (creatinine + cystatin) / 2.0);
    } else {
      add_text(jsn_cys, "0 or below (outside the equation's range) G5");
      context_.cautions.emplace_back(cystatin_c_at_or_below_0);
    }
  }

  void add_japanese_child() {
    const bool female = p_.sex == SEX::female;
    std::string not_computed;
    if (p_.height_cm < shortest_jspn_cm || p_.height_cm > tallest_jspn_cm) {
      not_computed = "not computed (height outside 50 to 200 cm)";
    } else if (female && p_.height_cm > female_last_computed_cm) {
      not_computed = "not computed (female height above 185 cm)";
    }
    const double reference =
        not_computed.empty() ? jspn_reference_creatinine(p_.sex, p_.height_cm)
                             : 0.0;
    if (not_computed.empty() && !(reference > 0.0)) {
      not_computed = "not computed (height outside 50 to 200 cm)";
    }
    if (!not_computed.empty()) {
      add_text(jspn, not_computed);
      context_.cautions.emplace_back(
          "The JSPN equation gives no value for these entries (see its "
          "line): the preferred eGFR is CKiD U25 instead.");
      return;
    }
    add(jspn, jspn_egfr(reference, p_.scr_mg_dl));
    if (female && p_.height_cm > female_falling_from_cm) {
      context_.cautions.emplace_back(female_falling);
    }
  }

  // eGFRcystatinC and NICE's check of an eGFRcreatinine of 45 to 59.
  std::string nice_lines() const {
    if (p_.guideline != KIDNEY_GUIDELINE::nice || !p_.is_adult() ||
        !p_.has_cystatin_c()) {
      return {};
    }
    const double cystatin = value_of(ckd_epi_2012_cys);
    std::string text =
        kidney_report_line("eGFRcystatinC (CKD-EPI 2012)", cystatin, per_1_73);
    const double creatinine = shown(value_of(ckd_epi_2009_cr));
    if (creatinine >= nice_check_low && creatinine < nice_check_high) {
      text += kidney_text_line(
          "NICE cystatin C check",
          shown(cystatin) > nice_check_high
              ? "eGFRcystatinC above 60: do not diagnose CKD without another "
                "marker of kidney disease"
              : "eGFRcystatinC 60 or below: supports a reduced GFR");
    }
    return text;
  }

  // Body surface area, the eGFR not indexed and Cockcroft-Gault: adults.
  std::string dosing_lines() const {
    if (!p_.is_adult()) return {};
    const double bsa = dubois_body_surface_area(p_.weight_kg, p_.height_cm);
    std::string text =
        kidney_report_line("Body Surface Area (DuBois)", bsa, "m²");
    text += p_.japan() ? kidney_report_line(
                             "eGFR not indexed, JSN eGFRcreat",
                             not_indexed_egfr(value_of(jsn_cr), bsa), "mL/min")
                       : kidney_report_line(
                             "eGFR not indexed, CKD-EPI 2021",
                             not_indexed_egfr(value_of(ckd_epi_2021_cr), bsa),
                             "mL/min");
    text += kidney_report_line(
        "Cockcroft-Gault, actual weight",
        cockcroft_gault(p_.age, p_.sex, p_.weight_kg, p_.scr_mg_dl), "mL/min");
    if (p_.height_cm < shortest_devine_cm) {
      return text +
             kidney_text_line("Cockcroft-Gault, ideal body weight",
                              "not computed (height below 120 cm)") +
             kidney_text_line("Cockcroft-Gault, adjusted body weight",
                              "not computed (height below 120 cm)");
    }
    const double ideal = devine_ideal_body_weight(p_.sex, p_.height_cm);
    text += kidney_report_line(
        "Cockcroft-Gault, ideal body weight",
        cockcroft_gault(p_.age, p_.sex, ideal, p_.scr_mg_dl), "mL/min");
    if (p_.weight_kg < ideal) {
      return text +
             kidney_text_line("Cockcroft-Gault, adjusted body weight",
                              "not used (actual weight below the ideal)");
    }
    return text + kidney_report_line(
                      "Cockcroft-Gault, adjusted body weight",
                      cockcroft_gault(p_.age, p_.sex,
                                      adjusted_body_weight(ideal, p_.weight_kg),
                                      p_.scr_mg_dl),
                      "mL/min");
  }

  // Lowest, highest, spread, categories, and the creatinine–cystatin C pair.
  std::string agreement_lines() const {
    const LINE* lowest = nullptr;
    const LINE* highest = nullptr;
    int best = 5;
    int worst = 0;
    for (const LINE& line : lines_) {
      if (!line.value) continue;
      if (lowest == nullptr || *line.value < *lowest->value) lowest = &line;
      if (highest == nullptr || *line.value > *highest->value) highest = &line;
      const int rank = category_rank(short_code(*line.value));
      best = std::min(best, rank);
      worst = std::max(worst, rank);
    }
    if (lowest == nullptr) return {};
    const auto extreme = [](std::string_view label, const LINE& line) {
      return labelled(label, format_number(*line.value), per_1_73) +
             std::string(line.label) + " " + std::string(report_line_break);
    };
    constexpr std::array<std::string_view, 6> codes = {"G1",  "G2", "G3a",
                                                       "G3b", "G4", "G5"};
    const std::string categories =
        best == worst
            ? std::string(codes[static_cast<std::size_t>(best)])
            : std::string(codes[static_cast<std::size_t>(best)]) + " to " +
                  std::string(codes[static_cast<std::size_t>(worst)]);
    return extreme("Lowest eGFR", *lowest) + extreme("Highest eGFR", *highest) +
           kidney_report_line("Spread", *highest->value - *lowest->value,
                              per_1_73) +
           kidney_text_line("GFR categories of the lines", categories) +
           discordance_lines();
  }

  std::string discordance_lines() const {
    if (!p_.has_cystatin_c()) return {};
    std::string_view family = "CKiD U25";
    std::string_view creatinine = ckid_cr;
    std::string_view cystatin = ckid_cys;
    std::string_view combined = ckid_average;
    if (p_.is_adult()) {
      family = p_.japan() ? "JSN" : "CKD-EPI";
      creatinine = p_.japan()                               ? jsn_cr
                   : p_.guideline == KIDNEY_GUIDELINE::nice ? ckd_epi_2009_cr
                                                            : ckd_epi_2021_cr;
      cystatin = p_.japan() ? jsn_cys : ckd_epi_2012_cys;
      combined = p_.japan() ? jsn_mean : ckd_epi_2021_cr_cys;
    }
    if (!has_value(creatinine) || !has_value(cystatin)) return {};
    const double ratio = value_of(cystatin) / value_of(creatinine);
    const double r = shown(ratio);
    const bool below = r <= discordant_below;
    const bool above = r >= discordant_above;
    std::string text =
        kidney_text_line("eGFRcys ÷ eGFRcr (" + std::string(family) + ")",
                         format_number(ratio)) +
        kidney_text_line("Creatinine and cystatin C",
                         below ? "discordant, eGFRcys 20 % or more below eGFRcr"
                         : above
                             ? "discordant, eGFRcys 20 % or more above eGFRcr"
                             : "agree (within 20 %)");
    if (!below && !above) return text;
    if (p_.is_adult() && p_.guideline == KIDNEY_GUIDELINE::nice) {
      return text + kidney_text_line(
                        "Advice", std::string(non_gfr_causes) +
                                      "; NICE uses eGFRcystatinC to confirm or "
                                      "rule out CKD at an eGFRcreatinine of "
                                      "45–59.");
    }
    return text + kidney_text_line(
                      "Advice",
                      "prefer the combined estimate (" + std::string(combined) +
                          ", " + format_number(value_of(combined)) +
                          " mL/min/1.73m²): with this difference it is "
                          "the most accurate; " +
                          std::string(non_gfr_causes) + ".");
  }

  std::string not_for_this_age() const {
    std::vector<std::string_view> parts;
    if (!p_.is_adult()) {
      parts.push_back("CKD-EPI, MDRD, Cockcroft-Gault (18 years and over)");
      if (p_.japan()) parts.push_back("JSN (18 years and over)");
    } else if (p_.japan()) {
      parts.push_back("JSPN (2 to 17 years here)");
    }
    if (p_.age >= oldest_schwartz) {
      parts.push_back("bedside Schwartz (1 to 16 years)");
    }
    if (p_.age > oldest_ckid) parts.push_back("CKiD U25 (1 to 25 years)");
    if (p_.age > oldest_ekfc) parts.push_back("EKFC (2 to 100 years)");
    std::string text;
    for (const std::string_view part : parts) {
      if (!text.empty()) text += "; ";
      text += part;
    }
    return text;
  }

  const PATIENT& p_;
  FORMULA_CONTEXT& context_;
  std::vector<LINE> lines_;
};

}  // namespace

double kidney_workbench_formula(const KIDNEY_WORKBENCH_PARAMETERS& parameters,
                                FORMULA_CONTEXT& context,
                                CALCULATION_RECORD& record) {
  const double entered = record.*parameters.creatinine.slot;
  const PATIENT patient{
      record.age,
      sex_of(record),
      record.height_cm,
      record.weight_kg,
      entered / parameters.creatinine.per_mg_dl,
      // As the EKFC calculation takes it: 88.4 per mg/dL, unchanged in
      // µmol/L.
      entered * (creatinine_umol_l.per_mg_dl / parameters.creatinine.per_mg_dl),
      record.serum_cystatin_c_mg_l,
      static_cast<KIDNEY_GUIDELINE>(static_cast<int>(record.guideline)),
  };
  const WORKBENCH workbench(patient, context);
  const double egfr = workbench.value_of(workbench.preferred());
  record.gfr = egfr;
  context.category_text = std::string(kdigo_gfr_category(egfr));
  record.result_text = format_number(egfr);
  record.report_text = workbench.report();
  return egfr;
}
