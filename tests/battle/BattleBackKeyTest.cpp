// The battle's back key: in every state it closes the first open popup of its list through the
// popup's own handler, called by name, and with none open it pauses; the tutorial holds it back.
#include "tests/battle/BattleRig.h"

#include "battle/BattlePopups.h"
#include "battle/BattleScreen.h"
#include "battle/TopInfo.h"
#include "battle/DeployPanel.h"
#include "engine/core/GameObject.h"
#include "engine/testing/UiDriver.h"
#include "engine/ui/RectTransform.h"
#include "ui/OneButtonAlert.h"
#include "ui/widgets/ItemExplainPopup.h"

namespace {

using BackCase = battle::B_UIManager::BackCase;

// Runs on the full battle screen built over the rig's stage, since the key has to choose among
// popups that can be open together.
class BattleBackKeyTest : public battle_test::BattleRig {
protected:
    void SetUp() override {
        BattleRig::SetUp();
        BuildStage();
        store->User = battle_test::Row(User_Info{});
        // This pair of tutorial values lets the key act. With a lower step or is_tuto at 0 every
        // press would be held back and the list could not be tested.
        store->User->is_tuto = 1;
        store->User->tuto_num = 8;
        engine::RectTransform* canvas = engine::RectTransform::Create("Canvas", root->transform());
        canvas->SetSizeDelta({720, 1280});
        battle::BuildBattleScreen(*ui, canvas);
        h.Step();
    }

    // The automatic-deployment question, its answers recorded.
    void AskAuto() {
        // Either answer leaves its name in calls, so a test can tell that the popup's own cancel
        // handler ran and that it was not merely hidden.
        ui->_AutoPop->Open([this] { calls.push_back("AutoPop.OK"); }, [this] { calls.push_back("AutoPop.Cancel"); });
    }
    // Two overloads, because the plain alert is held as a bare GameObject while other popups are
    // components.
    static void Open(engine::GameObject* o) { o->SetActive(true); }
    static void Open(engine::Component* c) { c->gameObject()->SetActive(true); }
    static bool Shown(const engine::GameObject* o) { return o->activeSelf(); }
    static bool Shown(const engine::Component* c) { return c->gameObject()->activeSelf(); }

    std::vector<std::string> calls;
};

TEST_F(BattleBackKeyTest, TheFirstOpenPopupOfTheListIsClosedByItsHandlerElseThePausePopupOpens) {
    // A case opens its popups, names the branch the key should pick, and then judges the result.
    // Cases that also open the pause popup pin the order: the popup in front closes and the pause
    // popup stays.
    struct Case {
        const char* name;
        std::function<void()> open;
        BackCase expect;
        std::function<bool()> after;
    };
    // An empty calls means the auto-deployment question was not answered by mistake. For the
    // one-button alert, the back key counts as answer 1. The deployment panel's case hides the top
    // bar first, so that finding it shown again proves the panel's close handler ran.
    const std::vector<Case> cases = {
        {"the auto-deployment question over the pause popup",
         [&] { AskAuto(), Open(ui->_PausePop); }, BackCase::AutoPop,
         [&] { return calls == std::vector<std::string>{"AutoPop.Cancel"} && !Shown(ui->_AutoPop) && Shown(ui->_PausePop); }},
        {"the plain alert", [&] { ui->OpenAlert("", "x"); }, BackCase::PlainAlert,
         [&] { return !Shown(ui->_Obj_Alert.root) && calls.empty(); }},
        {"the one-button alert", [&] { ui->OpenOneButtonAlert("", "x"); }, BackCase::OneButtonAlert,
         [&] { return ui->OneButtonAlertAnswer() == 1 && !Shown(ui->_OneButtonAlert->gameObject()); }},
        {"the item popup over the pause popup",
         [&] { ui->_ItemExplainPopup->Open(), Open(ui->_PausePop); }, BackCase::ItemPopup,
         // Its close hides it inside the battle scene only (the scene test sees that); here the
         // pause popup behind it must be left alone.
         [&] { return Shown(ui->_PausePop) && calls.empty(); }},
        {"the deployment panel",
         [&] { ui->_TopInfo->gameObject()->SetActive(false), Open(ui->_DeployPanel->gameObject()); }, BackCase::DeployPanel,
         [&] { return !Shown(ui->_DeployPanel->gameObject()) && Shown(ui->_TopInfo); }},
        {"the pause popup", [&] { Open(ui->_PausePop); }, BackCase::PausePop,
         [&] { return !Shown(ui->_PausePop) && calls.empty(); }},
        {"nothing open", [] {}, BackCase::Pause, [&] { return Shown(ui->_PausePop) && calls.empty(); }},
    };
    engine::testing::UiDriver driver(h);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Closes whatever the previous case left open, such as the pause popup, which would
        // otherwise change the branch the next case reaches.
        for (engine::GameObject* o : {ui->_AutoPop->gameObject(), ui->_PausePop->gameObject(), ui->_Obj_Alert.root, ui->_OneButtonAlert->gameObject(),
                                      ui->_ItemExplainPopup->gameObject(), ui->_DeployPanel->gameObject()})
            o->SetActive(false);
        calls.clear();
        h.Step();
        c.open();
        h.Step();
        // Read before the press, because the press itself changes what is open.
        EXPECT_EQ(ui->CurrentBackCase(), c.expect);
        driver.PressBack();
        EXPECT_TRUE(c.after());
    }
}

TEST_F(BattleBackKeyTest, TheTutorialHoldsTheKeyBackUntilItsEighthStep) {
    engine::testing::UiDriver driver(h);
    // With is_tuto at 0 the key is held even at step 9, so the step number alone is not enough;
    // with it at 1, step 7 is still held and step 8 is the first that acts.
    for (auto [is_tuto, tuto_num, acts] : {std::tuple{0, 9, false}, std::tuple{1, 7, false}, std::tuple{1, 8, true}}) {
        SCOPED_TRACE(testing::Message() << is_tuto << "/" << tuto_num);
        store->User->is_tuto = is_tuto;
        store->User->tuto_num = tuto_num;
        // Hidden before each press, so a popup seen afterwards can only come from that press.
        ui->_PausePop->gameObject()->SetActive(false);
        driver.PressBack();
        EXPECT_EQ(Shown(ui->_PausePop), acts);
    }
}

}  // namespace
