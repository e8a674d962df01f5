#pragma once
// The scenes an App can load: each name with its build index and the builder that makes its
// objects. Registered by the game's set-up; read by the scene set when a load is asked for.
#include <functional>
#include <map>
#include <string>
#include <string_view>

namespace engine {

class Scene;

// Builds a scene's objects in code; runs with the new scene as the target of new root objects.
using SceneBuilder = std::function<void(Scene&)>;

class SceneRegistry {
public:
    struct Entry {
        int buildIndex;
        SceneBuilder builder;
    };

    // The running App's registry. Registering a name again replaces its entry.
    static void Register(std::string name, int buildIndex, SceneBuilder builder);
    static bool Has(std::string_view name);
    static std::string NameOf(int buildIndex);  // empty when unknown

    void Add(std::string name, int buildIndex, SceneBuilder builder);
    const Entry* Find(std::string_view name) const;  // null when unknown
    std::string NameAt(int buildIndex) const;        // empty when unknown

private:
    std::map<std::string, Entry, std::less<>> entries_;
};

}  // namespace engine
