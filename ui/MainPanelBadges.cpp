// The home screen's badges, each from its own answer; the answers arrive in any order.
#include "ui/MainPanel.h"

#include "data/ServerData.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "net/Server.h"

namespace {

// Keeps exactly one of the two twins visible when both are bound.
void Toggle(engine::Button* on, engine::Button* off, bool lit) {
    if (on) on->gameObject()->SetActive(lit);
    if (off) off->gameObject()->SetActive(!lit);
}

void Show(engine::GameObject* o, bool on) {
    if (o) o->SetActive(on);
}

// First row that matches, skipping null entries. The pointer is borrowed from the list, so it must
// not be kept once that list is replaced.
template <class Row, class Pred>
const Row* FirstOf(const engine::List<Row>& rows, Pred pred) {
    for (const auto& r : rows) {
        if (r && pred(*r)) return r.get();
    }
    return nullptr;
}

// Whether one goal array holds a mission complete and not yet claimed; goals and claims pair by index.
bool Claimable(const engine::List<MissionGoal_Info>& goals, const engine::List<MissionGet_Info>& gets,
               const engine::List<DWMission_Info>& missions) {
    for (size_t i = 0; i < goals.size(); ++i) {
        const MissionGoal_Info* goal = goals[i].get();
        if (!goal) continue;
        // The target count comes from the mission table; a goal whose dw_id is not in it cannot
        // light the badge.
        const DWMission_Info* row = FirstOf(missions, [&](const DWMission_Info& m) { return m.id == goal->dw_id; });
        if (!row) continue;
        // A claim array that is too short, or has a null entry, counts as not claimed. A goal at
        // index 2 with count 5 of 5 and only two claim entries is therefore claimable.
        const bool claimed = i < gets.size() && gets[i] && gets[i]->is_get == 1;
        if (goal->count >= row->goal_ea && !claimed) return true;
    }
    return false;
}

}  // namespace

void MainPanel::RefreshMail() {
    Server* server = Server::Instance;
    const auto* id = ServerData::SignedInUserId();
    if (!server || !id) return;
    // The panel may be gone when the answer comes, so the callback holds a handle and asks it for
    // the panel then, instead of capturing this. The other requests here do the same.
    engine::Handle<MainPanel> self = this;
    server->RequestUserMailList(*id, [self](const UserMailList_Rp& rp) {
        ServerData* store = ServerData::Instance;
        if (!store) return;
        // Stored before the panel is looked up, so the mail list is updated even if the panel no
        // longer exists. The badge then reads the filtered list, not the raw answer.
        StoreUnreceivedMail(rp);
        if (MainPanel* p = self.Get()) Toggle(p->widgets._Button_Mail_On, p->widgets._Button_Mail_Off, !store->List_User_MailInfo.empty());
    });
}

// Replaces the stored list as a whole; an answer with no unreceived mail leaves it empty, which
// turns the badge off.
void MainPanel::StoreUnreceivedMail(const UserMailList_Rp& rp) {
    ServerData* store = ServerData::Instance;
    if (!store) return;
    auto unreceived = engine::List<UserMail_Info>::Empty();
    for (const auto& mail : rp.data) {
        if (mail && mail->is_get == 0) unreceived.push_back(mail);
    }
    store->List_User_MailInfo = std::move(unreceived);
}

void MainPanel::RefreshFriend() {
    Server* server = Server::Instance;
    const auto* id = ServerData::SignedInUserId();
    if (!server || !id) return;
    engine::Handle<MainPanel> self = this;
    server->RequestFriendReqList(*id, [self](const FriendReqList_Rp& rp) {
        MainPanel* p = self.Get();
        // An answer without the list says nothing about requests and leaves the twins alone; a
        // list that is present but empty switches to the Off one.
        if (!p || !rp.friend_req_list.present()) return;
        Toggle(p->widgets._Button_Friend_On, p->widgets._Button_Friend_Off, !rp.friend_req_list.empty());
    });
}

