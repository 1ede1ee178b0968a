#pragma once

#include <memory>
#include <optional>

#include "base/seconds.h"
#include "engine/audio/audio_clip.h"
#include "engine/audio/audio_mixer_group.h"
#include "engine/scene/component.h"

namespace scrapline {

class AudioVoice;

// Plays one clip, when told to. It keeps its position by the world's real time and never asks the sound device, so
// it answers the same with or without one. It stops when it is disabled or destroyed.
class AudioSource : public Component {
 public:
  explicit AudioSource(AudioClipPtr clip, AudioMixerGroupPtr mixerGroup = nullptr);

  const AudioClipPtr& Clip() const { return clip_; }
  const AudioMixerGroupPtr& MixerGroup() const { return mixerGroup_; }

  float Volume() const { return volume_; }
  // Kept within 0 to 1.
  void SetVolume(float volume);
  bool Loop() const { return loop_; }
  void SetLoop(bool loop);

  // From the beginning, cutting off what it was playing.
  void Play();
  // Falls silent and keeps its position.
  void Pause();
  void Stop();

  bool IsPlaying() const;
  // 0 once it has stopped or played to the end.
  Seconds Position() const;

 private:
  void OnDisable() override { Stop(); }
  float Gain() const;

  AudioClipPtr clip_;
  AudioMixerGroupPtr mixerGroup_;
  float volume_ = 1;
  bool loop_ = false;
  std::optional<double> startedAt_;
  Seconds pausedAt_{};
  std::shared_ptr<AudioVoice> voice_;  // none in a silent game
};

}  // namespace scrapline
