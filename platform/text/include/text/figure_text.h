// A figure of the quick calculation as text, the way the screens write it.
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace quellmark {

// What stands in a figure's place where the guideline formulas give no
// result, its dollar or percent sign included.
inline constexpr std::string_view kDoesNotApply = "Does not Apply";

// The value with the given decimals ("%.2f", or "%.0f" for whole dollars)
// between the signs before and after it, or kDoesNotApply for all of it.
std::string figureText(const std::optional<double>& value, int decimals,
                       std::string_view before = {}, std::string_view after = {});

}  // namespace quellmark
