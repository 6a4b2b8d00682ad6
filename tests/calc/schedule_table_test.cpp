// The schedule table against the rules it was printed from: columns 1 and 5
// as listed, the other columns by their factors, rounded halves up on the
// exact decimal product (integer arithmetic here, so 0.35 x 170 = 59.5 gives
// 60 as it should).
#include <gtest/gtest.h>

#include <array>
#include <cmath>

#include "calc/schedule.h"

namespace quellmark::calc {
namespace {

// Checks the whole schedule table three ways: against a second computation of each row, against
// rows written out as literals, and against properties such as limits, growth down a column and
// order across a row. Row r stands for an income of 100 + 10r, so rows 0 to 190 cover 100 to 2000.
// ruleRow builds the expected row from the two listed columns, and the tests read those rows of
// the table through entry, which also rejects fractions.
constexpr int kScheduleLast = 190;
using Listed = std::array<int, kScheduleLast + 1>;

// Indexed by row, so position 90 (income 1000) holds 152. An initializer that is too short still
// compiles and fills the end with zeros, so a dropped number shifts all later rows.
constexpr Listed kColumn1 = {
    25,  26,  29,  31,  34,  36,  38,  41,  43,  46,  48,  50,  51,  53,  55,  56,  58,  60,
    62,  63,  64,  66,  68,  69,  71,  73,  74,  75,  77,  78,  79,  81,  82,  83,  84,  86,
    87,  88,  89,  91,  92,  93,  94,  96,  97,  98,  99,  101, 102, 103, 104, 105, 107, 108,
    109, 110, 111, 113, 114, 115, 116, 117, 119, 120, 121, 122, 123, 125, 126, 127, 128, 129,
    131, 132, 133, 134, 135, 137, 138, 139, 140, 141, 142, 144, 145, 146, 147, 148, 149, 151,
    152, 153, 154, 155, 156, 158, 159, 160, 161, 162, 163, 165, 166, 167, 168, 169, 170, 172,
    173, 174, 175, 176, 177, 179, 180, 181, 182, 183, 184, 186, 187, 188, 189, 190, 191, 193,
    194, 195, 196, 197, 198, 200, 201, 202, 203, 204, 205, 207, 208, 209, 210, 211, 212, 214,
    215, 216, 217, 218, 219, 221, 222, 223, 224, 225, 226, 228, 229, 230, 231, 232, 233, 235,
    236, 237, 238, 239, 240, 242, 243, 244, 245, 246, 247, 249, 250, 251, 252, 253, 254, 256,
    257, 258, 259, 260, 261, 263, 264, 265, 266, 267, 268};

// Equals half the income up to index 28 (190 of 380) and drops below it from index 29 (192 against
// 195).
constexpr Listed kColumn5 = {
    50,  55,  60,  65,  70,  75,  80,  85,  90,  95,  100, 105, 110, 115, 120, 125, 130, 135,
    140, 145, 150, 155, 160, 165, 170, 175, 180, 185, 190, 192, 196, 200, 202, 205, 208, 211,
    216, 217, 220, 224, 228, 230, 231, 236, 241, 242, 244, 249, 250, 255, 256, 260, 263, 266,
    270, 271, 274, 280, 281, 284, 286, 289, 294, 295, 300, 301, 303, 308, 310, 314, 315, 319,
    323, 325, 327, 328, 334, 338, 339, 342, 346, 348, 349, 354, 358, 360, 363, 365, 367, 373,
    375, 378, 379, 381, 385, 388, 392, 394, 398, 399, 401, 407, 409, 412, 413, 417, 418, 424,
    427, 428, 431, 432, 437, 440, 443, 446, 447, 451, 452, 458, 460, 463, 465, 467, 471, 475,
    478, 480, 482, 485, 486, 492, 495, 496, 500, 502, 504, 510, 511, 515, 516, 520, 522, 525,
    530, 531, 535, 536, 538, 544, 545, 549, 551, 555, 556, 562, 564, 565, 569, 570, 574, 578,
    580, 584, 585, 588, 589, 595, 598, 600, 603, 605, 608, 614, 615, 617, 620, 622, 624, 629,
    633, 635, 637, 640, 642, 648, 649, 652, 654, 657, 659};

int income(int row) {
  return 100 + 10 * row;
}

// numerator / denominator to the nearest whole number, halves upward.
int roundHalfUp(int numerator, int denominator) {
  // Doubling both terms keeps the added half whole: 5950 / 100 becomes (11900 + 100) / 200 = 60.
  // Truncating division makes this valid only for a numerator of zero or more and a positive
  // denominator.
  return (2 * numerator + denominator) / (2 * denominator);
}

// Columns 2, 3 and 4 are each formed from the already rounded column before, so the order of the
// assignments matters. Row 30 goes 79, 118.5 to 119, 148.75 to 149, 167.625 to 168; rounding only
// at the end would give 167.
std::array<int, kScheduleColumns> ruleRow(int r) {
  const int I = income(r);
  // Exact, since every income is a multiple of 10.
  const int half = I / 2;
  std::array<int, kScheduleColumns> row{};
  // The cap takes effect from row 45, where 35% of 550 is 192.5; row 44 reaches 189 by itself.
  row[0] = std::min(roundHalfUp(35 * I, 100), 189);
  row[1] = kColumn1[r];
  // In rows 0 to 3 the factor would give less than 50, for example 46.5 in row 3; row 4 gives 51
  // and takes over.
  row[2] = r <= 3 ? 50 : roundHalfUp(3 * row[1], 2);
  // Row 6 is an exception: the factor would give 71, below the 75 of row 5, while half the income
  // is 80. From row 7 on the factor holds, with 77.5 rounded to 78.
  row[3] = r <= 5 ? half : r == 6 ? 77 : roundHalfUp(5 * row[2], 4);
  // Half the income still limits row 11, where 94 x 9/8 rounds to 106 and 105 is kept.
  row[4] = std::min(roundHalfUp(9 * row[3], 8), half);
  row[5] = kColumn5[r];
  // No rounding is needed, because a multiple of 10 times 6/10 is whole.
  row[6] = 6 * I / 10;
  return row;
}

int entry(int row, int column) {
  const double value = SupportArray[row][column];
  // The cast below would hide a fraction, turning 35.5 into 35, so it is reported here. The check
  // is not fatal and the caller still gets the truncated number.
  EXPECT_EQ(value, std::trunc(value)) << "row " << row << " column " << column;
  return static_cast<int>(value);
}

TEST(SupportArray, EveryEntryFollowsTheColumnRules) {
  for (int r = 0; r <= kScheduleLast; ++r) {
    const auto expected = ruleRow(r);
    for (int c = 0; c < kScheduleColumns; ++c) {
      EXPECT_EQ(entry(r, c), expected[c]) << "row " << r << " column " << c;
    }
  }
}

TEST(SupportArray, ListedColumnFiveIsHalfTheIncomeUpToRow28AndBelowItAfter) {
  for (int r = 0; r <= kScheduleLast; ++r) {
    if (r <= 28) {
      EXPECT_EQ(kColumn5[r], income(r) / 2) << "row " << r;
    } else {
      EXPECT_LT(kColumn5[r], income(r) / 2) << "row " << r;
    }
  }
}

// These literals do not pass through ruleRow, so an error shared by the rules and the table still
// shows. The rows include the places where a rule changes: 3 and 4, 5 to 7, 28 and 29, 43 to 45,
// and the last two.
TEST(SupportArray, RowsAsPrintedInTheGuidelines) {
  struct Printed {
    int row;
    std::array<int, kScheduleColumns> entries;
  };
  const Printed printed[] = {
      {0, {35, 25, 50, 50, 50, 50, 60}},           {1, {39, 26, 50, 55, 55, 55, 66}},
      {2, {42, 29, 50, 60, 60, 60, 72}},           {3, {46, 31, 50, 65, 65, 65, 78}},
      {4, {49, 34, 51, 70, 70, 70, 84}},           {5, {53, 36, 54, 75, 75, 75, 90}},
      {6, {56, 38, 57, 77, 80, 80, 96}},           {7, {60, 41, 62, 78, 85, 85, 102}},
      {8, {63, 43, 65, 81, 90, 90, 108}},          {9, {67, 46, 69, 86, 95, 95, 114}},
      {10, {70, 48, 72, 90, 100, 100, 120}},       {11, {74, 50, 75, 94, 105, 105, 126}},
      {20, {105, 64, 96, 120, 135, 150, 180}},     {28, {133, 77, 116, 145, 163, 190, 228}},
      {29, {137, 78, 117, 146, 164, 192, 234}},    {30, {140, 79, 119, 149, 168, 196, 240}},
      {40, {175, 92, 138, 173, 195, 228, 300}},    {43, {186, 96, 144, 180, 203, 236, 318}},
      {44, {189, 97, 146, 183, 206, 241, 324}},    {45, {189, 98, 147, 184, 207, 242, 330}},
      {46, {189, 99, 149, 186, 209, 244, 336}},    {50, {189, 104, 156, 195, 219, 256, 360}},
      {60, {189, 116, 174, 218, 245, 286, 420}},   {70, {189, 128, 192, 240, 270, 315, 480}},
      {80, {189, 140, 210, 263, 296, 346, 540}},   {90, {189, 152, 228, 285, 321, 375, 600}},
      {100, {189, 163, 245, 306, 344, 401, 660}},  {110, {189, 175, 263, 329, 370, 431, 720}},
      {120, {189, 187, 281, 351, 395, 460, 780}},  {130, {189, 198, 297, 371, 417, 486, 840}},
      {140, {189, 210, 315, 394, 443, 516, 900}},  {150, {189, 222, 333, 416, 468, 545, 960}},
      {160, {189, 233, 350, 438, 493, 574, 1020}}, {170, {189, 245, 368, 460, 518, 603, 1080}},
      {180, {189, 257, 386, 483, 543, 633, 1140}}, {189, {189, 267, 401, 501, 564, 657, 1194}},
      {190, {189, 268, 402, 503, 566, 659, 1200}},
  };
  for (const auto& [row, entries] : printed) {
    for (int c = 0; c < kScheduleColumns; ++c) {
      EXPECT_EQ(entry(row, c), entries[c]) << "row " << row << " column " << c;
    }
  }
}

TEST(SupportArray, RowsPastTheScheduleHoldZero) {
  // Runs only if the array has more rows than the schedule; with exactly 191 rows there is nothing
  // to check.
  for (int r = kScheduleLast + 1; r < kScheduleRows; ++r) {
    for (int c = 0; c < kScheduleColumns; ++c) {
      EXPECT_EQ(SupportArray[r][c], 0.0) << "row " << r << " column " << c;
    }
  }
}

TEST(SupportArray, EntriesLieBetween25And1200AndColumnsOneToFiveWithinHalfTheIncome) {
  // Both limits are reached: 25 in row 0, column 1, and 1200 in row 190, column 6.
  for (int r = 0; r <= kScheduleLast; ++r) {
    for (int c = 0; c < kScheduleColumns; ++c) {
      EXPECT_GE(entry(r, c), 25) << "row " << r << " column " << c;
      EXPECT_LE(entry(r, c), 1200) << "row " << r << " column " << c;
    }
    // Column 6 is left out because it is 60% of the income. Doubling the entry avoids halving the
    // income.
    for (int c = 1; c <= 5; ++c) {
      EXPECT_LE(2 * entry(r, c), income(r)) << "row " << r << " column " << c;
    }
  }
}

TEST(SupportArray, ColumnsNeverFall) {
  // Starts at 1 because each row is compared with the one before it.
  for (int r = 1; r <= kScheduleLast; ++r) {
    const int step0 = entry(r, 0) - entry(r - 1, 0);
    if (r <= 43) {
      // 35% of a 10 dollar step is 3.5, so rounding makes the steps alternate between 3 and 4, as
      // in 35, 39, 42.
      EXPECT_TRUE(step0 == 3 || step0 == 4) << "column 0, row " << r;
    } else if (r == 44) {
      EXPECT_GT(step0, 0) << "column 0, row 44";
    } else {
      EXPECT_EQ(entry(r, 0), 189) << "column 0, row " << r;
    }
    const int step1 = entry(r, 1) - entry(r - 1, 1);
    EXPECT_TRUE(step1 >= 1 && step1 <= 3) << "column 1, row " << r;
    if (r <= 3) {
      EXPECT_EQ(entry(r, 2), 50) << "column 2, row " << r;
    } else {
      EXPECT_GT(entry(r, 2), entry(r - 1, 2)) << "column 2, row " << r;
    }
    for (int c : {3, 4, 5, 6}) {
      EXPECT_GT(entry(r, c), entry(r - 1, c)) << "column " << c << ", row " << r;
    }
  }
  // The steps alone would accept a column shifted as a whole; these two ends fix its level.
  EXPECT_EQ(entry(0, 0), 35);
  EXPECT_EQ(entry(43, 0), 186);
}

TEST(SupportArray, ColumnsStandInOrderAcrossEveryRow) {
  for (int r = 0; r <= kScheduleLast; ++r) {
    EXPECT_LT(entry(r, 1), entry(r, 2)) << "row " << r;
    EXPECT_LE(entry(r, 2), entry(r, 3)) << "row " << r;
    EXPECT_LE(entry(r, 3), entry(r, 4)) << "row " << r;
    EXPECT_LE(entry(r, 4), entry(r, 5)) << "row " << r;
    EXPECT_LT(entry(r, 5), entry(r, 6)) << "row " << r;
    // Comparing the equality with a condition on the row checks both directions: the columns must
    // be equal in row 0 and must differ in every later row.
    EXPECT_EQ(entry(r, 2) == entry(r, 3), r == 0) << "row " << r;
    EXPECT_EQ(entry(r, 3) == entry(r, 4), r <= 5) << "row " << r;
    // Row 11 has 105 in both columns; in row 12 column 4 falls behind with 108 against 110.
    EXPECT_EQ(entry(r, 4) == entry(r, 5), r <= 11) << "row " << r;
    // Column 0 stops at 189 while column 1 keeps rising, so they cross: 188 in row 121, 189 in row
    // 122, 190 in row 123.
    if (r <= 121) {
      EXPECT_GT(entry(r, 0), entry(r, 1)) << "row " << r;
    } else if (r == 122) {
      EXPECT_EQ(entry(r, 1), 189);
    } else {
      EXPECT_LT(entry(r, 0), entry(r, 1)) << "row " << r;
    }
  }
}

}  // namespace
}  // namespace quellmark::calc
