#pragma once
// The craft screen (panel Craft): the owned blueprints in a grid filtered by branch, the preview
// of the armory the selected one makes, and the craft board that makes it. Every build of the
// grid selects its first cell; the branch filter is kept while the screen is away.
#include "armory/ArmoryInfoBoard.h"
#include "ui/BaseListItem.h"
#include "ui/BasePanel.h"

#include "data/UserRecords.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Routine.h"
#include "engine/json/Types.h"
#include "engine/ui/Event.h"

#include <string>
#include <vector>

namespace engine {
class Button;
class Image;
class RawImage;
class RectTransform;
class Text;
class Toggle;
class Transform;
}  // namespace engine

class ArmoryCraft;
class CraftPanel;
class QuadInfiniteScroll;
class QuadItemControllerLimited;
class StateDropDown;
class TopGoods;

using BlueprintRow = engine::Ref<UserBlueprintInven_Info>;

// Slides the info and list boards down and the craft board in when the screen shows; puts them
// back at once when it hides.
class CraftPanelDirector : public engine::Behaviour {
public:
    static constexpr float kSeconds = 0.3f;
    static constexpr float kInfoUp = -400, kInfoDown = -670;
    static constexpr float kListUp = 0, kListDown = -285;
    static constexpr float kCraftIn = 0, kCraftOut = 410;

    engine::RectTransform* _InfoBoard = nullptr;
    engine::RectTransform* _ListBoard = nullptr;
    engine::RectTransform* _CraftBoard = nullptr;

    void SetState();
    void SetMain();
    void ResetDirect();

protected:
    void OnDisable() override;

private:
    engine::Routine BaseBoardDown();
    engine::Routine SetCraft();
    engine::Routine BaseBoardUp();
    engine::Routine ResetCraft();
    void Slide(engine::RectTransform* board, float y);
};

class CraftScrollItem : public BaseListItem {
public:
    static constexpr const char* kTemplate = "CraftScrollItem";
    static void RegisterTemplate();

    engine::RawImage* _Image_Icon = nullptr;
    engine::Image* _ImageBack = nullptr;
    engine::Text* _TextAmount = nullptr;
    engine::Button* _Button = nullptr;
    engine::RawImage* _ImageRating = nullptr;
    engine::Image* _ImageSelect = nullptr;
    BlueprintRow blueprint_Data;

    void UpdateItem(int index) override;
    void ButtonClick();

protected:
    void Start() override;
    void Update() override;

private:
    CraftPanel* Panel();
    CraftPanel* m_ParentPanel = nullptr;
};

// One material slot of the craft board; a press opens the material's explanation.
class CraftMatScrollItem : public engine::Behaviour {
public:
    static CraftMatScrollItem* Build(engine::Transform* parent, engine::Vec2 pos);

    struct CraftMatInfo {
        std::string id;
        int ea = 0;
    };
    CraftMatInfo _ItemData;
    engine::RawImage* _Image_Icon = nullptr;
    engine::Text* _Text_Count = nullptr;
    engine::Button* _Button_Item = nullptr;

    void ItemClick();
};

class CraftScrollCon : public engine::Behaviour {
public:
    static CraftScrollCon* Build(engine::Transform* parent);

    StateDropDown* _DropDown = nullptr;
    engine::Toggle* _ToggleALL = nullptr;
    engine::Toggle* _ToggleGround = nullptr;
    engine::Toggle* _ToggleNavy = nullptr;
    engine::Toggle* _ToggleAir = nullptr;
    QuadInfiniteScroll* _Scroll = nullptr;
    QuadItemControllerLimited* _ItemContoller = nullptr;
    // The cells in order; a filler cell holds nothing.
    std::vector<BlueprintRow> _ListBlueprintInven;
    int _Count = 0;
    std::string m_Property;
    engine::Event<const BlueprintRow&> _OnSelectItem;

    const BlueprintRow& _CurrBlueprintInven() const { return m_CurrBlueprintInven; }
    void SetCurrBlueprintInven(const BlueprintRow& row);
    void SetList(const std::string& type);
    void DropDownChange() { SetList(m_Property); }

private:
    BlueprintRow m_CurrBlueprintInven;
};

class CraftPanel : public BasePanel {
public:
    static CraftPanel* Create(engine::Transform* parent);

    struct Widgets {
        engine::Button* _ButtonBack = nullptr;
        engine::Button* _ButtonHelp = nullptr;
        TopGoods* _TopGoods = nullptr;
        armory::InfoBoard _Info;
        engine::Text* _TextCount = nullptr;
        CraftScrollCon* _ScrollController = nullptr;
        CraftPanelDirector* m_Director = nullptr;
        ArmoryCraft* _Craft = nullptr;
    };
    Widgets widgets;
    std::string _PropertySort;
    BlueprintRow _SelectBpInven;

    void Init() override;
    void Resume() override;
    void Pause() override {}
    void Open() override;
    void Dismiss() override;
    engine::Routine BackKey() override;

    void SetInfo();
    void SetArmoryInfo(const BlueprintRow& bpInven);
    void OnBackClick();
    void OnHelpClick();
    void OnPropertyChange(const std::string& property);
    void SetToggle(const std::string& property);

private:
    bool initialised_ = false;
};
