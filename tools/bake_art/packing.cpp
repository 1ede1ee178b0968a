/*
 * Packs boxes onto pages by filling shelves from the top down, and repeats this for a range of
 * page widths to keep the cheapest result. Pack sorts the box indices by height once and shares
 * that order between all the tries. PackShelves relies on it, because it checks only widths when
 * it adds a box to an open shelf. Cost then ranks the finished layouts.
 */
#include "packing.h"

#include <algorithm>
#include <numeric>
#include <utility>

namespace scrapline {
namespace {

constexpr int kWidthStep = 32;

// Puts each box, tallest first, on the first shelf with room for it. A shelf is a row, as high as its first box.
Packing PackShelves(const std::vector<Extent>& boxes, const std::vector<int>& tallestFirst, Extent limit) {
  // Boxes are visited by height but reported in the caller's order, so all the placements exist up
  // front and are filled in by index.
  Packing packing{.placements = std::vector<Placement>(boxes.size())};
  std::vector<Placement> shelves;  // where the next box of each would go

  // Takes the first page with enough height left, or adds an empty one. A page's height is the sum
  // of its shelves, so it is also where the next shelf starts.
  const auto openShelf = [&](int height) {
    auto page = std::find_if(packing.pages.begin(), packing.pages.end(),
                             [&](Extent used) { return used.height + height <= limit.height; });
    if (page == packing.pages.end()) page = packing.pages.emplace(page);
    const Placement start{static_cast<int>(page - packing.pages.begin()), 0, page->height};
    page->height += height;
    return shelves.insert(shelves.end(), start);
  };

  for (const int index : tallestFirst) {
    const Extent box = boxes[index];
    auto shelf = std::find_if(shelves.begin(), shelves.end(),
                              [&](const Placement& next) { return next.x + box.width <= limit.width; });
    if (shelf == shelves.end()) shelf = openShelf(box.height);
    packing.placements[index] = *shelf;
    shelf->x += box.width;
    Extent& page = packing.pages[shelf->page];
    page.width = std::max(page.width, shelf->x);
  }
  return packing;
}

// Pairs compare by their first part first, so one page of 90000 texels beats two that total 50000.
std::pair<size_t, long> Cost(const Packing& packing) {
  long area = 0;
  for (const Extent page : packing.pages) area += long{page.width} * page.height;
  return {packing.pages.size(), area};
}

}  // namespace

Packing Pack(const std::vector<Extent>& boxes, int maxPageSide) {
  std::vector<int> tallestFirst(boxes.size());
  std::iota(tallestFirst.begin(), tallestFirst.end(), 0);
  std::stable_sort(tallestFirst.begin(), tallestFirst.end(),
                   [&](int a, int b) { return boxes[a].height > boxes[b].height; });

  // Starting at the widest box ensures that each box fits on an empty shelf, which PackShelves
  // does not check.
  int widest = 1;
  for (const Extent box : boxes) widest = std::max(widest, box.width);

  Packing best = PackShelves(boxes, tallestFirst, {maxPageSide, maxPageSide});
  // The full width was tried above, so the loop stops short of it. With a widest box of 50 it
  // tries 50, 82, 114 and so on, and a tie keeps the earlier layout.
  for (int width = widest; width < maxPageSide; width += kWidthStep) {
    Packing candidate = PackShelves(boxes, tallestFirst, {width, maxPageSide});
    if (Cost(candidate) < Cost(best)) best = std::move(candidate);
  }
  return best;
}

}  // namespace scrapline
