/*
 * Asks the player to confirm finishing a construction or production, or starting or finishing a
 * headquarters upgrade, and carries it out. SetInfo must come first: it stores the boards and the
 * building, and fills the texts, the state and the price. OK then starts the routine for that
 * state, which checks the preconditions, sends the request and waits on a flag. The reply callback
 * writes the result into the store and raises the flag, after which the routine updates the board
 * and closes the popup. The state, the cost and whether a price is known are shared between
 * filling and confirming, so what is checked on OK is the price that was worked out for display.
 */
#include "base/HarvestPopup.h"

#include "commanders/CharLook.h"
#include "base/BaseGoods.h"
#include "base/BaseScreen.h"
#include "base/BuildingRules.h"
#include "base/CenterBoard.h"
#include "base/SectorBoard.h"
#include "base/SectorItem.h"
#include "ui/B_SoundManager.h"
#include "ui/PopupLook.h"
#include "ui/PopupManager.h"
#include "ui/UiServices.h"
#include "ui/widgets/WidgetTemplates.h"

#include "data/AmiscAssets.h"
#include "data/AmiscTexts.h"
#include "data/Localizing.h"
#include "data/ServerData.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/format/Format.h"
#include "engine/ui/Button.h"
#include "engine/ui/RawImage.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "net/Server.h"

using charshow::Show;

namespace {

constexpr float kHeight = 460;

// A price line: the currency's icon and the amount beside it.
engine::RectTransform* CostGroup(engine::Transform* box, const char* name, const char* icon, engine::Text** amount) {
    // Both price lines are placed at this same spot, so at most one may be visible; SetCost
    // switches between them.
    engine::RectTransform* group = ui::look::Group(box, name, {0, -70}, {260, 56});
    ui::look::Picture(group, "Icon", {-80, 0}, {48, 48})->SetTexture(Define::Amisc::GetMaterialIconTexture(icon));
    *amount = ui::look::Label(group, name, {30, 0}, {180, 48}, PopupLook::kTitleSize);
    return group;
}

}  // namespace

HarvestPopup* HarvestPopup::Create(engine::Transform* parent) {
    PopupLook::Frame f = PopupLook::MakeFrame(kTemplate, parent, kHeight);
    auto* popup = f.root->AddComponent<HarvestPopup>();
    Widgets& w = popup->widgets;
    w._RectSector = ui::look::Group(f.box, "_RectSector", {0, 130}, {PopupLook::kWidth - 2 * PopupLook::kMargin, 130});
    w._ImageItem = ui::look::Picture(w._RectSector, "_ImageItem", {-200, 0}, {100, 100});
    w._TextSector = ui::look::Label(w._RectSector, "_TextSector", {60, 26}, {400, 44}, PopupLook::kBodySize);
    w._TextItemName = ui::look::Label(w._RectSector, "_TextItemName", {60, -26}, {400, 44}, PopupLook::kBodySize);
    w._TextSector->SetAlignment(engine::TextAnchor::MiddleLeft);
    w._TextItemName->SetAlignment(engine::TextAnchor::MiddleLeft);
    // Shares its place with _RectSector. FillSector and FillCountry show one of the two and hide
    // the other.
    w._RectUpgrade = ui::look::Group(f.box, "_RectUpgrade", {0, 130}, {PopupLook::kWidth - 2 * PopupLook::kMargin, 130});
    w._ImageCountry = ui::look::Picture(w._RectUpgrade, "_ImageCountry", {-180, 0}, {120, 80});
    w._TextCountry = ui::look::Label(w._RectUpgrade, "_TextCountry", {60, 0}, {360, 48}, PopupLook::kTitleSize);
    w._TextCountry->SetAlignment(engine::TextAnchor::MiddleLeft);
    w._Text_Guide = ui::look::Label(f.box, "_Text_Guide", {0, 10}, {PopupLook::kWidth - 2 * PopupLook::kMargin, 80},
                                    PopupLook::kBodySize);
    w._RectCrystalCost = CostGroup(f.box, "_TextCrystal", "sc5002", &w._TextCrystal);
    w._RectMoneyCost = CostGroup(f.box, "_TextMoney", "sc5001", &w._TextMoney);
    // Half the distance between the button centres. With a width of 200 and a margin of 20, for
    // example, the centres would lie at -110 and 110, leaving exactly the margin of 20 between the
    // buttons.
    const float x = (PopupLook::kButtonWidth + PopupLook::kMargin) / 2;
    w._ButtonNO = PopupLook::BottomButton(f, "_ButtonNO", "취소", -x, false);
    w._ButtonOK = PopupLook::BottomButton(f, "_ButtonOK", "확인", x, true);
    return popup;
}

