#pragma once
// The confirmation of one enhancement step (popup ArmoryEnhance): a reinforce step of one kind
// (its name and next level, the stats it raises and by how much) or the opening of one
// special-ability slot, with the materials (owned/needed) and the money. OK asks once more,
// checks the money, sends the request, applies the answer, lowers the money by the cost shown,
// rebuilds the enhancement screen and closes. Materials are checked by the server alone.
#include "armory/EnhanceRules.h"
#include "ui/BasePopup.h"
#include "ui/PopupFeeds.h"

#include "engine/core/Routine.h"
#include "engine/json/Types.h"
#include "engine/ui/Event.h"

#include <array>
#include <string>
#include <vector>

namespace engine {
class Button;
class GameObject;
class Image;
class RawImage;
class RectTransform;
class Text;
class Transform;
}  // namespace engine

class SpecialTableItem;

// One material of the confirmation: icon, owned/needed; a tap opens its explanation.
class ArmoryEnhanceItem : public engine::Behaviour {
public:
    static constexpr float kSize = 96;
    static ArmoryEnhanceItem* Build(engine::Transform* parent);

    engine::RawImage* _ImageIcon = nullptr;
    engine::Text* _TextCount = nullptr;
    engine::Button* _Button_Item = nullptr;
    int m_Count = 0;
    std::string m_id;
    engine::Event<> ClickItem;

    void SetInfo(const std::string& id, int count);
    void ItemClick();

protected:
    void OnDisable() override { m_id.clear(); }

private:
    void UISetting();
};

class ArmoryEnhancePopup : public BasePopup, public ui::feed::ArmoryEnhancePopup {
public:
    static constexpr const char* kTemplate = "ArmoryEnhancePopup";
    static ArmoryEnhancePopup* Build(engine::Transform* parent);
    static void RegisterTemplate();

    struct Widgets {
        engine::Text* _Text_Title = nullptr;
        engine::GameObject* _ReinParent = nullptr;
        engine::Image* _ImageReinIcon = nullptr;
        engine::Text* _TextReinIcon = nullptr;
        engine::Text* _TextReinName = nullptr;
        std::array<engine::Text*, 2> _TextReinContent{};
        engine::GameObject* _SpecialParent = nullptr;
        SpecialTableItem* _SpecialIcon = nullptr;
        engine::Text* _TextSpecialContent = nullptr;
        engine::Text* _TextMoney = nullptr;
        engine::Button* _ButtonOK = nullptr;
        engine::Button* _ButtonNO = nullptr;
        engine::RectTransform* _Center = nullptr;
        std::array<engine::RectTransform*, 4> _MatHolder{};
    };
    Widgets widgets;
    float _Space = 16;

    armory::RFType m_RFType = armory::RFType::None;
    int m_SlotIndex = 0;
    std::vector<ArmoryEnhanceItem*> m_ItemIcons;
    engine::Ref<UserArmoryInven_Info> m_ArmoryInven;
    int nIndex = 0;
    TYPE _Type = TYPE::None;
    bool isClickItem = false;
    // The money shown in _TextMoney, as a number.
    int m_Cost = 0;

    void Init() override;
    void Resume() override;
    void Pause() override {}
    void Open() override;
    void Dismiss() override;

    void SetInfo(TYPE type, const engine::Ref<UserArmoryInven_Info>& armoryInven, int index) override;
    void SetReinforce(const UserArmoryInven_Info& armoryInven, int rfType);
    void SetSpecial(const UserArmoryInven_Info& armoryInven, int index);
    void SetReinContent(const std::string& rfID, int level);
    void SetSpecialDetailInfo(const std::string& saID, int index);
    void SetHolder(int count);
    void OKClick();
    void NOClick();
    void ItemClick() { isClickItem = true; }
    bool Running() const { return IsRunning(run_); }

private:
    void SetMoney(int money);
    void SetItems(const std::array<armory::MatNeed, 4>& pairs);
    void ClearItems();
    bool OnClickCheckReinforceAble();
    engine::Routine WaitAgree(bool reinforce);
    engine::Routine Try(bool reinforce);

    engine::RoutineHandle run_;
};
