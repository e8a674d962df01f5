// The medal popup and the commander and armory explanation on the sample game's commander screen:
// the returning player's three free medals, the ch0002 who wears none.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "commanders/ChArExplainPopup.h"
#include "commanders/CharBotInfo.h"
#include "commanders/CharList.h"
#include "commanders/CharRules.h"
#include "commanders/MedalPopup.h"
#include "commanders/WearMedalItem.h"
#include "data/AmiscTexts.h"
#include "data/ServerData.h"
#include "engine/core/Log.h"
#include "engine/ui/RawImage.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "tests/commanders/CommanderScreenFixture.h"
#include "tests/net/NetTestSupport.h"
#include "ui/InfiniteScroll.h"

using cmdtest::CommanderScreen;
using menutest::Field;
using nettest::RequestsTo;

namespace {

// Shared steps for the medal tests. A test arranges the store first, opens the popup through
// OpenMedals, then compares two sides: Row and State read what the store holds, RowShowing and
// Listed read what the popup shows. Keeping them apart lets a test catch a store that was patched
// while the screen was not, or the reverse.
class Medals : public CommanderScreen {
protected:
    // Reuses the commander list when it is already the current panel, so a test can call this in a
    // loop, and opens it from scratch otherwise. Returns null if the list does not open or the top
    // popup is not a MedalPopup, so callers assert on the result before using it.
    MedalPopup* OpenMedals(int seq) {
        const bool here = PanelManager::Instance->Cur_Panel == static_cast<int>(Define::Panel::CharacterList);
        CharacterPanel* panel = here ? Panel() : OpenList();
        if (!panel) return nullptr;
        Select(seq);
        // An EXPECT, because gtest's ASSERT macros return void and cannot stand in a function that
        // returns a pointer.
        EXPECT_TRUE(d->Tap(panel->widgets._CharList->widgets._Button_Medal));
        // The popup's pop-in.
        w->h.StepSeconds(0.5);
        engine::GameObject* top = PopupManager::Instance->GetPopup();
        return top ? top->GetComponent<MedalPopup>() : nullptr;
    }
    // The seq must belong to an owned commander, since the lookup's result is dereferenced
    // directly. The reference lets a test write the row before the screen reads it.
    static UserCharInven_Info& Row(int seq) { return *commanders::FindOwned(Store(), seq); }
    // Gives -1 for a medal the store lacks, so a missing medal cannot pass for a free one, whose
    // state is 0.
    static int State(int medal) {
        for (const auto& m : Store().List_User_Medal)
            if (m->seq == medal) return m->equip_state;
        return -1;
    }
    // Searches by medal because the scroll reuses its row objects, so an index says nothing
    // lasting about the medal shown. Inactive rows and rows without a medal are passed over; null
    // means that no visible row shows it.
    static MedalListItem* RowShowing(MedalPopup* popup, int medal) {
        for (int i = 0; i < popup->widgets._Scroll->itemCount(); ++i)
            if (auto* row = popup->widgets._Scroll->ItemAt(i)->GetComponent<MedalListItem>())
                if (row->gameObject()->activeSelf() && row->inven && row->inven->seq == medal) return row;
        return nullptr;
    }
    // Keeps the popup's own order, so comparing the result with a vector checks the sorting as
    // well as the content.
    static std::vector<int> Listed(MedalPopup* popup) {
        std::vector<int> out;
        for (const auto& m : popup->List_UnEquipMedal) out.push_back(m->seq);
        return out;
    }
};

// Runs four cases through one store and one server, and follows each from the taps to the request,
// then to the commander's row, the medals' states and the popup. The cases do not build on one
// another, because the worn slots and states are set again at the start of each.
TEST_F(Medals, TakeOnChangeAndTakeOffPatchTheStoreAndTheScreen) {
    struct Case {
        const char* name;
        int worn1, worn2;  // before
        int slot;          // the worn slot chosen, 0 none
        int medal;         // the free medal chosen, 0 none (take-off)
        int sentSlot;
        int after1, after2;
        bool closes;
    };
    // In the first case slot 1 is empty, slot 2 holds 2000192 and no slot is tapped, so medal
    // 2000191 must go out with slot 1 and leave the pair 2000191, 2000192. In the last case medal
    // 0 means both that no row is tapped and that the request must carry "0".
    const Case cases[] = {
        {"take-on fills the first empty slot", 0, 2000192, 0, 2000191, 1, 2000191, 2000192, true},
        {"take-on into a chosen empty slot", 0, 0, 2, 2000190, 2, 0, 2000190, true},
        {"change swaps the chosen slot's medal", 2000190, 0, 1, 2000191, 1, 2000191, 0, true},
        {"take-off empties the chosen slot", 2000190, 2000192, 1, 0, 1, 0, 2000192, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // A medal's state and the commander's slots describe the same fact twice and have to agree
        // before the popup opens. For the first case this gives 2000192 state 1 and leaves 2000190
        // and 2000191 at 0.
        for (const auto& m : Store().List_User_Medal) m->equip_state = m->seq == c.worn1 || m->seq == c.worn2 ? 1 : 0;
        Row(2000110).md_seq_1 = c.worn1;
        Row(2000110).md_seq_2 = c.worn2;
        MedalPopup* popup = OpenMedals(2000110);
        ASSERT_NE(popup, nullptr);
        // Slots count from 1 in the cases and the request but from 0 in the widgets, so slot 2 is
        // _Medal[1].
        if (c.slot) {
            ASSERT_TRUE(d->Tap(popup->widgets._Medal[static_cast<size_t>(c.slot - 1)]->widgets._Button_Medal));
        }
        if (c.medal) {
            MedalListItem* row = RowShowing(popup, c.medal);
            ASSERT_NE(row, nullptr);
            ASSERT_TRUE(d->Tap(row->widgets._Button));
            EXPECT_TRUE(row->widgets._Image_Select->activeSelf());
        }
        // Drops what opening the popup and earlier cases sent, so that front() below is the
        // request of this press.
        rs.ClearRequests();
        ASSERT_TRUE(d->Tap(c.medal ? popup->widgets._Button_TakeOn : popup->widgets._Button_TakeOff));
        ASSERT_TRUE(w->h.RunUntil([&] { return !RequestsTo(rs, "user/user_medal_equip_state").empty(); }, 10, "the request"));
        const auto sent = RequestsTo(rs, "user/user_medal_equip_state").front();
        EXPECT_EQ(Field(sent, "cha_seq"), "2000110");
        EXPECT_EQ(Field(sent, "medal_seq"), std::to_string(c.medal));
        EXPECT_EQ(Field(sent, "slot_num"), std::to_string(c.sentSlot));
        // The request being out does not mean its answer has been applied, so the store is read
        // after this and not before.
        Settle();
        EXPECT_EQ(Row(2000110).md_seq_1, c.after1);
        EXPECT_EQ(Row(2000110).md_seq_2, c.after2);
        // Checks the medal that left as well as the one that came: in the change case 2000190 must
        // fall back to 0 while 2000191 rises to 1.
        for (int m : {2000190, 2000191, 2000192})
            EXPECT_EQ(State(m), m == c.after1 || m == c.after2 ? 1 : 0) << m;
        // The popup manager is asked anew, since the take-on cases expect the popup to be gone and
        // the earlier pointer should not be relied on for that.
        const bool open = PopupManager::Instance->GetPopup() && PopupManager::Instance->GetPopup()->GetComponent<MedalPopup>();
        EXPECT_EQ(open, !c.closes);
        // The panel behind the popup must follow too: its first slot shows the empty mark exactly
        // when slot 1 ends at 0, as in the second and fourth cases.
        EXPECT_EQ(Panel()->widgets._CharBotInfo->widgets._Medal[0]._Obj_None->activeSelf(), c.after1 == 0);
        // After a take-off the popup stays open and so has to refresh in place. The slot loses its
        // medal and its selection, and 2000190 joins 2000191 in the free list, while 2000192 stays
        // out because slot 2 still wears it.
        if (!c.closes) {
            EXPECT_EQ(popup->widgets._Medal[0]->md_inven, nullptr);
            EXPECT_FALSE(popup->widgets._Medal[0]->widgets._Obj_Select->activeSelf());
            EXPECT_EQ(Listed(popup), (std::vector<int>{2000190, 2000191}));
            PopupManager::Instance->ClosePopup();
            w->h.StepFrames(2);
        }
    }
}

// Fills both slots and leaves 2000192 as the one free medal, then presses the buttons with too
// little chosen. A missing medal or slot gets its own alert; a medal without a slot has no empty
// slot to fall into.
TEST_F(Medals, MissingChoicesAlertAndBothSlotsFullSendNothing) {
    Row(2000110).md_seq_1 = 2000190;
    Row(2000110).md_seq_2 = 2000191;
    for (const auto& m : Store().List_User_Medal) m->equip_state = m->seq == 2000192 ? 0 : 1;
    MedalPopup* popup = OpenMedals(2000110);
    ASSERT_NE(popup, nullptr);
    // Cleared once before the first press, so the final check for no request covers the two
    // alerted presses as well.
    rs.ClearRequests();
    ASSERT_TRUE(d->Tap(popup->widgets._Button_TakeOn));
    EXPECT_EQ(AlertText(), Key("장착 메달 선택"));
    // The first alert has to go before the next press, otherwise the following AlertText could
    // read the old one.
    PopupManager::Instance->CloseAlert();
    ASSERT_TRUE(d->Tap(popup->widgets._Button_TakeOff));
    EXPECT_EQ(AlertText(), Key("해제 메달 선택"));
    PopupManager::Instance->CloseAlert();
    ASSERT_TRUE(d->Tap(RowShowing(popup, 2000192)->widgets._Button));
    ASSERT_TRUE(d->Tap(popup->widgets._Button_TakeOn));
    Settle();
    EXPECT_TRUE(RequestsTo(rs, "user/user_medal_equip_state").empty()) << "both full, no slot chosen";
}

// The popup must remember the pressed medal by its seq and not by its row. The test presses
// 2000190, scrolls until that row shows something else, and expects the request to name 2000190
// still.
TEST_F(Medals, TheChosenMedalIsTheOnePressedEvenAfterItsRowIsRecycled) {
    // Enough free medals that the rows are reused as the list scrolls.
    for (int i = 0; i < 20; ++i) {
        auto m = engine::MakeRef<UserMedal_Info>();
        m->seq = 2000900 + i;
        m->medal_id = "md0002";
        Store().List_User_Medal.push_back(m);
    }
    MedalPopup* popup = OpenMedals(2000110);
    ASSERT_NE(popup, nullptr);
    MedalListItem* row = RowShowing(popup, 2000190);
    ASSERT_NE(row, nullptr);
    ASSERT_TRUE(d->Tap(row->widgets._Button));
    EXPECT_EQ(popup->Select_MedalSeq, 2000190);
    // Scroll far down: the pressed row now shows another medal and no longer carries the mark.
    engine::RectTransform* content = engine::RectTransform::Of(popup->widgets._Scroll->gameObject());
    // Moves the content far enough for the scroll to hand its rows to other medals; the frames
    // after it give the scroll time to do so.
    content->SetAnchoredPosition({0, 1400});
    w->h.StepFrames(4);
    // Proves that the row really was reused. If it still showed 2000190, the checks that follow
    // would pass without testing anything.
    ASSERT_NE(row->inven, nullptr);
    EXPECT_NE(row->inven->seq, 2000190);
    EXPECT_FALSE(row->widgets._Image_Select->activeSelf()) << "the mark follows the medal, not the row";
    rs.ClearRequests();
    ASSERT_TRUE(d->Tap(popup->widgets._Button_TakeOn));
    ASSERT_TRUE(w->h.RunUntil([&] { return !RequestsTo(rs, "user/user_medal_equip_state").empty(); }, 10, "the request"));
    EXPECT_EQ(Field(RequestsTo(rs, "user/user_medal_equip_state").front(), "medal_seq"), "2000190");
}

TEST_F(Medals, EffectLinesSignAsTheStatRuleAddsAndAMissingMedalShowsAnEmptySlot) {
    // Adds effects that differ in id and is_add_type but share the stat st0001, so a difference in
    // sign can come from the type alone.
    auto effect = [&](const char* id, int add) {
        auto e = engine::MakeRef<MedalEffect_Info>();
        e->id = id;
        e->st_id = "st0001";
        e->is_add_type = add;
        Store().List_MedalEffect.push_back(e);
    };
    effect("meT1", 1);
    effect("meT2", 2);
    effect("meT3", 3);
    effect("meT4", 4);
    // The stat's name is read from the text table, so the expected lines hold whatever that text
    // says.
    const std::string stat = Define::Amisc::GetLocalizedString(Define::Localized::STATS, "st0001", false);
    // Types 1 and 3 write a plus, types 2 and 4 a minus, and percent 1 appends the sign: meT4 with
    // percent 1 and param 3 reads as the stat's name followed by " -3%".
    const struct {
        const char* id;
        int percent, param;
        std::string line;
    } cases[] = {
        {"meT1", 1, 5, stat + " +5%"}, {"meT2", 0, 20, stat + " -20"}, {"meT3", 0, 7, stat + " +7"},
        {"meT4", 1, 3, stat + " -3%"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(commanders::MedalEffectLine(Store(), engine::Str(c.id), c.percent, c.param).value_or("<none>"), c.line) << c.id;
    EXPECT_FALSE(commanders::MedalEffectLine(Store(), engine::Str("0"), 1, 5).has_value()) << "no effect";
    EXPECT_FALSE(commanders::MedalEffectLine(Store(), engine::Str("meNone"), 1, 5).has_value()) << "an effect the table lacks";

    // A slot naming a medal the store lacks is empty; the screen still opens and closes.
    Row(2000110).md_seq_1 = 4242;
    MedalPopup* popup = OpenMedals(2000110);
    ASSERT_NE(popup, nullptr);
    WearMedalItem* slot = popup->widgets._Medal[0];
    // md_seq_1 is not zero here, yet no medal is found for it, so the slot has to count as empty
    // and hide its picture and stat text.
    EXPECT_EQ(slot->md_inven, nullptr);
    EXPECT_FALSE(slot->widgets._Image_Medal->gameObject()->activeSelf());
    EXPECT_FALSE(slot->widgets._Text_Stat_01->gameObject()->activeSelf());
    ASSERT_TRUE(d->Tap(popup->widgets._Button_Cancel));
    w->h.StepFrames(2);
    EXPECT_EQ(PopupManager::Instance->GetPopup(), nullptr);
}

class Explain : public CommanderScreen {
protected:
    // Opens the explanation through the popup manager, with the commander list open beneath it,
    // since the id decides what is shown. Returns null if the list fails to open or another kind
    // of popup is on top.
    ChArExplainPopup* OpenExplain(const std::string& id) {
        if (!OpenList()) return nullptr;
        PopupManager::Instance->OpenItemExplain(id);
        w->h.StepFrames(2);
        engine::GameObject* top = PopupManager::Instance->GetPopup();
        return top ? top->GetComponent<ChArExplainPopup>() : nullptr;
    }
};

TEST_F(Explain, ACommanderShowsHisTableStatsAndSkill) {
    ChArExplainPopup* popup = OpenExplain("ch0005");
    ASSERT_NE(popup, nullptr);
    // The expected numbers come from the same table row the popup should read, so a change in the
    // sample data does not break the test.
    const Character_Info* c = commanders::CharacterOf(Store(), "ch0005");
    ASSERT_NE(c, nullptr);
    EXPECT_TRUE(popup->widgets._Obj_CharBox->activeSelf());
    EXPECT_FALSE(popup->widgets._Obj_ArmoryBox->activeSelf());
    EXPECT_TRUE(popup->widgets._Obj_Char->activeSelf());
    EXPECT_FALSE(popup->widgets._Image_Armory->gameObject()->activeSelf());
    EXPECT_EQ(popup->widgets._Text_CharStat[0]->text(), std::to_string(c->ap)) << "level 1 is the table's value";
    EXPECT_EQ(popup->widgets._Text_CharStat[2]->text(), std::to_string(c->smt));
    EXPECT_EQ(popup->widgets._Skill.sk_id, c->skill_id.str());
    EXPECT_TRUE(popup->widgets._Skill._Image_Skill->gameObject()->activeSelf());
    ASSERT_TRUE(d->Tap(popup->widgets._Button_Close));
    w->h.StepFrames(2);
    EXPECT_EQ(PopupManager::Instance->GetPopup(), nullptr);
}

// One popup is shown an armory, then an unknown commander, then an id of another family. Reusing
// it shows whether texts and boxes from the previous id are left behind.
TEST_F(Explain, AnArmoryWithTwoWeaponsHidesTheThirdRowAndAnUnknownIdShowsNothing) {
    // Copies an existing armory so that the fields not set here stay plausible, while the original
    // row keeps its values.
    auto armory = engine::MakeRef<Armory_Info>(*Store().List_Armory[0]);
    armory->id = "ar0999";
    // Above a thousand, so that the text must show the grouping: 12500 becomes "12,500".
    armory->hp = 12500;
    armory->wp_id_1 = Store().List_Weapon[0]->id;
    armory->wp_id_2 = Store().List_Weapon[1]->id;
    // The third id is filled in but names no weapon, so the row must be hidden because the lookup
    // fails, not because the field is empty.
    armory->wp_id_3 = "wp9999";
    Store().List_Armory.push_back(armory);
    ChArExplainPopup* popup = OpenExplain("ar0999");
    ASSERT_NE(popup, nullptr);
    EXPECT_FALSE(popup->widgets._Obj_CharBox->activeSelf());
    EXPECT_TRUE(popup->widgets._Obj_ArmoryBox->activeSelf());
    EXPECT_EQ(popup->widgets._Text_ArmoryStat[0]->text(), "12,500");
    EXPECT_TRUE(popup->widgets._Obj_Weapon[0]->activeSelf());
    EXPECT_TRUE(popup->widgets._Obj_Weapon[1]->activeSelf());
    EXPECT_FALSE(popup->widgets._Obj_Weapon[2]->activeSelf());

    // The "ch" id switches to the commander box even though no such commander exists, and the
    // texts must be blank.
    popup->SetInfo("ch0777");
    EXPECT_TRUE(popup->widgets._Obj_CharBox->activeSelf());
    EXPECT_EQ(popup->widgets._Text_Name->text(), "");
    EXPECT_EQ(popup->widgets._Text_CharStat[0]->text(), "");
    popup->SetInfo("sc1001");
    EXPECT_TRUE(popup->widgets._Obj_CharBox->activeSelf()) << "another family changes nothing";
}

}  // namespace
