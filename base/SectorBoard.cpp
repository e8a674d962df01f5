/*
 * Draws one building site and offers the actions its state allows. SetInfo derives the state from
 * the building row, the user's row and the store's clock, and SetStateShow applies the matching
 * line of kLooks; Update redraws the gauge when the second, the row or the state has changed. The
 * click handlers choose their action by m_State. A request routine sends its message, waits on a
 * shared flag that the reply handler sets after updating the store, and hands over to Conclude,
 * which draws the site anew and tells the listeners. Without m_BuildingInfo no request is sent.
 */
#include "base/SectorBoard.h"

#include "commanders/CharLook.h"
#include "base/BaseGoods.h"
#include "base/BaseScreen.h"
#include "base/BuildingEff.h"
#include "base/SectorItem.h"
#include "ui/B_SoundManager.h"
#include "ui/PanelManager.h"
#include "ui/PopupManager.h"
#include "boot/LocalizedLabel.h"
#include "ui/PopupLook.h"
#include "ui/ScreenLook.h"
#include "ui/UiServices.h"

#include "data/AmiscAssets.h"
#include "data/AmiscTexts.h"
#include "data/ServerData.h"
#include "engine/core/GameObject.h"
#include "engine/format/Format.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RawImage.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "net/Server.h"

#include <array>

using charshow::Show;

namespace {

using Define::BUILDINGSTATE;

// What one state shows. A null phrase clears the label; a null caption leaves it.
struct Look {
    const char* state;
    // The first flag shows the button, the second lets it take presses.
    bool build, buildOn;
    const char* buildCaption;
    // The harvest button can be shown locked, by harvest with harvestOn false. The instant and
    // cancel buttons take presses whenever they are shown.
    bool harvest, harvestOn, instant, cancel;
    const char* cancelCaption;
    bool gauge, money, fuel, charGroup;
    // 0 hides the commander's picture inside its group, 1 shows the commander named by the user's
    // building row.
    int charImage;  // -1 untouched
};

// From close (0) to harvested (7). A locked site shows its cost and the caption it would build
// with, so nothing of the site shown before stays on the board.
constexpr std::array<Look, 8> kLooks = {{
    {nullptr, true, false, "건설", false, false, false, false, nullptr, false, true, false, false, -1},
    {nullptr, true, true, "건설", false, false, false, false, nullptr, false, true, false, false, -1},
    {"건설중", false, false, nullptr, false, false, true, true, "취소", true, false, false, false, -1},
    {"건설완료", true, true, "완료", false, false, false, false, nullptr, true, false, false, false, -1},
    {"대기중", false, false, nullptr, true, false, false, true, "파견", false, false, true, true, 0},
    {"대기중", false, false, nullptr, true, true, false, true, "해제", false, false, true, true, 1},
    {"생산중", false, false, nullptr, false, false, true, true, "취소", true, false, false, true, 1},
    {"생산완료", true, true, "완료", false, false, false, false, nullptr, true, false, false, true, 1},
}};

void Offer(engine::Button* button, bool shown, bool on) {
    if (!button) return;
    button->gameObject()->SetActive(shown);
    // A hidden button keeps its old setting; it gets a new one the next time it is shown.
    if (shown) button->SetInteractable(on);
}

// Adds a LocalizedText to the button's label, so that SetStateShow can change the caption by key.
// The result is null for a button without a label, and the callers check for that.
LocalizedText* Caption(engine::Button* button) {
    engine::Text* label = screenui::LabelOf(button);
    return label ? label->gameObject()->AddComponent<LocalizedText>() : nullptr;
}

// Null when the id has no row; the board then clears the picture and the name instead of keeping
// those of another site.
const Material_Info* MaterialRow(const ServerData& store, std::string_view id) {
    for (const auto& row : store.List_Material)
        if (row && row->id == id) return row.get();
    return nullptr;
}

// seq identifies one owned commander; the user's building row refers to it through cha_seq.
const UserCharInven_Info* OwnedCommander(const ServerData& store, int seq) {
    for (const auto& row : store.List_User_Character)
        if (row && row->seq == seq) return row.get();
    return nullptr;
}

// Only the amount label is returned, since the mark beside it keeps its text and just the number
// changes with the site.
engine::Text* CostLine(engine::RectTransform* group, const char* name, const char* mark) {
    engine::Text* sign = screenui::Label("Mark", group, {0, 0.5f}, {0, 0}, {90, 36}, PopupLook::kSmallSize);
    sign->SetText(ui::LabelText(mark));
    sign->SetColor(PopupLook::kMuted);
    engine::Text* amount = screenui::Label(name, group, {0, 0.5f}, {96, 0}, {140, 36}, PopupLook::kBodySize);
    amount->SetAlignment(engine::TextAnchor::MiddleLeft);
    return amount;
}

}  // namespace

