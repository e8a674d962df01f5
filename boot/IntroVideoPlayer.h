#pragma once
// The start screen's video player: the engine's player behind the interface the boot routine
// and its tests share. Lives on the same object as the engine player it drives.
#include "boot/StartServices.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Object.h"

namespace engine {
class Transform;
class VideoPlayer;
}  // namespace engine

class IntroVideoPlayer : public engine::Behaviour, public boot::IVideoPlayer {
public:
    // A "_Video" object under `parent` with an engine player and this front.
    static IntroVideoPlayer* Create(engine::Transform* parent);

    void SetTargetTexture(engine::Texture2D* texture) override;
    void SetAudioTarget(engine::AudioSource* source) override;
    void Prepare() override;
    bool isPrepared() const override;
    void Play() override;
    bool isPlaying() const override;
    void Stop() override;

    engine::VideoPlayer* player() const;
    // How many times playback was started.
    int plays() const { return plays_; }

private:
    engine::Handle<engine::VideoPlayer> player_;
    int plays_ = 0;
};
