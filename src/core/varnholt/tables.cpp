/*
 * Keeps a list of tables and, from it, a map by class. Read and AddTable touch the list alone, and
 * GetTable searches the map, so Load has to run after either of them.
 */
#include "core/varnholt/tables.h"

#include <stdexcept>

namespace scrapline::Varnholt {
namespace {

const std::type_info& TypeOf(const Table& table) { return typeid(table); }

}  // namespace

void Tables::Read(const nlohmann::json& stored) {
  tableList_.clear();
  for (const nlohmann::json& entry : stored.at("tableList")) {
    const auto type = entry.at("type").get<std::string>();
    if (!makers_.contains(type)) throw std::invalid_argument("no table type " + type + " is registered");
    // The new table joins the list before it reads, so one whose Read throws stays in the list.
    tableList_.emplace_back(makers_.at(type)())->Read(entry);
  }
}

void Tables::AddTable(std::type_index tableType, std::shared_ptr<Table> table) {
  // The null test comes first because TypeOf needs an object.
  std::erase_if(tableList_, [tableType](const auto& held) { return !held || tableType == TypeOf(*held); });
  tableList_.push_back(std::move(table));
}

void Tables::Load() {
  tableDic_.clear();
  for (const std::shared_ptr<Table>& table : tableList_) {
    if (!table) throw std::invalid_argument("a table is missing");
    if (!tableDic_.emplace(TypeOf(*table), table).second) {
      throw std::invalid_argument("there are two tables of the type " + BareTypeName(TypeOf(*table)));
    }
    table->Load();
  }
}

}  // namespace scrapline::Varnholt
