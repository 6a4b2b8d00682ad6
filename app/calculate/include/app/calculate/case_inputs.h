// The eight inputs of a case, in the order the quick calculation asks for
// them: the name scripts use, the label in the screen's words (the parent
// named where both parents have the figure), the label as the screen shows
// it (without its dots), and where the value goes.
#pragma once

#include <array>
#include <cstddef>
#include <string_view>

#include "calc/guideline.h"

namespace quellmark::calculate {

struct InputInfo {
  std::string_view name;
  std::string_view label;
  std::string_view screenLabel;
  double calc::Inputs::*value;
};

inline constexpr std::array<InputInfo, 8> kInputs{{
    {"Ncust", "Non-Custodial Parent's Income", "Non-Custodial Parent's Income",
     &calc::Inputs::Ncust},
    {"Med", "Non-Custodial Parent's Medical Insurance", "Medical Insurance", &calc::Inputs::Med},
    {"ChldSuppt", "Non-Custodial Parent's Other Support/Maintenance", "Other Support/Maintenance",
     &calc::Inputs::ChldSuppt},
    {"Cust", "Custodial Parent's Income", "Custodial Parent's Income", &calc::Inputs::Cust},
    {"Med2", "Custodial Parent's Medical Insurance", "Medical Insurance", &calc::Inputs::Med2},
    {"ChldSuppt2", "Custodial Parent's Other Support/Maintenance", "Other Support/Maintenance",
     &calc::Inputs::ChldSuppt2},
    {"Children", "Number of Children", "Number of Children (6 or more use 6)",
     &calc::Inputs::Children},
    {"Number", "Number of Children with parent against whom order is sought",
     "Number of Children with parent against whom order is sought", &calc::Inputs::Number},
}};

// The figures of a case.
inline constexpr std::size_t kCaseFigures = kInputs.size();

}  // namespace quellmark::calculate
