#pragma once
// The deployment's small widgets: the side popup shown through the whole deployment step (count
// of placed units, the panel for all own tiles, the completion), the saved-team buttons that
// replace the deployment by a team, and the one-tile popup that the battle flow only hides (its
// container holds the own units).
#include "engine/core/Behaviour.h"
#include "engine/json/Types.h"

#include <array>

struct UserTeam_Info;

namespace engine {
class Button;
class GameObject;
class Text;
class Transform;
}  // namespace engine

namespace battle {

class DeployTeamButton;
class HexTile;

class DeployPop : public engine::Behaviour {
public:
    struct Widgets {
        engine::Text* _Text_Count = nullptr;
        engine::Button* _Button_Auto = nullptr;
        engine::Button* _Button_Complete = nullptr;
        std::array<DeployTeamButton*, 4> _TeamButtons{};
    };
    Widgets widgets;

    static DeployPop* Build(engine::Transform* parent);

    // Count, completion button and the full-team ticker hint; after every placement and removal.
    void Reset();
    void AutoClick();
    void CompleteClick();

protected:
    void Awake() override;
    void OnEnable() override { Reset(); }
};

class DeployTeamButton : public engine::Behaviour {
public:
    int Team_Num = 1;
    engine::Button* button = nullptr;
    engine::Ref<UserTeam_Info> team_info;

    static DeployTeamButton* Build(engine::Transform* parent, int team_num, float x);

    // Looks the team up again; the button acts only for a team with a commander.
    void Refresh();
    void ButtonClick();

protected:
    void Awake() override;
    void OnEnable() override { Refresh(); }
};

class DeployTilePop : public engine::Behaviour {
public:
    struct Widgets {
        engine::Transform* _Pop = nullptr;
        engine::Transform* _Select = nullptr;
        engine::Text* _Text_TileName = nullptr;
        engine::Text* _Text_Feature01 = nullptr;
        engine::Text* _Text_Feature02 = nullptr;
        engine::GameObject* _01_Parent = nullptr;
        engine::Button* _Button_Deploy = nullptr;
        engine::GameObject* _02_Parent = nullptr;
        engine::Button* _Button_Release = nullptr;
        engine::Button* _Button_Replace = nullptr;
        engine::GameObject* _03_Parent = nullptr;
        engine::Button* _Button_Confirm = nullptr;
    };
    Widgets widgets;
    HexTile* tile = nullptr;

    static DeployTilePop* Build(engine::Transform* parent);

    void SetInfo(HexTile* shown);
    void DeployClick();
    void ReleaseClick();
    void ConfirmClick();

protected:
    void Awake() override;
};

// Own tiles holding a unit.
int DeployedTiles();

}  // namespace battle