// Rebuilds the store's list with one achievement per type in use, then lights the badges if any of
// those is complete and unclaimed.
void MainPanel::RefreshAchievement() {
    Server* server = Server::Instance;
    const auto* id = ServerData::SignedInUserId();
    if (!server || !id) return;
    engine::Handle<MainPanel> self = this;
    server->RequestUserAchievementInfo(*id, [self](const UserAchievementInfo_Rp& rp) {
        ServerData* store = ServerData::Instance;
        MainPanel* p = self.Get();
        if (!store || !p) return;
        store->List_UserAchievementsList = engine::List<Achievement_Info>::Empty();
        // Goals and claims are replaced before anything is picked, because claimOf reads the
        // claims from the store. An answer without data clears both.
        store->List_UserAchievementsGoal = rp.data ? rp.data->goal_count_array : engine::List<UserAchievementCount_Info>{};
        store->List_UserAchievementsGet = rp.data ? rp.data->is_get_achiev_id_array : engine::List<UserAchievementGet_Info>{};
        auto claimOf = [store](const std::string& av_id) {
            return FirstOf(store->List_UserAchievementsGet, [&](const UserAchievementGet_Info& g) { return g.av_id == av_id; });
        };
        for (size_t pos = 0; pos < store->List_AchievementType.size(); ++pos) {
            const auto& type = store->List_AchievementType[pos];
            if (!type || type->is_use == 0) continue;
            // Dic_Achievements is keyed by the type's position counted from 1, so the type at
            // index 0 uses key 1. Types not in use still take up their position; filtering them
            // out of the list beforehand would shift the keys.
            auto it = store->Dic_Achievements.find(static_cast<int>(pos) + 1);
            if (it == store->Dic_Achievements.end() || it->second.empty()) continue;
            engine::Ref<Achievement_Info> pick;
            for (const auto& a : it->second) {
                if (!a) continue;
                // Picks the first achievement with an open claim, or else the last of its type.
                // Claims of 1, 0, 0 give the second entry; 1, 1, 1 give the third. One without a
                // claim row is passed over like a claimed one.
                pick = a;
                const UserAchievementGet_Info* claim = claimOf(a->id);
                if (claim && claim->is_get == 0) break;
            }
            if (pick) store->List_UserAchievementsList.push_back(pick);
        }
        // With nothing to judge, the badge goes back to the last known result, since RefreshIssue
        // has hidden it in the meantime.
        if (store->List_UserAchievementsList.empty()) {
            Show(p->widgets._AcheveIssue, p->isAchieveIssue);
            return;
        }
        for (const auto& a : store->List_UserAchievementsList) {
            const UserAchievementCount_Info* count = FirstOf(
                store->List_UserAchievementsGoal, [&](const UserAchievementCount_Info& c) { return c.type == a->type; });
            const UserAchievementGet_Info* claim = claimOf(a->id);
            // Here a claim row must exist, whereas Claimable treats a missing one as unclaimed.
            if (count && claim && count->count >= a->goal_ea && claim->is_get == 0) {
                p->isAchieveIssue = true;
                Show(p->widgets._AcheveIssue, true);
                Show(p->widgets._RecordIssue, true);
                return;
            }
        }
        // _RecordIssue is left as it is: the mission answer may have lit it, and either answer can
        // come first.
        p->isAchieveIssue = false;
        Show(p->widgets._AcheveIssue, false);
    });
}

void MainPanel::RefreshDWMission() {
    Server* server = Server::Instance;
    const auto* id = ServerData::SignedInUserId();
    if (!server || !id) return;
    engine::Handle<MainPanel> self = this;
    server->RequestUserDWMission(*id, [self](const UserDWMission_Rp& rp) {
        ServerData* store = ServerData::Instance;
        MainPanel* p = self.Get();
        if (!store || !p) return;
        // Stored even when the answer holds no data; the flag then stays false and the mission
        // badge is hidden.
        store->User_DWMissonInfo = rp.data;
        p->isMissionIssue = false;
        if (rp.data) {
            p->isMissionIssue = Claimable(rp.data->daily_goal_count_array, rp.data->is_get_daily_array,
                                          store->List_DailyMission) ||
                                Claimable(rp.data->weekly_goal_count_array, rp.data->is_get_weekly_array,
                                          store->List_WeeklyMission);
        }
        Show(p->widgets._MissionIssue, p->isMissionIssue);
        // Only ever lights the shared badge, so that it does not undo what the achievement answer
        // found.
        if (p->isMissionIssue) Show(p->widgets._RecordIssue, true);
    });
}

void MainPanel::RefreshFreeGacha() {
    Server* server = Server::Instance;
    const auto* id = ServerData::SignedInUserId();
    if (!server || !id) return;
    engine::Handle<MainPanel> self = this;
    server->RequestUserFreeGachaState(*id, [self](const UserFreeGachaState_Rp& rp) {
        ServerData* store = ServerData::Instance;
        if (!store) return;
        // Both states reach the store even when the panel is gone. One badge serves the two, lit
        // if either state is 1.
        store->Free_Cha_Gacha_State = rp.free_cha_gacha_state;
        store->Free_Armory_Gacha_State = rp.free_armory_gacha_state;
        if (MainPanel* p = self.Get()) {
            Show(p->widgets._ObjFree, rp.free_cha_gacha_state == 1 || rp.free_armory_gacha_state == 1);
        }
    });
}
