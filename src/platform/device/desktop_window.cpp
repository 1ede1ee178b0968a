/*
 * Opens an SDL window sized for the desktop and turns SDL's events into the game's input and app
 * events. Poll empties the queue through Translate, which hands window events on to
 * TranslateWindowEvent. Both change the pointer and pause states only through SetPointerDown and
 * SetPaused, which drop repeats, so downs alternate with ups and pauses with resumes. The last
 * pointer position is kept for events that bring none of their own.
 */
#include "platform/device/desktop_window.h"

#include <SDL.h>
#include <SDL_image.h>

#include "platform/device/paths.h"

namespace scrapline {
namespace {

constexpr Vec2 kPortrait{750, 1334};
constexpr Vec2 kSmallest = kPortrait * 0.3F;
constexpr float kShareOfDesktopHeight = 0.9F;  // leaves room for the title bar

// The smaller scale wins, so that both sides fit. A usable area of 1920 by 1080 gives 972 / 1334 =
// 0.73 by height and 2.56 by width, so the window is about 546 by 972. If SDL cannot tell the
// area, it is 375 by 667.
Vec2 SizeThatFitsDesktop() {
  SDL_Rect desktop{};
  if (SDL_GetDisplayUsableBounds(0, &desktop) != 0) return kPortrait / 2;
  const float byHeight = static_cast<float>(desktop.h) * kShareOfDesktopHeight / kPortrait.y;
  const float byWidth = static_cast<float>(desktop.w) / kPortrait.x;
  return kPortrait * std::min(byHeight, byWidth);
}

SdlWindowPtr OpenWindow() {
  // Touches arrive as mouse events too, so Translate needs no finger events.
  SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "1");
  // The click that brings the window to the front also counts as a press in the game.
  SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
  // A game in a window must not switch off the desktop's compositor.
  SDL_SetHint(SDL_HINT_VIDEO_X11_NET_WM_BYPASS_COMPOSITOR, "0");
  // With OpenGL asked for from the start, the renderer need not close the window and open another.
  const std::uint32_t openGl = SDL_GL_LoadLibrary(nullptr) == 0 ? SDL_WINDOW_OPENGL : 0;
  return CreateSdlWindow(SizeThatFitsDesktop(), SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI | openGl);
}

void SetIcon(SDL_Window* window) {
  // Without a readable icon the window keeps the default one. SDL copies the surface, so it can be
  // freed at once.
  if (SDL_Surface* icon = IMG_Load((AssetsFolder() / "icon.png").c_str())) {
    SDL_SetWindowIcon(window, icon);
    SDL_FreeSurface(icon);
  }
}

}  // namespace

// Video must be running before a window can open, so `video_` has to stay declared before
// `native_`. The window is then also destroyed first.
DesktopWindow::DesktopWindow() : video_(SdlVideo::Output::Display), native_(OpenWindow()) {
  SDL_SetWindowMinimumSize(Native(), static_cast<int>(kSmallest.x), static_cast<int>(kSmallest.y));
  SetIcon(Native());
  SDL_StopTextInput();
}

// With no event to fill in, SDL leaves what arrived in the queue for Poll. A limit below one
// millisecond becomes 0 and does not wait.
void DesktopWindow::WaitForEvents(Seconds limit) { SDL_WaitEventTimeout(nullptr, static_cast<int>(limit / 1ms)); }

WindowEvents DesktopWindow::Poll() {
  WindowEvents events;
  for (SDL_Event event; SDL_PollEvent(&event);) Translate(event, events);
  return events;
}

Vec2 DesktopWindow::FullPixelSize() const {
  int width = 0;
  int height = 0;
  SDL_GetWindowSizeInPixels(native_.get(), &width, &height);
  return {static_cast<float>(width), static_cast<float>(height)};
}

void DesktopWindow::Minimize() { SDL_MinimizeWindow(Native()); }
void DesktopWindow::KeepScreenOn() { SDL_DisableScreenSaver(); }

void DesktopWindow::Translate(const SDL_Event& event, WindowEvents& events) {
  using Kind = InputEvent::Kind;
  switch (event.type) {
    case SDL_MOUSEMOTION:
      pointer_ = ToPixels(event.motion.x, event.motion.y);
      events.input.push_back({Kind::PointerMove, pointer_});
      break;
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP:
      if (event.button.button != SDL_BUTTON_LEFT) break;
      pointer_ = ToPixels(event.button.x, event.button.y);
      SetPointerDown(event.type == SDL_MOUSEBUTTONDOWN, events);
      break;
    case SDL_MOUSEWHEEL:
      events.input.push_back({Kind::Wheel, pointer_, event.wheel.preciseY});
      break;
    case SDL_KEYDOWN:
    case SDL_KEYUP:
      // A held key repeats its down event; only the first one counts, so each press gives one
      // BackDown.
      if (event.key.repeat || (event.key.keysym.sym != SDLK_ESCAPE && event.key.keysym.sym != SDLK_AC_BACK)) break;
      events.input.push_back({event.type == SDL_KEYDOWN ? Kind::BackDown : Kind::BackUp, pointer_});
      break;
    case SDL_WINDOWEVENT:
      TranslateWindowEvent(event.window, events);
      break;
    case SDL_QUIT:
      events.app.push_back(AppEvent::QuitRequested);
      break;
    default:
      break;
  }
}

void DesktopWindow::TranslateWindowEvent(const SDL_WindowEvent& event, WindowEvents& events) {
  switch (event.event) {
    case SDL_WINDOWEVENT_MINIMIZED:
      // The press ends before the pause is reported, so none is left hanging while the game is
      // paused.
      SetPointerDown(false, events);
      SetPaused(true, events);
      break;
    case SDL_WINDOWEVENT_RESTORED:
    case SDL_WINDOWEVENT_MAXIMIZED:
    case SDL_WINDOWEVENT_FOCUS_GAINED:  // some desktops tell of a return in no other way
      SetPaused(false, events);
      break;
    case SDL_WINDOWEVENT_FOCUS_LOST:  // the release would go to another window
      SetPointerDown(false, events);
      break;
    default:
      break;
  }
}

void DesktopWindow::SetPointerDown(bool down, WindowEvents& events) {
  // When lost focus has already ended a press, the mouse button's own release changes nothing and
  // is dropped here.
  if (down == pointerDown_) return;
  pointerDown_ = down;
  events.input.push_back({down ? InputEvent::Kind::PointerDown : InputEvent::Kind::PointerUp, pointer_});
}

void DesktopWindow::SetPaused(bool paused, WindowEvents& events) {
  if (paused == paused_) return;
  paused_ = paused;
  events.app.push_back(paused ? AppEvent::Paused : AppEvent::Resumed);
}

// SDL counts points from the upper left corner.
Vec2 DesktopWindow::ToPixels(int x, int y) const {
  int width = 0;
  int height = 0;
  SDL_GetWindowSize(native_.get(), &width, &height);
  // Half a point is added to aim at the point's middle, and y is turned over to count from the
  // bottom. In a window 400 points high, y = 0 gives 1 - 0.5 / 400 = 0.99875 of the height. Going
  // by shares keeps this right where a point is more than one pixel.
  const Vec2 share{(static_cast<float>(x) + 0.5F) / static_cast<float>(width),
                   1 - (static_cast<float>(y) + 0.5F) / static_cast<float>(height)};
  return share * PixelSize();
}

}  // namespace scrapline
