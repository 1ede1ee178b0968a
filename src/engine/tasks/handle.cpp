/*
 * Gives each Owner a slot and a generation, and recycles slots as owners die.
 */
#include "engine/tasks/handle.h"

namespace scrapline {
namespace {

std::vector<std::uint32_t> freeSlots;

}  // namespace

void detail::ThrowDeadHandle() { throw DeadHandle(); }

Owner::Owner() {
  if (freeSlots.empty()) {
    freeSlots.push_back(static_cast<std::uint32_t>(detail::generations.size()));
    detail::generations.push_back(1);
  }
  identity_ = {freeSlots.back(), detail::generations[freeSlots.back()]};
  freeSlots.pop_back();
}

Owner::~Owner() {
  // Handles that hold 1 go dead once this makes it 2, even after the slot is reused.
  ++detail::generations[identity_.slot];
  freeSlots.push_back(identity_.slot);
}

}  // namespace scrapline
