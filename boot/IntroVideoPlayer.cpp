#include "boot/IntroVideoPlayer.h"

#include "engine/core/GameObject.h"
#include "engine/video/VideoPlayer.h"

IntroVideoPlayer* IntroVideoPlayer::Create(engine::Transform* parent) {
    engine::GameObject* go = engine::GameObject::Create("_Video", parent);
    auto* player = go->AddComponent<engine::VideoPlayer>();
    auto* front = go->AddComponent<IntroVideoPlayer>();
    front->player_ = player;
    return front;
}

engine::VideoPlayer* IntroVideoPlayer::player() const { return player_.Get(); }

void IntroVideoPlayer::SetTargetTexture(engine::Texture2D* texture) {
    if (engine::VideoPlayer* p = player_.Get()) p->SetTargetTexture(texture);
}

void IntroVideoPlayer::SetAudioTarget(engine::AudioSource* source) {
    if (engine::VideoPlayer* p = player_.Get()) p->SetAudioTarget(source);
}

void IntroVideoPlayer::Prepare() {
    engine::VideoPlayer* p = player_.Get();
    if (!p) return;
    // The address and the callbacks are set on the front; hand them over at each prepare.
    p->url = url;
    p->prepareCompleted = prepareCompleted;
    p->loopPointReached = loopPointReached;
    p->Prepare();
}

bool IntroVideoPlayer::isPrepared() const {
    const engine::VideoPlayer* p = player_.Get();
    // A player that is gone has nothing left to wait for.
    return !p || p->isPrepared();
}

void IntroVideoPlayer::Play() {
    engine::VideoPlayer* p = player_.Get();
    if (!p) return;
    ++plays_;
    p->Play();
}

bool IntroVideoPlayer::isPlaying() const {
    const engine::VideoPlayer* p = player_.Get();
    return p && p->isPlaying();
}

void IntroVideoPlayer::Stop() {
    if (engine::VideoPlayer* p = player_.Get()) p->Stop();
}
