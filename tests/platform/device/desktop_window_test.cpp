/*
 * Feeds SDL events to a desktop window and checks what polling turns them into. Tests push events
 * into SDL's queue and then poll once, so each result covers everything pushed since the last
 * poll. SDL's dummy video driver stands in for a display.
 */
#include "platform/device/desktop_window.h"

#include <SDL.h>
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <csignal>

namespace scrapline {
namespace {

using testing::ElementsAre;
using Kind = InputEvent::Kind;

class Desktop : public testing::Test {
 protected:
  static void SetUpTestSuite() { SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "dummy", SDL_HINT_OVERRIDE); }
  static void TearDownTestSuite() { SDL_ResetHint(SDL_HINT_VIDEODRIVER); }

  // Takes out the events of the window's own opening, which would otherwise mix with those of a
  // test.
  Desktop() { window.Poll(); }

  static void Push(SDL_Event event) { SDL_PushEvent(&event); }
  static void PushWindowEvent(std::uint8_t id) { Push({.window = {.type = SDL_WINDOWEVENT, .event = id}}); }

  DesktopWindow window;
};

TEST_F(Desktop, ThePointerCountsFromTheLowerLeftAndLetsGoOnMinimising) {
  Push({.button = {.type = SDL_MOUSEBUTTONDOWN, .button = SDL_BUTTON_RIGHT}});
  Push({.button = {.type = SDL_MOUSEBUTTONDOWN, .button = SDL_BUTTON_LEFT, .x = 10, .y = 20}});
  // Minimising lets go of the held pointer, so the real release after it adds nothing: two events
  // in all, with the right button ignored.
  PushWindowEvent(SDL_WINDOWEVENT_MINIMIZED);
  Push({.button = {.type = SDL_MOUSEBUTTONUP, .button = SDL_BUTTON_LEFT}});
  const WindowEvents events = window.Poll();
  ASSERT_EQ(events.input.size(), 2);
  EXPECT_EQ(events.input[0].kind, Kind::PointerDown);
  // SDL counts y from the top, so 20 becomes the height less 20.
  EXPECT_LT(Distance(events.input[0].position, {10, window.PixelSize().y - 20}), 1);
  EXPECT_EQ(events.input[1].kind, Kind::PointerUp);
}

TEST_F(Desktop, PausesAndResumesOnceEachAndQuitsOnASignal) {
  // The first restore has no pause before it and the final focus comes when already resumed, so
  // neither is reported.
  for (const auto id :
       {SDL_WINDOWEVENT_RESTORED, SDL_WINDOWEVENT_MINIMIZED, SDL_WINDOWEVENT_RESTORED, SDL_WINDOWEVENT_FOCUS_GAINED}) {
    PushWindowEvent(id);
  }
  EXPECT_THAT(window.Poll().app, ElementsAre(AppEvent::Paused, AppEvent::Resumed));
  std::raise(SIGTERM);
  EXPECT_THAT(window.Poll().app, ElementsAre(AppEvent::QuitRequested));
}

}  // namespace
}  // namespace scrapline
