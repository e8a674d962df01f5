/*
 * Follows a speech bubble from its making to its removal: typing, size, place over the unit, font
 * and lifetime. Bubbles are made either directly through the UI manager, with a chosen text, or
 * through the controller, which picks a line from the speech table and may decide to stay silent.
 * The fixture supplies a layer for the bubbles, a table with one line for one commander, and a
 * random source without chance. Time moves in small fixed frames, so the waits can be checked
 * closely. The random source and the time scale are global and are put back after each test.
 */
#include "battle/Talk.h"

#include "battle/fog/VisionSystem.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "tests/battle/BattleRig.h"
#include "tests/data/FakeLocalizing.h"

#include <memory>
#include <string>

namespace battle_test {
namespace {

using battle::Talk;

// Every draw is the lowest value: a speech line is always said, and it is the first of its list.
class LowestRandom final : public engine::RandomSource {
public:
    uint32_t Next() override { return 0; }
};

class TalkTest : public BattleRig {
protected:
    void SetUp() override {
        BattleRig::SetUp();
        // Bubbles become children of this layer, and the tests count them there.
        ui->_Talk_Layer = engine::RectTransform::Create("_Talk_Layer", root->transform());
        CharacterSpeech_Info lines;
        lines.cha_id = "ch0007";
        lines.attack_kr = {"돌격하라"};
        // The table is replaced by a list with a single row, so the commander ch0007 has exactly
        // one attack line to say.
        store->List_CharacterSpeech = engine::List<CharacterSpeech_Info>::Empty();
        store->List_CharacterSpeech.push_back(Row(lines));
        engine::Random::SetSource(std::make_unique<LowestRandom>());
    }
    void TearDown() override {
        engine::Random::SetSource(nullptr);
        // A test that pauses the battle may stop early on a failed assertion, and the next one
        // must not start with frozen time.
        engine::Time::SetTimeScale(1);
        BattleRig::TearDown();
    }

    // Makes a unit whose commander id matches the row in the speech table; with another id the
    // controller would not find the line set up above.
    battle::BattleUnit* Speaker(Side side) {
        battle::BattleUnit* unit = AddUnit(side, false);
        auto info = std::make_shared<Command_Info>(engine::Ref<Enemy_Info>());
        Character_Info commander;
        commander.id = "ch0007";
        info->char_info = Row(commander);
        unit->command_info = info;
        return unit;
    }
    static engine::Vec2 SizeOf(const engine::Component* c) { return engine::RectTransform::Of(c->gameObject())->sizeDelta(); }
    // Counts the bubbles of all units together, so a test that expects an exact number first lets
    // the older ones expire.
    int Bubbles() const { return ui->_Talk_Layer->childCount(); }

