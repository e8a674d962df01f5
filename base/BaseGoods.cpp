/*
 * Writes server answers into the client's store and redraws the currency bar. The Apply functions
 * share one order: balances, then the bar, then the lists. The singletons are looked up on each
 * call and tested for null, so a call made without a store changes nothing in it.
 */
#include "base/BaseGoods.h"

#include "base/BaseScreen.h"
#include "ui/PanelManager.h"
#include "ui/PopupManager.h"
#include "ui/TopGoods.h"

#include "data/ActionRecords.h"
#include "data/EnvelopesActions.h"
#include "data/ServerData.h"
#include "engine/core/GameObject.h"
#include "net/Server.h"

namespace base {

void RefreshUserGoods(const UserResourceData_Rp* userResource) {
    ServerData* store = ServerData::Instance;
    if (!userResource || !store || !store->User) return;
    User_Info& user = *store->User;
    user.money = userResource->money;
    user.crystal = userResource->crystal;
    user.pay_crystal = userResource->pay_crystal;
    user.f_point = userResource->f_point;
    user.Fuel(userResource->current_fuel);
}

void ApplyBuildings(const UserResourceData_Rp* userResource, const engine::List<UserBuilding_Info>& rows) {
    // Balances go first so that the bar is redrawn after they change. Without a balance record
    // they stay as they were, but the list is still replaced.
    RefreshUserGoods(userResource);
    RefreshBaseTopGoods();
    if (ServerData* store = ServerData::Instance) store->List_User_Building = rows;
}

void ApplyCountries(const UserResourceData_Rp* userResource, const engine::List<UserCountry_Info>& rows) {
    RefreshUserGoods(userResource);
    RefreshBaseTopGoods();
    if (ServerData* store = ServerData::Instance) store->List_User_Country = rows;
}

void ApplyCollection(const BuildingProductionComplete_Rp& rp) {
    RefreshUserGoods(rp.user_data.get());
    RefreshBaseTopGoods();
    if (ServerData* store = ServerData::Instance) {
        // Both lists are replaced, not merged: a row absent from the answer is gone from the
        // store.
        store->List_User_Building = rp.building_data;
        store->List_User_Material = rp.material_data;
    }
}

Sender Ready() {
    Sender s{ServerData::Instance, Server::Instance, {}};
    // user_id is filled only when store, server and player all exist; otherwise it stays empty and
    // the Sender tests false.
    if (s.store && s.server && s.store->User) s.user_id = s.store->User->user_id.str();
    return s;
}

// Does not call RefreshBaseTopGoods itself, and sets no lower or upper limit here.
void AddFuel(int amount) {
    ServerData* store = ServerData::Instance;
    if (!store || !store->User) return;
    store->User->Fuel(store->User->Fuel() + amount);
}

void RefreshBaseTopGoods() {
    IBaseScreen* screen = CurrentBaseScreen();
    if (TopGoods* bar = screen ? screen->BaseTopGoods() : nullptr) bar->RefreshGoods(true);
}

engine::Routine InputPulse() {
    if (PanelManager* panels = PanelManager::Instance) {
        if (engine::GameObject* events = panels->EventSystem()) {
            events->SetActive(false);
            events->SetActive(true);
        }
    }
    // With no co_await in the body, this is what makes the function a coroutine.
    co_return;
}

void Alert(const char* key) {
    if (PopupManager* popups = PopupManager::Instance) popups->OpenAlert(key, "");
}

}  // namespace base
