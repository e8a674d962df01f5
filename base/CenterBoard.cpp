/*
 * Shows a country's headquarters and drives its upgrade through three states: standard, upgrading
 * and upgraded. Derive works the state out from the player's country row and the store's clock,
 * then switches the widgets to match. Update redraws the countdown when the clock has moved, and
 * derives again once the finish has passed. The buttons act on the derived state: they open the
 * confirmation popup or start a routine that sends a request, waits for its answer to be applied,
 * then reads the country again, redraws and raises the event. The gauge and the requests need a
 * stored country.
 */
#include "base/CenterBoard.h"

#include "commanders/CharLook.h"
#include "base/BaseGoods.h"
#include "base/BaseScreen.h"
#include "base/BuildingRules.h"
#include "base/SectorItem.h"
#include "boot/LocalizedLabel.h"
#include "ui/B_SoundManager.h"
#include "ui/PopupLook.h"
#include "ui/PopupManager.h"
#include "ui/ScreenLook.h"
#include "ui/UiServices.h"

#include "data/AmiscAssets.h"
#include "data/ServerData.h"
#include "engine/core/GameObject.h"
#include "engine/format/Format.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RawImage.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "net/Server.h"

using charshow::SetText;
using charshow::Show;

namespace {

using Define::BUILDINGSTATE;

constexpr const char* kBusyRefusal = "생산중 업그레이드 불가 경고";

void SetKey(LocalizedText* label, const char* key) {
    if (label) label->SetKey(key);
}

// A site that builds or produces blocks the upgrade; one that only waits does not.
bool Busy(BUILDINGSTATE state) {
    // A site whose time has run out still counts: constructed lasts while is_build is 0, and
    // harvested while is_start is set.
    return state == BUILDINGSTATE::constructing || state == BUILDINGSTATE::constructed ||
           state == BUILDINGSTATE::harvesting || state == BUILDINGSTATE::harvested;
}

}  // namespace

