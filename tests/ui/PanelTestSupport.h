/*
 * Turns what panels do into plain strings, so a test can compare a whole sequence of calls at
 * once. The fake services append what they are asked to play or open to their own vectors, and
 * FakeServices keeps all three registered for as long as it lives. LoggingPanel writes its
 * lifecycle calls to a vector shared with the test, which MakePanel hands over while the panel is
 * still hidden.
 */
#pragma once
// Fakes of the services the panels reach, and a panel that writes its lifecycle to a calls.
#include "ui/BasePanel.h"
#include "ui/PanelServices.h"

#include "engine/core/GameObject.h"
#include "engine/core/Service.h"

#include <string>
#include <vector>

namespace paneltest {

using Calls = std::vector<std::string>;

struct FakePopups : IPanelPopups {
    std::vector<std::string> helps;
    void OpenHelp(const std::string& page, bool isClick, bool isForce) override {
        // The suffixes have a fixed order: page "p" with both flags set is recorded as
        // "p:click:force", with neither as "p".
        helps.push_back(page + (isClick ? ":click" : "") + (isForce ? ":force" : ""));
    }
};

struct FakeSound : IPanelSound {
    std::vector<std::string> played;
    void PlaySE(const std::string& clip, const std::string& group, float delay) override {
        // std::to_string writes six decimals, so a delay of 0 is recorded as "0.000000".
        played.push_back("se " + clip + " " + group + " " + std::to_string(delay));
    }
    void PlayBGM(const std::string& name, float start) override {
        played.push_back("bgm " + name + " " + std::to_string(start));
    }
};

// The clips the panels play, passed on to the provider there was before.
class SoundLog : public IPanelSound {
public:
    explicit SoundLog(IPanelSound* next) : next_(next) {}
    void PlaySE(const std::string& clip, const std::string& group, float delay) override {
        played.push_back(clip);
        if (next_) next_->PlaySE(clip, group, delay);
    }
    // Music is passed on without being recorded; played holds effect clips only.
    void PlayBGM(const std::string& name, float start) override {
        if (next_) next_->PlayBGM(name, start);
    }
    std::vector<std::string> played;

private:
    IPanelSound* next_;
};

struct FakeTutorial : IPanelTutorial {
    bool goTo = false;
    bool trigger = false;
    bool IsGoToIng() const override { return goTo; }
    bool IsTriggerIng() const override { return trigger; }
};

// Every service registered for the fixture's lifetime.
struct FakeServices {
    FakePopups popups;
    FakeSound sound;
    FakeTutorial tutorial;
    // The registrations stay below the fakes they point to: members are destroyed in reverse
    // order, so each registration ends before its fake does.
    engine::ScopedService<IPanelPopups> p{&popups};
    engine::ScopedService<IPanelSound> s{&sound};
    engine::ScopedService<IPanelTutorial> t{&tutorial};
};

inline engine::Routine LogBack(Calls* calls, std::string name) {
    calls->push_back(name + ".BackKey");
    co_return;
}

class LoggingPanel : public BasePanel {
public:
    // The hooks write through this without a null check, so it must be set before the object is
    // first shown.
    Calls* calls = nullptr;
    std::string tag;
    void Init() override { calls->push_back(tag + ".Init"); }
    void Resume() override { calls->push_back(tag + ".Resume"); }
    void Pause() override { calls->push_back(tag + ".Pause"); }
    void Open() override { gameObject()->SetActive(true); }
    void Dismiss() override { gameObject()->SetActive(false); }
    engine::Routine BackKey() override { return LogBack(calls, tag); }
};

// A hidden panel object under `parent` (null: a root), woken at its first show.
template <typename Panel = LoggingPanel>
Panel* MakePanel(Calls* calls, std::string tag, engine::Transform* parent = nullptr) {
    engine::GameObject* go = engine::GameObject::Create(tag, parent);
    // Hidden before the component is added, so Init cannot run while calls is still null.
    go->SetActive(false);
    auto* p = go->AddComponent<Panel>();
    p->calls = calls;
    p->tag = std::move(tag);
    return p;
}

}  // namespace paneltest
