#include "engine/audio/audio_output.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <condition_variable>
#include <future>
#include <map>
#include <mutex>
#include <stdexcept>

#include "base/log.h"
#include "engine/background.h"

namespace scrapline {
namespace {

constexpr int kBufferFrames = 512;
constexpr int kChannelCount = 40;
constexpr float kGainStep = 1 / (0.012f * AudioOutput::kSampleRate);  // From full to nothing in 12 ms.

// The mixer clips its sum hard. So voices are mixed this much too low, and the limiter brings the sum back.
constexpr float kHeadroom = 4;
constexpr float kLimit = 0.97f;
constexpr float kLimiterRecovery = 1 / (0.15f * AudioOutput::kSampleRate);

// The samples of longer clips (music, 10 MB a minute) are read on another thread, and held only while they play.
constexpr Seconds kLongestKept = 6s;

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
    const int index = LeastMissedChannel();
    Vacate(index);
    const auto frames = static_cast<std::size_t>(std::max(std::llround(clip.length.count() * kSampleRate), 1LL));
    const auto voice = std::make_shared<AudioVoice>(frames, gain, loop);
    channels_[index] = {voice, SamplesOf(clip), ++playCount_};
    const auto fill = [](int, void* bytes, int size, void* channel) {
      static_cast<Channel*>(channel)->Fill(AsSamples(bytes, size));
    };
    Mix_RegisterEffect(index, fill, nullptr, &channels_[index]);
    // The mixer repeats silence for ever and the effect fills it in, so that a clip can start before it has been read,
    // and its looping can change while it plays.
    Mix_PlayChannel(index, &silence_, -1);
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
  using Samples = std::shared_future<Chunk>;  // a null chunk when the clip cannot be played

  struct Channel {
    // On the mixer's thread. The voice does not begin until its samples are there.
    void Fill(std::span<std::int16_t> out) {
      if (samples.wait_for(0s) != std::future_status::ready) return;
      if (const Chunk& chunk = samples.get()) {
        const std::span<const std::int16_t> clip = AsSamples(chunk->abuf, static_cast<int>(chunk->alen));
        for (std::int16_t& sample : out) {
          sample = clip[position];
          if (++position == clip.size()) position = 0;
        }
      }
      voice->Shape(out);
    }

    std::shared_ptr<AudioVoice> voice;
    Samples samples;
    std::uint64_t playNumber = 0;
    std::size_t position = 0;
  };

  static Chunk Read(const std::string& path) {
    Chunk chunk(Mix_LoadWAV(path.c_str()), Mix_FreeChunk);
    if (chunk && chunk->alen > 0) return chunk;
    LogError("Cannot play {}: {}", path, Mix_GetError());
    return nullptr;
  }

  Samples SamplesOf(const AudioClip& clip) {
    if (clip.length > kLongestKept) return RunSdlJobInBackground([path = clip.path] { return Read(path); });
    Samples& kept = keptSamples_[clip.path];
    if (!kept.valid()) kept = std::async(std::launch::deferred, Read, clip.path);
    kept.wait();
    return kept;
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

  std::array<Uint8, kBufferFrames * kSpeakers * sizeof(std::int16_t)> zeros_{};
  Mix_Chunk silence_{.abuf = zeros_.data(), .alen = static_cast<Uint32>(zeros_.size()), .volume = MIX_MAX_VOLUME};
  std::array<Channel, kChannelCount> channels_;
  std::map<std::string, Samples> keptSamples_;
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