// The check makes repeated calls harmless: a template already registered under this name is kept.
void HarvestPopup::RegisterTemplate() {
    if (engine::Templates::Has(kTemplate)) return;
    engine::Templates::Register(kTemplate, [](engine::Transform* parent) { return Create(parent)->gameObject(); });
}

void HarvestPopup::Init() {
    if (widgets._ButtonOK) widgets._ButtonOK->onClick.AddListener([this] { OnClickOK(); });
    if (widgets._ButtonNO) widgets._ButtonNO->onClick.AddListener([this] { OnClickNO(); });
    // The tutorial presses these by name.
    RegisterHandler("OnClickOK", [this] { OnClickOK(); });
    RegisterHandler("OnClickNO", [this] { OnClickNO(); });
}

void HarvestPopup::Open() { gameObject()->SetActive(true); }

// Stopping the routines ends a wait for a reply. The reply callbacks capture the flag and not the
// popup, so they do not depend on the popup's fields if they run later.
void HarvestPopup::Dismiss() {
    gameObject()->SetActive(false);
    StopAllRoutines();
    m_SectorBoard = {};
    m_BuildingInfo = nullptr;
}

void HarvestPopup::SetInfo(STATE state, CenterBoard* centerBoard, SectorBoard* sectorBoard,
                           const ui::feed::Row<UserBuilding_Info>& userBuilding) {
    // Set before the switch because FillCountry takes its country from this board. The boards are
    // held as handles and asked for again through Get() when needed, since they may be gone by the
    // time a reply arrives.
    m_CenterBoard = engine::Handle<CenterBoard>(centerBoard);
    m_SectorBoard = engine::Handle<SectorBoard>(sectorBoard);
    const ServerData* store = ServerData::Instance;
    // The building OK will act on. It is null without a store, a user building or a matching row,
    // and the two sector routines then end without a request.
    m_BuildingInfo = store && userBuilding ? base::BuildingRow(*store, userBuilding->b_id.view()) : nullptr;
    switch (state) {
        case STATE::build: SetBuild(userBuilding.get()); break;
        case STATE::produce: SetProduce(userBuilding.get()); break;
        case STATE::upgrade: SetUpgrade(); break;
        case STATE::upgradeIns: SetUpgradeIns(); break;
        default: break;
    }
}

// The true picks create_time as the moment the price is reckoned to; SetProduce passes false for
// production_time.
void HarvestPopup::SetBuild(const UserBuilding_Info* userBuilding) {
    FillSector(STATE::build, userBuilding, true, "보석을 ~ 건설 완료하시겠습니까?");
}

void HarvestPopup::SetProduce(const UserBuilding_Info* userBuilding) {
    FillSector(STATE::produce, userBuilding, false, "보석을 ~ 생산 완료하시겠습니까?");
}

// Common part of the build and produce questions. The picture, the name and the title need the
// building's row, while the price needs just the user's row and the store's current time.
void HarvestPopup::FillSector(STATE state, const UserBuilding_Info* userBuilding, bool construction, const char* guide) {
    m_State = state;
    const ServerData* store = ServerData::Instance;
    const engine::Ref<Building_Info> building =
        store && userBuilding ? base::BuildingRow(*store, userBuilding->b_id.view()) : nullptr;
    if (building) {
        if (widgets._ImageItem) widgets._ImageItem->SetTexture(Define::Amisc::GetMaterialIconTexture(building->m_id.view()));
        Define::Amisc::SetLocalizedText(widgets._TextItemName, Define::Localized::MATERIAL, building->m_id.view(), false);
        SetSectorTitle(*building);
    }
    const std::optional<int> price =
        store && userBuilding
            ? base::PriceUntil(construction ? userBuilding->create_time.view() : userBuilding->production_time.view(),
                               store->curTime)
            : std::nullopt;
    // An unknown price goes in as 0 so that m_Cost holds a defined number; m_Priced tells that
    // apart from a real price of 0.
    SetCost(false, price.value_or(0));
    m_Priced = price.has_value() && building;
    // Has to follow both SetCost, which makes a price line visible, and the assignment of
    // m_Priced, which decides whether it may stay.
    HidePriceUnlessKnown();
    SetGuide(guide);
    Show(widgets._RectSector, true);
    Show(widgets._RectUpgrade, false);
}

