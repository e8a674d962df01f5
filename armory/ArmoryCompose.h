#pragma once
// The compose board of the armory screen: the armory shown when the board opened merged with a
// partner picked from the list. It shows both and the price by their grade letters, confirms,
// checks the money against the price shown, sends "game/armory_compose", plays the compose
// presentation, opens the new armory's detail popup and returns the screen to Main with the new
// armory current.
#include "armory/ArmoryRules.h"

#include "engine/core/Behaviour.h"
#include "engine/core/Routine.h"

namespace engine {
class Button;
class Image;
class RawImage;
class Text;
class Transform;
}  // namespace engine

class ArmoryBaseInfo;
class ArmoryPanel;
class ArmoryScrollItem;
class ComposeEffect;

class ArmoryCompose : public engine::Behaviour {
public:
    static ArmoryCompose* Build(engine::Transform* parent, ArmoryPanel* panel);

    struct Widgets {
        ArmoryBaseInfo* _MainInfo = nullptr;
        ArmoryBaseInfo* _SubInfo = nullptr;
        engine::Button* _ButtonTryCompose = nullptr;
        engine::Image* _ImageButtonFill = nullptr;
        engine::Text* _TextCost = nullptr;
        ComposeEffect* _ComposeEffect = nullptr;
    };
    Widgets widgets;

    armory::Owned _FirstInven;
    armory::Owned _SecondInven;
    bool isCompose = false;
    // The price shown in _TextCost, as a number.
    int m_Cost = 0;

    void SetFirstInfo(const armory::Owned& row);
    void SetSecondInfo(const armory::Owned& row);
    void SetCost();
    void OnSelectedItem(const armory::Owned& item, ArmoryScrollItem* cell);
    void OnTryComposeClick();
    void ResetDirection();
    bool Frames(const UserArmoryInven_Info& row) const {
        return _FirstInven.get() == &row || _SecondInven.get() == &row;
    }
    bool Running() const { return IsRunning(run_); }

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    void UISetting();
    engine::Routine WaitAgree();
    engine::Routine TryCompose();
    engine::Routine ComposeComplete(int newSeq);

    ArmoryPanel* m_ArmoryPanel = nullptr;
    engine::RoutineHandle run_;
};
