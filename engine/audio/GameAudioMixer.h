#pragma once
// The game's one mixer: music, effects and skill sounds with voices, and the two mixes the
// sound manager switches between.
#include "engine/audio/AudioMixer.h"

#include <memory>

namespace engine {

inline constexpr const char* kGroupBgm = "BGM";
inline constexpr const char* kGroupBullet = "Bullet";
inline constexpr const char* kGroupExplosion = "Explosion";
inline constexpr const char* kSnapshotMain = "Main";
inline constexpr const char* kSnapshotBgmDown = "BGM Down";
// "BGM Down" muffles the music by lowering it to this level.
inline constexpr float kBgmDownVolume = 0.3f;

// Groups "BGM", "Bullet" and "Explosion" under "Master"; snapshot "Main" with every group at
// full and "BGM Down" with the music lowered. Starts in "Main".
std::shared_ptr<AudioMixer> CreateGameAudioMixer();

}  // namespace engine
