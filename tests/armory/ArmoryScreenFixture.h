/*
 * Lets a test walk from the home screen to the armory list, pick a cell by the seq of its armory
 * and look at the result. The templates are registered through the base fixture's hook. The panel
 * is looked up in PanelManager on each call and not kept, so the list and the selection can be
 * used once the armory has been opened.
 */
#pragma once
// The armory screen in the menu scene on the sample game's store, against the recorded server
// serving the sample game, on the stepped clock: the fixture its tests share.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "armory/ArmoryPanel.h"
#include "armory/ArmoryScreens.h"
#include "armory/ArmoryScrollCon.h"
#include "commanders/CommanderScreens.h"
#include "engine/testing/UiDriver.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "tests/net/NetTestSupport.h"
#include "tests/ui/SampleMenuTest.h"
#include "ui/ButtonAlert.h"
#include "data/Localizing.h"
#include "engine/core/GameObject.h"
#include "ui/MainPanel.h"
#include "ui/PanelManager.h"
#include "ui/PopupManager.h"
#include "ui/widgets/WidgetTemplates.h"

namespace armorytest {

using menutest::Field;

class ArmoryScreen : public menutest::SampleMenuTest {
public:
    // The helpers outside the fixture drive the same world.
    using SampleMenuTest::d;
    using SampleMenuTest::rs;
    using SampleMenuTest::Settle;
    using SampleMenuTest::Store;
    using SampleMenuTest::w;
    using SampleMenuTest::Answer;
    using SampleMenuTest::AlertText;
    using SampleMenuTest::InputOn;
    using SampleMenuTest::Key;
    using SampleMenuTest::Routes;
    using SampleMenuTest::Top;
    using SampleMenuTest::YesNoText;

    void RegisterScreens() override {
        ui::RegisterWidgetPopupTemplates();
        commanders::RegisterTemplates();
        armory::RegisterTemplates();
    }

    // Null when the manager holds no panel of this type, so tests check the result of OpenArmory
    // before going on.
    static ArmoryPanel* Panel() {
        return dynamic_cast<ArmoryPanel*>(PanelManager::Instance->GetPanel(static_cast<int>(Define::Panel::Armory)));
    }
    ArmoryScrollCon& List() { return *Panel()->widgets._ScrollController; }

    ArmoryPanel* OpenArmory() {
        OpenFromHome(&MainPanel::Widgets::_Button_Armory, Define::Panel::Armory);
        return Panel();
    }

    void Select(int seq) {
        for (const auto& o : List().List_UseArmory) {
            // Filler cells are null entries in this list and have to be skipped.
            if (o && o->seq == seq) {
                List().SelectArmory(o, nullptr);
                // Gives the panel two frames to follow the selection before the test reads it.
                w->h.StepFrames(2);
                return;
            }
        }
        // Records the failure but does not stop the test, which goes on with the earlier
        // selection.
        ADD_FAILURE() << "no cell of " << seq;
    }

    static int64_t Money() { return Store().User->money; }
};

}  // namespace armorytest
