/*
 * Builds the game's mixer from fixed group and snapshot names.
 */
#include "engine/audio/GameAudioMixer.h"

namespace engine {

std::shared_ptr<AudioMixer> CreateGameAudioMixer() {
    std::shared_ptr<AudioMixer> mixer = AudioMixer::Create("GameMixer");
    AudioMixerGroup* bgm = mixer->AddGroup(kGroupBgm);
    mixer->AddGroup(kGroupBullet);
    mixer->AddGroup(kGroupExplosion);
    // Made after the groups to copy their volumes, and first, so it becomes the current snapshot.
    mixer->AddSnapshot(kSnapshotMain);
    AudioMixerSnapshot* down = mixer->AddSnapshot(kSnapshotBgmDown);
    down->SetVolume(*bgm, kBgmDownVolume);
    return mixer;
}

}  // namespace engine
