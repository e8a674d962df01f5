/*
 * Builds the entry box in code and keeps its story, arrows and entry line in step with the map and
 * the user's counts. Create makes the widgets, and Awake ties the button and the scroll view to
 * their handlers. SetInfo stores the map in id and fills the picture and texts; it leaves the
 * entry line alone, which SetTicket draws, either called directly or through InitData on each
 * enable. SetTicket and ChargeClick both read the counts from ServerData afresh, so none of them
 * is cached here.
 */
#include "campaign/EventInfoBoard.h"
#include "campaign/StageDetails.h"

#include "commanders/CharLook.h"
#include "ui/B_SoundManager.h"
#include "ui/PopupLook.h"
#include "ui/PopupManager.h"
#include "ui/ScreenLook.h"
#include "ui/UiServices.h"

#include "data/AmiscAssets.h"
#include "data/AmiscTexts.h"
#include "data/ServerData.h"
#include "data/StageRules.h"
#include "engine/core/GameObject.h"
#include "engine/format/Format.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/LayoutGroup.h"
#include "engine/ui/RawImage.h"
#include "engine/ui/RectMask2D.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Text.h"

#include <algorithm>

namespace {

using charshow::SetText;
using charshow::Show;
namespace rules = Define::StageRules;

constexpr engine::Vec2 kSize{680, 420};

// Any group other than 1 to 3 reads the fourth counter, so an unexpected number still gets a
// count.
int ChargesLeft(const User_Info& user, int group) {
    switch (group) {
        case 1: return user.charge_count_1;
        case 2: return user.charge_count_2;
        case 3: return user.charge_count_3;
        default: return user.charge_count_4;
    }
}

}  // namespace

// An empty result means no recharge is on offer; SetTicket and ChargeClick both rely on it, the
// first to hide the button and the second to stop.
std::optional<int> EventInfoBoard::ChargePrice(int chargesLeft) {
    switch (chargesLeft) {
        case 3: return 50;
        case 2: return 100;
        case 1: return 200;
        default: return std::nullopt;
    }
}

