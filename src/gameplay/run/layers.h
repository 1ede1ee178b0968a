// The physics layers and the drawing order of the game scene.
#pragma once

namespace scrapline {

inline constexpr const char* kEnemyLayer = "Enemy";    // the falling objects
inline constexpr const char* kPlayerLayer = "Player";  // gears, belts and walls
inline constexpr const char* kEtcLayer = "Etc";        // effects

// Sorting orders on the default sorting layer, back to front.
struct DrawOrder {
  static constexpr int kBackdrop = -10;
  static constexpr int kObjects = 10;
  static constexpr int kDebris = 11;
  static constexpr int kChunks = 12;
  static constexpr int kGears = 20;
  static constexpr int kProjectiles = 21;
  static constexpr int kDrone = 22;
  // In front of all that falls into it, but behind the operator's cab, which a heavy belt lowers into the fire.
  static constexpr int kFurnace = 23;
  static constexpr int kDeck = 24;  // its wall keeps the largest saws off the operator
  static constexpr int kBelt = 25;
  static constexpr int kPlayer = 26;
  static constexpr int kEffects = 30;
  static constexpr int kNumbers = 40;
};

// The game camera's shake presets.
inline constexpr const char* kBossShake = "Boss Shake";
inline constexpr const char* kBurnShake = "Burn Shake";

}  // namespace scrapline
