/*
 * Builds and drives one country row of the dispatch side: flag, upgrade gauge, building cells and
 * an action button. UpdateItem binds the row to a country and redraws it from the store, cells
 * before button, because the button's role is derived from the cell states. A click then starts a
 * routine that sends a batch for the matching cells, redraws those cells and derives the role
 * again. Rows are reused for other countries, so each bind has to overwrite or stop what the
 * previous one left behind.
 */
#include "base/DispatchListItem.h"

#include "base/BaseGoods.h"
#include "base/BuildingRules.h"
#include "base/SideDispatch.h"
#include "ui/PanelManager.h"
#include "ui/PanelServices.h"
#include "ui/PopupLook.h"
#include "ui/PopupManager.h"
#include "ui/ScreenLook.h"

#include "data/AmiscAssets.h"
#include "data/Localizing.h"
#include "data/ServerData.h"
#include "data/TableRows.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/format/Format.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RawImage.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

#include <algorithm>

namespace base {

namespace {
constexpr float kRowHeight = 150;
constexpr engine::Color kCyan{0, 1, 1, 1};
constexpr engine::Color kYellow{1, 0.92f, 0.016f, 1};
// The action button's two looks: re-dispatch and manage share one, collect has its own.
constexpr engine::Color kLookRe{0.16f, 0.3f, 0.42f, 1};
constexpr engine::Color kLookGet{0.55f, 0.36f, 0.08f, 1};

using State = SideDispatchCI::DISPATCHSTATE;
}  // namespace

// Registers the builder once; later calls return at the check. The builder only creates the
// widgets and stores their pointers, while the click listeners are added in Start.
void DispatchListItem::RegisterTemplate() {
    if (engine::Templates::Has(kTemplate)) return;
    engine::Templates::Register(kTemplate, [](engine::Transform* parent) {
        engine::RectTransform* root = engine::RectTransform::Create("DispatchListItem", parent);
        root->SetLayout({0, 1}, {1, 1}, {0.5f, 1}, {0, 0}, {0, kRowHeight});
        root->gameObject()->AddComponent<engine::Image>()->SetColor(PopupLook::kBorder);
        auto* row = root->gameObject()->AddComponent<DispatchListItem>();
        Widgets& w = row->widgets;
        w._Button_Nation = screenui::MakeButton<engine::Button>("_Button_Nation", root, {0, 0.5f}, {10, 14}, {84, 60}, "", false);
        w._Image_Nation = screenui::Picture("_Image_Nation", w._Button_Nation->transform(), {0.5f, 0.5f}, {0, 0}, {80, 56});
        w._Obj_Gage = screenui::Box("_Obj_Gage", root, {0, 0.5f}, {10, -40}, {84, 40})->gameObject();
        engine::RectTransform* track =
            screenui::Panel("Gage", w._Obj_Gage->transform(), {0.5f, 1}, {0, 0}, {84, 10}, engine::Color{0, 0, 0, 0.6f});
        w._Image_Gage = screenui::Panel("_Image_Gage", track, {0.5f, 0.5f}, {0, 0}, {84, 10}, PopupLook::kAccent)
                            ->GetComponent<engine::Image>();
        // The bar is filled horizontally, so the fill amount from WriteGage sets how much of its
        // width is drawn.
        w._Image_Gage->SetType(engine::Image::Type::Filled);
        w._Image_Gage->SetFillMethod(engine::Image::FillMethod::Horizontal);
        w._Image_Gage->SetFillAmount(0);
        w._Text_Percent = screenui::Label("_Text_Percent", w._Obj_Gage->transform(), {0.5f, 0}, {0, 0}, {84, 26},
                                          PopupLook::kSmallSize);
        // Cells stand 66 apart from x 104, which puts the sixth at 104 + 5 * 66 = 434.
        for (int c = 0; c < kCells; ++c)
            w._DispatchInfo[static_cast<size_t>(c)] =
                SideDispatchCI::Create(root, {104 + static_cast<float>(c) * 66, 0});
        w._Button = screenui::Button("_Button", root, {1, 0.5f}, {-10, 0}, {104, 64}, "관리", false);
        w.Image_Button = w._Button->GetComponent<engine::Image>();
        w.Text_Button = screenui::LabelOf(w._Button);
        return root->gameObject();
    });
}

void DispatchListItem::Start() {
    // A second run would add the listeners again and make one click act twice.
    if (wired_) return;
    wired_ = true;
    parentSide = GetComponentInParent<SideDispatch>();
    // The row lives under the side, so its buttons never outlive it.
    if (widgets._Button_Nation) widgets._Button_Nation->onClick.AddListener([this] { NationClick(); });
    if (widgets._Button) widgets._Button->onClick.AddListener([this] { ButtonClick(); });
}

void DispatchListItem::UpdateItem(int index) {
    if (!parentSide) parentSide = GetComponentInParent<SideDispatch>();
    // Clearing first means an index outside the side's list leaves the row without a country
    // instead of with its previous one.
    map_id.clear();
    if (parentSide && index >= 0 && index < static_cast<int>(parentSide->List_Map_ID.size()))
        map_id = parentSide->List_Map_ID[static_cast<size_t>(index)];
    SetCountry();
    // Must run before SetState, which reads nBCount and the cell states set here.
    SetDispathCI();
    SetState();
}

// An end 150 seconds away with a duration of 600 gives (600 - 150) / 600 = 0.75, shown as 75%. The
// test for a finished upgrade comes first, so one that is over reads 100% even without a duration.
// The text is clamped, so an end further away than the duration reads 0%.
DispatchListItem::Gage DispatchListItem::GageAt(engine::DateTime end, int duration, engine::DateTime now) {
    const int64_t remaining = end.ToSeconds() - now.ToSeconds();
    if (remaining <= 0) return Gage{1, "100%", true};
    if (duration <= 0) return Gage{0, "0%", false};
    const float ratio = static_cast<float>(duration - remaining) / static_cast<float>(duration);
    return Gage{ratio, engine::FormatValue(std::clamp(ratio, 0.0f, 1.0f), "P0"), false};
}

void DispatchListItem::WriteGage(const Gage& g) {
    if (widgets._Image_Gage) widgets._Image_Gage->SetFillAmount(g.fill);
    if (widgets._Text_Percent) widgets._Text_Percent->SetText(g.percent);
}

engine::Routine DispatchListItem::GageRoutine(engine::DateTime end, int duration) {
    // The store is looked up again each second because it may be gone after the wait. The gauge is
    // written before the first wait, so it is right as soon as the routine starts.
    while (const ServerData* store = ServerData::Instance) {
        const Gage g = GageAt(end, duration, store->curTime);
        WriteGage(g);
        if (g.done) co_return;
        auto second = engine::WaitForSeconds(1);
        co_await second;
    }
}

void DispatchListItem::SetCountry() {
    if (widgets._Image_Nation) widgets._Image_Nation->SetTexture(Define::Amisc::GetCountryFlagTexture(map_id));
    // A routine left from the previous country would go on writing its own progress into this
    // row's gauge.
    if (IsRunning(gageRoutine)) StopRoutine(gageRoutine);
    gageRoutine = {};
    const ServerData* store = ServerData::Instance;
    const UserCountry_Info* country = store ? CountryRow(*store, map_id) : nullptr;
    const bool upgrading = country && country->is_upgrade != 0;
    if (widgets._Obj_Gage) widgets._Obj_Gage->SetActive(upgrading);
    // Past this point the store is known to exist, since upgrading can only be true when a country
    // row was found in it.
    if (!upgrading) return;
    const CountryUp_Info* up = UpgradeRow(*store, map_id, country->level);
    const std::optional<engine::DateTime> end = FinishTime(country->upgrade_date.view());
    const int duration = up ? up->upgrade_time : 0;
    // An upgrade date that yields no finish time is drawn as a full gauge, and no routine is
    // started for it.
    if (!end) {
        WriteGage(Gage{1, "100%", true});
        return;
    }
    // Only an active row gets the ticking routine; an inactive one gets a single reading for the
    // current store time.
    if (gameObject()->activeInHierarchy()) {
        gageRoutine = StartRoutine(GageRoutine(*end, duration), "DispatchGage");
    } else {
        WriteGage(GageAt(*end, duration, store->curTime));
    }
}

void DispatchListItem::SetDispathCI() {
    const ServerData* store = ServerData::Instance;
    // Buildings fill the cells in the order of the store's table, so that order decides which slot
    // a building takes.
    std::vector<std::string> ids;
    if (store)
        for (const auto& b : store->List_Building)
            if (b && b->map_id == map_id) ids.push_back(b->id.str());
    // The cells are the country's slots: buildings past them are neither shown nor counted.
    nBCount = std::min<int>(static_cast<int>(ids.size()), kCells);
    for (int c = 0; c < kCells; ++c) {
        SideDispatchCI* cell = widgets._DispatchInfo[static_cast<size_t>(c)];
        if (!cell) continue;
        const bool shown = c < nBCount;
        // Cells beyond the country's buildings are hidden but keep their old state, which is why
        // the loops over states stop at nBCount.
        cell->gameObject()->SetActive(shown);
        if (shown) cell->SetState(ids[static_cast<size_t>(c)]);
    }
}

// Finish outranks idle: one finished cell beside two idle ones makes the button collect, and the
// idle ones get their turn once nothing is left to collect.
void DispatchListItem::SetState() {
    bool finish = false;
    bool idle = false;
    for (int c = 0; c < nBCount; ++c) {
        const SideDispatchCI* cell = widgets._DispatchInfo[static_cast<size_t>(c)];
        if (!cell) continue;
        finish = finish || cell->eState == State::Finish;
        idle = idle || cell->eState == State::OnlyDispatch;
    }
    CheckState(finish ? BUILDINGSTAE::Get : idle ? BUILDINGSTAE::Dispatch : BUILDINGSTAE::None);
}

void DispatchListItem::CheckState(BUILDINGSTAE state) {
    // ButtonClick chooses its action by this field, so it has to change together with the label
    // and colours below.
    eState = state;
    const bool get = state == BUILDINGSTAE::Get;
    if (widgets.Image_Button) widgets.Image_Button->SetColor(get ? kLookGet : kLookRe);
    if (widgets.Text_Button) {
        const char* key = get ? "수령" : state == BUILDINGSTAE::Dispatch ? "재파견" : "관리";
        widgets.Text_Button->SetText(Define::Localizing::GetText(key));
        widgets.Text_Button->SetColor(get ? kYellow : kCyan);
    }
}

// Besides returning the sum, this rebuilds List_ReadyIndex, which RedispatchClick uses to pick its
// buildings. Two idle cells costing 10 and 20 give 30 and two indices. A cell without b_info is
// indexed but adds no fuel, and is skipped when the ids are gathered.
int DispatchListItem::CalRedispatchFuel() {
    List_ReadyIndex.clear();
    int sum = 0;
    for (int c = 0; c < nBCount; ++c) {
        const SideDispatchCI* cell = widgets._DispatchInfo[static_cast<size_t>(c)];
        if (!cell || cell->eState != State::OnlyDispatch) continue;
        List_ReadyIndex.push_back(c);
        if (cell->b_info) sum += cell->b_info->use_fuel;
    }
    return sum;
}

void DispatchListItem::NationClick() {
    PlayClickSound();
    const ServerData* store = ServerData::Instance;
    PanelManager* panels = PanelManager::Instance;
    if (!store || !panels) return;
    const auto country = Define::TableRows::FindRef(store->List_Country, [&](const Country_Info& c) { return c.id == map_id; });
    if (country) panels->OpenHarvest(country, -1);
}

void DispatchListItem::ButtonClick() {
    // While a routine of this row is running, further clicks are ignored, so one row cannot start
    // a second batch over its first.
    if (IsRunning(action_)) return;
    switch (eState) {
        case BUILDINGSTAE::Dispatch:
            PlayClickSound();
            action_ = StartRoutine(RedispatchClick(), "Redispatch");
            break;
        case BUILDINGSTAE::Get:
            PlayClickSound();
            action_ = StartRoutine(GetClick(), "DispatchCollect");
            break;
        case BUILDINGSTAE::None:
            // NationClick plays the click sound itself, so this case does not.
            NationClick();
            break;
    }
}

engine::Routine DispatchListItem::RedispatchClick() {
    int sum = CalRedispatchFuel();
    auto agreed = std::make_shared<bool>(false);
    auto asked = AskRestartFuel(sum, agreed);
    co_await asked;
    if (!*agreed) co_return;
    // Cells may have changed while the question was open, so both the sum and the index list are
    // taken again before anything is sent.
    sum = CalRedispatchFuel();
    const ServerData* store = ServerData::Instance;
    // Fuel equal to the sum is enough; only less is refused.
    if (!store || !store->User || store->User->Fuel() < sum) {
        Alert("연료 부족 경고");
        co_return;
    }
    std::vector<std::string> ids;
    for (int c : List_ReadyIndex)
        if (const SideDispatchCI* cell = widgets._DispatchInfo[static_cast<size_t>(c)]; cell && cell->b_info)
            ids.push_back(cell->b_info->id.str());
    auto out = std::make_shared<BatchOutcome>();
    // No estimate is passed because RunBatch asks for one only when collecting.
    auto batch = RunBatch(BatchKind::Produce, std::move(ids), out, nullptr, [this] {
        if (parentSide) parentSide->RefreshHomeAfterAnswer();
    });
    co_await batch;
    // The cells are redrawn even when the batch stopped early, since the answers before the stop
    // were applied. The button follows last because it depends on their new states.
    for (int c : List_ReadyIndex)
        if (SideDispatchCI* cell = widgets._DispatchInfo[static_cast<size_t>(c)]; cell && cell->b_info)
            cell->SetState(cell->b_info->id.str());
    SetState();
}

engine::Routine DispatchListItem::GetClick() {
    std::vector<int> collected;
    std::vector<std::string> ids;
    for (int c = 0; c < nBCount; ++c) {
        const SideDispatchCI* cell = widgets._DispatchInfo[static_cast<size_t>(c)];
        if (!cell || cell->eState != State::Finish || !cell->b_info) continue;
        // The indices are kept so that exactly the cells that were sent are redrawn after the
        // batch.
        collected.push_back(c);
        ids.push_back(cell->b_info->id.str());
    }
    if (ids.empty()) co_return;
    // The estimate of a cell counts only for a product the inventory does not hold.
    auto estimate = [this](const std::string& b_id) {
        for (const SideDispatchCI* cell : widgets._DispatchInfo)
            if (cell && cell->b_info && cell->b_info->id == b_id) return cell->CalMaterialAmount();
        // With no matching cell the estimate is 0, and RunBatch records no reward for a grant of
        // 0.
        return 0;
    };
    auto out = std::make_shared<BatchOutcome>();
    auto batch = RunBatch(BatchKind::Collect, std::move(ids), out, estimate, [this] {
        if (parentSide) parentSide->RefreshHomeAfterAnswer();
    });
    co_await batch;
    // This runs for an incomplete batch too, so what was granted before the stop is still shown. A
    // collect that granted nothing clears the row's previous rewards.
    LastRewards = out->rewards;
    if (parentSide) parentSide->LastRewards = out->rewards;
    if (!out->rewards.empty()) SideDispatch::ShowRewards(out->rewards);
    for (int c : collected)
        if (SideDispatchCI* cell = widgets._DispatchInfo[static_cast<size_t>(c)]; cell && cell->b_info)
            cell->SetState(cell->b_info->id.str());
    SetState();
}

}  // namespace base
