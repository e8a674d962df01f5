// Every active skill cast on the small battle from the battle's seed, with its area as aimed, with
// an area that holds nobody and with the aimed unit gone: each hands the playback back after its
// own hold time, with its caster's skill over, and once its buffs have run out the stats and states
// it changed are where they were.
#include "tests/units/SkillRig.h"

namespace units_test {
namespace {

enum class Situation { Aimed, EmptyArea, NoTarget };

struct SkillCase {
    SkillParams params;
    // Seconds the skill holds the playback; a skill with a draw may hold for `orHold` instead.
    float hold = 0;
    float orHold = -1;
};

std::ostream& operator<<(std::ostream& os, const SkillCase& c) { return os << c.params.id; }

const SkillCase kCases[] = {
    // id, turn and parameters (each value with its percent flag), hold seconds
    {{"sk0001", 2, 0, 20, 1, 10, 1}, 4},
    {{"sk0003", 2, 0, 10, 1, 20, 1}, 3},
    {{"sk0005", 100, 0, 2, 0}, 2.3f},
    {{"sk0006", 2, 0, 20, 1, 30, 1}, 4},
    {{"sk0007", 2, 0, 10, 1, 20, 1, 30, 1}, 4},
    {{"sk0002", 10, 1}, 5},
    {{"sk0004", 50, 1, 2, 0, 10, 1}, 2.2f},
    {{"sk0008", 3, 0, 30, 1}, 2},
    {{"sk0009", 50, 1, 40, 1}, 2},
    {{"sk0010", 2, 0, 20, 1}, 3},
    {{"sk0014", 2, 0, 20, 1, 20, 1}, 4},
    {{"sk0015", 99, 0, 2, 0}, 3},
    {{"sk0018", 2, 0, 20, 1}, 3},
    {{"sk0019", 2, 0, 20, 1}, 3},
    // --- the second group's rows, one per skill ---
    {{"sk0011", 100, 1}, 3},
    // The plane comes within reach of the rig's target tile (x 642) 2.35 s into its flight.
    {{"sk0012", 50, 1}, 3.5f + (642 - 120 + 850) / 1750.0f * 3},
    {{"sk0013", 3, 0, 30, 1}, 3},
    {{"sk0016", 3, 0, 30, 1}, 2},
    {{"sk0017", 3, 0, 30, 1, 1, 0}, 2},
    {{"sk0020", 1, 0, 2, 0, 1, 0}, 3},
    {{"sk0021", 3, 0, 30, 1}, 3},
    {{"sk0022", 2, 0, 20, 1}, 4},
    {{"sk0023", 2, 0, 20, 1}, 3},
    {{"sk0024", 2, 0, 50, 1, 100, 1}, 4},
    {{"sk0025", 3, 0, 30, 1}, 2},
    {{"sk0026", 2, 0, 30, 1}, 3},
    {{"sk0027", 2, 0, 50, 1}, 3},
    {{"sk0028", 150, 1, 40, 1, 100, 1}, 5},
    {{"sk0029", 2, 0, 20, 1, 10, 1, 50, 1}, 3.5f},
    // --- end of the second group's rows ---
};

class SkillTableTest : public SkillRig, public ::testing::WithParamInterface<std::tuple<SkillCase, Situation>> {};

TEST_P(SkillTableTest, HoldsThePlaybackForItsTimeAndItsBuffsGiveTheStatsBack) {
    const auto& [c, situation] = GetParam();
    auto order = Order(c.params);
    if (situation == Situation::EmptyArea) order->List_Target_Tile.clear();
    if (situation == Situation::NoTarget) order->Target = nullptr;
    const auto before = Snapshot();
    std::map<Command*, float> hpBefore;
    for (Command* u : All()) hpBefore[u] = u->command_stat.armory_stat.hp;

    const float held = Cast(order);
    ASSERT_GE(held, 0) << "the skill never handed the playback back";
    const float frame = static_cast<float>(h.frameSeconds());
    const bool onTime = std::fabs(held - c.hold) <= 2 * frame || (c.orHold >= 0 && std::fabs(held - c.orHold) <= 2 * frame);
    EXPECT_TRUE(onTime) << "held " << held << " s";
    EXPECT_FALSE(caster->NowSkill);
    EXPECT_EQ(view.zoomIns, view.zoomOuts) << "the camera is left zoomed in";

    if (situation == Situation::Aimed) {
        bool changed = false;
        for (Command* u : All())
            changed = changed || !before.at(u).Near(StatSnapshot::Of(*u)) ||
                      hpBefore[u] != u->command_stat.armory_stat.hp || u->HasBuffId(c.params.id);
        EXPECT_TRUE(changed) << "the aimed skill changed nothing";
    }
    EndTurns(c.params.id);
    for (Command* u : All()) {
        EXPECT_FALSE(u->HasBuffId(c.params.id)) << u->CharId().view();
        if (u->IsDead()) continue;
        EXPECT_TRUE(before.at(u).Near(StatSnapshot::Of(*u))) << u->CharId().view() << " is left changed";
    }
}

std::string CaseName(const ::testing::TestParamInfo<std::tuple<SkillCase, Situation>>& info) {
    static const char* names[] = {"Aimed", "EmptyArea", "NoTarget"};
    return std::get<0>(info.param).params.id + "_" + names[static_cast<int>(std::get<1>(info.param))];
}

INSTANTIATE_TEST_SUITE_P(Skills, SkillTableTest,
                         ::testing::Combine(::testing::ValuesIn(kCases),
                                            ::testing::Values(Situation::Aimed, Situation::EmptyArea,
                                                              Situation::NoTarget)),
                         CaseName);

}  // namespace
}  // namespace units_test
