#pragma once
// The slide-out board of the battle screen that reminds the player of the stage's three star
// missions: each mission's text, its star (drawn in the hard style on hard stages) and a clear mark
// where the player's best earlier result already met it. It judges nothing during the battle; the
// result screen decides which missions were met. Filled once when the battle sets its map; the tab
// at the screen's right edge slides it out and in, and a tap on the board slides it in.
#include "battle/StageMissionBoard.h"
#include "engine/core/Behaviour.h"

#include <array>
#include <memory>
#include <string>
#include <vector>

namespace engine {
class Button;
class Image;
class RectTransform;
class Sprite;
class Text;
class Transform;
}  // namespace engine

namespace campaign {

class BattleStageMission : public engine::Behaviour, public battle::IStageMissionBoard {
public:
    static constexpr int kMissions = 3;
    // Anchored x of the board when out, and when slid in (past the tab, then hidden).
    static constexpr float kOutX = 2;
    static constexpr float kInX = 400;
    static constexpr float kSlideSeconds = 0.2f;

    struct Widgets {
        engine::RectTransform* _RectOpen = nullptr;
        engine::Button* _ButtonOpen = nullptr;
        engine::RectTransform* _RectGroup = nullptr;
        engine::Button* _ButtonGroup = nullptr;
        std::array<engine::Text*, kMissions> _MissionContent{};
        std::array<engine::Image*, kMissions> _ImageMissionClear{};
        std::vector<engine::Image*> _ImageStar;
        std::shared_ptr<engine::Sprite> _ImageNomal;
        std::shared_ptr<engine::Sprite> _ImageHard;
    };
    Widgets widgets;
    // Whether the board is out.
    bool isOpen = false;

    // The board on the battle canvas, built hidden with the board slid in: the battle's map step
    // fills and shows it, or keeps it hidden.
    static BattleStageMission* Build(engine::Transform* parent);
    // The maker the game's set-up registers for the battle screen.
    static battle::IStageMissionBoard* Make(engine::Transform* parent) { return Build(parent); }

    void SetInfo(const Stage_Info& stageInfo) override;
    void Hide() override;
    void SetStarImage(const Stage_Info& stageInfo);
    void SetMissionContent(const Stage_Info& stageInfo);
    void SetMissionClear(const Stage_Info& stageInfo);

    void OpenClick();
    void GroupClick();

    void Awake() override;
    void OnDisable() override;

private:
    void SlideIn();
};

}  // namespace campaign
