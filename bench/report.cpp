/*
 * Reduces the runs of each contender to minimum, median and maximum and writes them as a Markdown
 * table, one row a figure. The list in rows() drives it: an entry picks a member of Figures and
 * may carry a goal with its test. writeTable compares the first two columns, so it needs at least
 * two, and each column needs at least one run.
 */
#include "report.h"

#include <algorithm>
#include <cstdio>
#include <functional>
#include <stdexcept>

namespace quellmark::bench {

namespace {

// The pointer to member lets one loop read any double in Figures. An empty met marks a figure
// without a goal, and its goal text is then not printed.
struct Row {
  const char* label;
  double Figures::*figure;
  const char* goal;
  // Whether QUELLMARK's spread meets the goal, given dialog's.
  std::function<bool(const Spread& quellmark, const Spread& dialog)> met;
};

// The goal's text and its test state the same limit separately, so they have to be changed
// together. A goal on max must hold in every run, so a single run of 101 bytes misses "≤ 100"; one
// on the median can outlast a slow run.
const std::vector<Row>& rows() {
  static const std::vector<Row> kRows{
      {"first frame, ms", &Figures::firstFrameMs, "median ≤ 0.8 × dialog's",
       [](const Spread& q, const Spread& d) { return q.median <= 0.8 * d.median; }},
      {"first frame, bytes", &Figures::firstFrameBytes, "", nullptr},
      {"Down at the menu, ms", &Figures::moveMs, "", nullptr},
      {"Down at the menu, bytes", &Figures::moveBytes, "≤ 100",
       [](const Spread& q, const Spread&) { return q.max <= 100; }},
      {"idle 2 s, CPU ms", &Figures::idleCpuMs, "0",
       [](const Spread& q, const Spread&) { return q.max == 0; }},
      {"idle 2 s, wakeups", &Figures::idleWakeups, "0",
       [](const Spread& q, const Spread&) { return q.max == 0; }},
      {"idle 2 s, bytes", &Figures::idleBytes, "0",
       [](const Spread& q, const Spread&) { return q.max == 0; }},
      {"Escape to exit, ms", &Figures::escapeToExitMs, "median < 30",
       [](const Spread& q, const Spread&) { return q.median < 30; }},
      {"peak resident memory, KiB", &Figures::peakResidentKiB, "median ≤ dialog's",
       [](const Spread& q, const Spread& d) { return q.median <= d.median; }},
  };
  return kRows;
}

std::string number(double value) {
  char text[32];
  // Whole values go without decimals: 25 gives "25", 3.14159 gives "3.14" and 12.34 gives "12.3".
  // The choice is made before rounding, so 9.996 gives "10.00".
  if (value == static_cast<long long>(value)) {
    std::snprintf(text, sizeof text, "%lld", static_cast<long long>(value));
  } else {
    std::snprintf(text, sizeof text, value < 10 ? "%.2f" : "%.1f", value);
  }
  return text;
}

Spread spreadFor(const Column& column, double Figures::*figure) {
  std::vector<double> values;
  for (const Figures& run : column.runs) values.push_back(run.*figure);
  return spreadOf(std::move(values));
}

}  // namespace

Spread spreadOf(std::vector<double> values) {
  // The first, middle and last elements are read below, so there has to be at least one.
  if (values.empty()) throw std::invalid_argument("no runs");
  std::sort(values.begin(), values.end());
  const std::size_t middle = values.size() / 2;
  // Ten values give middle 5, and elements 4 and 5 are averaged; three values give element 1
  // itself.
  const double median =
      values.size() % 2 == 1 ? values[middle] : (values[middle - 1] + values[middle]) / 2;
  return {values.front(), median, values.back()};
}

bool writeTable(std::ostream& out, const std::vector<Column>& columns) {
  out << "| figure: min / median / max |";
  for (const Column& column : columns) out << ' ' << column.name << " |";
  out << ' ' << columns[0].name << " ÷ " << columns[1].name << " (medians) | goal |\n|---|";
  for (std::size_t i = 0; i < columns.size(); ++i) out << "---|";
  out << "---|---|\n";
  bool allMet = true;
  for (const Row& row : rows()) {
    out << "| " << row.label << " |";
    std::vector<Spread> spreads;
    for (const Column& column : columns) {
      const Spread spread = spreadFor(column, row.figure);
      spreads.push_back(spread);
      out << ' ' << number(spread.min) << " / " << number(spread.median) << " / "
          << number(spread.max) << " |";
    }
    // A zero median cannot be divided by, so a dash stands in for the ratio. Medians of 30 and 40
    // give 0.75.
    if (spreads[1].median != 0) {
      char ratio[32];
      std::snprintf(ratio, sizeof ratio, "%.2f", spreads[0].median / spreads[1].median);
      out << ' ' << ratio << " |";
    } else {
      out << " — |";
    }
    if (row.met) {
      const bool met = row.met(spreads[0], spreads[1]);
      // One miss keeps allMet false to the end, yet the remaining rows are still written; rows
      // without a goal leave it alone.
      allMet = allMet && met;
      out << ' ' << row.goal << (met ? ": met" : ": **missed**") << " |\n";
    } else {
      out << " |\n";
    }
  }
  return allMet;
}

}  // namespace quellmark::bench
