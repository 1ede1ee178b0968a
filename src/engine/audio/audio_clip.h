#pragma once

#include <memory>
#include <string>

#include "base/seconds.h"

namespace scrapline {

// A sound on disk. It holds no samples: the AudioOutput reads those when it plays the clip, so a silent game never
// does.
struct AudioClip {
  int id = 0;  // Unique to each load.
  std::string name;
  std::string path;
  Seconds length{};
};

using AudioClipPtr = std::shared_ptr<const AudioClip>;

// Where the game's own clips lie.
std::string AudioFolder();

// The clip `<folder>/<key>.wav`, or null when there is no such file. Throws when the file is damaged.
AudioClipPtr LoadAudioClip(const std::string& key, const std::string& folder = AudioFolder());

}  // namespace scrapline
