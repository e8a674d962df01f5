// The battle's map step fills the stage-mission board for a campaign stage and hides it for the
// arena and for the daily and event maps.
#include "battle/StageMissionBoard.h"
#include "tests/battle/BattleRig.h"

#include <string>
#include <vector>

namespace {

// Keeps the calls in order with the stage id, so a test can check both which call came and that no
// second one followed.
class RecordingBoard : public battle::IStageMissionBoard {
public:
    void SetInfo(const Stage_Info& stage) override { calls.push_back("SetInfo " + stage.id.str()); }
    void Hide() override { calls.push_back("Hide"); }
    std::vector<std::string> calls;
};

class StageMissionStepTest : public battle_test::BattleRig {};

TEST_F(StageMissionStepTest, TheMapStepFillsTheBoardOnlyForCampaignStages) {
    struct Case {
        const char* map;
        Type type;
        std::string expected;
    };
    // The first two rows are campaign maps, the next two are the daily and event ones. The last
    // repeats mp0001 in the arena, where the type outweighs the map.
    const std::vector<Case> cases = {
        {"mp0001", Type::Stage, "SetInfo st0001"}, {"mp0099", Type::Stage, "SetInfo st0001"},
        {"mp0101", Type::Stage, "Hide"},           {"mp0104", Type::Stage, "Hide"},
        {"mp0001", Type::PVP, "Hide"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.map) + (c.type == Type::PVP ? " arena" : " stage"));
        RecordingBoard board;
        ui->_BattleMission = &board;
        BuildStage();
        // The stage row is copied before its map id changes, so the table's own row stays as it
        // was; the id remains st0001.
        auto stage = engine::MakeRef<Stage_Info>(*data->stage_info);
        stage->map_id = engine::Str(std::string(c.map));
        data->stage_info = stage;
        controller->cur_type = c.type;
        controller->SetStep(Step::SetMap);
        EXPECT_EQ(board.calls, std::vector<std::string>{c.expected});
        // The board lives for one pass of the loop, so the pointer is cleared before it is
        // destroyed.
        ui->_BattleMission = nullptr;
    }
}

}  // namespace
