#include "terminal/scripted/scripted_printer.h"

namespace quellmark {

PrintReport ScriptedPrinter::print(const VideoPage& page) {
  if (failure_) return {false, *failure_};
  pages_.push_back(page);
  return {true, "Printed screen " + std::to_string(pages_.size())};
}

}  // namespace quellmark
