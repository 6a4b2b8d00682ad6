// The C library's formatting as the program uses it: %s, %d, %lf with an
// optional precision, and %%. A "%" that starts no conversion writes itself
// and the rest of the format unchanged, as the run-time library did.
#pragma once

#include <span>
#include <string>
#include <string_view>
#include <type_traits>
#include <variant>

namespace quellmark {

using FormatArg = std::variant<double, long long, std::string_view>;

// The value with `precision` decimals, as "%.*f" writes it: the exact binary
// value rounded to nearest, an exact half to the even digit.
std::string fixedPoint(double value, int precision);

std::string formatText(std::string_view format, std::span<const FormatArg> args);

template <class T>
FormatArg toFormatArg(const T& value) {
  if constexpr (std::is_floating_point_v<T>) {
    return static_cast<double>(value);
  } else if constexpr (std::is_integral_v<T>) {
    return static_cast<long long>(value);
  } else {
    return std::string_view(value);
  }
}

template <class... Args>
std::string format(std::string_view formatString, const Args&... args) {
  const FormatArg packed[] = {toFormatArg(args)..., FormatArg{0LL}};
  return formatText(formatString, std::span(packed, sizeof...(Args)));
}

}  // namespace quellmark
