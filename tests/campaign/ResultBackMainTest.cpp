// The arena's BackMain on the sample game's menus: the home screen is made current at once, while
// the loading screen brings the player back.
#include "battle/B_BattleManager.h"
#include "battle/B_Controller.h"
#include "battle/B_DataManager.h"
#include "battle/B_UIManager.h"
#include "boot/SceneLoader.h"
#include "campaign/BattleResultPanel.h"
#include "commanders/CommanderScreens.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "tests/ui/SampleMenuTest.h"

namespace {

class ResultBackMain : public menutest::SampleMenuTest {
protected:
    void RegisterScreens() override { commanders::RegisterTemplates(); }
};

TEST_F(ResultBackMain, TheHomeScreenIsOpenedAtOnce) {
    engine::GameObject* root = engine::GameObject::Create("B_Controller");
    root->SetActive(false);
    auto* controller = root->AddComponent<battle::B_Controller>();
    controller->cur_step = battle::B_Controller::Step::EndBattle;
    controller->cur_type = battle::B_Controller::Type::PVP;
    controller->_DataManager = root->AddComponent<battle::B_DataManager>();
    controller->_BattleManager = root->AddComponent<battle::B_BattleManager>();
    controller->_UIManager = root->AddComponent<battle::B_UIManager>();
    auto* panel = campaign::BattleResultPanel::Build(engine::RectTransform::Create("Canvas", root->transform()));
    root->SetActive(true);
    PanelManager::Instance->OpenCharacterList();
    Settle();
    ASSERT_EQ(PanelManager::Instance->Cur_Panel, static_cast<int>(Define::Panel::CharacterList));
    // The loading screen is still busy with another change: the press starts no second one, but
    // the menus are set on the home screen all the same.
    rs.SetAnswer("pvp/pvp_end", R"({"ErrorCode":100,"msg":"","final_add_point":12,"data":{"seq":1,"pvp_point":1012}})");
    panel->Open(battle::IBattleResultPanel::STATE::win);
    ASSERT_TRUE(w->h.RunUntil([&] { return panel->m_Shown; }, 10, "the result screen"));
    EXPECT_EQ(Store().UserPvpInfo->pvp_point, 1012);
    SceneLoader::isLoading = true;
    EXPECT_TRUE(panel->CallHandler("OnClickBackMainButton"));
    EXPECT_EQ(PanelManager::Instance->Cur_Panel, static_cast<int>(Define::Panel::Main));
    SceneLoader::isLoading = false;
    engine::Destroy(root);
}

}  // namespace
