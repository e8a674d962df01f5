/*
 * Draws the player's goods from the client store and runs the fuel countdown. Enabling the bar or
 * calling RefreshGoods redraws the amounts; FuelSynchronization restarts the countdown routine
 * and, on the home screen, asks the server for the fuel record. The routine and the server answer
 * both write the store's User_Info, which the drawing methods read afresh each time. The fields
 * must be bound before Awake, which hangs the listeners on the buttons.
 */
#include "ui/TopGoods.h"

#include "ui/MainPanelWidgets.h"
#include "ui/PanelManager.h"
#include "ui/PanelServices.h"
#include "ui/PopupLook.h"
#include "ui/PopupManager.h"

#include "data/ServerData.h"
#include "engine/core/GameObject.h"
#include "engine/format/Format.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "net/Server.h"

#include <algorithm>

namespace {

// A raw pointer into the store, so code that waits must ask again afterwards, as FirstTimer does.
User_Info* UserOf() {
    ServerData* store = ServerData::Instance;
    return store && store->User ? store->User.get() : nullptr;
}

engine::DateTime Now() {
    ServerData* store = ServerData::Instance;
    return store ? store->curTime : engine::DateTime{};
}

}  // namespace

TopGoods* TopGoods::Create(engine::Transform* parent) {
    using homeui::Box;
    engine::RectTransform* root = engine::RectTransform::Create("TopGoods", parent);
    root->SetLayout({0, 1}, {1, 1}, {0.5f, 1}, {0, 0}, {0, 80});
    homeui::Panel("Background", root, {0.5f, 0.5f}, {0, 0}, {720, 80}, PopupLook::kPanel);

    // Fields are bound before the component wakes, as a scene would have them.
    root->gameObject()->SetActive(false);
    auto* bar = root->gameObject()->AddComponent<TopGoods>();
    // Three counters side by side and the settings button at the right edge, each in its own
    // column with a gap, so no amount can run under the button.
    const float counter = (kWidth - 5 * kGap - kSettingSize) / 3;
    const float label = counter - 2 * kGap;
    auto column = [counter](int i) { return kGap + static_cast<float>(i) * (counter + kGap); };
    bar->_Button_Fuel = homeui::Button("_Button_Fuel", root, {0, 0.5f}, {column(0), 0}, {counter, 64}, "", false);
    bar->_Text_Fuel = homeui::Label("_Text_Fuel", bar->_Button_Fuel->transform(), {0.5f, 0.5f}, {0, 10}, {label, 36},
                                    PopupLook::kBodySize);
    bar->_Text_Timer = homeui::Label("_Text_Timer", bar->_Button_Fuel->transform(), {0.5f, 0.5f}, {0, -18},
                                     {label, 24}, PopupLook::kSmallSize);
    bar->_Button_Money = homeui::Button("_Button_Money", root, {0, 0.5f}, {column(1), 0}, {counter, 64}, "", false);
    bar->_Text_Money = homeui::Label("_Text_Money", bar->_Button_Money->transform(), {0.5f, 0.5f}, {0, 0},
                                     {label, 60}, PopupLook::kBodySize);
    bar->_Button_Crystal = homeui::Button("_Button_Crystal", root, {0, 0.5f}, {column(2), 0}, {counter, 64}, "", false);
    bar->_Text_Crystal = homeui::Label("_Text_Crystal", bar->_Button_Crystal->transform(), {0.5f, 0.5f}, {0, 0},
                                       {label, 60}, PopupLook::kBodySize);
    bar->_Button_Setting = homeui::Button("_Button_Setting", root, {1, 0.5f}, {-kGap, 0}, {kSettingSize, kSettingSize},
                                          "설정", false);
    root->gameObject()->SetActive(true);
    return bar;
}

void TopGoods::Awake() {
    // Children of the bar, so the listeners never outlive it.
    if (_Button_Fuel) _Button_Fuel->onClick.AddListener([this] { ClickGoods(3); });
    if (_Button_Money) _Button_Money->onClick.AddListener([this] { ClickGoods(2); });
    if (_Button_Crystal) _Button_Crystal->onClick.AddListener([this] { ClickGoods(1); });
    if (_Button_Setting) _Button_Setting->onClick.AddListener([this] { ClickSetting(); });
}

