#pragma once
// The battle's icon of one tactical-training ability of a commander: its icon and level, and,
// while the player holds a press on it for half a second, a box with its name and explanation.
// A battle screen that shows a commander's abilities places one per ability, sets TTAInfo and
// index and calls SetData; the battle's own screens do not show them yet.
#include "engine/core/Behaviour.h"
#include "engine/core/Routine.h"
#include "engine/json/Types.h"
#include "engine/ui/EventInterfaces.h"

struct CharacterTacticalTrainingAbility_Info;

namespace engine {
class GameObject;
class RawImage;
class RectTransform;
class Text;
class Transform;
}  // namespace engine

namespace battle {

class B_TacticalTraining : public engine::Behaviour, public engine::IPointerDownHandler, public engine::IPointerUpHandler {
public:
    static constexpr float kHoldSeconds = 0.5f;
    static constexpr float kDetailY = 80;
    // The box keeps to the screen: slots up to 4 open it to the right of the row's start, later
    // ones further left.
    static float DetailX(int index) { return index <= 4 ? index * 62.0f - 143 : index * 62.0f - 348; }

    engine::RawImage* _Image_TTA = nullptr;
    engine::Text* _Text_Lv = nullptr;
    // Presses count only while this is shown.
    engine::GameObject* _Info = nullptr;
    engine::RectTransform* _Detail = nullptr;
    engine::Text* _Text_Name = nullptr;
    engine::Text* _Text_Explain = nullptr;
    engine::GameObject* _parent = nullptr;
    engine::GameObject* _None = nullptr;
    int index = 0;
    engine::Ref<CharacterTacticalTrainingAbility_Info> TTAInfo;
    engine::RoutineHandle ExplanItem;

    // An icon of slot `slot` in a row under `row`; its box opens in the row's space.
    static B_TacticalTraining* Build(engine::Transform* row, int slot);

    void SetData();
    void SetDetail();
    void OnPointerDown(engine::PointerEventData& e) override;
    void OnPointerUp(engine::PointerEventData& e) override;
    // What a press and a release do, for input that is not a pointer.
    void Press();
    void Release();

private:
    engine::Routine PressRoutine();
};

}  // namespace battle
