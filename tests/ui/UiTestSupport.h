#pragma once
// The popup layer over a panel canvas in a headless app, probe popups that record their slots,
// and fakes of the services the popups and the sound manager call.
#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/testing/Harness.h"
#include "engine/testing/UiDriver.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Font.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "ui/BasePopup.h"
#include "ui/PopupLook.h"
#include "ui/PopupManager.h"
#include "ui/UiServices.h"

namespace uitest {

// What the probes and routines of one test write; declared before the harness so it outlives it.
struct Journal {
    std::vector<std::string> lines;
    void Add(std::string line) { lines.push_back(std::move(line)); }
    int Count(std::string_view line) const {
        int n = 0;
        for (const auto& l : lines) n += l == line ? 1 : 0;
        return n;
    }
};

// A popup that writes "<name> init/resume/pause" and "<name> feed <what>" to the journal, with a
// close button bound to the stack.
class ProbePopup : public BasePopup {
public:
    ProbePopup(Journal* journal, std::string name) : journal_(journal), name_(std::move(name)) {}
    engine::Button* _Button_Close = nullptr;

    void Init() override {
        journal_->Add(name_ + " init");
        if (_Button_Close) _Button_Close->onClick.AddListener([] { PopupManager::Instance->ClosePopup(); });
    }
    void Resume() override { journal_->Add(name_ + " resume"); }
    void Pause() override { journal_->Add(name_ + " pause"); }
    void Open() override { gameObject()->SetActive(true); }
    void Dismiss() override { gameObject()->SetActive(false); }

protected:
    void Feed(const std::string& what) { journal_->Add(name_ + " feed " + what); }

private:
    Journal* journal_;
    std::string name_;
};

// A probe with the look and the feed face F, registered as the template of `popup`.
template <class P, class... Args>
void RegisterProbe(Define::Popup popup, Journal* journal, Args... args) {
    const std::string name(Define::PopupClass(popup));
    engine::Templates::Register(name, [journal, name, args...](engine::Transform* parent) {
        PopupLook::Frame f = PopupLook::MakeFrame(name, parent, 400);
        auto* probe = f.root->AddComponent<P>(journal, name, args...);
        probe->_Button_Close = PopupLook::BottomButton(f, "_Button_Close", "확인", 0, true);
        return f.root;
    });
}

class FakeTexts : public ui::Texts {
public:
    std::string GetText(const std::string& key) override {
        auto it = sheet.find(key);
        return it == sheet.end() ? std::string{} : it->second;
    }
    std::shared_ptr<engine::Font> GetFont() override { return font; }

    std::map<std::string, std::string> sheet;
    std::shared_ptr<engine::Font> font = engine::Font::Japanese();
};

// Clips by "name.ext", searched in the extension order asked for.
class FakeClips : public ui::AudioClips {
public:
    std::shared_ptr<engine::AudioClip> GetFromCache(const std::string& name,
                                                    std::span<const std::string_view> extensions) override {
        for (std::string_view ext : extensions) {
            auto it = clips.find(name + "." + std::string(ext));
            if (it != clips.end()) return it->second;
        }
        return nullptr;
    }
    std::map<std::string, std::shared_ptr<engine::AudioClip>> clips;
};

class FakeVoices : public ui::Voices {
public:
    std::string GetVoice(const std::string& char_id, Define::VoiceType) override {
        auto it = lines.find(char_id);
        return it == lines.end() ? std::string{} : it->second;
    }
    std::map<std::string, std::string> lines;
};

class FakeTutorial : public ui::TutorialGuides {
public:
    bool IsGoToIng() const override { return goTo; }
    bool IsTriggerIng() const override { return trigger; }
    bool CheckSaveTrigger(int index) const override { return (completed & (1 << index)) != 0; }
    void SetTrigger(int index, const std::string& id) override { started.push_back(std::to_string(index) + " " + id); }

    bool goTo = false;
    bool trigger = false;
    int completed = 0;
    std::vector<std::string> started;
};

// Captures error lines for the test's lifetime.
class ErrorLog {
public:
    ErrorLog() {
        engine::Log::SetSink([this](engine::LogLevel level, std::string_view line) {
            if (level >= engine::LogLevel::Error) lines.emplace_back(line);
        });
    }
    ~ErrorLog() { engine::Log::SetSink({}); }
    bool Has(std::string_view part) const {
        for (const auto& l : lines) {
            if (l.find(part) != std::string::npos) return true;
        }
        return false;
    }
    std::vector<std::string> lines;
};

// A full-screen panel button under the popup layer, and the popup layer itself.
struct MenuScreen {
    engine::Button* panelButton = nullptr;
    PopupManager* popups = nullptr;
};

inline MenuScreen MakeMenuScreen() {
    MenuScreen s;
    engine::GameObject::Create("EventSystem")->AddComponent<engine::EventSystem>();
    engine::RectTransform* panels = engine::RectTransform::Create("Panels");
    panels->gameObject()->AddComponent<engine::Canvas>();
    engine::RectTransform* button = engine::RectTransform::Create("PanelButton", panels);
    button->StretchToParent();
    button->gameObject()->AddComponent<engine::Image>();
    s.panelButton = button->gameObject()->AddComponent<engine::Button>();
    s.popups = PopupManager::Create();
    return s;
}

// Whether the popup's object is shown.
inline bool Shown(const PopupManager* m, Define::Popup p) {
    const engine::GameObject* o = m->Popups[static_cast<size_t>(p)].Get();
    return o && o->activeSelf();
}

inline engine::Button* ButtonIn(engine::GameObject* root, std::string_view name) {
    for (engine::Button* b : root->GetComponentsInChildren<engine::Button>(true)) {
        if (b->gameObject()->name() == name) return b;
    }
    return nullptr;
}

// Enough frames for a popup's pop to settle before a tap.
inline void Settle(engine::testing::Harness& h) { h.StepFrames(5); }

}  // namespace uitest
