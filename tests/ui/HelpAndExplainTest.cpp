/*
 * Checks when the help popup may open and which popup explains an item. Probe popups stand in for
 * the real ones and note each feed in a journal, which the tests count. Whether a help page was
 * seen is kept as one bit in the preferences, and the page's place in the localized list picks the
 * bit. The tests vary that state together with the user's tutorial flags and the fake tutorial
 * guides, then call OpenHelp and look at the journal.
 */
#include "UiTestSupport.h"

#include "data/PlayerPrefsKey.h"
#include "data/ServerData.h"
#include "engine/prefs/Prefs.h"

#include <climits>

using namespace uitest;
using Define::Popup;

namespace {

// Records the page as seen and shows it, as the help popup does.
class HelpProbe : public ProbePopup, public ui::feed::HelpPopup {
public:
    using ProbePopup::ProbePopup;
    // Saving here is what lets a later request find the page already seen; without it the tests of
    // repeated requests would open it each time.
    void SetInfo(const std::string& id) override {
        Save(FindIndex(id));
        Feed(id);
    }
};

class ExplainProbe : public ProbePopup, public ui::feed::ItemExplainPopup {
public:
    using ProbePopup::ProbePopup;
    void SetInfo(const std::string& m_id) override { Feed(m_id); }
};

class ChArExplainProbe : public ProbePopup, public ui::feed::ChArExplainPopup {
public:
    using ProbePopup::ProbePopup;
    void SetInfo(const std::string& m_id) override { Feed(m_id); }
};

class HelpPages : public ::testing::Test {
protected:
    void SetUp() override {
        // The global points at a fixture member, so TearDown has to clear it before the store goes
        // away.
        ServerData::Instance = &store;
        auto& pages = store.Dic_LocalizeInfo[ui::feed::HelpPopup::kPageKind];
        // The ids skip on purpose from pt0003 to pt0009: a page's bit comes from its place in the
        // list and not from the number in its id.
        for (const char* id : {"pt0001", "pt0002", "pt0003", "pt0009"}) {
            auto row = engine::MakeRef<Localize_Info>();
            row->key = id;
            pages.push_back(row);
        }
        store.User = engine::MakeRef<User_Info>();
        // The default state is a finished tutorial, so the tests that need it unfinished set this
        // back to 0.
        store.User->is_tuto = 1;
        store.User->tuto_num = 8;
        RegisterProbe<HelpProbe>(Popup::Help, &journal);
        RegisterProbe<ExplainProbe>(Popup::ItemExplain, &journal);
        RegisterProbe<ChArExplainProbe>(Popup::ChArExplain, &journal);
        m = MakeMenuScreen().popups;
    }
    void TearDown() override { ServerData::Instance = nullptr; }

    int Opened(const std::string& id) { return journal.Count("HelpPopup feed " + id); }
    int HelpBits() { return engine::Prefs::GetInt(Define::PlayerPrefsKey::Help, 0); }

