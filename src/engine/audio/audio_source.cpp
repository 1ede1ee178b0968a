/*
 * Turns a start time on the real-time clock into playing, position and end, and passes volume,
 * loop and stop on to the voice when there is one.
 */
#include "engine/audio/audio_source.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>
#include <utility>

#include "engine/audio/audio_output.h"
#include "engine/tasks/time.h"

namespace scrapline {

AudioSource::AudioSource(AudioClipPtr clip, AudioMixerGroupPtr mixerGroup)
    : clip_(std::move(clip)), mixerGroup_(std::move(mixerGroup)) {
  if (!clip_) throw std::invalid_argument("an audio source needs a clip");
}

void AudioSource::SetVolume(float volume) {
  volume_ = std::clamp(volume, 0.f, 1.f);
  if (voice_) voice_->SetGain(Gain());
}

void AudioSource::SetLoop(bool loop) {
  // Forget the rounds already played: a loop that is switched off finishes the one it is in.
  startedAt_ = IsPlaying() ? std::optional(Time::RealNow() - Position().count()) : std::nullopt;
  // Set only now, since IsPlaying() above has to judge by the old setting.
  loop_ = loop;
  if (voice_) voice_->SetLoop(loop);
}

void AudioSource::Play() {
  Stop();
  if (!IsActiveAndEnabled()) return;
  startedAt_ = Time::RealNow();
  voice_ = AudioOutput::Play(*clip_, Gain(), loop_);
}

void AudioSource::Pause() {
  // Read first, since Stop() clears what Position() is worked out from.
  const Seconds position = Position();
  Stop();
  pausedAt_ = position;
}

void AudioSource::Stop() {
  if (voice_) std::exchange(voice_, nullptr)->Stop();
  startedAt_.reset();
  pausedAt_ = {};
}

bool AudioSource::IsPlaying() const {
  return startedAt_ && (loop_ || Time::RealNow() - *startedAt_ < clip_->length.count());
}

Seconds AudioSource::Position() const {
  // Started 5 s ago, a 2 s clip is at fmod(5, 2) = 1 s if it loops; otherwise it is over and gives
  // the 0 that Play() left in pausedAt_.
  return IsPlaying() ? Seconds(std::fmod(Time::RealNow() - *startedAt_, clip_->length.count())) : pausedAt_;
}

float AudioSource::Gain() const { return volume_ * (mixerGroup_ ? mixerGroup_->Gain() : 1); }

}  // namespace scrapline
