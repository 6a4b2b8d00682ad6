#include "format.h"

#include <gtest/gtest.h>

namespace quellmark {
namespace {

TEST(Format, FixedPointRoundsTheBinaryValueHalfToEven) {
  struct Case {
    const char* format;
    double value;
    const char* expected;
  };
  const Case cases[] = {
      {"%.2lf", 0.125, "0.12"},    {"%.2lf", 0.375, "0.38"},   {"%.0lf", 0.5, "0"},
      {"%.0lf", 1.5, "2"},         {"%.0lf", 2.5, "2"},        {"%.2lf", 59.375, "59.38"},
      {"%.2lf", 40.625, "40.62"},  {"%.2lf", -25.0, "-25.00"}, {"%.2lf", 1234567.891, "1234567.89"},
      {"$%.0lf", 268.466, "$268"},
  };
  for (const Case& c : cases) EXPECT_EQ(format(c.format, c.value), c.expected) << c.format;
}

TEST(Format, PercentThatStartsNoConversionWritesTheRestUnchanged) {
  EXPECT_EQ(format(" %.2lf%", 6.5), " 6.50%");
  EXPECT_EQ(format(" %.2lf%\n", 100.0), " 100.00%\n");
  EXPECT_EQ(format("%q %s", std::string_view("x")), "%q %s");
  EXPECT_EQ(format("100%%"), "100%");
}

TEST(Format, StringsAndWholeNumbers) {
  EXPECT_EQ(format("%s called with a bad handle!!\n", "wn_puts"),
            "wn_puts called with a bad handle!!\n");
  EXPECT_EQ(format("CASE FILED ON: %s %s, %s", "MAY     ", "5 ", "1994"),
            "CASE FILED ON: MAY      5 , 1994");
  EXPECT_EQ(format("%d", -7), "-7");
}

TEST(Format, MismatchedArgumentsAreAProgrammingError) {
  EXPECT_THROW(format("%s", 1.0), std::logic_error);
  EXPECT_THROW(format("%.2lf"), std::logic_error);
}

}  // namespace
}  // namespace quellmark
