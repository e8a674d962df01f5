#pragma once
// The armory screen's list: a recycling grid over the owned armories with four branch toggles and
// a sort drop-down. Its content follows the screen's mode: every armory in Main, in the work modes
// the ones the mode may take, the others greyed. It keeps the current armory and raises
// OnSelectItem whenever it is set, for the screen and every work board alike.
#include "armory/ArmoryRules.h"
#include "ui/BaseListItem.h"
#include "ui/PanelFeeds.h"

#include "engine/core/Behaviour.h"
#include "engine/ui/Event.h"

#include <functional>
#include <string>
#include <vector>

namespace engine {
class Button;
class Image;
class RawImage;
class Text;
class Toggle;
class Transform;
}  // namespace engine

class QuadInfiniteScroll;
class QuadItemControllerLimited;
class StateDropDown;
class ArmoryScrollCon;

class ArmoryScrollItem : public BaseListItem {
public:
    static constexpr const char* kTemplate = "ArmoryScrollItem";
    static void RegisterTemplate();

    struct Widgets {
        engine::Image* _Image_Back = nullptr;
        engine::Image* _Image_Select = nullptr;
        engine::RawImage* _Image_Icon = nullptr;
        engine::RawImage* _Image_Grade = nullptr;
        engine::Text* _Text_Level = nullptr;
        engine::Button* _Button = nullptr;
        engine::Image* _Equip = nullptr;
        engine::Text* _EquipText = nullptr;
    };
    Widgets widgets;
    armory::Owned Armory_Data;

    void UpdateItem(int index) override;
    void ButtonClick();

protected:
    void Start() override;
    void Update() override;

private:
    ArmoryScrollCon* Controller();
    ArmoryScrollCon* m_Controller = nullptr;
};

class ArmoryScrollCon : public engine::Behaviour {
public:
    using SelectItemDg = engine::Event<const armory::Owned&, ArmoryScrollItem*>;

    static ArmoryScrollCon* Build(engine::Transform* parent);

    struct Widgets {
        StateDropDown* _DropDown = nullptr;
        engine::Toggle* _ToggleALL = nullptr;
        engine::Toggle* _ToggleGround = nullptr;
        engine::Toggle* _ToggleNavy = nullptr;
        engine::Toggle* _ToggleAir = nullptr;
        QuadInfiniteScroll* _Scroll = nullptr;
        QuadItemControllerLimited* _ItemContoller = nullptr;
    };
    Widgets widgets;

    std::string m_Property;
    armory::Owned _CurrArmoryInven;
    int _Count = 0;
    // The cells in display order; a filler cell holds no armory.
    std::vector<armory::Owned> List_UseArmory;
    std::vector<armory::Owned> List_PossibleArmory;
    std::vector<armory::Owned> List_ImpossibleArmory;
    armory::Owned mainArmroy;
    ARMORY_STATE m_State = ARMORY_STATE::Main;
    SelectItemDg OnSelectItem;
    engine::Event<const std::string&> _OnChangeToggle;
    // Whether a cell's armory wears the selection frame; the screen answers for its mode.
    std::function<bool(const UserArmoryInven_Info&)> isFramed;

    ARMORY_STATE _State() const { return m_State; }

    void SetList(const armory::Owned& back);
    // The grid emptied (the screen leaves).
    void ResetList();
    void SetProperty(const std::string& propertyID);
    void DropDownChange();
    void OnChangeAll(bool);
    void OnChangeGround(bool);
    void OnChangeNavy(bool);
    void OnChangeAir(bool);
    void SelectArmory(const armory::Owned& item, ArmoryScrollItem* cell);
    bool IsPossible(const UserArmoryInven_Info& o) const;

private:
    // The drop-down's and the toggles' events, once.
    void Wire();
    void ChangeBranch(const std::string& property);
    bool wired_ = false;
};
