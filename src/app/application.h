#pragma once

#include "engine/assets/asset_store.h"
#include "engine/drawing/screen.h"
#include "engine/localisation/localisation.h"
#include "engine/scene/world.h"
#include "engine/text/fonts.h"
#include "platform/device/device.h"

namespace scrapline {

// The whole game on one device, from its first scene on. Whoever owns it supplies the frames, and draws and plays
// sound if it wants to: the program does so in real time, and a test or a tool as fast as it can.
class Application {
 public:
  // Throws, with a line fit for the player, when the game cannot start.
  explicit Application(const DeviceOptions& options);

  // Delivers what has happened at the window and, unless the game is in the background, runs one frame.
  void Frame(Seconds elapsed = Seconds(1.0 / 60));
  // Lets the game save. No frame runs after this. Without it, the end is like a crash.
  void Quit();

  bool IsPaused() const { return paused_; }
  bool HasQuit() const { return quit_; }
  Device& GetDevice() { return device_; }

 private:
  void ChooseLanguage();
  void FitScreenToWindow();
  void Deliver(const WindowEvents& events);
  void SetPaused(bool paused);

  Device device_;
  Screen screen_;
  AssetStore assets_;
  Fonts fonts_;
  Localisation localisation_;
  World world_;
  bool paused_ = false;
  bool quit_ = false;
};

}  // namespace scrapline