// Common part of the two upgrade questions. The returned pointer is borrowed from the headquarters
// board and null when there is no board or country; callers use it at once and do not store it.
const Country_Info* HarvestPopup::FillCountry(STATE state, const char* guide) {
    m_State = state;
    const CenterBoard* center = m_CenterBoard.Get();
    const Country_Info* country = center ? center->_CountryInfo().get() : nullptr;
    if (country) {
        if (widgets._ImageCountry) widgets._ImageCountry->SetTexture(Define::Amisc::GetCountryFlagTexture(country->id.view()));
        Define::Amisc::SetLocalizedText(widgets._TextCountry, Define::Localized::MAP, country->id.view(), false);
    }
    SetGuide(guide);
    Show(widgets._RectSector, false);
    Show(widgets._RectUpgrade, true);
    return country;
}

void HarvestPopup::SetUpgrade() {
    const Country_Info* country = FillCountry(STATE::upgrade, "생산 ~ 업그레이드 하시겠습니까?");
    const ServerData* store = ServerData::Instance;
    const UserCountry_Info* row = country && store ? base::CountryRow(*store, country->id.view()) : nullptr;
    // The price is that of the next level: a country at level 4 looks up the row for 5, and one
    // without a user row counts as level 0 and looks up 1. No such row means no price, and OK then
    // sends nothing.
    const CountryUp_Info* next =
        country && store ? base::UpgradeRow(*store, country->id.view(), (row ? row->level : 0) + 1) : nullptr;
    SetCost(true, next ? next->upgrade_money : 0);
    m_Priced = next != nullptr;
    HidePriceUnlessKnown();
}

// Finishing early is paid in crystals, reckoned from the time left until upgrade_date. Without the
// user's row for the country there is no such date and so no price.
void HarvestPopup::SetUpgradeIns() {
    const Country_Info* country = FillCountry(STATE::upgradeIns, "보석을 ~ 업그레이드 완료하시겠습니까?");
    const ServerData* store = ServerData::Instance;
    const UserCountry_Info* row = country && store ? base::CountryRow(*store, country->id.view()) : nullptr;
    const std::optional<int> price = row ? base::PriceUntil(row->upgrade_date.view(), store->curTime) : std::nullopt;
    SetCost(false, price.value_or(0));
    m_Priced = price.has_value();
    HidePriceUnlessKnown();
}

// Needed because SetCost shows one of the two lines whatever the amount, and an unknown price
// would otherwise read as 0.
void HarvestPopup::HidePriceUnlessKnown() {
    if (m_Priced) return;
    Show(widgets._RectMoneyCost, false);
    Show(widgets._RectCrystalCost, false);
}

void HarvestPopup::SetGuide(const char* key) {
    if (!widgets._Text_Guide) return;
    widgets._Text_Guide->SetFont(ui::GetFont());
    widgets._Text_Guide->SetText(Define::Localizing::GetText(key));
}

// The number in the title is the building's place among its country's rows in table order, not its
// site number. A building whose row is not found gets the number 1.
void HarvestPopup::SetSectorTitle(const Building_Info& buildingInfo) {
    const ServerData* store = ServerData::Instance;
    if (!store || !widgets._TextSector) return;
    int position = 0;
    int index = 0;
    for (const auto& row : store->List_Building) {
        // Rows of other countries do not advance the index. With rows of countries A, B, A, A, the
        // last one is reached at index 2 and titled as sector 3.
        if (!row || row->map_id != buildingInfo.map_id.view()) continue;
        if (row->id == buildingInfo.id.view()) {
            position = index;
            break;
        }
        ++index;
    }
    const UserCountry_Info* country = base::CountryRow(*store, buildingInfo.map_id.view());
    // A country without a user row is shown as level 0.
    const std::string level = SetLichColorText(engine::Composite("LV.{0}", {country ? country->level : 0}), "yellow");
    const std::string sector =
        SetLichColorText(engine::Composite("{0}{1}", {position + 1, Define::Localizing::GetText("구역")}), "cyan");
    widgets._TextSector->SetFont(ui::GetFont());
    widgets._TextSector->SetText(engine::Composite("{0} {1}", {level, sector}));
}

