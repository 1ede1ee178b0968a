#include "engine/audio/audio_output.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <condition_variable>
#include <map>
#include <mutex>
#include <stdexcept>

#include "base/log.h"

namespace scrapline {
namespace {

constexpr int kBufferFrames = 512;
constexpr int kChannelCount = 40;
constexpr float kGainStep = 1 / (0.012f * AudioOutput::kSampleRate);  // From full to nothing in 12 ms.

// The mixer clips its sum hard. So voices are mixed this much too low, and the limiter brings the sum back.
constexpr float kHeadroom = 4;
constexpr float kLimit = 0.97f;
constexpr float kLimiterRecovery = 1 / (0.15f * AudioOutput::kSampleRate);

// The samples of longer clips (music, 10 MB a minute) are held only while they play.
constexpr std::size_t kLargestKeptBytes = 1 << 20;

std::span<std::int16_t> AsSamples(void* bytes, int size) {
  return {static_cast<std::int16_t*>(bytes), size / sizeof(std::int16_t)};
}

}  // namespace

AudioVoice::AudioVoice(std::size_t clipFrames, float gain, bool loop)
    : targetGain_(gain), loop_(loop), clipFrames_(clipFrames), gain_(gain) {}

void AudioVoice::Shape(std::span<std::int16_t> samples) {
  const bool stopping = stopping_;
  const float target = stopping ? 0 : targetGain_.load();
  for (std::size_t i = 0; i < samples.size(); i += AudioOutput::kSpeakers) {
    gain_ += std::clamp(target - gain_, -kGainStep, kGainStep);
    const float scale = over_ ? 0 : gain_ / kHeadroom;
    for (std::int16_t& sample : samples.subspan(i, AudioOutput::kSpeakers)) {
      sample = static_cast<std::int16_t>(std::lrint(sample * scale));
    }
    if (++frame_ % clipFrames_ == 0 && !loop_) over_ = true;
  }
  if (stopping && gain_ <= 0) over_ = true;
}

class AudioOutput::Device {
 public:
  Device() {
    Mix_AllocateChannels(kChannelCount);
    Mix_SetPostMix(
        [](void* self, Uint8* bytes, int size) { static_cast<Device*>(self)->Finish(AsSamples(bytes, size)); }, this);
  }

  ~Device() {
    Mix_SetPostMix(nullptr, nullptr);
    Mix_HaltChannel(-1);
  }

  std::shared_ptr<AudioVoice> Play(const AudioClip& clip, float gain, bool loop) {
    for (int index = 0; index < kChannelCount; ++index) {
      if (channels_[index].voice && channels_[index].voice->IsOver()) Vacate(index);
    }
    const Chunk chunk = ChunkOf(clip);
    if (!chunk) return nullptr;

    const int index = LeastMissedChannel();
    Vacate(index);
    const std::size_t frames = chunk->alen / sizeof(std::int16_t) / kSpeakers;
    const auto voice = std::make_shared<AudioVoice>(frames, gain, loop);
    channels_[index] = {voice, chunk, ++playCount_};
    const auto shape = [](int, void* bytes, int size, void* self) {
      static_cast<AudioVoice*>(self)->Shape(AsSamples(bytes, size));
    };
    Mix_RegisterEffect(index, shape, nullptr, voice.get());
    // Every channel repeats for ever and its voice ends it, so that looping can change while it plays.
    Mix_PlayChannel(index, chunk.get(), -1);
    return voice;
  }

  std::vector<float> Record(std::size_t frames) {
    std::unique_lock lock(recordingMutex_);
    framesToRecord_ = frames;
    recorded_.wait(lock, [this] { return framesToRecord_ == 0; });
    return std::move(recording_);
  }

 private:
  using Chunk = std::shared_ptr<Mix_Chunk>;

  struct Channel {
    std::shared_ptr<AudioVoice> voice;
    Chunk chunk;
    std::uint64_t playNumber = 0;
  };

