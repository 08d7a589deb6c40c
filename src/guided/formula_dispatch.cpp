// SPDX-License-Identifier: GPL-3.0-or-later
#include "guided/formula_dispatch.h"

#include <variant>

#include "guided/mode_table.h"

namespace {

// One call per family. A parameters type without its line here leaves the
// visit below without a match, which does not compile.
struct RUN_FORMULA {
  FORMULA_CONTEXT& context;
  CALCULATION_RECORD& record;

  FORMULA_RESULT operator()(const BMI_PARAMETERS& p) const {
    return bmi_formula(p, context, record);
  }
  FORMULA_RESULT operator()(const BSA_PARAMETERS& p) const {
    return bsa_formula(p, context, record);
  }
  FORMULA_RESULT operator()(const KAUP_PARAMETERS& p) const {
    return kaup_formula(p, context, record);
  }
  FORMULA_RESULT operator()(const CLEARANCE_PARAMETERS& p) const {
    return creatinine_clearance_formula(p, context, record);
  }
  FORMULA_RESULT operator()(const GFR_PARAMETERS& p) const {
    return gfr_formula(p, context, record);
  }
  FORMULA_RESULT operator()(const DOSING_PARAMETERS& p) const {
    return drug_dosing_formula(p, context, record);
  }
  FORMULA_RESULT operator()(const BLOOD_VOLUME_PARAMETERS& p) const {
    return blood_volume_formula(p, context, record);
  }
  FORMULA_RESULT operator()(const BLOOD_LOSS_PARAMETERS& p) const {
    return allowable_blood_loss_formula(p, context, record);
  }
  FORMULA_RESULT operator()(const CONVERSION_PARAMETERS& p) const {
    return conversion_formula(p, context, record);
  }
  FORMULA_RESULT operator()(const KIDNEY_FUNCTION_PARAMETERS& p) const {
    return kidney_function_formula(p, context, record);
  }
  FORMULA_RESULT operator()(const JAPANESE_KIDNEY_PARAMETERS& p) const {
    return japanese_kidney_function_formula(p, context, record);
  }
  FORMULA_RESULT operator()(const CHILD_KIDNEY_PARAMETERS& p) const {
    return children_kidney_function_formula(p, context, record);
  }
  FORMULA_RESULT operator()(const KIDNEY_RISK_PARAMETERS& p) const {
    return kidney_risk_formula(p, context, record);
  }
  FORMULA_RESULT operator()(const DOSING_AND_FLUIDS_PARAMETERS& p) const {
    return dosing_and_fluids_formula(p, context, record);
  }
  FORMULA_RESULT operator()(const KIDNEY_WORKBENCH_PARAMETERS& p) const {
    return kidney_workbench_formula(p, context, record);
  }
  FORMULA_RESULT operator()(const KIDNEY_CHANGE_PARAMETERS& p) const {
    return kidney_change_formula(p, context, record);
  }
};

}  // namespace

FORMULA_OUTCOME formula_dispatch(const MODE_ROW& row,
                                 CALCULATION_RECORD& record) {
  FORMULA_OUTCOME outcome;
  outcome.result =
      std::visit(RUN_FORMULA{outcome.context, record}, row.parameters);
  return outcome;
}
