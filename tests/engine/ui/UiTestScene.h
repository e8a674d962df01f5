#pragma once
// A portrait canvas at the reference size with an event system, and small builders for widgets.
#include "engine/core/GameObject.h"
#include "engine/render/Texture.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"

#include <memory>

namespace uitest {

struct Scene {
    engine::Canvas* canvas = nullptr;
    engine::EventSystem* events = nullptr;
    engine::RectTransform* root = nullptr;
};

inline Scene MakeScene(int sortingOrder = 0) {
    Scene s;
    s.root = engine::RectTransform::Create("Canvas");
    s.canvas = s.root->gameObject()->AddComponent<engine::Canvas>();
    s.canvas->SetSortingOrder(sortingOrder);
    if (!engine::EventSystem::current()) {
        s.events = engine::GameObject::Create("EventSystem")->AddComponent<engine::EventSystem>();
    } else {
        s.events = engine::EventSystem::current();
    }
    return s;
}

// A rectangle centred at `center` (canvas units from the parent's centre) of the given size.
inline engine::RectTransform* Box(const char* name, engine::Transform* parent, engine::Vec2 center,
                                  engine::Vec2 size) {
    engine::RectTransform* r = engine::RectTransform::Create(name, parent);
    r->SetAnchoredPosition(center);
    r->SetSizeDelta(size);
    return r;
}

inline engine::Image* ImageBox(const char* name, engine::Transform* parent, engine::Vec2 center, engine::Vec2 size) {
    return Box(name, parent, center, size)->gameObject()->AddComponent<engine::Image>();
}

// A 4x4 sprite whose left half is fully transparent and right half opaque.
inline std::shared_ptr<engine::Sprite> HalfTransparentSprite() {
    auto tex = std::make_shared<engine::Texture2D>(4, 4);
    for (int y = 0; y < 4; ++y) {
        for (int x = 0; x < 4; ++x) tex->SetPixel(x, y, {1, 1, 1, x < 2 ? 0.0f : 1.0f});
    }
    return engine::Sprite::FromTexture(tex);
}

}  // namespace uitest
