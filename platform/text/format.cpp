#include "format.h"

#include <cstdio>
#include <stdexcept>

namespace quellmark {

namespace {

std::string fixedPoint(double value, int precision) {
  const int length = std::snprintf(nullptr, 0, "%.*f", precision, value);
  std::string text(static_cast<std::size_t>(length), '\0');
  std::snprintf(text.data(), text.size() + 1, "%.*f", precision, value);
  return text;
}

template <class T>
const T& argument(std::span<const FormatArg> args, std::size_t index) {
  if (index >= args.size() || !std::holds_alternative<T>(args[index])) {
    throw std::logic_error("format and arguments do not match");
  }
  return std::get<T>(args[index]);
}

}  // namespace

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
      out += format.substr(i);
      break;
    }
    i = j;
  }
  return out;
}

}  // namespace quellmark
