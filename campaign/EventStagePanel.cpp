/*
 * Builds the chooser's three cards, fills them for one event group and routes taps and held
 * rewards. SetInfo finds the group from a map's number, gives each card its map id and then lets
 * SetItemActive cover the cards closed on the weekday of ServerData's clock. A card collects its
 * rewards from the stage table and reuses its cells, adding more as needed. The cells share the
 * chooser's single detail box: a press starts a timed routine that shows it, and the release hides
 * it. Tapping a card passes its stored map_id to PanelManager.
 */
#include "campaign/EventStagePanel.h"

#include "campaign/EventDays.h"
#include "campaign/RewardImage.h"
#include "campaign/WorldMap.h"

#include "ui/B_SoundManager.h"
#include "ui/PanelManager.h"
#include "ui/PopupLook.h"
#include "ui/ScreenLook.h"
#include "ui/UiServices.h"
#include "ui/widgets/ItemDetail.h"

#include "data/AmiscAssets.h"
#include "data/AmiscTexts.h"
#include "data/ServerData.h"
#include "data/StageRules.h"
#include "engine/core/GameObject.h"
#include "engine/format/Format.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RawImage.h"
#include "engine/ui/RectMask2D.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Text.h"

#include <algorithm>

namespace {

namespace rules = Define::StageRules;
using engine::Vec2;

constexpr Vec2 kCardSize{680, 330};
constexpr float kCellPitch = 54;
// Eight cells fill the row exactly, 8 * 54 = 432, so the ninth is the first to overflow;
// kScrollFrom has to change with this.
constexpr float kRowWidth = 8 * kCellPitch;
// A hundred canvas units make one unit of the detail box's placement.
constexpr float kUnit = 100;

void Show(engine::Component* c, bool on) {
    if (c) c->gameObject()->SetActive(on);
}

// Covers three consecutive map numbers from first, one per card: 104 stands for 104, 105 and 106.
// SetInfo relies on this to match a map and to number the cards.
struct Group {
    int first;
    const char* key;
};
// The three event groups: their first map number and title key.
constexpr Group kGroups[] = {{104, "채석장"}, {107, "신비의 섬"}, {110, "연구소"}};

}  // namespace

// ---- a reward cell ----

EventRewardItem* EventRewardItem::Create(engine::Transform* parent) {
    engine::RectTransform* cell = screenui::Panel("EventRewardItem", parent, {0, 0.5f}, {0, 0}, {kSize, kSize},
                                                  PopupLook::kBorder);
    // The whole cell takes the press that holds it.
    cell->GetComponent<engine::Image>()->SetRaycastTarget(true);
    auto* item = cell->gameObject()->AddComponent<EventRewardItem>();
    item->_Parent = cell->gameObject();
    item->_Image_Item = screenui::Picture("_Image_Item", cell, {0.5f, 0.5f}, {0, 0}, {kSize - 6, kSize - 6});
    item->_Image_Rating = screenui::Picture("_Image_Rating", cell, {0, 1}, {10, -10}, {20, 20});
    return item;
}

// Looks for the chooser as the current panel. If another panel is current, itemDetail stays null
// and holding the cell shows nothing.
void EventRewardItem::Start() {
    PanelManager* panels = PanelManager::Instance;
    if (auto* chooser = dynamic_cast<EventStagePanel*>(panels ? panels->GetPanel() : nullptr)) {
        itemDetail = chooser->widgets._ItemDetail;
    }
}

// A new press drops a hold still being timed, so one routine at most runs for the cell and the
// wait starts over.
void EventRewardItem::OnPointerDown(engine::PointerEventData& /*e*/) {
    if (IsRunning(detailRoutine)) StopRoutine(detailRoutine);
    detailRoutine = StartRoutine(Hold(), "RewardHold");
}

// Stopping the routine matters as much as hiding the box: after a release at 0.2 s it would
// otherwise still open the box at 0.3 s.
void EventRewardItem::OnPointerUp(engine::PointerEventData& /*e*/) {
    SetDetail(false);
    if (IsRunning(detailRoutine)) StopRoutine(detailRoutine);
}

engine::Routine EventRewardItem::Hold() {
    co_await engine::WaitForSeconds(kHoldSeconds);
    SetDetail(true);
}

// Clamps x alone, and a clamped spot gets a depth of 0.5. A cell 300 canvas units right of the
// centre comes in as 3, leaves as 1.2 and ends up at 120.
engine::Vec3 EventRewardItem::DetailSpot(engine::Vec3 at) {
    if (at.x < -kDetailEdge) return {-kDetailEdge, at.y, 0.5f};
    if (at.x > kDetailEdge) return {kDetailEdge, at.y, 0.5f};
    return at;
}