SectorBoard* SectorBoard::Create(engine::Transform* parent, engine::Vec2 pos) {
    engine::RectTransform* board = screenui::Panel("SectorBoard", parent, {0.5f, 0.5f}, pos, {kWidth, kHeight}, PopupLook::kPanel);
    auto* b = board->gameObject()->AddComponent<SectorBoard>();
    Widgets& w = b->widgets;
    w._TextSector = screenui::Label("_TextSector", board, {0, 1}, {20, -22}, {200, 40}, PopupLook::kTitleSize);
    w._TextSector->SetAlignment(engine::TextAnchor::MiddleLeft);
    engine::Text* state = screenui::Label("_LocalState", board, {1, 1}, {-20, -22}, {200, 36}, PopupLook::kBodySize);
    state->SetAlignment(engine::TextAnchor::MiddleRight);
    state->SetColor(PopupLook::kAccent);
    w._LocalState = state->gameObject()->AddComponent<LocalizedText>();
    w._ImageItem = screenui::Picture("_ImageItem", board, {0, 1}, {20, -60}, {96, 96});
    w._TextItem = screenui::Label("_TextItem", board, {0, 1}, {130, -62}, {260, 36}, PopupLook::kBodySize);
    w._TextItem->SetAlignment(engine::TextAnchor::MiddleLeft);

    w._RectMoneyCost = screenui::Box("_RectMoneyCost", board, {0, 1}, {130, -110}, {240, 36});
    w._TextMoney = CostLine(w._RectMoneyCost, "_TextMoney", "군자금");
    // The fuel line lies exactly on the money line. That works because no entry of kLooks shows
    // both.
    w._RectFuelCost = screenui::Box("_RectFuelCost", board, {0, 1}, {130, -110}, {240, 36});
    w._TextFuel = CostLine(w._RectFuelCost, "_TextFuel", "연료");

    w._CharGroup = screenui::Panel("_CharGroup", board, {1, 1}, {-20, -70}, {96, 96}, engine::Color{0, 0, 0, 0.35f});
    w._ImageChar = screenui::Picture("_ImageChar", w._CharGroup, {0.5f, 0.5f}, {0, 0}, {88, 88});

    // Below the material's picture, above the buttons.
    w._GageParent = screenui::Box("_GageParent", board, {0.5f, 0.5f}, {0, -40}, {kWidth - 40, 44});
    engine::RectTransform* track =
        screenui::Panel("Gage", w._GageParent, {0.5f, 0}, {0, 0}, {kWidth - 40, 14}, engine::Color{0, 0, 0, 0.5f});
    w._ImageFill = screenui::Panel("_ImageFill", track, {0.5f, 0.5f}, {0, 0}, {kWidth - 40, 14}, PopupLook::kAccent)
                       ->GetComponent<engine::Image>();
    // Being a filled image, the bar shows progress through fillAmount and needs no resizing.
    w._ImageFill->SetType(engine::Image::Type::Filled);
    w._ImageFill->SetFillMethod(engine::Image::FillMethod::Horizontal);
    w._ImageFill->SetFillAmount(0);
    w._TextRemainTime = screenui::Label("_TextRemainTime", w._GageParent, {0, 1}, {0, 0}, {200, 28}, PopupLook::kSmallSize);
    w._TextRemainTime->SetAlignment(engine::TextAnchor::MiddleLeft);
    w._TextPercent = screenui::Label("_TextPercent", w._GageParent, {1, 1}, {0, 0}, {140, 28}, PopupLook::kSmallSize);
    w._TextPercent->SetAlignment(engine::TextAnchor::MiddleRight);

    // The four actions along the bottom; at most two are offered at a time.
    w._ButtonTryBuildNCompl = screenui::Button("_ButtonTryBuildNCompl", board, {1, 0}, {-20, 20}, {150, 64}, "건설", true);
    w._LocalTryBuildNCompl = Caption(w._ButtonTryBuildNCompl);
    // The build, harvest and instant buttons share one place. No entry of kLooks shows two of
    // them, and a new state has to keep to that.
    w._ButtonTryHarvest = screenui::Button("_ButtonTryHarvest", board, {1, 0}, {-20, 20}, {150, 64}, "생산", true);
    w._ButtonTryInsCompl = screenui::Button("_ButtonTryInsCompl", board, {1, 0}, {-20, 20}, {150, 64}, "", true);
    w._TextInsCost = screenui::Label("_TextInsCost", w._ButtonTryInsCompl->transform(), {0.5f, 0.5f}, {0, 0}, {140, 56},
                                     PopupLook::kBodySize);
    // 190 is the margin of 20, the 150 of the button beside it and a gap of 20.
    w._ButtonTryCancelNDis = screenui::Button("_ButtonTryCancelNDis", board, {1, 0}, {-190, 20}, {150, 64}, "취소", false);
    w._LocalTryCancelNDis = Caption(w._ButtonTryCancelNDis);
    // Comes last, because UISetting skips buttons that are still null.
    b->UISetting();
    return b;
}