void TopGoods::OnEnable() {
    RefreshGoods(true);
    UISetting();
    FuelSynchronization(true);
}

// Searches the level table for the row of the player's level, stepping over null rows. The
// fallback of 0 makes MaxFuelCheck report full for a player with no fuel too, so no countdown
// shows without a level row.
int TopGoods::MaxFuel() {
    ServerData* store = ServerData::Instance;
    const User_Info* user = UserOf();
    if (!store || !user) return 0;
    for (const auto& row : store->List_UserLevelInfo) {
        if (row && row->level == user->user_level) return row->max_fuel;
    }
    return 0;
}

bool TopGoods::MaxFuelCheck() const {
    const User_Info* user = UserOf();
    // No player counts as full, which keeps the timer hidden and lets the refill routine end.
    return !user || user->Fuel() >= MaxFuel();
}

void TopGoods::ShowTimer(bool on) {
    if (_Text_Timer) _Text_Timer->gameObject()->SetActive(on);
}

void TopGoods::FitText(engine::Text* text, int size) {
    if (!text) return;
    const engine::RectTransform* rt = engine::RectTransform::Of(text->gameObject());
    const float width = rt ? rt->rect().width : 0;
    // Starting from full size lets a label grow back once its amount gets shorter. A missing
    // rectangle gives width 0 and skips the shrinking; at kMinFontSize the loop stops even if the
    // text is still too wide.
    text->SetFontSize(size);
    // The widest amounts a record holds are 26 characters; they shrink rather than spill over.
    while (width > 0 && text->fontSize() > kMinFontSize && text->preferredWidth() > width) {
        text->SetFontSize(text->fontSize() - 1);
    }
}

void TopGoods::DrawFuel() {
    const User_Info* user = UserOf();
    if (!user || !_Text_Fuel) return;
    _Text_Fuel->SetText(engine::Composite("{0}/{1}", {user->Fuel(), MaxFuel()}));
    FitText(_Text_Fuel, PopupLook::kBodySize);
}

void TopGoods::DrawCountdown(int64_t remaining) {
    const int64_t shown = std::max<int64_t>(remaining, 0);
    // The routine wakes ten times a second; the text changes once.
    if (shown == shownRemaining_ || !_Text_Timer) return;
    shownRemaining_ = shown;
    // For example, 299 seconds show as 4:59 and 5 seconds as 0:05.
    _Text_Timer->SetText(engine::Composite("{0:0}:{1:00}", {shown / 60 % 60, shown % 60}));
}

void TopGoods::RefreshGoods(bool active_loading) {
    const User_Info* user = UserOf();
    if (!user) return;
    DrawFuel();
    if (_Text_Money) _Text_Money->SetText(engine::FormatValue(user->money, "N0"));
    if (_Text_Crystal) _Text_Crystal->SetText(engine::FormatValue(user->Crystal(), "N0"));
    FitText(_Text_Money, PopupLook::kBodySize);
    FitText(_Text_Crystal, PopupLook::kBodySize);
    if (!MaxFuelCheck()) {
        ShowTimer(true);
        FuelSynchronization(active_loading);
    } else {
        ShowTimer(false);
    }
}

void TopGoods::UISetting() {
    if (MaxFuelCheck()) {
        ShowTimer(false);
        return;
    }
    ShowTimer(true);
    FuelSynchronization(true);
}

void TopGoods::FuelSynchronization(bool active_loading) {
    // Comes before the checks below, so the local countdown also runs on screens from which no
    // request is sent.
    StartTimer();
    PanelManager* panels = PanelManager::Instance;
    Server* server = Server::Instance;
    const User_Info* user = UserOf();
    if (!panels || !server || !user) return;
    if (panels->Cur_Panel != static_cast<int>(Define::Panel::Main) || !panels->GetPanel()) return;
    server->RequestUserFuelInfo(
        user->user_id,
        [](const UserFuelInfo_Rp& rp) {
            User_Info* u = UserOf();
            if (!u || !rp.data) return;
            // Straight into the fields: the running refill keeps the origin it read.
            u->current_fuel = rp.data->current_fuel;
            u->last_use_fuel_time = rp.data->last_use_fuel_time;
        },
        active_loading);
}

