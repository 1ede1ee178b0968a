/*
 * Turns an analytics event into one line of JSON and appends it to a file in the data folder,
 * first moving aside a file that the line would make too large.
 */
#include "adapters/analytics/event_file.h"

#include <nlohmann/json.hpp>

#include "platform/device/device.h"
#include "platform/device/files.h"

namespace scrapline {
namespace {

using Json = nlohmann::ordered_json;

std::string LineOf(std::string_view eventName, const std::optional<EventFile::Parameters>& parameters) {
  Json line{{"time", Device::Current().GetClock().UtcNow().ToIso() + "Z"}, {"event", eventName}};
  if (parameters) {
    Json& list = line["parameters"] = Json::array();
    for (const auto& [key, value] : *parameters) {
      list.push_back(Json::array({key, std::visit([](const auto& held) { return Json(held); }, value)}));
    }
  }
  // Invalid UTF-8 is replaced, where dump would otherwise throw. Line breaks inside a text come
  // out escaped, so an event stays on one line.
  return line.dump(-1, ' ', false, Json::error_handler_t::replace) + '\n';
}

}  // namespace

void EventFile::Append(std::string_view eventName, const std::optional<Parameters>& parameters) const {
  const std::string path = Device::Current().DataFolder() + "/" + name_;
  const std::string line = LineOf(eventName, parameters);
  // Checked before writing: at 524,200 bytes, a line of 100 would make 524,300, above the 524,288
  // allowed, so it starts a new file.
  if (std::filesystem::is_regular_file(path) && std::filesystem::file_size(path) + line.size() > kMaxBytes) {
    std::filesystem::rename(path, path + ".old");
  }
  AppendToFile(path, line);
}

}  // namespace scrapline
