/*
 * Forwards the start screen's video calls to an engine::VideoPlayer that Awake adds to the same
 * object, so Awake has to run before a forwarded call. Prepare and Play also copy the url across
 * first.
 */
#pragma once
// The start screen's intro player: the engine's video player under the start screen's interface.
#include "boot/StartServices.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Object.h"
#include "engine/video/VideoPlayer.h"

namespace app {

class IntroVideo : public engine::Behaviour, public boot::IVideoPlayer {
public:
    void Awake() override;

    void SetTargetTexture(engine::Texture2D* texture) override { player_->SetTargetTexture(texture); }
    void SetAudioTarget(engine::AudioSource* source) override { player_->SetAudioTarget(source); }
    void Prepare() override;
    bool isPrepared() const override { return player_->isPrepared(); }
    void Play() override;
    bool isPlaying() const override { return player_->isPlaying(); }
    void Stop() override { player_->Stop(); }

    engine::VideoPlayer* player() const { return player_.Get(); }
    int plays() const { return plays_; }

private:
    engine::Handle<engine::VideoPlayer> player_;
    // Counts calls to Play, not playbacks that reached the end.
    int plays_ = 0;
};

}  // namespace app
