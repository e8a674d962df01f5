#pragma once
// The names and build numbers of the game's scenes, read by every layer that loads, tests or
// builds one, so a scene is never spelt two ways.
#include <string_view>

namespace Define::SceneNames {

inline constexpr std::string_view StartScene = "StartScene";
inline constexpr std::string_view LoadingScene = "LoadingScene";
inline constexpr std::string_view UIScene = "UIScene";
inline constexpr std::string_view TutoScene = "TutoScene";
inline constexpr std::string_view StoryScene = "StoryScene";
inline constexpr std::string_view BattleScene = "TestBattle2";

inline constexpr int StartSceneIndex = 0;
inline constexpr int LoadingSceneIndex = 1;
inline constexpr int UISceneIndex = 2;
inline constexpr int TutoSceneIndex = 3;
inline constexpr int StorySceneIndex = 4;
inline constexpr int BattleSceneIndex = 7;

}  // namespace Define::SceneNames
