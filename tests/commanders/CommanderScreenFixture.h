#pragma once
// The commander screen in the menu scene on the sample game, against the recorded server on the
// stepped clock: home to the list, a commander selected as a tap does, the yes/no and plain alerts.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "commanders/CharListScrollController.h"
#include "commanders/CharacterPanel.h"
#include "commanders/CommanderScreens.h"
#include "data/Localizing.h"
#include "engine/core/GameObject.h"
#include "engine/testing/UiDriver.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "tests/ui/SampleMenuTest.h"
#include "ui/ButtonAlert.h"
#include "ui/MainPanel.h"
#include "ui/PanelManager.h"
#include "ui/PopupManager.h"

namespace cmdtest {

class CommanderScreen : public menutest::SampleMenuTest {
protected:
    void RegisterScreens() override {
        commanders::RegisterTemplates();
    }

    static CharacterPanel* Panel() {
        return dynamic_cast<CharacterPanel*>(PanelManager::Instance->GetPanel(static_cast<int>(Define::Panel::CharacterList)));
    }
    CharListScrollController& List() { return *Panel()->widgets._ScrollController; }

    // Home to the list board, as the player taps it.
    CharacterPanel* OpenList() {
        OpenFromHome(&MainPanel::Widgets::_Button_Character, Define::Panel::CharacterList);
        return Panel();
    }

    // Selects the cell of that commander, as a tap on it does.
    void Select(int seq) {
        const auto& cells = List().cellData();
        for (size_t i = 0; i < cells.size(); ++i) {
            if (cells[i]->Data->seq == seq) {
                List().SelectCell(static_cast<int>(i));
                w->h.StepFrames(2);
                return;
            }
        }
        ADD_FAILURE() << "no cell of " << seq;
    }



};

}  // namespace cmdtest
