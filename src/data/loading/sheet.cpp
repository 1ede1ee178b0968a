/*
 * Turns one sheet of a parsed JSON document into field values. The constructor checks the sheet's
 * shape and keeps, for each column, its type name and a pointer to its cells. ReadRows then asks
 * the caller for the fields of each row and has ReadRow fill them column by column. A cell that
 * fails to parse comes back as a text, while a fault in the document's shape is thrown.
 */
#include "data/loading/sheet.h"

#include <nlohmann/json.hpp>
#include <set>

#include "base/log.h"
#include "base/text.h"

namespace scrapline {
namespace {

using Json = nlohmann::ordered_json;

// JSON numbers and booleans become their JSON text, so 12 gives "12" and true gives "true"; null
// gives an empty text.
std::string CellText(const Json& cells, std::size_t row) {
  if (row >= cells.size()) throw std::invalid_argument("the column is shorter than the first");
  const Json& cell = cells[row];
  if (cell.is_structured()) throw std::invalid_argument("the cell is not a text");
  if (cell.is_string()) return cell.get<std::string>();
  return cell.is_null() ? "" : cell.dump();
}

}  // namespace

Sheet::Sheet(const Json& sheets, std::string_view name) : name_(name) {
  if (!sheets.contains(name_) || !sheets[name_].is_object()) {
    throw std::invalid_argument(fmt::format("sheet {} is missing", name_));
  }
  for (const auto& [written, cells] : sheets[name_].items()) {
    std::string header = written;
    // Spaces go before the split, so "hp : float" gives the header "hp:float" and the type name
    // "float".
    std::erase(header, ' ');
    const std::vector<std::string_view> parts = Split(header, ':');
    if (parts.size() < 2 || !cells.is_array()) {
      throw std::invalid_argument(
          fmt::format("sheet {}, column \"{}\": expected \"field:type\" and a list of cells", name_, written));
    }
    columns_.push_back({header, std::string(parts[1]), &cells});
  }
}

std::size_t Sheet::RowCount() const { return HasColumns() ? columns_.front().cells->size() : 0; }

std::optional<std::string> Sheet::ReadRows(const FieldsOfRow& fieldsOf) const {
  std::set<std::string> indexes;
  for (std::size_t row = 0; row < RowCount(); ++row) {
    const std::vector<Field> fields = fieldsOf(row);
    if (std::optional<std::string> failure = ReadRow(row, fields)) return failure;
    // Read only after ReadRow has filled the row. ReadRow has also refused an empty field list by
    // then, since there are rows only when there is a column.
    if (const std::string index = fields.front().ToText(); !indexes.insert(index).second) {
      throw std::invalid_argument(fmt::format("{}: a second row with the index {}", Place(row, columns_[0]), index));
    }
  }
  return std::nullopt;
}

std::optional<std::string> Sheet::ReadRow(std::size_t row, const std::vector<Field>& fields) const {
  for (std::size_t position = 0; position < columns_.size(); ++position) {
    const Column& column = columns_[position];
    try {
      // Fewer columns than fields is accepted: the remaining fields stay as the caller made them.
      if (position >= fields.size()) throw std::invalid_argument("there are more columns than fields");
      fields[position].Read(column.typeName, CellText(*column.cells, row));
    } catch (const ValueFailure& failure) {
      LogError("<color=red>A value failed to parse</color> in {}", Place(row, column));
      LogError("{}", failure.what());
      return fmt::format("{}: {}", Place(row, column), failure.what());
    } catch (const std::invalid_argument& fault) {
      throw std::invalid_argument(fmt::format("{}: {}", Place(row, column), fault.what()));
    }
  }
  return std::nullopt;
}

std::string Sheet::Place(std::size_t row, const Column& column) const {
  return fmt::format("sheet {}, row {}, column \"{}\"", name_, row + 1, column.header);
}

}  // namespace scrapline