void SectorBoard::_BuildingInfo(engine::Ref<Building_Info> info) {
    // Stored before SetInfo runs, since Update reads the member and has to follow the same
    // building.
    m_BuildingInfo = std::move(info);
    SetInfo(m_BuildingInfo);
}

int SectorBoard::GetStarCount(const std::string& countryID, const std::string& diff) {
    return SectorItem::GetStarCount(countryID, diff);
}

void SectorBoard::SetInfo(const engine::Ref<Building_Info>& buildingInfo) {
    // Makes the next Update draw the gauge for the new site, even if the second and the state
    // equal those of the last drawing.
    redraw_.Reset();
    const ServerData* store = ServerData::Instance;
    if (!buildingInfo || !store) return;
    const Building_Info& building = *buildingInfo;
    // Null while the user has no row for this building; the state is derived without one.
    const UserBuilding_Info* user = base::UserRow(*store, building.id.view());
    const Material_Info* material = MaterialRow(*store, building.m_id.view());
    if (widgets._TextSector) widgets._TextSector->SetText(engine::Composite("Sector0{0}", {building.soket_id}));
    if (widgets._ImageItem)
        widgets._ImageItem->SetTexture(material ? Define::Amisc::GetMaterialIconTexture(building.m_id.view()) : nullptr);
    if (widgets._TextItem) {
        if (material)
            Define::Amisc::SetLocalizedText(widgets._TextItem, Define::Localized::MATERIAL, building.m_id.view(), false);
        else
            widgets._TextItem->SetText("");
    }
    // The state comes first, as SetStateShow picks its line of kLooks by m_State.
    SetState(building, user);
    SetStateShow(building, user);
}

void SectorBoard::SetState(const Building_Info& building, const UserBuilding_Info* user) {
    const ServerData* store = ServerData::Instance;
    if (!store) return;
    // The state is not read from a row but worked out each time, from both rows, the star count of
    // the building's map and the store's clock. Whoever changes one of these has to call SetInfo
    // for the board to follow.
    m_State = base::DeriveState(building, user, GetStarCount(building.map_id.str(), "df0001"), store->curTime,
                                base::FinishSecond::Passed);
}