CenterBoard* CenterBoard::Create(engine::Transform* parent, engine::Vec2 pos) {
    engine::RectTransform* board =
        screenui::Panel("CenterBoard", parent, {0.5f, 0.5f}, pos, {kWidth, kHeight}, PopupLook::kPanel);
    auto* b = board->gameObject()->AddComponent<CenterBoard>();
    Widgets& w = b->widgets;
    w._ImageCountry = screenui::Picture("_ImageCountry", board, {0, 1}, {20, -20}, {96, 64});
    w._TextLevel = screenui::Label("_TextLevel", board, {0, 1}, {130, -24}, {160, 40}, PopupLook::kTitleSize);
    w._TextLevel->SetAlignment(engine::TextAnchor::MiddleLeft);
    engine::Text* busy = screenui::Label("Busy", board, {1, 1}, {-120, -24}, {120, 36}, PopupLook::kSmallSize);
    busy->SetText(ui::LabelText("생산중"));
    busy->SetColor(PopupLook::kMuted);
    w._TextFacCount = screenui::Label("_TextFacCount", board, {1, 1}, {-20, -24}, {90, 36}, PopupLook::kBodySize);

    // The offer of the next level.
    w._RectUpgrade = screenui::Box("_RectUpgrade", board, {0.5f, 0.5f}, {-80, -20}, {460, 90});
    // The offer has its own box inside _RectUpgrade, so that SetStandard can swap it for
    // _CompleteBox at the top level while the frame around both stays shown.
    w._Upgrade = screenui::Box("_Upgrade", w._RectUpgrade, {0.5f, 0.5f}, {0, 0}, {460, 90});
    w._TextUpgradeLevel = screenui::Label("_TextUpgradeLevel", w._Upgrade, {0, 1}, {0, 0}, {120, 40}, PopupLook::kBodySize);
    engine::Text* stars = screenui::Label("Stars", w._Upgrade, {0, 1}, {130, 0}, {100, 40}, PopupLook::kSmallSize);
    stars->SetText(ui::LabelText("별"));
    stars->SetColor(PopupLook::kMuted);
    w._TextNeed = screenui::Label("_TextNeed", w._Upgrade, {0, 1}, {230, 0}, {80, 40}, PopupLook::kBodySize);
    engine::Text* money = screenui::Label("Money", w._Upgrade, {0, 0}, {130, 0}, {100, 40}, PopupLook::kSmallSize);
    money->SetText(ui::LabelText("군자금"));
    money->SetColor(PopupLook::kMuted);
    w._TextCost = screenui::Label("_TextCost", w._Upgrade, {0, 0}, {230, 0}, {200, 40}, PopupLook::kBodySize);
    w._CompleteBox = screenui::Panel("_CompleteBox", w._RectUpgrade, {0.5f, 0.5f}, {0, 0}, {300, 60},
                                     engine::Color{0, 0, 0, 0.35f});
    screenui::Label("Top", w._CompleteBox, {0.5f, 0.5f}, {0, 0}, {300, 60}, PopupLook::kBodySize)
        ->SetText(ui::LabelText("최고 레벨"));

    // A running upgrade.
    w._RectGageParent = screenui::Box("_RectGageParent", board, {0.5f, 0.5f}, {-80, -20}, {460, 90});
    engine::Text* state = screenui::Label("_LocalState", w._RectGageParent, {0, 1}, {0, 0}, {200, 32}, PopupLook::kBodySize);
    state->SetAlignment(engine::TextAnchor::MiddleLeft);
    state->SetColor(PopupLook::kAccent);
    w._LocalState = state->gameObject()->AddComponent<LocalizedText>();
    w._TextTime = screenui::Label("_TextTime", w._RectGageParent, {0, 0}, {0, 22}, {200, 28}, PopupLook::kSmallSize);
    w._TextTime->SetAlignment(engine::TextAnchor::MiddleLeft);
    w._TextPercent = screenui::Label("_TextPercent", w._RectGageParent, {1, 0}, {0, 22}, {140, 28}, PopupLook::kSmallSize);
    w._TextPercent->SetAlignment(engine::TextAnchor::MiddleRight);
    engine::RectTransform* track =
        screenui::Panel("Gage", w._RectGageParent, {0.5f, 0}, {0, 0}, {460, 14}, engine::Color{0, 0, 0, 0.5f});
    w._ImageFill = screenui::Panel("_ImageFill", track, {0.5f, 0.5f}, {0, 0}, {460, 14}, PopupLook::kAccent)
                       ->GetComponent<engine::Image>();
    // In the filled mode the bar's length follows the fill amount from 0 to 1, so the gauge never
    // resizes the image.
    w._ImageFill->SetType(engine::Image::Type::Filled);
    w._ImageFill->SetFillMethod(engine::Image::FillMethod::Horizontal);
    w._ImageFill->SetFillAmount(0);

    w._ButtonTryUpgrade = screenui::Button("_ButtonTryUpgrade", board, {1, 0}, {-20, 20}, {150, 64}, "업그레이드", true);
    // Without a label _LocalUpgrade stays null, which SetKey accepts.
    if (engine::Text* label = screenui::LabelOf(w._ButtonTryUpgrade))
        w._LocalUpgrade = label->gameObject()->AddComponent<LocalizedText>();
    // This button lies exactly over _ButtonTryUpgrade, with the same anchor, offset and size. Each
    // of the three state faces shows one of the two and hides the other; a new state has to keep
    // to that.
    w._ButtonTryInsCompl = screenui::Button("_ButtonTryInsCompl", board, {1, 0}, {-20, 20}, {150, 64}, "", true);
    w._TextInsCost = screenui::Label("_TextInsCost", w._ButtonTryInsCompl->transform(), {0.5f, 0.5f}, {0, 0}, {140, 56},
                                     PopupLook::kBodySize);
    w._ButtonTryCancel = screenui::Button("_ButtonTryCancel", board, {1, 0}, {-20, 96}, {150, 56}, "취소", false);
    // Has to follow the creation of the three buttons, since a null button gets no listener. It
    // belongs here once only: another call would add the listeners again and each click would act
    // twice.
    b->UISetting();
    // Until a country is shown: the offer's frame without a running upgrade.
    Show(w._RectGageParent, false);
    Show(w._ButtonTryCancel, false);
    Show(w._ButtonTryInsCompl, false);
    Show(w._CompleteBox, false);
    return b;
}

void CenterBoard::_CountryInfo(engine::Ref<Country_Info> info) {
    m_CountryInfo = std::move(info);
    // After the move the parameter must not be read any more, so the stored reference is used.
    Derive(m_CountryInfo.get());
}

// m_CountryInfo stays as it was, so the gauge and the requests go on using the stored country even
// when another one is shown here.
void CenterBoard::SetInfo(const engine::Ref<Country_Info>& info) { Derive(info.get()); }

void CenterBoard::Derive(const Country_Info* info) {
    // Clearing the mark lets the next Update draw even within the same clock second. The counter
    // tells an Update that is under way that a derivation took place inside its draw.
    drawnAt_.reset();
    ++derivations_;
    // The state has to be set first, because SetStateShow picks the face by m_State.
    SetState(info);
    SetStateShow(info);
}

