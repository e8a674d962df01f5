#pragma once
// The armory screen (panel Armory): the list of owned armories, the info board of the shown one
// (name box, stats, weapons, special abilities), the action buttons, the lock, the slot count, and
// the four work modes whose boards the director slides in. The take-off of a worn armory first
// takes its wearer out of every team, since no team may hold a commander without armory.
#include "armory/ArmoryRules.h"
#include "ui/BasePanel.h"
#include "ui/PanelFeeds.h"
#include "ui/WearerRelease.h"
#include "ui/widgets/SlotAddPopup.h"

#include "engine/core/Routine.h"

#include <array>
#include <string>

namespace engine {
class Button;
class RawImage;
class RectTransform;
class Text;
class Transform;
}  // namespace engine

class ArmoryBaseInfo;
class ArmoryCompose;
class ArmoryDecompose;
class ArmoryGrowUp;
class ArmoryEnhanceTableSetter;
class ArmoryEquip;
class ArmoryPanelDirector;
class ArmoryScrollCon;
class ArmoryScrollItem;
class DisableButton;
class TopGoods;
class WeaponTableSetter;

class ArmoryPanel : public BasePanel, public IArmoryFeed, public ui::InventorySlotScreen {
public:
    static ArmoryPanel* Create(engine::Transform* parent);

    struct Widgets {
        engine::Button* _ButtonBack = nullptr;
        engine::Button* _ButtonHelp = nullptr;
        engine::Text* _TextBack = nullptr;
        TopGoods* _TopGoods = nullptr;
        ArmoryBaseInfo* _ArmoryInfo = nullptr;
        engine::RawImage* _ImageEquipChar = nullptr;
        std::array<engine::Text*, 3> _TextValue{};
        WeaponTableSetter* _WeaponTable = nullptr;
        ArmoryEnhanceTableSetter* _EnhanceTable = nullptr;
        DisableButton* _ButtonEquit = nullptr;
        engine::Button* _ButtonGrowUp = nullptr;
        DisableButton* _ButtonCompose = nullptr;
        engine::Button* _ButtonEnhance = nullptr;
        DisableButton* _ButtonDecompose = nullptr;
        engine::Button* _Button_LockOn = nullptr;
        engine::Button* _Button_LockOff = nullptr;
        engine::Button* _Button_SlotAdd = nullptr;
        engine::Text* _TextCount = nullptr;
        ArmoryScrollCon* _ScrollController = nullptr;
        ArmoryPanelDirector* _Director = nullptr;
        ArmoryEquip* _Equip = nullptr;
        ArmoryGrowUp* _GrowUp = nullptr;
        ArmoryCompose* _Compose = nullptr;
        ArmoryDecompose* _Decompose = nullptr;
    };
    Widgets widgets;

    std::string _PropertySort;
    engine::Ref<UserCharInven_Info> _SelectCharInven;
    armory::Owned _SelectArmoryInven;
    ARMORY_STATE m_ArmoryState = ARMORY_STATE::Main;

    void Init() override;
    void Resume() override {}
    void Pause() override {}
    void Open() override;
    void Dismiss() override;
    engine::Routine BackKey() override;

    // IArmoryFeed
    void SetState(ARMORY_STATE state, const engine::Ref<UserCharInven_Info>& charInven) override;
    void ResetList() override;
    void SetInfo() override;
    void SetArmoryState(ARMORY_STATE state) override;
    void SetCurrArmory(const armory::Owned& armoryInven) override;

    // While shown, the screen the slot purchase redraws.
    void SetSlotAddButton(int nType) override;
    void RefreshGoods() override;

    void SetState(ARMORY_STATE state);
    void SetArmoryInfo(const armory::Owned& item);
    void SetExtendButton(const armory::Owned& item);
    void SetArmorySlotAddButon();

    void OnBackClick();
    void OnHelpClick();
    void OnEquitClick();
    void OnEquitDisableClick();
    void OnGrowUpClick();
    void OnComposeClick();
    void OnEnhanceClick();
    void OnDecomposeClick();
    void OnLockClick();
    void SlotAddClick();
    void ComposeDisableClick();
    void DecomposeDisableClick();
    void OnSelectedItem(const armory::Owned& item, ArmoryScrollItem* cell);
    void OnChangeProperty(const std::string& property);

private:
    engine::Routine IETeamRelease(wearer::TeamPlaces places);
    engine::Routine IEReleaseChar(engine::Ref<UserCharInven_Info> commander);
    engine::Routine TakeOff();
    engine::Routine Lock(int seq);

    bool initialised_ = false;
    engine::RoutineHandle routine_release_;
    engine::RoutineHandle routine_lock_;
};
