/*
 * Keeps one page per copy, or returns the scripted failure and keeps nothing.
 */
#include "terminal/scripted/scripted_printer.h"

namespace quellmark {

PrintReport ScriptedPrinter::print(const VideoPage& page, int copies, const StopWatch&) {
  if (failure_) return {false, *failure_};
  pages_.insert(pages_.end(), static_cast<std::size_t>(copies), page);
  // Counts every copy so far: two copies on an empty printer report screen 2.
  return {true, "Printed screen " + std::to_string(pages_.size())};
}

}  // namespace quellmark
