// Internal to the drawing folder.
#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

#include "engine/drawing/drawable.h"
#include "engine/scene/world.h"

namespace scrapline {

// The world's drawables, back to front. The top list stays in the order of the hierarchy, so that each object's part
// of it is one run, and is gathered again only for the objects that have changed since: an object whose content stamp
// is the same hands on its run as it is. A sorting group's members are one entry of the top list, so they go along
// with it.
class DrawingOrder : public FrameSystem {
 public:
  // Where an entry stands among its siblings: by sorting layer, then sorting order, then hierarchy.
  struct Place {
    SortingLayer layer = SortingLayer::Default;
    int order = 0;
    int rankInHierarchy = 0;

    friend constexpr auto operator<=>(const Place&, const Place&) = default;
  };

  // A drawable, or a sorting group with its members.
  struct Entry {
    Handle<Sorted> sorted;
    Drawable* drawable = nullptr;
    std::vector<Entry> members;
    Place place;  // read again before each sort
  };

  // Member lists kept from earlier collections, so that collecting again, which a busy scene does in most frames,
  // allocates nothing.
  class SpareLists {
   public:
    std::vector<Entry> Take();
    // Empties `entries`, keeping the lists of its members and theirs.
    void Recycle(std::vector<Entry>& entries);

   private:
    std::vector<std::vector<Entry>> spare_;
  };

  // Sorts the members of sorting groups in place. Orders change without notice, so they are sorted in every frame. An
  // entry is large and a list mostly sorted already, so its places are read once and sorted on their own, each packed
  // into one number; then each entry of a list that was out of order moves twice.
  class Sorter {
   public:
    void Sort(std::vector<Entry>& entries);

   private:
    void Reorder(std::vector<Entry>& entries);

    std::vector<std::uint64_t> keys_;
    std::vector<std::size_t> indexOfRank_;
    std::vector<Entry> moved_;  // empty between calls, kept for its memory
  };

  // The top list's entries, back to front; good until the next call.
  const std::vector<const Entry*>& BackToFront();

 private:
  // What an object gave the top list at the last gathering: its run of entries, and how many visits, its own first,
  // were made to it and to those below it that gave the top list entries of their own.
  struct Visit {
    const GameObject* object;  // only compared, since it may have gone
    std::uint64_t stamp;
    std::size_t first;
    std::size_t end;
    std::size_t visits;
  };

  // How many of an object's earlier children are passed over in looking for one of the present ones. Beyond that a
  // child that has moved up among its siblings is gathered afresh, which costs time, but never a wrong picture.
  static constexpr int kSiblingsLookedAt = 4;

  void Regather(const GameObject& top);
  // `last` is the object's visit at the last gathering, or null.
  void Gather(const GameObject& object, const Visit* last);
  // The visit to `child` among the earlier children from `from` on, or null.
  static const Visit* Find(const GameObject& child, const Visit* from, const Visit* end);
  // Moves an unchanged object's run, and its visits, over from the last gathering.
  void HandOn(const Visit& last);
  void SortTopList();

  std::vector<Entry> entries_;  // the top list, in the order of the hierarchy
  std::vector<Visit> visits_;
  std::vector<Entry> lastEntries_;  // those two from the last gathering, while gathering
  std::vector<Visit> lastVisits_;
  SpareLists spare_;
  Sorter sorter_;
  std::vector<std::uint64_t> keys_;
  std::vector<std::uint64_t> lastKeys_;  // the top list's places when it was last sorted, in the hierarchy's order
  std::vector<std::uint64_t> sortedKeys_;
  std::vector<const Entry*> backToFront_;
};

}  // namespace scrapline
