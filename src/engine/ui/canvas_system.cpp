#include "engine/ui/canvas_system.h"

#include <algorithm>
#include <tuple>

#include "engine/ui/layout.h"

namespace scrapline {
namespace {

// Sibling indices from the top down, which compare in the order of the hierarchy.
std::vector<int> HierarchyPath(const GameObject& object) {
  std::vector<int> path = object.Parent() ? HierarchyPath(*object.Parent()) : std::vector<int>{};
  path.push_back(object.SiblingIndex());
  return path;
}

auto DrawRank(const Canvas* canvas) {
  return std::tuple(canvas->sortingLayer, canvas->sortingOrder, HierarchyPath(canvas->Object()));
}

}  // namespace

void CanvasSystem::Add(Canvas& canvas) {
  std::erase_if(canvases_, [&](const Handle<Canvas>& known) { return !known || known.Get() == &canvas; });
  canvases_.emplace_back(canvas);
}

void CanvasSystem::LayOut() {
  for (const Handle<Canvas>& canvas : canvases_) {
    if (!canvas || !canvas->IsActiveAndEnabled() || !canvas->IsRoot()) continue;
    canvas->FitToView();
    RebuildLayout(canvas->Object());
  }
}

std::vector<CanvasItem> CanvasSystem::ItemsInDrawOrder() const {
  std::vector<const Canvas*> sorted;
  for (const Handle<Canvas>& canvas : canvases_) {
    if (canvas && canvas->IsActiveAndEnabled() && canvas->SortsItself()) sorted.push_back(canvas.Get());
  }
  std::ranges::sort(sorted, {}, DrawRank);

  std::vector<CanvasItem> items;
  for (const Canvas* canvas : sorted) canvas->CollectItems(items);
  return items;
}

}  // namespace scrapline
