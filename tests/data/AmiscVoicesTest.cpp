/*
 * Checks how Amisc picks battle speech, voice clips and the gender word, with rows placed in the
 * store and random draws fixed in advance. A speech call first draws a roll against the chance of
 * its moment and only then a line index, while a voice call draws just the clip index. Script
 * installs a ScriptedRandom that counts its draws in the fixture, so it must run before the calls
 * whose draws a test checks. The results "0" and "" mean different things and are compared
 * exactly.
 */
#include <gtest/gtest.h>

#include <deque>
#include <memory>
#include <string>
#include <vector>

#include "data/AmiscVoices.h"
#include "data/ServerData.h"
#include "engine/core/Random.h"
#include "tests/data/FakeLocalizing.h"
#include "tests/data/StoreFixture.h"

namespace {

using namespace Define;

// Hands out the values it was given, in order; counts what was drawn.
class ScriptedRandom final : public engine::RandomSource {
public:
    // The counter lives outside, because the source is handed over to engine::Random while the
    // test goes on reading the count.
    explicit ScriptedRandom(std::deque<uint32_t> values, int* drawn) : values_(std::move(values)), drawn_(drawn) {}
    uint32_t Next() override {
        // Counts before the empty check, so a draw beyond the script is counted as well as
        // reported.
        ++*drawn_;
        if (values_.empty()) {
            ADD_FAILURE() << "more random values drawn than scripted";
            return 0;
        }
        const uint32_t v = values_.front();
        values_.pop_front();
        return v;
    }

private:
    std::deque<uint32_t> values_;
    int* drawn_;
};

// The lists of ch0007 differ in length and some stay empty; en0000 is the row that commanders
// without their own fall back to.
class AmiscVoicesTest : public StoreFixture {
protected:
    void SetUp() override {
        StoreFixture::SetUp();
        CharacterSpeech_Info own;
        own.cha_id = "ch0007";
        own.attack_jp = {"攻撃0", "攻撃1", "攻撃2"};
        own.attack_kr = {"공격0", "공격1", "공격2"};
        own.attack_en = {"attack"};
        own.damage_jp = {"被弾0", "被弾1"};
        own.damage_kr = {"피격0", "피격1"};
        own.dead_jp = {"撃破0", "撃破1"};
        own.dead_kr = {"격파0", "격파1"};
        CharacterSpeech_Info shared;
        shared.cha_id = "en0000";
        // Only Korean attack lines are filled, so a death line or a Japanese one finds an empty
        // list.
        shared.attack_kr = {"모두의 공격"};
        store.List_CharacterSpeech = {{Row(own), Row(shared)}};
        CharacterVoice_Info voice;
        voice.cha_id = "ch0007";
        voice.type_1 = {"v_sel_0.wav", "v_sel_1.wav"};
        voice.type_7 = {"v_skill.wav"};
        store.List_CharacterVoice = {{Row(voice)}};
    }
    void TearDown() override {
        // Takes the scripted source out before the fixture goes, since it points at the drawn
        // member.
        engine::Random::SetSource(nullptr);
        StoreFixture::TearDown();
    }
    // The values the next draws return.
    void Script(std::deque<uint32_t> values) {
        drawn = 0;
        engine::Random::SetSource(std::make_unique<ScriptedRandom>(std::move(values), &drawn));
    }

    amisc_test::FakeLocalizing sheet;
    int drawn = 0;
};

TEST_F(AmiscVoicesTest, SpeechShowsALineOnlyBelowTheChanceOfItsMoment) {
    struct Case {
        SpeechType type;
        uint32_t roll;
        const char* expected;
    };
    const std::vector<Case> cases = {
        {SpeechType::Dead, 0, "격파1"},   {SpeechType::Dead, 49, "격파1"},  {SpeechType::Dead, 50, "0"},
        {SpeechType::Dead, 99, "0"},      {SpeechType::Hit, 9, "피격1"},    {SpeechType::Hit, 10, "0"},
        {SpeechType::Attack, 9, "공격1"}, {SpeechType::Attack, 10, "0"},
    };
    for (const Case& c : cases) {
        Script({c.roll, 1});
        EXPECT_EQ(Amisc::GetSpeech("ch0007", c.type), c.expected) << static_cast<int>(c.type) << " roll " << c.roll;
        // A roll that shows nothing draws no line.
        EXPECT_EQ(drawn, std::string(c.expected) == "0" ? 1 : 2) << static_cast<int>(c.type) << " roll " << c.roll;
    }
}

TEST_F(AmiscVoicesTest, SpeechSpeaksTheLanguageAndTheDrawnLine) {
    Script({3, 2});
    EXPECT_EQ(Amisc::GetSpeech("ch0007", SpeechType::Attack), "공격2");
    sheet.languageName = "Japanese";
    Script({3, 0});
    EXPECT_EQ(Amisc::GetSpeech("ch0007", SpeechType::Attack), "攻撃0");
}

TEST_F(AmiscVoicesTest, CommandersWithoutLinesSpeakTheSharedOnesAndEmptyListsSayNothing) {
    Script({0, 0});
    EXPECT_EQ(Amisc::GetSpeech("ch0099", SpeechType::Attack), "모두의 공격");
    // A single value is enough: with an empty list no index is drawn, and a second draw would fail
    // the test.
    Script({0});
    EXPECT_EQ(Amisc::GetSpeech("ch0099", SpeechType::Dead), "0") << "the shared row has no death lines";
    sheet.languageName = "Japanese";
    Script({0});
    EXPECT_EQ(Amisc::GetSpeech("ch0099", SpeechType::Attack), "0");

    CharacterSpeech_Info silent;
    silent.cha_id = "ch0007";
    store.List_CharacterSpeech = {{Row(silent)}};
    Script({0});
    EXPECT_EQ(Amisc::GetSpeech("ch0099", SpeechType::Hit), "0") << "no row and no shared row";
    Script({0});
    EXPECT_EQ(Amisc::GetSpeech("ch0007", static_cast<SpeechType>(3)), "") << "not a moment";
}

TEST_F(AmiscVoicesTest, AVoiceIsTheDrawnClipOfItsMomentWithoutItsExtension) {
    Script({1});
    EXPECT_EQ(Amisc::GetVoice("ch0007", VoiceType::Select), "v_sel_1");
    Script({0});
    EXPECT_EQ(Amisc::GetVoice("ch0007", VoiceType::Skill), "v_skill");

    // No values are scripted, so a draw for an empty list, an absent row or an unknown type would
    // fail at once.
    Script({});
    EXPECT_EQ(Amisc::GetVoice("ch0007", VoiceType::Victory), "") << "an empty list names no clip";
    EXPECT_EQ(Amisc::GetVoice("ch0099", VoiceType::Select), "") << "no voice row";
    EXPECT_EQ(Amisc::GetVoice("ch0007", static_cast<VoiceType>(7)), "") << "not a moment";
    EXPECT_EQ(drawn, 0);
}

TEST(AmiscGenderTest, TheGenderWordPicksTheCutInImages) {
    struct Case {
        const char* id;
        const char* word;
    };
    // The empty id gets the same word as ch0002, and ch0064 has one of its own.
    for (const Case& c : std::vector<Case>{{"ch0064", "deautica"},
                                           {"ch0065", "man"},
                                           {"ch0001", "man"},
                                           {"ch0031", "man"},
                                           {"ch0002", "woman"},
                                           {"ch0066", "woman"},
                                           {"", "woman"}})
        EXPECT_EQ(Amisc::GetGender(c.id), c.word) << c.id;
}

}  // namespace
