/*
 * Awake finds out whether the safe area is smaller than the screen; if so, each update compares
 * area and size with the last ones and, on a change, turns the area into anchors, as shares of the
 * screen.
 */
#include "engine/components/safe_area.h"

#include "base/log.h"
#include "engine/drawing/screen.h"

namespace scrapline {

void SafeArea::Awake() {
  Panel = RectTransform::Find(Object());
  if (!Panel) {
    LogError("Cannot apply the safe area, since there is no UI rectangle on {}", Object().Name());
    // _hasSafeArea is still false here, so an Update that comes anyway does not touch the missing
    // Panel.
    Object().Destroy();
    return;
  }

  const Rect area = Screen::Get().SafeArea();
  const Vec2 screen = Screen::Get().Size();
  _hasSafeArea = area.min.x > 0 || area.min.y > 0 || area.Size().x < screen.x || area.Size().y < screen.y;
  if (_hasSafeArea) {
    Refresh();
  } else {
    Panel->SetOffsets({0, 0}, {0, -MarginTopIfNoSafeArea});
  }
}

void SafeArea::Update() {
  if (_hasSafeArea) Refresh();
}

void SafeArea::Refresh() {
  const Screen& screen = Screen::Get();
  if (screen.SafeArea() == LastSafeArea && screen.Size() == LastScreenSize) return;
  LastScreenSize = screen.Size();
  ApplySafeArea(screen.SafeArea());
}

void SafeArea::ApplySafeArea(Rect area) {
  LastSafeArea = area;
  const Vec2 screen = LastScreenSize;
  if (screen.x < 1 || screen.y < 1) return;

  // ConformTop alone frees the bottom edge; with both or neither set, both edges follow.
  const bool followsBottom = ConformY && (ConformBottom || !ConformTop);
  const bool followsTop = ConformY && (ConformTop || !ConformBottom);
  // An area from y 100 to 1900 on a screen 2000 high gives 0.05 and 0.95; an edge that does not
  // follow stays at 0 or 1.
  const Vec2 min{ConformX ? area.min.x / screen.x : 0, followsBottom ? area.min.y / screen.y : 0};
  const Vec2 max{ConformX ? area.max.x / screen.x : 1, followsTop ? area.max.y / screen.y : 1};
  // Put this way round, it refuses what is not a number too.
  if (min.x >= 0 && min.y >= 0 && max.x >= 0 && max.y >= 0) Panel->SetAnchors(min, max);
}

}  // namespace scrapline
