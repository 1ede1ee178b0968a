#pragma once

#include "base/seconds.h"

namespace scrapline {

class Driver;

enum class PlayStyle {
  Idle,  // takes the first free card, dismisses hints and declines ads; nothing else
  Keen   // also picks its cards well, drags scrap into the saws and uses the press
};

// Plays the run, by touch alone, until its result is open; false when the limit has passed first. Throws when the
// game offers what no player could play, such as a card that shows no skill.
bool PlayRun(Driver& driver, PlayStyle style, Seconds limit);

}  // namespace scrapline
