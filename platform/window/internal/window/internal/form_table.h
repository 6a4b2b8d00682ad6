// The forms made and not yet freed: a handle is good only while its form is
// here. The machine holds the table; at power-on no form is made.
#pragma once

#include <memory>
#include <optional>
#include <vector>

#include "window/form.h"

namespace quellmark {

struct DataEntryForm {
  std::vector<std::optional<WIFLD>> slots;
};

struct FormTable {
  std::vector<std::unique_ptr<DataEntryForm>> open;
};

// The table the form functions act on, installed by the machine.
void installFormTable(FormTable* table);

}  // namespace quellmark
