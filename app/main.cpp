// The game client: settings, the app, the scene registry and the frame loop.
#include "engine/core/App.h"
#include "engine/core/Application.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"

#include <CLI/CLI.hpp>

#include <optional>
#include <string>

namespace {

// Counts frames and quits after the requested number (smoke runs and CI).
class FrameLimit : public engine::Behaviour {
public:
    explicit FrameLimit(int frames) : left_(frames) {}
    void Update() override {
        if (--left_ <= 0) engine::Application::Quit();
    }

private:
    int left_;
};

}  // namespace

int main(int argc, char** argv) {
    CLI::App cli{"gameclient"};
    std::string dataDir;
    int frames = 0;
    bool verbose = false;
    cli.add_option("--data-dir", dataDir, "folder for preferences, caches and downloads");
    cli.add_option("--frames", frames, "quit after this many frames (0: run until quit)");
    cli.add_flag("--verbose", verbose, "log at debug level");
    CLI11_PARSE(cli, argc, argv);
    if (verbose) engine::Log::SetLevel(engine::LogLevel::Debug);

    engine::AppConfig config;
    config.dataFolder = engine::Application::ResolveDataFolder(
        dataDir.empty() ? std::nullopt : std::optional<std::filesystem::path>(dataDir));
    if (const char* lang = std::getenv("LANG"); lang && *lang) {
        std::string id(lang);
        config.systemLanguage = id.substr(0, id.find('.'));
    }
    engine::App app(std::move(config));
    engine::Application::SetTargetFrameRate(60);

    if (!engine::SceneRegistry::Has("StartScene")) {
        engine::Log::Error("no start scene is registered in this build");
        return 1;
    }
    engine::SceneManager::LoadScene("StartScene");
    if (frames > 0) {
        engine::GameObject* limit = engine::GameObject::Create("FrameLimit");
        engine::DontDestroyOnLoad(limit);
        limit->AddComponent<FrameLimit>(frames);
    }
    app.Run();
    return 0;
}
