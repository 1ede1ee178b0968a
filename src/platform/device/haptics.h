#pragma once

#include <deque>

namespace scrapline {

enum class Haptic { Selection, Success, LightImpact, MediumImpact };

// Vibration. A desktop has no motor, so the latest pulses are only kept as a record.
class Haptics {
 public:
  void SetEnabled(bool enabled) { enabled_ = enabled; }
  bool IsEnabled() const { return enabled_; }

  // Does nothing while switched off.
  void Play(Haptic pulse) {
    if (!enabled_) return;
    if (played_.size() == kRecordLength) played_.pop_front();
    played_.push_back(pulse);
  }

  // Oldest first.
  const std::deque<Haptic>& Played() const { return played_; }

 private:
  static constexpr std::size_t kRecordLength = 64;

  bool enabled_ = true;
  std::deque<Haptic> played_;
};

}  // namespace scrapline
