#pragma once

#include <vector>

namespace scrapline {

struct Extent {
  int width = 0;
  int height = 0;
};

struct Placement {
  int page = 0;
  int x = 0;
  int y = 0;
};

struct Packing {
  std::vector<Extent> pages;
  std::vector<Placement> placements;  // in the order of the boxes
};

// Lays the boxes out on as few and as small pages as it finds. No box may be larger than `maxPageSide`.
Packing Pack(const std::vector<Extent>& boxes, int maxPageSide);

}  // namespace scrapline
