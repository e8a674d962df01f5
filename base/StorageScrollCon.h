#pragma once
// The depot grid of the storage screen: medals, materials and blueprints in one recycling grid
// filled to at least 24 cells, four kind toggles, the slot counter with its slot-add button, and
// the detail strip of the selected item with its sell button.
#include "base/StorageRules.h"
#include "ui/BaseListItem.h"

#include "engine/core/Behaviour.h"

#include <string>
#include <vector>

namespace engine {
class Button;
class Image;
class RawImage;
class RectTransform;
class ScrollRect;
class Text;
class Toggle;
class Transform;
}  // namespace engine

class QuadInfiniteScroll;
class QuadItemControllerLimited;
class StorageScrollCon;

class StorageScrollItem : public BaseListItem {
public:
    static constexpr const char* kTemplate = "StorageScrollItem";
    static constexpr float kCell = 96;
    static void RegisterTemplate();

    struct Widgets {
        engine::Image* _Image_Frame = nullptr;
        engine::Image* _Image_Back = nullptr;
        engine::RawImage* _Image_Icon = nullptr;
        engine::RawImage* _Image_Grade = nullptr;
        engine::Image* _Image_Equip = nullptr;
        engine::Text* _Text_Count = nullptr;
        engine::Button* _Button = nullptr;
        engine::Image* _ImageSelect = nullptr;
    };
    Widgets widgets;
    base::Item m_ItemInfo = nullptr;

    void UpdateItem(int index) override;
    void SetInfo();
    void ButtonClick();

protected:
    void Start() override;
    void Update() override;

private:
    StorageScrollCon* Controller();
    StorageScrollCon* m_Controller = nullptr;
};

class StorageScrollCon : public engine::Behaviour {
public:
    using ItemContainer = ::ItemContainer;
    using ITEMTYPE = base::ITEMTYPE;
    // The grid never shows fewer cells than this; empty ones fill it up and stop the scrolling.
    static constexpr int kMinCells = 24;
    static constexpr int kPerRow = 6;
    static constexpr float kCell = StorageScrollItem::kCell;
    static constexpr float kBoardHeight = 68 + 4 * (kCell + 12) + 16;

    // The grid board under `parent`'s top and the detail strip in `bottom`.
    static StorageScrollCon* Build(engine::Transform* parent, engine::Transform* bottom);

    struct Widgets {
        engine::ScrollRect* _ScrollRect = nullptr;
        engine::Text* _TextAmount = nullptr;
        engine::Button* _Button_SlotAdd = nullptr;
        QuadInfiniteScroll* _Scroll = nullptr;
        QuadItemControllerLimited* _ItemContoller = nullptr;
        engine::RectTransform* _RectToggleGroup = nullptr;
        engine::Toggle* _ToggleALL = nullptr;
        engine::Toggle* _ToggleBlueprint = nullptr;
        engine::Toggle* _ToggleMaterial = nullptr;
        engine::Toggle* _ToggleMedal = nullptr;
        engine::RawImage* _Image_Item = nullptr;
        engine::RawImage* _Image_rating = nullptr;
        engine::Text* _Text_Name = nullptr;
        engine::Text* _Text_Content = nullptr;
        engine::Button* _Button_Sell = nullptr;
    };
    Widgets widgets;

    // The cells in display order, empty cells as null entries.
    std::vector<base::Item> _ListItem;
    // What the cells' items live in: the rebuild's block.
    ITEMTYPE m_ItemType = ITEMTYPE::all;

    base::Item _SelectItemInfo() const { return m_SelectItemInfo; }

    void SetList() { SetStorageList(); }
    void SetStorageList();
    void SetBottomDetail(base::Item item);
    void SetDepotSlotAddButon();
    void SlotAddClick();
    // A filled cell was pressed.
    void Select(base::Item item);

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    void OnToggle(ITEMTYPE type, bool on);
    void SetItem(const std::string& id);
    void SetMedal(const std::string& id);
    base::Item m_SelectItemInfo = nullptr;
    // The blocks of the shown list and of the selection; a rebuild that keeps the selection
    // keeps its item alive.
    std::shared_ptr<const std::vector<ItemContainer>> block_;
    std::shared_ptr<const std::vector<ItemContainer>> selectedBlock_;
};
