// The mission rows' shortcut on the sample game's menu scene: the armory missions open the
// armory screen in Main with no commander, whichever row kind is pressed.
#include <gtest/gtest.h>

#include "armory/ArmoryPanel.h"
#include "armory/ArmoryScreens.h"
#include "commanders/CommanderScreens.h"
#include "engine/ui/Button.h"
#include "social/MissionGuide.h"
#include "tests/ui/SampleMenuTest.h"
#include "ui/PanelManager.h"
#include "ui/widgets/WidgetTemplates.h"

#include "engine/core/Log.h"

#include <string>
#include <vector>

namespace {

// Runs on the sample menu scene and adds the templates for popups, commanders and the armory.
class MissionGuideTest : public menutest::SampleMenuTest {
protected:
    void RegisterScreens() override {
        ui::RegisterWidgetPopupTemplates();
        commanders::RegisterTemplates();
        armory::RegisterTemplates();
    }

    // Null when the panel is missing or of another type, so the test asserts on it before reading
    // its fields.
    static ArmoryPanel* Armory() {
        return dynamic_cast<ArmoryPanel*>(PanelManager::Instance->GetPanel(static_cast<int>(Define::Panel::Armory)));
    }

    // Each case starts from Main. Otherwise the armory panel left open by the case before would
    // satisfy the next check even if the shortcut did nothing. The ASSERT leaves only this helper;
    // the calling test goes on.
    void BackHome() {
        PanelManager::Instance->OpenMain(0);
        Settle();
        ASSERT_EQ(PanelManager::Instance->Cur_Panel, static_cast<int>(Define::Panel::Main));
    }
};

TEST_F(MissionGuideTest, ArmoryMissionsOpenTheArmoryScreenInMainFromEitherRow) {
    for (const char* id : {"dw0004", "dw0009", "dw0014", "dw0015"}) {
        for (bool daily : {true, false}) {
            SCOPED_TRACE(std::string(id) + (daily ? " daily" : " weekly"));
            BackHome();
            if (daily) DMListItem().SetGuide(id);
            else WMListItem().SetGuide(id);
            Settle();
            EXPECT_EQ(PanelManager::Instance->Cur_Panel, static_cast<int>(Define::Panel::Armory));
            ASSERT_NE(Armory(), nullptr);
            EXPECT_EQ(Armory()->m_ArmoryState, ARMORY_STATE::Main);
            EXPECT_EQ(Armory()->_SelectCharInven, nullptr);
            // The list was rebuilt and its first armory is the one shown.
            EXPECT_NE(Armory()->_SelectArmoryInven, nullptr);
        }
    }
}

TEST_F(MissionGuideTest, AnIdWithoutShortcutIsLoggedAndStaysHome) {
    std::vector<std::string> lines;
    engine::Log::SetSink([&](engine::LogLevel level, std::string_view line) {
        // The line is only a view, so its text is copied into a string that outlives the call.
        if (level == engine::LogLevel::Warning) lines.emplace_back(line);
    });
    DMListItem().SetGuide("dw0099");
    WMListItem().SetGuide("");
    Settle();
    // The sink refers to the local vector, so it is taken out before an ASSERT can end the test
    // early.
    engine::Log::SetSink({});
    EXPECT_EQ(PanelManager::Instance->Cur_Panel, static_cast<int>(Define::Panel::Main));
    // Two ids go in but only one warning may come out, and it must name dw0099.
    ASSERT_EQ(lines.size(), 1u);
    EXPECT_NE(lines[0].find("dw0099"), std::string::npos);
}

}  // namespace
