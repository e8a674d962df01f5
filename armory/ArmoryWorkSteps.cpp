/*
 * Runs the steps around a work board's request: ConfirmCost asks through Ask and then compares the
 * player's money with the cost, and SpendShown lowers the local money after a success. The
 * routines report through pointers, so the caller must keep those targets alive until the routine
 * ends.
 */
#include "armory/ArmoryWorkSteps.h"

#include "armory/ArmoryPanel.h"
#include "ui/ButtonAlert.h"
#include "ui/PopupManager.h"
#include "ui/TopGoods.h"

#include "data/ServerData.h"

namespace armory {

engine::Routine Ask(std::string question, bool* yes) {
    *yes = false;
    PopupManager* popups = PopupManager::Instance;
    if (!popups) co_return;
    ButtonAlert::Question q = popups->OpenButtonAlert(question, "");
    // The question is captured by value, so the wait holds its own handle while it polls.
    auto answered = engine::WaitUntil([q] { return q.answered(); });
    co_await answered;
    *yes = q.isAgree() != ButtonAlert::Check::Disagree;
}

engine::Routine ConfirmCost(std::string question, int cost, bool plainAlert, bool* go) {
    *go = false;
    PopupManager* popups = PopupManager::Instance;
    if (!popups) co_return;
    bool yes = false;
    auto asked = Ask(std::move(question), &yes);
    co_await asked;
    if (!yes) co_return;
    // Read only after the answer, so the check uses the money held at that moment.
    const ServerData* store = ServerData::Instance;
    if (!store || !store->User) co_return;
    // The number behind the text shown, never read back from the text.
    if (store->User->money < cost) {
        if (plainAlert) popups->OpenAlert("군자금 부족", "");
        else popups->OpenButtonAlert("군자금 부족", "");
        co_return;
    }
    *go = true;
}

void SpendShown(int cost, ArmoryPanel* panel) { SpendShown(cost, panel ? panel->widgets._TopGoods : nullptr); }

void SpendShown(int cost, TopGoods* goods) {
    if (ServerData* store = ServerData::Instance; store && store->User) store->User->money -= cost;
    if (goods) goods->RefreshGoods(true);
}

}  // namespace armory
