// The JSON of --calculate read back: every number is, bit for bit, the
// double the calculation stored, and no text with fewer significant digits
// would read back as it.
#include "app/calculate/case_output.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <bit>
#include <charconv>
#include <cstdint>
#include <cstdio>
#include <random>
#include <sstream>
#include <string>
#include <vector>

#include "app/calculate/case_inputs.h"

namespace quellmark::calculate {
namespace {

// Worked cases, cases of every kind at random, and figures of extreme size.
std::vector<calc::Inputs> someCases() {
  // The fixed cases include 0.1, 0.2 and 0.3, which no double holds exactly, and 5e-324, the
  // smallest double above zero.
  std::vector<calc::Inputs> cases{
      {600, 20, 10, 400, 10, 0, 2, 1},   {1500, 0, 0, 500, 0, 0, 3, 1},
      {2500, 50, 0, 1500, 25, 0, 4, 2},  {0.1, 0.2, 0, 0.3, 0, 0, 1, 1},
      {1e300, 0, 0, 1e-300, 0, 0, 2, 1}, {5e-324, 0, 0, 2000, 0, 0, 6, 3}};
  // The seed is fixed, so a failing case comes back on the next run with the same standard
  // library.
  std::mt19937_64 random(1994);
  std::uniform_real_distribution<double> income(0, 4000);
  std::uniform_real_distribution<double> small(0, 80);
  std::uniform_int_distribution<int> children(0, 7);
  for (int i = 0; i < 3000; ++i) {
    // Values in braces are evaluated from left to right, so the draws have a set order. Children
    // runs from 0 to 7; Number comes from a second draw and runs from 0 to 3.
    cases.push_back({income(random), small(random), small(random), income(random), small(random),
                     small(random), static_cast<double>(children(random)),
                     static_cast<double>(children(random) % 4)});
  }
  return cases;
}

std::string jsonOf(const std::vector<calc::Inputs>& cases) {
  std::FILE* file = std::tmpfile();
  {
    // The sink writes to the descriptor beneath the FILE. It is flushed, and both objects are gone
    // at the end of this block, before the text is read back.
    OutputSink sink(fileno(file));
    CaseWriter writer(OutputFormat::kJson, sink);
    writer.begin({});
    for (std::size_t i = 0; i < cases.size(); ++i) {
      writer.write(static_cast<long long>(i + 1), cases[i], calc::ShownFigures(cases[i]), {});
    }
    sink.flush();
  }
  std::string text;
  // The writes left the file's position at its end; without this the first fread would find
  // nothing.
  std::rewind(file);
  char buffer[65536];
  while (const std::size_t got = std::fread(buffer, 1, sizeof buffer, file))
    text.append(buffer, got);
  std::fclose(file);
  return text;
}

// The significant digits of a number's text: without sign, point, exponent
// and leading or trailing zeros.
int significantDigits(std::string_view token) {
  std::string digits;
  // The exponent is cut off first, so its digits are not counted. For "-0.00120e5" the digits kept
  // are 000120, and from the first to the last that is not zero there are 2.
  for (const char c : token.substr(0, token.find_first_of("eE"))) {
    if (c >= '0' && c <= '9') digits += c;
  }
  const std::size_t first = digits.find_first_not_of('0');
  // Zero has only zeros to strip and counts as one digit.
  if (first == std::string::npos) return 1;
  const std::size_t last = digits.find_last_not_of('0');
  return static_cast<int>(last - first + 1);
}

// Checks the number written after `key` in the line against the stored
// double.
void expectStored(const std::string& line, std::size_t from, const std::string& key,
                  double stored) {
  // The search starts at the section's own position because a name may also occur earlier in the
  // line. If the section was not found, from is npos, the key is not found either, and the check
  // below fails.
  const std::size_t at = line.find(key, from);
  ASSERT_NE(at, std::string::npos) << key << " in " << line;
  const char* begin = line.data() + at + key.size();
  double read = 0;
  // from_chars stops at the first character that cannot belong to the number, so end also marks
  // where its text ends.
  const auto [end, error] = std::from_chars(begin, line.data() + line.size(), read);
  ASSERT_EQ(error, std::errc{}) << key << " in " << line;
  const std::string_view token(begin, static_cast<std::size_t>(end - begin));
  // The bits are compared because == would take -0 for 0.
  EXPECT_EQ(std::bit_cast<std::uint64_t>(read), std::bit_cast<std::uint64_t>(stored))
      << token << " reads back as another double than " << stored << " (" << key << ")";
  const int digits = significantDigits(token);
  if (digits < 2) return;
  // The nearest text of one digit fewer: no text that short reads back.
  char shorter[64];
  // In scientific form the precision counts the digits after the point, so digits - 2 gives one
  // significant digit fewer. For a stored 0.25, written with 2 digits, the precision is 0 and the
  // text 2e-01 reads back as 0.2.
  const auto written = std::to_chars(shorter, shorter + sizeof shorter, stored,
                                     std::chars_format::scientific, digits - 2);
  double shorterRead = 0;
  std::from_chars(shorter, written.ptr, shorterRead);
  EXPECT_NE(std::bit_cast<std::uint64_t>(shorterRead), std::bit_cast<std::uint64_t>(stored))
      << token << " is longer than " << std::string_view(shorter, written.ptr) << " (" << key
      << ")";
}

TEST(CaseJson, EveryValueIsTheStoredDoubleInItsShortestText) {
  const std::vector<calc::Inputs> cases = someCases();
  std::istringstream json(jsonOf(cases));
  std::string line;
  std::size_t values = 0;
  for (const calc::Inputs& in : cases) {
    // Each case is one line of the output, so the lines and the cases advance together.
    ASSERT_TRUE(std::getline(json, line));
    const std::size_t input = line.find("\"input\": {");
    for (const InputInfo& info : kInputs) {
      expectStored(line, input, "\"" + std::string(info.name) + "\": ", in.*info.value);
    }
    // The figures are worked out again from the same inputs, which gives the doubles the text is
    // compared with.
    const calc::CaseFigures figures = calc::ShownFigures(in);
    const std::size_t shown = line.find("\"figures\": {");
    for (const calc::FigureInfo& figure : calc::kFigures) {
      // A figure that is not shown or has no value has no number to read in the line.
      if (!figures.shows(figure.id) || !figures[figure.id].value) continue;
      expectStored(line, shown,
                   "\"" + std::string(figure.name) + "\": {\"value\": ", *figures[figure.id].value);
      ++values;
    }
    const calc::CaseOrder order = calc::OrderFor(in, figures);
    if (order.order.value) expectStored(line, shown, "\"order\": {\"value\": ", *order.order.value);
    // A failed ASSERT in expectStored leaves only that function. This ends the test at the first
    // bad case instead of repeating the failure for thousands.
    if (HasFailure()) return;
  }
  // Guards against a loop that skips nearly everything and still passes: over 3006 cases this asks
  // for about ten figures each.
  EXPECT_GT(values, 30000u) << "the figures with a value were read";
}

}  // namespace
}  // namespace quellmark::calculate