void CenterBoard::SetFactoryCount(int busy, int total) {
    SetText(widgets._TextFacCount, engine::Composite("{0}/{1}", {busy, total}));
}

void CenterBoard::SetState(const Country_Info* info) {
    const ServerData* store = ServerData::Instance;
    // Standard is the fallback: it stays for a null country, a missing store, a missing row and a
    // row with no upgrade running.
    m_State = STATE::standard;
    if (!info || !store) return;
    const UserCountry_Info* row = base::CountryRow(*store, info->id.view());
    if (!row || row->is_upgrade != 1) return;
    // The finish second itself still counts as running; a date that holds no time counts as
    // passed, so a running upgrade never waits on it.
    m_State = base::Reached(row->upgrade_date.view(), store->curTime, base::FinishSecond::Running) ? STATE::upgraded
                                                                                                    : STATE::upgrading;
}

void CenterBoard::SetStateShow(const Country_Info* info) {
    const ServerData* store = ServerData::Instance;
    // With no country or store the widgets keep their last face, although SetState has already
    // gone back to standard.
    if (!info || !store) return;
    const UserCountry_Info* row = base::CountryRow(*store, info->id.view());
    if (widgets._ImageCountry) widgets._ImageCountry->SetTexture(Define::Amisc::GetCountryFlagTexture(info->id.view()));
    // Stored levels start at 0 and are shown one higher: no row or level 0 reads LV.1, and the top
    // level 3 reads LV.4.
    SetText(widgets._TextLevel, engine::Composite("LV.{0}", {(row ? row->level : 0) + 1}));
    switch (m_State) {
        case STATE::standard: SetStandard(*info); break;
        case STATE::upgrading: SetUpgrading(); break;
        case STATE::upgraded: SetUpgraded(); break;
    }
}

void CenterBoard::SetStandard(const Country_Info& info) {
    const ServerData* store = ServerData::Instance;
    if (!store) return;
    const UserCountry_Info* row = base::CountryRow(*store, info.id.view());
    const int level = row ? row->level : 0;
    const bool top = level >= kTopLevel;
    // The offer and the box for the top level take turns: with kTopLevel at 3, level 2 still shows
    // the offer and level 3 shows the box and turns the button off.
    Show(widgets._Upgrade, !top);
    if (widgets._ButtonTryUpgrade) widgets._ButtonTryUpgrade->SetInteractable(!top);
    Show(widgets._CompleteBox, top);
    if (top) SetKey(widgets._LocalUpgrade, "완료");
    // Without an offer row the offer keeps what it showed before.
    if (const CountryUp_Info* offer = base::UpgradeRow(*store, info.id.view(), level + 1)) {
        // At stored level 1 the offer is the row for level 2: it reads LV.3 and needs 20 stars. A
        // cost of 12500 is written with a thousands separator.
        SetText(widgets._TextUpgradeLevel, engine::Composite("LV.{0}", {offer->level + 1}));
        SetText(widgets._TextNeed, engine::Composite("{0}", {offer->level * 10}));
        SetText(widgets._TextCost, engine::Composite("{0:N0}", {offer->upgrade_money}));
        SetKey(widgets._LocalUpgrade, "업그레이드");
    }
    // Shown at the top level too, because _CompleteBox lies inside this frame and would be hidden
    // with it.
    Show(widgets._RectUpgrade, true);
    Show(widgets._ButtonTryUpgrade, true);
    Show(widgets._RectGageParent, false);
    Show(widgets._ButtonTryCancel, false);
    Show(widgets._ButtonTryInsCompl, false);
}

// Only the face is switched here. The time, the share and the price are written by the next
// Update, which is sure to draw because Derive has cleared the mark.
void CenterBoard::SetUpgrading() {
    SetKey(widgets._LocalState, "업그레이드중");
    Show(widgets._RectUpgrade, false);
    Show(widgets._ButtonTryUpgrade, false);
    Show(widgets._CompleteBox, false);
    Show(widgets._RectGageParent, true);
    Show(widgets._ButtonTryCancel, true);
    Show(widgets._ButtonTryInsCompl, true);
}

void CenterBoard::SetUpgraded() {
    SetKey(widgets._LocalState, "업그레이드완료");
    // The same button now confirms instead of offering: ClickUpgrade chooses by state, and this
    // key makes the label agree.
    SetKey(widgets._LocalUpgrade, "완료");
    Show(widgets._RectUpgrade, false);
    Show(widgets._ButtonTryCancel, false);
    Show(widgets._ButtonTryInsCompl, false);
    Show(widgets._CompleteBox, false);
    Show(widgets._RectGageParent, true);
    // Showing the button is not enough, since SetStandard may have left it turned off at the top
    // level.
    Show(widgets._ButtonTryUpgrade, true);
    // Now it confirms the finished upgrade.
    if (widgets._ButtonTryUpgrade) widgets._ButtonTryUpgrade->SetInteractable(true);
}

