#pragma once
// The battle-mode menu over the home screen: the latest campaign stage, the arena, union battle
// and raid. Picking a mode only selects it and shows its two texts; the start button acts on the
// selected one: the stage screen at the player's latest stage, the arena lobby once "st0030" is
// cleared, and for union battle and raid a notice that they are not open yet. Every showing
// starts afresh on the latest-stage mode.
#include "engine/core/Behaviour.h"
#include "engine/core/Math.h"

#include <array>
#include <string>

namespace engine {
class Button;
class GameObject;
class Image;
class RectTransform;
class Text;
class Transform;
}  // namespace engine

class BattleChoice : public engine::Behaviour {
public:
    enum Mode : int { LatestStage = 0, Arena = 1, UnionBattle = 2, Raid = 3 };
    static constexpr const char* kArenaStage = "st0030";

    // The menu inside `menu` (the home screen's `_BattleChoice`), which it hides when it closes.
    static BattleChoice* Create(engine::Transform* menu);
    // Registers the menu as the home screen's battle-mode template.
    static void RegisterTemplate();

    struct BattleButton {
        engine::Button* _Button = nullptr;
        engine::Image* _Image = nullptr;
        engine::GameObject* _Select = nullptr;
        engine::GameObject* _Lock = nullptr;
    };
    struct Widgets {
        engine::Button* _Button_Close = nullptr;
        engine::RectTransform* _RectContent = nullptr;
        std::array<BattleButton, 4> _BattleButton{};
        engine::Text* _Text_Detail = nullptr;
        engine::Text* _Text_Simple = nullptr;
        engine::Text* _Text_LatestStage = nullptr;
        engine::Button* _Button_StartBattle = nullptr;
        // The greyed and the normal look of a mode button, as the tint of its image.
        engine::Color _Gray = engine::Color::FromHex(0x6B7480);
        engine::Color _None = engine::Color::FromHex(0x4A5D73);
    };
    Widgets widgets;
    // The object the home screen shows and this menu hides.
    engine::GameObject* _Menu = nullptr;

    int cur_Index = 0;

    // Handlers; the tutorial's arena guide presses PvPClick and StartBattleClick by name.
    void LatestStageClick();
    void PvPClick();
    void UnionBattleClick();
    void RaidClick();
    void StartBattleClick();
    void CloseClick();

    void InitData();
    void SetSelect(int idx);
    void ActiveButton();
    void SetButton(int idx, bool active);
    void SetLatestStage();

    // The arena's refusal before "st0030" is cleared: map 3's name and its tenth stage.
    static std::string ArenaRefusal();
    static bool ArenaOpen();

protected:
    void Awake() override;
    void OnEnable() override;

private:
    void SetTexts(const std::string& detailKey, const std::string& simpleText);
    // A mode that is not open yet: selected, both texts saying so.
    void PickNotOpen(int mode);
    void Hide();
};
