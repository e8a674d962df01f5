/*
 * Computes what a building yields with a commander assigned, and runs the side panel that collects
 * finished productions or restarts idle ones in one go. Resume gathers the map ids of the player's
 * stages and marks the list dirty, and the next Update builds the scroll list from them. Each of
 * the two batch buttons starts a routine held in batch_, so only one runs at a time. The routine
 * picks the matching building rows from the store and awaits RunBatch, which is given
 * AfterBatchAnswer to refresh the home screen, the map ids and the list.
 */
#include "base/SideDispatch.h"

#include "base/BaseGoods.h"
#include "base/BuildingRules.h"
#include "base/DispatchListItem.h"
#include "campaign/StageDetails.h"
#include "ui/Define_Panel.h"
#include "ui/InfiniteScroll.h"
#include "ui/ItemControllerLimited.h"
#include "ui/MainPanel.h"
#include "ui/PanelManager.h"
#include "ui/PopupLook.h"
#include "ui/PopupManager.h"
#include "ui/ScreenLook.h"

#include "data/Command_Info.h"
#include "data/Command_Stat.h"
#include "data/Localizing.h"
#include "data/ServerData.h"
#include "data/TableRows.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/format/Format.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectMask2D.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Text.h"

#include <algorithm>
#include <charconv>
#include <cmath>

