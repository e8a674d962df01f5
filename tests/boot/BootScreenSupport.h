#pragma once
// What the start-up screens' tests share: a touchable canvas with the popup layer, the click
// sound counted where it plays, and the built-in texts of a small sheet.
#include "boot/LocalizingManager.h"
#include "engine/core/GameObject.h"
#include "engine/testing/UiDriver.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Font.h"
#include "engine/ui/RectTransform.h"
#include "ui/B_SoundManager.h"
#include "ui/PopupManager.h"
#include "ui/UiServices.h"
#include "tests/ui/UiTestSupport.h"

#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace boottest {

// Only the click clip exists, long enough that every click of a test is still sounding.
class ClickClips : public uitest::FakeClips {
public:
    ClickClips() { Add(std::string(B_SoundManager::kClickClip) + ".wav", 30); }
};

// An event system, a canvas for the screens, the popup layer and the sound manager.
struct Screen {
    engine::RectTransform* canvas = nullptr;
    PopupManager* popups = nullptr;
    B_SoundManager* sound = nullptr;

    // Click sounds started so far (each plays on a holder of its own).
    int Clicks() const { return sound->se_parent->transform()->childCount(); }
};

inline Screen MakeScreen() {
    Screen s;
    engine::GameObject::Create("EventSystem")->AddComponent<engine::EventSystem>();
    s.canvas = engine::RectTransform::Create("Canvas");
    s.canvas->gameObject()->AddComponent<engine::Canvas>();
    s.popups = PopupManager::Create();
    s.sound = B_SoundManager::Create();
    return s;
}

// The built-in text sheet of a test: rows of key, Japanese, Korean.
inline void MakeTexts(std::vector<LocalNomal::Param> rows) {
    auto sheet = std::make_shared<const LocalNomal>(std::vector<LocalNomal::Sheet>{{"Text", std::move(rows)}});
    engine::GameObject::Create("LocalizingManager")->AddComponent<LocalizingManager>(sheet);
}

inline engine::Button* ButtonIn(engine::GameObject* root, std::string_view name) {
    for (engine::Button* b : root->GetComponentsInChildren<engine::Button>(true)) {
        if (b->gameObject()->name() == name) return b;
    }
    return nullptr;
}

}  // namespace boottest
