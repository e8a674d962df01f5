/*
 * Keeps the table from scene name to build index and builder; the static calls forward to the
 * running App's instance, while the members work on the one they are called on.
 */
#include "engine/core/SceneRegistry.h"

#include "engine/core/App.h"

namespace engine {

void SceneRegistry::Register(std::string name, int buildIndex, SceneBuilder builder) {
    App::Get().sceneRegistry().Add(std::move(name), buildIndex, std::move(builder));
}

bool SceneRegistry::Has(std::string_view name) { return App::Get().sceneRegistry().Find(name) != nullptr; }

std::string SceneRegistry::NameOf(int buildIndex) { return App::Get().sceneRegistry().NameAt(buildIndex); }

void SceneRegistry::Add(std::string name, int buildIndex, SceneBuilder builder) {
    entries_[std::move(name)] = Entry{buildIndex, std::move(builder)};
}

const SceneRegistry::Entry* SceneRegistry::Find(std::string_view name) const {
    auto it = entries_.find(name);
    return it == entries_.end() ? nullptr : &it->second;
}

std::string SceneRegistry::NameAt(int buildIndex) const {
    // A linear scan in name order: if two names share an index, the one that sorts first is
    // returned.
    for (const auto& [name, entry] : entries_) {
        if (entry.buildIndex == buildIndex) return name;
    }
    return {};
}

}  // namespace engine
