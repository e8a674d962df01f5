/*
 * Sends collect or production requests for a list of buildings from one coroutine, and asks the
 * fuel question that precedes a restart. RunBatch holds the wait overlay for its whole life,
 * awaits each reply, measures what a collect granted, applies the reply to the store and then
 * calls back. Results travel through shared pointers, because the caller reads them after the
 * routine has ended.
 */
#include "base/DispatchBatch.h"

#include "base/BaseGoods.h"
#include "base/BuildingRules.h"
#include "campaign/StageDetails.h"
#include "net/Routes.h"
#include "net/Server.h"
#include "net/ServerLoading.h"
#include "ui/ButtonAlert.h"
#include "ui/PopupManager.h"

#include "data/EnvelopesActions.h"
#include "data/Localizing.h"
#include "engine/format/Format.h"
#include "data/ServerData.h"

#include <algorithm>
#include <optional>

namespace base {

// The handle keeps the overlay found at construction, so the destructor releases that same one
// even if Instance has changed since.
OverlayHold::OverlayHold() : held_(ServerLoading::Instance) {
    if (ServerLoading* overlay = held_.Get()) overlay->Hold();
}

OverlayHold::~OverlayHold() {
    if (ServerLoading* overlay = held_.Get()) overlay->Release();
}

void AddReward(std::vector<MailPopupItem>& rewards, const std::string& m_id, int amount) {
    auto same = std::find_if(rewards.begin(), rewards.end(), [&](const MailPopupItem& r) { return r.m_id == m_id; });
    if (same != rewards.end()) {
        same->m_ea += amount;
        return;
    }
    rewards.push_back(MailPopupItem{campaign::RewardTypeCheck(m_id), m_id, amount});
}

namespace {

// Empty means no row with this id, which Granted must tell apart from a row that counts 0.
std::optional<int> CountIn(const engine::List<UserMatInven_Info>& materials, const std::string& m_id) {
    for (const auto& m : materials)
        if (m && m->material_id == m_id) return m->ea;
    return std::nullopt;
}

// What one collect granted: the rise of the product in the answer's inventory over the store's,
// which is what the server counted; an id the inventory does not hold has only the estimate.
int Granted(const ServerData& store, const BuildingProductionComplete_Rp& rp, const std::string& m_id,
            const std::function<int(const std::string&)>& estimate, const std::string& b_id) {
    const bool material = campaign::RewardTypeCheck(m_id) == 1;
    const std::optional<int> after = material ? CountIn(rp.material_data, m_id) : std::nullopt;
    if (!after) return estimate ? estimate(b_id) : 0;
    // With 40 in the store and 52 in the answer the grant is 12; with no row in the store it is
    // the full 52.
    return *after - CountIn(store.List_User_Material, m_id).value_or(0);
}

}  // namespace

engine::Routine AskRestartFuel(int total, std::shared_ptr<bool> agreed) {
    *agreed = false;
    // The flag is already false here, so a missing popup manager counts as a refusal.
    PopupManager* popups = PopupManager::Instance;
    if (!popups) co_return;
    ButtonAlert::Question q =
        popups->OpenButtonAlert("", engine::Tolerant(Define::Localizing::GetText("재파견 연료 경고"), {total}));
    auto answered = engine::WaitUntil([q] { return q.answered(); });
    co_await answered;
    *agreed = q.isAgree() == ButtonAlert::Check::Agree;
}

// The ids and callbacks come by value so that they live in the coroutine's frame across its
// suspensions.
engine::Routine RunBatch(BatchKind kind, std::vector<std::string> b_ids, std::shared_ptr<BatchOutcome> out,
                         std::function<int(const std::string& b_id)> estimate, std::function<void()> afterEach) {
    const OverlayHold overlay;
    for (const std::string& b_id : b_ids) {
        const Sender s = Ready();
        if (!s) co_return;
        if (kind == BatchKind::Collect) {
            auto reply = s.server->Call(net::routes::url_user_building_production_complete, {s.user_id, b_id, "0"}, false);
            std::optional<BuildingProductionComplete_Rp> rp = co_await reply;
            // The answer went to an alert (or the session error): nothing more is sent.
            if (!rp) co_return;
            ServerData* store = ServerData::Instance;
            if (!store) co_return;
            if (const engine::Ref<Building_Info> building = base::BuildingRow(*store, b_id)) {
                const std::string m_id = building->m_id.str();
                // This must come before ApplyCollection: once the store holds the answer's
                // inventory, the rise would read 0.
                const int granted = Granted(*store, *rp, m_id, estimate, b_id);
                if (granted > 0) AddReward(out->rewards, m_id, granted);
            }
            ApplyCollection(*rp);
            store->RefrashTime(false);
        } else {
            auto reply = s.server->Call(net::routes::url_user_building_production, {s.user_id, b_id}, false);
            std::optional<BuildingProduction_Rp> rp = co_await reply;
            if (!rp) co_return;
            if (rp->ErrorCode == 10105) {
                Alert("국가업그레이드 중 경고");
                // A building refused this way is left out of applied and gets no afterEach, yet
                // the batch can still end as complete.
                continue;
            }
            ApplyBuildings(rp->user_data.get(), rp->data);
        }
        out->applied.push_back(b_id);
        if (afterEach) afterEach();
    }
    out->complete = true;
}

}  // namespace base
