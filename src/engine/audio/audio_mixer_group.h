#pragma once

#include <memory>
#include <string>

namespace scrapline {

struct AudioMixerGroup;
using AudioMixerGroupPtr = std::shared_ptr<const AudioMixerGroup>;

// A fixed volume that several audio sources share. Groups nest, and their volumes multiply.
struct AudioMixerGroup {
  float Gain() const { return volume * (parent ? parent->Gain() : 1); }

  std::string name;
  float volume = 1;
  AudioMixerGroupPtr parent;
};

}  // namespace scrapline
