#pragma once

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <nlohmann/json.hpp>
#include <optional>

#include "app/application.h"
#include "core/game_root.h"
#include "core/scene_names.h"
#include "platform/device/canned_http.h"
#include "platform/device/files.h"
#include "platform/device/virtual_window.h"
#include "support/log_capture.h"

namespace scrapline {

// The whole application on a simulated device, with the lobby and the game scene left empty: for what goes on around
// the scenes. It fails on any line of the error log that it has not taken.
class ApplicationTest : public testing::Test {
 protected:
  void TearDown() override { EXPECT_EQ(log.errors, std::vector<std::string>{}); }

  // Ends a running application as a crash would, and starts one on the same data folder. No frame has run yet.
  void Launch(std::vector<std::string> settings = {}, DateTime localTime = {2030, 1, 7, 12}) {
    app.emplace(DeviceOptions{folder.Path(), std::move(settings), Simulation{.localTime = localTime}});
    for (const char* scene : {kLobbyScene, kInGameScene}) Templates::Register(scene, [](GameObject&) {});
  }

  // False when it does not hold within 10 s.
  bool RunUntil(const std::function<bool()>& condition) {
    for (int frame = 0; frame < 600 && !condition(); ++frame) app->Frame();
    return condition();
  }

  bool RunUntilScene(std::string_view name) {
    return RunUntil([name] { return Scene::Current().Name() == name; });
  }

  void RunFor(Seconds length) {
    for (long frames = std::lround(length.count() * 60); frames > 0; --frames) app->Frame();
  }

  void LaunchIntoLobby(DateTime localTime = {2030, 1, 7, 12}) {
    Launch({}, localTime);
    Store().Put("UserData", {{"IsFirstGame", false}});
    Store().Write();
    ASSERT_TRUE(RunUntilScene(kLobbyScene));
  }

  template <class Event>
  void Send(Event event) {
    Device::Current().GetVirtualWindow().Push(event);
    app->Frame();
  }

  static SaveFileStore& Store() { return Device::Current().GetSaveFile(); }
  static UserData& Record() { return GameRoot::UDS().GetUD(); }

  LogCapture log;
  TemporaryFolder folder;
  std::optional<Application> app;
};

}  // namespace scrapline
