/*
 * Joins the prefix directly to the number, so a minus sign follows it: -5 after "$" reads "$-5".
 */
#include "text/figure_text.h"

#include "text/format.h"

namespace quellmark {

std::string figureText(const std::optional<double>& value, int decimals, std::string_view before,
                       std::string_view after) {
  if (!value) return std::string(kDoesNotApply);
  std::string text(before);
  text += fixedPoint(*value, decimals);
  text += after;
  return text;
}

}  // namespace quellmark
