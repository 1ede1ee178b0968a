/*
 * Runs the twelve tables through loading and unloading as one list, then checks what they hold.
 * kTables fixes the order, and both LoadAll and LoadAllFrom end by clearing the reader's cache and
 * calling Resolve. A cell that fails to parse does not stop the loop; Check brings it up if the
 * rows are then refused.
 */
#include "data/table_loader.h"

#include <fmt/format.h>

#include <array>
#include <stdexcept>
#include <string>
#include <vector>

#include "data/loading/document.h"
#include "data/loading/document_reader.h"
#include "data/references.h"
#include "data/tables.h"
#include "engine/assets/asset_store.h"
#include "engine/localisation/localisation.h"
#include "engine/tasks/waits.h"

namespace scrapline {
namespace {

struct TableOperations {
  Task<> (*load)(bool forceReload);
  void (*loadFrom)(const Document& document);
  void (*unload)();
  const std::string& (*valueFailure)();
};

template <class... Rows>
constexpr std::array kOperations{
    // The rows that CommonLoad returns are dropped, since with `true` it has already published
    // what there was to publish.
    TableOperations{&Rows::Load, [](const Document& document) { Rows::CommonLoad(document.Sheets(), true); },
                    &Rows::Unload, &Rows::ValueFailureOfLastLoad}...};

constexpr auto kTables = kOperations<AbilityCardData, Config, DefineData, DestObjData, GearData, PriceData, RewardData,
                                     SkillData, SkillSelectData, StageData, StoreData, UnitData>;

void Resolve() {
  TableLoader::Check([] {
    // Goes first, as the catalogue check looks up rows that this one has found to exist.
    ResolveReferences();
    ResolveCatalogueKeys(AssetStore::Get(), Localisation::Get());
  });
}

}  // namespace

void TableLoader::Initialize() {
  for (const TableOperations& table : kTables) table.unload();
  DocumentReader::ClearCache();
}

Task<> TableLoader::LoadAll(Progress progress) {
  int loaded = 0;
  for (const TableOperations& table : kTables) {
    co_await table.load(true);
    // The count rises before the call, so progress runs from (12, 1) to (12, 12).
    if (progress) progress(static_cast<int>(kTables.size()), ++loaded);
    co_await NextFrame();
  }
  // Waits for the end of the loop, as each table's load reads the same document through the
  // reader.
  DocumentReader::ClearCache();
  Resolve();
}

void TableLoader::LoadAllNow() { LoadAllFrom(DocumentReader::Decipher(DocumentReader::Read(kGameDataDocument))); }

void TableLoader::LoadAllFrom(std::string_view text) {
  const Document document(text);
  for (const TableOperations& table : kTables) table.loadFrom(document);
  DocumentReader::ClearCache();
  Resolve();
}

void TableLoader::Check(const std::function<void()>& check) {
  try {
    check();
  } catch (const std::invalid_argument& refusal) {
    std::vector<std::string> failures;
    for (const TableOperations& table : kTables) {
      if (const std::string& failure = table.valueFailure(); !failure.empty()) failures.push_back(failure);
    }
    // Without value failures the refusal goes on unchanged, as do exceptions of other types, which
    // are not caught here.
    if (failures.empty()) throw;
    throw std::invalid_argument(fmt::format("{}; with {} left empty, {}", fmt::join(failures, "; "),
                                            failures.size() == 1 ? "that table" : "those tables", refusal.what()));
  }
}

}  // namespace scrapline