void EventRewardItem::SetDetail(bool active) {
    if (!itemDetail || !itemDetail->_Parent) return;
    engine::RectTransform* frame = itemDetail->_Parent;
    if (!active || m_id.empty() || !_Image_Item) {
        frame->gameObject()->SetActive(false);
        return;
    }
    // Measured from the screen's centre, in the frame's own parent (the chooser, which covers it).
    engine::Transform* screen = frame->parent();
    // Goes through world space because the cell sits deep inside a card's scrolling row while the
    // box hangs from another parent.
    const engine::Vec3 world = _Image_Item->transform()->position();
    const engine::Vec3 local = screen ? screen->InverseTransformPoint(world) : world;
    const engine::Vec3 spot = DetailSpot(local * (1 / kUnit)) * kUnit;
    frame->SetLocalPosition(spot);
    // The position is read back in anchored terms after the move, then raised by 0.85 of the box's
    // height to clear the held cell: a box 200 high goes up 170.
    const Vec2 raised = frame->anchoredPosition();
    frame->SetAnchoredPosition({raised.x, raised.y + 0.85f * frame->sizeDelta().y});
    itemDetail->SetInfo(m_id);
    frame->gameObject()->SetActive(true);
}

// ---- a card ----

EventIlluItem* EventIlluItem::Create(engine::Transform* parent, Vec2 pos) {
    engine::RectTransform* card = screenui::Panel("EventIlluItem", parent, {0.5f, 0.5f}, pos, kCardSize, PopupLook::kPanel);
    card->GetComponent<engine::Image>()->SetRaycastTarget(true);
    auto* item = card->gameObject()->AddComponent<EventIlluItem>();
    item->_Button_Main = card->gameObject()->AddComponent<engine::Button>();
    item->_Button_Main->SetTargetGraphic(card->GetComponent<engine::Image>());
    item->_Image_Select = screenui::Panel("_Image_Select", card, {0, 0.5f}, {4, 0}, {8, kCardSize.y}, PopupLook::kAccent)
                              ->GetComponent<engine::Image>();
    item->_Image_Event = screenui::Picture("_Image_Event", card, {0, 0.5f}, {20, 0}, {200, 290});
    // A dark copy of the title, 2 units right and 2 down. It is made before _Text_Title so that it
    // is drawn behind it.
    item->_Text_TitleOutline = screenui::Label("_Text_TitleOutline", card, {0, 1}, {238, -22}, {420, 44}, PopupLook::kTitleSize);
    item->_Text_TitleOutline->SetColor({0, 0, 0, 0.8f});
    item->_Text_TitleOutline->SetAlignment(engine::TextAnchor::MiddleLeft);
    item->_Text_Title = screenui::Label("_Text_Title", card, {0, 1}, {236, -20}, {420, 44}, PopupLook::kTitleSize);
    item->_Text_Title->SetAlignment(engine::TextAnchor::MiddleLeft);
    item->_Text_Content = screenui::Label("_Text_Content", card, {0, 1}, {236, -76}, {420, 150}, PopupLook::kSmallSize);
    item->_Text_Content->SetAlignment(engine::TextAnchor::UpperLeft);
    item->_Text_Content->SetColor(PopupLook::kMuted);

    engine::RectTransform* view = screenui::Box("Rewards", card, {0, 0}, {230, 16}, {kRowWidth, 60});
    view->gameObject()->AddComponent<engine::RectMask2D>();
    // The row's backdrop takes the drags of the scroll.
    view->gameObject()->AddComponent<engine::Image>()->SetColor({0, 0, 0, 0.25f});
    item->_Pos = screenui::Box("_Pos", view, {0, 0.5f}, {0, 0}, {kRowWidth, 60});
    item->_ScrollRect = view->gameObject()->AddComponent<engine::ScrollRect>();
    item->_ScrollRect->SetContent(item->_Pos);
    item->_ScrollRect->SetViewport(view);
    item->_ScrollRect->SetVertical(false);
    item->_Imager_Arr = screenui::Picture("_Imager_Arr", card, {1, 0}, {-4, 26}, {10, 40});
    item->_Imager_Arr->SetColor(PopupLook::kAccent);

    // A closed card is covered, which keeps it from being pressed.
    engine::RectTransform* block = screenui::Panel("_Block", card, {0.5f, 0.5f}, {0, 0}, kCardSize, engine::Color{0, 0, 0, 0.6f});
    block->GetComponent<engine::Image>()->SetRaycastTarget(true);
    // A button without an action takes the tap, so it never reaches the card's own button.
    block->gameObject()->AddComponent<engine::Button>()->SetTransition(engine::Selectable::Transition::None);
    item->_Block = block->gameObject();
    return item;
}

