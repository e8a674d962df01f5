#pragma once
// The popup layer over a panel canvas in a headless app, probe popups that record their slots,
// and fakes of the services the popups and the sound manager call.
#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "data/AssetSource.h"
#include "data/Localizing.h"
#include "data/ServerData.h"
#include "engine/audio/AudioClip.h"
#include "engine/testing/WavBytes.h"
#include "tests/engine/assets/ZipFixture.h"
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

// The localization manager's part the interface reads: texts by key and one font for both faces.
// Registered for its lifetime.
class FakeTexts : public Define::ILocalizing {
public:
    FakeTexts() { Define::LocalizingService::Register(this); }
    ~FakeTexts() override { Define::LocalizingService::Unregister(this); }
    FakeTexts(const FakeTexts&) = delete;
    FakeTexts& operator=(const FakeTexts&) = delete;

    std::string GetText(std::string_view key) const override {
        auto it = sheet.find(std::string(key));
        return it == sheet.end() ? std::string{} : it->second;
    }
    std::string language() const override { return "Korean"; }
    std::shared_ptr<engine::Font> GetFont(Define::TextExam::Font) const override { return font; }

    std::map<std::string, std::string> sheet;
    std::shared_ptr<engine::Font> font = engine::Font::Japanese();
};

// One opened bundle of silent WAV clips by "name.ext", served as the loaded asset bundles and
// rebuilt after every Add. Registered for its lifetime.
class FakeClips : public Define::IAssetSource {
public:
    FakeClips() { Define::AssetSource::Register(this); }
    ~FakeClips() override { Define::AssetSource::Unregister(this); }
    FakeClips(const FakeClips&) = delete;
    FakeClips& operator=(const FakeClips&) = delete;

    void Add(const std::string& file, double seconds) {
        const engine::testing::WavFormat format;
        const auto wav = engine::testing::MakeWav(format, static_cast<int>(seconds * format.rate + 0.5));
        entries_.push_back({file, std::string(wav.begin(), wav.end())});
        auto opened = engine::Bundle::OpenMemory(assets_test::MakeZip(entries_));
        ASSERT_TRUE(opened) << opened.error();
        bundle_ = std::make_unique<engine::Bundle>(std::move(opened).value());
    }
    std::vector<const engine::Bundle*> bundles() const override { return {bundle_.get()}; }
    void UnLoadTutorial() override {}
    void UnLoadAll() override {}

private:
    std::vector<assets_test::ZipEntry> entries_;
    std::unique_ptr<engine::Bundle> bundle_;
};

// A store whose voice rows give each commander one clip for every moment.
class FakeVoices {
public:
    // Call once the harness is up.
    void Use(const std::map<std::string, std::string>& lines) {
        store_ = engine::GameObject::Create("Server")->AddComponent<ServerData>();
        for (const auto& [id, clip] : lines) {
            auto row = engine::MakeRef<CharacterVoice_Info>();
            row->cha_id = id;
            for (auto* list : {&row->type_1, &row->type_2, &row->type_3, &row->type_4, &row->type_5, &row->type_6,
                               &row->type_7}) {
                list->emplace_back(clip + ".wav");
            }
            store_->List_CharacterVoice.push_back(row);
        }
    }

private:
    ServerData* store_ = nullptr;
};

class FakeTutorial : public ui::TutorialGuides {
public:
    bool IsGoToIng() const override { return goTo; }
    bool IsTriggerIng() const override { return trigger; }
    bool CheckSaveTrigger(int index) const override { return (completed & (1 << index)) != 0; }
    void SetTrigger(int index, const std::string& id) override { started.push_back(std::to_string(index) + " " + id); }
    void SetGoToUI() override { ++goToUI; }

    bool goTo = false;
    bool trigger = false;
    int completed = 0;
    int goToUI = 0;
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