void SectorBoard::SetStateShow(const Building_Info& building, const UserBuilding_Info* user) {
    // The enum value is used as the index into kLooks, so the order of the enum and of the table
    // must stay the same. Values outside 0 to 7 leave the board as it is.
    const int slot = static_cast<int>(m_State);
    if (slot < 0 || slot >= static_cast<int>(kLooks.size())) return;
    const Look& look = kLooks[static_cast<size_t>(slot)];
    if (widgets._LocalState) {
        widgets._LocalState->SetKey(look.state ? look.state : "");
        // The label is also emptied directly, so that a state without a phrase does not keep the
        // previous one.
        if (!look.state)
            if (auto* label = widgets._LocalState->GetComponent<engine::Text>()) label->SetText("");
    }
    Offer(widgets._ButtonTryBuildNCompl, look.build, look.buildOn);
    if (look.buildCaption && widgets._LocalTryBuildNCompl) widgets._LocalTryBuildNCompl->SetKey(look.buildCaption);
    Offer(widgets._ButtonTryHarvest, look.harvest, look.harvestOn);
    Offer(widgets._ButtonTryInsCompl, look.instant, true);
    Offer(widgets._ButtonTryCancelNDis, look.cancel, true);
    if (look.cancelCaption && widgets._LocalTryCancelNDis) widgets._LocalTryCancelNDis->SetKey(look.cancelCaption);
    Show(widgets._GageParent, look.gauge);
    Show(widgets._RectMoneyCost, look.money);
    if (look.money && widgets._TextMoney) widgets._TextMoney->SetText(engine::Composite("{0:N0}", {building.build_cost}));
    Show(widgets._RectFuelCost, look.fuel);
    if (look.fuel && widgets._TextFuel) widgets._TextFuel->SetText(engine::Composite("{0}", {building.use_fuel}));
    Show(widgets._CharGroup, look.charGroup);
    // The entries with -1 are those whose commander group is hidden, so their picture needs no
    // care.
    if (look.charImage >= 0 && widgets._ImageChar) {
        Show(widgets._ImageChar, look.charImage == 1);
        const ServerData* store = ServerData::Instance;
        // Both the user's row and the owned commander may be missing; the texture is then cleared,
        // so the previous site's commander does not remain.
        const UserCharInven_Info* owned = look.charImage == 1 && store && user ? OwnedCommander(*store, user->cha_seq) : nullptr;
        if (look.charImage == 1)
            widgets._ImageChar->SetTexture(owned ? Define::Amisc::GetCharacterIconTexture(owned->cha_id.view()) : nullptr);
    }
    if (m_State >= BUILDINGSTATE::constructing && widgets._ImageItem) {
        const ServerData* store = ServerData::Instance;
        const bool known = store && MaterialRow(*store, building.m_id.view());
        widgets._ImageItem->SetTexture(known ? Define::Amisc::GetMaterialIconTexture(building.m_id.view()) : nullptr);
    }
}

void SectorBoard::SetGage(const Building_Info& building, const UserBuilding_Info& user) {
    // The two running states differ in where total and finish come from: construction takes the
    // building's build_time and the row's create_time, production takes ProductionTotal and
    // production_time.
    switch (m_State) {
        case BUILDINGSTATE::constructing:
            SetGageData(static_cast<float>(building.build_time), user.create_time.view());
            break;
        case BUILDINGSTATE::harvesting:
            SetGageData(base::ProductionTotal(building, &user), user.production_time.view());
            break;
        // A finished site no longer depends on the clock, so its gauge gets fixed values: a
        // countdown of 0, 100% and a full bar.
        case BUILDINGSTATE::constructed:
        case BUILDINGSTATE::harvested:
            if (widgets._TextRemainTime) widgets._TextRemainTime->SetText(base::Countdown(0));
            if (widgets._TextPercent) widgets._TextPercent->SetText("100%");
            if (widgets._ImageFill) widgets._ImageFill->SetFillAmount(1);
            break;
        // The other states hide the gauge in kLooks, so nothing needs drawing.
        default:
            break;
    }
}

void SectorBoard::SetGageData(float totalTime, std::string_view finishTime) {
    const ServerData* store = ServerData::Instance;
    if (!store) return;
    const std::optional<engine::DateTime> finish = base::FinishTime(finishTime);
    if (!finish) {
        // The rule counts an unknown finish as reached, so this derivation leaves the running
        // state and the next frame does not come here again.
        base::DeriveOnce(deriving_, [this] { SetInfo(m_BuildingInfo); });
        return;
    }
    // Seconds from the store's clock to the finish: a finish at 12:00:30 read at 12:00:00 gives
    // 30.
    const int64_t remaining = finish->ToSeconds() - store->curTime.ToSeconds();
    // At exactly 0 the gauge is still drawn as running; from -1 on the state is derived again,
    // which moves the site on to its finished look.
    if (remaining < 0) {
        base::DeriveOnce(deriving_, [this] { SetInfo(m_BuildingInfo); });
        SetInstantCost(static_cast<double>(remaining));
        return;
    }
    if (widgets._TextRemainTime) widgets._TextRemainTime->SetText(base::Countdown(remaining));
    const float p = base::Progress(static_cast<double>(remaining), totalTime);
    // A progress of 0.25 reads "25.0%". A value below 0, or one that is not a number, fails the
    // comparison and reads "0%".
    if (widgets._TextPercent)
        widgets._TextPercent->SetText(p >= 0 ? engine::Composite("{0:N1}%", {p * 100.0f}) : std::string("0%"));
    if (widgets._ImageFill) widgets._ImageFill->SetFillAmount(p);
    SetInstantCost(static_cast<double>(remaining));
}

