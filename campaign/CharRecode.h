#pragma once
// One row of the result screen's records: an own unit's commander icon, its level-up mark, the
// selection mark and two bars growing to the damage it dealt and took, in proportion to the whole
// team's totals. A tap hands the row's unit (none for an empty row) to the screen.
#include "engine/core/Behaviour.h"
#include "engine/core/Math.h"
#include "engine/core/Routine.h"

#include <array>
#include <functional>
#include <string>

namespace engine {
class Button;
class GameObject;
class Image;
class RawImage;
class RectTransform;
class Text;
class Transform;
}  // namespace engine

namespace battle {
class BattleUnit;
}

namespace campaign {

class CharRecode : public engine::Behaviour {
public:
    static constexpr float kBarWidth = 8;
    static constexpr float kGrowDelay = 0.1f;
    static constexpr float kGrowSeconds = 1.0f;
    static constexpr engine::Vec2 kSize{100, 300};
    // Damage dealt (0) and damage taken (1).
    static constexpr int kBars = 2;
    using Totals = std::array<float, kBars>;

    struct Widgets {
        engine::Button* _Button = nullptr;
        engine::RawImage* _ImageIcon = nullptr;
        engine::Image* _ImageSelect = nullptr;
        engine::GameObject* _RectLevelParent = nullptr;
        std::array<engine::RectTransform*, kBars> _ImageDatas{};
        std::array<engine::Text*, kBars> _textDatas{};
    };
    Widgets widgets;

    std::function<void(battle::BattleUnit*, CharRecode*)> OnClick;
    battle::BattleUnit* _Cmd = nullptr;
    engine::RoutineHandle m_RecordRoutine;

    // A row made from the template under `holder`, at its local origin.
    static CharRecode* Build(engine::Transform* holder);

    void SetInfo(battle::BattleUnit* cmd, const Totals& dataMaxs, bool isLvUp);
    void SetSelect(bool isSelect);
    void OnClickButton();

    void OnEnable() override;
    void OnDisable() override;

private:
    engine::Routine RecordRoutine(battle::BattleUnit* cmd, Totals dataMaxs);
    void SetBar(int i, float height, const std::string& text);
};

}  // namespace campaign
