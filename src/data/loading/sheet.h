#pragma once

#include <functional>
#include <nlohmann/json_fwd.hpp>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "data/loading/field.h"

namespace scrapline {

// One sheet of a data document, which must outlive it. Columns fill a row's fields by position, whatever they are
// called; the first column gives the number of rows and their unique indexes.
// Faults throw std::invalid_argument with the place at fault; rows are counted from 1 there.
class Sheet {
 public:
  using FieldsOfRow = std::function<std::vector<Field>(std::size_t row)>;

  Sheet(const nlohmann::ordered_json& sheets, std::string_view name);

  bool HasColumns() const { return !columns_.empty(); }
  std::size_t RowCount() const;

  // After a value failure, which is logged, its place and message; the later rows are not read.
  std::optional<std::string> ReadRows(const FieldsOfRow& fieldsOf) const;

 private:
  struct Column {
    std::string header;
    std::string typeName;
    const nlohmann::ordered_json* cells;
  };

  std::optional<std::string> ReadRow(std::size_t row, const std::vector<Field>& fields) const;
  std::string Place(std::size_t row, const Column& column) const;

  std::string name_;
  std::vector<Column> columns_;
};

}  // namespace scrapline