// For display only: ClickTryInsCompl passes the building row to the popup and not this figure.
void SectorBoard::SetInstantCost(double remainSec) {
    if (widgets._TextInsCost) widgets._TextInsCost->SetText(engine::Composite("{0:N0}", {base::InstantPrice(remainSec)}));
}

void SectorBoard::Update() {
    const ServerData* store = ServerData::Instance;
    if (!m_BuildingInfo || !store) return;
    const UserBuilding_Info* user = base::UserRow(*store, m_BuildingInfo->id.view());
    // Called each frame, yet texts are formatted only when the clock's second, the user's row or
    // the state differs from the last drawing. A site without a user row has no running time to
    // show.
    if (!user || !redraw_.Changed(store->curTime.ToSeconds(), user, static_cast<int>(m_State))) return;
    SetGage(*m_BuildingInfo, *user);
}

// ---- actions ----

namespace {

constexpr const char* kNoMoney = "군자금 부족";
constexpr const char* kNoFuel = "연료 부족 경고";
constexpr const char* kUpgradeRunning = "국가업그레이드 중 경고";

using base::Ready;
using base::Sender;

void ReplaceBuildings(const engine::List<UserBuilding_Info>& rows) {
    // The whole list is replaced, so the reply has to hold all of the user's buildings; a row
    // absent from it is gone from the store.
    if (ServerData* store = ServerData::Instance) store->List_User_Building = rows;
}

// The common reply of create, cancel and production: balances, the bar, the building list.
template <class Answer>
void ApplyBuildings(const Answer& rp, const base::ReplyFlag& flag) {
    // The store has to be up to date before the flag is set, because the waiting routine goes on
    // to redraw from it.
    base::ApplyBuildings(rp.user_data.get(), rp.data);
    *flag = true;
}

}  // namespace

void SectorBoard::UISetting() {
    const std::pair<engine::Button*, void (SectorBoard::*)()> buttons[] = {
        {widgets._ButtonTryBuildNCompl, &SectorBoard::ClickTryBuildNCompl},
        {widgets._ButtonTryHarvest, &SectorBoard::ClickTryHarverst},
        {widgets._ButtonTryInsCompl, &SectorBoard::ClickTryInsCompl},
        {widgets._ButtonTryCancelNDis, &SectorBoard::ClickTryCancelNDis},
    };
    // The member pointer is captured by value, as the array is a local that no longer exists when
    // a button is pressed.
    for (const auto& [button, click] : buttons)
        if (button) button->onClick.AddListener([this, click] { (this->*click)(); });
    // The tutorial presses the buttons by these names.
    RegisterHandler("ClickTryBuildNCompl", [this] { ClickTryBuildNCompl(); });
    RegisterHandler("ClickTryInsCompl", [this] { ClickTryInsCompl(); });
    RegisterHandler("ClickTryCancelNDis", [this] { ClickTryCancelNDis(); });
    // The name is matched as text, so its spelling has to stay the same as on the calling side.
    RegisterHandler("ClickTryHarverst", [this] { ClickTryHarverst(); });
}

void SectorBoard::Run(engine::Routine routine, const char* name) { StartRoutine(std::move(routine), name); }

void SectorBoard::ClickTryBuildNCompl() {
    B_SoundManager::PlayClick();
    // One button serves three states, in step with its captions in kLooks. The 0 marks an ordinary
    // completion; the instant one starts from ClickTryInsCompl. In the closed state the default
    // branch does nothing.
    switch (m_State) {
        case BUILDINGSTATE::constructAble: Run(TryConstruct(), "SectorBoard.TryConstruct"); break;
        case BUILDINGSTATE::constructed: Run(TryConstructClear(0), "SectorBoard.TryConstructClear"); break;
        case BUILDINGSTATE::harvested: Run(TryHarvestClear(0), "SectorBoard.TryHarvestClear"); break;
        default: break;
    }
}

