/*
 * Sets the game up in the constructor and then moves it on frame by frame: the clock first, then
 * the screen's size, the window's events and last the world. Deliver handles input and app events
 * and keeps paused_ and quit_, the flags that choose between a full step and an idle one. The rest
 * of the game hears of pausing and quitting through signals of the world.
 */
#include "app/application.h"

#include "app/scenes/scenes.h"
#include "base/random.h"
#include "platform/device/memory.h"

namespace scrapline {

constexpr std::string_view kLanguagePreference = "language";

Application::Application(const DeviceOptions& options)
    : device_(options), world_({.lockstepWorkers = options.simulation.has_value()}) {
  KeepFreeMemoryUntilAsked();
  Random::Play().Seed(device_.GetEntropy().Next());
  Random::Cosmetic().Seed(device_.GetEntropy().Next());
  ChooseLanguage();
  FitScreenToWindow();
  // The first scene is itself one of these templates, so they must be registered before the load
  // below.
  RegisterAllTemplates();
  Scene::Current().loaded.Connect({}, [](const std::string& /*scene*/) { ReturnFreeMemory(); });
  Scene::Current().Load(kFirstScene);
}

void Application::Frame(Seconds elapsed) {
  device_.GetClock().Advance(elapsed);
  // Comes before the events, since Deliver maps their positions through the screen's current size.
  FitScreenToWindow();
  // Kept from before the events, so that the frame of the return is idle too: there wasPaused is
  // true although paused_ is already false.
  const bool wasPaused = paused_;
  Deliver(device_.GetWindow().Poll());
  if (wasPaused || paused_ || quit_) {
    world_.Idle(elapsed);
  } else {
    world_.Step(elapsed);
  }
}

void Application::Quit() {
  // The exchange lets a second call pass without a second signal, as when the desktop loop ends
  // after a quit request and its guard calls Quit again.
  if (!std::exchange(quit_, true)) world_.applicationQuitting.Emit();
}

// The setting comes before the player's last choice, and that before the system's language.
void Application::ChooseLanguage() {
  Preferences& preferences = device_.GetPreferences();
  const std::string& setting = device_.GetSettings().Text("language");
  const std::string& system = device_.Info().language;
  // "pt-BR" gives "pt"; without a hyphen, find gives npos and the whole code is kept.
  const std::string withoutRegion = system.substr(0, system.find('-'));
  if (!setting.empty() && !localisation_.HasLanguage(system)) {
    throw std::invalid_argument("there are no texts for the language '" + setting + "'");
  }
  const std::string chosen = setting.empty() ? preferences.GetString(kLanguagePreference) : system;
  for (const std::string& code : {chosen, system, withoutRegion}) {
    if (!code.empty() && localisation_.SetLanguage(code)) break;
  }
  // Connected only after the choice above, so that a language taken from the system at the start
  // is not stored as the player's own.
  localisation_.languageChanged.Connect(
      {}, [this, &preferences] { preferences.SetString(kLanguagePreference, localisation_.Language()); });
}

void Application::FitScreenToWindow() {
  const Vec2 size = device_.GetWindow().PixelSize();
  const PixelRect window{0, 0, static_cast<int>(size.x), static_cast<int>(size.y)};
  if (window != screen_.Window()) screen_.Resize(window.width, window.height);
}

void Application::Deliver(const WindowEvents& events) {
  // Input goes before the app events, so it is judged by the state before this poll: a press
  // polled together with the return is still dropped.
  for (InputEvent event : events.input) {
    event.position = screen_.WindowToScreen(event.position);
    // What was pressed in the background must not act on the return; a release still has to arrive.
    const bool press = event.kind == InputEvent::Kind::PointerDown || event.kind == InputEvent::Kind::BackDown;
    if (!paused_ || !press) Input::Feed(event);
  }
  for (const AppEvent event : events.app) {
    if (event == AppEvent::QuitRequested) {
      Quit();
    } else {
      SetPaused(event == AppEvent::Paused);
    }
  }
}

void Application::SetPaused(bool paused) {
  if (std::exchange(paused_, paused) != paused) world_.applicationPaused.Emit(paused);
}

}  // namespace scrapline
