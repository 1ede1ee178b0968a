// What the twelve tables of data/tables.h have in common.
#pragma once

#include <functional>
#include <map>
#include <nlohmann/json_fwd.hpp>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "data/loading/field.h"
#include "engine/tasks/task.h"

namespace scrapline {

[[noreturn]] void ThrowMissingRow(std::string_view table, int index);

// A list's rows by their `index`. It points into the list.
template <class Row>
class RowMap {
 public:
  RowMap() = default;
  explicit RowMap(const std::vector<Row>& list) {
    for (const Row& row : list) rows_.emplace(row.index, &row);
  }

  // Throws std::out_of_range when there is no such row.
  const Row& operator[](int index) const {
    if (!contains(index)) ThrowMissingRow(Row::kSheetName, index);
    return *rows_.at(index);
  }
  bool contains(int index) const { return rows_.contains(index); }
  std::size_t size() const { return rows_.size(); }

 private:
  std::map<int, const Row*> rows_;
};

// The base of a row type, which adds `kSheetName`, its columns as data members, and `Fields()` listing them in column
// order. The rows are process-wide; a reference to one holds until its table is loaded again. Main thread only.
//
// A cell that does not parse as its number, switch or list (a value failure) is logged and leaves the table as it
// was. Any other fault of the document throws, naming the sheet, row and column.
template <class Row>
class SheetTable {
 public:
  // Rows apart from the published ones. It can be moved but not copied, since the map points into the list.
  struct Rows {
    explicit Rows(std::vector<Row> rows) : list(std::move(rows)), map(list) {}
    Rows(Rows&&) = default;

    std::vector<Row> list;
    RowMap<Row> map;
  };

  static inline bool isLoaded = false;

  // Reads this table's sheet of the document "GameData", parsing on a worker thread.
  static Task<> Load(bool forceReload = false);
  // Reads this table's sheet of `jsonObject`, and publishes it when forced or not yet loaded. Nothing after a value
  // failure.
  static std::optional<Rows> CommonLoad(const nlohmann::ordered_json& jsonObject, bool forceReload);
  // These load the table first when needed. The result is never null.
  static Task<const std::vector<Row>*> GetList();
  static Task<const RowMap<Row>*> GetDictionary();

  // Makes `rows` the table.
  static void Publish(std::vector<Row> rows);
  // The place and message of the value failure that left the table as it was at its last due load; empty when none.
  static const std::string& ValueFailureOfLastLoad() { return valueFailure_; }
  // Back to empty and not loaded.
  static void Unload();

  // For development: the live spreadsheet (data/loading/live_spreadsheet.h). Failures go to OnError.
  static std::string spreadSheetID();
  static std::string sheetID();
  static void LoadFromGoogle(const std::function<void(const std::optional<Rows>&)>& onLoaded, bool updateCurrentData);
  // The callback learns whether the row was new.
  static void Write(Row record, const std::function<void(bool isNew)>& onWriteCallback);
  static void OnError(const std::exception& exception);

 protected:
  static inline std::vector<Row> list_;
  static inline RowMap<Row> map_;
  static inline std::string valueFailure_;
};

}  // namespace scrapline