void SectorBoard::ClickTryHarverst() {
    B_SoundManager::PlayClick();
    // The state is tested here too, because the registered handler can call this without the
    // button, whose lock then does not help.
    if (m_State == BUILDINGSTATE::waitingWith) Run(TryHarvest(), "SectorBoard.TryHarvest");
}

void SectorBoard::ClickTryInsCompl() {
    B_SoundManager::PlayClick();
    const ServerData* store = ServerData::Instance;
    PopupManager* popups = PopupManager::Instance;
    if (!store || !popups || !m_BuildingInfo) return;
    // Only a running construction or production has remaining time that can be paid off.
    if (m_State != BUILDINGSTATE::constructing && m_State != BUILDINGSTATE::harvesting) return;
    // The popup is passed a Ref, while base::UserRow gives a plain pointer, so the list is walked
    // here. Without a matching row the Ref stays null.
    engine::Ref<UserBuilding_Info> row;
    for (const auto& r : store->List_User_Building)
        if (r && r->b_id == m_BuildingInfo->id.view()) row = r;
    const auto state = m_State == BUILDINGSTATE::constructing ? ui::feed::HarvestPopup::STATE::build
                                                              : ui::feed::HarvestPopup::STATE::produce;
    popups->OpenHarvest(state, nullptr, this, row);
}

void SectorBoard::ClickTryCancelNDis() {
    B_SoundManager::PlayClick();
    switch (m_State) {
        case BUILDINGSTATE::constructing: Run(TryConstructCancel(), "SectorBoard.TryConstructCancel"); break;
        case BUILDINGSTATE::waitingWithout:
            if (PanelManager* panels = PanelManager::Instance) {
                // The dispatch panel is also told which site is selected; without a base screen
                // index 0 is used.
                const IBaseScreen* screen = CurrentBaseScreen();
                panels->OpenDispatch(m_BuildingInfo, screen ? screen->BaseSelectIndex() : 0);
            }
            break;
        case BUILDINGSTATE::waitingWith: Run(TryReturn(), "SectorBoard.TryReturn"); break;
        case BUILDINGSTATE::harvesting: Run(TryHarvestCancel(), "SectorBoard.TryHarvestCancel"); break;
        default: break;
    }
}

void SectorBoard::StartDispatch(int char_Seq) { Run(TryDispatch(char_Seq), "SectorBoard.TryDispatch"); }

void SectorBoard::RefreshUserGoods(const UserResourceData_Rp* userResource) { base::RefreshUserGoods(userResource); }

// The common end of the request routines. The order matters: the building row is read again first,
// then the board is drawn from it, and the listeners come last, so they receive the current row.
void SectorBoard::Conclude(engine::Routine completion, bool resetRings) {
    Run(std::move(completion), "SectorBoard.Complete");
    if (const ServerData* store = ServerData::Instance; store && m_BuildingInfo) {
        for (const auto& row : store->List_Building) {
            // Looked up by id, because the store may by now hold another object for the same
            // building. If the id is not found, the old Ref stays in use.
            if (row && row->id == m_BuildingInfo->id.view()) {
                m_BuildingInfo = row;
                break;
            }
        }
    }
    SetInfo(m_BuildingInfo);
    // Requested after a cancelled construction and after the start of a production; the other
    // routines pass false and leave the site's effect alone.
    if (resetRings) {
        if (IBaseScreen* screen = CurrentBaseScreen()) {
            const std::vector<SectorItem*>& sites = screen->BaseSites();
            const int at = screen->BaseSelectIndex();
            // The selected index may lie outside the list, and a site or its effect may be null,
            // so each is tested before use.
            if (at >= 0 && static_cast<size_t>(at) < sites.size() && sites[static_cast<size_t>(at)] &&
                sites[static_cast<size_t>(at)]->widgets._Effect)
                sites[static_cast<size_t>(at)]->widgets._Effect->SetInitRotate();
        }
    }
    if (_OnClickAnyButton.hasListeners()) _OnClickAnyButton.Invoke(m_BuildingInfo);
}

