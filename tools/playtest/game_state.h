#pragma once

#include <nlohmann/json.hpp>
#include <string_view>

#include "engine/tasks/handle.h"

namespace scrapline {

class Application;
class ErrorLog;

// What a script can see of the game. Looking changes nothing.
class GameState : public Owner {
 public:
  // Make it before the first frame, or it misses the first analytics events.
  GameState(Application& application, const ErrorLog& errors);

  // One member of the state. Throws UsageError for a name that it lacks.
  nlohmann::json Section(std::string_view name) const;
  // All of it, as one line.
  std::string ToLine() const;

 private:
  struct Member;
  static const std::vector<Member>& Members();

  Application& application_;
  const ErrorLog& errors_;
  std::vector<std::string> events_;
  nlohmann::json eventParameters_ = nlohmann::json::object();  // of the latest event of each name
};

}  // namespace scrapline