std::string HarvestPopup::SetLichColorText(const std::string& text, const std::string& color) {
    // The colour fills the first placeholder although it is the second parameter.
    return engine::Composite("<color={0}>{1}</color>", {color, text});
}

// Keeps the amount for the check on OK and shows it in the matching currency, hiding the other
// line. The amount is grouped by thousands, so 12500 reads 12,500.
void HarvestPopup::SetCost(bool isMoney, int cost) {
    m_Cost = cost;
    engine::Text* amount = isMoney ? widgets._TextMoney : widgets._TextCrystal;
    if (amount) amount->SetText(engine::Composite("{0:N0}", {cost}));
    Show(widgets._RectMoneyCost, isMoney);
    Show(widgets._RectCrystalCost, !isMoney);
}

// Tests fuel for type 0, money for 1 and crystals for 2, and deducts nothing. An exact match is
// enough: a cost of 50 passes with 50 in hand. A shortage raises an alert, while no user or an
// unknown type gives a plain false.
bool HarvestPopup::CheckEnoughCost(int type, int cost) {
    const ServerData* store = ServerData::Instance;
    const User_Info* user = store ? store->User.get() : nullptr;
    if (!user) return false;
    switch (type) {
        case 0:
            if (user->Fuel() >= cost) return true;
            base::Alert("연료 부족 경고");
            return false;
        case 1:
            if (user->money >= cost) return true;
            base::Alert("군자금 부족");
            return false;
        case 2:
            if (user->Crystal() >= cost) return true;
            base::Alert("크리스탈 부족");
            return false;
        default: return false;
    }
}

int HarvestPopup::GetStarCount(const std::string& countryID) { return SectorItem::GetStarCount(countryID, "df0002"); }

void HarvestPopup::RefreshUserGoods(const UserResourceData_Rp* userResource) { base::RefreshUserGoods(userResource); }

void HarvestPopup::OnClickOK() {
    B_SoundManager::PlayClick();
    // A refused upgrade leaves its routine waiting, so pressing OK again has to end that one
    // first. This stops the waiting, not a request already sent.
    if (IsRunning(m_TryRoutine)) StopRoutine(m_TryRoutine);
    switch (m_State) {
        case STATE::build:
            m_TryRoutine = StartRoutine(TryConstructClear(m_SectorBoard, 1), "HarvestPopup.TryConstructClear");
            break;
        case STATE::produce:
            m_TryRoutine = StartRoutine(TryHarvestClear(m_SectorBoard, 1), "HarvestPopup.TryHarvestClear");
            break;
        case STATE::upgrade: m_TryRoutine = StartRoutine(TryUpgrade(m_CenterBoard), "HarvestPopup.TryUpgrade"); break;
        case STATE::upgradeIns:
            m_TryRoutine = StartRoutine(TryUpgradeClear(m_CenterBoard, 1), "HarvestPopup.TryUpgradeClear");
            break;
        default: break;
    }
}

void HarvestPopup::OnClickNO() {
    B_SoundManager::PlayClick();
    if (PopupManager* popups = PopupManager::Instance) popups->ClosePopup();
}

using base::Ready;
using base::Sender;

