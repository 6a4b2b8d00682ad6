// The number syntax of standard input against the C library's strtod, and
// the entry scan's bounds, on any text.
#include <cerrno>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <string_view>

#include "text/number_reader.h"

namespace {

using namespace quellmark;

void check(bool holds, const char* what, std::string_view text) {
  if (holds) return;
  std::fprintf(stderr, "%s for \"%.*s\"\n", what, static_cast<int>(text.size()), text.data());
  std::abort();
}

bool decimalCharacters(std::string_view text) {
  for (char c : text) {
    if (!((c >= '0' && c <= '9') || c == '.' || c == '+' || c == '-' || c == 'e' || c == 'E')) {
      return false;
    }
  }
  return true;
}

// What strtod makes of the whole text; nothing where it reads less.
struct Reference {
  bool whole;
  double value;
  bool outOfRange;
};

Reference strtodOf(std::string_view text) {
  const std::string copy(text);
  char* end = nullptr;
  errno = 0;
  const double value = std::strtod(copy.c_str(), &end);
  return {!copy.empty() && end == copy.c_str() + copy.size(), value, errno == ERANGE};
}

void checkNumber(std::string_view entry) {
  const std::optional<double> number = parseNumber(entry);
  // Decimal text alone: strtod also takes hexadecimal, "inf", "nan" and
  // leading blanks, which are not numbers here.
  const Reference reference = strtodOf(entry);
  if (!decimalCharacters(entry)) {
    check(!number, "a number with other characters", entry);
    return;
  }
  if (!number) {
    // Refused: not a whole number to strtod either, or too large.
    check(!reference.whole || (reference.outOfRange && std::isinf(reference.value)),
          "refused what strtod reads whole", entry);
    return;
  }
  check(std::isfinite(*number), "a number that is not finite", entry);
  check(reference.whole, "a number strtod does not read whole", entry);
  if (reference.outOfRange) {
    // Below the normal doubles: the same subnormal, or zero here.
    check(std::fabs(reference.value) < 0x1p-1022, "out of range yet not small", entry);
    check(*number == 0 || *number == reference.value, "a value too small read otherwise", entry);
  } else {
    check(*number == reference.value && std::signbit(*number) == std::signbit(reference.value),
          "a value other than strtod's", entry);
  }
}

// The scan of each entry as standard input takes them, one after another.
void checkScans(std::string_view text) {
  std::size_t used = 0;
  for (;;) {
    const std::string_view rest = text.substr(used);
    const EntryScan scan = scanEntry(rest);
    if (scan.kind == EntryScan::Kind::kNone) {
      check(scan.begin == rest.size() && scan.end == rest.size(), "no entry not at the end", rest);
      for (char c : rest) check(isEntrySeparator(c), "no entry in text", rest);
      return;
    }
    check(scan.begin < scan.end && scan.end <= rest.size(), "an entry out of bounds", rest);
    for (std::size_t i = 0; i < scan.begin; ++i) {
      check(isEntrySeparator(rest[i]), "text skipped before an entry", rest);
    }
    const std::string_view entry = rest.substr(scan.begin, scan.end - scan.begin);
    for (char c : entry) check(!isEntrySeparator(c), "a separator in an entry", rest);
    check(scan.end == rest.size() || isEntrySeparator(rest[scan.end]), "an entry cut short", rest);
    const std::optional<double> number = parseNumber(entry);
    if (scan.kind == EntryScan::Kind::kNumber) {
      check(number && *number == scan.value, "an entry read otherwise", entry);
    } else {
      check(!number, "a number refused", entry);
    }
    used += scan.end;
  }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string_view text(reinterpret_cast<const char*>(data), size);
  checkNumber(text);
  checkScans(text);
  return 0;
}
