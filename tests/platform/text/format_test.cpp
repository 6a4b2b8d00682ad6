/*
 * Checks the text that format and fixedPoint produce, mostly against literal strings and, for
 * fixed-point digits, against snprintf. Malformed conversions must come through as plain text,
 * while arguments that do not fit a valid conversion must throw.
 */
#include "text/format.h"

#include <gtest/gtest.h>

#include <cstdio>

namespace quellmark {
namespace {

TEST(Format, FixedPointRoundsTheBinaryValueHalfToEven) {
  struct Case {
    const char* format;
    double value;
    const char* expected;
  };
  // 0.125 and 0.375 are exact in binary, so both are true ties at two places: the even digit wins,
  // giving 0.12 and 0.38.
  const Case cases[] = {
      {"%.2lf", 0.125, "0.12"},    {"%.2lf", 0.375, "0.38"},   {"%.0lf", 0.5, "0"},
      {"%.0lf", 1.5, "2"},         {"%.0lf", 2.5, "2"},        {"%.2lf", 59.375, "59.38"},
      {"%.2lf", 40.625, "40.62"},  {"%.2lf", -25.0, "-25.00"}, {"%.2lf", 1234567.891, "1234567.89"},
      {"$%.0lf", 268.466, "$268"},
  };
  for (const Case& c : cases) EXPECT_EQ(format(c.format, c.value), c.expected) << c.format;
}

// The C library's "%.*f" is the measure, to the last of a huge value's digits.
TEST(Format, FixedPointWritesEveryDigitAsTheCLibraryDoes) {
  // 2.675 and 1.005 are stored slightly below their decimal forms, so they round down; -0.0 keeps
  // its sign.
  for (const double value :
       {1e16, 123456789012345678.0, -1e300, 1.7976931348623157e308, 4.9e-324, -0.0, 2.675, 1.005}) {
    for (const int precision : {0, 2}) {
      // The largest double has 309 digits before the point, so 400 characters leave room for sign,
      // decimals and terminator.
      char expected[400];
      std::snprintf(expected, sizeof expected, "%.*f", precision, value);
      EXPECT_EQ(fixedPoint(value, precision), expected) << value;
    }
  }
}

TEST(Format, PercentThatStartsNoConversionWritesTheRestUnchanged) {
  EXPECT_EQ(format(" %.2lf%", 6.5), " 6.50%");
  EXPECT_EQ(format(" %.2lf%\n", 100.0), " 100.00%\n");
  // The unknown %q also stops the later %s from taking the argument, which stays unused without an
  // exception.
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