// The handle is taken by value because a coroutine keeps its own copy of such a parameter across
// the wait; a reference could outlive what it refers to.
engine::Routine HarvestPopup::TryConstructClear(engine::Handle<SectorBoard> sectorBoard, int is_Instant) {
    // A new flag for this attempt, shared with the callback. A late reply to an earlier attempt
    // raises that attempt's flag and cannot wake this one.
    base::ReplyFlag isServerLoad = base::NewReplyFlag();
    Sender s = Ready();
    // An unknown price ends here, so the 0 stored in its place does not pass as a free completion.
    if (!s || !m_BuildingInfo || !m_Priced) co_return;
    if (!CheckEnoughCost(2, m_Cost)) co_return;
    s.server->RequestBuildingCreateComplete(s.user_id, m_BuildingInfo->id.str(), is_Instant,
                                            [isServerLoad](const BuildingCreateComplete_Rp& rp) {
                                                // The store is written before the flag is raised, so
                                                // the routine finds the new rows when it goes on.
                                                base::ApplyBuildings(rp.user_data.get(), rp.data);
                                                *isServerLoad = true;
                                            });
    // Without a reply the wait has no end of its own; it lasts until the routine is stopped by
    // another OK or by Dismiss.
    auto answered = engine::WaitUntil([isServerLoad] { return *isServerLoad; });
    co_await answered;
    ConcludeSector(sectorBoard, ConstructClearComplete());
}

// Runs the same course as TryConstructClear, with the same conditions and payment in crystals, but
// the reply is applied whole by ApplyCollection.
engine::Routine HarvestPopup::TryHarvestClear(engine::Handle<SectorBoard> sectorBoard, int is_Instant) {
    base::ReplyFlag isServerLoad = base::NewReplyFlag();
    Sender s = Ready();
    if (!s || !m_BuildingInfo || !m_Priced) co_return;
    if (!CheckEnoughCost(2, m_Cost)) co_return;
    s.server->RequestBuildingProductionComplete(
        s.user_id, m_BuildingInfo->id.str(), is_Instant,
        [isServerLoad](const BuildingProductionComplete_Rp& rp) {
            base::ApplyCollection(rp);
            *isServerLoad = true;
        },
        true);
    auto answered = engine::WaitUntil([isServerLoad] { return *isServerLoad; });
    co_await answered;
    ConcludeSector(sectorBoard, HarvestClearComplete());
}

// Runs straight through without a wait, so a reference to the caller's handle is enough here.
void HarvestPopup::ConcludeSector(const engine::Handle<SectorBoard>& sectorBoard, engine::Routine completion) {
    StartRoutine(std::move(completion), "HarvestPopup.Complete");
    // The row is looked up again by its id in case the store now holds a new object for it. If the
    // lookup fails, the old row is kept, so the board still gets a building.
    if (const ServerData* store = ServerData::Instance; store && m_BuildingInfo)
        if (engine::Ref<Building_Info> again = base::BuildingRow(*store, m_BuildingInfo->id.view())) m_BuildingInfo = again;
    // Done before the popup closes, because Dismiss clears m_BuildingInfo.
    if (SectorBoard* board = sectorBoard.Get()) board->_BuildingInfo(m_BuildingInfo);
    if (PopupManager* popups = PopupManager::Instance) popups->ClosePopup();
}

engine::Routine HarvestPopup::TryUpgrade(engine::Handle<CenterBoard> centerBoard) {
    base::ReplyFlag isServerLoad = base::NewReplyFlag();
    Sender s = Ready();
    const CenterBoard* center = centerBoard.Get();
    if (!s || !center || !center->_CountryInfo()) co_return;
    // Copied because it is needed after the wait, when the board may be gone or show another
    // country.
    const std::string countryID = center->_CountryInfo()->id.str();
    const UserCountry_Info* row = base::CountryRow(*s.store, countryID);
    // Worked out again from the store as it stands on OK: level 4 gives 5, and a country without a
    // user row starts at 1.
    const int target = row ? row->level + 1 : 1;
    if (target > CenterBoard::kTopLevel) co_return;
    // Without the target's row there is no price and no requirement to check against.
    const CountryUp_Info* next = base::UpgradeRow(*s.store, countryID, target);
    if (!next || !m_Priced) co_return;
    // Starting an upgrade costs money, type 1; the other three confirmations check crystals, type
    // 2.
    if (!CheckEnoughCost(1, m_Cost)) co_return;
    // The requirement is the target's own row, not a number read back from whichever country the
    // headquarters board showed last.
    if (GetStarCount(countryID) < next->level * 10) {
        // A target row of level 5 asks for 50 stars: 49 end here, 50 go on.
        base::Alert("요구 별 개수 경고");
        co_return;
    }
    s.server->RequestCountryUpgrade(s.user_id, countryID, target, [isServerLoad](const CountryUpgrade_Rp& rp) {
        // Refused by the server: the store stays and the routine waits until OK again or close.
        if (rp.ErrorCode == 10111) {
            base::Alert("생산중 업그레이드 불가 경고");
            return;
        }
        if (rp.ErrorCode == 10096) {
            base::Alert("요구 별 개수 경고");
            return;
        }
        // Reached when neither refusal above applied. The flag follows the store update, so the
        // conclusion works with the new level.
        base::ApplyCountries(rp.user_data.get(), rp.user_country_info);
        *isServerLoad = true;
    });
    auto answered = engine::WaitUntil([isServerLoad] { return *isServerLoad; });
    co_await answered;
    ConcludeCountry(centerBoard, countryID, UpgradeComplete());
}

