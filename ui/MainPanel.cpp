/*
 * Brings the home screen to life and keeps its shown state in step with ServerData. Init wires the
 * buttons to their handlers and plays the map's opening; Resume asks for the tutorial guides the
 * player has reached, then hands over to InitData. That one redraws the top info, restarts the two
 * timers, may start the entry popups and refreshes the badges. The store is looked up again in
 * each step, so a refresh shows whatever the last answers left there, and widgets that were not
 * bound are skipped.
 */
#include "ui/MainPanel.h"

#include "ui/PanelManager.h"
#include "ui/TopGoods.h"
#include "ui/UiServices.h"

#include "data/AmiscAssets.h"
#include "data/ServerData.h"
#include "data/StageRules.h"
#include "engine/core/GameObject.h"
#include "engine/format/Format.h"
#include "engine/tween/UiTweens.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

namespace {

// Null when the table has no such level, which TopInfo relies on to recognise the highest one.
const UserLevel_Info* LevelRow(const ServerData& store, int level) {
    for (const auto& row : store.List_UserLevelInfo) {
        if (row && row->level == level) return row.get();
    }
    return nullptr;
}

void Show(engine::GameObject* o, bool on) {
    if (o) o->SetActive(on);
}

// Takes a component and switches its whole object. A plain GameObject pointer still goes to the
// overload above, as a non-template match wins.
template <class W>
void Show(W* w, bool on) {
    if (w) w->gameObject()->SetActive(on);
}

}  // namespace

void MainPanel::Init() {
    UISetting();
    if (ServerData* store = ServerData::Instance) initDate = store->curTime;
}

// Listeners are added, not replaced, so calling this twice on one panel would run each handler
// twice per click.
void MainPanel::UISetting() {
    auto bind = [](engine::Button* b, std::function<void()> fn) {
        if (b) b->onClick.AddListener(std::move(fn));
    };
    // The buttons are children of the panel, so the listeners never outlive it.
    bind(widgets._Button_Dispatch_On, [this] { DispatchClick(true); });
    // Both twins of a side button run the same handler: the lit state changes the look, not what a
    // click does.
    bind(widgets._Button_Dispatch_Off, [this] { DispatchClick(true); });
    bind(widgets._Button_Mail_On, [this] { MailClick(); });
    bind(widgets._Button_Mail_Off, [this] { MailClick(); });
    bind(widgets._Button_Friend_On, [this] { FriendClick(true); });
    bind(widgets._Button_Friend_Off, [this] { FriendClick(true); });
    bind(widgets._Button_Union_On, [this] { UnionClick(); });
    bind(widgets._Button_Union_Off, [this] { UnionClick(); });
    bind(widgets._Button_Formation, [this] { FormationClick(); });
    bind(widgets._Button_Character, [this] { CharacterClick(); });
    bind(widgets._Button_Armory, [this] { ArmoryClick(); });
    bind(widgets._Button_Storage, [this] { StorageClick(); });
    bind(widgets._Button_Shop, [this] { ShopClick(); });
    bind(widgets._Button_GachaShop, [this] { GachaShopClick(); });
    bind(widgets._Button_SpecialShop, [this] { SpecialShopClick(true); });
    bind(widgets._Button_Battle, [this] { BattleClick(); });
    bind(widgets._Button_Record, [this] { RecordClick(); });
    bind(widgets._Button_RecordBack, [this] { RecordBackClick(); });
    bind(widgets._Button_Attendance, [this] { AttendanceClick(); });
    bind(widgets._Button_Achievements, [this] { AchievementsClick(); });
    bind(widgets._Button_Mission, [this] { MissionClick(); });
    bind(widgets._Button_Book, [this] { BookClilck(); });
    InitEffect();
}

// Grows the map's height from -55 to kWorldMapHeight in 0.7 seconds, quickly at first and slowing
// towards the end.
void MainPanel::InitEffect() {
    if (!widgets._Trans_WorldMap) return;
    widgets._Trans_WorldMap->SetSizeDelta({720, -55});
    engine::tween::SizeDelta(widgets._Trans_WorldMap, {720, kWorldMapHeight}, 0.7f).SetEase(engine::Ease::OutCubic);
}

