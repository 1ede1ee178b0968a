/*
 * Looks a picture up by sprite and cell size, and builds it on a miss, dropping the entry unused
 * for longest when the list is full.
 */
#include "engine/destructible/fresh_pictures.h"

#include <algorithm>

namespace scrapline {

const CutPicture& FreshPictures::Of(const SpriteRef& sprite, int cellSize) {
  std::erase_if(entries_, [](const Entry& entry) { return entry.sprite.expired(); });
  const auto known = std::find_if(entries_.begin(), entries_.end(), [&](const Entry& entry) {
    // When neither owner comes before the other, both pointers share one control block; no lock is
    // needed to tell.
    return entry.cellSize == cellSize && !entry.sprite.owner_before(sprite) && !sprite.owner_before(entry.sprite);
  });
  if (known != entries_.end()) {
    std::rotate(known, known + 1, entries_.end());
    return entries_.back().picture;
  }

  if (entries_.size() >= kKept) entries_.erase(entries_.begin());
  entries_.push_back({sprite, cellSize, CutPicture(sprite->Pixels(), cellSize)});
  return entries_.back().picture;
}

}  // namespace scrapline
