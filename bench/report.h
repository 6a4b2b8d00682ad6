// The benchmark's table: each figure's minimum, median and maximum for
// every contender side by side, QUELLMARK's ratio to dialog and its goal.
#pragma once

#include <ostream>
#include <string>
#include <vector>

#include "figures.h"

namespace quellmark::bench {

struct Spread {
  double min = 0;
  double median = 0;
  double max = 0;
};

Spread spreadOf(std::vector<double> values);

// The runs of one contender, in the order of the table's columns: QUELLMARK
// first, dialog second.
struct Column {
  std::string name;
  std::vector<Figures> runs;
};

// Writes the table as Markdown; true when QUELLMARK meets every goal.
bool writeTable(std::ostream& out, const std::vector<Column>& columns);

}  // namespace quellmark::bench
