// The home screen's routines: the special shop's countdown, the midnight watch, the popups shown
// on entry, and the back key.
#include "ui/MainPanel.h"

#include "ui/BaseSide.h"
#include "ui/PanelManager.h"
#include "ui/PopupManager.h"
#include "ui/SideManager.h"

#include "data/PlayerPrefsKey.h"
#include "data/ServerData.h"
#include "engine/core/Application.h"
#include "engine/core/GameObject.h"
#include "engine/format/Format.h"
#include "engine/prefs/Prefs.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "net/Server.h"

#include <memory>

namespace {

engine::DateTime Now() {
    ServerData* store = ServerData::Instance;
    return store ? store->curTime : engine::DateTime{};
}

// Seconds until the special shop closes; 0 without one.
int64_t SpecialShopRemaining() {
    ServerData* store = ServerData::Instance;
    if (!store || !store->UserSSInfo) return 0;
    const auto close = engine::DateTime::Parse(store->UserSSInfo->close_time);
    if (!close) return 0;
    return close->ToSeconds() - store->curTime.ToSeconds();
}

// A stored date before today; the default (or anything unreadable) is the earliest date.
bool DateBeforeToday(std::string_view key, std::string_view fallback) {
    const std::string text = engine::Prefs::GetString(key, fallback);
    const auto date = engine::DateTime::Parse(text);
    return !date || *date < Now().Date();
}

bool OnStack(Define::Popup popup) {
    PopupManager* popups = PopupManager::Instance;
    return popups && popups->IsOnStack(popup);
}

engine::Routine WaitClosed(Define::Popup popup) {
    auto closed = engine::WaitUntil([popup] { return !OnStack(popup); });
    co_await closed;
}

// Sends one attendance request and waits for its answer; an error answer never arrives.
engine::Routine Attend(int attend_type) {
    Server* server = Server::Instance;
    ServerData* store = ServerData::Instance;
    if (!server || !store || !store->User) co_return;
    // The answer may come after this routine has ended with the panel.
    auto arrived = std::make_shared<bool>(false);
    server->RequestAttendance(store->User->user_id, attend_type, [arrived](const Attendance_Rp&) { *arrived = true; });
    auto answered = engine::WaitUntil([arrived] { return *arrived; });
    co_await answered;
}

}  // namespace

bool MainPanel::SpecialShopOpen() const { return SpecialShopRemaining() > 0; }

bool MainPanel::NoticesToShow() {
    // The image-notice popup owns the list of notices to show; without its screen there is none.
    return false;
}

engine::Routine MainPanel::CalculateSS() {
    shownRemain_ = -1;
    for (;;) {
        const int64_t remaining = SpecialShopRemaining();
        if (remaining <= 0) {
            if (widgets._Button_SpecialShop) widgets._Button_SpecialShop->gameObject()->SetActive(false);
            co_return;
        }
        if (remaining != shownRemain_ && widgets._Text_RemainTime) {
            shownRemain_ = static_cast<int>(remaining);
            // Total minutes, so a shop open for hours still shows them.
            widgets._Text_RemainTime->SetText(engine::Composite("{0:00}:{1:00}", {remaining / 60, remaining % 60}));
        }
        co_await engine::WaitForSeconds(0.1);
    }
}

engine::Routine MainPanel::CalculateChangeDate() {
    for (;;) {
        const engine::DateTime midnight = initDate.Date().AddDays(1);
        while (midnight.ToSeconds() - Now().ToSeconds() >= 0) co_await engine::WaitForSeconds(0.1);
        ResetEventItem();
        co_await engine::WaitForSeconds(2);
        initDate = Now();
    }
}

engine::Routine MainPanel::InitPopup() {
    if (!sawAttend) {
        co_await Attend(2);
        co_await Attend(3);
        if (DateBeforeToday(Define::PlayerPrefsKey::EventAttendDate, Define::PlayerPrefsKey::EventAttendDateDefault)) {
            if (PopupManager* popups = PopupManager::Instance) popups->OpenEventAttendance(false);
            co_await WaitClosed(Define::Popup::EventAttendance);
        }
        if (DateBeforeToday(Define::PlayerPrefsKey::AttendDate, Define::PlayerPrefsKey::AttendDateDefault)) {
            if (PopupManager* popups = PopupManager::Instance) popups->OpenAttendance();
            co_await WaitClosed(Define::Popup::Attendance);
        }
        RefreshMail();
        sawAttend = true;
    }
    if (!sawNotice) {
        if (NoticesToShow()) {
            if (PopupManager* popups = PopupManager::Instance) popups->OpenPopNotice();
        }
        sawNotice = true;
    }
}

engine::Routine MainPanel::BackKey() {
    if (SideManager* sides = SideManager::Instance; sides && sides->PressBackOfOpenSide()) co_return;
    if (PanelManager* panels = PanelManager::Instance) {
        BasePanel* shop = panels->GetPanel(static_cast<int>(Define::Panel::GoodsShop));
        if (shop && shop->gameObject()->activeSelf()) {
            for (engine::Button* b : shop->gameObject()->GetComponentsInChildren<engine::Button>()) {
                if (b->gameObject()->name() == "_Button_Back") {
                    b->Press();
                    break;
                }
            }
            co_return;
        }
    }
    PopupManager* popups = PopupManager::Instance;
    if (!popups) co_return;
    ButtonAlert::Question q = popups->OpenButtonAlert("종료팝업", "");
    auto answered = engine::WaitUntil([q] { return q.answered(); });
    co_await answered;
    if (q.isAgree() == ButtonAlert::Check::Agree) engine::Application::Quit();
}