void EventIlluItem::Awake() {
    PanelManager* panels = PanelManager::Instance;
    parentPanel = dynamic_cast<EventStagePanel*>(panels ? panels->GetPanel() : nullptr);
    if (!parentPanel) parentPanel = gameObject()->GetComponentInParent<EventStagePanel>();
}

void EventIlluItem::SetInfo(const std::string& id) {
    if (_Image_Event) _Image_Event->SetTexture(Define::Amisc::GetEventStageIlluTexture(id));
    SetText(id);
    SetReward(id);
}

void EventIlluItem::SetText(const std::string& id) {
    Define::Amisc::SetLocalizedText(_Text_Title, Define::Localized::MAP, id, false);
    Define::Amisc::SetLocalizedText(_Text_TitleOutline, Define::Localized::MAP, id, false);
    Define::Amisc::SetLocalizedText(_Text_Content, Define::Localized::MAP, id, true);
}

// Walks the stage table in its own order and takes up to eight drops from each stage of the map,
// keeping the first sight of each. Without a store the list is empty and the card shows no
// rewards.
std::vector<std::string> EventIlluItem::Rewards(const std::string& id) {
    std::vector<std::string> ids;
    const ServerData* store = ServerData::Instance;
    if (!store) return ids;
    for (const auto& stage : store->List_Stage) {
        if (!stage || stage->map_id != id) continue;
        for (const engine::Str* m : {&stage->m_id_1, &stage->m_id_2, &stage->m_id_3, &stage->m_id_4, &stage->m_id_5,
                                     &stage->m_id_6, &stage->m_id_7, &stage->m_id_8}) {
            const std::string reward = m->str();
            if (reward.empty() || reward == "0" || std::find(ids.begin(), ids.end(), reward) != ids.end()) continue;
            ids.push_back(reward);
        }
    }
    // Moves ids starting with md to the end; being stable, it keeps the table order in both
    // halves: md1, a, md2, b becomes a, b, md1, md2.
    std::stable_partition(ids.begin(), ids.end(), [](const std::string& r) { return !r.starts_with("md"); });
    return ids;
}

// Cells are kept from map to map: after a map with 10 rewards, one with 6 reuses the first six and
// hides the other four.
void EventIlluItem::SetReward(const std::string& id) {
    map_id = id;
    const std::vector<std::string> rewards = Rewards(id);
    const int count = static_cast<int>(rewards.size());
    MakePref(count);
    EnableScroll(count);
    for (size_t i = 0; i < List_Reward.size(); ++i) {
        EventRewardItem* cell = List_Reward[i];
        if (static_cast<int>(i) < count) {
            // Switched on before SetImage, which may turn the cell off again when its picture
            // cannot be set.
            cell->_Parent->SetActive(true);
            SetImage(cell, rewards[i]);
        } else {
            cell->_Parent->SetActive(false);
        }
    }
    // Never narrower than the view: 6 rewards keep 432, 10 give 540.
    if (_Pos) _Pos->SetSizeDelta({std::max(kRowWidth, kCellPitch * static_cast<float>(count)), _Pos->sizeDelta().y});
    if (_Pos) _Pos->SetAnchoredPosition({0, 0});
}

// Adds cells but never removes them. Each is placed by the list's size before it is added, so the
// third lands at 1 + 2 * 54 = 109.
void EventIlluItem::MakePref(int reward_count) {
    while (static_cast<int>(List_Reward.size()) < reward_count) {
        EventRewardItem* cell = parentPanel && parentPanel->_ItemPref ? parentPanel->_ItemPref(_Pos) : EventRewardItem::Create(_Pos);
        engine::RectTransform::Of(cell->gameObject())
            ->SetAnchoredPosition({1 + kCellPitch * static_cast<float>(List_Reward.size()), 0});
        List_Reward.push_back(cell);
    }
}

void EventIlluItem::EnableScroll(int reward_count) {
    const bool scrolls = reward_count >= kScrollFrom;
    if (_ScrollRect) _ScrollRect->SetEnabled(scrolls);
    Show(_Imager_Arr, scrolls);
}