EventInfoBoard* EventInfoBoard::Create(engine::Transform* parent, float y) {
    engine::RectTransform* root = screenui::Panel("_EventInfoBoard", parent, {0.5f, 1}, {0, y}, kSize, PopupLook::kPanel);
    auto* board = root->gameObject()->AddComponent<EventInfoBoard>();
    Widgets& w = board->widgets;
    w._Text_Title = screenui::Label("_Text_Title", root, {0.5f, 1}, {0, -10}, {640, 44}, PopupLook::kTitleSize);
    w._Image_EventBoard = screenui::Picture("_Image_EventBoard", root, {0.5f, 1}, {0, -58}, {640, 130});

    // The briefing scrolls inside its view; the arrows say there is more.
    engine::RectTransform* view = screenui::Box("_ScrollRect", root, {0.5f, 1}, {0, -198}, {600, 140});
    view->gameObject()->AddComponent<engine::RectMask2D>();
    w._ScrollRect = view->gameObject()->AddComponent<engine::ScrollRect>();
    w._ScrollRect->SetHorizontal(false);
    w._ScrollRect->SetVertical(true);
    engine::RectTransform* content = engine::RectTransform::Create("Content", view);
    // Anchored to the view's top edge and stretched across it, so a width delta of 0 means as wide
    // as the view and extra height grows downwards.
    content->SetLayout({0, 1}, {1, 1}, {0.5f, 1}, {0, 0}, {0, 140});
    w._ScrollRect->SetContent(content);
    w._ScrollRect->SetViewport(view);
    w._Text_Story = screenui::Label("_Text_Story", content, {0.5f, 1}, {0, 0}, {600, 140}, PopupLook::kSmallSize);
    engine::RectTransform::Of(w._Text_Story->gameObject())->SetLayout({0, 1}, {1, 1}, {0.5f, 1}, {0, 0}, {0, 140});
    w._Text_Story->SetAlignment(engine::TextAnchor::UpperLeft);
    w._ArrUp = screenui::Label("_ArrUp", root, {1, 1}, {-12, -198}, {36, 36}, PopupLook::kSmallSize)->gameObject();
    w._ArrUp->GetComponent<engine::Text>()->SetText("▲");
    w._ArrDown = screenui::Label("_ArrDown", root, {1, 1}, {-12, -302}, {36, 36}, PopupLook::kSmallSize)->gameObject();
    w._ArrDown->GetComponent<engine::Text>()->SetText("▼");

    // The entry line, as wide as its text (and the recharge button when shown).
    w._RT_TicketBox = screenui::Panel("_RT_TicketBox", root, {0.5f, 0}, {0, 14}, {400, kLineHeight}, PopupLook::kBackdrop);
    w._HLG_TickeyBox = w._RT_TicketBox->gameObject()->AddComponent<engine::HorizontalLayoutGroup>();
    w._HLG_TickeyBox->SetChildAlignment(engine::TextAnchor::MiddleLeft);
    w._HLG_TickeyBox->SetSpacing(5);
    // The layout places the children but leaves their sizes alone; SetTicket sets the text's width
    // itself and the button keeps kButtonWidth.
    w._HLG_TickeyBox->SetChildControlWidth(false);
    w._HLG_TickeyBox->SetChildControlHeight(false);
    w._HLG_TickeyBox->SetChildForceExpandWidth(false);
    w._HLG_TickeyBox->SetChildForceExpandHeight(false);
    w._Text_Ticket = screenui::Label("_Text_Ticket", w._RT_TicketBox, {0, 0.5f}, {0, 0}, {300, kLineHeight}, PopupLook::kBodySize);
    w._Button_Charge = screenui::Button("_Button_Charge", w._RT_TicketBox, {0, 0.5f}, {0, 0}, {kButtonWidth, 40}, "", true);
    screenui::Picture("icon_crystal", w._Button_Charge->transform(), {0, 0.5f}, {6, 0}, {30, 30})
        ->SetTexture(Define::Amisc::GetMaterialIconTexture("sc5002"));
    w._Text_Amount = screenui::Label("_Text_Amount", w._Button_Charge->transform(), {1, 0.5f}, {-6, 0}, {60, 36}, PopupLook::kSmallSize);
    w._Button_Charge->gameObject()->SetActive(false);
    return board;
}

void EventInfoBoard::Awake() {
    if (widgets._Button_Charge) widgets._Button_Charge->onClick.AddListener([this] { ChargeClick(); });
    if (widgets._ScrollRect) widgets._ScrollRect->onValueChanged.AddListener([this](engine::Vec2 pos) { ChangeScrollRect(pos); });
}

void EventInfoBoard::OnEnable() { InitData(); }

void EventInfoBoard::InitData() {
    if (widgets._Text_Story) {
        // Back to the top of the story.
        if (engine::RectTransform* content = widgets._ScrollRect ? widgets._ScrollRect->content() : nullptr)
            content->SetAnchoredPosition({0, 0});
    }
    // The counts may have changed while the box was hidden. Before the first SetInfo id is empty
    // and this does nothing.
    SetTicket(id);
}

void EventInfoBoard::SetInfo(const std::string& map_id) {
    id = map_id;
    if (widgets._Image_EventBoard) widgets._Image_EventBoard->SetTexture(Define::Amisc::GetEventStageBoardTexture(map_id));
    Define::Amisc::SetLocalizedText(widgets._Text_Title, Define::Localized::MAP, map_id, false);
    Define::Amisc::SetLocalizedText(widgets._Text_Story, Define::Localized::EVNTBRF, map_id, true);
    // The content is as tall as the story, at least the view.
    if (widgets._Text_Story && widgets._ScrollRect && widgets._ScrollRect->content()) {
        // Measured after the text is set, since the height depends on it: a story 90 high still
        // gets 140, one 300 high gets 300.
        const float height = std::max(140.0f, widgets._Text_Story->preferredHeight());
        widgets._ScrollRect->content()->SetSizeDelta({0, height});
        engine::RectTransform::Of(widgets._Text_Story->gameObject())->SetSizeDelta({0, height});
        // Sets the arrows as for the top of the story, without waiting for a scroll event.
        ChangeScrollRect({0, 1});
    }
}