    Journal journal;
    ServerData store;
    FakeTutorial tutorial;
    engine::testing::Harness h;
    PopupManager* m = nullptr;
};

TEST_F(HelpPages, AScreensOwnRequestShowsAPageOnceAndTheHelpButtonAlways) {
    // The second argument marks a request from the help button, which ignores the seen bit; the
    // third forces the page open.
    m->OpenHelp("pt0009", false, false);
    EXPECT_EQ(Opened("pt0009"), 1);
    EXPECT_EQ(HelpBits(), 8) << "the fourth page owns the bit 2^3";
    m->ClosePopup();

    m->OpenHelp("pt0009", false, false);
    EXPECT_EQ(Opened("pt0009"), 1) << "seen already";
    EXPECT_TRUE(m->Stack_Popup.empty());
    m->OpenHelp("pt0009", true, false);
    EXPECT_EQ(Opened("pt0009"), 2);
    m->ClosePopup();

    m->OpenHelp("pt0002", false, false);
    EXPECT_EQ(Opened("pt0002"), 1) << "another page has its own bit";
    // Bits add up: 8 for pt0009 at index 3 and 2 for pt0002 at index 1 make 10.
    EXPECT_EQ(HelpBits(), 10);
}

TEST_F(HelpPages, NothingOpensBeforeTheTutorialIsOverOrWhileTheTutorialRunsUnlessForced) {
    ui::ScopedService<ui::TutorialGuides> reg(&tutorial);
    // Bit 3 marks the help guide as done. Otherwise the requests below would start that guide and
    // not open the page.
    tutorial.completed = 1 << 3;
    store.User->is_tuto = 0;
    m->OpenHelp("pt0001", true, false);
    EXPECT_EQ(Opened("pt0001"), 0);
    m->OpenHelp("pt0001", false, true);
    EXPECT_EQ(Opened("pt0001"), 1) << "forced";
    m->ClosePopup();

    store.User->is_tuto = 1;
    // Each flag alone must hold back even the help button, so they are switched on one at a time.
    for (bool* running : {&tutorial.trigger, &tutorial.goTo}) {
        *running = true;
        m->OpenHelp("pt0001", true, false);
        EXPECT_EQ(Opened("pt0001"), 1);
        *running = false;
    }
    m->OpenHelp("pt0001", true, false);
    EXPECT_EQ(Opened("pt0001"), 2);
    EXPECT_TRUE(tutorial.started.empty());
}

TEST_F(HelpPages, UntilTheHelpGuideHasRunTheFirstRequestGoesThroughIt) {
    ui::ScopedService<ui::TutorialGuides> reg(&tutorial);
    m->OpenHelp("pt0003", true, false);
    // The guide is started with its number and the page asked for, and it opens the page itself
    // later. The request that started it opens nothing.
    EXPECT_EQ(tutorial.started, std::vector<std::string>{"3 pt0003"});
    EXPECT_EQ(Opened("pt0003"), 0);
    EXPECT_TRUE(m->Stack_Popup.empty());

    // The guide opens it forced in its course, and completes.
    m->OpenHelp("pt0003", false, true);
    EXPECT_EQ(Opened("pt0003"), 1);
    m->ClosePopup();
    tutorial.completed = 1 << 3;
    m->OpenHelp("pt0003", false, false);
    // The forced opening saved the page's bit too, so an ordinary request after the guide doesn't
    // show it again.
    EXPECT_EQ(Opened("pt0003"), 1) << "seen in the guide";
    EXPECT_EQ(tutorial.started.size(), 1u);
}

// Index 30 is the last with a bit of its own in a positive int. From 31 on the mask is INT_MAX,
// and a page not found, index -1, gets the mask 0.
TEST_F(HelpPages, PageBitsFollowTheListAndSaturateFrom31) {
    EXPECT_EQ(ui::feed::HelpPopup::SaveMask(-1), 0);
    EXPECT_EQ(ui::feed::HelpPopup::SaveMask(0), 1);
    EXPECT_EQ(ui::feed::HelpPopup::SaveMask(30), 1 << 30);
    EXPECT_EQ(ui::feed::HelpPopup::SaveMask(31), INT_MAX);
    EXPECT_EQ(ui::feed::HelpPopup::FindIndex("pt0009"), 3);
    EXPECT_EQ(ui::feed::HelpPopup::FindIndex("pt0004"), -1);
    // 5 is binary 101, so the first and third pages count as seen and the second doesn't.
    engine::Prefs::SetInt(Define::PlayerPrefsKey::Help, 5);
    EXPECT_TRUE(ui::feed::HelpPopup::CheckSave("pt0001"));
    EXPECT_FALSE(ui::feed::HelpPopup::CheckSave("pt0002"));
    EXPECT_TRUE(ui::feed::HelpPopup::CheckSave("pt0003"));
    // -1 has all bits set, yet a page outside the list has the mask 0 and matches none of them.
    engine::Prefs::SetInt(Define::PlayerPrefsKey::Help, -1);
    EXPECT_FALSE(ui::feed::HelpPopup::CheckSave("pt0004")) << "a page not in the list is never seen";
}

// The number after the prefix decides. For "ch" the popup with stats ends at 0999. For "ar" it
// covers up to 4999 and again from 9000, with the plain one between. A bare "ch" without a number
// goes to the plain popup.
TEST_F(HelpPages, ExplanationsOfCommandersAndArmoryWithStatsGoToTheirOwnPopup) {
    const struct {
        const char* id;
        Popup popup;
    } cases[] = {
        {"ch0999", Popup::ChArExplain}, {"ch1000", Popup::ItemExplain}, {"ar4999", Popup::ChArExplain},
        {"ar5000", Popup::ItemExplain}, {"ar8999", Popup::ItemExplain}, {"ar9000", Popup::ChArExplain},
        {"sc0001", Popup::ItemExplain}, {"ch", Popup::ItemExplain},     {"sk0001", Popup::ItemExplain},
    };
    for (const auto& c : cases) EXPECT_EQ(PopupManager::ExplainPopupFor(c.id), c.popup) << c.id;

    m->OpenItemExplain("ar9000");
    EXPECT_EQ(journal.Count("ChArExplainPopup feed ar9000"), 1);
    m->OpenItemExplain("sc0001");
    EXPECT_EQ(journal.Count("ItemExplainPopup feed sc0001"), 1);
    EXPECT_EQ(m->Stack_Popup, (std::vector<int>{45, 41})) << "an explanation covers the popup it came from";
}

}  // namespace
