#pragma once
// The compose board of the commander screen: the commander shown when it opened (main) and a
// second one tapped in the compose list, the cost of their grade-letter pair, a yes/no question,
// the money check, "game/cha_compose", the merge presentation and then the result panel on the
// commander the server made.
#include "commanders/CommanderCard.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Math.h"
#include "engine/core/Routine.h"
#include "engine/json/Types.h"

#include <optional>

namespace engine {
class Button;
class GameObject;
class RawImage;
class RectTransform;
class Text;
class Transform;
}  // namespace engine

class CharacterPanel;
class ComposeEffect;
class ServerData;
struct Character_Info;
struct UserCharInven_Info;

class CharCompose : public engine::Behaviour {
public:
    static constexpr engine::Vec3 readyPos{0, 410, 0};
    static constexpr engine::Vec3 originPos{1, 1, 1};

    static CharCompose* Build(engine::Transform* parent, CharacterPanel* panel);

    struct Compose_Char : CommanderCard {
        engine::Ref<UserCharInven_Info> user_Inven;
        const Character_Info* char_Info = nullptr;
    };
    struct Widgets {
        Compose_Char _Main;
        Compose_Char _Sub;
        engine::Text* _Text_Money = nullptr;
        engine::Button* _Button_Back = nullptr;
        engine::Button* _ButtonHelp = nullptr;
        engine::Button* _Button_Cancel = nullptr;
        engine::Button* _Button_Compose = nullptr;
        engine::RectTransform* _Move = nullptr;
        engine::GameObject* _Fade = nullptr;
        ComposeEffect* composeEffect = nullptr;
    };
    Widgets widgets;

    // The cost of two commanders by their grade letters, the pair read either way; none when the
    // table has neither order (or a row is missing).
    static std::optional<int> ComposeCost(const ServerData& store, const UserCharInven_Info& main,
                                          const UserCharInven_Info& sub);

    // The cost shown; 0 with no second commander or no priced pair.
    int money() const { return money_; }

    void SetInfo(Compose_Char& info);
    void OpenEffect();
    void ResetData();
    void ResetSubInfo();
    void SetMoney();
    void CellClick(const engine::Ref<UserCharInven_Info>& inven);
    void BackClick();
    void CancleClick();
    void OnHelpClick();
    void ComposeClick();

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    engine::Routine CloseEffect();
    engine::Routine Compose();
    engine::Routine WaitEffect(int seq);
    void Leave();
    void Clear(Compose_Char& info);

    CharacterPanel* panel_ = nullptr;
    int money_ = 0;
    bool priced_ = false;
    engine::RoutineHandle composeRoutine_;
    engine::RoutineHandle closeRoutine_;
    engine::RoutineHandle waitRoutine_;
};