// The stage label is set before the panel is switched on, so it does not appear with the previous
// text.
void MainPanel::Open() {
    LastStageText();
    gameObject()->SetActive(true);
}

void MainPanel::Dismiss() { gameObject()->SetActive(false); }

void MainPanel::LastStageText() {
    ServerData* store = ServerData::Instance;
    if (!store || !widgets._Text_LastStage) return;
    // Without a text to show, the label keeps what it had.
    if (auto text = Define::StageRules::LatestStageText(*store)) widgets._Text_LastStage->SetText(*text);
}

// The guides are asked for before InitData, because InitData holds the entry popups back while
// IsTriggerIng() reports one. InitData runs even when the guides or the store are absent.
void MainPanel::Resume() {
    ServerData* store = ServerData::Instance;
    ui::TutorialGuides* guides = engine::Service<ui::TutorialGuides>::Get();
    if (guides && store) {
        auto holds = [store](const char* id) {
            for (const auto& row : store->List_User_Stage) {
                if (row && row->stage_id == id) return true;
            }
            return false;
        };
        // A guide whose saved trigger is already set is not asked for again, so repeated resumes
        // do no harm. The checks below are independent, and one pass may ask for several.
        auto ask = [guides](int n) {
            if (!guides->CheckSaveTrigger(n)) guides->SetTrigger(n, "");
        };
        if (holds("st0015")) ask(1);
        if (holds("st0020")) ask(2);
        if (holds("st0030")) ask(4);
        if (CheckStarCount(10, "df0001", "mp0001")) ask(5);
    }
    InitData();
}

void MainPanel::TopInfo() {
    ServerData* store = ServerData::Instance;
    if (!store || !store->User) return;
    const User_Info& user = *store->User;
    // Stays "0" when no owned character has the seq the player chose to show.
    std::string icon = "0";
    for (const auto& row : store->List_User_Character) {
        if (row && row->seq == user.show_cha_seq) {
            icon = row->cha_id;
            break;
        }
    }
    if (widgets._Image_MainChar) widgets._Image_MainChar->SetSprite(Define::Amisc::GetCharaterIconSprite(icon));
    if (widgets._Text_UnionName) {
        widgets._Text_UnionName->SetText(store->User_Union ? store->User_Union->union_name : ui::GetText("연합없음"));
    }
    if (widgets._Text_Level) {
        const UserLevel_Info* here = LevelRow(*store, user.user_level);
        const UserLevel_Info* next = LevelRow(*store, user.user_level + 1);
        // The highest level has no next row: its bar shows full.
        double share = 1.0;
        if (here && next && next->next_exp != 0) {
            // Progress inside the current level. With 1500 exp, a cumulative_exp of 1000 here and
            // a next_exp of 2000 in the next row, the share is 500 / 2000 = 0.25. The cast comes
            // before the division, which keeps the fraction.
            share = static_cast<double>(user.user_exp - here->cumulative_exp) / next->next_exp;
        }
        widgets._Text_Level->SetText(engine::Composite("LV.{0} ({1})", {user.user_level, engine::FormatValue(share, "P0")}));
    }
    if (widgets._Text_UserName) widgets._Text_UserName->SetText(user.user_nick);
}

void MainPanel::RefreshTop(bool active_loading) {
    TopInfo();
    if (widgets._TopGoods) widgets._TopGoods->RefreshGoods(active_loading);
}

