/*
 * Works out what a stage clear has just opened and tells the player through guides and alerts.
 * Notify copies the clear's rows, puts a ticket in turns_ and starts a routine; the checks compare
 * the rows from before the clear with the new one, so that an unlock is announced by the clear
 * that causes it. Alerts wait for their ticket's turn and for a menu scene, and each is closed
 * before the next opens. The ticket is removed when the routine is done, which lets the following
 * clear speak.
 */
#include "campaign/UnlockNotices.h"

#include "data/AmiscTexts.h"
#include "data/ServerData.h"
#include "data/StageRules.h"
#include "engine/core/Application.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Service.h"
#include "engine/format/Format.h"
#include "engine/settings/Settings.h"
#include "net/Server.h"
#include "ui/ButtonAlert.h"
#include "ui/PopupManager.h"
#include "ui/UiServices.h"

#include <algorithm>

namespace campaign {

namespace {

constexpr std::string_view kNormal = "df0001";
constexpr std::string_view kHard = "df0002";
// Maps numbered above this are not countries of the campaign: they have no hard mode notice and no
// next country.
constexpr int kLastCountryMap = 99;
// Counted before the current clear, so hard mode opens with the tenth normal stage of a map.
constexpr int kNormalStagesBeforeHard = 9;
constexpr int kStarGuideWant = 10;
constexpr std::string_view kStarGuideMap = "mp0001";

using Define::StageRules::MapNumber;

// The result points into the store's list and is null for an unknown id; it is meant for use on
// the spot, not for keeping across a wait.
const Stage_Info* FindStage(const ServerData& store, std::string_view id) {
    for (const auto& row : store.List_Stage) {
        if (row && row->id == id) return row.get();
    }
    return nullptr;
}

// Works for any list whose rows have a stage_id; null rows are passed over.
template <class Row>
bool HasRowOf(const engine::List<Row>& rows, std::string_view stage_id) {
    return std::any_of(rows.begin(), rows.end(), [stage_id](const auto& r) { return r && r->stage_id == stage_id; });
}

// A guide still to be shown; without a tutorial manager every guide counts as shown.
bool GuideDue(int index) {
    const ui::TutorialGuides* guides = engine::Service<ui::TutorialGuides>::Get();
    return guides && !guides->CheckSaveTrigger(index);
}

// Asks the tutorial to lead the player on; without a tutorial manager it does nothing.
void GoToGuide() {
    if (ui::TutorialGuides* guides = engine::Service<ui::TutorialGuides>::Get()) guides->SetGoToUI();
}

// The country's name (not its description) in the notice's format.
std::string NextCountryText(const Country_Info& country) {
    const std::string name = Define::Amisc::GetLocalizedString(Define::Localized::MAP, country.id.view(), false);
    return engine::Tolerant(ui::GetText(std::string(UnlockNotices::kNextCountry)), {name});
}

// The review page setting wins and the store page is the fallback. The result is empty when
// neither is set, which the caller has to handle.
std::string ReviewAddress() {
    const engine::Settings& settings = engine::Settings::Global();
    std::string address = settings.GetString(UnlockNotices::kReviewUrlSetting);
    if (address.empty()) address = settings.GetString(UnlockNotices::kStoreUrlSetting);
    return address;
}

}  // namespace

// Finds or adds the one component on the server's object. Sharing it is what makes the queue work,
// since turns_ and nextTicket_ belong to the component: separate ones would open their alerts over
// each other.
UnlockNotices* UnlockNotices::On(Server& server) {
    engine::GameObject* object = server.gameObject();
    if (auto* notices = object->GetComponent<UnlockNotices>()) return notices;
    return object->AddComponent<UnlockNotices>();
}

// Entry point for a clear when the caller has no component at hand; it finds the component through
// the current server object.
void UnlockNotices::Listen(const StageClear& clear) {
    if (!Server::Instance) {
        engine::Log::Warning("a stage clear without the server object: its unlock notices are not shown");
        return;
    }
    On(*Server::Instance)->Notify(clear);
}

void UnlockNotices::Notify(const StageClear& clear) {
    // The store's rows change under the routine (the clear's row is merged in place right after
    // this), so it keeps copies of the rows, not of the pointers.
    std::vector<UserStage_Info> before;
    before.reserve(clear.before.size());
    for (const auto& row : clear.before) {
        if (row) before.push_back(*row);
    }
    std::optional<UserStage_Info> newRow;
    if (clear.newRow) newRow = *clear.newRow;
    // The ticket is queued here, before the routine starts, so the turns follow the order of the
    // clears and not the moment at which a routine first has something to show.
    const uint64_t ticket = nextTicket_++;
    turns_.push_back(ticket);
    StartRoutine(AlertRoutine(clear.stage, std::move(newRow), std::move(before), ticket), "UnlockNotices.AlertRoutine");
}

// True when the stage has no row from before, which makes this its first clear. The list must not
// contain the new row yet, or no clear would count as a first one.
bool UnlockNotices::CheckFirstOpen(const Stage_Info* stage, const std::vector<UserStage_Info>& before) {
    if (!stage) return false;
    return std::none_of(before.begin(), before.end(), [stage](const UserStage_Info& r) { return r.stage_id == stage->id; });
}

// True for the clear that completes the tenth normal stage of a country. With nine other normal
// stages of the map in the list the count is 9 and matches; with eight it doesn't. Rows of other
// maps, of other difficulties or of stages the store doesn't know are not counted. Rows are
// counted, not distinct stages, so the list needs one row per stage.
bool UnlockNotices::CheckHardOpen(const ServerData& store, const Stage_Info* stage,
                                  const std::vector<UserStage_Info>& before) {
    if (!stage || stage->diff == kHard || MapNumber(stage->map_id.view()) > kLastCountryMap) return false;
    int normalCleared = 0;
    for (const UserStage_Info& row : before) {
        const Stage_Info* cleared = FindStage(store, row.stage_id.view());
        if (!cleared || cleared->map_id != stage->map_id || cleared->diff != kNormal) continue;
        // A replay opens nothing. Without this exit, repeating one of exactly nine cleared stages
        // would also end with a count of 9.
        if (cleared->id == stage->id) return false;
        ++normalCleared;
    }
    return normalCleared == kNormalStagesBeforeHard;
}

// True when this clear lifts the star total from below `want` to `want` or more, so later clears
// don't repeat it. With want 10 and 9 stars before, one newly met mission gives 10 and true; with
// 10 before, the result is false.
bool UnlockNotices::CheckStarCount(int want, std::string_view diff, std::string_view stageDiff,
                                   const UserStage_Info* newRow, const std::vector<UserStage_Info>& before) {
    if (!newRow || diff != stageDiff) return false;
    int total = 0;
    for (const UserStage_Info& row : before) total += Define::StageRules::Stars(row);
    if (total >= want) return false;
    auto earlier = std::find_if(before.begin(), before.end(),
                                [newRow](const UserStage_Info& r) { return r.stage_id == newRow->stage_id; });
    if (earlier == before.end()) {
        total += Define::StageRules::Stars(*newRow);
    } else {
        // A replay adds the missions that were not met earlier and are met now. Earlier 1, 0, 1
        // and now 0, 1, 1 adds one star; the mission missed this time takes nothing off.
        total += (earlier->is_mission_1 != 1 && newRow->is_mission_1 == 1) +
                 (earlier->is_mission_2 != 1 && newRow->is_mission_2 == 1) +
                 (earlier->is_mission_3 != 1 && newRow->is_mission_3 == 1);
    }
    return total >= want;
}

// The next country is the following entry of List_Country, so the list's order decides and not the
// map number. Null means there is nothing to announce: the last country, a hard stage, or a
// neighbour outside the campaign.
engine::Ref<Country_Info> UnlockNotices::FindNextCountry(const ServerData& store, const Stage_Info* stage) {
    if (!stage || stage->diff == kHard || MapNumber(stage->map_id.view()) > kLastCountryMap) return nullptr;
    const auto& countries = store.List_Country;
    auto here = std::find_if(countries.begin(), countries.end(),
                             [stage](const auto& c) { return c && c->id == stage->map_id; });
    if (here == countries.end() || std::next(here) == countries.end()) return nullptr;
    const engine::Ref<Country_Info>& next = *std::next(here);
    if (!next || MapNumber(next->id.view()) > kLastCountryMap) return nullptr;
    // A country is announced when it has at least one stage and all its stages have map and enemy
    // location rows; a single gap in the data holds the notice back.
    bool any = false;
    for (const auto& row : store.List_Stage) {
        if (!row || row->map_id != next->id) continue;
        any = true;
        if (!HasRowOf(store.List_StageMap, row->id.view()) || !HasRowOf(store.List_StageEnemyLocation, row->id.view())) {
            return nullptr;
        }
    }
    return any ? next : nullptr;
}

// Wraps Notices, which has several early exits, so that the ticket is given back after whichever
// one it takes. A ticket left in the queue would hold up the clears behind it.
engine::Routine UnlockNotices::AlertRoutine(engine::Ref<Stage_Info> stage, std::optional<UserStage_Info> newRow,
                                            std::vector<UserStage_Info> before, uint64_t ticket) {
    auto notices = Notices(std::move(stage), std::move(newRow), std::move(before), ticket);
    co_await notices;
    // The next clear's notices may go on.
    turns_.erase(std::remove(turns_.begin(), turns_.end(), ticket), turns_.end());
}

// Decides which notices apply and shows them in a fixed order. The guides come before the first
// wait, so they don't depend on the ticket's turn. The first clear of st0015, for example, may
// send the player to a guide and then shows the event mode alert.
engine::Routine UnlockNotices::Notices(engine::Ref<Stage_Info> stage, std::optional<UserStage_Info> newRow,
                                       std::vector<UserStage_Info> before, uint64_t ticket) {
    const ServerData* store = ServerData::Instance;
    if (!stage || !store) co_return;
    const std::string id = stage->id.str();
    const bool first = CheckFirstOpen(stage.get(), before);
    // The guides need no alert: the tutorial leads the player out of the result screen to them.
    if (first) {
        if ((id == "st0015" && GuideDue(kGuideEventMaps)) || (id == "st0020" && GuideDue(kGuideDailyMaps)) ||
            (id == "st0030" && GuideDue(kGuideArena))) {
            GoToGuide();
        }
    }
    // Not tied to a first clear, because a replay can earn the tenth star as well.
    if (CheckStarCount(kStarGuideWant, kNormal, stage->diff.view(), newRow ? &*newRow : nullptr, before) &&
        stage->map_id == kStarGuideMap && GuideDue(kGuideHomeBase)) {
        GoToGuide();
    }
    // The alerts in this block belong to the same clear and follow one another: hard mode, then
    // the next country if there is one, then event mode for st0020.
    if (CheckHardOpen(*store, stage.get(), before)) {
        auto hard = Notice(ticket, std::string(kHardMode), std::string());
        co_await hard;
        if (engine::Ref<Country_Info> next = FindNextCountry(*store, stage.get())) {
            auto country = Notice(ticket, std::string(), NextCountryText(*next));
            co_await country;
        }
        if (id == "st0020") {
            auto event = Notice(ticket, std::string(kEventMode), std::string());
            co_await event;
        }
    }
    // What follows is tied to a stage's first clear, so a replay ends here.
    if (!first) co_return;
    if (id == "st0015") {
        auto event = Notice(ticket, std::string(kEventMode), std::string());
        co_await event;
    }
    if (id == "st0025") {
        auto review = Review(ticket);
        co_await review;
    }
}

// Shows one alert and returns once it is closed, so the caller can await several in a row on the
// same alert object. The callers fill either `phrase` or `msg` and leave the other empty.
engine::Routine UnlockNotices::Notice(uint64_t ticket, std::string phrase, std::string msg) {
    for (;;) {
        // The alert is the menus': while no menu scene is loaded there is none to open yet.
        auto ready = engine::WaitUntil([this, ticket] {
            return MyTurn(ticket) && PopupManager::Instance && PopupManager::Instance->_Obj_Alert;
        });
        // When the condition already holds, the wait is skipped and the alert opens right away.
        if (!ready.Ready()) co_await ready;
        // The handle tests false once the manager is gone, which a plain pointer couldn't tell
        // after the wait.
        engine::Handle<PopupManager> popups(PopupManager::Instance);
        popups->OpenAlert(phrase, msg);
        auto closed = engine::WaitUntil([popups] { return !popups || !popups->_Obj_Alert->activeSelf(); });
        co_await closed;
        // A menu scene gone with the alert open took the notice with it: show it on the next one.
        if (popups) co_return;
    }
}

// Asks for a review in the same way as Notice, but waits for the answer to its own question
// instead of for the alert to close.
engine::Routine UnlockNotices::Review(uint64_t ticket) {
    for (;;) {
        auto ready = engine::WaitUntil([this, ticket] {
            return MyTurn(ticket) && PopupManager::Instance && PopupManager::Instance->GetButtonAlert();
        });
        if (!ready.Ready()) co_await ready;
        engine::Handle<PopupManager> popups(PopupManager::Instance);
        const ButtonAlert::Question question = popups->OpenButtonAlert(std::string(kReview), "");
        auto answered = engine::WaitUntil([popups, question] { return !popups || question.answered(); });
        co_await answered;
        // Tested before the answer is read: when the menu scene went away, the question is asked
        // again on the next one.
        if (!popups) continue;
        // Any result other than agreement ends here without opening a page.
        if (question.isAgree() != ButtonAlert::Check::Agree) co_return;
        const std::string address = ReviewAddress();
        if (address.empty()) {
            engine::Log::Warning("no store page is configured ({}, {}): the review page is not opened",
                                 kReviewUrlSetting, kStoreUrlSetting);
        } else {
            engine::Application::OpenURL(address);
        }
        co_return;
    }
}

}  // namespace campaign
