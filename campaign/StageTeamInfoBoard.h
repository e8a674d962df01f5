#pragma once
// The stage screen's summary of the attack team the player will take into battle: which of the
// four teams is chosen ("PP_SELECTTEAM", shared with the team screens), its six commanders revealed
// one after another, its attack and defence totals counting up, and two rows of record bars that
// refill. Four toggles switch the team. It sends nothing and changes no store data.
#include "ui/widgets/Char_Icon.h"

#include "engine/core/Behaviour.h"
#include "engine/core/Math.h"
#include "engine/core/Routine.h"
#include "engine/ui/Event.h"

#include <array>
#include <vector>

namespace engine {
class Image;
class RectTransform;
class Text;
class Toggle;
class Transform;
}  // namespace engine

class StageTeamInfoBoard : public engine::Behaviour {
public:
    static constexpr int kSlots = 6;
    static constexpr int kBars = 4;

    // The board (680 wide, 270 high) from the top centre of `parent`.
    static StageTeamInfoBoard* Create(engine::Transform* parent, engine::Vec2 pos);

    struct Widgets {
        std::array<engine::Toggle*, 4> _ToggleTeam{};  // teams 1 to 4
        engine::Text* _TextTeamNum = nullptr;
        engine::Text* _TextLine01 = nullptr;
        engine::Text* _TextLine02 = nullptr;
        std::vector<engine::RectTransform*> _IconHolder;  // six, in slot order
        std::vector<engine::Image*> _ImageAttack;
        std::vector<engine::Image*> _ImageDefence;
        engine::Text* _TextTotalAttack = nullptr;
        engine::Text* _TextTotalDefence = nullptr;
    };
    Widgets widgets;
    std::vector<Char_Icon> m_CharIcon;  // one per holder

    float _TotalAtk = 0;
    float _TotalDef = 0;

    // Raised after the player switches the team.
    engine::Event<> OnChangeTeam;

    // The whole board for the chosen team; both routines start again.
    void SetInfo();
    void OnTeamValueChange(int team, bool value);
    void SetTeamFormation();
    void SetTeamInfo();
    // Slot `index` shows the owned commander `char_seq`; hidden when nobody owns that seq.
    void SetIcon(int index, int char_seq);
    void InitIcon();

protected:
    void Awake() override;
    void OnEnable() override;

private:
    engine::Routine SetFormationRoutine();
    engine::Routine SetRecordRoutine();
    static void RefillBars(const std::vector<engine::Image*>& bars, const std::vector<float>& fills);

    engine::RoutineHandle m_FormationRoutine;
    engine::RoutineHandle m_RecordRoutine;
    int shownTeam_ = 1;
    // The bar run's targets (attack, defence) and whether it still waits to refill.
    std::array<std::vector<float>, 2> barTargets_;
    bool barsPaused_ = false;
};