void MainPanel::InitData() {
    TopInfo();
    // Puts the map at its full height if the opening left it at another one.
    if (widgets._Trans_WorldMap && widgets._Trans_WorldMap->sizeDelta().y != kWorldMapHeight) {
        widgets._Trans_WorldMap->SetSizeDelta({720, kWorldMapHeight});
    }
    ServerData* store = ServerData::Instance;
    if (SpecialShopOpen()) {
        if (ui::TutorialGuides* guides = engine::Service<ui::TutorialGuides>::Get()) {
            if (!guides->CheckSaveTrigger(0)) guides->SetTrigger(0, "");
        }
        Show(widgets._Button_SpecialShop, true);
        // Each resume comes through here, so the running countdown is stopped first; otherwise
        // several would write the same label.
        if (IsRunning(SSTimer)) StopRoutine(SSTimer);
        SSTimer = StartRoutine(CalculateSS(), "SpecialShopTimer");
    } else {
        Show(widgets._Button_SpecialShop, false);
    }
    // Restarted for the same reason: one day watch at a time.
    if (IsRunning(EventItemTimer)) StopRoutine(EventItemTimer);
    EventItemTimer = StartRoutine(CalculateChangeDate(), "DayChangeWatch");

    const ui::TutorialGuides* guides = engine::Service<ui::TutorialGuides>::Get();
    // Entry popups wait until the tutorial is past step 7 with is_tuto at 1, and no guide is in
    // progress.
    if (store && store->User && store->User->tuto_num > 7 && store->User->is_tuto == 1 &&
        (!guides || !guides->IsTriggerIng())) {
        // With nothing to show, the notices count as seen, and only an unseen attendance still
        // starts the popups.
        if (!NoticesToShow()) sawNotice = true;
        if (!sawAttend || !sawNotice) StartRoutine(InitPopup(), "EntryPopups");
    }
    RefreshIssue();
    IsGetImage = false;
}

// The three record badges are cleared before the requests go out. The answers only ever switch
// _RecordIssue on, so clearing it later could wipe out a badge that an answer had just lit.
void MainPanel::RefreshIssue() {
    RefreshSideDispatchButton();
    RefreshMail();
    RefreshFriend();
    Show(widgets._RecordIssue, false);
    Show(widgets._AcheveIssue, false);
    Show(widgets._MissionIssue, false);
    RefreshAchievement();
    RefreshDWMission();
    RefreshFreeGacha();
}

void MainPanel::RefreshSide() {
    RefreshSideDispatchButton();
    RefreshMail();
    RefreshFriend();
}

void MainPanel::RefreshRecord() {
    RefreshAchievement();
    RefreshDWMission();
}

// True as soon as one building's production time has been reached on the store's clock. A time
// equal to curTime gives 0 and counts as finished; rows without a time, or with one that does not
// parse, are passed over.
bool MainPanel::FinishDispatchCheck() const {
    const ServerData* store = ServerData::Instance;
    if (!store) return false;
    for (const auto& row : store->List_User_Building) {
        if (!row || engine::DateTime::IsNone(row->production_time)) continue;
        const auto at = engine::DateTime::Parse(row->production_time);
        if (at && at->ToSeconds() - store->curTime.ToSeconds() <= 0) return true;
    }
    return false;
}

// Works from the store alone, without a request, so the twins change at once.
void MainPanel::RefreshSideDispatchButton() {
    const bool done = FinishDispatchCheck();
    Show(widgets._Button_Dispatch_On, done);
    Show(widgets._Button_Dispatch_Off, !done);
}

// Takes the difficulty before the map, the reverse of StarCount's order; both are strings, so a
// swap would still compile.
bool MainPanel::CheckStarCount(int want, const std::string& diff, const std::string& mapID) {
    const ServerData* store = ServerData::Instance;
    if (!store) return false;
    return Define::StageRules::StarCount(*store, mapID, diff) >= want;
}

// Folds the list to height 0 and also hides the full-screen back button, which would otherwise go
// on catching touches meant for the screen.
void MainPanel::ResetRecordList() {
    if (widgets._RecordList) {
        widgets._RecordList->SetSizeDelta({kRecordListWidth, 0});
        widgets._RecordList->gameObject()->SetActive(false);
    }
    Show(widgets._Button_RecordBack, false);
}

void MainPanel::ResetEventItem() {
    if (!widgets._Trans_WorldMap) return;
    // Passing true also finds markers on inactive objects, so this works while the panel is
    // hidden. A map built without the campaign's template has none, and nothing happens.
    auto* markers = widgets._Trans_WorldMap->gameObject()->GetComponentInChildren<WorldMapMarkers>(true);
    if (!markers) return;
    for (const char* id : {"mp0101", "mp0102", "mp0103", "mp0104", "mp0107", "mp0110"}) markers->SetEvenetItem(id);
}
