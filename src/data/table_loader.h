#pragma once

#include <functional>
#include <string_view>

#include "engine/tasks/task.h"

namespace scrapline {

// Fills the twelve tables from the document "GameData".
class TableLoader {
 public:
  // The number of tables, and how many of them are loaded.
  using Progress = std::function<void(int total, int index)>;

  // Forgets every table and any text read so far.
  static void Initialize();
  // Loads the tables one after another, a frame apart. A fault ends it there, and the later tables stay empty. Then
  // throws when a row names a row, a picture or a text that is not there, or holds a value that cannot be
  // (data/references.h).
  static Task<> LoadAll(Progress progress = {});
  // The same at once, on this thread: for tools and tests.
  static void LoadAllNow();
  // The same from the text of a document as it stands, without a device: for the content check.
  static void LoadAllFrom(std::string_view text);

  // Runs a check of the loaded rows. When it refuses them after value failures have left tables empty, the refusal
  // names every such failure first, since an emptied table is the likelier fault.
  static void Check(const std::function<void()>& check);
};

}  // namespace scrapline
