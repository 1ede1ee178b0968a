#include "core/time_system.h"

#include <algorithm>

#include "engine/scene/world.h"
#include "engine/tasks/waits.h"
#include "platform/device/device.h"

namespace scrapline {
namespace {

constexpr Seconds kRequestTimeout = 5s;

Clock& DeviceClock() { return Device::Current().GetClock(); }

struct GameClock : FrameSystem {
  GameClock() { SetNow(DeviceClock().LocalNow()); }

  void SetNow(DateTime now) { atAppStart = now - DeviceClock().SinceStart(); }

  DateTime atAppStart;
  bool isInit = false;
  bool isLocalTime = false;
};

GameClock& State() { return World::System<GameClock>(); }

std::optional<DateTime> UniversalTimeOf(const HttpResponse& response) {
  if (!response.Succeeded() || !response.headers.contains("date")) return std::nullopt;
  return DateTime::ParseHttp(response.headers.at("date"));
}

}  // namespace

Task<> TimeSystem::GetGoogleTime() {
  Device& device = Device::Current();
  const auto request = device.GetHttp().Get(device.GetSettings().Text("time_server"), kRequestTimeout);
  const Seconds answeredBy = DeviceClock().SinceStart() + kRequestTimeout;
  co_await WaitUntil([request] { return request->IsDone(); });

  // No frame looks at the request while the game is in the background, so the answer may be hours old.
  const Seconds age = std::max(DeviceClock().SinceStart() - answeredBy, Seconds(0));
  const std::optional<DateTime> universal = UniversalTimeOf(request->Response());
  State().SetNow(universal ? (*universal + age).ToLocal() : DeviceClock().LocalNow());
  State().isInit = universal.has_value();
  State().isLocalTime = !universal;
}

bool TimeSystem::IsInit() { return State().isInit; }
bool TimeSystem::IsLocalTime() { return State().isLocalTime; }

DateTime TimeSystem::GetCurTime() { return TimeUTC() + DeviceClock().SinceStart(); }
DateTime TimeSystem::TimeUTC() { return State().atAppStart; }
void TimeSystem::AddDay(int day) { State().atAppStart = TimeUTC().AddDays(day); }
void TimeSystem::AddHour(int hour) { State().atAppStart = TimeUTC() + std::chrono::hours(hour); }

DateTime TimeSystem::GetConvertUSTimeFromString(std::string_view strTime) {
  return DateTime::ParseUs(strTime).value_or(DateTime::Min());
}

Task<> TimeSystem::CreateCountDownObservable(Tether, float countTime, std::function<void(float)> onNext) {
  const double start = Time::Now();
  for (int passed = 0; countTime - passed > 0; ++passed) {
    onNext(countTime - passed);
    // Counted from the start, so that late frames do not add up.
    co_await Delay(Seconds(start + passed + 1 - Time::Now()));
  }
}

}  // namespace scrapline
