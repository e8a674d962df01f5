#include "boot/Localization.h"

#include "engine/core/App.h"

#include <algorithm>
#include <memory>
#include <vector>

namespace {

struct State;

std::vector<State*>& Registry() {
    static std::vector<State*> states;
    return states;
}

struct State {
    explicit State(engine::App& owner) : app(&owner) { Registry().push_back(this); }
    ~State() { std::erase(Registry(), this); }
    State(const State&) = delete;
    State& operator=(const State&) = delete;

    engine::App* app;
    std::string language;
    std::vector<Localization::Listener*> listeners;
};

State* Find() {
    engine::App* app = engine::App::Current();
    if (!app) return nullptr;
    for (State* s : Registry())
        if (s->app == app) return s;
    return nullptr;
}

State& Get() {
    if (State* s = Find()) return *s;
    engine::App& app = engine::App::Get();
    auto owned = std::make_shared<State>(app);
    // The hook does no work; holding the state in it ends the state with its App.
    app.AddFrameHook(engine::FramePhase::Layout, [owned] {});
    return *owned;
}

}  // namespace

const std::string& Localization::CurrentLanguage() {
    static const std::string none;
    const State* s = Find();
    return s ? s->language : none;
}

void Localization::SetCurrentLanguage(std::string_view language) {
    State& s = Get();
    if (s.language == language) return;
    s.language = std::string(language);
    // A label may unsubscribe while it refreshes.
    const std::vector<Listener*> listeners = s.listeners;
    for (Listener* l : listeners)
        if (std::find(s.listeners.begin(), s.listeners.end(), l) != s.listeners.end()) l->OnLanguageChanged();
}

void Localization::Subscribe(Listener* listener) {
    State& s = Get();
    if (std::find(s.listeners.begin(), s.listeners.end(), listener) == s.listeners.end()) s.listeners.push_back(listener);
}

void Localization::Unsubscribe(Listener* listener) {
    if (State* s = Find()) std::erase(s->listeners, listener);
}
