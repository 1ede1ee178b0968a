#pragma once

#include "engine/audio/audio_mixer_group.h"
#include "engine/scene/component.h"

namespace scrapline {

// Gives the audio player its main volume and mixer groups when it starts. A group left unset changes nothing.
class SmConfigurator : public Component {
 public:
  AudioMixerGroupPtr effectAudioMixer;
  AudioMixerGroupPtr fxAudioMixer;
  AudioMixerGroupPtr mainAudioMixer;
  AudioMixerGroupPtr musicAudioMixer;
  float soundLevel = 1;

 private:
  void Start() override;
};

}  // namespace scrapline