    // Frames of 1/128 s: the typing's 0.05 s waits end within a frame of their time.
    static constexpr double kFrame = 1.0 / 128;
    // Runs whole frames until the time is reached, so it may go over by less than one: 0.02 s
    // takes three frames, about 0.023 s. A frame of 1/128 is exact in binary, so the sum does not
    // drift.
    void Run(double seconds) {
        for (double t = 0; t < seconds; t += kFrame) h.Step(kFrame);
    }
};

TEST_F(TalkTest, ATenCharacterLineTypesOutOverHalfASecondAndGoesTwoSecondsLater) {
    battle::BattleUnit* unit = Speaker(Side::Alians);
    Talk* talk = ui->MakeTalk(unit, "0123456789");
    ASSERT_NE(talk, nullptr);
    EXPECT_EQ(talk->gameObject()->name(), battle::B_UIManager::TalkName(*unit));
    EXPECT_EQ(talk->_Text->text(), "0") << "the first character at once";

    float lastWidth = SizeOf(talk->_TextBox).x;
    double typed = 0;
    // The limit of one second keeps the loop from running for ever if the typing stalls.
    while (talk->_Text->text().size() < 10 && typed < 1) {
        h.Step(kFrame);
        typed += kFrame;
        const float width = SizeOf(talk->_TextBox).x;
        EXPECT_GE(width, lastWidth) << "the box only grows while the line types";
        lastWidth = width;
    }
    // Nine waits of 0.05 s come before the tenth character.
    EXPECT_NEAR(typed, 0.45, 0.06);
    EXPECT_EQ(talk->_Text->text(), "0123456789");

    // The last character comes at about 0.45 s, so the bubble should go at about 2.45 s. The
    // checks at 2.4 s and 2.65 s stand on either side of that.
    Run(2.4 - typed);
    EXPECT_NE(engine::GameObject::Find(battle::B_UIManager::TalkName(*unit)), nullptr) << "still read at 2.4 s";
    Run(0.25);
    EXPECT_EQ(engine::GameObject::Find(battle::B_UIManager::TalkName(*unit)), nullptr) << "gone 2 s after the last character";
    EXPECT_EQ(Bubbles(), 0);
}

TEST_F(TalkTest, TheBoxFollowsTheTextWidthWithin30To100AndWrapsLongLines) {
    battle::BattleUnit* unit = Speaker(Side::Alians);
    // Wide letters far beyond the greatest width of 100, so this case must wrap.
    const std::string longLine(60, 'w');
    struct Case {
        const char* name;
        std::string line;
        bool wraps;
    } cases[] = {{"one narrow character", "i", false}, {"a short word", "tank", false}, {"a long line", longLine, true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The bubble is made with an empty line and the text is set by hand afterwards, so the
        // size can be checked at once without waiting for the typing.
        Talk* talk = ui->MakeTalk(unit, "");
        talk->_Text->SetText(c.line);
        talk->SetTextBoxSize();
        const float natural = talk->_Text->preferredWidth();
        const engine::Vec2 text = SizeOf(talk->_Text);
        EXPECT_FLOAT_EQ(text.x, std::clamp(natural, Talk::kMinWidth, Talk::kMaxWidth));
        EXPECT_FLOAT_EQ(text.y, talk->_Text->PreferredHeightAt(text.x));
        // The box is the text plus fixed margins: a text 30 wide, the least allowed, gives a box
        // 50 wide.
        EXPECT_EQ(SizeOf(talk->_TextBox), (engine::Vec2{text.x + 20, text.y + 30}));
        // At a width of 1000 the short texts do not wrap, so this is the height of a single line
        // to compare with.
        const float oneLine = talk->_Text->PreferredHeightAt(1000);
        if (c.wraps) {
            EXPECT_FLOAT_EQ(text.x, 100);
            EXPECT_GT(text.y, 2 * oneLine) << "60 wide letters take several lines at width 100";
        } else {
            EXPECT_FLOAT_EQ(text.y, oneLine);
        }
    }
    // No frame has run since the loop began, so all three bubbles are still there and the first
    // child is the one with the narrow character.
    EXPECT_FLOAT_EQ(SizeOf(ui->_Talk_Layer->GetChild(0)->gameObject()->GetComponent<Talk>()->_Text).x, 30)
        << "a single narrow character still gets the least width";
}

TEST_F(TalkTest, TheFrameSitsHigherOverAnEnemyThanOverAnOwnUnit) {
    // The frame has the same x on both sides; over an enemy it is 51 units higher, at 63 against
    // 12.
    struct Case {
        Side side;
        engine::Vec3 frame;
    } cases[] = {{Side::Alians, {-25, 12, 0}}, {Side::Enemy, {-25, 63, 0}}};
    for (const Case& c : cases) {
        battle::BattleUnit* unit = Speaker(c.side);
        // A place away from the origin, so a bubble left at its default position would be noticed.
        unit->transform()->SetPosition({40, -70, 0});
        Talk* talk = ui->MakeTalk(unit, "가");
        EXPECT_EQ(talk->_Viewport->localPosition(), c.frame) << static_cast<int>(c.side);
        EXPECT_EQ(talk->transform()->position(), unit->transform()->position()) << "the bubble stands at its unit";
    }
}

TEST_F(TalkTest, AUnitSaysNothingNewWhileItsBubbleIsShownAndAHiddenEnemyNothingAtAll) {
    battle::BattleUnit* unit = Speaker(Side::Alians);
    controller->SetTalk(*unit, Define::SpeechType::Attack);
    ASSERT_EQ(Bubbles(), 1);
    auto* first = ui->_Talk_Layer->GetChild(0)->gameObject()->GetComponent<Talk>();
    controller->SetTalk(*unit, Define::SpeechType::Attack);
    EXPECT_EQ(Bubbles(), 1) << "one bubble per unit at a time";
    Run(0.6);
    EXPECT_EQ(first->_Text->text(), "돌격하라") << "the first line typed on, not restarted";

    battle::BattleUnit* other = Speaker(Side::Alians);
    controller->SetTalk(*other, Define::SpeechType::Attack);
    EXPECT_EQ(Bubbles(), 2) << "another unit speaks beside it";

    // The first bubble is due to go at about 2.15 s and the second, begun at 0.6 s, at about 2.75
    // s. This run ends at 3 s, after both.
    Run(2.4);
    EXPECT_EQ(Bubbles(), 0);
    controller->SetTalk(*unit, Define::SpeechType::Attack);
    EXPECT_EQ(Bubbles(), 1) << "a new line once the last bubble is gone";
    // Lets the new bubble expire too, so the fog checks start from an empty layer.
    Run(2.6);

    // Under the fog an enemy seen by its own side only keeps quiet; revealed, it speaks.
    ui->_VisionSystem = engine::GameObject::Create("Fog", root->transform())->AddComponent<Fog::Vision::VisionSystem>();
    battle::BattleUnit* enemy = Speaker(Side::Enemy);
    // With 2 the enemy is hidden from the player and makes no bubble; with 3 the same call makes
    // one.
    enemy->fog_player = 2;
    controller->SetTalk(*enemy, Define::SpeechType::Attack);
    EXPECT_EQ(Bubbles(), 0);
    enemy->fog_player = 3;
    controller->SetTalk(*enemy, Define::SpeechType::Attack);
    EXPECT_EQ(Bubbles(), 1);
}

TEST_F(TalkTest, AJapanesePlayerReadsTheJapaneseFaceWithWiderLineSpacing) {
    amisc_test::FakeLocalizing texts;
    struct Case {
        const char* language;
        bool japaneseFace;
        float spacing;
    } cases[] = {{"Japanese", true, 1.1f}, {"Korean", false, 1.0f}, {"English", false, 1.0f}};
    battle::BattleUnit* unit = Speaker(Side::Alians);
    for (const Case& c : cases) {
        // The language is set before the bubble is made, and each bubble is checked against the
        // language of its own pass.
        texts.languageName = c.language;
        Talk* talk = ui->MakeTalk(unit, "a");
        EXPECT_EQ(talk->_Text->font(), c.japaneseFace ? texts.ttg : texts.nanum) << c.language;
        EXPECT_FLOAT_EQ(talk->_Text->lineSpacing(), c.spacing) << c.language;
    }
}

TEST_F(TalkTest, TheTypingAndTheBubblesLifeStopWhileTheBattleIsPaused) {
    battle::BattleUnit* unit = Speaker(Side::Enemy);
    Talk* talk = ui->MakeTalk(unit, "abc");
    // Less than one typing wait of 0.05 s, so the battle is paused with just the first character
    // shown.
    Run(0.02);
    engine::Time::SetTimeScale(0);
    Run(5);
    EXPECT_EQ(talk->_Text->text(), "a") << "no character while paused";
    engine::Time::SetTimeScale(1);
    // Two more characters need about 0.1 s of game time, so 0.2 s is enough once the clock runs
    // again.
    Run(0.2);
    EXPECT_EQ(talk->_Text->text(), "abc");
    engine::Time::SetTimeScale(0);
    Run(5);
    EXPECT_EQ(Bubbles(), 1) << "the bubble outlives a long pause";
    engine::Time::SetTimeScale(1);
    // The five paused seconds do not count. The game time is now about 2.3 s, past the 2.1 s at
    // which a line of three characters goes away.
    Run(2.1);
    EXPECT_EQ(Bubbles(), 0);
}

}  // namespace
}  // namespace battle_test
