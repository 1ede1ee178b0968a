#include "core/time_system.h"

#include <algorithm>

#include "engine/scene/world.h"
#include "engine/tasks/waits.h"
#include "platform/device/device.h"
#include "platform/device/system_info.h"

namespace scrapline {
namespace {

constexpr Seconds kRequestTimeout = 5s;
constexpr std::chrono::years kLatestAfterRelease{30};

Clock& DeviceClock() { return Device::Current().GetClock(); }

struct GameClock : FrameSystem {
  GameClock() { SetNow(DeviceClock().LocalNow()); }

  void SetNow(DateTime now) { atAppStart = now - DeviceClock().SinceStart(); }

  DateTime atAppStart;
  bool isInit = false;
  bool isLocalTime = false;
};

GameClock& State() { return World::System<GameClock>(); }

// An answer that cannot be today is as good as none, or what it stamps into the save would outlast every reset. The
// device's clock cannot tell, since it is the one that the network overrules.
bool CouldBeToday(DateTime universal) {
  return universal >= ReleaseDate() && universal < ReleaseDate() + kLatestAfterRelease;
}

// Two Date headers arrive joined into one text, which does not parse: neither is trusted.
std::optional<DateTime> UniversalTimeOf(const HttpResponse& response) {
  if (!response.Succeeded() || !response.headers.contains("date")) return std::nullopt;
  const std::optional<DateTime> universal = DateTime::ParseHttp(response.headers.at("date"));
  return universal && CouldBeToday(*universal) ? universal : std::nullopt;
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
