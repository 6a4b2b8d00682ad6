/*
 * Expands a format string by walking it once, copying plain characters and taking the next
 * argument at each conversion. Numbers with decimals go through fixedPoint, which tries a small
 * stack buffer first and allocates a full-size one only when that fails. A missing argument or one
 * of the wrong type throws, while surplus arguments are ignored.
 */
#include "text/format.h"

#include <charconv>
#include <limits>
#include <stdexcept>
#include <system_error>

namespace quellmark {

namespace {

template <class T>
const T& argument(std::span<const FormatArg> args, std::size_t index) {
  // The index is tested first, since the type test would otherwise read past the span.
  if (index >= args.size() || !std::holds_alternative<T>(args[index])) {
    throw std::logic_error("format and arguments do not match");
  }
  return std::get<T>(args[index]);
}

}  // namespace

std::string fixedPoint(double value, int precision) {
  // std::to_chars writes the same digits as "%.*f" (the exact binary value,
  // ties to even) several times faster. Most figures fit the buffer; the
  // largest doubles take over 300 digits.
  char buffer[64];
  const auto fits =
      std::to_chars(buffer, buffer + sizeof buffer, value, std::chars_format::fixed, precision);
  if (fits.ec == std::errc{}) return std::string(buffer, fits.ptr);
  // Room for the longest double: a sign, 309 digits and the point make 311, which is
  // max_exponent10 (308) plus 3, and the decimals come on top.
  std::string text(
      static_cast<std::size_t>(std::numeric_limits<double>::max_exponent10 + 3 + precision), '\0');
  const auto written = std::to_chars(text.data(), text.data() + text.size(), value,
                                     std::chars_format::fixed, precision);
  text.resize(static_cast<std::size_t>(written.ptr - text.data()));
  return text;
}

std::string formatText(std::string_view format, std::span<const FormatArg> args) {
  std::string out;
  std::size_t next = 0;
  for (std::size_t i = 0; i < format.size(); ++i) {
    if (format[i] != '%') {
      out += format[i];
      continue;
    }
    std::size_t j = i + 1;
    if (j < format.size() && format[j] == '%') {
      out += '%';
      i = j;
      continue;
    }
    // No precision means six decimals, but a bare point means none: "%.f" writes 2.7 as "3".
    int precision = 6;
    if (j < format.size() && format[j] == '.') {
      precision = 0;
      for (++j; j < format.size() && format[j] >= '0' && format[j] <= '9'; ++j) {
        precision = precision * 10 + (format[j] - '0');
      }
    }
    if (j < format.size() && format[j] == 'l') ++j;
    const char conversion = j < format.size() ? format[j] : '\0';
    if (conversion == 'f') {
      out += fixedPoint(argument<double>(args, next++), precision);
    } else if (conversion == 'd') {
      out += std::to_string(argument<long long>(args, next++));
    } else if (conversion == 's') {
      out += argument<std::string_view>(args, next++);
    } else {
      // Copies from the "%" itself, so a precision already parsed is written too.
      out += format.substr(i);
      break;
    }
    // j stands on the conversion letter, and the loop's own increment steps past it.
    i = j;
  }
  return out;
}

}  // namespace quellmark