void CenterBoard::UISetting() {
    if (widgets._ButtonTryUpgrade) widgets._ButtonTryUpgrade->onClick.AddListener([this] { ClickUpgrade(); });
    if (widgets._ButtonTryCancel) widgets._ButtonTryCancel->onClick.AddListener([this] { ClickCancel(); });
    if (widgets._ButtonTryInsCompl) widgets._ButtonTryInsCompl->onClick.AddListener([this] { ClickInstantComplete(); });
}

void CenterBoard::ClickUpgrade() {
    B_SoundManager::PlayClick();
    switch (m_State) {
        case STATE::standard: {
            // The sites are checked only while the base screen is the current panel; otherwise the
            // popup opens without this test.
            if (const IBaseScreen* screen = CurrentBaseScreen()) {
                for (const SectorItem* site : screen->BaseSites()) {
                    if (site && Busy(site->_State)) {
                        // One busy site is enough to refuse, and the return keeps the popup from
                        // opening.
                        base::Alert(kBusyRefusal);
                        return;
                    }
                }
            }
            if (PopupManager* popups = PopupManager::Instance)
                popups->OpenHarvest(ui::feed::HarvestPopup::STATE::upgrade, this, nullptr, nullptr);
            break;
        }
        // The countdown has run out by itself, so the request goes out with is_Instant at 0.
        case STATE::upgraded: StartRoutine(TryClear(0), "CenterBoard.TryClear"); break;
        // SetUpgrading hides this button, so there is nothing to do in this state.
        case STATE::upgrading: break;
    }
}

void CenterBoard::ClickCancel() {
    B_SoundManager::PlayClick();
    // The state is not tested here; the method relies on SetUpgrading being the only face that
    // shows the cancel button.
    StartRoutine(TryCancel(), "CenterBoard.TryCancel");
}

void CenterBoard::ClickInstantComplete() {
    B_SoundManager::PlayClick();
    // The countdown may end between drawing the button and the click; once the state has moved on
    // there is nothing left to pay for.
    if (m_State != STATE::upgrading) return;
    if (PopupManager* popups = PopupManager::Instance)
        popups->OpenHarvest(ui::feed::HarvestPopup::STATE::upgradeIns, this, nullptr, nullptr);
}

void CenterBoard::RefreshUserGoods(const UserResourceData_Rp* userResource) { base::RefreshUserGoods(userResource); }

namespace {

// Both answers carry the same two members, so one template serves the cancel and the confirmation.
// The flag has to be raised last: the waiting routine goes on once it reads true and expects the
// rows to be applied by then.
template <class Answer>
void ApplyCountries(const Answer& rp, const base::ReplyFlag& flag) {
    base::ApplyCountries(rp.user_data.get(), rp.user_country_info);
    *flag = true;
}

}  // namespace

engine::Routine CenterBoard::TryCancel() {
    // The handler and the wait each hold a copy of this handle and see one shared flag. The
    // handler captures nothing of the board, so a late answer can still be applied without
    // touching it.
    base::ReplyFlag arrived = base::NewReplyFlag();
    const base::Sender s = base::Ready();
    // Without a sender or a stored country the routine ends before anything is sent, and neither
    // the redraw nor the event follows.
    if (!s || !m_CountryInfo) co_return;
    s.server->RequestCountryUpgradeCancel(s.user_id, m_CountryInfo->id.str(),
                                        [arrived](const CountryUpgradeCancel_Rp& rp) { ApplyCountries(rp, arrived); });
    auto answered = engine::WaitUntil([arrived] { return *arrived; });
    co_await answered;
    // The answer has been applied by now, so the derivation in Conclude sees the new rows.
    Conclude(CancelComplete());
}

engine::Routine CenterBoard::TryClear(int is_Instant) {
    base::ReplyFlag arrived = base::NewReplyFlag();
    const base::Sender s = base::Ready();
    if (!s || !m_CountryInfo) co_return;
    // is_Instant is passed on as given, and the answer takes the same path as in TryCancel.
    s.server->RequestCountryUpgradeClear(s.user_id, m_CountryInfo->id.str(), is_Instant,
                                       [arrived](const CountryUpgradeClear_Rp& rp) { ApplyCountries(rp, arrived); });
    auto answered = engine::WaitUntil([arrived] { return *arrived; });
    co_await answered;
    Conclude(ClearComplete());
}

