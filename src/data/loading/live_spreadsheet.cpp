/*
 * Edits one row of a spreadsheet file by loading the whole document, changing it in memory and
 * writing it all back. Nothing is kept between calls. Sheets are stored by column, so a row is one
 * index across the columns.
 */
#include "data/loading/live_spreadsheet.h"

#include <algorithm>
#include <nlohmann/json.hpp>
#include <stdexcept>

#include "platform/device/device.h"
#include "platform/device/files.h"

namespace scrapline {
namespace {

using Json = nlohmann::ordered_json;

// The list's size when the text is not in it.
std::size_t PositionOf(const Json& list, const std::string& text) {
  return static_cast<std::size_t>(std::distance(list.begin(), std::find(list.begin(), list.end(), Json(text))));
}

Json& SheetWithId(Json& envelope, const std::string& sheetID) {
  const Json& ids = envelope.at("sheetIDList");
  Json& sheets = envelope.at("jsonObject");
  const std::size_t position = PositionOf(ids, sheetID);
  // An id and its sheet share a position, which is why the JSON type must keep member order. The
  // smaller size covers both an unknown id and an id without a sheet.
  if (position >= std::min(ids.size(), sheets.size())) throw std::out_of_range("no sheet has the id " + sheetID);
  return *std::next(sheets.begin(), static_cast<std::ptrdiff_t>(position));
}

}  // namespace

LiveSpreadsheet::LiveSpreadsheet(const std::string& spreadSheetID)
    : file_(std::filesystem::path(Device::Current().DataFolder()) / "spreadsheets" / (spreadSheetID + ".json")) {}

Document LiveSpreadsheet::Read() const { return Document(ReadFile(file_)); }

bool LiveSpreadsheet::WriteRow(const std::string& sheetID, const std::vector<std::string>& cells) const {
  Document document = Read();
  Json& sheet = SheetWithId(document.Envelope(), sheetID);
  if (sheet.size() != cells.size()) throw std::invalid_argument("the row does not fit the sheet " + sheetID);

  const std::size_t row = PositionOf(sheet.front(), cells.front());
  // Taken before the loop, which makes the first column longer when the row is new.
  const bool isNew = row == sheet.front().size();
  auto cell = cells.begin();
  // Assigning at an array's size appends; a column that is shorter still is filled up with nulls.
  for (Json& column : sheet) column[row] = *cell++;
  WriteFileAtomically(file_, document.Envelope().dump(2));
  return isNew;
}

}  // namespace scrapline
