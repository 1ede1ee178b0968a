#pragma once

#include <map>
#include <memory>
#include <string>
#include <typeindex>
#include <vector>

#include "core/varnholt/singleton_scriptable_object.h"
#include "core/varnholt/table.h"

namespace scrapline::Varnholt {

// One table of each type. Stored as {"tableList": [{"type": the class's name, and the table's own members}]}.
class Tables final : public SingletonScriptableObject<Tables>, public ILoader {
 public:
  // Lets the stored form name the class T.
  template <class T>
  static void RegisterType() {
    makers_[BareTypeName(typeid(T))] = []() -> std::unique_ptr<Table> { return std::make_unique<T>(); };
  }

  // Throws for a type that is not registered.
  void Read(const nlohmann::json& stored);
  // Takes the place of any table of `tableType`. GetTable finds it after the next Load.
  void AddTable(std::type_index tableType, std::shared_ptr<Table> table);
  // Throws at a second table of one type; those before it are loaded.
  void Load() override;

  // Null when there is none.
  template <class T>
  T* GetTable() const {
    return tableDic_.contains(typeid(T)) ? static_cast<T*>(tableDic_.at(typeid(T)).get()) : nullptr;
  }

 private:
  static inline std::map<std::string, std::unique_ptr<Table> (*)()> makers_;

  std::vector<std::shared_ptr<Table>> tableList_;
  std::map<std::type_index, std::shared_ptr<Table>> tableDic_;
};

}  // namespace scrapline::Varnholt
