#pragma once
// Sprite flip-books on an image. Both run while their object is shown and start again from the
// first frame each time it is shown.
//
// Circle_CA_Effect plays its frames once each time isPlay rises, holds the last frame while the
// flag stays on, and rewinds to the first frame when the flag goes off. BaseEffect loops forward
// or backward, or plays once and raises isEnd (which only its caller clears).
#include "engine/core/Behaviour.h"
#include "engine/core/Routine.h"

#include <memory>
#include <vector>

namespace engine {
class Image;
class Sprite;
}  // namespace engine

class Circle_CA_Effect : public engine::Behaviour {
public:
    engine::Image* _Image = nullptr;  // the object's own image, taken at creation
    std::vector<std::shared_ptr<engine::Sprite>> _Effect;
    float repeatSpeed = 0.005f;  // seconds per frame
    bool isPlay = true;

    // The frame shown now.
    int frameIndex() const { return index_; }

    void Awake() override;
    void OnEnable() override;

private:
    engine::Routine Run();
    void Show(int index);
    int index_ = 0;
};

class BaseEffect : public engine::Behaviour {
public:
    engine::Image* _Image = nullptr;  // the object's own image, taken at creation
    std::vector<std::shared_ptr<engine::Sprite>> _Effect;
    float repeatSpeed = 0.03f;  // seconds per frame
    bool isPlay = true;         // false pauses
    bool isReverse = false;
    bool isOneTime = false;
    bool isEnd = false;  // a one-time run has shown its last frame

    int frameIndex() const { return index_; }

    void Awake() override;
    void OnEnable() override;

private:
    engine::Routine Run();
    int index_ = 0;
};
