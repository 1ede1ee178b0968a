#include "app/desktop/desktop_game.h"

#include <thread>

#include "app/application.h"
#include "app/desktop/frame_pacer.h"
#include "app/desktop/preloading.h"
#include "base/log.h"
#include "engine/audio/audio_output.h"
#include "engine/drawing/window_renderer.h"
#include "engine/drawing/world_picture.h"
#include "platform/device/desktop_window.h"

namespace scrapline {

// SDL notices a signal only between two waits.
constexpr Seconds kLongestBackgroundSleep = 250ms;

void RunDesktopGame(const DeviceOptions& options) {
  Application application(options);
  // Warnings are routine in a busy run, and would flood a player's terminal.
  const LogListener log([debug = application.GetDevice().Info().isDebugBuild](LogLevel level, std::string_view line) {
    if (debug || level == LogLevel::Error) PrintLogLine(level, line);
  });
  auto& window = dynamic_cast<DesktopWindow&>(application.GetDevice().GetWindow());
  const Clock& clock = application.GetDevice().GetClock();
  WindowRenderer renderer(window, WindowRenderer::Pacing::VerticalSync);
  PreloadAtlases(renderer);
  DrawList picture;
  AudioOutput audio;
  World::Current().applicationPaused.Connect({}, [&](bool paused) { audio.SetPaused(paused); });
  // A failure of the display ends the game, and should not cost the player's progress too.
  const Finally save([&] { application.Quit(); });

  FramePacer pacer(clock.SinceStart());
  while (!application.HasQuit()) {
    if (application.IsPaused()) {
      window.WaitForEvents(kLongestBackgroundSleep);
    } else {
      std::this_thread::sleep_for(pacer.TimeToSleep(clock.SinceStart(), window.targetFrameRate));
    }
    application.Frame(pacer.BeginFrame(clock.SinceStart(), window.targetFrameRate));
    if (application.IsPaused()) continue;
    DrawWorld(picture);
    renderer.Present(picture);
  }
}

}  // namespace scrapline
