// The printer's paper: each print laid out by the line printer and the
// whole printout written again as one PDF file, by a helper program run at
// each print (once for a burst of them), so that the PDF's libraries are
// never loaded into the program and cost nothing until the first print.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "paper/line_printer.h"
#include "paper/print_file.h"
#include "terminal/interface/printer.h"

namespace quellmark {

class PdfPaper : public Printer {
 public:
  // The helper is run from its absolute path, and only while no one but
  // the user and root can have put it there. A notice names a path
  // beneath the home folder, where one is given, with "~" for it.
  PdfPaper(PrintTarget target, std::string helper, std::string home = {});

  PrintReport print(const VideoPage& page, int copies, const StopWatch& stop) override;

  // The printout's file, once a print has made it.
  const std::optional<std::string>& file() const { return file_.path(); }
  // The prints asked for, and those the file holds.
  int asked() const { return asked_; }
  int printed() const { return printed_; }
  // Why the latest print failed; none once a print has gone through.
  const std::optional<std::string>& lastFailure() const { return lastFailure_; }

 private:
  // A failed print, its reason kept whole; the notice shortens the path
  // that stands in it (the printout's or its folder's) as the printed
  // notice does: "~" for the home, and its middle to fit the row.
  PrintReport failed(const std::string& reason);
  PrintReport failed(std::string_view before, std::string_view path, std::string_view after);

  LinePrinter printer_;
  PrintFile file_;
  std::string helper_;
  std::string home_;
  int asked_ = 0;
  int printed_ = 0;
  std::optional<std::string> lastFailure_;
};

}  // namespace quellmark
