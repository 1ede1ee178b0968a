// Fixtures for everything from the tables upward.
#pragma once

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "base/random.h"
#include "core/game_root.h"
#include "core/time_system.h"
#include "data/table_loader.h"
#include "support/test_device.h"
#include "support/world_test.h"

namespace scrapline {

// A simulated device whose clock follows the frames, a world, and the shipped tables; the root is not yet initialised.
// It is Tuesday, 1 January 2030, 12:00. Like WorldTest, it fails on any line of the error log that it has not taken.
class TablesTest : public testing::Test {
 protected:
  // `settings` are "KEY=VALUE" each.
  explicit TablesTest(std::vector<std::string> settings = {}) : device(std::move(settings)) { StartWorld(); }
  ~TablesTest() override {
    world.reset();
    TableLoader::Initialize();
  }

  void TearDown() override { EXPECT_EQ(log.errors, std::vector<std::string>{}); }

  // Ends the program without saving, and starts it again on the same data folder, up to the same point.
  void RestartDevice(Seconds timeAway = {}) {
    world.reset();
    device.Restart(timeAway);
    StartWorld();
  }

  // Lets the time server answer, as on a device that is online.
  void GoOnline() {
    device->GetCannedHttp().AnswerWithDate(device->GetClock().LocalNow());
    TimeSystem::GetGoogleTime();
    StepFrames();
  }

  // Lets the clocks run on without any frames.
  void SkipTime(Seconds time) { device->GetClock().Advance(time); }

  LogCapture log;
  TestDevice device;
  std::optional<World> world;
  // The analytics events since the last start: their names, and each as "name key=value key=value".
  std::vector<std::string> events;
  std::vector<std::string> eventLines;

 private:
  struct ClockDriver : FrameSystem {
    void BeginFrame() override { Device::Current().GetClock().Advance(Seconds(Time::RealDelta())); }
  };

  void StartWorld() {
    Random::Play().Seed(1);
    Random::Cosmetic().Seed(2);
    world.emplace();
    World::System<ClockDriver>();
    TableLoader::LoadAllNow();
    events.clear();
    eventLines.clear();
    GameRoot::VAP().eventRaised.Connect({}, [this](const std::string& name, const VhParameters& parameters) {
      events.push_back(name);
      std::string& line = eventLines.emplace_back(name);
      for (const VhParameter& parameter : parameters) {
        const auto [key, value] = parameter.ConvertToKeyValuePair();
        line += " " + key + "=" + value;
      }
    });
  }
};

// The same with the root initialised for a new player.
class GameTest : public TablesTest {
 protected:
  explicit GameTest(std::vector<std::string> settings = {}) : TablesTest(std::move(settings)) {
    GameRoot::Instance()->Init();
  }

  void Restart(Seconds timeAway = {}) {
    RestartDevice(timeAway);
    GameRoot::Instance()->Init();
  }

  static UserDataSystem& Player() { return GameRoot::UDS(); }
  static UserData& Record() { return Player().GetUD(); }

  static void SetProgress(int chapter, int stage, int level) {
    Record().Chapter = chapter;
    Player().GetGameRecord(E_GameMode::Stage).Stage = stage;
    Player().GetGameRecord(E_GameMode::Stage).Level = level;
  }
};

}  // namespace scrapline
