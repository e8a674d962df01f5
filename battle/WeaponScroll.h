#pragma once
// The weapon picker of the unit bar: one cell per weapon of the selected unit with its type icon,
// name, rounds and state label. It opens on the weapon of the unit's pending attack, else on its
// first weapon that can fire this turn, and announces every selection as a weapon slot index.
#include "battle/PickerView.h"
#include "ui/widgets/FixedFancyScrollViewCell.h"

#include "engine/core/Behaviour.h"
#include "engine/ui/Event.h"

#include <array>
#include <string>
#include <vector>

class SlideText;

namespace engine {
class Button;
class Image;
class RawImage;
class Text;
class Transform;
}  // namespace engine

namespace battle {

class HexTile;
class WeaponScrollViewCell;

struct WeaponCellDto {
    HexTile* tile = nullptr;
    int idx = -1;
};

class WeaponScrollViewContext : public CarouselContext<WeaponScrollViewCell> {};

class WeaponScrollViewCell : public FixedFancyScrollViewCell<WeaponCellDto, WeaponScrollViewContext> {
public:
    static constexpr float kWidth = 150;
    static constexpr float kHeight = 110;
    // A cell at either end of the positions stays inside the 480-wide strip.
    static constexpr float kSpan = 480 - kWidth;
    static constexpr engine::Color kSelected{1, 0.922f, 0.016f, 1};
    static constexpr engine::Color kWaiting{1, 0.5f, 0, 1};
    static constexpr engine::Color kReady{0, 1, 1, 1};
    static constexpr engine::Color kBackFire{0.18f, 0.36f, 0.30f, 1};
    static constexpr engine::Color kBackIdle{0.30f, 0.22f, 0.22f, 1};

    struct Widgets {
        engine::Image* _Image_Back = nullptr;
        engine::RawImage* _Image_WeaponType = nullptr;
        engine::Text* _Text_Ammo = nullptr;
        engine::Text* _Text_Name = nullptr;
        engine::Text* _TextState = nullptr;
        engine::Button* _Button = nullptr;
    };
    Widgets widgets;

    static engine::GameObject* Build(engine::Transform* parent);

    void SetContext(WeaponScrollViewContext* context) override { context_ = context; }
    void UpdateContent(const WeaponCellDto& item) override;
    void UpdatePosition(float position) override;
    void OnPressedCell();
    // Element 0 of the back sprites (a weapon that can fire) or element 1.
    bool backCanFire() const { return backCanFire_; }

protected:
    void Start() override;
    void OnEnable() override;

private:
    WeaponScrollViewContext* context_ = nullptr;
    float currentPosition_ = 0;
    bool backCanFire_ = false;
};

class WeaponScrollView : public CarouselView<WeaponCellDto, WeaponScrollViewContext, WeaponScrollViewCell> {
public:
    static WeaponScrollView* Build(engine::Transform* parent);
};

class WeaponScrollController : public engine::Behaviour {
public:
    using ItemSelectEvent = engine::Event<int>;

    WeaponScrollView* scrollView = nullptr;
    WeaponScrollViewContext context;
    ItemSelectEvent OnSelect;
    std::vector<WeaponCellDto> list_cell_data;

    void SetList(HexTile* tile, bool isFirst);
    void Refresh();
    int FindBestWeaponIndex(HexTile* tile) const;
    void SelectCell(int index);
    void HandleSelectedIndexChanged(int index) { SelectCell(index); }

protected:
    void Awake() override;
};

// The state label of a weapon cell: text and colour.
struct WeaponState {
    std::string text;
    engine::Color color;
};
WeaponState WeaponStateOf(bool selected, float ammo, float cur_turn, int battle_turn);

}  // namespace battle