void CenterBoard::Conclude(engine::Routine completion) {
    // The completion runs as a routine of its own; the steps below do not wait for it to end.
    StartRoutine(std::move(completion), "CenterBoard.Complete");
    if (const ServerData* store = ServerData::Instance; store && m_CountryInfo) {
        // The list may hold a newer row for this country than the stored reference, so the row
        // with the same id replaces it. When none matches, the old reference stays.
        for (const auto& row : store->List_Country) {
            if (row && row->id == m_CountryInfo->id.view()) {
                m_CountryInfo = row;
                break;
            }
        }
    }
    // Derived before the event is raised, so listeners find the board already in its new state.
    Derive(m_CountryInfo.get());
    if (_OnClickUpgrade.hasListeners()) _OnClickUpgrade.Invoke(m_CountryInfo);
}

engine::Routine CenterBoard::CancelComplete() { return base::InputPulse(); }
engine::Routine CenterBoard::ClearComplete() { return base::InputPulse(); }

void CenterBoard::SetGageGroup(const Country_Info* info) {
    if (!info) return;
    switch (m_State) {
        // The finished face needs neither the clock nor the row: time, share and bar take fixed
        // end values.
        case STATE::upgraded:
            SetText(widgets._TextTime, base::Countdown(0));
            SetText(widgets._TextPercent, "100%");
            if (widgets._ImageFill) widgets._ImageFill->SetFillAmount(1);
            break;
        case STATE::upgrading: SetGageData(*info); break;
        case STATE::standard: break;
    }
}

void CenterBoard::SetGageData(const Country_Info& info) {
    const ServerData* store = ServerData::Instance;
    if (!store) return;
    const UserCountry_Info* row = base::CountryRow(*store, info.id.view());
    // A missing row and a text without a time both end up as no finish, so one branch below
    // handles the two.
    const std::optional<engine::DateTime> finish = row ? base::FinishTime(row->upgrade_date.view()) : std::nullopt;
    if (!finish) {
        // No row or no finish: derived again, which leaves the running state for good.
        base::DeriveOnce(deriving_, [this, &info] { Derive(&info); });
        return;
    }
    const int64_t remaining = finish->ToSeconds() - store->curTime.ToSeconds();
    // At exactly 0 the board still counts as running, in step with FinishSecond::Running in
    // SetState. If 0 were let in here, the derivation would give upgrading again and be repeated
    // each frame for that whole second.
    if (remaining < 0) {
        // The reference stays valid through this call, because Derive, unlike Conclude, does not
        // replace m_CountryInfo.
        base::DeriveOnce(deriving_, [this, &info] { Derive(&info); });
        return;
    }
    SetText(widgets._TextTime, base::Countdown(remaining));
    // The running upgrade is the one to the stored level; without its row the share is unknown
    // and only the countdown and the price are drawn.
    if (const CountryUp_Info* running = base::UpgradeRow(*store, info.id.view(), row->level)) {
        // With an upgrade_time of 3600 and 900 seconds left, p is 0.75: the text reads 75.0% and
        // the bar is three quarters full. More time left than the total makes p negative, and the
        // text then reads 0%.
        const float p = base::Progress(static_cast<double>(remaining), static_cast<float>(running->upgrade_time));
        SetText(widgets._TextPercent, p >= 0 ? engine::Composite("{0:N1}%", {p * 100.0f}) : std::string("0%"));
        if (widgets._ImageFill) widgets._ImageFill->SetFillAmount(p);
    }
    // The same 900 seconds are 15 minutes and cost 15 crystals. In the last half minute the price
    // shown is 0 while the countdown still runs.
    SetText(widgets._TextInsCost, engine::Composite("{0:N0}", {base::InstantPrice(static_cast<double>(remaining))}));
}

void CenterBoard::Update() {
    const ServerData* store = ServerData::Instance;
    // An empty mark always leads to a draw; a mark equal to the clock means this second is already
    // on screen.
    if (!store || (drawnAt_ && *drawnAt_ == store->curTime)) return;
    const engine::DateTime now = store->curTime;
    // The mark alone could not show a derivation inside the draw, since it may have been empty
    // before. Comparing the counter does, and keeps the line below from marking the new face as
    // drawn.
    const int before = derivations_;
    SetGageGroup(m_CountryInfo.get());
    // A derivation inside the draw leaves the mark clear: the next frame draws the new face.
    if (derivations_ == before) drawnAt_ = now;
}
