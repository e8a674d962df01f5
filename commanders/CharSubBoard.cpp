/*
 * Puts up a bare board, a titled panel with one back button; pressing it hands the selected
 * commander to the panel's SetCharList and then hides the board.
 */
#include "commanders/CharSubBoard.h"

#include "commanders/CharLook.h"
#include "commanders/CharacterPanel.h"
#include "ui/B_SoundManager.h"
#include "ui/PopupLook.h"
#include "ui/UiServices.h"

#include "engine/ui/Button.h"
#include "engine/ui/Text.h"

CharSubBoard* CharSubBoard::Build(engine::Transform* parent, CharacterPanel* panel, const std::string& name,
                                  const std::string& titleKey) {
    engine::RectTransform* root = charui::Panel(name, parent, {0.5f, 1}, {0, -190}, {700, 320}, PopupLook::kPanel);
    CharSubBoard* board = root->gameObject()->AddComponent<CharSubBoard>();
    board->panel_ = panel;
    board->widgets._Text_Title = charui::Label("_Text_Title", root, {0.5f, 1}, {0, -20}, {600, 50}, PopupLook::kTitleSize);
    board->widgets._Text_Title->SetText(ui::LabelText(titleKey));
    board->widgets._Button_Back = charui::Button("_Button_Back", root, {0.5f, 0}, {0, 12}, {200, 60}, "뒤로", false);
    // The listener keeps a bare pointer to the board, whose own object holds the button.
    board->widgets._Button_Back->onClick.AddListener([board] { board->BackClick(); });
    return board;
}

void CharSubBoard::BackClick() {
    B_SoundManager::PlayClick();
    // A board built with a null panel has no list to fill and only hides.
    if (panel_) panel_->SetCharList(panel_->Select_UserChar, true);
    gameObject()->SetActive(false);
}
