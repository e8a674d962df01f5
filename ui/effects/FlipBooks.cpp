/*
 * Steps sprites through an image from a routine started in OnEnable, with repeatSpeed between
 * frames. Circle_CA_Effect's Run moves between playing, holding and waiting as isPlay changes;
 * BaseEffect's Run works out the next index right after showing a frame and then waits, so a pause
 * takes hold between frames. An empty frame list ends either routine at once.
 */
#include "ui/effects/FlipBooks.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Image.h"

namespace {

void ShowSprite(engine::Image* image, const std::vector<std::shared_ptr<engine::Sprite>>& frames, int index) {
    if (image && index >= 0 && index < static_cast<int>(frames.size())) image->SetSprite(frames[static_cast<size_t>(index)]);
}

}  // namespace

void Circle_CA_Effect::Awake() { _Image = gameObject()->GetComponent<engine::Image>(); }

void Circle_CA_Effect::OnEnable() {
    index_ = 0;
    StartRoutine(Run(), "Circle_CA_Effect");
}

void Circle_CA_Effect::Show(int index) {
    index_ = index;
    ShowSprite(_Image, _Effect, index);
}

engine::Routine Circle_CA_Effect::Run() {
    if (_Effect.empty()) co_return;
    const int last = static_cast<int>(_Effect.size()) - 1;
    for (;;) {
        while (isPlay) {
            Show(index_);
            // With three frames the loop shows 0, 1, 2 and holds here until isPlay drops; Show(0)
            // below then rewinds both picture and index.
            if (index_ == last) {
                auto off = engine::WaitWhile([this] { return isPlay; });
                co_await off;
            } else {
                ++index_;
            }
            co_await engine::WaitForSeconds(repeatSpeed);
        }
        Show(0);
        auto on = engine::WaitUntil([this] { return isPlay; });
        co_await on;
        co_await engine::WaitForSeconds(repeatSpeed);
    }
}

void BaseEffect::Awake() { _Image = gameObject()->GetComponent<engine::Image>(); }

void BaseEffect::OnEnable() {
    index_ = 0;
    StartRoutine(Run(), "BaseEffect");
}

engine::Routine BaseEffect::Run() {
    if (_Effect.empty()) co_return;
    const int count = static_cast<int>(_Effect.size());
    for (;;) {
        ShowSprite(_Image, _Effect, index_);
        // From frame 0 of five the order is 0, 4, 3, 2, 1, 0. This case is tested first, so a
        // reversed book keeps looping even with isOneTime set.
        if (isReverse) {
            index_ = index_ == 0 ? count - 1 : index_ - 1;
        } else if (index_ + 1 >= count) {
            if (isOneTime) {
                // Raised as soon as the last frame is shown, without a further wait; the routine
                // ends, so playing again takes a new OnEnable.
                isEnd = true;
                co_return;
            }
            index_ = 0;
        } else {
            ++index_;
        }
        co_await engine::WaitForSeconds(repeatSpeed);
        auto playing = engine::WaitUntil([this] { return isPlay; });
        co_await playing;
    }
}
