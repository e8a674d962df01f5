#include "campaign/EventInfoBoard.h"

#include "commanders/CharLook.h"
#include "ui/PopupLook.h"
#include "ui/ScreenLook.h"
#include "ui/UiServices.h"

#include "data/AmiscAssets.h"
#include "data/AmiscTexts.h"
#include "data/ServerData.h"
#include "data/StageRules.h"
#include "engine/core/GameObject.h"
#include "engine/format/Format.h"
#include "engine/ui/RawImage.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

namespace {

using charshow::SetText;
namespace rules = Define::StageRules;

// Recharges left today, for the group's line once its entries are used up.
int ChargesLeft(const User_Info& user, int group) {
    switch (group) {
        case 1: return user.charge_count_1;
        case 2: return user.charge_count_2;
        case 3: return user.charge_count_3;
        case 4: return user.charge_count_4;
        default: return 0;
    }
}

}  // namespace

EventInfoBoard* EventInfoBoard::Create(engine::Transform* parent, float y) {
    engine::RectTransform* root = screenui::Panel("_EventInfoBoard", parent, {0.5f, 1}, {0, y}, {680, 360}, PopupLook::kPanel);
    auto* board = root->gameObject()->AddComponent<EventInfoBoard>();
    Widgets& w = board->widgets;
    w._Text_Title = screenui::Label("_Text_Title", root, {0.5f, 1}, {0, -12}, {640, 44}, PopupLook::kTitleSize);
    w._Image_EventBoard = screenui::Picture("_Image_EventBoard", root, {0.5f, 1}, {0, -62}, {640, 140});
    w._Text_Story = screenui::Label("_Text_Story", root, {0.5f, 1}, {0, -210}, {640, 80}, PopupLook::kSmallSize);
    w._Text_Story->SetAlignment(engine::TextAnchor::UpperLeft);
    w._Text_Ticket = screenui::Label("_Text_Ticket", root, {0.5f, 0}, {0, 16}, {640, 46}, PopupLook::kBodySize);
    return board;
}

void EventInfoBoard::OnEnable() { SetTicket(id); }

void EventInfoBoard::SetInfo(const std::string& map_id) {
    id = map_id;
    if (widgets._Image_EventBoard) widgets._Image_EventBoard->SetTexture(Define::Amisc::GetEventStageBoardTexture(map_id));
    Define::Amisc::SetLocalizedText(widgets._Text_Title, Define::Localized::MAP, map_id, false);
    Define::Amisc::SetLocalizedText(widgets._Text_Story, Define::Localized::EVNTBRF, map_id, true);
}

void EventInfoBoard::SetTicket(const std::string& map_id) {
    const ServerData* store = ServerData::Instance;
    if (map_id.empty() || !store || !store->User) return;
    // Every map past the first three groups counts against the last one.
    const int group = rules::TicketGroup(map_id) == 0 ? 4 : rules::TicketGroup(map_id);
    const int left = rules::TicketsLeft(*store->User, group);
    const int charges = ChargesLeft(*store->User, group);
    std::string line;
    if (left != 0) {
        line = ui::GetText("남은 횟수") + " <color=#00ffff>" + std::to_string(left) + "/5</color>";
    } else if (charges != 0) {
        line = engine::Composite("{0} <color=#00ffff>{1}/3</color>", {ui::GetText("입장 횟수 초기화"), charges});
    } else {
        line = engine::Composite("<color=#ff0000>{0}</color>", {ui::GetText("일일 입장 횟수 초과")});
    }
    Define::Amisc::SetLocalizedText(widgets._Text_Ticket, line);
}
