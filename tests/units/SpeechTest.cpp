// A unit's speech through the battle display to the bubble over the field.
#include "battle/Talk.h"
#include "engine/core/Random.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "tests/units/UnitRig.h"
#include "units/effects/BattleDisplay.h"

#include <memory>

namespace units_test {
namespace {

// Every draw is the lowest value: a line is always said, and it is the first of its list.
class LowestRandom final : public engine::RandomSource {
public:
    uint32_t Next() override { return 0; }
};

class SpeechTest : public UnitRig {
protected:
    void SetUp() override {
        UnitRig::SetUp();
        units::UnitView::Set(&units::BattleDisplay::Instance());
        ui->_Talk_Layer = engine::RectTransform::Create("_Talk_Layer", root->transform());
        CharacterSpeech_Info lines;
        lines.cha_id = "en0000";
        lines.attack_kr = {"쏴라!"};
        lines.damage_kr = {"크윽"};
        lines.dead_kr = {"분하다"};
        store->List_CharacterSpeech = engine::List<CharacterSpeech_Info>::Empty();
        store->List_CharacterSpeech.push_back(battle_test::Row(lines));
        engine::Random::SetSource(std::make_unique<LowestRandom>());
    }
    void TearDown() override {
        engine::Random::SetSource(nullptr);
        UnitRig::TearDown();
    }
    // The line of the unit's bubble once it has typed out; empty without one.
    std::string Said(const Command& unit) {
        h.StepSeconds(0.5);
        engine::GameObject* bubble = engine::GameObject::Find(battle::B_UIManager::TalkName(unit));
        auto* talk = bubble ? bubble->GetComponent<battle::Talk>() : nullptr;
        return talk ? talk->_Text->text() : std::string();
    }
};

TEST_F(SpeechTest, AttacksHitsAndDeathsSpeakInTheUnitsBubble) {
    Command* gunner = Unit(Side::Alians, "ch0001");
    gunner->AttackTalk();
    EXPECT_EQ(Said(*gunner), "쏴라!");

    Command* hit = Unit(Side::Enemy, "ch0002");
    hit->Hit(HitOf(10));
    EXPECT_EQ(Said(*hit), "크윽");

    Command* felled = Unit(Side::Enemy, "ch0003");
    felled->Hit(HitOf(5000));
    ASSERT_TRUE(felled->IsDead());
    EXPECT_EQ(Said(*felled), "분하다");

    // Hit again while its bubble still shows, the unit keeps its first line.
    gunner->Hit(HitOf(10));
    EXPECT_EQ(Said(*gunner), "쏴라!");
    EXPECT_EQ(ui->_Talk_Layer->childCount(), 3);
}

}  // namespace
}  // namespace units_test
