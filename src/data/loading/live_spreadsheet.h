#pragma once

#include <string>
#include <vector>

#include "data/loading/document.h"

namespace scrapline {

// The designers' working copy of the tables, for the development operations. The built-in service keeps it as the
// data document "spreadsheets/<id>.json" in the data folder, whose `sheetIDList` holds the sheets' ids in sheet order.
// Failures throw.
class LiveSpreadsheet {
 public:
  explicit LiveSpreadsheet(const std::string& spreadSheetID);

  Document Read() const;
  // Replaces the row whose first cell is that of `cells`, or else appends it and answers true.
  bool WriteRow(const std::string& sheetID, const std::vector<std::string>& cells) const;

 private:
  std::string file_;
};

}  // namespace scrapline
