/*
 * Turns the commander table into a filtered carousel and reports which commander is selected. Rows
 * are wrapped in shared cell records that the view deals out to its cells through UpdateContent,
 * while UpdatePosition places them. One context, owned by the controller, links the cells with the
 * controller: presses go into it and index changes come out. The list, the records and the
 * selection are replaced together on a rebuild.
 */
#pragma once
// A second form of the commander book's list: a carousel of commander cells with four branch
// toggles, a grade drop-down and a count. No screen holds it; where a layout does, it rebuilds
// its list each time it becomes active and on every toggle or drop-down change, and reports the
// selected commander through OnChangeInfo.
#include "ui/widgets/CarouselView.h"
#include "ui/widgets/FixedFancyScrollViewCell.h"

#include "data/CharacterTables.h"
#include "engine/core/Behaviour.h"
#include "engine/json/Types.h"
#include "engine/ui/Event.h"

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace engine {
class Button;
class RawImage;
class Text;
class Toggle;
class Transform;
class RectTransform;
}  // namespace engine

// Declared ahead because the context below names the cell type as its template argument.
class CharBookScrollViewCell;
class FixedScrollPositionController;
class StateDropDown;

// What one cell is given: the commander's table row and a text, which SetCellData leaves empty.
struct CharBookCellDto {
    engine::Ref<Character_Info> Data;
    std::string Message;
};
using CharBookCellRef = std::shared_ptr<CharBookCellDto>;

// Shared by the view and its cells; the base supplies the selected index and the press event.
class CharBookScrollViewContext : public CarouselContext<CharBookScrollViewCell> {};

class CharBookScrollViewCell : public FixedFancyScrollViewCell<CharBookCellRef, CharBookScrollViewContext> {
public:
    // Width in units over which positions 0 to 1 are spread.
    static constexpr float kSpan = 600;
    static constexpr float kWidth = 140;

    struct Widgets {
        engine::RawImage* _Image_Icon = nullptr;
        engine::Text* _Text_Name = nullptr;
        engine::RectTransform* _Image_Select = nullptr;
        engine::Button* _Button = nullptr;
    };
    Widgets widgets;

    static engine::GameObject* Build(engine::Transform* parent);

    // The cell keeps a plain pointer and does not own the context, which has to outlive it.
    void SetContext(CharBookScrollViewContext* context) override { context_ = context; }
    void UpdateContent(const CharBookCellRef& itemData) override;
    void UpdatePosition(float position) override;
    void OnPressedCell();
    const engine::Ref<Character_Info>& charInfo() const { return charInfo_; }
    bool grey() const { return grey_; }

protected:
    void Start() override;
    void OnEnable() override;

private:
    CharBookScrollViewContext* context_ = nullptr;
    engine::Ref<Character_Info> charInfo_;
    // Last position received, kept so that OnEnable can apply it again.
    float currentPosition_ = 0;
    // True while the shown commander is not collected; set on each content update.
    bool grey_ = false;
};

class CharBookScrollView : public CarouselView<CharBookCellRef, CharBookScrollViewContext, CharBookScrollViewCell> {
public:
    static CharBookScrollView* Build(engine::Transform* parent);
};

// Owns the filter state, the records and the selection. It can be built without some of its
// widgets, since each one is checked before use outside Build.
class CharBookScrollController : public engine::Behaviour {
public:
    using ChangeInfoDg = std::function<void(const engine::Ref<Character_Info>&)>;

    struct Widgets {
        engine::Text* _TextAmount = nullptr;
        CharBookScrollView* scrollView = nullptr;
        StateDropDown* _DropDown = nullptr;
        engine::Toggle* _ToggleALL = nullptr;
        engine::Toggle* _ToggleGround = nullptr;
        engine::Toggle* _ToggleNavy = nullptr;
        engine::Toggle* _ToggleAir = nullptr;
    };
    Widgets widgets;

    // A carousel with its toggles, drop-down and count under parent, inactive.
    static CharBookScrollController* Build(engine::Transform* parent);

    engine::Event<const engine::Ref<Character_Info>&> OnChangeInfo;

    // Needs ServerData::Instance; without it the list, the count and the selection stay as they
    // are.
    void SetList();
    // Always raises OnChangeInfo, with null when the list is empty.
    void SetCellData(const std::vector<engine::Ref<Character_Info>>& list);
    void SelectCell(int index);
    void HandleSelectedIndexChanged(int index) { SelectCell(index); }
    void OnALLValueChange(bool);
    void OnGroundValueChange(bool);
    void OnNavyValueChange(bool);
    void OnAirValueChange(bool);
    void DropDownChange() { SetList(); }

    const engine::Ref<Character_Info>& _CharInfo() const { return m_CharInfo; }
    void _CharInfo(const engine::Ref<Character_Info>& info);
    const std::vector<engine::Ref<Character_Info>>& _ListCharInfo() const { return list_; }
    // The branch filter in force; empty lists every branch.
    const std::string& m_Property() const { return property_; }
    // Counts the SetList runs that found a store.
    int rebuilds() const { return rebuilds_; }

protected:
    void Start() override;
    void OnEnable() override;

private:
    void ChangeProperty(const std::string& id);

    std::vector<engine::Ref<Character_Info>> list_;
    // Its indices are the ones SelectCell and the context work with.
    std::vector<CharBookCellRef> cellData_;
    // Handed to the view by address, so the controller must not be moved or destroyed while the
    // view still uses it.
    CharBookScrollViewContext context_;
    // Null until the first selection, and again after a filter that matches nobody.
    engine::Ref<Character_Info> m_CharInfo;
    std::string property_;
    bool wired_ = false;
    int rebuilds_ = 0;
};
