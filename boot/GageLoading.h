#pragma once
// The illustration that slides in while an event stage board or the arena screen gets ready:
// in from the right in 0.1 s, held for a second, then out again, with its caption in the current
// language (the phrase named after the illustration with "_txt").
#include "engine/core/Behaviour.h"

#include <functional>
#include <memory>
#include <vector>

namespace engine {
class Image;
class Sprite;
}  // namespace engine

class LocalizedImage;

class GageLoading : public engine::Behaviour {
public:
    static constexpr float kOffX = 800;
    static constexpr float kSlideSeconds = 0.1f;
    static constexpr float kHoldSeconds = 1;
    static constexpr const char* kCaptionSuffix = "_txt";

    // The widgets the builder binds.
    struct Widgets {
        engine::Image* _ImageIll = nullptr;
        LocalizedImage* _LocalImage = nullptr;
        std::vector<std::shared_ptr<engine::Sprite>> _EvnetIllu;
    };
    Widgets widgets;

    // Slides illustration `index` in and, after the hold, calls endAction (if any) and slides out.
    void SetLoading(int index, std::function<void()> endAction = {});
    // Slides the illustration out, hides it and then calls endAction (if any).
    void ReSetLoading(std::function<void()> endAction = {});
};
