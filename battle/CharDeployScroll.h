#pragma once
// The commander picker of the deployment panel: a tab row (all commanders or one of the four saved
// teams), a sort drop-down with six keys and two directions, and a carousel of cells. Opened for
// one tile it greys out whoever cannot go there; every listing ends with its first item selected
// and the selection event raised.
#include "battle/PickerView.h"
#include "ui/widgets/FixedFancyScrollViewCell.h"

#include "data/CharacterTables.h"
#include "data/StageTables.h"
#include "data/UserRecords.h"
#include "engine/core/Behaviour.h"
#include "engine/json/Types.h"
#include "engine/ui/Event.h"

#include <array>
#include <functional>
#include <string>
#include <vector>

class ServerData;
class StateDropDown;
class FixedScrollPositionController;

namespace engine {
class Button;
class GameObject;
class Image;
class RawImage;
class Text;
class Toggle;
class Transform;
}  // namespace engine

namespace battle {

class BattleUnit;
class CharDeployScrollViewCell;

struct CharDeployCellDto {
    bool enable = true;
    engine::Ref<UserCharInven_Info> char_inven;
};

class CharDeployScrollViewContext : public CarouselContext<CharDeployScrollViewCell> {};

// The rules of the picker, without widgets.
namespace deploy {

using CharRows = std::vector<engine::Ref<UserCharInven_Info>>;

// Tab 0: every owned commander in store order; 1 to 4: that saved team's commanders in slot
// order (no row: empty); any other index: empty.
CharRows SortByToggleGroup(const ServerData& store, int index);
CharRows GetUserCharInvenByTeam(const ServerData& store, const UserTeam_Info& team);
// "0" when the commander's branch is the wanted one, else its own id: ascending order puts the
// wanted branch first.
std::string GetSameProperty(const std::string& wantId, const std::string& id);
// Stable sort by the key table of the drop-down; commanders without a static row drop out; a
// sort type outside 0..5 gives nothing.
// Combat power is the commander's (Amisc.CalcPower) unless a table of it is given.
using PowerOf = std::function<float(const engine::Ref<UserCharInven_Info>&)>;
CharRows SortByDropDown(const ServerData& store, const CharRows& list, int sortType, int state, const PowerOf& power = {});
// False when the same commander or one of the same kind is on the field, or the terrain does not
// take his branch.
bool CheckEnable(const ServerData& store, const UserCharInven_Info& commander, const Terrain_Info& terrain,
                 const std::vector<BattleUnit*>& ownUnits);

}  // namespace deploy

class CharDeployScrollViewCell : public FixedFancyScrollViewCell<CharDeployCellDto, CharDeployScrollViewContext> {
public:
    static constexpr float kWidth = 132;
    static constexpr float kHeight = 176;
    // Cell centres along the strip for positions 0..1; a cell at either end stays inside it.
    static constexpr float kSpan = 720 - kWidth;

    struct Widgets {
        engine::Image* _Image_CellBox = nullptr;
        engine::Image* _Image_DecoLine = nullptr;
        engine::RawImage* _Image_Icon = nullptr;
        engine::RawImage* _Image_Property = nullptr;
        engine::RawImage* _Image_Rating = nullptr;
        engine::RawImage* _Image_RatingEdge = nullptr;
        engine::Text* _Text_Name = nullptr;
        engine::Text* _Text_Lv = nullptr;
        engine::GameObject* _Obj_Show = nullptr;
        engine::GameObject* _Image_Dispatch = nullptr;
        engine::GameObject* _Image_Formation = nullptr;
        engine::GameObject* _Image_Equip = nullptr;
        engine::GameObject* _Image_Medal = nullptr;
        engine::GameObject* _Image_Lock = nullptr;
        engine::GameObject* _Image_Select = nullptr;
        engine::Button* _Button = nullptr;
    };
    Widgets widgets;

    static engine::GameObject* Build(engine::Transform* parent);

    void SetContext(CharDeployScrollViewContext* context) override { context_ = context; }
    void UpdateContent(const CharDeployCellDto& item) override;
    void UpdatePosition(float position) override;
    void OnPressedCell();
    void SetMaterialGray();
    void SetMaterialNone();

    const CharDeployCellDto& item() const { return item_; }
    bool greyed() const { return greyed_; }

protected:
    void Start() override;
    void OnEnable() override;

private:
    CharDeployScrollViewContext* context_ = nullptr;
    CharDeployCellDto item_;
    float currentPosition_ = 0;
    bool greyed_ = false;
};

class CharDeployScrollView
    : public CarouselView<CharDeployCellDto, CharDeployScrollViewContext, CharDeployScrollViewCell> {
public:
    static CharDeployScrollView* Build(engine::Transform* parent);
};

class CharDeployScrollController : public engine::Behaviour {
public:
    using ItemSelectEvent = engine::Event<const CharDeployCellDto*>;

    struct Widgets {
        CharDeployScrollView* scrollView = nullptr;
        engine::Toggle* _ToggleTotal = nullptr;
        std::array<engine::Toggle*, 4> _ToggleTeam{};
        StateDropDown* _DropDown = nullptr;
    };
    Widgets widgets;

    CharDeployScrollViewContext context;
    std::vector<CharDeployCellDto> list_cell_data;
    ItemSelectEvent OnSelect;
    int _ToggleIndex = 0;
    engine::Ref<Terrain_Info> tile_info;

    // The picker with its tabs, drop-down and carousel under parent, `height` high.
    static CharDeployScrollController* Build(engine::Transform* parent);

    // The whole-team listing: every item enabled.
    void SetList(int index);
    // The tile listing: greyed by the terrain.
    void SetList(int index, const engine::Ref<Terrain_Info>& terrain);
    void SetCellData();
    void SelectCell(int index);
    void HandleSelectedIndexChanged(int index) { SelectCell(index); }
    void DropDownChange();
    void OnChangeTab(int index, bool on);
    int EnabledCount() const;

protected:
    void Awake() override;

private:
    void List(int index, const engine::Ref<Terrain_Info>& terrain);
};

}  // namespace battle
