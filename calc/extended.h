// The precision the guideline formulas are evaluated in: a 64-bit significand,
// rounding to nearest, rounded to a double only where a figure is stored or
// shown. On x86 that is the x87 long double. Elsewhere the figures would come
// out different in the last cent, so the build stops instead.
#pragma once

#include <limits>

namespace quellmark::calc {

using Extended = long double;

static_assert(std::numeric_limits<Extended>::digits == 64,
              "quellmark::calc needs long double with a 64-bit significand (x87 extended "
              "precision); with any other long double the support figures would differ in the "
              "last cent, so this target is not supported");

}  // namespace quellmark::calc
