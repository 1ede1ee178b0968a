#pragma once

namespace scrapline {

class Driver;

enum class PlayStyle {
  Idle,  // takes the first free card, dismisses hints and declines ads; nothing else
  Keen   // also picks its cards well, drags scrap into the saws and uses the press
};

// Plays the run, by touch alone, until its result is open. Throws when that takes more than 15 minutes.
void PlayRun(Driver& driver, PlayStyle style);

}  // namespace scrapline
