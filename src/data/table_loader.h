#pragma once

#include <functional>

#include "engine/tasks/task.h"

namespace scrapline {

// Fills the twelve tables from the document "GameData".
class TableLoader {
 public:
  // The number of tables, and how many of them are loaded.
  using Progress = std::function<void(int total, int index)>;

  // Forgets every table and any text read so far.
  static void Initialize();
  // Loads the tables one after another, a frame apart. A fault ends it there, and the later tables stay empty.
  static Task<> LoadAll(Progress progress = {});
  // The same at once, on this thread: for tools and tests.
  static void LoadAllNow();
};

}  // namespace scrapline
