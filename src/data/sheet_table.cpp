/*
 * Loads, publishes and writes the tables of rows. ReadRows builds a fresh list from one sheet, and
 * PublishIfDue decides whether it replaces the shared one, so a sheet that fails halfway does not
 * show in the table. Load parses the game's document on a worker, CommonLoad takes a document
 * already parsed, and LoadFromGoogle passes the live spreadsheet through CommonLoad.
 */
#include "data/sheet_table.h"

#include <stdexcept>

#include "base/log.h"
#include "data/loading/document.h"
#include "data/loading/document_reader.h"
#include "data/loading/live_spreadsheet.h"
#include "data/loading/sheet.h"
#include "data/tables.h"
#include "engine/tasks/workers.h"
#include "platform/device/device.h"

namespace scrapline {
namespace {

template <class Row>
struct SheetReading {
  std::optional<std::vector<Row>> rows;  // none after a value failure
  std::string valueFailure;              // its place and message
  bool hasColumns = false;
};

// Touches nothing shared, so it may run on any thread.
template <class Row>
SheetReading<Row> ReadRows(const nlohmann::ordered_json& jsonObject) {
  const Sheet sheet(jsonObject, Row::kSheetName);
  // Sized once and not grown during the reading, as the fields are those of `rows[row]` in place.
  std::vector<Row> rows(sheet.RowCount());
  std::optional<std::string> failure = sheet.ReadRows([&rows](std::size_t row) { return rows[row].Fields(); });
  if (failure) return {std::nullopt, std::move(*failure), sheet.HasColumns()};
  return {std::move(rows), {}, sheet.HasColumns()};
}

// Whether the load was due.
template <class Row>
bool PublishIfDue(const SheetReading<Row>& reading, bool forceReload) {
  // Tested after the reading, so an unforced load keeps a table that was published during its
  // wait.
  if (!forceReload && Row::isLoaded) return false;
  // Copies the rows, since CommonLoad still hands its own to the caller. A sheet without columns
  // replaces nothing, yet the load counts as due.
  if (reading.rows && reading.hasColumns) Row::Publish(*reading.rows);
  return true;
}

}  // namespace

void ThrowMissingRow(std::string_view table, int index) {
  throw std::out_of_range(fmt::format("{} has no row {}", table, index));
}

template <class Row>
Task<> SheetTable<Row>::Load(bool forceReload) {
  if (isLoaded && !forceReload) co_return;
  const std::string text = DocumentReader::Decipher(DocumentReader::Read(kGameDataDocument));
  // The worker has its own copy of the text, and the Document lives to the end of the return
  // expression, as the Sheet's pointers into it need.
  const SheetReading<Row> reading = co_await RunOnWorker([text] { return ReadRows<Row>(Document(text).Sheets()); });
  if (PublishIfDue(reading, forceReload)) valueFailure_ = reading.valueFailure;
  // Set after a value failure too; otherwise GetList would load again at each call.
  isLoaded = true;
}

template <class Row>
auto SheetTable<Row>::CommonLoad(const nlohmann::ordered_json& jsonObject, bool forceReload) -> std::optional<Rows> {
  SheetReading<Row> reading = ReadRows<Row>(jsonObject);
  if (PublishIfDue(reading, forceReload)) valueFailure_ = reading.valueFailure;
  if (!reading.rows) return std::nullopt;
  return Rows(std::move(*reading.rows));
}

template <class Row>
Task<const std::vector<Row>*> SheetTable<Row>::GetList() {
  if (!isLoaded) co_await Load(true);
  co_return &list_;
}

template <class Row>
Task<const RowMap<Row>*> SheetTable<Row>::GetDictionary() {
  if (!isLoaded) co_await Load(true);
  co_return &map_;
}

template <class Row>
void SheetTable<Row>::Publish(std::vector<Row> rows) {
  list_ = std::move(rows);
  // Built after the list has moved in, as it points at that list's elements. Of rows with the same
  // index it keeps the first.
  map_ = RowMap<Row>(list_);
  isLoaded = true;
}

template <class Row>
void SheetTable<Row>::Unload() {
  // Publish marks the table as loaded, so the flag has to be reset after it.
  Publish({});
  isLoaded = false;
  valueFailure_.clear();
}

template <class Row>
std::string SheetTable<Row>::spreadSheetID() {
  return Device::Current().GetSettings().Text("spreadsheet_id");
}

template <class Row>
std::string SheetTable<Row>::sheetID() {
  return Device::Current().GetSettings().Text(fmt::format("sheet_id_{}", Row::kSheetName));
}

template <class Row>
void SheetTable<Row>::LoadFromGoogle(const std::function<void(const std::optional<Rows>&)>& onLoaded,
                                     bool updateCurrentData) {
  try {
    // Without `updateCurrentData` the rows still become the table when none is loaded yet. An
    // exception from the callback ends in OnError as well.
    const std::optional<Rows> rows = CommonLoad(LiveSpreadsheet(spreadSheetID()).Read().Sheets(), updateCurrentData);
    if (onLoaded) onLoaded(rows);
  } catch (const std::exception& exception) {
    OnError(exception);
  }
}

template <class Row>
void SheetTable<Row>::Write(Row record, const std::function<void(bool)>& onWriteCallback) {
  try {
    std::vector<std::string> cells;
    for (const Field& field : record.Fields()) cells.push_back(field.ToText());
    const bool isNew = LiveSpreadsheet(spreadSheetID()).WriteRow(sheetID(), cells);
    if (onWriteCallback) onWriteCallback(isNew);
  } catch (const std::exception& exception) {
    OnError(exception);
  }
}

template <class Row>
void SheetTable<Row>::OnError(const std::exception& exception) {
  LogError("{}", exception.what());
}

// The member bodies are in this file, so a row type needs its instantiation here for other files
// to link.
template class SheetTable<AbilityCardData>;
template class SheetTable<Config>;
template class SheetTable<DefineData>;
template class SheetTable<DestObjData>;
template class SheetTable<GearData>;
template class SheetTable<PriceData>;
template class SheetTable<RewardData>;
template class SheetTable<SkillData>;
template class SheetTable<SkillSelectData>;
template class SheetTable<StageData>;
template class SheetTable<StoreData>;
template class SheetTable<UnitData>;

}  // namespace scrapline