engine::Routine HarvestPopup::TryUpgradeClear(engine::Handle<CenterBoard> centerBoard, int is_Instant) {
    base::ReplyFlag isServerLoad = base::NewReplyFlag();
    Sender s = Ready();
    const CenterBoard* center = centerBoard.Get();
    // The price is tested here as well, since a null row in SetUpgradeIns leaves m_Priced false.
    if (!s || !center || !center->_CountryInfo() || !m_Priced) co_return;
    const std::string countryID = center->_CountryInfo()->id.str();
    // The level in this row is the one before the running upgrade, so a country one below the top
    // still counts as heading for the top.
    const UserCountry_Info* row = base::CountryRow(*s.store, countryID);
    // The upgrade to the top level is still finished here, hence one past the top.
    if ((row ? row->level + 1 : 1) > CenterBoard::kTopLevel + 1) co_return;
    if (!CheckEnoughCost(2, m_Cost)) co_return;
    // Finishing an upgrade that already runs asks for no stars: they were checked when it started.
    s.server->RequestCountryUpgradeClear(s.user_id, countryID, is_Instant, [isServerLoad](const CountryUpgradeClear_Rp& rp) {
        // The new country rows must be in the store before the flag lets ConcludeCountry read it.
        base::ApplyCountries(rp.user_data.get(), rp.user_country_info);
        *isServerLoad = true;
    });
    auto answered = engine::WaitUntil([isServerLoad] { return *isServerLoad; });
    co_await answered;
    ConcludeCountry(centerBoard, countryID, UpgradeClearComplete());
}

// Gives the country to the current base screen and to the headquarters board, then closes the
// popup. A missing screen or board is skipped, and the rest still happens.
void HarvestPopup::ConcludeCountry(const engine::Handle<CenterBoard>& centerBoard, const std::string& countryID,
                                   engine::Routine completion) {
    StartRoutine(std::move(completion), "HarvestPopup.Complete");
    // Reached through the interface, so the popup need not know which screen is open.
    if (IBaseScreen* screen = CurrentBaseScreen()) screen->BaseSetCountryID(countryID);
    if (CenterBoard* board = centerBoard.Get()) {
        engine::Ref<Country_Info> country;
        // Searches by the id saved before the wait instead of asking the board, which may show
        // another country by now. The loop runs to the end, so the last of several matching rows
        // would win; with no match the board stays as it is.
        if (const ServerData* store = ServerData::Instance)
            for (const auto& row : store->List_Country)
                if (row && row->id == countryID) country = row;
        if (country) board->_CountryInfo(country);
    }
    if (PopupManager* popups = PopupManager::Instance) popups->ClosePopup();
}

// The four completions do the same: they return an InputPulse routine, which ConcludeSector or
// ConcludeCountry passes to StartRoutine before updating the board.
engine::Routine HarvestPopup::ConstructClearComplete() { return base::InputPulse(); }
engine::Routine HarvestPopup::HarvestClearComplete() { return base::InputPulse(); }
engine::Routine HarvestPopup::UpgradeComplete() { return base::InputPulse(); }
engine::Routine HarvestPopup::UpgradeClearComplete() { return base::InputPulse(); }
