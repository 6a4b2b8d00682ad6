// A printer for tests: keeps every page printed, or fails when told to.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "terminal/interface/printer.h"

namespace quellmark {

class ScriptedPrinter : public Printer {
 public:
  PrintReport print(const VideoPage& page, int copies, const StopWatch& stop) override;

  // From now on every print fails for this reason.
  void failWith(std::string reason) { failure_ = std::move(reason); }

  const std::vector<VideoPage>& pages() const { return pages_; }

 private:
  std::vector<VideoPage> pages_;
  std::optional<std::string> failure_;
};

}  // namespace quellmark
