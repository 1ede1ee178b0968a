/*
 * Writes analytics events to two files. One sink appends typed values at once; the other turns
 * them into texts and holds the events in memory until AppsflyerReadyLogComplete opens the way. In
 * both, a missing parameter list stays distinct from an empty one down to the written line.
 */
#include "adapters/analytics/sinks.h"

#include <set>
#include <stdexcept>

#include "base/log.h"
#include "engine/tasks/guard.h"

namespace scrapline {
namespace {

VhAppsflyerProp::Texts ToTexts(const VhParameters& parameters) {
  VhAppsflyerProp::Texts texts;
  std::set<std::string> keys;
  for (const VhParameter& parameter : parameters) {
    const std::string& key = texts.emplace_back(parameter.ConvertToKeyValuePair()).first;
    if (!keys.insert(key).second) throw std::invalid_argument(fmt::format("the parameter \"{}\" comes twice", key));
  }
  return texts;
}

}  // namespace

void VhFirebaseProp::Event(IngameEventType, const std::string& eventName, const Args& args) {
  std::optional<EventFile::Parameters> typed;
  if (args) {
    typed.emplace();
    for (const VhParameter& parameter : *args) typed->push_back(parameter.ConvertToFirebaseParameter());
  }
  service_.Append(eventName, typed);
}

void VhAppsflyerProp::Event(IngameEventType, const std::string& eventName, const Args& args) {
  // Converted before the branch, so a repeated key throws here, in the sender's call, and not
  // later when the queue is sent.
  std::optional<Texts> texts = args ? std::optional(ToTexts(*args)) : std::nullopt;
  if (isReady_) {
    LogInfo("sendEvent = {}", eventName);
    EventWithParameter(eventName, texts);
  } else {
    LogInfo("sendEvent ready = {}", eventName);
    list_LogReady_.push_back({eventName, std::move(texts)});
  }
}

void VhAppsflyerProp::EventWithParameter(const std::string& eventName, const std::optional<Texts>& parameters) const {
  std::optional<EventFile::Parameters> values;
  // Each value becomes the text alternative of the variant, so the number 3 is written as "3", in
  // quotes.
  if (parameters) values.emplace(parameters->begin(), parameters->end());
  service_.Append(eventName, values);
}

void VhAppsflyerProp::AppsflyerReadyLogComplete() {
  isReady_ = true;
  // The queue is emptied before the first event goes out, so a second call does not send these
  // again.
  for (const AppsFlyerLogReady& queued : std::exchange(list_LogReady_, {})) {
    LogInfo("sendEvnet(list_LogReady) = {}", queued.eventName);
    // The senders have long returned, and one failure must not cost the events behind it.
    Guarded(queued.eventName, [&] { EventWithParameter(queued.eventName, queued.parameters); });
  }
}

}  // namespace scrapline