engine::Routine SectorBoard::TryConstruct() {
    // The handler and the wait each hold a copy that refers to the same value, so a reply can
    // still set it after the routine has ended.
    base::ReplyFlag isServerLoad = base::NewReplyFlag();
    Sender s = Ready();
    // Ends before anything is sent if the store, the user or the server is not available, or if no
    // site is chosen.
    if (!s || !m_BuildingInfo) co_return;
    // Checked on the client first, so a short balance costs no request. With a build_cost of 500,
    // 499 brings the alert and 500 is enough.
    if (s.store->User->money < m_BuildingInfo->build_cost) {
        base::Alert(kNoMoney);
        co_return;
    }
    s.server->RequestBuildingCreate(s.user_id, m_BuildingInfo->id.str(), [isServerLoad](const BuildingCreate_Rp& rp) {
        // A country upgrade is running: the routine stays waiting until the board is hidden.
        if (rp.ErrorCode == 10105) {
            base::Alert(kUpgradeRunning);
            return;
        }
        ApplyBuildings(rp, isServerLoad);
    });
    auto answered = engine::WaitUntil([isServerLoad] { return *isServerLoad; });
    co_await answered;
    Conclude(ConstructComplete(), false);
}

engine::Routine SectorBoard::TryConstructCancel() {
    base::ReplyFlag isServerLoad = base::NewReplyFlag();
    Sender s = Ready();
    if (!s || !m_BuildingInfo) co_return;
    // No refund is worked out here; the balances and the building list both come out of the reply.
    s.server->RequestBuildingCreateCancel(s.user_id, m_BuildingInfo->id.str(),
                                          [isServerLoad](const BuildingCreateCancel_Rp& rp) { ApplyBuildings(rp, isServerLoad); });
    auto answered = engine::WaitUntil([isServerLoad] { return *isServerLoad; });
    co_await answered;
    Conclude(ConstructCancelComplete(), true);
}

// is_Instant is handed to the server as it is; the build button passes 0 for a construction whose
// time has run out.
engine::Routine SectorBoard::TryConstructClear(int is_Instant) {
    base::ReplyFlag isServerLoad = base::NewReplyFlag();
    Sender s = Ready();
    if (!s || !m_BuildingInfo) co_return;
    s.server->RequestBuildingCreateComplete(
        s.user_id, m_BuildingInfo->id.str(), is_Instant, [isServerLoad](const BuildingCreateComplete_Rp& rp) {
            ApplyBuildings(rp, isServerLoad);
            // The clock is read from the server again, as after a collection: setting it back to
            // the construction's finish would make countdowns jump and could run the midnight
            // reset twice.
            if (ServerData* store = ServerData::Instance) store->RefrashTime(true);
        });
    auto answered = engine::WaitUntil([isServerLoad] { return *isServerLoad; });
    co_await answered;
    Conclude(ConstructClearComplete(), false);
}

engine::Routine SectorBoard::TryHarvest() {
    base::ReplyFlag isServerLoad = base::NewReplyFlag();
    Sender s = Ready();
    if (!s || !m_BuildingInfo) co_return;
    // The same early test as for money in TryConstruct; having exactly use_fuel left is enough.
    if (s.store->User->Fuel() < m_BuildingInfo->use_fuel) {
        base::Alert(kNoFuel);
        co_return;
    }
    s.server->RequestBuildingProduction(
        s.user_id, m_BuildingInfo->id.str(),
        [isServerLoad](const BuildingProduction_Rp& rp) {
            // As in TryConstruct, the flag stays unset on this code, so Conclude is not reached
            // and the site keeps its waiting look.
            if (rp.ErrorCode == 10105) {
                base::Alert(kUpgradeRunning);
                return;
            }
            ApplyBuildings(rp, isServerLoad);
        },
        true);
    auto answered = engine::WaitUntil([isServerLoad] { return *isServerLoad; });
    co_await answered;
    Conclude(HarvestComplete(), true);
}

engine::Routine SectorBoard::TryHarvestCancel() {
    base::ReplyFlag isServerLoad = base::NewReplyFlag();
    Sender s = Ready();
    if (!s || !m_BuildingInfo) co_return;
    s.server->RequestBuildingProductionCancel(s.user_id, m_BuildingInfo->id.str(),
                                              [isServerLoad](const BuildingProductionCancel_Rp& rp) {
                                                  ApplyBuildings(rp, isServerLoad);
                                              });
    auto answered = engine::WaitUntil([isServerLoad] { return *isServerLoad; });
    co_await answered;
    Conclude(HarvestCancelComplete(), false);
    co_await engine::NextFrame();
}

