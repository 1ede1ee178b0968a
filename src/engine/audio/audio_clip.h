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

// The clip `audio/<key>.wav` of the asset store, or null when there is no such file. Throws when the file is damaged.
AudioClipPtr LoadAudioClip(const std::string& key);

}  // namespace scrapline
