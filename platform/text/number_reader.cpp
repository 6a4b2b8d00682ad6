/*
 * Turns the entries of typed text into finite doubles and words the reason when one is refused.
 * scanEntry finds the next entry and hands it whole to parseNumber, which checks the syntax itself
 * before from_chars computes the value. refusalReason respells a refused entry and suggests the
 * new spelling only if parseNumber takes it. Nothing is kept between calls, so a caller reads on
 * from the end that scanEntry returns.
 */
#include "text/number_reader.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <system_error>

namespace quellmark {

namespace {

bool isDigit(char c) {
  return c >= '0' && c <= '9';
}

bool isSign(char c) {
  return c == '+' || c == '-';
}

// Decimal power of the first nonzero digit of a mantissa, or nothing when
// every digit is zero.
std::optional<long long> leadingPower(std::string_view mantissa) {
  const std::size_t point = mantissa.find('.');
  const long long wholeDigits =
      static_cast<long long>(point == std::string_view::npos ? mantissa.size() : point);
  long long digitIndex = 0;
  for (char c : mantissa) {
    if (c == '.') continue;
    // The first digit has power wholeDigits - 1 and each later one a power less: in 0.05 the 5 has
    // index 2 after one whole digit, which gives 1 - 1 - 2 = -2.
    if (c != '0') return wholeDigits - 1 - digitIndex;
    ++digitIndex;
  }
  return std::nullopt;
}

// An exponent's digits, held at a bound far beyond any double's range.
long long exponentValue(std::string_view digits) {
  constexpr long long kBound = 1'000'000;
  long long value = 0;
  for (char c : digits) {
    value = value * 10 + (c - '0');
    // Leaving at the bound keeps value from overflowing, however many digits were typed.
    if (value > kBound) return kBound;
  }
  return value;
}

// Commas between groups of three digits before any point, as 1,250.50.
bool hasThousandsCommas(std::string_view entry) {
  const std::size_t whole = std::min(entry.find('.'), entry.size());
  bool comma = false;
  std::size_t digitsSinceComma = 0;
  for (std::size_t i = 0; i < whole; ++i) {
    if (entry[i] == ',') {
      // The first group needs at least one digit and a group between two commas exactly three.
      // Other characters, such as a sign, are passed over here and left to parseNumber.
      if (digitsSinceComma == 0 || (comma && digitsSinceComma != 3)) return false;
      comma = true;
      digitsSinceComma = 0;
    } else if (isDigit(entry[i])) {
      ++digitsSinceComma;
    }
  }
  return comma && digitsSinceComma == 3;
}

std::string without(std::string_view text, char dropped) {
  std::string out;
  for (const char c : text) {
    if (c != dropped) out += c;
  }
  return out;
}

}  // namespace

std::string refusalReason(std::string_view entry) {
  const std::string shown(entry);
  // Tried before the decimal comma, since 1,250 fits both: here it becomes 1250, there it would
  // become 1.250.
  if (hasThousandsCommas(entry) && parseNumber(without(entry, ','))) {
    return "money is written without thousands commas, " + without(entry, ',') + " for " + shown;
  }
  if (std::count(entry.begin(), entry.end(), ',') == 1) {
    std::string pointed = shown;
    pointed[pointed.find(',')] = '.';
    if (parseNumber(pointed))
      return "cents follow a point, not a comma, " + pointed + " for " + shown;
  }
  if (entry.starts_with('$') && parseNumber(entry.substr(1))) {
    return "a figure is written without the dollar sign, " + shown.substr(1) + " for " + shown;
  }
  return "a figure is digits, with a point before any cents, 12.50 for instance";
}

bool isEntrySeparator(char c) {
  return c == ' ' || c == '\t' || c == '\r' || c == '\n';
}

std::optional<double> parseNumber(std::string_view entry) {
  std::size_t i = 0;
  const bool negative = !entry.empty() && entry[0] == '-';
  if (!entry.empty() && isSign(entry[0])) ++i;
  const std::size_t mantissaBegin = i;
  bool point = false;
  bool digit = false;
  for (; i < entry.size(); ++i) {
    if (isDigit(entry[i])) {
      digit = true;
    } else if (entry[i] == '.' && !point) {
      point = true;
    } else {
      break;
    }
  }
  // Refuses a lone sign or point, and also words such as inf and nan, which from_chars would read.
  if (!digit) return std::nullopt;
  const std::string_view mantissa = entry.substr(mantissaBegin, i - mantissaBegin);
  long long exponent = 0;
  if (i < entry.size() && (entry[i] == 'e' || entry[i] == 'E')) {
    ++i;
    const bool negativeExponent = i < entry.size() && entry[i] == '-';
    if (i < entry.size() && isSign(entry[i])) ++i;
    const std::size_t digitsBegin = i;
    while (i < entry.size() && isDigit(entry[i])) ++i;
    // An e must be followed by digits, so 2e and 2e+ are refused rather than read as 2.
    if (i == digitsBegin) return std::nullopt;
    exponent = exponentValue(entry.substr(digitsBegin, i - digitsBegin));
    if (negativeExponent) exponent = -exponent;
  }
  if (i != entry.size()) return std::nullopt;

  // The sign is applied afterwards: from_chars takes no plus sign.
  double magnitude = 0;
  const char* first = entry.data() + mantissaBegin;
  const char* last = entry.data() + entry.size();
  const auto [end, error] = std::from_chars(first, last, magnitude);
  // from_chars reports both extremes with this one error and leaves magnitude unset, so the power
  // of the leading digit tells them apart: 1e400 gives 0 + 400 and is refused, 1e-400 gives 0 -
  // 400 and becomes zero.
  if (error == std::errc::result_out_of_range) {
    // Out of range either way: too large, or too small for a double.
    const std::optional<long long> power = leadingPower(mantissa);
    if (power && *power + exponent >= 0) return std::nullopt;
    magnitude = 0;
  } else if (error != std::errc{} || end != last || !std::isfinite(magnitude)) {
    return std::nullopt;
  }
  return negative ? -magnitude : magnitude;
}

EntryScan scanEntry(std::string_view text) {
  std::size_t begin = 0;
  while (begin < text.size() && isEntrySeparator(text[begin])) ++begin;
  // An empty text ends here too, with begin and end both at its size.
  if (begin == text.size()) return {EntryScan::Kind::kNone, 0, begin, begin};
  std::size_t end = begin;
  while (end < text.size() && !isEntrySeparator(text[end])) ++end;
  if (const std::optional<double> value = parseNumber(text.substr(begin, end - begin))) {
    return {EntryScan::Kind::kNumber, *value, begin, end};
  }
  return {EntryScan::Kind::kRefused, 0, begin, end};
}

}  // namespace quellmark