void EventIlluItem::SetImage(EventRewardItem* item, const std::string& id) {
    if (!item) return;
    item->m_id = id;
    if (!campaign::SetRewardImage(item->_Image_Item, item->_Image_Rating, id)) item->_Parent->SetActive(false);
}

// ---- the chooser ----

EventStagePanel* EventStagePanel::Create(engine::Transform* parent) {
    engine::RectTransform* root = engine::RectTransform::Create("EventStagePanel", parent);
    root->StretchToParent();
    root->gameObject()->SetActive(false);
    root->gameObject()->AddComponent<engine::Image>()->SetColor(engine::Color::FromHex(0x1B2430));
    auto* p = root->gameObject()->AddComponent<EventStagePanel>();
    Widgets& w = p->widgets;
    w._Button_Back = screenui::Button("_Button_Back", root, {0, 1}, {20, -28}, {280, 72}, "", false);
    w._Text_Back = screenui::Label("_Text_Back", w._Button_Back->transform(), {0.5f, 0.5f}, {0, 0}, {270, 64},
                                   PopupLook::kTitleSize);
    // Centres 340 apart for cards 330 high leave a gap of 10.
    const float ys[] = {290, -50, -390};
    for (size_t i = 0; i < w._EventItem.size(); ++i) w._EventItem[i] = EventIlluItem::Create(root, {0, ys[i]});
    // Over the cards.
    w._ItemDetail = ItemDetail::Build(root);
    return p;
}

void EventStagePanel::Init() {
    if (widgets._Button_Back) widgets._Button_Back->onClick.AddListener([this] { BackClick(); });
    for (size_t i = 0; i < widgets._EventItem.size(); ++i) {
        EventIlluItem* card = widgets._EventItem[i];
        // The index is captured by value, so each card's button reports its own place after the
        // loop has ended.
        if (card && card->_Button_Main) card->_Button_Main->onClick.AddListener([this, i] { EvnetItemClick(static_cast<int>(i)); });
    }
}

void EventStagePanel::Open() { gameObject()->SetActive(true); }
void EventStagePanel::Dismiss() { gameObject()->SetActive(false); }

engine::Routine EventStagePanel::BackKey() {
    BackClick();
    co_await engine::NextFrame();
}

// Any map of a group brings up the same three cards: 108 falls in the group from 107, giving
// mp0107, mp0108 and mp0109. A number in no group leaves titles and cards as they were, while the
// markers are still refreshed.
void EventStagePanel::SetInfo(const std::string& map_id) {
    const int n = rules::MapNumber(map_id);
    for (const Group& g : kGroups) {
        if (n < g.first || n > g.first + 2) continue;
        Define::Amisc::SetLocalizedText(widgets._Text_Back, ui::GetText(g.key));
        for (size_t i = 0; i < widgets._EventItem.size(); ++i) {
            if (EventIlluItem* card = widgets._EventItem[i]) {
                card->SetInfo(engine::Composite("mp{0:0000}", {g.first + static_cast<int>(i)}));
            }
        }
        break;
    }
    SetItemActive();
}

// Each card's index is its slot for OpenOnDay. On a Tuesday, day 2, the middle card is open and
// marked and the other two are covered. With no store the day counts as Sunday, which opens all
// three.
void EventStagePanel::SetItemActive() {
    const ServerData* store = ServerData::Instance;
    const int day = store ? store->curTime.DayOfWeek() : 0;
    for (size_t i = 0; i < widgets._EventItem.size(); ++i) {
        EventIlluItem* card = widgets._EventItem[i];
        if (!card) continue;
        const bool open = campaign::OpenOnDay(static_cast<int>(i), day);
        if (card->_Block) card->_Block->SetActive(!open);
        Show(card->_Image_Select, open);
    }
}

void EventStagePanel::EvnetItemClick(int index) {
    if (index < 0 || index >= static_cast<int>(widgets._EventItem.size()) || !widgets._EventItem[static_cast<size_t>(index)]) return;
    B_SoundManager::PlayClick();
    // map_id was stored by SetReward when the card was filled, so the cards need a SetInfo before
    // a tap can name a map.
    const std::string& id = widgets._EventItem[static_cast<size_t>(index)]->map_id;
    if (PanelManager* panels = PanelManager::Instance) panels->OpenStage(id, WorldMap::GetLastStage(id));
}

void EventStagePanel::BackClick() {
    B_SoundManager::PlayClick();
    if (PanelManager* panels = PanelManager::Instance) panels->OpenMain(0);
}