void TopGoods::StartTimer() {
    // Below the maximum, OnEnable gets here three times; stopping the earlier routine leaves one
    // countdown drawing and crediting.
    if (IsRunning(timer)) StopRoutine(timer);
    timer = StartRoutine(FirstTimer(), "FuelTimer");
}

// Each outer pass finds the next due time, counts down to it, then credits what has fallen due
// since the origin. Say the stamp is 12:00, the fuel 20 of 30 and the time 12:12: charge steps
// over 12:05 and 12:10 to 12:15. At 12:15, 900 seconds have elapsed, so three units are credited,
// the fuel is 23 and the origin becomes 12:15.
engine::Routine TopGoods::FirstTimer() {
    User_Info* user = UserOf();
    if (!user || engine::DateTime::IsNone(user->last_use_fuel_time)) co_return;
    const auto stamp = engine::DateTime::Parse(user->last_use_fuel_time);
    if (!stamp) co_return;
    // The origin is a pair: the fuel held at the origin time. Both move together whenever units are
    // credited, so a restarted routine never counts the same five minutes twice.
    engine::DateTime origin = *stamp;
    int originFuel = user->Fuel();
    engine::DateTime charge = origin;
    // DrawCountdown clamps to 0 or more, so -1 matches no value and the first draw goes through.
    shownRemaining_ = -1;
    for (;;) {
        int64_t remaining = 0;
        for (;;) {
            // Steps past due times that already lie behind, without waiting, until one is ahead of
            // the store's clock.
            charge = charge.AddSeconds(kChargeSeconds);
            remaining = charge.ToSeconds() - Now().ToSeconds();
            if (remaining > 0) break;
            if (MaxFuelCheck()) {
                ShowTimer(false);
                co_return;
            }
        }
        while (remaining > 0) {
            remaining = charge.ToSeconds() - Now().ToSeconds();
            DrawCountdown(remaining);
            co_await engine::WaitForSeconds(0.1);
        }
        // The record may have been replaced during the waits above.
        user = UserOf();
        if (!user) co_return;
        const int64_t elapsed = Now().ToSeconds() - origin.ToSeconds();
        // Whole units only. A clock set back behind the origin gives 0 and credits nothing.
        const int count = elapsed > 0 ? static_cast<int>(elapsed / 60 / 5) : 0;
        const int max = MaxFuel();
        // Fuel above the maximum is left alone; without this test the min below would cut it down.
        if (user->Fuel() <= max && count > 0) {
            const int fuel = std::min(originFuel + count, max);
            // Moves by whole units rather than to the current time, so the rest carries over:
            // after 905 seconds the origin advances 900 and the other 5 count towards the next
            // unit.
            origin = origin.AddSeconds(int64_t{count} * kChargeSeconds);
            originFuel += count;
            user->Fuel(fuel);
            if (fuel < max) user->last_use_fuel_time = origin.ToString();
        }
        DrawFuel();
        if (MaxFuelCheck()) {
            ShowTimer(false);
            co_return;
        }
    }
}

void TopGoods::ClickGoods(int index) {
    PlayClickSound();
    if (PanelManager* panels = PanelManager::Instance) panels->OpenGoodsShop(index);
}

void TopGoods::ClickSetting() {
    PlayClickSound();
    if (PopupManager* popups = PopupManager::Instance) popups->OpenSetting();
}

// Drops the listeners Awake added, so it has to run after Awake; called earlier, it would find
// none and Awake would add them later.
void TopGoods::SetButtonAction() {
    for (engine::Button* b : {_Button_Fuel, _Button_Money, _Button_Crystal, _Button_Setting}) {
        if (b) b->onClick.RemoveAllListeners();
    }
}
