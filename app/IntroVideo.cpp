#include "app/IntroVideo.h"

#include "engine/core/GameObject.h"

namespace app {

void IntroVideo::Awake() {
    player_ = gameObject()->AddComponent<engine::VideoPlayer>();
    player_->prepareCompleted = [this] {
        if (prepareCompleted) prepareCompleted();
    };
    player_->loopPointReached = [this] {
        if (loopPointReached) loopPointReached();
    };
}

void IntroVideo::Prepare() {
    // The start screen sets the address on this side; the player reads its own.
    player_->url = url;
    player_->Prepare();
}

void IntroVideo::Play() {
    ++plays_;
    player_->url = url;
    player_->Play();
}

}  // namespace app