  Chunk ChunkOf(const AudioClip& clip) {
    if (const auto kept = keptChunks_.find(clip.path); kept != keptChunks_.end()) return kept->second;
    Chunk chunk(Mix_LoadWAV(clip.path.c_str()), Mix_FreeChunk);
    if (!chunk || chunk->alen == 0) {
      LogError("Cannot play {}: {}", clip.path, Mix_GetError());
      chunk = nullptr;
    }
    if (!chunk || chunk->alen <= kLargestKeptBytes) keptChunks_[clip.path] = chunk;
    return chunk;
  }

  // A free channel, or else the oldest sound that would end by itself.
  int LeastMissedChannel() const {
    const auto worth = [](const Channel& channel) {
      return std::pair(channel.voice && channel.voice->IsLooping(), channel.playNumber);
    };
    return static_cast<int>(std::ranges::min_element(channels_, {}, worth) - channels_.begin());
  }

  void Vacate(int index) {
    Mix_HaltChannel(index);  // Also takes the voice off the mixer's thread.
    channels_[index] = {};
  }

  // On the mixer's thread.
  void Finish(std::span<std::int16_t> samples) {
    const std::scoped_lock lock(recordingMutex_);
    for (std::size_t i = 0; i < samples.size(); i += kSpeakers) {
      Limit(samples[i], samples[i + 1]);
      if (framesToRecord_ == 0) continue;
      recording_.push_back((samples[i] + samples[i + 1]) / (2.f * INT16_MAX));
      if (--framesToRecord_ == 0) recorded_.notify_one();
    }
  }

  // Turns the whole mix down at once when it would clip, and back up slowly.
  void Limit(std::int16_t& left, std::int16_t& right) {
    const float peak = std::max(std::abs(left), std::abs(right)) * kHeadroom / INT16_MAX;
    limiterGain_ = std::min({1.f, limiterGain_ + kLimiterRecovery, kLimit / std::max(peak, kLimit)});
    left = static_cast<std::int16_t>(left * kHeadroom * limiterGain_);
    right = static_cast<std::int16_t>(right * kHeadroom * limiterGain_);
  }

  std::array<Channel, kChannelCount> channels_;
  std::map<std::string, Chunk> keptChunks_;
  std::uint64_t playCount_ = 0;
  float limiterGain_ = 1;

  std::mutex recordingMutex_;
  std::condition_variable recorded_;
  std::size_t framesToRecord_ = 0;
  std::vector<float> recording_;
};

AudioOutput::Device* AudioOutput::current_ = nullptr;

AudioOutput::AudioOutput() {
  if (current_) throw std::logic_error("the sound device is already open");
  const bool hasDriver = SDL_InitSubSystem(SDL_INIT_AUDIO) == 0;
  if (!hasDriver || Mix_OpenAudioDevice(kSampleRate, AUDIO_S16SYS, kSpeakers, kBufferFrames, nullptr, 0) != 0) {
    LogInfo("No sound device, so the game is silent: {}", SDL_GetError());
    if (hasDriver) SDL_QuitSubSystem(SDL_INIT_AUDIO);
    return;
  }
  device_ = std::make_unique<Device>();
  current_ = device_.get();
}

AudioOutput::~AudioOutput() {
  if (!device_) return;
  current_ = nullptr;
  device_.reset();
  Mix_CloseAudio();
  SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

void AudioOutput::SetPaused(bool paused) {
  if (device_) paused ? Mix_Pause(-1) : Mix_Resume(-1);
}

std::shared_ptr<AudioVoice> AudioOutput::Play(const AudioClip& clip, float gain, bool loop) {
  return current_ ? current_->Play(clip, gain, loop) : nullptr;
}

std::vector<float> AudioOutput::Record(Seconds length) {
  if (!device_) throw std::logic_error("there is no sound device to record");
  return device_->Record(static_cast<std::size_t>(length.count() * kSampleRate));
}

}  // namespace scrapline
