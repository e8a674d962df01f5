#pragma once
// The two tables of the enhancement screen: a reinforce row (six steps coloured by what the
// armory reached and may reach, a gauge and the button to the confirmation) and the table of the
// ten special-ability slots (select a slot to read it, open a closed one at the grade's maximum
// level). A slot cell also serves alone as the confirmation's ability name.
#include "armory/EnhanceRules.h"

#include "data/UserRecords.h"
#include "engine/core/Behaviour.h"
#include "engine/ui/Event.h"
#include "engine/core/Math.h"
#include "engine/json/Types.h"

#include <array>
#include <string>

namespace engine {
class Button;
class Image;
class RawImage;
class Text;
class Transform;
}  // namespace engine

class ArmoryReinforceTableItemSetter : public engine::Behaviour {
public:
    using TYPE = armory::RFType;

    struct Info {
        engine::Text* _TextLevel = nullptr;
        engine::Image* _ImageBar = nullptr;
        engine::Text* _TextInfo = nullptr;
        void Colour(engine::Color c);
        void SetUnable() { Colour(armory::kStepGray); }
        void SetAble() { Colour(armory::kStepGreen); }
        void SetCurrent() { Colour(armory::kStepYellow); }
    };

    // A row 700 wide, `top` below its parent's top.
    static ArmoryReinforceTableItemSetter* Build(engine::Transform* parent, TYPE type, float top);

    TYPE _Type = TYPE::None;
    engine::Image* _ImageGage = nullptr;
    std::array<Info, armory::kReinforceSteps> _Infos{};
    engine::Button* _Button = nullptr;
    std::string _LocalButton;
    engine::Ref<UserArmoryInven_Info> m_ArmoryInven;

    void SetInfo(const engine::Ref<UserArmoryInven_Info>& armoryInven);
    const ArmoryRF_Type* SetInfos(const UserArmoryInven_Info& armoryInven, const Armory_Info& row);
    void SetText(const UserArmoryInven_Info& armoryInven, const ArmoryRF_Type& type, int rfLevel);
    void SetButton(const UserArmoryInven_Info* armoryInven);
    void OnClick();
    // Whether the next step may be tried (an alert says why not).
    bool CheckReinforceAble(int rfLevel);
};

class SpecialTableItem : public engine::Behaviour {
public:
    enum class STATE : int { NotHave = -1, GetAble = 0, Get = 1 };

    static SpecialTableItem* Build(engine::Transform* parent, engine::Vec2 size);

    STATE _State = STATE::NotHave;
    engine::Button* _Button = nullptr;
    engine::Image* _ImageBack = nullptr;
    engine::Text* _Text = nullptr;
    engine::RawImage* _ImageLock = nullptr;
    engine::Color _ColorDisable{0.25f, 0.28f, 0.32f, 1};
    engine::Color _ColorSelect{0.95f, 0.55f, 0.16f, 1};
    engine::Color _ColorStandard{0.45f, 0.5f, 0.56f, 1};
    engine::Color _ColorGet{0, 0.85f, 0.85f, 1};
    engine::Event<int, STATE> OnClickItem;
    int m_Index = 0;

    void SetInfo(const std::string& saID);
    void SetState(int state, const std::string& saID);
    void SetNotHave();
    void SetGetAble();
    void SetGet();
    void SetSelected();
    void SetLastState();
    void SetLock(bool isLock);
    void OnClick();

private:
    void Paint(engine::Color c, bool lockToo);
};

class SpecialTableSetter : public engine::Behaviour {
public:
    // The table 700 wide, `top` below its parent's top.
    static SpecialTableSetter* Build(engine::Transform* parent, float top);

    std::array<SpecialTableItem*, 10> _Items{};
    engine::Text* _TextName = nullptr;
    engine::Text* _TextInfo = nullptr;
    engine::Button* _Button = nullptr;
    std::string _LocalButton;
    engine::Ref<UserArmoryInven_Info> m_ArmoryInven;
    int m_SelectIndex = 0;

    void SetInfo(const engine::Ref<UserArmoryInven_Info>& armoryInven);
    void SetSpecialItems(const UserArmoryInven_Info& armoryInven);
    void SetDetailGroup(int index);
    void SetDetailInfo(const std::string& saID, int state);
    void SetButton(bool isComplete);
    void OnClickItem(int index, SpecialTableItem::STATE state);
    void OnClickEnhance();

private:
    void InitItems(engine::Transform* root);
};
