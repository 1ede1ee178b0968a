#pragma once

#include <vector>

#include "app/application.h"
#include "data/tables.h"

namespace scrapline {

// A run of the real game with five saws and every other gear, which has no waves or level-ups and cannot be lost.
class BusyBelt {
 public:
  // Plays the application, which has not had a frame yet, into that run and fills the belt.
  BusyBelt(Application& game, int objects);

  // One frame of the game, in which destroyed scrap is replaced and the press is fired as soon as it has rested.
  void Frame();
  int ObjectCount() const;

 private:
  void Refill() const;

  Application& game_;
  int objects_;
  std::vector<const DestObjData*> looks_;
  double nextPress_ = 0;
};

}  // namespace scrapline