engine::Routine SectorBoard::TryHarvestClear(int is_Instant) {
    base::ReplyFlag isServerLoad = base::NewReplyFlag();
    Sender s = Ready();
    if (!s || !m_BuildingInfo) co_return;
    s.server->RequestBuildingProductionComplete(
        s.user_id, m_BuildingInfo->id.str(), is_Instant,
        [isServerLoad](const BuildingProductionComplete_Rp& rp) {
            // A collection has its own reply handling in place of ApplyBuildings, so the flag is
            // set by hand below; without that the routine would never get past its wait.
            base::ApplyCollection(rp);
            if (ServerData* store = ServerData::Instance) store->RefrashTime(true);
            *isServerLoad = true;
        },
        true);
    auto answered = engine::WaitUntil([isServerLoad] { return *isServerLoad; });
    co_await answered;
    Conclude(HarvestClearComplete(), false);
    co_await engine::NextFrame();
}

engine::Routine SectorBoard::TryReturn() {
    base::ReplyFlag isServerLoad = base::NewReplyFlag();
    Sender s = Ready();
    if (!s || !m_BuildingInfo) co_return;
    // The recall answer carries no balances: the fuel the commander took comes back on the client.
    const int use_fuel = m_BuildingInfo->use_fuel;
    s.server->RequestBuildingCharReturn(s.user_id, m_BuildingInfo->id.str(),
                                        [isServerLoad, use_fuel](const BuildingCharReturn_Rp& rp) {
                                            // Gives back what TryDispatch took: with a use_fuel of
                                            // 10, a dispatch lowers the fuel by 10 and the recall
                                            // raises it by 10, which leaves it unchanged.
                                            base::AddFuel(use_fuel);
                                            // The goods bar is refreshed after the fuel has
                                            // changed, so that it can show the new amount.
                                            base::RefreshBaseTopGoods();
                                            ReplaceBuildings(rp.data);
                                            *isServerLoad = true;
                                        });
    auto answered = engine::WaitUntil([isServerLoad] { return *isServerLoad; });
    co_await answered;
    Conclude(ReturnComplete(), false);
    co_await engine::NextFrame();
}

engine::Routine SectorBoard::TryDispatch(int charSeq) {
    base::ReplyFlag isServerLoad = base::NewReplyFlag();
    Sender s = Ready();
    if (!s || !m_BuildingInfo) co_return;
    // Copied before the request, because m_BuildingInfo may point to another site by the time the
    // reply arrives.
    const int use_fuel = m_BuildingInfo->use_fuel;
    s.server->RequestBuildingCharDispatch(s.user_id, m_BuildingInfo->id.str(), charSeq,
                                          [isServerLoad, use_fuel](const BuildingCharDispatch_Rp& rp) {
                                              // The fuel is taken only when the reply has come, so
                                              // a request that gets no answer costs the player
                                              // nothing on the client.
                                              base::AddFuel(-use_fuel);
                                              base::RefreshBaseTopGoods();
                                              ReplaceBuildings(rp.data);
                                              *isServerLoad = true;
                                          });
    auto answered = engine::WaitUntil([isServerLoad] { return *isServerLoad; });
    co_await answered;
    Conclude(DispatchComplete(), false);
}

// The eight completions differ in name only: each returns the same InputPulse routine, which
// Conclude starts before it redraws the board.
engine::Routine SectorBoard::ConstructComplete() { return base::InputPulse(); }
engine::Routine SectorBoard::ConstructCancelComplete() { return base::InputPulse(); }
engine::Routine SectorBoard::ConstructClearComplete() { return base::InputPulse(); }
engine::Routine SectorBoard::HarvestComplete() { return base::InputPulse(); }
engine::Routine SectorBoard::HarvestCancelComplete() { return base::InputPulse(); }
engine::Routine SectorBoard::HarvestClearComplete() { return base::InputPulse(); }
engine::Routine SectorBoard::ReturnComplete() { return base::InputPulse(); }
engine::Routine SectorBoard::DispatchComplete() { return base::InputPulse(); }