namespace base {

namespace {
constexpr float kSideWidth = 640;
constexpr float kTabWidth = 40;
}  // namespace

// ---- rules ----

float CurrentSmt(const ServerData& store, int cha_seq) {
    const auto owned =
        Define::TableRows::FindRef(store.List_User_Character, [&](const UserCharInven_Info& c) { return c.seq == cha_seq; });
    if (!owned) return 0;
    const Command_Info command(owned);
    if (owned->armory_seq != 0) return Command_Stat(command, store).char_stat.smt;
    return UnequipChar_Stat(command, store).char_stat.smt;
}

// Starts from the building's base amount plus the headquarters bonus. Without a commander that sum
// is the result; with one, the stat raises it, taken from the building row if recorded there and
// otherwise computed from the commander as it is now. An unknown building yields 0.
int DispatchYield(const ServerData& store, const UserBuilding_Info& row, SmtRounding rounding) {
    const Building_Info* building =
        Define::TableRows::Find(store.List_Building, [&](const Building_Info& b) { return b.id == row.b_id; });
    if (!building) return 0;
    const int count = building->ea + HeadquartersBonus(store, *building);
    if (row.cha_seq == 0) return count;
    if (row.cha_smt != 0) return SmtAmount(count, row.cha_smt);
    const float smt = CurrentSmt(store, row.cha_seq);
    // The caller chooses how the live stat becomes whole: 12.7 is cut to 12 but rounded to 13,
    // while an exact 12.5 gives 12 either way, because halves go to the even number.
    const int whole = rounding == SmtRounding::Cut ? static_cast<int>(std::trunc(smt)) : engine::RoundHalfEvenToInt(smt);
    return SmtFactorAmount(count, whole);
}

// Goes from the player's stage rows to the stage table and collects each map id once, in the order
// of first appearance. Rows that are null or have no stage in the table are skipped.
std::vector<std::string> ClearedMapIds(const ServerData& store) {
    std::vector<std::string> maps;
    for (const auto& played : store.List_User_Stage) {
        if (!played) continue;
        std::string_view id = played->stage_id.view();
        if (id.starts_with("st")) id.remove_prefix(2);
        int number = 0;
        const auto [end, ec] = std::from_chars(id.data(), id.data() + id.size(), number);
        // After an optional "st", the whole rest of the id must be a number below 1000. "st012"
        // passes as 12; "st12a" stops before the end of the text and "st1000" is too large, so
        // both are skipped.
        if (id.empty() || ec != std::errc{} || end != id.data() + id.size() || number >= 1000) continue;
        const Stage_Info* stage =
            Define::TableRows::Find(store.List_Stage, [&](const Stage_Info& s) { return s.id == played->stage_id; });
        if (!stage) continue;
        const std::string map = stage->map_id.str();
        if (std::find(maps.begin(), maps.end(), map) == maps.end()) maps.push_back(map);
    }
    return maps;
}

// ---- the side ----

SideDispatch* SideDispatch::Create(engine::Transform* parent) {
    DispatchListItem::RegisterTemplate();
    engine::RectTransform* root = engine::RectTransform::Create(kTemplate, parent);
    root->StretchToParent();
    root->gameObject()->SetActive(false);
    auto* side = root->gameObject()->AddComponent<SideDispatch>();
    SideBackButton& back = side->_Button_Back;

    engine::RectTransform* dim = screenui::Panel("_Button_Background", root, {0.5f, 0.5f}, {0, 0}, {0, 0},
                                                 engine::Color{0, 0, 0, 0.55f});
    dim->StretchToParent();
    back._Button_Background = dim->gameObject()->AddComponent<engine::Button>();

    engine::RectTransform* panel = screenui::Panel("Panel", root, {1, 0.5f}, {0, 0}, {kSideWidth, 0}, PopupLook::kPanel);
    // Replaces the layout given on creation: the panel is pinned to the right edge, stretches over
    // the parent's full height and keeps its fixed width.
    panel->SetLayout({1, 0}, {1, 1}, {1, 0.5f}, {0, 0}, {kSideWidth, 0});
    engine::RectTransform* arrow = screenui::Panel("_Button_Arrow", panel, {0, 0.5f}, {-kTabWidth, 0}, {kTabWidth, 120},
                                                   PopupLook::kBorder);
    screenui::Label("Arrow", arrow, {0.5f, 0.5f}, {0, 0}, {kTabWidth, 60}, PopupLook::kTitleSize)->SetText(">");
    back._Button_Arrow = arrow->gameObject()->AddComponent<engine::Button>();
    engine::RectTransform* bar = screenui::Panel("_Button_Bar", panel, {0.5f, 1}, {0, 0}, {kSideWidth, 80}, PopupLook::kBorder);
    back._Button_Bar = bar->gameObject()->AddComponent<engine::Button>();
    engine::Text* title = screenui::Label("Title", bar, {0.5f, 0.5f}, {0, 0}, {400, 60}, PopupLook::kTitleSize);
    title->SetText(Define::Localizing::GetText("파견"));

    engine::RectTransform* view = screenui::Box("Viewport", panel, {0.5f, 1}, {0, -90}, {kSideWidth - 12, 0});
    // Also replaces the first layout. The viewport is 200 shorter than the panel and its centre
    // lies 10 lower, which leaves 110 free above for the title bar and 90 below for the batch
    // buttons.
    view->SetLayout({0, 0}, {1, 1}, {0.5f, 0.5f}, {0, -10}, {-12, -200});
    view->gameObject()->AddComponent<engine::RectMask2D>();
    auto* scroll = view->gameObject()->AddComponent<engine::ScrollRect>();
    scroll->SetHorizontal(false);
    scroll->SetVertical(true);
    engine::RectTransform* content = engine::RectTransform::Create("Content", view);
    // The content hangs from the top edge and starts with no height of its own, so the list
    // extends downwards from there.
    content->SetLayout({0, 1}, {1, 1}, {0.5f, 1}, {0, 0}, {0, 0});
    scroll->SetContent(content);
    scroll->SetViewport(view);
    side->_Scroll = content->gameObject()->AddComponent<InfiniteScroll>();
    side->_ItemContoller = content->gameObject()->AddComponent<ItemControllerLimited>();
    side->_Scroll->spacing = 6;
    side->_Scroll->instantateItemCount = 8;
    side->_Scroll->SetItemTemplate(DispatchListItem::kTemplate);

    side->_Button_AllGet = screenui::Button("_Button_AllGet", panel, {0.5f, 0}, {-150, 20}, {260, 76}, "수령", true);
    side->_Button_AllDispatch =
        screenui::Button("_Button_AllDispatch", panel, {0.5f, 0}, {150, 20}, {260, 76}, "재파견", false);
    return side;
}

void SideDispatch::RegisterTemplate() {
    if (engine::Templates::Has(kTemplate)) return;
    engine::Templates::Register(kTemplate, [](engine::Transform* parent) { return Create(parent)->gameObject(); });
}

// Guarded so that a repeated call does not attach the listeners twice. The main panel is looked up
// once here; if it is not there, the home refreshes below do nothing.
void SideDispatch::Init() {
    if (inited_) return;
    inited_ = true;
    BindBackButtons();
    if (engine::Button* b = _Button_AllDispatch.Get()) b->onClick.AddListener([this] { AllDispatchClick(); });
    if (engine::Button* b = _Button_AllGet.Get()) b->onClick.AddListener([this] { AllGetClick(); });
    if (PanelManager* panels = PanelManager::Instance)
        parentPanel = dynamic_cast<MainPanel*>(panels->GetPanel(static_cast<int>(Define::Panel::Main)));
}

// The map ids are read at once, but the list is only marked, so several calls before the next
// Update lead to a single rebuild.
void SideDispatch::Resume() {
    SetClearMapID();
    listDirty_ = true;
}

void SideDispatch::Update() {
    if (!listDirty_) return;
    // Cleared before the rebuild, so a mark set while RefreshList runs is kept for the next frame.
    listDirty_ = false;
    RefreshList();
}

void SideDispatch::Open() { gameObject()->SetActive(true); }
void SideDispatch::Dismiss() { gameObject()->SetActive(false); }

void SideDispatch::RefreshHome() {
    if (MainPanel* home = parentPanel.Get()) {
        home->RefreshSideDispatchButton();
        home->RefreshRecord();
    }
}

// Emptied first, so that without a store the list shows no maps rather than those of an earlier
// call.
void SideDispatch::SetClearMapID() {
    List_Map_ID.clear();
    if (const ServerData* store = ServerData::Instance) List_Map_ID = ClearedMapIds(*store);
}

void SideDispatch::RefreshList() {
    ItemControllerLimited* controller = _ItemContoller.Get();
    InfiniteScroll* scroll = _Scroll.Get();
    if (!controller || !scroll) return;
    // The item limit has to match the current map ids before CreateItem fills the list; the scroll
    // position goes back to the start as well, since the number of rows may have shrunk.
    controller->_Max = static_cast<int>(List_Map_ID.size());
    scroll->SnapScroll(0);
    scroll->CreateItem();
}

void SideDispatch::RefreshHomeAfterAnswer() {
    if (MainPanel* home = parentPanel.Get()) {
        home->RefreshTop(false);
        home->RefreshSideDispatchButton();
    }
}

// Passed to both batches as their callback. The map ids are read again before the list is rebuilt,
// because RefreshList takes its length from them.
void SideDispatch::AfterBatchAnswer() {
    RefreshHomeAfterAnswer();
    SetClearMapID();
    RefreshList();
}

void SideDispatch::ShowRewards(const std::vector<MailPopupItem>& rewards) {
    PopupManager* popups = PopupManager::Instance;
    if (popups && screenui::PopupBuilt(static_cast<int>(Define::Popup::Mail))) {
        popups->OpenMail(rewards);
        return;
    }
    // The received-items popup comes with the mailbox; the rewards are in the store already.
    for (const MailPopupItem& r : rewards) engine::Log::Info("dispatch reward {} x{} (kind {})", r.m_id, r.m_ea, r.m_type);
}

int SideDispatch::RewardTypeCheck(const std::string& m_id) { return campaign::RewardTypeCheck(m_id); }

// Uses the cut form of the stat, in line with CalSMT, so the two agree on a commander's whole
// value: 12.7 counts as 12 in both.
int SideDispatch::CalMaterialAmount(const UserBuilding_Info& row) {
    const ServerData* store = ServerData::Instance;
    return store ? DispatchYield(*store, row, SmtRounding::Cut) : 0;
}

int SideDispatch::CalSMT(int cha_seq) {
    const ServerData* store = ServerData::Instance;
    return store ? static_cast<int>(std::trunc(CurrentSmt(*store, cha_seq))) : 0;
}

void SideDispatch::RefreshUserGoods(const UserResourceData_Rp* userResource) { base::RefreshUserGoods(userResource); }

void SideDispatch::AllGetClick() {
    // batch_ is shared with the other button, so a click on either is ignored while a collection
    // or a restart is still running.
    if (IsRunning(batch_)) return;
    batch_ = StartRoutine(AllGet(), "AllGet");
}

void SideDispatch::AllDispatchClick() {
    if (IsRunning(batch_)) return;
    batch_ = StartRoutine(AllDispatch(), "AllDispatch");
}

// Collects from the buildings whose production is over, then keeps the rewards in LastRewards and
// shows them if there are any.
engine::Routine SideDispatch::AllGet() {
    const ServerData* store = ServerData::Instance;
    if (!store) co_return;
    std::vector<std::string> ids;
    // The estimates are taken now, from the rows as they were chosen: a later answer replaces them.
    std::vector<std::pair<std::string, int>> estimates;
    for (const auto& row : store->List_User_Building) {
        if (!row || engine::DateTime::IsNone(row->production_time.view())) continue;
        const std::optional<engine::DateTime> at = FinishTime(row->production_time.view());
        // The finish time must lie strictly before the store's clock. A production ending at
        // 12:00:00 is not yet picked at exactly 12:00:00, nor is a row whose time cannot be read.
        if (!at || !(*at < store->curTime)) continue;
        ids.push_back(row->b_id.str());
        estimates.emplace_back(row->b_id.str(), CalMaterialAmount(*row));
    }
    if (ids.empty()) {
        Alert("생산 완료한 곳 없음");
        co_return;
    }
    // Holds its own copy of the list and looks amounts up by building id, giving 0 for an id that
    // was not among the chosen rows.
    auto estimate = [estimates](const std::string& b_id) {
        for (const auto& [id, amount] : estimates)
            if (id == b_id) return amount;
        return 0;
    };
    // The outcome is shared with the batch, which fills it while this routine is suspended; it is
    // read only after the await.
    auto out = std::make_shared<BatchOutcome>();
    auto batch = RunBatch(BatchKind::Collect, std::move(ids), out, estimate, [this] { AfterBatchAnswer(); });
    co_await batch;
    LastRewards = out->rewards;
    if (!out->rewards.empty()) ShowRewards(out->rewards);
}

// Restarts production in the buildings that have a commander but no running production. The fuel
// is added up first, the player is asked once for the whole amount, and only then does the batch
// start.
engine::Routine SideDispatch::AllDispatch() {
    const ServerData* store = ServerData::Instance;
    if (!store) co_return;
    // Buildings on the map of a country marked as upgrading are left out. Country rows carry a map
    // id, not building ids, so the building table is searched for the matching ones.
    std::vector<std::string> excluded;
    for (const auto& country : store->List_User_Country) {
        if (!country || country->is_upgrade == 0) continue;
        for (const auto& b : store->List_Building)
            if (b && b->map_id == country->map_id) excluded.push_back(b->id.str());
    }
    std::vector<std::string> ids;
    int total = 0;
    for (const auto& row : store->List_User_Building) {
        // An empty production time means that nothing is running. A row with a time set is passed
        // over even if that time is already past, since it first has to be collected.
        if (!row || row->cha_seq == 0 || !engine::DateTime::IsNone(row->production_time.view())) continue;
        if (std::find(excluded.begin(), excluded.end(), row->b_id.view()) != excluded.end()) continue;
        ids.push_back(row->b_id.str());
        if (const Building_Info* b =
                Define::TableRows::Find(store->List_Building, [&](const Building_Info& x) { return x.id == row->b_id; }))
            total += b->use_fuel;
    }
    // The fuel sum also serves as the test for having something to start: with no eligible row it
    // stays 0, and the routine ends before any question.
    if (total == 0) {
        Alert("생산 가능한 곳 없음");
        co_return;
    }
    auto agreed = std::make_shared<bool>(false);
    auto asked = AskRestartFuel(total, agreed);
    co_await asked;
    if (!*agreed) co_return;
    // Read again because the wait for the answer may have lasted many frames, in which the store
    // or the user's fuel can change.
    store = ServerData::Instance;
    // The fuel must cover the whole batch, not just its first buildings. Three costing 30, 30 and
    // 50 need 110, so with 100 none is started; exactly 110 is enough.
    if (!store || !store->User || store->User->Fuel() < total) {
        Alert("연료 부족 경고");
        co_return;
    }
    auto out = std::make_shared<BatchOutcome>();
    // Producing passes no estimate function, as there is no yield to report yet, and the routine
    // shows no rewards afterwards.
    auto batch = RunBatch(BatchKind::Produce, std::move(ids), out, nullptr, [this] { AfterBatchAnswer(); });
    co_await batch;
}

}  // namespace base