void EventInfoBoard::SetTicket(const std::string& map_id) {
    const ServerData* store = ServerData::Instance;
    // With no map or no user data the line keeps what it last showed.
    if (map_id.empty() || !store || !store->User) return;
    const int group = campaign::EntryGroup(map_id);
    const int left = rules::TicketsLeft(*store->User, group);
    const int charges = ChargesLeft(*store->User, group);
    // A price is looked up just when the entries are at zero, so this one value decides both the
    // wording and the button below.
    const std::optional<int> price = left == 0 ? ChargePrice(charges) : std::nullopt;
    std::string line;
    int right = 20;
    float margin = 40;
    if (left != 0) {
        line = ui::GetText("남은 횟수") + " <color=#00ffff>" + std::to_string(left) + "/5</color>";
    } else if (price) {
        line = engine::Composite("{0} <color=#00ffff>{1}/3</color>", {ui::GetText("입장 횟수 초기화"), charges});
        right = 0;
        // The 25 is the left padding of 20 plus the spacing of 5 before the button. A text 200
        // wide then gives 325: 20 + 200 + 5 + 100. Without the button, 40 is the padding of 20 on
        // both sides.
        margin = 25 + kButtonWidth;
    } else {
        // No recharge left, or a count no price is known for: the day's limit.
        line = engine::Composite("<color=#ff0000>{0}</color>", {ui::GetText("일일 입장 횟수 초과")});
    }
    Define::Amisc::SetLocalizedText(widgets._Text_Ticket, line);
    if (widgets._HLG_TickeyBox) widgets._HLG_TickeyBox->SetPadding({20, right, 0, 0});
    if (widgets._Text_Ticket) {
        // The new text has to be in place before its width is read, as both the label and the box
        // are sized from it.
        const float width = widgets._Text_Ticket->preferredWidth();
        engine::RectTransform::Of(widgets._Text_Ticket->gameObject())->SetSizeDelta({width, kLineHeight});
        if (widgets._RT_TicketBox) widgets._RT_TicketBox->SetSizeDelta({width + margin, kLineHeight});
    }
    Show(widgets._Button_Charge, price.has_value());
    if (price) SetText(widgets._Text_Amount, std::to_string(*price));
}

void EventInfoBoard::ChargeClick() {
    B_SoundManager::PlayClick();
    const ServerData* store = ServerData::Instance;
    if (!store || !store->User) return;
    // The price comes from the recharges left, never from what the button reads.
    const std::optional<int> price = ChargePrice(ChargesLeft(*store->User, campaign::EntryGroup(id)));
    // The user data is read anew at the click, so the count may differ from the one drawn; if no
    // recharge is left, no popup opens.
    if (!price) return;
    if (PopupManager* popups = PopupManager::Instance) popups->OpenEventCharge(id, *price);
}

void EventInfoBoard::ChangeScrollRect(engine::Vec2 pos) {
    // A story that fits its view has nothing above or below.
    engine::RectTransform* content = widgets._ScrollRect ? widgets._ScrollRect->content() : nullptr;
    engine::RectTransform* view = widgets._ScrollRect ? widgets._ScrollRect->viewport() : nullptr;
    // A missing content or view counts as scrolling, which leaves the decision to pos alone.
    const bool scrolls = !content || !view || content->rect().height > view->rect().height;
    // pos.y runs from 1 at the top to 0 at the bottom, so a long story at 0.5 shows both arrows
    // and one at 1 shows just the lower.
    Show(widgets._ArrUp, scrolls && pos.y != 1.0f);
    Show(widgets._ArrDown, scrolls && pos.y != 0.0f);
}
