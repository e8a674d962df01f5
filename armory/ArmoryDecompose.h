#pragma once
// The decompose board of the armory screen: the armory picked in the list, the money its
// decomposition costs and up to four materials it can yield; holding a material's slot for 0.3 s
// shows its name, description and the amount owned until the finger lifts. It confirms, checks the
// money against the cost shown, sends "game/armory_decompose", plays the decompose presentation,
// takes the answer's armory and material lists and shows what was received.
#include "armory/ArmoryWorkRules.h"

#include "engine/core/Behaviour.h"
#include "engine/core/Routine.h"
#include "engine/ui/EventInterfaces.h"

#include <array>
#include <optional>
#include <vector>

namespace engine {
class Button;
class Image;
class RawImage;
class RectTransform;
class Text;
class Transform;
}  // namespace engine

class ArmoryBaseInfo;
class ArmoryDecompose;
class ArmoryPanel;
class ArmoryScrollItem;
class DecomposeEffect;

// One output slot; a hold of 0.3 s opens the board's detail box, lifting closes it.
class DecomposeItem : public engine::Behaviour, public engine::IPointerDownHandler, public engine::IPointerUpHandler {
public:
    static constexpr float kHoldSeconds = 0.3f;

    engine::RawImage* _Image_Icon = nullptr;
    engine::Button* _Button = nullptr;
    std::optional<armory::DecomposeResourceInfo> _ItemData;
    ArmoryDecompose* m_Board = nullptr;
    engine::RectTransform* rectTransform = nullptr;

    void OnPointerDown(engine::PointerEventData& e) override;
    void OnPointerUp(engine::PointerEventData& e) override;

private:
    engine::Routine Hold();
    engine::RoutineHandle m_DetailRoutine;
};

class ArmoryDecompose : public engine::Behaviour {
public:
    static ArmoryDecompose* Build(engine::Transform* parent, ArmoryPanel* panel);

    struct Widgets {
        ArmoryBaseInfo* _ArmoryInfo = nullptr;
        engine::Button* _ButtonTryDecompose = nullptr;
        engine::Image* _ImageButtonFill = nullptr;
        engine::Text* _Text_Money = nullptr;
        std::array<DecomposeItem*, 4> _Material{};
        engine::RectTransform* _DetailParent = nullptr;
        engine::RawImage* _ImageMaterial = nullptr;
        engine::Text* _TextDetailName = nullptr;
        engine::Text* _TextDetailContend = nullptr;
        engine::Text* _TextDetailCount = nullptr;
        DecomposeEffect* _DecomposeEffect = nullptr;
    };
    Widgets widgets;

    armory::Owned _SelectArmoryInven;
    std::vector<armory::DecomposeResourceInfo> _DecomposeInfo;
    // The cost shown in _Text_Money, as a number.
    int m_Cost = 0;

    void SetInfo(const armory::Owned& row);
    void SetList(const armory::Owned& row);
    void SetMaterialImage();
    void SetDetail(bool active, DecomposeItem* item);
    void OnSelectedItem(const armory::Owned& item, ArmoryScrollItem* cell);
    void OnTryDisassembleClick();
    void ResetDirection();
    bool Frames(const UserArmoryInven_Info& row) const { return _SelectArmoryInven.get() == &row; }
    bool Running() const { return IsRunning(run_); }

protected:
    void OnEnable() override;

private:
    void UISetting();
    engine::Routine WaitAgree();
    engine::Routine TryDecompose();
    engine::Routine DecomposeComplete(engine::List<UserMatInven_Info> get_material);

    ArmoryPanel* m_ArmoryPanel = nullptr;
    engine::RoutineHandle run_;
};
