/*
 * Keeps the list of canvases, lays out the roots among them and gathers the items of all in
 * drawing order. Canvases stay listed while they are disabled, so each use checks them again, and
 * entries of destroyed ones go at the next Add.
 */
#include "engine/ui/canvas_system.h"

#include <algorithm>
#include <tuple>

namespace scrapline {
namespace {

// Sibling indices from the top down, which compare in the order of the hierarchy.
std::vector<int> HierarchyPath(const GameObject& object) {
  std::vector<int> path = object.Parent() ? HierarchyPath(*object.Parent()) : std::vector<int>{};
  // A child of the third root has {2, 0}, which sorts after its parent's {2} and before {3}.
  path.push_back(object.SiblingIndex());
  return path;
}

auto DrawRank(const Canvas* canvas) {
  return std::tuple(canvas->sortingLayer, canvas->sortingOrder, HierarchyPath(canvas->Object()));
}

}  // namespace

void CanvasSystem::Add(Canvas& canvas) {
  // A canvas is added each time it is enabled, so its earlier entry goes first, or its items would
  // be collected twice.
  std::erase_if(canvases_, [&](const Known& known) { return !known.canvas || known.canvas.Get() == &canvas; });
  canvases_.push_back({canvas, {}});
}

void CanvasSystem::LayOut() {
  for (Known& known : canvases_) {
    const Handle<Canvas>& canvas = known.canvas;
    if (!canvas || !canvas->IsActiveAndEnabled() || !canvas->IsRoot()) continue;
    // Comes before the layouts, which work within the size set here.
    canvas->FitToView();
    known.layout.Run(canvas->Object());
  }
}

std::vector<CanvasItem> CanvasSystem::ItemsInDrawOrder() const {
  std::vector<const Canvas*> sorted;
  for (const auto& [canvas, layout] : canvases_) {
    if (canvas && canvas->IsActiveAndEnabled() && canvas->SortsItself()) sorted.push_back(canvas.Get());
  }
  std::ranges::sort(sorted, {}, DrawRank);

  std::vector<CanvasItem> items;
  for (const Canvas* canvas : sorted) canvas->CollectItems(items);
  return items;
}

}  // namespace scrapline
