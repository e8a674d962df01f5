/*
 * Declares a browsing screen in three layers: cell, grid and panel. The grid holds the filtered
 * rows and the selection; cells reach both through Controller and change the selection through
 * Select. The panel learns of a change through OnChangeInfo and draws the detail. Enabling the
 * grid rebuilds its list, so a selection does not outlive a reopening of the screen.
 */
#pragma once
// The armory book (panel ArmoryBook): every armory of the tables by branch and grade, drawn in
// colour when collected and grey otherwise, the collected count of the shown list, and the
// selected armory's detail with the table's own values. Nothing here sends a request.
#include "armory/ArmoryInfoBoard.h"
#include "ui/BaseListItem.h"
#include "ui/BasePanel.h"

#include "data/ArmoryTables.h"
#include "engine/core/Behaviour.h"
#include "engine/json/Types.h"

#include <functional>
#include <string>
#include <vector>

namespace engine {
class Button;
class Image;
class RawImage;
class Text;
class Transform;
}  // namespace engine

class ArmoryBookScrollCon;
class PropertySortSetter;
class QuadInfiniteScroll;
class QuadItemControllerLimited;

using ArmoryRow = engine::Ref<Armory_Info>;

class ArmoryBookItem : public BaseListItem {
public:
    static constexpr const char* kTemplate = "ArmoryBookItem";
    static constexpr const char* kMatGray = "gray";
    static void RegisterTemplate();

    engine::Image* _ImageBack = nullptr;
    engine::RawImage* _Image_Icon = nullptr;
    engine::Button* _Button = nullptr;
    engine::Image* _ImageSelect = nullptr;
    // Null until the first fill; UpdateItem leaves it alone when the index is outside the list.
    ArmoryRow Armory_Data;

    void UpdateItem(int index) override;
    void ButtonClick();

protected:
    void Start() override;
    void Update() override;

private:
    ArmoryBookScrollCon* Controller();
    ArmoryBookScrollCon* m_Controller = nullptr;
};

class ArmoryBookScrollCon : public engine::Behaviour {
public:
    static ArmoryBookScrollCon* Build(engine::Transform* parent);

    engine::Text* _TextAmount = nullptr;
    PropertySortSetter* _SortSetter = nullptr;
    QuadInfiniteScroll* _Scroll = nullptr;
    QuadItemControllerLimited* _ItemContoller = nullptr;
    std::vector<ArmoryRow> _ListArmoryInfo;
    // Change it through Select: a direct write would move the highlight but leave the detail board
    // on the old row.
    ArmoryRow m_ArmoryInfo;
    std::function<void(const ArmoryRow&)> OnChangeInfo;

    const ArmoryRow& _ArmoryInfo() const { return m_ArmoryInfo; }
    void SetList();
    int GetUnlockCount() const;
    void Select(const ArmoryRow& row);

protected:
    void OnEnable() override { SetList(); }
};

class ArmoryBookPanel : public BasePanel {
public:
    static ArmoryBookPanel* Create(engine::Transform* parent);

    struct Widgets {
        engine::Button* _ButtonBack = nullptr;
        engine::Button* _ButtonCharBook = nullptr;
        engine::Text* _TextProperty = nullptr;
        engine::Image* _TextPropertyOutline = nullptr;
        // The label key chosen by SetPropertyInfo, before ui::LabelText turns it into the shown
        // text; empty until a known branch is selected.
        std::string _LocalProperty;
        armory::InfoBoard _Info;
        ArmoryBookScrollCon* _ScrollController = nullptr;
    };
    Widgets widgets;

    void Init() override {}
    void Resume() override {}
    void Pause() override {}
    void Open() override;
    void Dismiss() override;
    engine::Routine BackKey() override;

    void OnBackClick();
    void OnCharBookClick();
    void OnChangeInfo(const ArmoryRow& armory);
    void SetArmoryInfo(const ArmoryRow& armory);
    void SetPropertyInfo(const std::string& propertyID);

private:
    // Set by the first Open and not reset by Dismiss, so the listeners are hooked once.
    bool m_IsInit = false;
};
