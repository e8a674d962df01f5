#pragma once
// The loading scene's controller: covers the screen with a sliding picture and a tip while it adds
// and removes the menu and battle scenes, then slides away and unloads its own scene.
#include "data/SceneNames.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Object.h"
#include "engine/core/Routine.h"
#include "engine/tween/Tween.h"

#include <functional>
#include <string_view>

namespace engine {
class Camera;
class GameObject;
class Image;
class Text;
}  // namespace engine

class SceneLoader : public engine::Behaviour {
public:
    static constexpr std::string_view kSceneName = Define::SceneNames::LoadingScene;
    static constexpr std::string_view kMenuScene = Define::SceneNames::UIScene;
    static constexpr std::string_view kStartScene = Define::SceneNames::StartScene;
    static constexpr std::string_view kBattleScene = Define::SceneNames::BattleScene;
    static constexpr int kBuildIndex = Define::SceneNames::LoadingSceneIndex;
    static constexpr float kOffScreenX = 800;
    static constexpr int kMenuFrameRate = 40;
    static constexpr int kBattleFrameRate = 60;

    static inline SceneLoader* Instance = nullptr;
    // A transition is under way: callers test and set it; cleared once the loading scene is gone.
    static inline bool isLoading = false;
    // The menu interface's root, the scene object named "UI".
    static inline engine::Handle<engine::GameObject> UI;

    std::function<void()> OnEnd;
    // The widgets the builder binds.
    struct Widgets {
        engine::Camera* _Camera = nullptr;
        engine::Image* _Image = nullptr;
        engine::Image* _ImageTip = nullptr;
        engine::Text* _TextTip = nullptr;
    };
    Widgets widgets;

    // Registers "LoadingScene" with its builder.
    static void Register();
    // The protocol of every caller but the start-up: nothing while a transition runs; else raises
    // the guard, adds the loading scene and shows the sequence. Start it on an object of the caller.
    static engine::Routine Transition(int type);

    void Show(int type, std::function<void()> onEnd = {});
    void End();
    engine::Routine RefreshFuel(std::function<void()> endCallback);
    void SetTipText();

    void Awake() override;
    void OnEnable() override;
    void OnDestroy() override;

private:
    engine::RoutineHandle m_RefreshRoutine;

    engine::Routine Sequence(int type);
    engine::Routine MenusAfterStart();
    engine::Routine IntoBattle();
    engine::Routine BackToMenus();
    engine::Routine SameBattleAgain();
    engine::Routine IntoArenaBattle();
    void ReturnBattleEffects();

    bool refreshed_ = false;
    bool fuelAnswered_ = false;
    bool fuelAlert_ = false;  // the fuel answer's error alert is up
    engine::Tween slide_;
};
